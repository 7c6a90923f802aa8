// The three statement clients against the banks' stand-in on 127.0.0.1:
// token exchange, path segments, query and headers as recorded, the error
// answers with another success code, the token life cycle on a clock of
// the test's own, and the masks of the log.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/DateTime.h"
#include "services/statement/VozuExtratoAPIBB.h"
#include "services/statement/VozuExtratoAPIInter.h"
#include "services/statement/VozuExtratoAPISicoob.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::services::statement;
using nlohmann::json;
using vero::rtl::EncodeDate;
using vero::testsupport::TServidorBancos;

namespace {

std::string Ler(const std::string& ACaminho) {
  std::ifstream f(ACaminho, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The value of a recorded header, the name compared case-blind.
std::string Cabecalho(const json& APedido, const std::string& ANome) {
  for (const auto& c : APedido["cabecalhos"]) {
    const std::string linha = c.get<std::string>();
    const size_t p = linha.find(':');
    if (p == std::string::npos) continue;
    std::string nome = linha.substr(0, p);
    if (nome.size() != ANome.size() || strncasecmp(nome.c_str(), ANome.c_str(), nome.size()) != 0) continue;
    std::string v = linha.substr(p + 1);
    while (!v.empty() && v.front() == ' ') v.erase(0, 1);
    return v;
  }
  return "<none>";
}

class ClientesExtrato : public ::testing::Test {
 protected:
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }

  void SetUp() override {
    Servidor().Reiniciar();
    const std::string base = Servidor().Base();
    std::ofstream(home.Path("VozuExtratoAPIServicos.ini"))
        << "[BancoDoBrasil]\nProducao=" << base << "/bancos/api/bbp\nHomologacao=" << base
        << "/bancos/api/bbh\nOAuthProducao=" << base << "/bancos/token/bbp\nOAuthHomologacao=" << base
        << "/bancos/token/bbh\n[Inter]\nProducao=" << base << "/bancos/livre/interp/\nHomologacao=" << base
        << "/bancos/livre/interh\n[Sicoob]\nProducao=" << base << "/bancos/api/scp\nHomologacao=" << base
        << "/bancos/api/sch\nAutenticacao=" << base << "/bancos/token/sca\n";
    const char* antes = std::getenv("VERO_HOME");
    homeAnterior = antes ? antes : "";
    setenv("VERO_HOME", home.Path("").c_str(), 1);
    api.LogArquivo = home.Path("extrato.log");
    api.LogNivel = 4;
  }
  void TearDown() override {
    if (homeAnterior.empty())
      unsetenv("VERO_HOME");
    else
      setenv("VERO_HOME", homeAnterior.c_str(), 1);
  }

  TVozuExtratoAPIBancoClass& Banco(TVozuExtratoAPIBancoConsulta ABanco, const std::string& AId,
                                   const std::string& ASegredo) {
    api.SetBancoConsulta(ABanco);
    TVozuExtratoAPIBancoClass& b = api.Banco();
    b.ClientID = AId;
    b.ClientSecret = ASegredo;
    b.HTTPSend().Sock().SSL().SetCertCAFile(Servidor().ArquivoAC());
    b.Relogio = [this] { return agora; };
    return b;
  }

  // Where each bank's client asks for its token and its statement, and the
  // member its page keeps the entries in.
  struct TRotaExtrato {
    TVozuExtratoAPIBancoConsulta Consulta;
    const char* Token;
    const char* Extrato;
    const char* Membro;
  };
  static constexpr TRotaExtrato kRotasExtrato[] = {
      {TVozuExtratoAPIBancoConsulta::bccBancoDoBrasil, "/bancos/token/bbh/oauth/token",
       "/bancos/api/bbh/extratos/v1/conta-corrente/agencia/1234/conta/56789", "listaLancamento"},
      {TVozuExtratoAPIBancoConsulta::bccInter, "/bancos/livre/interh/oauth/v2/token",
       "/bancos/livre/interh/banking/v2/extrato/completo", "transacoes"},
      {TVozuExtratoAPIBancoConsulta::bccSicoob, "/bancos/token/sca/auth/realms/cooperado/protocol/openid-connect/token",
       "/bancos/api/sch/sicoob/sandbox/conta-corrente/v4/extrato/3/2024", "resultado"},
  };

  // The bank's client, made afresh so that every case starts with a token
  // request, before a stand-in that grants the token and answers the
  // statement request by the rule.
  TVozuExtratoAPIBancoClass& ComRespostaDoExtrato(const TRotaExtrato& r, json extrato) {
    extrato["metodo"] = "GET";
    extrato["caminho"] = r.Extrato;
    Servidor().Reiniciar();
    Servidor().DefinirCenario(
        {{"tokens_aceitos", {"tok-ruim"}},
         {"respostas",
          {{{"metodo", "POST"}, {"caminho", r.Token}, {"corpo", R"({"access_token":"tok-ruim","expires_in":600})"}},
           extrato}}});
    api.SetBancoConsulta(TVozuExtratoAPIBancoConsulta::bccNenhum);
    return Banco(r.Consulta, "id-ruim", "segredo-ruim");
  }

  std::string Log() const { return Ler(home.Path("extrato.log")); }

  vero::testsupport::TToolSandbox home{"vero-extrato"};
  std::string homeAnterior;
  TVozuExtratoAPI api;
  vero::rtl::TDateTime agora = vero::rtl::EncodeDateTime(2024, 3, 20, 10, 0, 0, 0);
};

TEST_F(ClientesExtrato, BancoDoBrasilConsultaPaginaEErros) {
  Servidor().DefinirCenario(
      {{"clientes", {{{"client_id", "bb-id"}, {"client_secret", "bb-S3gredo"}}}},
       {"respostas",
        {{{"metodo", "GET"}, {"caminho", "/bancos/api/bbh/extratos/v1/conta-corrente/agencia/1234/conta/56789"},
          {"vezes", 1}, {"tipo", "application/json; charset=utf-8"},
          {"corpo", R"({"numeroPaginaAtual":1,"quantidadeRegistroPaginaAtual":1,"quantidadeTotalPagina":1,)"
                    R"("quantidadeTotalRegistro":1,"listaLancamento":[{"dataLancamento":5032024,)"
                    R"("indicadorSinalLancamento":"D","numeroDocumento":31,"numeroLote":2,"valorLancamento":9.9}]})"}},
         {{"metodo", "GET"}, {"caminho", "/bancos/api/bbh/"}, {"codigo", 202},
          {"corpo", R"({"erros":[{"codigo":"4","mensagem":"Agencia invalida","ocorrencia":"X1","versao":"2"}]})"}}}}});
  api.Ambiente = TVozuExtratoAPIAmbiente::eamHomologacao;
  auto& bb = static_cast<TVozuExtratoAPIBB&>(Banco(TVozuExtratoAPIBancoConsulta::bccBancoDoBrasil, "bb-id", "bb-S3gredo"));
  bb.DeveloperApplicationKey = "DEVKEY-123";
  bb.xMCITeste = "MCI9";

  // Empty agency or account: nothing is sent.
  EXPECT_FALSE(api.ConsultarExtrato("", "56789", 0, 0, 1, 50));
  EXPECT_TRUE(Servidor().Pedidos().empty());

  ASSERT_TRUE(api.ConsultarExtrato("1234", "56789", EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 15), 1, 50));
  auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["caminho"], "/bancos/token/bbh/oauth/token");
  EXPECT_EQ(p[0]["basic"], json::array({"bb-id", "bb-S3gredo"}));
  EXPECT_EQ(p[0]["formulario"], json::parse(R"([["grant_type","client_credentials"],["scope","extrato-info"]])"));
  EXPECT_EQ(p[1]["caminho"],
            "/bancos/api/bbh/extratos/v1/conta-corrente/agencia/1234/conta/56789?gw-dev-app-key=DEVKEY-123"
            "&numeroPaginaSolicitacao=1&quantidadeRegistroPaginaSolicitacao=50&dataInicioSolicitacao=5032024"
            "&dataFimSolicitacao=15032024");
  EXPECT_EQ(p[1]["bearer_valido"], true);
  EXPECT_EQ(Cabecalho(p[1], "x-br-com-bb-ipa-mciteste"), "MCI9");
  ASSERT_EQ(api.ExtratoConsultado().Lancamentos().Count(), 1);
  EXPECT_EQ(api.ExtratoConsultado().Lancamentos()[0]->DataLancamento, EncodeDate(2024, 3, 5));
  EXPECT_EQ(api.ExtratoConsultado().Lancamentos()[0]->Identificador, "DOC31LOTE2");

