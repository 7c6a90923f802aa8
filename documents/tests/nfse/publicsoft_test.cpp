// The PublicSoft provider through the factory against the stand-in's REST
// route (testsupport/sefaz/nfse_rest.py, row "publicsoft"): a token
// request with the access key, then every service at its own path with the
// city code and that token in headers; the bare messages as bodies, the
// batch judged by the system's schema.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/PublicSoft/PublicSoftProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

class PublicSoft : public ::testing::Test {
 protected:
  void SetUp() override { Preparar(false); }

  // SetUp runs this for production; a test can call it again to switch environment, which also
  // empties the request log.
  void Preparar(bool homologacao) {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    // Without this, Pedidos would return an earlier test's requests and an old forced answer would
    // still apply. remove doesn't fail when the file isn't there.
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    // Maps a test city to the provider. Both environments get the same address, so only the
    // producao header tells them apart.
    ini << "[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=PublicSoft\nVersao=2.03\nProRecepcionar="
        << servidor.URLNFSe("rest/publicsoft") << "\nHomRecepcionar=" << servidor.URLNFSe("rest/publicsoft") << "\n";
    // Closed here so that the text is on disk before the component loads it.
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    auto& conf = nfse.Configuracoes();
    // Saving is switched on so that Salvos has files in which to look for the secrets.
    conf.WebServices().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    auto& e = conf.Geral().Emitente();
    // Each credential has its own value, so a test can tell which one went into which header:
    // WSSenha goes as codigoCidade and WSChaveAcesso as the token of the token request.
    e.WSUser = "usuario";
    e.WSSenha = kSenhaTeste;
    e.WSChaveAcesso = kChaveAcessoTeste;
    e.WSChaveAutoriz = kChaveAutorizTeste;
    e.WSFraseSecr = kFraseTeste;
    // The city picks the provider, so it must be set before CriarProvedor.
    conf.Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeProviderPublicSoft203*>(nfse.Provider());
    // A fatal failure here during SetUp keeps the test body from running with a null provedor.
    ASSERT_NE(provedor, nullptr);
  }

