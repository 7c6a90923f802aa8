// The eReceita provider through the factory against the stand-in's
// WSDL-driven route with Monte Carmelo's WSDL of each environment (rows
// "ereceita" and "ereceita_pro"): the route takes the namespace, the
// actions and the nfs-prefixed wrapper children from the WSDL, judges the
// messages with the ABRASF 2.02 schema and checks their signatures.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

class EReceita : public TRotaWsdlTeste {
 protected:
  void Preparar(bool homologacao) {
    TRotaWsdlTeste::Preparar({.Provedor = "eReceita",
                              .Versao = "2.02",
                              .Rota = "ereceita",
                              .RotaProducao = "ereceita_pro",
                              .EsquemaABRASF = "nfse_v2_02.xsd",
                              // It presents no client certificate.
                              .SemCertificado = true},
                             homologacao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProvidereReceita202*>(provedor), nullptr);
  }
};

// Each environment's WSDL takes only its own namespace and action root:
// the batch, the query by RPS and the cancellation are served in both.
TEST_F(EReceita, CadaAmbienteComSeuNameSpaceESuaAcao) {
  const struct {
    bool homologacao;
    const char* rota;
    const char* acao;
    const char* ns;
  } casos[] = {
      {true, "ereceita", "https://www3.ereceita.net.br/ereceita/rpp/", "http://www3.ereceita.net.br/soap/NfseWebService"},
      {false, "ereceita_pro", "https://www.ereceita.net.br/", "http://webservice.ereceita.net.br/soap/NfseWebService"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rota);
    Preparar(c.homologacao);
    nfse.NotasFiscais().Clear();
    for (const char* n : {"701", "702"}) {
      TNFSe& nota = nfse.NotasFiscais().New().NFSe();
      PreencherRpsComponente(nota, n);
      nota.Servico.Discriminacao = "Linha \"um\" & <dois>";
    }
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    e.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Protocolo, "202612290202");
    auto p = Pedidos().back();
    EXPECT_EQ(p["rota"], c.rota);
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["soapaction"], std::string(c.acao) + "RecepcionarLoteRps");
    EXPECT_EQ(p["elemento"], "{" + std::string(c.ns) + "}RecepcionarLoteRpsRequest");
    ASSERT_EQ(p["partes"].size(), 2u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
    EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
    // The header is rebuilt for 2.02; the caller's text arrives as text.
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("versao=\"2.02\""), std::string::npos);
    EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.02</versaoDados>"), std::string::npos);
    EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);

    TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
    rps.NumRPS = "701";
    rps.Serie = "A1";
    rps.Tipo = "1";
    provedor->ConsultaNFSeporRps();
    EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
    p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "ConsultarNfsePorRps");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    ASSERT_EQ(rps.Resumos().Count(), 1);
    EXPECT_EQ(rps.Resumos()[0]->NumeroNota, "345");

    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    p = Pedidos().back();
    EXPECT_EQ(p["operacao"], "CancelarNfse");
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
    EXPECT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  }
}

// No certificate on the connection; the services-rendered and -taken
// queries are not offered.
TEST_F(EReceita, SemCertificadoNaConexaoESemAsConsultasDeServicos) {
  Preparar(true);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarServicoPrestado);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarServicoTomado);
  EXPECT_TRUE(g.ServicosDisponibilizados.ConsultarFaixaNfse);
  EXPECT_TRUE(provedor->GetConfigAssinar().RpsGerarNFSe);
  EXPECT_FALSE(provedor->GetConfigAssinar().SubstituirNFSe);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
