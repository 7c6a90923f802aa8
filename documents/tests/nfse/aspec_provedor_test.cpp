// The Aspec provider through the factory against the stand-in's REST route
// (testsupport/sefaz/nfse_rest.py, row "aspec"): the writer's JSON posted
// as the whole body to the generation address; its replies read for the
// numbers, the service's error object, the array answers, the test
// environment, the stray brace and the answers that are no JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Aspec/AspecProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/json/VozuJSON.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kToken = "Token\"Aspec&<7";

class AspecProvedor : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/aspec/";
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3000001]\nNome=Cidade Teste\nUF=SP\nProvedor=Aspec\nVersao=1.00\nProRecepcionar=" << base << "gerar\nProGerarNFSe=" << base
        << "gerar\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().WSChaveAcesso = kToken;
    conf.Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeProviderAspec*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Responder(const std::string& arquivo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
        << nlohmann::json{{"GerarNfse", {{"modo", "resposta"}, {"arquivo", arquivo}}}}.dump();
  }
  void Falhar(const std::string& modo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json") << nlohmann::json{{"GerarNfse", {{"modo", modo}}}}.dump();
  }

  TNFSeEmiteResponse& Emitir(int notas = 1, const std::string& lote = "12") {
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < notas; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(701 + i));
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = lote;
    provedor->Emite();
    return e;
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-aspec"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderAspec* provedor = nullptr;
};

TEST_F(AspecProvedor, Configuracao) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  for (TFormatoArquivo f : {g.FormatoEnvio, g.FormatoRetorno, g.FormatoEnvioSoap, g.FormatoRetornoSoap, g.FormatoRps,
                            g.FormatoNFSe})
    EXPECT_EQ(f, TFormatoArquivo::tfaJson);
  EXPECT_EQ(g.FormatoEvento, TFormatoArquivo::tfaXml);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAutorizacao);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario);
  EXPECT_FALSE(g.ServicosDisponibilizados.EnviarLoteAssincrono || g.ServicosDisponibilizados.CancelarNfse ||
               g.ServicosDisponibilizados.ConsultarRps);
  EXPECT_EQ(provedor->GetConfigMsgDados().GerarNFSe.NameSpace, "");
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// The writer's document posted as it stands, the token as text; the
// answer's number and verification code.
TEST_F(AspecProvedor, EmissaoPostaODocumentoDoEscritor) {
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << e.XmlRetorno();
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/nfse/rest/aspec/gerar");
  // The writer's text, its line breaks dropped.
  std::string rps = nfse.NotasFiscais().Items(0).XmlRps;
  while (!rps.empty() && (rps.back() == '\n' || rps.back() == '\r')) rps.pop_back();
  EXPECT_EQ(p["corpo"], rps);
  const auto corpo = nlohmann::json::parse(std::string(p["corpo"]));
  ASSERT_TRUE(corpo.is_array() && corpo.size() == 1u) << p["corpo"];
  EXPECT_EQ(corpo[0].value("tokenRPS", ""), kToken);
  EXPECT_EQ(e.NumeroNota, "3301");
  EXPECT_EQ(e.CodigoVerificacao, "ASP-9");
  EXPECT_EQ(e.Resumos().Count(), 0);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
}

// More than one RPS, none, or one without a batch number is refused
// before anything is sent.
TEST_F(AspecProvedor, SoUmRps) {
  TNFSeEmiteResponse& semLote = Emitir(1, "");
  ASSERT_EQ(semLote.Erros().Count(), 1);
  EXPECT_EQ(semLote.Erros()[0]->Codigo, "X111");
  TNFSeEmiteResponse& duas = Emitir(2);
  ASSERT_EQ(duas.Erros().Count(), 1);
  EXPECT_EQ(duas.Erros()[0]->Codigo, "X003");
  TNFSeEmiteResponse& nenhuma = Emitir(0);
  ASSERT_EQ(nenhuma.Erros().Count(), 1);
  EXPECT_EQ(nenhuma.Erros()[0]->Codigo, "X002");
  EXPECT_TRUE(Pedidos().empty());
}