  // Sends quantas notes numbered from 17. It needs at least one, since the first gets the special
  // text.
  void Emitir(TmodoEnvio modo, int quantas = 2) {
    // Otherwise a second send in the same test would repeat the earlier notes.
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < quantas; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(17 + i));
    // Quotes, an ampersand and angle brackets, to show how the text is escaped in the body.
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = modo;
    e.Lote = "12";
    provedor->Emite();
  }

  // Makes the server answer operacao with the named file. The file is rewritten on each call, so
  // one rule holds at a time, and the temporary stream closes it before the next request.
  void Falhar(const std::string& operacao, const std::string& arquivo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
        << nlohmann::json{{operacao, {{"modo", "resposta"}, {"arquivo", arquivo}}}}.dump();
  }

  // One JSON object per line, oldest first. With no log the result is empty, so back() needs a
  // request to have been made.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  // Joins file names and contents, so a secret in a name would be found too. The folder is tested
  // first because the iterator throws when it doesn't exist.
  std::string Salvos() const {
    std::string tudo;
    if (!std::filesystem::exists(pasta.Path("salvos"))) return tudo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
      if (e.is_regular_file()) {
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        tudo += e.path().filename().string() + ":\n" + s.str() + "\n";
      }
    return tudo;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  // Declared before nfse, so it is destroyed after it and the folder outlives the component that
  // uses it.
  vero::testsupport::TToolSandbox pasta{"vero-nfse-publicsoft"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  // Points into nfse, which holds the provider; Preparar sets it again after each CriarProvedor.
  TVozuNFSeProviderPublicSoft203* provedor = nullptr;
};

TEST_F(PublicSoft, TokenDepoisCadaServicoNoSeuCaminhoComOTokenNoCabecalho) {
  EXPECT_EQ(provedor->GetConfigWebServices().VersaoDados, "2.00");
  TWebServices& ws = nfse.WebService();
  nfse.GerarToken();
  ASSERT_TRUE(ws.GerarToken.Sucesso) << ErrosDaRespostaNFSe(ws.GerarToken);
  // The plain-text answer is the token as it came.
  EXPECT_EQ(ws.GerarToken.Token, "TokenEmitido9");
  auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["caminho"], "/nfse/rest/publicsoft/api/gerar-token");
  EXPECT_EQ(p["corpo"], "");
  EXPECT_EQ(p["cabecalhos"]["token"], kChaveAcessoTeste);

  const struct {
    TmodoEnvio modo;
    const char *operacao, *inicio;
  } emissoes[] = {
      {TmodoEnvio::meLoteAssincrono, "RecepcionarLoteRps",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
       "<LoteRps versao=\"2.00\"><NumeroLote>12</NumeroLote><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
       "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps><ListaRps><Rps>"},
      {TmodoEnvio::meLoteSincrono, "RecepcionarLoteRpsSincrono",
       "<EnviarLoteRpsSincronoEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps versao=\"2.00\">"},
      // The unit message carries no namespace text.
      {TmodoEnvio::meUnitario, "GerarNfse", "<GerarNfseEnvio><Rps>"},
  };
  for (const auto& c : emissoes) {
    SCOPED_TRACE(c.operacao);
    // The unit message carries one RPS, so that mode sends a single note.
    Emitir(c.modo, c.modo == TmodoEnvio::meUnitario ? 1 : 2);
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["operacao"], c.operacao);
    const std::string corpo = p["corpo"];
    EXPECT_EQ(corpo.rfind(c.inicio, 0), 0u) << corpo.substr(0, 400);
    // Only the ampersand and the angle brackets are escaped; the quotes stay as they are.
    EXPECT_NE(corpo.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
    EXPECT_EQ(corpo.find("Lote_"), std::string::npos) << corpo;
  }
  nfse.ConsultarLoteRps("202612290202");
  EXPECT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  nfse.ConsultarNFSePorRps("17", "A1", "1");
  EXPECT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  // One token request, three sends, two queries and one cancellation. The paths below are in that
  // same order, so a new call above needs its path here.
  ASSERT_EQ(pedidos.size(), 7u);
  const char* caminhos[] = {"gerar-token", "enviar-lote-rps-envio", "enviar-lote-rps-sincrono-envio",
                            "gerar-nfse-envio", "consultar-lote-rps-envio", "consultar-nfse-rps-envio",
                            "cancelar-nfse-envio"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(caminhos[i]);
    EXPECT_EQ(pedidos[i]["recusa"], "");
    EXPECT_EQ(pedidos[i]["caminho"], std::string("/nfse/rest/publicsoft/api/") + caminhos[i]);
    EXPECT_EQ(pedidos[i]["metodo"], "POST");
    // The city code is the password, as it stands; production says so; no
    // Authorization.
    EXPECT_EQ(pedidos[i]["cabecalhos"]["codigoCidade"], kSenhaTeste);
    EXPECT_EQ(pedidos[i]["cabecalhos"]["producao"], "true");
    EXPECT_EQ(pedidos[i]["cabecalhos"]["Authorization"], nullptr);
    // Request 0 is the token request, whose token header held the access key.
    if (i > 0) {
      EXPECT_EQ(pedidos[i]["cabecalhos"]["token"], "TokenEmitido9");
    }
  }
  // The queries and the cancellation passed the system's schema.
  for (size_t i : {4u, 5u, 6u}) EXPECT_EQ(pedidos[i]["valido"], true) << caminhos[i] << pedidos[i]["erro_xsd"];
  const std::string salvos = Salvos();
  EXPECT_FALSE(salvos.empty());
  // The four secrets nowhere (the headers are not saved); the token is in
  // the saved answer that brought it, as received.
  for (const char* s : {"SenhaQ9", "AcessoQ8", "AutorizQ7", "FraseQ6"}) EXPECT_EQ(salvos.find(s), std::string::npos) << s;
}

