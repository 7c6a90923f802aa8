// The Sintese provider through the factory against the stand-in's
// "sintese" row: the standard wrapping under the request roots as
// operation elements, the actions the city's SoapAction of the
// environment with "/" and the operation, else the system's own base.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorSintese : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao, const std::string& linhas = "ProSoapAction=urn:vero:sintese/\n"
                                                              "HomSoapAction=urn:vero:sintese\n") {
    TRotaWsdlTeste::Preparar({.Provedor = "Sintese", .Versao = "2.04", .Rota = "sintese", .LinhasCidade = linhas},
                             homologacao);
    // No Sintese schema at hand for the program's own check (the route
    // judges the messages).
    provedor->GetConfigSchemas().Validar = false;
  }
  // The last request the route took (none: a failure, not a crash).
  nlohmann::json Ultimo() const {
    const auto p = Pedidos();
    EXPECT_FALSE(p.empty());
    return p.empty() ? nlohmann::json::object() : p.back();
  }
  void Cancelar() {
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.Erros().Clear();
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
  }
};

// Homologation's SoapAction lacks the "/": one is put between it and the
// operation. Batch, query by RPS, range and cancellation served, each
// message judged, the signed ones verified, the caller's text as text.
TEST_F(ProvedorSintese, EmiteConsultaECancelaEmHomologacao) {
  Preparar(true);
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSintese204*>(provedor), nullptr);
  Notas({"31", "32"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "14";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290304");
  auto p = Ultimo();
  ConferirPedido(p, "RecepcionarLoteRps", true);
  EXPECT_EQ(p["soapaction"], "urn:vero:sintese/RecepcionarLoteRps");
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("<nfse:EnviarLoteRpsEnvio><nfseCabecMsg>&lt;cabecalho"), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("xmlns:nfse=\"http://nfse.abrasf.org.br\""), std::string::npos) << corpo;
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.04</versaoDados>"), std::string::npos);
  const std::string lote = p["partes"][1]["xml"];
  EXPECT_NE(lote.find("<Prestador>"), std::string::npos) << lote;
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << lote;

  ws.ConsultaNFSeporRps.NumRPS = "31";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  p = Ultimo();
  ConferirPedido(p, "ConsultarNfseRps", false);
  EXPECT_EQ(p["soapaction"], "urn:vero:sintese/ConsultarNfseRps");
  ASSERT_EQ(ws.ConsultaNFSeporRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaNFSeporRps.Resumos()[0]->NumeroNota, "345");

  // The range query: its own element and action name.
  TNFSeConsultaNFSeResponse& faixa = ws.ConsultaNFSe;
  faixa.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  faixa.InfConsultaNFSe().NumeroIniNFSe = "345";
  faixa.InfConsultaNFSe().NumeroFinNFSe = "345";
  faixa.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(faixa.Sucesso) << ErrosDaRespostaNFSe(faixa);
  p = Ultimo();
  ConferirPedido(p, "ConsultarNfseFaixa", false);
  EXPECT_EQ(p["soapaction"], "urn:vero:sintese/ConsultarNfseFaixa");
  EXPECT_NE(std::string(p["corpo"]).find("<nfse:ConsultarNfseFaixaEnvio>"), std::string::npos) << p["corpo"];

  Cancelar();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  ConferirPedido(Ultimo(), "CancelarNfse", true);
  ConferirSegredosMascarados();
}

// Production's SoapAction already ends in "/"; a city with none takes the
// system's base (one component per case: what a city's entry says, once
// read, stays with it).
struct TCasoAcao {
  bool homologacao;
  const char* linhas;
  const char* acao;
};
class AcaoSintese : public ProvedorSintese, public ::testing::WithParamInterface<TCasoAcao> {};

TEST_P(AcaoSintese, BaseDaAcaoPorAmbiente) {
  Preparar(GetParam().homologacao, GetParam().linhas);
  Cancelar();
  EXPECT_EQ(Ultimo()["soapaction"], GetParam().acao);
}
INSTANTIATE_TEST_SUITE_P(
    Sintese, AcaoSintese,
    ::testing::Values(TCasoAcao{false, "ProSoapAction=urn:vero:sintese/\nHomSoapAction=urn:outra\n",
                                "urn:vero:sintese/CancelarNfse"},
                      TCasoAcao{true, "ProSoapAction=urn:outra/\nHomSoapAction=urn:vero:sintese\n",
                                "urn:vero:sintese/CancelarNfse"},
                      TCasoAcao{false, "", "urn:sintese:nfse/CancelarNfse"}));

// A proxy's page, a plain-text error, a fault or nothing instead of the
// answer: an error, never a success.
TEST_F(ProvedorSintese, RespostasRuinsSaoErro) {
  Preparar(false);
  for (const char* modo : {"fault", "vazio", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar("CancelarNfse", modo);
    Cancelar();
    EXPECT_FALSE(nfse.WebService().CancelaNFSe.Sucesso);
    ASSERT_GE(nfse.WebService().CancelaNFSe.Erros().Count(), 1);
    EXPECT_EQ(nfse.WebService().CancelaNFSe.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(nfse.WebService().CancelaNFSe);
  }
}

TEST_F(ProvedorSintese, AssinaturasEVersoes) {
  Preparar(false);
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps && a.CancelarNFSe && a.RpsGerarNFSe);
  EXPECT_FALSE(a.SubstituirNFSe || a.RpsSubstituirNFSe);
  EXPECT_TRUE(provedor->GetConfigMsgDados().LoteComPrestador);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.04");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoAtributo, "2.04");
  EXPECT_NE(provedor->GetConfigMsgDados().Cabecalho.find("<versaoDados>2.04</versaoDados>"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
