// The EXTRATOAPI family through the real program over TCP, the statement
// hosts pointed at the banks' stand-in by the host file in the home folder:
// the list of banks, a bank refused and one chosen (saved in the INI and
// used at once with its credentials from the configuration), a statement
// from each of the three banks in INI and in JSON, an unknown name, an
// error status answered and the program serving on, and no credential in
// the statement log or an answer.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Monitor.h"
#include "RespostaSemLimite.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "testsupport/ServidorBancos.h"

namespace vero::monitor::caixapreta {
namespace {

using nlohmann::json;
using vero::testsupport::TServidorBancos;

const char* const kBBId = "bb-id-4471";
const char* const kBBSegredo = "bb-Segredo-4472";
const char* const kBBChave = "DEVKEY-4473";
const char* const kInterId = "in-id-4474";
const char* const kInterSegredo = "in-Segredo-4475";
const char* const kInterToken = "tok-inter-4476";
const char* const kSicoobId = "sc-id-4477";

const char* const kCaminhoBB = "/bancos/api/bbh/extratos/v1/conta-corrente/agencia/1234/conta/56789";
const char* const kCaminhoInter = "/bancos/livre/interh/banking/v2/extrato/completo";
const char* const kCaminhoSicoob = "/bancos/api/sch/sicoob/sandbox/conta-corrente/v4/extrato/3/2024";

class ExtratoAPI : public CaixaPreta, public ::testing::WithParamInterface<int> {
 protected:
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }

  void Cenario(const json& extra = json::array()) {
    json respostas = {
        {{"metodo", "POST"}, {"caminho", "/bancos/livre/interh/oauth/v2/token"},
         {"corpo", std::string(R"({"access_token":")") + kInterToken + R"(","expires_in":3600})"}},
        {{"metodo", "GET"}, {"caminho", kCaminhoBB}, {"tipo", "application/json; charset=utf-8"},
         {"corpo", R"({"numeroPaginaAtual":1,"quantidadeRegistroPaginaAtual":1,"quantidadeTotalPagina":1,)"
                   R"("quantidadeTotalRegistro":1,"listaLancamento":[{"dataLancamento":5032024,)"
                   R"("indicadorSinalLancamento":"D","numeroDocumento":31,"numeroLote":2,"valorLancamento":9.9}]})"}},
        {{"metodo", "GET"}, {"caminho", kCaminhoInter},
         {"corpo", R"({"numeroDeElementos":1,"totalPaginas":1,"totalElementos":1,"transacoes":[)"
                   R"({"valor":5,"tipoOperacao":"C","tipoTransacao":"PIX","idTransacao":"i1",)"
                   R"("detalhes":{"cpfCnpjPagador":"123"}}]})"}},
        {{"metodo", "GET"}, {"caminho", kCaminhoSicoob},
         {"corpo", R"({"resultado":{"saldoAtual":7.5,"transacoes":[{"tipo":"CREDITO","valor":1.25}]}})"}},
    };
    for (const json& r : extra) respostas.insert(respostas.begin(), r);
    Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", kBBId}, {"client_secret", kBBSegredo}},
                                                        {{"client_id", kSicoobId}, {"client_secret", ""}}})},
                               {"respostas", respostas}});
  }

  // The configuration written by the store itself, so the client ids and
  // secrets are enciphered as the program reads them.
  int Configurar(int tipoResposta) {
    const int porta = PortaLivre();
    TMonitorConfig c(Home() + "VeroRevaruz.ini");
    c.DefinirValoresPadrao();
    c.VeroRevaruz.Modo_TCP = true;
    c.VeroRevaruz.TCP_Porta = porta;
    c.VeroRevaruz.TipoResposta = tipoResposta;
    c.ExtratoAPI.Ambiente = 1;
    c.ExtratoAPI.ArqLog = Home() + "extrato.log";
    c.ExtratoAPI.NivelLog = 4;
    c.ExtratoAPI.BancoConsulta = 1;
    c.ExtratoAPI.BB.ClientID = kBBId;
    c.ExtratoAPI.BB.ClientSecret = kBBSegredo;
    c.ExtratoAPI.BB.DeveloperApplicationKey = kBBChave;
    c.ExtratoAPI.Inter.ClientID = kInterId;
    c.ExtratoAPI.Inter.ClientSecret = kInterSegredo;
    c.ExtratoAPI.Sicoob.ClientID = kSicoobId;
    c.SalvarArquivo();
    const std::string base = Servidor().Base();
    GravarArquivo(Home() + "VozuExtratoAPIServicos.ini",
                  "[BancoDoBrasil]\r\nHomologacao=" + base + "/bancos/api/bbh\r\nOAuthHomologacao=" + base +
                      "/bancos/token/bbh\r\n[Inter]\r\nHomologacao=" + base + "/bancos/livre/interh\r\n[Sicoob]\r\n"
                      "Homologacao=" + base + "/bancos/api/sch\r\nAutenticacao=" + base + "/bancos/token/sca\r\n");
    Programa().Ambiente("SSL_CERT_FILE", Servidor().ArquivoAC());
    return porta;
  }

  // The answer's record as JSON, whichever the format: the INI text's
  // sections and keys are taken as they stand.
  static json Registro(const std::string& resposta) {
    EXPECT_EQ(resposta.rfind("OK: \r\n", 0), 0u) << resposta;
    if (resposta.size() < 7) return json::object();
    std::string texto = resposta.substr(6, resposta.size() - 7);
    if (!texto.empty() && texto.front() == '{') return json::parse(texto)["ExtratoLancamento"];
    json r = json::object();
    std::string secao;
    size_t i = 0;
    while (i < texto.size()) {
      size_t fim = texto.find("\r\n", i);
      if (fim == std::string::npos) fim = texto.size();
      const std::string linha = texto.substr(i, fim - i);
      i = fim + 2;
      if (linha.empty()) continue;
      if (linha.front() == '[') {
        secao = linha.substr(1, linha.size() - 2);
        continue;
      }
      const size_t igual = linha.find('=');
      const std::string chave = linha.substr(0, igual), valor = linha.substr(igual + 1);
      json& alvo = secao == "ExtratoLancamento" ? r : r[secao];
      // INI values are text: numbers as the program wrote them.
      alvo[chave] = valor;
    }
    return r;
  }
  static std::string Texto(const json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
};