  // Another success code: the first error, and false. Page 0 and size 0
  // are left out of the query.
  EXPECT_FALSE(api.ConsultarExtrato("1234", "56789", 0, 0, 0, 0));
  p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[2]["caminho"], "/bancos/api/bbh/extratos/v1/conta-corrente/agencia/1234/conta/56789?gw-dev-app-key=DEVKEY-123");
  auto& erro = static_cast<TVozuExtratoBBErro&>(bb.RespostaErro());
  EXPECT_EQ(erro.Codigo, "4");
  EXPECT_EQ(erro.Mensagem, "Agencia invalida");
  EXPECT_EQ(erro.Ocorrencia, "X1");

  // Production never sends the test header; the token comes from the
  // production endpoint.
  api.Ambiente = TVozuExtratoAPIAmbiente::eamProducao;
  api.SetBancoConsulta(TVozuExtratoAPIBancoConsulta::bccNenhum);
  auto& prod = static_cast<TVozuExtratoAPIBB&>(Banco(TVozuExtratoAPIBancoConsulta::bccBancoDoBrasil, "bb-id", "bb-S3gredo"));
  prod.xMCITeste = "MCI9";
  Servidor().DefinirCenario({{"clientes", {{{"client_id", "bb-id"}, {"client_secret", "bb-S3gredo"}}}},
                             {"respostas", {{{"metodo", "GET"}, {"caminho", "/bancos/api/bbp/"}, {"corpo", R"({"listaLancamento":[]})"}}}}});
  EXPECT_TRUE(api.ConsultarExtrato("1", "2", 0, 0, 0, 0));
  p = Servidor().Pedidos();
  EXPECT_EQ(p[p.size() - 2]["caminho"], "/bancos/token/bbp/oauth/token");
  EXPECT_EQ(Cabecalho(p.back(), "x-br-com-bb-ipa-mciteste"), "<none>");

  // Nothing the stand-in received as a credential is in the log.
  const std::string log = Log();
  EXPECT_NE(log.find("TVozuExtratoAPIBB.ConsultarExtrato(Ag: 1234 - Conta: 56789)"), std::string::npos);
  for (const std::string& s : {std::string("bb-S3gredo"), std::string("DEVKEY-123"),
                               p.back()["bearer"].get<std::string>(), std::string("YmItaWQ6YmItUzNncmVkbw==")})
    EXPECT_EQ(log.find(s), std::string::npos) << s;
  EXPECT_NE(log.find("gw-dev-app-key=****"), std::string::npos);
}