// The services-rendered query at its path, judged by the system's schema.
TEST_F(PublicSoft, ServicoPrestadoNoSeuCaminho) {
  nfse.GerarToken();
  ASSERT_TRUE(nfse.WebService().GerarToken.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().GerarToken);
  nfse.ConsultarNFSeServicoPrestadoPorPeriodo(vero::rtl::EncodeDate(2026, 12, 1), vero::rtl::EncodeDate(2026, 12, 31), 1,
                                              TtpPeriodo::tpEmissao);
  TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["caminho"], "/nfse/rest/publicsoft/api/consultar-nfse-servico-prestado-envio");
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"];
  EXPECT_EQ(p["cabecalhos"]["token"], "TokenEmitido9");
}

TEST_F(PublicSoft, EmHomologacaoSemCabecalhoProducao) {
  // SetUp already prepared production, so everything is built again. The log then holds only this
  // test's two requests.
  Preparar(true);
  nfse.GerarToken();
  ASSERT_TRUE(nfse.WebService().GerarToken.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().GerarToken);
  nfse.ConsultarLoteRps("202612290202");
  for (const auto& p : Pedidos()) {
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["cabecalhos"]["producao"], nullptr) << p["caminho"];
  }
}

// The token of each answer form: plain text as it came after entity
// decoding, the Mensagem of an XML answer, none (and no error) without one.
TEST_F(PublicSoft, TokenDeCadaFormaDeResposta) {
  const struct {
    const char *arquivo, *token;
  } casos[] = {{"GerarTokenEntidade", "Tok&9<x"}, {"GerarTokenXml", "TokenXml7"}, {"GerarTokenSemMensagem", ""}};
  // The order matters: the last answer brings no token, so an empty Token also shows that the one
  // before was cleared.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.arquivo);
    Falhar("GerarToken", c.arquivo);
    nfse.GerarToken();
    TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
    EXPECT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
    EXPECT_EQ(t.Erros().Count(), 0) << ErrosDaRespostaNFSe(t);
    EXPECT_EQ(t.Token, c.token);
  }
}

// A plain-text answer with "erro" is one error without code; the token
// stays empty, and a service then goes with no token and is refused.
TEST_F(PublicSoft, TokenComErroEUmaMensagemSemCodigo) {
  Falhar("GerarToken", "GerarTokenErro");
  nfse.GerarToken();
  TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
  EXPECT_FALSE(t.Sucesso);
  ASSERT_EQ(t.Erros().Count(), 1) << ErrosDaRespostaNFSe(t);
  EXPECT_EQ(t.Erros()[0]->Codigo, "");
  EXPECT_EQ(t.Erros()[0]->Descricao, "erro: chave de acesso invalida & expirada");
  EXPECT_EQ(t.Token, "");
  nfse.ConsultarLoteRps("202612290202");
  EXPECT_FALSE(nfse.WebService().ConsultaLoteRps.Sucesso);
  EXPECT_EQ(Pedidos().back()["recusa"], "Credenciais invalidas");
  EXPECT_EQ(Pedidos().back()["cabecalhos"]["token"], "");
}

// Another access key: the route's 401 JSON body is read as one error.
TEST_F(PublicSoft, ChaveDeAcessoErradaNaoDaToken) {
  // Changed after the provider was created, so the key must be read when the request is made.
  nfse.Configuracoes().Geral().Emitente().WSChaveAcesso = "outra";
  nfse.GerarToken();
  TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
  EXPECT_FALSE(t.Sucesso);
  EXPECT_EQ(t.Token, "");
  ASSERT_GE(t.Erros().Count(), 1);
  EXPECT_NE(ErrosDaRespostaNFSe(t).find("Credenciais invalidas"), std::string::npos) << ErrosDaRespostaNFSe(t);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
