// The ISSDigital 2.00 provider through the factory against the stand-in's
// WSDL-driven route with Sabara's WSDL (row "issdigital"): the message
// alone in "xml", no action, the issuer's password and secret phrase at
// the end of "Prestador" in four queries, never in the saved files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// Ends in a slash, so SetUp appends schema file names to it directly.
const std::string kAbrasf = std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
// Holds a quote, an ampersand and angle brackets, so it survives the trip only if escaped at both
// levels. Its first five characters need no XML escaping, which lets one plain search find a leak
// in a saved file at whatever escaping depth.
const std::string kSenha = "S3nh@\"&<x>";
// Ends in a bracket, so a leak would look different at each escaping depth. The emission test
// therefore searches for its tail in two forms.
const std::string kFrase = "frase & <secreta>";

class ISSDigital : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is one instance shared by the tests, so state left by an earlier one must go
    // first.
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    // Pedidos() reads this log from its first line, so leftovers would break the count of five and
    // the pairing by position further down. Removing a file that does not exist is no error.
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    // It presents no client certificate.
    ini << "[3156700]\nNome=Sabara\nUF=MG\nProvedor=ISSDigital\nVersao=2.00\nHomRecepcionar=https://127.0.0.1:"
        << servidor.PortaCertificadoOpcional() << "/nfse/wsdl/issdigital\n";
    // Closing flushes the text to disk before the component is given the path.
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), true);
    auto& conf = nfse.Configuracoes();
    const std::string xsd = pasta.Path("Schemas/ISSDigital/2.00");
    // The folder follows provider and version under the schemas path set below. The ABRASF schema
    // is renamed to nfse.xsd on the way, while the signature schema keeps its name.
    std::filesystem::create_directories(xsd);
    std::filesystem::copy_file(kAbrasf + "nfse_v2_01.xsd", xsd + "/nfse.xsd");
    std::filesystem::copy_file(kAbrasf + "xmldsig-core-schema20020212.xsd", xsd + "/xmldsig-core-schema20020212.xsd");
    conf.Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    conf.Geral().Emitente().WSUser = "usuario";
    conf.Geral().Emitente().WSSenha = kSenha;
    conf.Geral().Emitente().WSFraseSecr = kFrase;
    // Saving is switched on in three separate settings, all writing under "salvos", so that
    // Salvos() has something to search for leaked credentials.
    conf.WebServices().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Geral().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    // Picks the section written above, so it comes after the services file is loaded and before
    // the provider is fetched.
    conf.Geral().SetCodigoMunicipio(3156700);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    // A fatal failure in SetUp keeps the test body from running, so the tests can use "provedor"
    // without checking it for null.
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSDigital200*>(provedor), nullptr);
  }

  // Reads the whole log again on each call, one JSON object per line in the order of arrival, so
  // back() is the latest request. A log that does not exist yet gives an empty list.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  // Every saved file, joined.
  std::string Salvos() const {
    std::string tudo;
    // Iterating over a missing folder would throw; without saved files the result is empty text.
    if (!std::filesystem::exists(pasta.Path("salvos"))) return tudo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
      if (e.is_regular_file()) {
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        // The file name is joined in before the content, so a search can match either, as the one
        // for "-soap" does.
        tudo += e.path().filename().string() + "\n" + s.str() + "\n";
      }
    return tudo;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-issdigital"};
  std::string pastaServidor;
  // Declared after the sandbox and so destroyed before it, while its folder still exists.
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

// The batch and the query by RPS served by the stand-in: no action, the
// message escaped in "xml"; the query's credentials arrive as text before
// the end of "Prestador", the saved files hold them masked.
TEST_F(ISSDigital, EmiteEConsultaComCredenciaisNaConsulta) {
  for (const char* n : {"701", "702"}) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "12";
  // Its RPS has the system's own "Producao", which no schema here takes.
  provedor->GetConfigSchemas().Validar = false;
  provedor->Emite();
  provedor->GetConfigSchemas().Validar = true;
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "202612290202");
  auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  EXPECT_EQ(p["elemento"], "{http://ws.supernova.com.br/}RecepcionarLoteRps");
  // The message is the sole argument of the operation.
  ASSERT_EQ(p["partes"].size(), 1u);
  // The 2.00 RPS itself carries the credentials (its writer's); the
  // query's files are looked at apart.
  std::filesystem::remove_all(pasta.Path("salvos"));

  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  rps.NumRPS = "701";
  rps.Serie = "A1";
  rps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
  // Fatal, because the next line reads the first item.
  ASSERT_EQ(rps.Resumos().Count(), 1);
  EXPECT_EQ(rps.Resumos()[0]->NumeroNota, "345");
  p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
  const std::string corpo = p["corpo"];
  // The message starts right after the opening of "xml", escaped as text, with no declaration or
  // blank between.
  EXPECT_NE(corpo.find("<ws:ConsultarNfsePorRps><xml>&lt;ConsultarNfseRpsEnvio"), std::string::npos) << corpo;
  // Read back by the parser: the credentials, whole, as the last children
  // of "Prestador".
  const std::string inicio = "<xml>";
  const size_t i = corpo.find(inicio) + inicio.size();
  TVozuXmlDocument envelope;
  // Two parses undo two levels of escaping. The text is wrapped in a root of its own, and that
  // root's content is the message as XML, which is parsed again below. An ampersand of the
  // password travels as "&amp;amp;", is "&amp;" after the first parse and plain after the second.
  envelope.LoadFromXml("<a>" + corpo.substr(i, corpo.find("</xml>") - i) + "</a>");
  TVozuXmlDocument mensagem;
  mensagem.LoadFromXml(envelope.Root()->Content());
  const TVozuXmlNode* prestador = mensagem.Root()->ChildNodes().FindLocal("Prestador");
  ASSERT_NE(prestador, nullptr);
  const auto& filhos = prestador->ChildNodes();
  // The credentials are read at Count - 2 and Count - 1; a third child shows that the issuer's
  // identification is still ahead of them.
  ASSERT_GE(filhos.Count(), 3);
  EXPECT_EQ(filhos[filhos.Count() - 2]->Name(), "Senha");
  EXPECT_EQ(filhos[filhos.Count() - 2]->Content(), kSenha);
  EXPECT_EQ(filhos[filhos.Count() - 1]->Name(), "FraseSecreta");
  EXPECT_EQ(filhos[filhos.Count() - 1]->Content(), kFrase);

  const std::string salvos = Salvos();
  // Shows that the envelope was saved at all. Without it the searches below for absent text would
  // also pass on an empty folder.
  EXPECT_NE(salvos.find("-soap"), std::string::npos) << salvos.substr(0, 400);
  EXPECT_NE(salvos.find("&lt;Senha&gt;********&lt;/Senha&gt;"), std::string::npos) << salvos.substr(0, 2000);
  EXPECT_EQ(salvos.find("S3nh@"), std::string::npos);
  // The tail of the phrase as it would look escaped twice, then once on the next line.
  EXPECT_EQ(salvos.find("secreta&amp;gt;"), std::string::npos);
  EXPECT_EQ(salvos.find("secreta&gt;"), std::string::npos);
}

