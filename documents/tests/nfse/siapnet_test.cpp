// The SiapNet provider through the factory against the stand-in's rows on
// Guara's and Lorena's descriptions (the standard wrapper, the ABRASF 2.01
// schema and xmlsec1 on the messages), its batch receipt found under its
// own root and its answers decoded before they are read.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

class ProvedorSiapNet : public TRotaWsdlTeste, public ::testing::WithParamInterface<const char*> {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar(
        {.Provedor = "SiapNet", .Versao = "2.00", .Rota = GetParam(), .EsquemaABRASF = "nfse_v2_01.xsd"});
  }
};

TEST_P(ProvedorSiapNet, EmissoesNoEnvoltorioPadrao) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderSiapNet200*>(provedor), nullptr);
  TWebServices& ws = nfse.WebService();
  const struct {
    TmodoEnvio modo;
    const char* operacao;
    const char* protocolo;  // "" the unit emission has none
  } casos[] = {{TmodoEnvio::meLoteAssincrono, "RecepcionarLoteRps", "202612290777"},
               {TmodoEnvio::meLoteSincrono, "RecepcionarLoteRpsSincrono", "202612290203"},
               {TmodoEnvio::meUnitario, "GerarNfse", ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    if (c.modo == TmodoEnvio::meUnitario)
      Notas({"17"});
    else
      Notas({"17", "18"});
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.Clear();
    ws.Emite.ModoEnvio = c.modo;
    ws.Emite.Lote = "12";
    provedor->Emite();
    ASSERT_FALSE(Pedidos().empty());
    const auto p = Pedidos().back();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
    // Every RPS and the batch signed.
    ConferirPedido(p, c.operacao, true);
    EXPECT_EQ(p["soapaction"], std::string("http://nfse.abrasf.org.br/") + c.operacao);
    EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    // The asynchronous receipt sits under RecepcionarLoteRpsResposta.
    EXPECT_EQ(ws.Emite.Protocolo, c.protocolo);
  }
  ws.ConsultaLoteRps.Protocolo = "202612290777";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ConferirPedido(Pedidos().back(), "ConsultarLoteRps", false);
}

TEST_P(ProvedorSiapNet, ConsultasECancelamento) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorRps", false);

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "340";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  ConferirPedido(Pedidos().back(), "ConsultarNfsePorFaixa", false);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  ws.CancelaNFSe.InfCancelamento().MotCancelamento = "Erro \"de\" valor & <texto>";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // The cancellation is not signed.
  ConferirPedido(Pedidos().back(), "CancelarNfse", false);
  ConferirSegredosMascarados();
}

// An answer that is not the service's is the run's error, and the next
// call is served.
TEST_P(ProvedorSiapNet, RespostasRuinsSaoErros) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  for (const char* modo : {"vazio", "http500", "fault", "html", "texto"}) {
    SCOPED_TRACE(modo);
    Falhar("ConsultarNfsePorRps", modo);
    ws.ConsultaNFSeporRps.Clear();
    ws.ConsultaNFSeporRps.NumRPS = "17";
    ws.ConsultaNFSeporRps.Serie = "A";
    ws.ConsultaNFSeporRps.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_FALSE(ws.ConsultaNFSeporRps.Sucesso);
    EXPECT_GT(ws.ConsultaNFSeporRps.Erros().Count(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cidades, ProvedorSiapNet, ::testing::Values("siapnet", "siapnet_lorena"));

// The reply clean-up: the answer's entities decoded, its declaration,
// line breaks and the blanks between elements gone.
class SiapNetLimpeza : public TRotaWsdlTeste {};

TEST_F(SiapNetLimpeza, RespostaDecodificada) {
  Preparar({.Provedor = "SiapNet", .Versao = "2.00", .Rota = "siapnet"});
  auto cliente = provedor->CriarServiceClient(TMetodo::tmRecepcionar);
  const std::string envelope =
      "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
      "<RecepcionarLoteRpsResponse xmlns=\"http://nfse.abrasf.org.br\"><outputXML>"
      "&lt;?xml version=\"1.0\" encoding=\"UTF-8\"?&gt;\n&lt;RecepcionarLoteRpsResposta&gt;\n  "
      "&lt;Protocolo&gt;77 &amp;amp; 78&lt;/Protocolo&gt;\n&lt;/RecepcionarLoteRpsResposta&gt;"
      "</outputXML></RecepcionarLoteRpsResponse></soap:Body></soap:Envelope>";
  const std::string limpo = cliente->TratarXmlRetornado(envelope);
  EXPECT_NE(limpo.find("<RecepcionarLoteRpsResposta><Protocolo>77 &amp; 78</Protocolo>"
                       "</RecepcionarLoteRpsResposta>"),
            std::string::npos)
      << limpo;
  EXPECT_EQ(limpo.find("<?xml"), std::string::npos) << limpo;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