TEST_P(ExtratoAPI, BancosEscolhidosEConsultados) {
  const bool emJSON = GetParam() == 2;
  Servidor().Reiniciar();
  Cenario();
  const int porta = Configurar(GetParam());
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());

  EXPECT_EQ(Pedir(*c, "EXTRATOAPI.listabancos"), Ok("0-bccNenhum|1-bccBancoDoBrasil|2-bccInter|3-bccSicoob|"));

  // Banco do Brasil, chosen in the INI at start.
  json r = Registro(Pedir(*c, "EXTRATOAPI.ConsultarExtrato(1234,56789,05/03/2024,15/03/2024,1,50)"));
  EXPECT_EQ(Texto(r["Quantidade"]), "1") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["Identificador"]), "DOC31LOTE2") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["NumeroDocumento"]), "31") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["TipoOperacao"]), "1") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["Valor"]), emJSON ? "9.9" : "9,9") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["DataLancamento"]).substr(0, 10), emJSON ? "2024-03-05" : "05/03/2024") << r.dump();
  auto pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["basic"], json::array({kBBId, kBBSegredo}));
  EXPECT_EQ(pedidos[1]["caminho"], std::string(kCaminhoBB) + "?gw-dev-app-key=" + kBBChave +
                                       "&numeroPaginaSolicitacao=1&quantidadeRegistroPaginaSolicitacao=50"
                                       "&dataInicioSolicitacao=5032024&dataFimSolicitacao=15032024");

  // Refused: the INI keeps its bank.
  EXPECT_EQ(Pedir(*c, "EXTRATOAPI.SelecionaBanco(4)"), Erro("Banco inválido [4], valores válidos [0..3]"));
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("\r\nBancoConsulta=1\r\n"), std::string::npos);

  // Inter chosen: saved, and its client takes its credentials from the
  // configuration at once.
  EXPECT_EQ(Pedir(*c, "EXTRATOAPI.SelecionaBanco(2)"), Ok(""));
  EXPECT_NE(LerArquivo(Home() + "VeroRevaruz.ini").find("\r\nBancoConsulta=2\r\n"), std::string::npos);
  r = Registro(Pedir(*c, "EXTRATOAPI.ConsultarExtrato(,12345,01/03/2024,31/03/2024 23:59:59,2,10)"));
  EXPECT_EQ(Texto(r["Quantidade"]), "1") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["CPFCNPJ"]), "123") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["TipoOperacao"]), "2") << r.dump();
  pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 4u);
  EXPECT_EQ(pedidos[2]["formulario"], json::parse(std::string(R"([["grant_type","client_credentials"],["scope","extrato.read"],)") +
                                                  R"(["client_id",")" + kInterId + R"("],["client_secret",")" +
                                                  kInterSegredo + R"("]])"));
  EXPECT_EQ(pedidos[3]["caminho"], std::string(kCaminhoInter) +
                                       "?pagina=2&tamanhoPagina=10&dataInicio=2024-03-01&dataFim=2024-03-31");

  // Sicoob.
  EXPECT_EQ(Pedir(*c, "EXTRATOAPI.selecionabanco(3)"), Ok(""));
  r = Registro(Pedir(*c, "EXTRATOAPI.consultarextrato(3003,99,01/03/2024,31/03/2024)"));
  EXPECT_EQ(Texto(r["Quantidade"]), "1") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["TipoOperacao"]), "2") << r.dump();
  EXPECT_EQ(Texto(r["Lancamento1"]["Valor"]), emJSON ? "1.25" : "1,25") << r.dump();
  pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  EXPECT_EQ(pedidos[4]["basic"], json::array({kSicoobId, ""}));
  EXPECT_EQ(pedidos[5]["caminho"], std::string(kCaminhoSicoob) + "?agruparCNAB=false&numeroContaCorrente=99");

  EXPECT_EQ(Pedir(*c, "EXTRATOAPI.ConsultarSaldo(1)"), Erro("Comando inválido (consultarsaldo)"));
  EXPECT_EQ(Pedir(*c, "EXTRATOAPI.ListaBancos"), Ok("0-bccNenhum|1-bccBancoDoBrasil|2-bccInter|3-bccSicoob|"));
}