TEST_F(ClientesExtrato, InterTokenNoCorpoERenovacaoSoAposExpirar) {
  const json token = {{"metodo", "POST"}, {"caminho", "/bancos/livre/interh/oauth/v2/token"},
                      {"corpo", R"({"access_token":"tok-inter-1","expires_in":3600})"}};
  const json pagina = {{"metodo", "GET"}, {"caminho", "/bancos/livre/interh/banking/v2/extrato/completo"},
                       {"corpo", R"({"numeroDeElementos":1,"totalPaginas":1,"totalElementos":1,"transacoes":[)"
                                 R"({"valor":5,"tipoOperacao":"C","tipoTransacao":"PIX","idTransacao":"i1",)"
                                 R"("detalhes":{"cpfCnpjPagador":"123"}}]})"}};
  Servidor().DefinirCenario({{"respostas", {token, pagina}}});
  api.Ambiente = TVozuExtratoAPIAmbiente::eamHomologacao;
  TVozuExtratoAPIBancoClass& inter = Banco(TVozuExtratoAPIBancoConsulta::bccInter, "in-id", "in-S3gredo");

  ASSERT_TRUE(api.ConsultarExtrato("", "12345", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 2, 10));
  auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["formulario"], json::parse(R"([["grant_type","client_credentials"],["scope","extrato.read"],)"
                                            R"(["client_id","in-id"],["client_secret","in-S3gredo"]])"));
  EXPECT_EQ(Cabecalho(p[0], "Authorization"), "<none>");
  EXPECT_EQ(p[1]["caminho"],
            "/bancos/livre/interh/banking/v2/extrato/completo?pagina=2&tamanhoPagina=10&dataInicio=2024-03-01"
            "&dataFim=2024-03-31");
  EXPECT_EQ(Cabecalho(p[1], "Authorization"), "Bearer tok-inter-1");
  EXPECT_EQ(Cabecalho(p[1], "x-conta-corrente"), "12345");
  EXPECT_EQ(inter.TokenValidade(), vero::rtl::IncSecond(agora, 3600));
  EXPECT_EQ(api.ExtratoConsultado().Lancamentos()[0]->CPFCNPJ, "123");

  // At the expiry moment the token is still used; one second later renewed.
  agora = vero::rtl::IncSecond(agora, 3600);
  ASSERT_TRUE(api.ConsultarExtrato("", "", 0, 0, 0, 0));
  p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[2]["caminho"], "/bancos/livre/interh/banking/v2/extrato/completo");
  EXPECT_EQ(Cabecalho(p[2], "x-conta-corrente"), "<none>");
  agora = vero::rtl::IncSecond(agora, 1);
  ASSERT_TRUE(api.ConsultarExtrato("", "1", 0, 0, 0, 0));
  p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[3]["metodo"], "POST");

  // Token answers: no access_token; another success code.
  Servidor().DefinirCenario({{"respostas", {{{"metodo", "POST"}, {"caminho", "/bancos/livre/interp/"},
                                             {"corpo", R"({"access_token":"  "})"}}}}});
  api.Ambiente = TVozuExtratoAPIAmbiente::eamProducao;
  api.SetBancoConsulta(TVozuExtratoAPIBancoConsulta::bccNenhum);
  Banco(TVozuExtratoAPIBancoConsulta::bccInter, "in-id", "in-S3gredo");
  try {
    api.ConsultarExtrato("", "1", 0, 0, 0, 0);
    FAIL();
  } catch (const EVozuAPIException& e) {
    EXPECT_STREQ(e.what(), "Erro de Autenticação");
  }
  Servidor().DefinirCenario({{"respostas", {{{"metodo", "POST"}, {"caminho", "/bancos/livre/interp/"}, {"codigo", 201},
                                             {"corpo", "{}"}}}}});
  try {
    api.ConsultarExtrato("", "1", 0, 0, 0, 0);
    FAIL();
  } catch (const EVozuAPIException& e) {
    EXPECT_EQ(std::string(e.what()),
              "Erro HTTP: 201, Metodo: POST, URL: " + Servidor().Base() + "/bancos/livre/interp/oauth/v2/token");
  }
  // An error status is the HTTP client's error; HTML and cut JSON the
  // reader's.
  Servidor().DefinirCenario({{"respostas", {token, {{"metodo", "GET"}, {"codigo", 503}, {"html", true}}}}});
  api.Ambiente = TVozuExtratoAPIAmbiente::eamHomologacao;
  EXPECT_THROW(api.ConsultarExtrato("", "1", 0, 0, 0, 0), vero::foundation::EVozuHTTPError);
  Servidor().DefinirCenario({{"respostas", {token, {{"metodo", "GET"}, {"html", true}}}}});
  EXPECT_ANY_THROW(api.ConsultarExtrato("", "1", 0, 0, 0, 0));
  const json cortado = {{"metodo", "GET"}, {"corpo", std::string(R"({"transacoes":[{"val)")}};
  Servidor().DefinirCenario({{"respostas", {token, cortado}}});
  EXPECT_ANY_THROW(api.ConsultarExtrato("", "1", 0, 0, 0, 0));
  Servidor().DefinirCenario({{"respostas", {token, {{"metodo", "GET"}, {"codigo", 206}, {"corpo", R"({"title":"T","message":"sem dados"})"}}}}});
  EXPECT_FALSE(api.ConsultarExtrato("", "1", 0, 0, 0, 0));
  EXPECT_EQ(api.Banco().RespostaErro().Mensagem, "sem dados");

  const std::string log = Log();
  for (const char* s : {"in-S3gredo", "tok-inter-1"}) EXPECT_EQ(log.find(s), std::string::npos) << s;
}

TEST_F(ClientesExtrato, SicoobMesDoPeriodoEErros) {
  Servidor().DefinirCenario(
      {{"clientes", {{{"client_id", "sc-id"}, {"client_secret", "sc-S3gredo"}}}},
       {"respostas",
        {{{"metodo", "GET"}, {"caminho", "/bancos/api/sch/sicoob/sandbox/conta-corrente/v4/extrato/3/2024"}, {"vezes", 1},
          {"corpo", R"({"resultado":{"saldoAtual":7.5,"transacoes":[{"tipo":"CREDITO","valor":1.25}]}})"}},
         {{"metodo", "GET"}, {"caminho", "/bancos/api/sch/"}, {"codigo", 206},
          {"corpo", R"([{"codigo":"E1","mensagem":"Conta sem movimento"}])"}}}}});
  api.Ambiente = TVozuExtratoAPIAmbiente::eamHomologacao;
  Banco(TVozuExtratoAPIBancoConsulta::bccSicoob, "sc-id", "sc-S3gredo");

  ASSERT_TRUE(api.ConsultarExtrato("3003", "99", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 1, 50));
  auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["caminho"], "/bancos/token/sca/auth/realms/cooperado/protocol/openid-connect/token");
  EXPECT_EQ(p[0]["basic"], json::array({"sc-id", "sc-S3gredo"}));
  EXPECT_EQ(p[0]["formulario"], json::parse(R"([["client_id","sc-id"],["grant_type","client_credentials"],)"
                                            R"(["scope","cco_transferencias%20cco_consulta%20openid"]])"));
  EXPECT_EQ(p[1]["caminho"],
            "/bancos/api/sch/sicoob/sandbox/conta-corrente/v4/extrato/3/2024?agruparCNAB=false&numeroContaCorrente=99");
  EXPECT_EQ(p[1]["bearer_valido"], true);
  EXPECT_EQ(Cabecalho(p[1], "client_id"), "sc-id");
  EXPECT_EQ(Cabecalho(p[1], "Accept"), "application/json");
  EXPECT_EQ(api.ExtratoConsultado().SaldoAtual.Raw(), 75000);
  EXPECT_EQ(api.ExtratoConsultado().Lancamentos()[0]->TipoOperacao, TVozuExtratoTipoOperacao::etoCredito);

  // Another month, or the same month of another year: refused before
  // anything of the statement is sent.
  struct {
    vero::rtl::TDateTime inicio, fim;
  } fora[] = {{EncodeDate(2024, 3, 15), EncodeDate(2024, 4, 2)}, {EncodeDate(2024, 3, 1), EncodeDate(2025, 3, 1)}};
  for (const auto& c : fora) {
    try {
      api.ConsultarExtrato("3003", "99", c.inicio, c.fim, 1, 50);
      FAIL();
    } catch (const EVozuAPIException& e) {
      EXPECT_STREQ(e.what(), "Sicoob só permite intervalo de datas dentro do mesmo mês.");
    }
  }
  EXPECT_EQ(Servidor().Pedidos().size(), 2u);

  // A bare array of messages with another success code.
  EXPECT_FALSE(api.ConsultarExtrato("3003", "99", EncodeDate(2024, 5, 2), EncodeDate(2024, 5, 9), 1, 50));
  EXPECT_EQ(Servidor().Pedidos().back()["caminho"],
            "/bancos/api/sch/sicoob/sandbox/conta-corrente/v4/extrato/5/2024?agruparCNAB=false&numeroContaCorrente=99");
  EXPECT_EQ(api.Banco().RespostaErro().Codigo, "E1");
  EXPECT_EQ(api.Banco().RespostaErro().Mensagem, "Conta sem movimento");

  const std::string log = Log();
  EXPECT_NE(log.find("Authorization:Bearer ****"), std::string::npos);
  for (const std::string& s : {std::string("sc-S3gredo"), p[1]["bearer"].get<std::string>(),
                               std::string("c2MtaWQ6c2MtUzNncmVkbw==")})
    EXPECT_EQ(log.find(s), std::string::npos) << s;
}

