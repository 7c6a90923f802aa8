#include "documents/sat/vknCFeR.h"

#include <gtest/gtest.h>

#include <string>

#include "ComparaXML.h"
#include "documents/sat/vknCFe.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::sat {
namespace {

using teste::LerAmostra;

Money M(double v) { return Money::FromDouble(v); }

TEST(CFeR, CFeAutorizadoDaAmostra) {
  TCFe c;
  const std::string amostra = LerAmostra("enviardadosvenda/cfe-autorizado.xml");
  c.SetAsXMLString(amostra);
  EXPECT_EQ(c.XMLOriginal, amostra);
  EXPECT_EQ(c.infCFe.ID, "35150708723218000186599000040190000215133408");
  EXPECT_EQ(c.infCFe.versao, M(0.06));
  EXPECT_EQ(c.infCFe.versaoDadosEnt, M(0.06));
  EXPECT_EQ(c.infCFe.versaoSB, 10000);
  EXPECT_EQ(c.ide.cUF, 35);
  EXPECT_EQ(c.ide.cNF, 513340);
  EXPECT_EQ(c.ide.mod, 59);
  EXPECT_EQ(c.ide.nserieSAT, 900004019);
  EXPECT_EQ(c.ide.nCFe, 21);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", c.ide.DataHora), "2015-07-18 15:44:23");
  EXPECT_EQ(c.ide.cDV, 8);
  EXPECT_EQ(c.ide.tpAmb, cnv::TvknTipoAmbiente::taHomologacao);
  EXPECT_EQ(c.ide.CNPJ, "16716114000172");
  EXPECT_EQ(c.ide.signAC, "SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT");
  EXPECT_EQ(c.ide.assinaturaQRCODE.size(), 344u);
  EXPECT_EQ(c.ide.numeroCaixa, 2);
  EXPECT_EQ(c.Emit.CNPJ, "08723218000186");
  EXPECT_EQ(c.Emit.xNome, "TANCA INFORMATICA EIRELI");
  EXPECT_EQ(c.Emit.xFant, "TANCA");
  EXPECT_EQ(c.Emit.EnderEmit.xLgr, "RUA ENGENHEIRO JORGE OLIVA");
  EXPECT_EQ(c.Emit.EnderEmit.nro, "73");
  EXPECT_EQ(c.Emit.EnderEmit.xBairro, "VILA MASCOTE");
  EXPECT_EQ(c.Emit.EnderEmit.xMun, "SAO PAULO");
  EXPECT_EQ(c.Emit.EnderEmit.CEP, 4362060);
  EXPECT_EQ(c.Emit.IE, "149626224113");
  EXPECT_EQ(c.Emit.IM, "123123");
  EXPECT_EQ(c.Emit.cRegTrib, cnv::TvknRegTrib::RTRegimeNormal);
  EXPECT_EQ(c.Emit.cRegTribISSQN, cnv::TvknRegTribISSQN::RTISSSociedadeProfissionais);
  EXPECT_EQ(c.Emit.indRatISSQN, cnv::TvknindRatISSQN::irNao);
  EXPECT_EQ(c.Dest.CNPJCPF, "");
  ASSERT_EQ(c.Det.Count(), 1);
  const auto& d = c.Det.Item(0);
  EXPECT_EQ(d.nItem, 1);
  EXPECT_EQ(d.Prod.cProd, "7894321722016");
  EXPECT_EQ(d.Prod.xProd, "TODDYNHO 200 ML");
  EXPECT_EQ(d.Prod.CFOP, "5102");
  EXPECT_EQ(d.Prod.uCom, "UN");
  EXPECT_DOUBLE_EQ(d.Prod.qCom, 1);
  EXPECT_DOUBLE_EQ(d.Prod.vUnCom, 2);
  EXPECT_EQ(d.Prod.vProd, M(2));
  EXPECT_EQ(d.Prod.vItem, M(2));
  EXPECT_FALSE(d.Prod.Combustivel);
  EXPECT_EQ(d.Imposto.ICMS.CSOSN, cnv::TvknCSOSNIcms::csosn500);
  EXPECT_EQ(d.Imposto.ICMS.CST, cnv::TvknCSTIcms::cstVazio);
  EXPECT_EQ(d.Imposto.PIS.CST, cnv::TvknCstPis::pis49);
  EXPECT_EQ(d.Imposto.COFINS.CST, cnv::TvknCstCofins::cof49);
  EXPECT_EQ(c.Total.ICMSTot.vProd, M(2));
  EXPECT_EQ(c.Total.vCFe, M(2));
  ASSERT_EQ(c.Pagto.Count(), 1);
  EXPECT_EQ(c.Pagto.Item(0).cMP, cnv::TvknCodigoMP::mpDinheiro);
  EXPECT_EQ(c.Pagto.Item(0).vMP, M(2));
  EXPECT_EQ(c.Pagto.vTroco, M(0));
  EXPECT_EQ(c.InfAdic.infCpl.substr(0, 33), "Valores aproximados dos tributos:");
  // Layout 0.06 keeps its observations in infAdic; the document-level list
  // gets a copy.
  ASSERT_EQ(c.InfAdic.obsFisco.Count(), 1);
  EXPECT_EQ(c.InfAdic.obsFisco.Item(0).xCampo, "xCampo1");
  EXPECT_EQ(c.InfAdic.obsFisco.Item(0).xTexto, "xTexto1");
  ASSERT_EQ(c.obsFisco.Count(), 1);
  EXPECT_EQ(c.obsFisco.Item(0).xCampo, "xCampo1");
  EXPECT_EQ(c.Signature.URI, "#CFe35150708723218000186599000040190000215133408");
  EXPECT_EQ(c.Signature.DigestValue, "ZqVDFXd/eo4uGGpBbIHJQQ8ZcNN7k5eaZSE0xibgB1Y=");
  EXPECT_EQ(c.Signature.SignatureValue.substr(0, 12), "Bzpj/R9J5qX+");
  EXPECT_EQ(c.Signature.X509Certificate.substr(0, 12), "MIIGsDCCBJig");
}

TEST(CFeR, CFeAssinadoLidoDuasVezesDaOMesmoModelo) {
  TCFe c;
  const std::string amostra = LerAmostra("enviardadosvenda/cfe-autorizado.xml");
  c.SetAsXMLString(amostra);
  c.SetAsXMLString(amostra);
  EXPECT_EQ(c.Det.Count(), 1);
  EXPECT_EQ(c.Pagto.Count(), 1);
  EXPECT_EQ(c.InfAdic.obsFisco.Count(), 1);
}

TEST(CFeR, XMLDaAplicacaoSeSomaAoModeloEGuardaOEmitente) {
  TCFe c;
  c.Emit.xNome = "NOME DO CADASTRO";
  c.Det.New().nItem = 7;
  c.SetAsXMLString(LerAmostra("testefimafim/cfe-teste.xml"));
  EXPECT_EQ(c.Emit.xNome, "NOME DO CADASTRO");
  EXPECT_EQ(c.Emit.CNPJ, "08723218000186");
  ASSERT_EQ(c.Det.Count(), 2);
  EXPECT_EQ(c.Det.Item(0).nItem, 7);
  EXPECT_EQ(c.Det.Item(1).nItem, 1);
  EXPECT_EQ(c.Det.Item(1).Prod.xProd, "MiniPc Tanca");
  EXPECT_DOUBLE_EQ(c.Det.Item(1).Prod.vUnCom, 654.32);
  EXPECT_EQ(c.Det.Item(1).Imposto.vItem12741, M(1));
  EXPECT_EQ(c.Det.Item(1).Imposto.PIS.pPIS, M(0.06));
  EXPECT_EQ(c.Dest.CNPJCPF, "16716114000172");
  EXPECT_EQ(c.Total.vCFeLei12741, M(1));
  EXPECT_EQ(c.Pagto.Item(0).vMP, M(2000));
}

// Only "versao" gates the version-dependent fields, never
// "versaoDadosEnt": an application XML, which has no "versao", reads under
// the version the model already holds.
TEST(CFeR, AVersaoDoDocumentoDecideOQueELido) {
  const std::string xml =
      "<CFe><infCFe VERSOES><ide/><emit/><dest/><det nItem=\"1\"><prod><cProd>1</cProd>"
      "<CEST>1234567</CEST><indRegra>T</indRegra></prod><imposto/></det><total/><pgto><MP><cMP>03</cMP>"
      "<vMP>1.00</vMP><cAut>A1</cAut></MP></pgto><infAdic><obsFisco xCampo=\"i\"><xTexto>interna</xTexto>"
      "</obsFisco></infAdic></infCFe></CFe>";
  struct Caso {
    const char* versoes;  // attributes of infCFe
    double versaoDoModelo;  // infCFe.versao before reading
    const char* CEST;
    const char* cAut;
    int obsInfAdic;  // InfAdic.obsFisco: read there up to 0.07 only
  };
  const Caso casos[] = {
      // Application XML into a cleared model: version 0.
      {"versaoDadosEnt=\"0.08\"", 0, "", "", 1},
      {"versaoDadosEnt=\"0.09\"", 0, "", "", 1},
      // Application XML into a model that holds a version.
      {"versaoDadosEnt=\"0.07\"", 0.09, "1234567", "A1", 0},
      // A signed document's own "versao".
      {"versao=\"0.07\" versaoDadosEnt=\"0.09\"", 0, "", "", 1},
      {"versao=\"0.08\" versaoDadosEnt=\"0.07\"", 0, "1234567", "", 0},
      {"versao=\"0.09\" versaoDadosEnt=\"0.07\"", 0, "1234567", "A1", 0},
  };
  for (const Caso& k : casos) {
    TCFe c;
    c.infCFe.versao = M(k.versaoDoModelo);
    c.SetAsXMLString(vero::rtl::StringReplace(xml, "VERSOES", k.versoes, vero::rtl::rfReplaceAll));
    ASSERT_EQ(c.Det.Count(), 1) << k.versoes;
    EXPECT_EQ(c.Det.Item(0).Prod.CEST, k.CEST) << k.versoes << " " << k.versaoDoModelo;
    EXPECT_TRUE(c.Det.Item(0).Prod.Combustivel) << k.versoes;
    ASSERT_EQ(c.Pagto.Count(), 1) << k.versoes;
    EXPECT_EQ(c.Pagto.Item(0).cAut, k.cAut) << k.versoes << " " << k.versaoDoModelo;
    EXPECT_EQ(c.InfAdic.obsFisco.Count(), k.obsInfAdic) << k.versoes << " " << k.versaoDoModelo;
  }
}

TEST(CFeR, AspasSimplesNosItens) {
  TCFe c;
  c.SetAsXMLString(
      "<CFe><infCFe versao='0.07' versaoDadosEnt='0.07'><det nItem='3'><prod><cProd>X</cProd></prod></det>"
      "<det nItem='4'><prod><cProd>Y</cProd></prod></det><total/></infCFe></CFe>");
  ASSERT_EQ(c.Det.Count(), 2);
  EXPECT_EQ(c.Det.Item(0).nItem, 3);
  EXPECT_EQ(c.Det.Item(1).nItem, 4);
  EXPECT_EQ(c.Det.Item(1).Prod.cProd, "Y");
}

TEST(CFeR, NumeroDeItemInvalidoLevantaErro) {
  TCFe c;
  EXPECT_ANY_THROW(c.SetAsXMLString("<CFe><infCFe><det nItem=\"x\"><prod/></det><total/></infCFe></CFe>"));
}

}  // namespace
}  // namespace vero::documents::sat