INSTANTIATE_TEST_SUITE_P(Formatos, ExtratoAPI, ::testing::Values(0, 2),
                         [](const auto& info) { return std::string(info.param == 2 ? "JSON" : "INI"); });

// An error status from each bank: the HTTP client's error text answered
// after "ERRO: " (the address without path segments or query, the body cut
// into lines ending in LF), the program serving on and the next query read.
struct CasoErro {
  const char* Nome;
  int Banco;
  const char* Caminho;
  const char* Comando;
  int Codigo;
  const char* Corpo;  // empty: the stand-in's HTML page
  const char* Endereco;
  const char* Texto;  // the whole error text after "ERRO: ", or its start
  bool Inteiro;
};

const CasoErro kCasosErro[] = {
    {"Inter503", 2, kCaminhoInter, "EXTRATOAPI.ConsultarExtrato(,12345)", 503, "", "/bancos/livre/interh/banking/v2/extrato/completo",
     "Erro HTTP: 503 Service Unavailable\r\nSocket Error: 0 \r\nURL: @\r\n\r\nResposta HTTP:\r\n<!DOCTYPE html>", false},
    {"BB400", 1, kCaminhoBB, "EXTRATOAPI.ConsultarExtrato(1234,56789,05/03/2024,15/03/2024,1,50)", 400,
     R"({"erros":[{"codigo":"4","mensagem":"Conta invalida"}]})", "/bancos/api/bbh/extratos/v1",
     "Erro HTTP: 400 Bad Request\r\nSocket Error: 0 \r\nURL: @\r\n\r\nResposta HTTP:\r\n"
     R"({"erros":[{"codigo":"4","mensagem":"Conta invalida"}]})" "\n", true},
    {"Sicoob404", 3, kCaminhoSicoob, "EXTRATOAPI.ConsultarExtrato(3003,99,01/03/2024,31/03/2024)", 404,
     R"([{"codigo":"E9","mensagem":"Conta inexistente"}])", "/bancos/api/sch/sicoob/sandbox/conta-corrente/v4/extrato",
     "Erro HTTP: 404 Not Found\r\nSocket Error: 0 \r\nURL: @\r\n\r\nResposta HTTP:\r\n"
     R"([{"codigo":"E9","mensagem":"Conta inexistente"}])" "\n", true},
};