// Which requests carry the credentials: the batch, RPS, range and
// services-rendered queries; not the services-taken one (no "Prestador"),
// nor the cancellation.
TEST_F(ISSDigital, SoAsQuatroConsultasLevamCredenciais) {
  TNFSeConsultaLoteRpsResponse& lote = nfse.WebService().ConsultaLoteRps;
  lote.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  q.InfConsultaNFSe().NumeroIniNFSe = "1";
  q.InfConsultaNFSe().NumeroFinNFSe = "9";
  q.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  for (TtpConsulta tipo : {TtpConsulta::tcServicoPrestado, TtpConsulta::tcServicoTomado}) {
    // One response object serves the three queries, so errors of the previous one are dropped
    // before it is used again.
    q.Erros().Clear();
    q.InfConsultaNFSe().tpConsulta = tipo;
    q.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
    q.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 12, 31);
    provedor->ConsultaNFSe();
  }
  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  // The rows stand in the order of the calls above, since request k is compared with row k. A call
  // added or moved needs its row at the same place.
  const struct {
    const char* operacao;
    bool credenciais;
  } esperados[] = {{"ConsultarLoteRps", true},           {"ConsultarNfseFaixa", true},
                   {"ConsultarNfseServicoPrestado", true}, {"ConsultarNfseServicoTomado", false},
                   {"CancelarNfse", false}};
  const auto pedidos = Pedidos();
  // Fatal, because the loop indexes the table by the number of requests.
  ASSERT_EQ(pedidos.size(), 5u);
  for (size_t k = 0; k < pedidos.size(); ++k) {
    SCOPED_TRACE(esperados[k].operacao);
    EXPECT_EQ(pedidos[k]["operacao"], esperados[k].operacao);
    EXPECT_EQ(pedidos[k]["recusa"], "") << pedidos[k]["recusa"];
    EXPECT_EQ(pedidos[k]["partes"][0]["valido"], true) << pedidos[k]["partes"][0]["erro_xsd"];
    const std::string corpo = pedidos[k]["corpo"];
    // The end of one credential joined to the start of the other, so a single search proves that
    // both are there, adjacent and in this order.
    const std::string credenciais = "&lt;/Senha&gt;&lt;FraseSecreta&gt;";
    // Compared as two booleans, so the check also fails when credentials turn up in a request that
    // must not have them.
    EXPECT_EQ(corpo.find(credenciais) != std::string::npos, esperados[k].credenciais) << corpo;
    if (esperados[k].credenciais) {
      // The phrase closes right before "Prestador" does, so nothing follows the credentials.
      EXPECT_NE(corpo.find("&lt;/FraseSecreta&gt;&lt;/Prestador&gt;"), std::string::npos) << corpo;
    }
  }
}

// No client certificate on the connection; login and phrase asked for.
TEST_F(ISSDigital, SemCertificadoNaConexao) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha);
  EXPECT_TRUE(g.Autenticacao.RequerFraseSecreta);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
