// The ISSCamacari provider through the factory against the stand-in's
// WSDL-driven route with Camacari's WSDL (row "isscamacari"): the route
// takes the actions and the standard wrapper from the WSDL, judges the
// messages with the ABRASF 2.01 schema and checks their signatures.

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
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kAbrasf = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";

class ISSCamacari : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // The built-in INI's entry for the city, pointed at the stand-in.
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[2905701]\nNome=Camacari\nUF=BA\nProvedor=ISSCamacari\nVersao=2.01\nHomRecepcionar="
        << servidor.URLNFSe("wsdl/isscamacari") << "\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), true);
    const std::string xsd = pasta.Path("Schemas/ISSCamacari/2.01");
    std::filesystem::create_directories(xsd);
    std::filesystem::copy_file(kAbrasf + "nfse_v2_01.xsd", xsd + "/nfse.xsd");
    std::filesystem::copy_file(kAbrasf + "xmldsig-core-schema20020212.xsd", xsd + "/xmldsig-core-schema20020212.xsd");
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    nfse.Configuracoes().Geral().SetCodigoMunicipio(2905701);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSCamacari201*>(provedor), nullptr);
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-isscamacari"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

// Batch, query by RPS, range query and cancellation served by the
// stand-in, each message in the 2.01 schema and the signed ones verified;
// the caller's text arrives as text.
TEST_F(ISSCamacari, EmiteConsultaECancela) {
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
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "http://nfse.abrasf.org.br/RecepcionarLoteRps");
  ASSERT_EQ(p["partes"].size(), 2u);
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  // The header rebuilt for 2.01.
  EXPECT_NE(std::string(p["partes"][0]["xml"]).find("<versaoDados>2.01</versaoDados>"), std::string::npos);
  EXPECT_NE(std::string(p["partes"][1]["xml"]).find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);

  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  rps.NumRPS = "701";
  rps.Serie = "A1";
  rps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
  EXPECT_EQ(Pedidos().back()["recusa"], "");
  ASSERT_EQ(rps.Resumos().Count(), 1);
  EXPECT_EQ(rps.Resumos()[0]->NumeroNota, "345");

  // The range answer is looked for as "ConsultarNfseFaixaResposta".
  TNFSeConsultaNFSeResponse& faixa = nfse.WebService().ConsultaNFSe;
  faixa.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  faixa.InfConsultaNFSe().NumeroIniNFSe = "345";
  faixa.InfConsultaNFSe().NumeroFinNFSe = "345";
  faixa.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  EXPECT_TRUE(faixa.Sucesso) << ErrosDaRespostaNFSe(faixa);
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfsePorFaixa");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  ASSERT_EQ(faixa.Resumos().Count(), 1);
  EXPECT_EQ(faixa.Resumos()[0]->NumeroNota, "345");

  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
}

// A proxy's page, a plain-text error, a fault or nothing instead of the
// answer: an error, never a success.
TEST_F(ISSCamacari, RespostasRuinsSaoErro) {
  for (const char* modo : {"fault", "vazio", "html", "texto"}) {
    SCOPED_TRACE(modo);
    std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json") << nlohmann::json{{"CancelarNfse", {{"modo", modo}}}}.dump();
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.Erros().Clear();
    canc.InfCancelamento().NumeroNFSe = "345";
    canc.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    EXPECT_FALSE(canc.Sucesso);
    ASSERT_GE(canc.Erros().Count(), 1);
    EXPECT_EQ(canc.Erros()[0]->Codigo, "X999") << ErrosDaRespostaNFSe(canc);
  }
}

// What the factory makes: the signing of the system, its versions.
TEST_F(ISSCamacari, AssinaturasEVersoes) {
  const TConfigAssinar& a = provedor->GetConfigAssinar();
  EXPECT_TRUE(a.Rps && a.LoteRps && a.CancelarNFSe && a.RpsGerarNFSe && a.RpsSubstituirNFSe);
  EXPECT_FALSE(a.SubstituirNFSe);
  EXPECT_FALSE(a.ConsultarLote);
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.01");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