class ExtratoAPIErros : public ExtratoAPI {};

// Each row's error answer is served once, before the page the next query
// reads; one program serves every row.
TEST_F(ExtratoAPIErros, StatusDeErroDeCadaBancoRespondidoSemCredenciais) {
  Servidor().Reiniciar();
  json erros = json::array();
  for (const CasoErro& caso : kCasosErro) {
    json r = {{"metodo", "GET"}, {"caminho", caso.Caminho}, {"vezes", 1}, {"codigo", caso.Codigo}};
    if (*caso.Corpo)
      r["corpo"] = caso.Corpo;
    else
      r["html"] = true;
    erros.push_back(r);
  }
  Cenario(erros);
  const int porta = Configurar(0);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());

  std::vector<std::string> respostas;
  for (const CasoErro& caso : kCasosErro) {
    SCOPED_TRACE(caso.Nome);
    ASSERT_EQ(Pedir(*c, "EXTRATOAPI.SelecionaBanco(" + std::to_string(caso.Banco) + ")"), Ok(""));
    const std::string erro = Pedir(*c, caso.Comando);
    std::string texto = caso.Texto;
    texto.replace(texto.find('@'), 1, Servidor().Base() + caso.Endereco);
    if (caso.Inteiro)
      EXPECT_EQ(erro, Erro(texto));
    else
      EXPECT_EQ(erro.rfind("ERRO: " + texto, 0), 0u) << erro;
    // The program serves on, and the next query is read.
    const std::string lido = Pedir(*c, caso.Comando);
    EXPECT_EQ(lido.rfind("OK: \r\n[ExtratoLancamento]\r\nQuantidade=1\r\n", 0), 0u) << lido;
    respostas.push_back(erro);
    respostas.push_back(lido);
  }

  const std::string log = LerArquivo(Home() + "extrato.log");
  EXPECT_NE(log.find("ConsultarExtrato"), std::string::npos) << log;
  std::vector<std::string> segredos = {kBBSegredo, kBBChave, kInterSegredo, kInterToken};
  for (const json& p : Servidor().Pedidos())
    if (p.contains("bearer") && p["bearer"].is_string() && !p["bearer"].get<std::string>().empty())
      segredos.push_back(p["bearer"].get<std::string>());
  for (const std::string& s : segredos) {
    EXPECT_EQ(log.find(s), std::string::npos) << s << "\n" << log;
    for (const std::string& r : respostas) EXPECT_EQ(r.find(s), std::string::npos) << s;
  }
}

// A bank that answers without end or with 100 MB: ERRO with an excerpt at
// the default bound, and the program serving on.
TEST_F(ExtratoAPIErros, EndlessOrHugeAnswersEndInErro) {
  Servidor().Reiniciar();
  Cenario();
  const int porta = Configurar(0);
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  const auto falhas = [](const json& f) { vero::testsupport::TServidorSefaz::Instancia().DefinirFalhas(f); };
  const auto pedir = [&](const std::string& comando) { return Pedir(*c, comando, 90000ms); };
  ConferirRespostasSemLimite(falhas, Programa(), Home(), "bancos", pedir,
                             "EXTRATOAPI.ConsultarExtrato(1234,56789,05/03/2024,15/03/2024,1,50)", size_t{32} << 20);
  const std::string lido = Pedir(*c, "EXTRATOAPI.ConsultarExtrato(1234,56789,05/03/2024,15/03/2024,1,50)");
  EXPECT_EQ(lido.rfind("OK: \r\n[ExtratoLancamento]\r\nQuantidade=1\r\n", 0), 0u) << lido;
}

}  // namespace
}  // namespace vero::monitor::caixapreta
