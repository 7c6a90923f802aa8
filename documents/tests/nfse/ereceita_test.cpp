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
#include "documents/nfse/providers/eReceita/eReceitaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kAbrasf = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";

class EReceita : public ::testing::Test {
 protected:
  void Preparar(bool homologacao) {
    nfse = std::make_unique<TVozuNFSeX>();
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // It presents no client certificate.
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/";
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3143104]\nNome=Monte Carmelo\nUF=MG\nProvedor=eReceita\nVersao=2.02\nProRecepcionar=" << base
        << "ereceita_pro\nHomRecepcionar=" << base << "ereceita\n";
    ini.close();
    PrepararComponenteNFSe(*nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    const std::string xsd = pasta.Path("Schemas/eReceita/2.02");
    std::filesystem::create_directories(xsd);
    std::filesystem::copy_file(kAbrasf + "nfse_v2_02.xsd", xsd + "/nfse.xsd", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(kAbrasf + "xmldsig-core-schema20020212.xsd", xsd + "/xmldsig-core-schema20020212.xsd",
                               std::filesystem::copy_options::overwrite_existing);
    nfse->Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    nfse->Configuracoes().Geral().SetCodigoMunicipio(3143104);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse->Provider());
    ASSERT_NE(dynamic_cast<TVozuNFSeProvidereReceita202*>(provedor), nullptr);
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-ereceita"};
  std::string pastaServidor;
  std::unique_ptr<TVozuNFSeX> nfse;
  TVozuNFSeXProvider* provedor = nullptr;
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
    nfse->NotasFiscais().Clear();
    for (const char* n : {"701", "702"}) {
      TNFSe& nota = nfse->NotasFiscais().New().NFSe();
      PreencherRpsComponente(nota, n);
      nota.Servico.Discriminacao = "Linha \"um\" & <dois>";
    }
    TNFSeEmiteResponse& e = nfse->WebService().Emite;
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

    TNFSeConsultaNFSeporRpsResponse& rps = nfse->WebService().ConsultaNFSeporRps;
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

    TNFSeCancelaNFSeResponse& canc = nfse->WebService().CancelaNFSe;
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
