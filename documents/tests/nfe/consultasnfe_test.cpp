// The NF-e situation request and the voiding answer.

#include <gtest/gtest.h>

#include "documents/nfe/ConsultasNFe.h"

namespace vero::documents::nfe {
namespace {

TEST(ConsSitNFe, WritesTheQuery) {
  TConsSitNFe c;
  c.chNFe = "35261206157250000116550010000000011000000010";
  c.Versao = "4.00";
  EXPECT_EQ(c.GerarXML(),
            "<consSitNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
            "<xServ>CONSULTAR</xServ><chNFe>35261206157250000116550010000000011000000010</chNFe></consSitNFe>");
}

TEST(RetInutNFe, InsideProcInutNFeTakesTheOuterVersionAndTheInnerFields) {
  TRetInutNFe r;
  r.XmlRetorno =
      "<procInutNFe versao=\"4.01\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><inutNFe versao=\"4.00\"/>"
      "<retInutNFe versao=\"4.00\"><infInut Id=\"ID352606157250000116550010000000011000000010\"><tpAmb>2</tpAmb>"
      "<verAplic>SP</verAplic><cStat>102</cStat><xMotivo>Inutilizacao de numero homologado</xMotivo><cUF>35</cUF>"
      "<ano>26</ano><CPF>12345678909</CPF><mod>55</mod><serie>1</serie><nNFIni>1</nNFIni><nNFFin>10</nNFFin>"
      "<dhRecbto>2026-12-27T10:00:00-03:00</dhRecbto><nProt>135260000000001</nProt></infInut></retInutNFe>"
      "</procInutNFe>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "4.01");
  EXPECT_EQ(r.Id, "ID352606157250000116550010000000011000000010");
  EXPECT_EQ(r.tpAmb, TVozuTipoAmbienteNFe::taHomologacao);
  EXPECT_EQ(r.cStat, 102);
  EXPECT_EQ(r.CNPJ, "12345678909");
  EXPECT_EQ(r.mod, 55);
  EXPECT_EQ(r.nNFFin, 10);
  EXPECT_EQ(r.nProt, "135260000000001");
  EXPECT_NE(r.dhRecbto, 0);
}

TEST(RetInutNFe, WithoutInfInutOnlyTheVersionIsRead) {
  TRetInutNFe r;
  r.XmlRetorno = "<retInutNFe versao=\"4.00\"/>";
  EXPECT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "4.00");
  EXPECT_EQ(r.cStat, 0);
  TRetInutNFe vazio;
  EXPECT_FALSE(vazio.LerXml());
  vazio.XmlRetorno = "<a>";
  EXPECT_FALSE(vazio.LerXml());
}

}  // namespace
}  // namespace vero::documents::nfe
