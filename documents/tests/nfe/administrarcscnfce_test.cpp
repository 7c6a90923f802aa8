// The NFC-e security-code administration: the messages, and the service end
// to end against the stand-in.

#include <gtest/gtest.h>

#include <string>

#include "ComponenteNFeTeste.h"
#include "documents/nfe/AdmCSCNFCe.h"

namespace vero::documents::nfe::testes {
namespace {

TEST(AdmCSCNFCe, OnlyRevocationCarriesTheCode) {
  TAdmCSCNFCe p;
  p.versao = "1.00";
  p.raizCNPJ = "06157250";
  p.idCsc = 1;
  p.codigoCsc = "ABC";
  const std::string inicio =
      "<admCscNFCe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><tpAmb>2</tpAmb><indOp>";
  struct Caso {
    TvknOperacaoCSC op;
    std::string esperado;
  };
  for (const Caso& c :
       {Caso{TvknOperacaoCSC::ocConsultaCSC, inicio + "1</indOp><raizCNPJ>06157250</raizCNPJ></admCscNFCe>"},
        Caso{TvknOperacaoCSC::ocNovoCSC, inicio + "2</indOp><raizCNPJ>06157250</raizCNPJ></admCscNFCe>"},
        Caso{TvknOperacaoCSC::ocRevogaCSC, inicio + "3</indOp><raizCNPJ>06157250</raizCNPJ><dadosCsc><idCsc>000001"
                                                    "</idCsc><codigoCsc>ABC</codigoCsc></dadosCsc></admCscNFCe>"}}) {
    p.indOp = c.op;
    std::string xml;
    p.GerarXML(xml);
    EXPECT_EQ(xml, c.esperado);
  }
}

TEST(RetAdmCSCNFCe, ReadingAgainReplacesTheList) {
  TRetAdmCSCNFCe r;
  r.XmlRetorno =
      "<retAdmCscNFCe versao=\"1.00\"><tpAmb>2</tpAmb><indOp>1</indOp><cStat>150</cStat><xMotivo>ok</xMotivo>"
      "<dadosCsc><idCsc>000001</idCsc><codigoCsc>A</codigoCsc></dadosCsc>"
      "<dadosCsc><idCsc>000002</idCsc><codigoCsc>B</codigoCsc></dadosCsc></retAdmCscNFCe>";
  ASSERT_TRUE(r.LerXml());
  ASSERT_EQ(r.dadosCsc.Count(), 2);
  EXPECT_EQ(r.dadosCsc.Items(1).idCsc, 2);
  EXPECT_EQ(r.dadosCsc.Items(1).codigoCsc, "B");
  r.XmlRetorno = "<retAdmCscNFCe versao=\"1.00\"><tpAmb>2</tpAmb><indOp>3</indOp><cStat>152</cStat></retAdmCscNFCe>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.dadosCsc.Count(), 0);
  EXPECT_EQ(r.indOp, TvknOperacaoCSC::ocRevogaCSC);
}

class CSC : public ComponenteNFe {
 protected:
  void SetUp() override {
    ComponenteNFe::SetUp();
    nfe.Configuracoes().Geral().SetModeloDF(TvknModeloDF::moNFCe);
  }
};

TEST_F(CSC, ListAskAndRevokeAgainstTheAuthority) {
  TAdministrarCSCNFCe& a = nfe.WebServices().AdministrarCSCNFCe();
  a.raizCNPJ = "06157250";
  a.indOp = TvknOperacaoCSC::ocConsultaCSC;
  ASSERT_TRUE(a.Executar()) << a.Msg;
  EXPECT_EQ(a.RetAdmCSCNFCe().cStat, 150);
  const int antes = a.RetAdmCSCNFCe().dadosCsc.Count();
  ASSERT_GE(antes, 1);

  a.indOp = TvknOperacaoCSC::ocNovoCSC;
  ASSERT_TRUE(a.Executar()) << a.Msg;
  EXPECT_EQ(a.RetAdmCSCNFCe().cStat, 151);
  ASSERT_EQ(a.RetAdmCSCNFCe().dadosCsc.Count(), antes + 1);
  const TRetdadosCscCollectionItem novo = a.RetAdmCSCNFCe().dadosCsc.Items(antes);

  a.indOp = TvknOperacaoCSC::ocRevogaCSC;
  a.idCsc = novo.idCsc;
  a.codigoCsc = novo.codigoCsc;
  ASSERT_TRUE(a.Executar()) << a.Msg;
  EXPECT_EQ(a.RetAdmCSCNFCe().cStat, 152);
  // The same code a second time no longer exists.
  EXPECT_FALSE(a.Executar());
  EXPECT_EQ(a.RetAdmCSCNFCe().cStat, 463);
  EXPECT_EQ(a.Msg, "Rejeicao: CSC informado inexistente");

  for (const auto& p : servidor.Pedidos()) {
    EXPECT_TRUE(p["valido"].get<bool>()) << p["erro"];
    // Sent with the SOAP header even on layout 4.00.
    EXPECT_EQ(p["cabecalho"]["versaoDados"], "1.00");
    EXPECT_EQ(p["cabecalho"]["cUF"], "35");
  }
  // The three requests are saved under time stamps; when they fall in
  // different seconds there are several files, the revocation the newest.
  bool revogacaoSalva = false;
  for (const auto& nome : Salvos())
    if (nome.size() > 12 && nome.compare(nome.size() - 12, 12, "-ped-csc.xml") == 0)
      revogacaoSalva = revogacaoSalva || vero::testsupport::ReadWholeFile(pasta.Path("salvos/" + nome))
                                                 .find("<indOp>3</indOp>") != std::string::npos;
  EXPECT_TRUE(revogacaoSalva);
}

TEST_F(CSC, AFailedCallGivesTheServicesMessage) {
  servidor.DefinirFalhas({{"cscnfce", {{"modo", "http500"}}}});
  TAdministrarCSCNFCe& a = nfe.WebServices().AdministrarCSCNFCe();
  a.raizCNPJ = "06157250";
  try {
    a.Executar();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_NE(e.Message().find("Erro HTTP: 500"), std::string::npos) << e.Message();
  }
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);
}

}  // namespace
}  // namespace vero::documents::nfe::testes