// Bodies that are not the bank's JSON, to every reader: a page answer (200)
// and an error answer with another success code raise the JSON reader's
// error, an error status the HTTP client's; the answer stays on the client.
TEST_F(ClientesExtrato, LeitoresRecusamHTMLEJSONCortado) {
  enum class Falha { Json, Http };
  struct Corpo {
    const char* Nome;
    json Regra;
    Falha Esperada;
    const char* Guardado;
  };
  const Corpo corpos[] = {
      {"HTML 200", {{"html", true}}, Falha::Json, "<!DOCTYPE html>"},
      {"cortado 200", {{"corpo", R"({"listaLancamento":[{"valorLan)"}}, Falha::Json, R"({"listaLancamento":[{"valorLan)"},
      {"cortado 200 resultado", {{"corpo", R"({"resultado":{"transacoes":[{"ti)"}}, Falha::Json, R"({"resultado":{"tr)"},
      {"HTML 202", {{"codigo", 202}, {"html", true}}, Falha::Json, "<!DOCTYPE html>"},
      {"cortado 206", {{"codigo", 206}, {"corpo", R"({"erros":[{"codigo":")"}}, Falha::Json, R"({"erros":[{"co)"},
      {"HTML 503", {{"codigo", 503}, {"html", true}}, Falha::Http, "<!DOCTYPE html>"},
      {"JSON 400", {{"codigo", 400}, {"corpo", R"({"erros":[{"codigo":"1"}]})"}}, Falha::Http, R"({"erros")"},
  };
  api.Ambiente = TVozuExtratoAPIAmbiente::eamHomologacao;
  for (const TRotaExtrato& b : kRotasExtrato) {
    for (const Corpo& c : corpos) {
      SCOPED_TRACE(std::string(b.Extrato) + " / " + c.Nome);
      TVozuExtratoAPIBancoClass& banco = ComRespostaDoExtrato(b, c.Regra);
      bool leitor = false, http = false;
      try {
        banco.ConsultarExtrato("1234", "56789", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 1, 50);
      } catch (const vero::foundation::EVozuHTTPError&) {
        http = true;
      } catch (const vero::foundation::EJSONException&) {
        leitor = true;
      }
      EXPECT_EQ(leitor, c.Esperada == Falha::Json);
      EXPECT_EQ(http, c.Esperada == Falha::Http);
      const auto p = Servidor().Pedidos();
      ASSERT_EQ(p.size(), 2u);
      EXPECT_EQ(p[1]["caminho"].get<std::string>().rfind(b.Extrato, 0), 0u) << p[1]["caminho"];
      EXPECT_EQ(banco.RespHTTP().rfind(c.Guardado, 0), 0u) << banco.RespHTTP();
    }
  }
}

// At the highest level the trace quotes an excerpt of each body, however
// large the answer; a secret standing across the cut is masked whole, not
// left half in clear.
TEST_F(ClientesExtrato, RastroDeUmaRespostaGrandeGuardaSoUmTrechoMascarado) {
  const std::string segredo = "bb-S3gredo";
  std::string corpo = R"({"x":")";
  corpo += std::string(vero::foundation::kTamanhoTrechoLog - corpo.size() - 4, 'a') + segredo;
  corpo += std::string(std::size_t{5} << 20, 'b') + R"("})";
  Servidor().DefinirCenario(
      {{"clientes", {{{"client_id", "bb-id"}, {"client_secret", segredo}}}},
       {"respostas",
        {{{"metodo", "GET"}, {"caminho", "/bancos/api/bbh/"}, {"tipo", "application/json"}, {"corpo", corpo}}}}});
  api.Ambiente = TVozuExtratoAPIAmbiente::eamHomologacao;
  auto& bb = static_cast<TVozuExtratoAPIBB&>(Banco(TVozuExtratoAPIBancoConsulta::bccBancoDoBrasil, "bb-id", segredo));
  bb.DeveloperApplicationKey = "DEVKEY-123";
  try {
    api.ConsultarExtrato("1234", "56789", EncodeDate(2024, 3, 5), EncodeDate(2024, 3, 15), 1, 50);
  } catch (const std::exception&) {
    // Only the trace is judged here.
  }
  ASSERT_EQ(bb.RespHTTP().size(), corpo.size());
  const std::string log = Log();
  // The excerpts and a line per read of the socket, not the answer.
  EXPECT_LT(log.size(), 64u * 1024) << log.size();
  const size_t linha = log.find("  Resp.Body: \r\n{\"x\":\"aaaa");
  ASSERT_NE(linha, std::string::npos) << log.substr(0, 2000);
  EXPECT_NE(log.find(" bytes omitidos)", linha), std::string::npos);
  EXPECT_EQ(log.find("bbbb", linha), std::string::npos);
  // Not a piece of the secret either.
  EXPECT_EQ(log.find("bb-S"), std::string::npos) << log.substr(linha, 5000);
  EXPECT_EQ(log.find("DEVKEY-123"), std::string::npos);
}

// Answers that are not a page of the statement, to every bank: the kinds of
// answer, each ending in an error that names what was missing (a success
// without the bank's page is never an empty statement); an error status
// stays the HTTP client's error, and a redirect to a local file reads
// nothing of the file.
TEST_F(ClientesExtrato, RespostasQueNaoSaoPaginaDoExtrato) {
  enum class Falha { Leitor, Pagina, Http };
  struct Tipo {
    const char* Nome;
    json Regra;
    Falha Esperada;
    std::string Texto;  // what the error says; a '@' stands for the bank's member
  };
  const std::string erro = "Erro ao obter resposta do webservice.\r\n";
  const Tipo tipos[] = {
      {"texto 200", {{"corpo", "isto nao e uma resposta"}, {"tipo", "text/plain"}}, Falha::Leitor,
       erro + "A resposta não é JSON (HTTP 200): isto nao e uma resposta"},
      {"HTML 200", {{"html", true}}, Falha::Leitor, erro + "A resposta não é JSON (HTTP 200): <!DOCTYPE html>"},
      {"cortado 200", {{"corpo", R"({"@":[{"va)"}}, Falha::Leitor, erro + "A resposta não é JSON (HTTP 200): {\"@\":[{\"va"},
      {"vazia 200", json::object(), Falha::Pagina, erro + "Resposta vazia (HTTP 200)."},
      {"sem o membro 200", {{"corpo", R"({"outro":1})"}}, Falha::Pagina,
       erro + "A resposta não traz o membro @ (HTTP 200): {\"outro\":1}"},
      {"HTML 503", {{"codigo", 503}, {"html", true}}, Falha::Http, "Erro HTTP: 503"},
      {"500 sem corpo", {{"codigo", 500}}, Falha::Http, "Erro HTTP: 500"},
      // The HTTP client takes a Location that is no web address as a path
      // on the same host: what answers there is no page either.
      {"redirecionamento a um arquivo", {{"codigo", 302}, {"cabecalhos", json::array({"Location: file:///etc/passwd"})}},
       Falha::Pagina, erro + "A resposta não traz o membro @ (HTTP 200)"},
  };
  auto trocar = [](std::string texto, const std::string& membro) {
    for (size_t p = texto.find('@'); p != std::string::npos; p = texto.find('@', p + membro.size()))
      texto.replace(p, 1, membro);
    return texto;
  };
  api.Ambiente = TVozuExtratoAPIAmbiente::eamHomologacao;
  for (const TRotaExtrato& b : kRotasExtrato) {
    for (const Tipo& t : tipos) {
      SCOPED_TRACE(std::string(b.Extrato) + " / " + t.Nome);
      json extrato = t.Regra;
      if (extrato.contains("corpo")) extrato["corpo"] = trocar(extrato["corpo"].get<std::string>(), b.Membro);
      TVozuExtratoAPIBancoClass& banco = ComRespostaDoExtrato(b, extrato);
      Falha falha = Falha::Pagina;
      std::string texto = "(nenhum)";
      try {
        banco.ConsultarExtrato("1234", "56789", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), 1, 50);
      } catch (const vero::foundation::EVozuHTTPError& e) {
        falha = Falha::Http;
        texto = e.what();
      } catch (const vero::foundation::EJSONException& e) {
        falha = Falha::Leitor;
        texto = e.what();
      } catch (const EVozuAPIException& e) {
        falha = Falha::Pagina;
        texto = e.what();
      } catch (const std::exception& e) {
        texto = std::string("outro erro: ") + e.what();
      }
      EXPECT_EQ(static_cast<int>(falha), static_cast<int>(t.Esperada)) << texto;
      EXPECT_NE(texto, "(nenhum)");
      EXPECT_EQ(texto.rfind(trocar(t.Texto, b.Membro), 0), 0u) << texto;
      EXPECT_EQ(texto.find("root:"), std::string::npos) << texto;
      EXPECT_EQ(banco.ExtratoConsultado().Lancamentos().Count(), 0);
      const auto p = Servidor().Pedidos();
      ASSERT_GE(p.size(), 2u);
      EXPECT_EQ(p[1]["caminho"].get<std::string>().rfind(b.Extrato, 0), 0u) << p[1]["caminho"];
    }
  }
}

}  // namespace