// The replies: an array is an error (its object's "msg", even with a
// number), one left open its whole text; the error object; the test
// environment (in capitals only); the stray brace; a text that is no JSON
// object, and a damaged object.
TEST_F(AspecProvedor, Respostas) {
  const struct {
    const char* Arquivo;
    const char* Codigo;  // "-" success
    const char* Descricao;
    const char* Correcao;
    const char* Numero;
  } casos[] = {
      {"ListaComNota", "", "RPS 701 ja processado", "", ""},
      {"ListaSemFechar", "", "[{\"msg\":\"RPS 701 ja processado\"}", "", ""},
      {"ErroObjeto", "123", "Dados invalidos\rFalha na validacao", "Tomador ausente\rcampo tomador\rB\rA", ""},
      {"ErroCodigoCurto", "", "Falha", "", ""},
      {"Teste", "X999", "Emitida em ambiente de teste",
       "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ DO EMISSOR", ""},
      {"TesteMinusculo", "-", "", "", "3304"},
      {"ChaveSobrando", "-", "", "", "3303"},
      {"Texto", "", "Servico em manutencao", "", ""},
      {"NaoJson", "X999", "Erro de Conexão: ", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Arquivo);
    Responder(c.Arquivo);
    TNFSeEmiteResponse& e = Emitir();
    EXPECT_EQ(e.NumeroNota, c.Numero);
    if (std::string(c.Codigo) == "-") {
      EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
      EXPECT_EQ(e.Erros().Count(), 0);
      continue;
    }
    EXPECT_FALSE(e.Sucesso);
    ASSERT_EQ(e.Erros().Count(), 1) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Erros()[0]->Codigo, c.Codigo);
    if (std::string(c.Arquivo) == "NaoJson")
      EXPECT_EQ(e.Erros()[0]->Descricao.rfind(c.Descricao, 0), 0u) << e.Erros()[0]->Descricao;
    else
      EXPECT_EQ(e.Erros()[0]->Descricao, c.Descricao);
    EXPECT_EQ(e.Erros()[0]->Correcao, c.Correcao);
    if (std::string(c.Arquivo) == "Teste") {
      EXPECT_EQ(e.DescSituacao, "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.");
    }
  }
}

// The error object read alone: absent or null "Message" adds nothing;
// missing members read as empty texts.
TEST_F(AspecProvedor, ObjetoDeErro) {
  const struct {
    const char* Json;
    int Erros;
    const char* Codigo;
    const char* Descricao;
    const char* Correcao;
  } casos[] = {
      {R"({"numeroNFSe":"1"})", 0, "", "", ""},
      {R"({"Message":null})", 0, "", "", ""},
      {R"({"Message":{}})", 1, "", "", ""},
      {R"({"Message":{"Code":"ABCDE  9 ","DetailError":["um"]}})", 1, "9", "", "\r\rum"},
      {R"({"Message":{"Code":"12345678901","Detail":"D"}})", 1, "678", "", "D"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Json);
    auto json = vero::foundation::TVozuJSONObject::Parse(c.Json);
    TNFSeEmiteResponse r;
    TVozuNFSeProviderAspec::LerErroJson(*json, r);
    ASSERT_EQ(r.Erros().Count(), c.Erros);
    if (c.Erros == 0) continue;
    EXPECT_EQ(r.Erros()[0]->Codigo, c.Codigo);
    EXPECT_EQ(r.Erros()[0]->Descricao, c.Descricao);
    EXPECT_EQ(r.Erros()[0]->Correcao, c.Correcao);
  }
}

// A page, a plain-text error and an error status are no JSON: each an
// error holding the text (a page also judged by its status); an empty
// answer is the send's failure. No success, no number.
TEST_F(AspecProvedor, RespostasDanificadas) {
  const struct {
    const char* Modo;
    int Erros;
    const char* Codigo;
    const char* Descricao;  // its start
  } casos[] = {
      {"html", 2, "", "<!DOCTYPE html>"},
      {"texto", 1, "", "Erro ao processar a requisicao"},
      {"http500", 1, "", "erro interno"},
      {"vazio", 1, "X999", "Erro de Conexão: "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Modo);
    Falhar(c.Modo);
    TNFSeEmiteResponse& e = Emitir();
    EXPECT_FALSE(e.Sucesso);
    EXPECT_EQ(e.NumeroNota, "");
    ASSERT_EQ(e.Erros().Count(), c.Erros) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Erros()[0]->Codigo, c.Codigo);
    EXPECT_EQ(e.Erros()[0]->Descricao.rfind(c.Descricao, 0), 0u) << e.Erros()[0]->Descricao;
    if (c.Erros == 2) { EXPECT_EQ(e.Erros()[1]->Codigo, "X999"); }
  }
}

// With saving on, no saved RPS, request or reply holds the token.
TEST_F(AspecProvedor, SalvosSemOToken) {
  auto& conf = nfse.Configuracoes();
  conf.Geral().SetSalvar(true);
  conf.WebServices().SetSalvar(true);
  conf.Arquivos().SetSalvar(true);
  conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  std::string salvos;
  int arquivos = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
    if (f.is_regular_file()) {
      std::ifstream in(f.path(), std::ios::binary);
      std::stringstream t;
      t << in.rdbuf();
      salvos += f.path().filename().string() + ":\n" + t.str() + "\n";
      ++arquivos;
      EXPECT_EQ(f.path().extension(), ".json") << f.path();
    }
  EXPECT_GE(arquivos, 2) << salvos;
  EXPECT_NE(salvos.find("tokenRPS"), std::string::npos) << salvos;
  EXPECT_EQ(salvos.find("Aspec&"), std::string::npos) << salvos;
}

// Without the generation address the run raises the environment's text.
TEST_F(AspecProvedor, SemEndereco) {
  nfse.Configuracoes().WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  nfse.CriarProvedor();
  provedor = dynamic_cast<TVozuNFSeProviderAspec*>(nfse.Provider());
  ASSERT_NE(provedor, nullptr);
  try {
    Emitir();
    ADD_FAILURE() << "sem excecao";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou Provedor.");
  }
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
