// The eISS provider through the factory against the stand-in's REST route
// (testsupport/sefaz/nfse_rest.py, row "eiss"): the token request without
// an Authorization header, its plain-text token carried as the bearer of
// the import, whose body is the "Notas" document in Base64 (decoded here
// by base64(1)); on the echo route the replies the system may give.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/providers/eISS/eISSProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

std::vector<std::string> Descricoes(TNFSeWebserviceResponse& r) {
  std::vector<std::string> d;
  for (int i = 0; i < r.Erros().Count(); ++i) d.push_back(r.Erros()[i]->Codigo + ":" + r.Erros()[i]->Descricao);
  return d;
}

std::string SemQuebras(std::string s) {
  std::erase(s, '\r');
  std::erase(s, '\n');
  return s;
}

class ProvedoreISS : public TRotaWsdlTeste {
 protected:
  void PrepararEm(const std::string& ACaminho) {
    Preparar({.Provedor = "eISS",
              .Endereco = "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/" +
                          ACaminho});
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(servidor.Pasta() / arq);
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11.222.333/0001-81";
  }
  void SetUp() override { PrepararEm("rest/eiss"); }
  // The route's faults are the route's: the next test's starts clean.
  void TearDown() override { std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json"); }
  std::vector<nlohmann::json> PedidosRest() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_rest.jsonl");
  }
  void Responder(const std::string& AOperacao, const std::string& AArquivo) {
    std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", "resposta"}, {"arquivo", AArquivo}}}}.dump();
  }
  TNFSeGerarTokenResponse& Token() {
    TNFSeGerarTokenResponse& t = nfse.WebService().GerarToken;
    t.Clear();
    provedor->GerarToken();
    return t;
  }
  TNFSeEmiteResponse& Importar(std::initializer_list<const char*> ARps) {
    Notas(ARps);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
  std::string Base64Decodificado(const std::string& ATexto) { return caixa.Must("base64 -d", ATexto); }

  vero::testsupport::TToolSandbox caixa{"vero-eiss-base64"};
};

TEST_F(ProvedoreISS, FabricaEConfiguracao) {
  ASSERT_NE(dynamic_cast<TVozuNFSeProvidereISS*>(provedor), nullptr);
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  for (TFormatoArquivo f : {g.FormatoEnvio, g.FormatoRetorno, g.FormatoEnvioSoap, g.FormatoRetornoSoap, g.FormatoRps,
                            g.FormatoNFSe})
    EXPECT_EQ(f, TFormatoArquivo::tfaJson);
  EXPECT_EQ(g.FormatoEvento, TFormatoArquivo::tfaXml);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  const auto& sd = g.ServicosDisponibilizados;
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.GerarToken);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.EnviarUnitario || sd.ConsultarLote || sd.CancelarNfse);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
}

// The token request: the access key (with its quote, "&" and "<"), the CNPJ
// as configured and the city code as JSON texts, no Authorization; the
// plain-text answer is the token. The import of two RPS then carries it as
// the bearer with the two other headers, its body the Base64 of
// {"Notas":[A,B]} without line breaks.
TEST_F(ProvedoreISS, TokenLevadoParaAImportacao) {
  TNFSeGerarTokenResponse& t = Token();
  ASSERT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
  EXPECT_EQ(t.Token, "TokenEISS-5");
  auto p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "GerarToken");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["caminho"], "/nfse/rest/eiss/Api/Integracao/Token");
  EXPECT_TRUE(p["cabecalhos"]["Authorization"].is_null()) << p["cabecalhos"];
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])),
            (nlohmann::json{{"AccessKey", kChaveAcessoTeste}, {"Documento", "11.222.333/0001-81"},
                            {"CodigoCidade", "3000001"}}));

  TNFSeEmiteResponse& e = Importar({"701", "702"});
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  p = PedidosRest().back();
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["caminho"], "/nfse/rest/eiss/Api/Importacao/NotaFiscal/Prestador");
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "Bearer TokenEISS-5");
  EXPECT_EQ(p["cabecalhos"]["Connection"], "keep-alive");
  EXPECT_EQ(p["cabecalhos"]["Accept"], "*/*");
  const std::string corpo = p["corpo"];
  EXPECT_EQ(corpo, e.XmlEnvio());
  const std::string a = SemQuebras(nfse.NotasFiscais().Items(0).XmlRps);
  const std::string b = SemQuebras(nfse.NotasFiscais().Items(1).XmlRps);
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(Base64Decodificado(corpo), "{\"Notas\":[" + a + "," + b + "]}");
  ASSERT_EQ(p["json"]["Notas"].size(), 2u);
  EXPECT_EQ(p["json"]["Notas"][1], nlohmann::json::parse(b));

  // One RPS: one element, no trailing comma.
  Importar({"703"});
  EXPECT_EQ(Base64Decodificado(PedidosRest().back()["corpo"]),
            "{\"Notas\":[" + SemQuebras(nfse.NotasFiscais().Items(0).XmlRps) + "]}");
  ConferirSegredosMascarados();
}

