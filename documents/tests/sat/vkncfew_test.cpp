#include "documents/sat/vknCFeW.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComparaXML.h"
#include "documents/sat/vknCFe.h"

namespace vero::documents::sat {
namespace {

using teste::DiferencasXML;
using teste::LerAmostra;
using Strings = std::vector<std::string>;

Money M(double v) { return Money::FromDouble(v); }

const char* cInfCpl =
    "Valores aproximados dos tributos:\nFed R$   0,23 / Est R$   0,36\nFonte: IBPT (9oi3aC)\n Balcao: Venda "
    "Balcao\n TK: 100296906  SS: 100001680  VND: PATRI  OP\n";

// The sale of the sample cfe.xml, filled field by field.
void VendaDaAmostra(TCFe& c) {
  c.infCFe.versaoDadosEnt = M(0.06);
  c.ide.CNPJ = "16716114000172";
  c.ide.signAC = "SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT";
  c.ide.numeroCaixa = 2;
  c.Emit.CNPJ = "08723218000186";
  c.Emit.IE = "149626224113";
  c.Emit.IM = "123123";
  c.Emit.cRegTribISSQN = cnv::TvknRegTribISSQN::RTISSSociedadeProfissionais;
  c.Emit.indRatISSQN = cnv::TvknindRatISSQN::irNao;
  auto& d = c.Det.New();
  d.nItem = 1;
  d.Prod.cProd = "7894321722016";
  d.Prod.xProd = "TODDYNHO 200 ML";
  d.Prod.CFOP = "5102";
  d.Prod.uCom = "UN";
  d.Prod.qCom = 1;
  d.Prod.vUnCom = 2;
  d.Imposto.ICMS.CSOSN = cnv::TvknCSOSNIcms::csosn500;
  d.Imposto.PIS.CST = cnv::TvknCstPis::pis49;
  d.Imposto.COFINS.CST = cnv::TvknCstCofins::cof49;
  auto& mp = c.Pagto.New();
  mp.cMP = cnv::TvknCodigoMP::mpDinheiro;
  mp.vMP = M(2);
  c.InfAdic.infCpl = cInfCpl;
}

TEST(CFeW, ParteDaAplicacaoConfereComAAmostraNoANo) {
  TCFe cfe;
  VendaDaAmostra(cfe);
  const std::string xml = cfe.GerarXML(true);
  // What the layout asks beyond the sample: the approximate taxes are
  // required in both parts, and the generator's text filter trims the
  // additional information and drops its line breaks.
  const Strings esperadas = {
      "gerado: /CFe/infCFe/total/vCFeLei12741",
      "/CFe/infCFe/infAdic/infCpl: texto " + std::string("'Valores aproximados dos tributos:\\nFed R$   0,23 / Est R$ "
                                                         "  0,36\\nFonte: IBPT (9oi3aC)\\n Balcao: Venda Balcao\\n "
                                                         "TK: 100296906  SS: 100001680  VND: PATRI  OP\\n' / "
                                                         "'Valores aproximados dos tributos:Fed R$   0,23 / Est R$ "
                                                         "  0,36Fonte: IBPT (9oi3aC) Balcao: Venda Balcao TK: "
                                                         "100296906  SS: 100001680  VND: PATRI  OP'"),
  };
  EXPECT_EQ(DiferencasXML(LerAmostra("enviardadosvenda/cfe.xml"), xml), esperadas) << xml;
  EXPECT_EQ(cfe.XMLOriginal, xml);
  EXPECT_EQ(cfe.AsXMLString(), xml);
}

TEST(CFeW, DocumentoAssinadoRelidoEReescritoConfereComAAmostra) {
  TCFe cfe;
  const std::string amostra = LerAmostra("enviardadosvenda/cfe-autorizado.xml");
  cfe.SetAsXMLString(amostra);
  cfe.XMLOriginal.clear();
  const std::string xml = cfe.AsXMLString();
  // The signature element comes back with the device's SHA-256 identifiers
  // and the "#CFe" reference. Street numbers are padded to three digits,
  // zero rates on subtotal are optional, the approximate taxes required; the
  // sample's issuer of the normal regime carries a Simples Nacional ICMS
  // group, which the writer, choosing by the regime, cannot write.
  const Strings esperadas = {
      "/CFe/infCFe/emit/enderEmit/nro: texto '73' / '073'",
      "amostra: /CFe/infCFe/det/prod/vRatDesc",
      "amostra: /CFe/infCFe/det/prod/vRatAcr",
      "amostra: /CFe/infCFe/det/imposto/ICMS/ICMSSN102",
      "gerado: /CFe/infCFe/total/vCFeLei12741",
  };
  auto diferencas = DiferencasXML(amostra, xml);
  // The additional information differs as in the application part.
  ASSERT_FALSE(diferencas.empty());
  std::erase_if(diferencas, [](const std::string& d) { return d.rfind("/CFe/infCFe/infAdic/infCpl:", 0) == 0; });
  EXPECT_EQ(diferencas, esperadas) << xml;
}

TEST(CFeW, ModeloVazioNaParteDaAplicacao) {
  TCFe cfe;
  EXPECT_EQ(cfe.GerarXML(true),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CFe><infCFe versaoDadosEnt=\"0.00\"><ide><CNPJ>00000000000000"
            "</CNPJ><signAC/><numeroCaixa>000</numeroCaixa></ide><emit><CNPJ>00000000000000</CNPJ><IE>            "
            "</IE><indRatISSQN>S</indRatISSQN></emit><dest></dest><total><vCFeLei12741>0.00</vCFeLei12741></total>"
            "<pgto></pgto></infCFe></CFe>");
}

// Elements that the layout version turns on or off.
struct CasoVersao {
  double versao;
  bool cest, cAut, semGTIN, cANP;
  bool obsNoInfAdic, obsNoDocumento;
};

class CFeWVersao : public ::testing::TestWithParam<CasoVersao> {};

TEST_P(CFeWVersao, ElementosConformeOLeiaute) {
  const auto& k = GetParam();
  TCFe cfe;
  cfe.infCFe.versaoDadosEnt = M(k.versao);
  auto& d = cfe.Det.New();
  d.nItem = 1;
  d.Prod.CEST = "1234567";
  d.Prod.cANP = 123456789;
  cfe.Pagto.New().cAut = "AUT1";
  auto& o1 = cfe.InfAdic.obsFisco.New();
  o1.xCampo = "c1";
  o1.xTexto = "t1";
  auto& o2 = cfe.obsFisco.New();
  o2.xCampo = "c2";
  o2.xTexto = "t2";
  const std::string xml = cfe.GerarXML(false);
  EXPECT_EQ(xml.find("<CEST>1234567</CEST>") != std::string::npos, k.cest);
  EXPECT_EQ(xml.find("<cAut>AUT1</cAut>") != std::string::npos, k.cAut);
  EXPECT_EQ(xml.find("<cEAN>SEM GTIN</cEAN>") != std::string::npos, k.semGTIN);
  EXPECT_EQ(xml.find("<cANP>123456789</cANP>") != std::string::npos, k.cANP);
  EXPECT_EQ(xml.find("<infAdic><obsFisco xCampo=\"c1\"><xTexto>t1</xTexto></obsFisco></infAdic>") != std::string::npos,
            k.obsNoInfAdic);
  EXPECT_EQ(xml.find("</infAdic><obsFisco xCampo=\"c2\"><xTexto>t2</xTexto></obsFisco></infCFe>") != std::string::npos,
            k.obsNoDocumento)
      << xml;
  // Observations are the device's: never in the application part.
  EXPECT_EQ(cfe.GerarXML(true).find("obsFisco"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Versoes, CFeWVersao,
                         ::testing::Values(CasoVersao{0.07, false, false, false, false, true, false},
                                           CasoVersao{0.08, true, false, false, false, false, true},
                                           CasoVersao{0.09, true, true, false, false, false, true},
                                           CasoVersao{0.10, true, true, true, true, false, true}),
                         [](const auto& info) {
                           return "V0" + std::to_string(static_cast<int>(info.param.versao * 100 + 0.5));
                         });

TEST(CFeW, CombustivelTruncaEUsaTresDecimais) {
  for (const bool combustivel : {true, false}) {
    TCFe cfe;
    auto& d = cfe.Det.New();
    d.Prod.Combustivel = combustivel;
    d.Prod.vUnCom = 4.5;
    const std::string xml = cfe.GerarXML(true);
    EXPECT_NE(xml.find(combustivel ? "<vUnCom>4.500</vUnCom><indRegra>T</indRegra>"
                                   : "<vUnCom>4.50</vUnCom><indRegra>A</indRegra>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(d.Prod.indRegra, combustivel ? cnv::TvknindRegra::irTruncamento : cnv::TvknindRegra::irArredondamento);
  }
}

TEST(CFeW, GruposDeImpostoPeloRegimeEPelaSituacao) {
  struct Caso {
    cnv::TvknRegTrib regime;
    cnv::TvknCSTIcms cst;
    cnv::TvknCSOSNIcms csosn;
    int32_t cNatOp;
    const char* icms;
  };
  using RT = cnv::TvknRegTrib;
  using CI = cnv::TvknCSTIcms;
  using CS = cnv::TvknCSOSNIcms;
  const Caso casos[] = {
      {RT::RTSimplesNacional, CI::cst00, CS::csosn102, 0,
       "<ICMS><ICMSSN102><Orig>0</Orig><CSOSN>102</CSOSN></ICMSSN102></ICMS>"},
      {RT::RTSimplesNacional, CI::cst00, CS::csosn900, 0,
       "<ICMS><ICMSSN900><Orig>0</Orig><CSOSN>900</CSOSN><pICMS>1.00</pICMS><vICMS>0.50</vICMS></ICMSSN900></ICMS>"},
      {RT::RTSimplesNacional, CI::cst00, CS::csosn101, 0, "<ICMS></ICMS>"},
      {RT::RTRegimeNormal, CI::cst20, CS::csosnVazio, 0,
       "<ICMS><ICMS00><Orig>0</Orig><CST>20</CST><pICMS>1.00</pICMS><vICMS>0.50</vICMS></ICMS00></ICMS>"},
      {RT::RTRegimeNormal, CI::cst60, CS::csosnVazio, 0, "<ICMS><ICMS40><Orig>0</Orig><CST>60</CST></ICMS40></ICMS>"},
      {RT::RTRegimeNormal, CI::cst10, CS::csosnVazio, 0, "<ICMS></ICMS>"},
      // A service item with no ISSQN amounts writes neither group.
      {RT::RTRegimeNormal, CI::cst00, CS::csosnVazio, 1, "<imposto><PIS>"},
  };
  for (const auto& k : casos) {
    TCFe cfe;
    cfe.Emit.cRegTrib = k.regime;
    auto& d = cfe.Det.New();
    d.Imposto.ICMS.CST = k.cst;
    d.Imposto.ICMS.CSOSN = k.csosn;
    d.Imposto.ICMS.pICMS = M(1);
    d.Imposto.ICMS.vICMS = M(0.5);
    d.Imposto.ISSQN.cNatOp = k.cNatOp;
    const std::string xml = cfe.GerarXML(false);
    EXPECT_NE(xml.find(k.icms), std::string::npos) << k.icms << "\n" << xml;
  }
}

TEST(CFeW, ItemDeServicoEscreveOISSQNNoLugarDoICMS) {
  TCFe cfe;
  auto& d = cfe.Det.New();
  auto& i = d.Imposto.ISSQN;
  i.cNatOp = 1;
  i.vBC = M(10);
  i.vAliq = M(5);
  i.vISSQN = M(0.5);
  i.cMunFG = 3550308;
  i.cListServ = "01.01";
  EXPECT_NE(cfe.GerarXML(false).find("<imposto><ISSQN><vDeducISSQN>0.00</vDeducISSQN><vBC>10.00</vBC>"
                                     "<vAliq>005.00</vAliq><vISSQN>0.50</vISSQN><cMunFG>3550308</cMunFG>"
                                     "<cListServ>01.01</cListServ><cNatOp>01</cNatOp><indIncFisc>2</indIncFisc>"
                                     "</ISSQN><PIS>"),
            std::string::npos)
      << cfe.XMLOriginal;
  EXPECT_NE(cfe.GerarXML(true).find("<ISSQN><vDeducISSQN>0.00</vDeducISSQN><vAliq>005.00</vAliq><cMunFG>3550308"
                                    "</cMunFG><cListServ>01.01</cListServ><cNatOp>01</cNatOp>"),
            std::string::npos)
      << cfe.XMLOriginal;
  // The service list is checked only when asked.
  TCFeW w(cfe);
  i.cMunFG = 3550308;
  i.cListServ = "99.99";
  w.Opcoes().ValidarListaServicos = true;
  w.GerarXml(false);
  bool alertou = false;
  for (int k = 0; k < w.Gerador().ListaDeAlertas().Count(); ++k)
    alertou |= w.Gerador().ListaDeAlertas()[k].find("cListServ") != std::string::npos;
  EXPECT_TRUE(alertou);
}

TEST(CFeW, PISOutrComBaseEQuantidadeAlertaEEscreveQuantidade) {
  TCFe cfe;
  auto& d = cfe.Det.New();
  d.Imposto.PIS.CST = cnv::TvknCstPis::pis99;
  d.Imposto.PIS.vBC = M(10);
  d.Imposto.PIS.pPIS = M(0.65);
  d.Imposto.PIS.qBCProd = M(1);
  TCFeW w(cfe);
  EXPECT_FALSE(w.GerarXml(true));
  const std::string xml = w.Gerador().ArquivoFormatoXML();
  EXPECT_NE(xml.find("<PISOutr><CST>99</CST><qBCProd>1.0000</qBCProd><vAliqProd>0.0000</vAliqProd></PISOutr>"),
            std::string::npos)
      << xml;
  bool alertou = false;
  for (int i = 0; i < w.Gerador().ListaDeAlertas().Count(); ++i)
    alertou |= w.Gerador().ListaDeAlertas()[i].find(
                   "As TAG <vBC> e <pPIS> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>") !=
               std::string::npos;
  EXPECT_TRUE(alertou);
}

TEST(CFeW, SemIMNaoEscreveIMNemRegimeISSQN) {
  TCFe cfe;
  cfe.Emit.IM = "  ";
  cfe.Emit.cRegTribISSQN = cnv::TvknRegTribISSQN::RTISSMEI;
  const std::string xml = cfe.GerarXML(true);
  EXPECT_EQ(xml.find("<IM>"), std::string::npos);
  EXPECT_EQ(xml.find("cRegTribISSQN"), std::string::npos);
}

TEST(CFeW, QuinhentosEUmItensEscritosComAlerta) {
  TCFe cfe;
  for (int i = 1; i <= 501; ++i) cfe.Det.New().nItem = i;
  TCFeW w(cfe);
  EXPECT_FALSE(w.GerarXml(true));
  EXPECT_NE(w.Gerador().ArquivoFormatoXML().find("<det nItem=\"501\">"), std::string::npos);
}

TEST(CFeW, AssinaturaSoNoDocumentoCompletoDeUmCFeAssinado) {
  TCFe cfe;
  cfe.infCFe.ID = "35150708723218000186599000040190000215133408";
  cfe.Signature.DigestValue = "ZHY=";
  cfe.Signature.SignatureValue = "c2ln";
  cfe.Signature.X509Certificate = "Y2VydA==";
  const std::string completo = cfe.GerarXML(false);
  EXPECT_NE(completo.find(" Id=\"CFe35150708723218000186599000040190000215133408\""), std::string::npos);
  EXPECT_NE(completo.find("</infCFe><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">"), std::string::npos);
  EXPECT_NE(completo.find("<Reference URI=\"#CFe35150708723218000186599000040190000215133408\">"), std::string::npos);
  // The device signs the application part it receives.
  EXPECT_EQ(cfe.GerarXML(true).find("Signature"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::sat
