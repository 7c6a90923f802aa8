// The Virtual provider through the factory against the stand-in's
// "virtual" row (its own description): the standard wrapper without client
// certificate, actions of the system's own form, the answers walked
// through "return", "outputXML" and the answer element; each message
// judged by the ABRASF 2.02 schema.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// The ABRASF service namespace, then the system's root, no slash between.
const std::string kAcao = "http://nfse.abrasf.org.braction/awsnfsebarradogarcas.";

class ProvedorVirtual : public TRotaWsdlTeste {
 protected:
  void Preparar(const std::string& versao = "2.02") {
    // It presents no client certificate.
    TRotaWsdlTeste::Preparar({.Provedor = "Virtual", .Versao = versao, .Rota = "virtual",
                              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/wsdl/virtual"});
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderVirtual202*>(provedor), nullptr);
    provedor->GetConfigSchemas().Validar = false;
  }
};

TEST_F(ProvedorVirtual, AcoesDoSistemaERespostaDentroDeReturn) {
  Preparar();
  EXPECT_FALSE(provedor->GetConfigGeral().UseCertificateHTTP);
  TWebServices& ws = nfse.WebService();
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "202612290202");

  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);

  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");

  // The range answer under the system's own element.
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "346";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_EQ(ws.ConsultaNFSe.NumeroNota, "345");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);

  const struct {
    const char* operacao;
    const char* acao;
  } esperados[] = {{"RecepcionarLoteRps", "RECEPCIONARLOTERPS"},
                   {"ConsultarLoteRps", "CONSULTARLOTERPS"},
                   {"ConsultarNfsePorRps", "CONSULTARNFSEPORRPS"},
                   {"ConsultarNfsePorFaixa", "CONSULTARNFSEFAIXA"},
                   {"CancelarNfse", "CANCELARNFSE"}};
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), std::size(esperados));
  for (size_t i = 0; i < pedidos.size(); ++i) {
    const auto& p = pedidos[i];
    ConferirPedido(p, esperados[i].operacao, false);
    EXPECT_EQ(p["soapaction"], kAcao + esperados[i].acao);
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.02</versaoDados>"), std::string::npos);
  }
  EXPECT_NE(std::string(pedidos[0]["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  ConferirSegredosMascarados();
}

// Made for its code whatever the city's version, speaking 2.02.
TEST_F(ProvedorVirtual, QualquerVersaoDaCidade) {
  Preparar("2.04");
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.02");
  nfse.WebService().ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  EXPECT_TRUE(nfse.WebService().ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaLoteRps);
}

// An answer without "return" or in a fault is no success.
TEST_F(ProvedorVirtual, FalhasNaoSaoSucesso) {
  Preparar();
  for (const char* modo : {"fault", "html", "texto", "vazio"}) {
    SCOPED_TRACE(modo);
    Falhar("CancelarNfse", modo);
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = "345";
    c.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    EXPECT_FALSE(c.Sucesso);
    EXPECT_GT(c.Erros().Count(), 0);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