// An import before any token carries an empty bearer; the service's
// refusal comes back as its message.
TEST_F(ProvedoreISS, ImportacaoSemTokenLevaBearerVazio) {
  nfse.WebService().GerarToken.Clear();
  TNFSeEmiteResponse& e = Importar({"701"});
  EXPECT_FALSE(e.Sucesso);
  EXPECT_EQ(Descricoes(e), std::vector<std::string>{"X999:Credenciais invalidas"});
  const auto p = PedidosRest().back();
  EXPECT_EQ(p["recusa"], "Credenciais invalidas");
  EXPECT_EQ(p["cabecalhos"]["Authorization"], "Bearer ");
}

// The replies the system may give to each request.
TEST_F(ProvedoreISS, Respostas) {
  Responder("GerarToken", "TokenRecusado");
  TNFSeGerarTokenResponse& t = Token();
  EXPECT_EQ(Descricoes(t), std::vector<std::string>{"X999:Chave de acesso invalida"});
  EXPECT_EQ(t.Token, "");
  Responder("GerarToken", "TokenSemMensagem");
  Token();
  EXPECT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
  EXPECT_EQ(t.Token, "");
  Responder("GerarToken", "JsonQuebrado");
  Token();
  ASSERT_EQ(t.Erros().Count(), 1);
  EXPECT_EQ(t.Erros()[0]->Codigo, "X999");
  EXPECT_EQ(t.Erros()[0]->Descricao.rfind("Erro de Conexão: ", 0), 0u);

  std::filesystem::remove(servidor.Pasta() / "nfse_rest_falhas.json");
  ASSERT_EQ(Token().Token, "TokenEISS-5");
  const struct {
    const char* arquivo;
    std::vector<std::string> erros;
  } importacoes[] = {
      // The stray brace after a text mended, its message read.
      {"ImportacaoRecusada", {"X999:Nota 701 ja importada"}},
      // A text is no JSON: nothing read.
      {"ImportacaoTexto", {}},
      {"RecepcionarLoteRps", {}},
  };
  for (const auto& c : importacoes) {
    SCOPED_TRACE(c.arquivo);
    Responder("RecepcionarLoteRps", c.arquivo);
    TNFSeEmiteResponse& e = Importar({"701"});
    EXPECT_EQ(Descricoes(e), c.erros);
    EXPECT_EQ(e.Sucesso, c.erros.empty());
  }
  std::ofstream(servidor.Pasta() / "nfse_rest_falhas.json")
      << nlohmann::json{{"RecepcionarLoteRps", {{"modo", "vazio"}}}}.dump();
  // The transport's own refusal of an empty body.
  TNFSeEmiteResponse& e = Importar({"701"});
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
  EXPECT_NE(e.Erros()[0]->Descricao.find("WebService retornou um XML vazio."), std::string::npos);
}

// A bare-text token keeps its inner line breaks; only the ends are
// cleaned.
TEST_F(ProvedoreISS, TokenDeTextoComQuebras) {
  PrepararEm("eco-eiss");
  servidor.DefinirRespostaNFSe(200, "abc.def\r\nghi", "text/plain");
  TNFSeGerarTokenResponse& t = Token();
  EXPECT_TRUE(t.Sucesso) << ErrosDaRespostaNFSe(t);
  EXPECT_NE(t.Token.find("abc.def"), std::string::npos) << t.Token;
  EXPECT_NE(t.Token.find("ghi"), std::string::npos) << t.Token;
  // The next import sends it as it is, lines and all, as far as a header
  // value can hold it.
  servidor.DefinirRespostaNFSe(200, "{\"message\":\"\"}", "application/json");
  Importar({"701"});
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_NE(pedidos.back().dump().find("Bearer abc.def"), std::string::npos) << pedidos.back().dump().substr(0, 600);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
