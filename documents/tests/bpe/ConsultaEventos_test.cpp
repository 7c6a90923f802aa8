// The consultation answer: protocol only for the codes that carry one,
// every processed event in document order, failures that keep what was read.

#include <gtest/gtest.h>

#include <string>

#include "documents/bpe/RetConsSitBPe.h"

namespace vero::documents::bpe {
namespace {

const std::string kChave = "35250311222333000181630010000001231123456785";

std::string Resposta(int cStat, bool comProt, int eventos) {
  std::string x = "<retConsSitBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\"><tpAmb>2</tpAmb>"
                  "<verAplic>SVRS-2</verAplic><cStat>" +
                  std::to_string(cStat) + "</cStat><xMotivo>Motivo</xMotivo><cUF>35</cUF>";
  if (comProt)
    x += "<protBPe versao=\"1.00\"><infProt><tpAmb>2</tpAmb><verAplic>SVRS-2</verAplic><chBPe>" + kChave +
         "</chBPe><dhRecbto>2025-03-10T14:00:00-03:00</dhRecbto><nProt>135250000011111</nProt>"
         "<digVal>q0SFbYy6H5kRTNJLhk2mWRtl0Ys=</digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo>"
         "</infProt></protBPe>";
  for (int i = 1; i <= eventos; ++i)
    x += "<procEventoBPe versao=\"1.00\"><eventoBPe><infEvento Id=\"ID110111" + kChave + "0" +
         std::to_string(i) + "\"><tpEvento>110111</tpEvento><nSeqEvento>" + std::to_string(i) +
         "</nSeqEvento></infEvento></eventoBPe><retEventoBPe><infEvento><tpAmb>2</tpAmb><cStat>135</cStat>"
         "</infEvento></retEventoBPe></procEventoBPe>";
  return x + "</retConsSitBPe>";
}

TEST(RetConsSitBPe, ProtocoloSoParaOsCodigosQueOTrazem) {
  const struct {
    int cStat;
    bool lido;
  } casos[] = {{100, true}, {101, true}, {303, true}, {217, false}, {135, false}};
  for (const auto& c : casos) {
    TRetConsSitBPe r;
    r.XmlRetorno = Resposta(c.cStat, true, 1);
    ASSERT_TRUE(r.LerXml()) << c.cStat;
    EXPECT_EQ(r.cStat, c.cStat);
    EXPECT_EQ(r.protBPe().nProt, c.lido ? "135250000011111" : "") << c.cStat;
    EXPECT_EQ(r.protBPe().chDFe, c.lido ? kChave : "") << c.cStat;
    EXPECT_EQ(r.XMLprotBPe.rfind("<protBPe", 0) == 0, c.lido) << c.cStat;
    ASSERT_NE(r.procEventoBPe(), nullptr);
    EXPECT_EQ(r.procEventoBPe()->Count(), 1);
  }
}

TEST(RetConsSitBPe, EventosEmOrdemEFalhas) {
  TRetConsSitBPe r;
  EXPECT_EQ(r.procEventoBPe(), nullptr);
  r.XmlRetorno = Resposta(101, false, 3);
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.XMLprotBPe, "");
  ASSERT_EQ(r.procEventoBPe()->Count(), 3);
  for (int i = 0; i < 3; ++i) {
    const TRetEventoBPe& e = r.procEventoBPe()->Items(i)->RetEventoBPe;
    EXPECT_EQ(e.InfEvento.nSeqEvento, i + 1);
    EXPECT_EQ(e.RetInfEvento.cStat, 135);
    EXPECT_EQ(e.XML, e.XmlRetorno);
    EXPECT_EQ(e.XmlRetorno.rfind("<procEventoBPe", 0), 0u);
  }
  r.XmlRetorno = Resposta(217, false, 0);
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.procEventoBPe()->Count(), 0);

  TRetConsSitBPe semAmbiente;
  semAmbiente.XmlRetorno = "<retConsSitBPe versao=\"1.00\"><verAplic>V</verAplic><cStat>100</cStat></retConsSitBPe>";
  EXPECT_FALSE(semAmbiente.LerXml());
  EXPECT_EQ(semAmbiente.verAplic, "V");
  EXPECT_EQ(semAmbiente.cStat, 0);
  EXPECT_EQ(semAmbiente.procEventoBPe(), nullptr);
  TRetConsSitBPe vazio;
  EXPECT_FALSE(vazio.LerXml());
}

}  // namespace
}  // namespace vero::documents::bpe
