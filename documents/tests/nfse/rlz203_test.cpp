// The RLZ 2.03 provider through the factory against the stand-in's "rlz203"
// row (Tangara da Serra's description: the standard wrapper; the messages
// judged by the system's 2.03 schema, the RPS and batch signatures
// verified), reached without a client certificate.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorRLZ203 : public TRotaWsdlTeste {
 protected:
  void SetUp() override {
    // It presents no client certificate: the port that asks for none.
    Preparar({.Provedor = "RLZ",
              .Versao = "2.03",
              .Rota = "rlz203",
              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/RLZ_INFORMATICA_02",
              .SemCertificado = true});
    // The system's schema under its published name.
    provedor->SetSchema("XSDRLZ_Informatica_02.xsd");
  }
};

TEST_F(ProvedorRLZ203, FabricaEConfiguracao) {
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderRLZ203*>(provedor), nullptr);
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps);
  EXPECT_FALSE(a.CancelarNFSe || a.RpsGerarNFSe || a.SubstituirNFSe || a.RpsSubstituirNFSe || a.ConsultarLote);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.03");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "2.03");
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("<versaoDados>2.03</versaoDados>"), std::string::npos);
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("versao=\"2.03\""), std::string::npos);
}

// The batch in the default mode and the unit emission, the query by RPS
// and the cancellation: each request the stand-in took for its operation,
// in the 2.03 schema, the signed parts verified; a caller's quote, "&" and
// "<" arrive as text.
TEST_F(ProvedorRLZ203, EmiteConsultaECancela) {
  TWebServices& ws = nfse.WebService();
  struct {
    TmodoEnvio modo;
    std::initializer_list<const char*> notas;
    const char* operacao;
    bool assinado;
  } const casos[] = {
      {TmodoEnvio::meAutomatico, {"17", "18"}, "RecepcionarLoteRpsSincrono", true},
      // The unit emission's RPS is signed only by a switch this system
      // leaves off.
      {TmodoEnvio::meUnitario, {"17"}, "GerarNfse", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    Notas(c.notas);
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = c.modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    ConferirPedido(p, c.operacao, c.assinado);
    EXPECT_EQ(p["soapaction"], std::string("http://nfse.abrasf.org.br/") + c.operacao);
    ASSERT_EQ(p["partes"].size(), 2u);
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.03</versaoDados>"), std::string::npos);
    EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    EXPECT_EQ(ws.Emite.NumeroNota, "345");
    EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>345</Numero>"), std::string::npos);
  }

  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos()[0]->NumeroNota, "345");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  // Not signed by this system.
  ConferirPedido(Pedidos().back(), "CancelarNfse", false);
  ConferirSegredosMascarados();
}

// A proxy's page, a plain-text error, a fault or nothing instead of the
// answer: an error, never a success.
TEST_F(ProvedorRLZ203, RespostasRuinsSaoErro) {
  for (const char* modo : {"fault", "vazio", "html", "texto", "http500"}) {
    SCOPED_TRACE(modo);
    Falhar("CancelarNfse", modo);
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    EXPECT_FALSE(canc.Sucesso);
    ASSERT_GE(canc.Erros().Count(), 1);
    EXPECT_EQ(canc.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(canc);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
