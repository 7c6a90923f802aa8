// Banco do Brasil's collection API over TCP on the real program, against
// the banks' stand-in: a title registered with a bearer token, a paged list
// query, a refused operation, and the program serving on.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Monitor.h"
#include "testsupport/ServidorBancos.h"

namespace vero::monitor::caixapreta {
namespace {

using BoletoBancoBrasilAPI = CaixaPreta;
using nlohmann::json;
using vero::testsupport::TServidorBancos;

// ClientID and ClientSecret must match the client that each scenario registers, and KeyUser comes
// back in the request paths as gw-dev-app-key. The text ends in a line break so that a test can
// append another section.
const std::string kConfig =
    "[Cedente]\r\nNome=Loja Vero\r\nCNPJCPF=11222333000181\r\nCONVENIO=3128557\r\nMODALIDADE=35\r\n"
    "[Conta]\r\nAgencia=0452\r\nDigitoAgencia=9\r\nConta=123873\r\nDigitoConta=1\r\n"
    "[Banco]\r\nTipoCobranca=2\r\n"
    "[WebService]\r\nClientID=bbid\r\nClientSecret=bbsegredo\r\nKeyUser=chaveDevBB\r\n"
    "Scope=cobrancas.boletos-requisicao\r\nAmbiente=1\r\n";

TEST_F(BoletoBancoBrasilAPI, RegistroConsultaPaginadaERecusa) {
  TServidorBancos& servidor = TServidorBancos::Instancia();
  // Both tests use the same instance, and the exact count of requests further down holds only if
  // it starts from none.
  servidor.Reiniciar();
  // The first page says that more follows ("S") and that the next index is 2; the second closes
  // the list with "N" and 0.
  const std::string lista1 =
      R"({"indicadorContinuidade":"S","proximoIndice":2,"boletos":[{"numeroBoletoBB":"00031285570000000001"},)"
      R"({"numeroBoletoBB":"00031285570000000002"}]})";
  const std::string lista2 = R"({"indicadorContinuidade":"N","proximoIndice":0,"boletos":[{"numeroBoletoBB":"00031285570000000003"}]})";
  // The two GET answers share a path, so their order matters: the first is good for one use, and
  // later queries fall to the second. Swapped, the unlimited one would hide the other.
  servidor.DefinirCenario(
      {{"clientes", json::array({{{"client_id", "bbid"}, {"client_secret", "bbsegredo"}}})},
       {"respostas",
        json::array({{{"metodo", "POST"},
                      {"caminho", "/bancos/api/cobrancas/v2/boletos"},
                      {"codigo", 201},
                      {"corpo", R"({"numero":"00031285570000000123","linhaDigitavel":"00190000090312855700000012317",)"
                                R"("codigoBarraNumerico":"00191959200000123450000003128557000000012317"})"}},
                     {{"metodo", "GET"}, {"caminho", "/bancos/api/cobrancas/v2/boletos"}, {"vezes", 1},
                      {"codigo", 200}, {"corpo", lista1}},
                     {{"metodo", "GET"}, {"caminho", "/bancos/api/cobrancas/v2/boletos"}, {"codigo", 200},
                      {"corpo", lista2}}})}});

  // The log is switched on because the test ends by searching it for a command and for the client
  // secret.
  const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n");
  {
    // The service-address file is read from the program's home.
    std::ofstream f(Home() + "VidoZizaveServicosWS.ini", std::ios::binary);
    f << "[BancoBrasilAPI]\r\nHomologacao=" << servidor.URL("api") << "\r\nTokenSandBox=" << servidor.URL("token")
      << "\r\n";
  }
  // OpenSSL takes its default CA file from this variable. It has to be set before Iniciar, since a
  // process receives its environment at launch.
  Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  // The greeting is read first, so that each later Resposta belongs to the command just sent.
  ASSERT_TRUE(c->Resposta());

  // The web service log goes to the test's home, where the check on the registration picks it up
  // for its failure message.
  c->Comando("BOLETO.ConfigurarDados(\"" + kConfig + "[Arquivos]\r\nLogNivel=4\r\nPathGravarRegistro=" + Home() +
             "\r\n\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.IncluirTitulos(\"[Titulo1]\r\nNumeroDocumento=77\r\nNossoNumero=123\r\nCarteira=17\r\n"
             "Vencimento=10/10/2030\r\nValorDocumento=10,00\r\nSacado.NomeSacado=Fulano\r\n"
             "Sacado.CNPJCPF=12345678909\r\n\",)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  // The 0 is the operation, here registration, and not the title's index.
  c->Comando("BOLETO.EnviarBoleto(0)");
  const auto envio = c->Resposta();
  ASSERT_TRUE(envio);
  EXPECT_TRUE(envio->starts_with("OK: ")) << *envio << LerArquivo(Home() + "ArqBoletoWS.log");
  EXPECT_NE(envio->find("00190000090312855700000012317"), std::string::npos) << *envio;

  std::vector<json> pedidos = servidor.Pedidos();
  // Exactly one token request and one registration, in that order; the indexing below relies on
  // both being there.
  ASSERT_EQ(pedidos.size(), 2u);
  EXPECT_EQ(pedidos[0]["rota"], "token");
  EXPECT_EQ(pedidos[0]["grant_type"], "client_credentials");
  EXPECT_EQ(pedidos[0]["origem_parametros"], "corpo");
  EXPECT_EQ(pedidos[1]["metodo"], "POST");
  EXPECT_EQ(pedidos[1]["caminho"], "/bancos/api/cobrancas/v2/boletos?gw-dev-app-key=chaveDevBB");
  EXPECT_EQ(pedidos[1]["bearer_valido"], true);
  // The Convenio and the carteira must travel as JSON numbers, not strings, and the due date with
  // dots in place of slashes.
  EXPECT_EQ(pedidos[1]["json"]["numeroConvenio"], 3128557);
  EXPECT_EQ(pedidos[1]["json"]["numeroCarteira"], 17);
  EXPECT_EQ(pedidos[1]["json"]["dataVencimento"], "10.10.2030");
  // nlohmann::json sorts an object's members by name, so the order sent can't be read from "json";
  // the separate list of names keeps it.
  EXPECT_EQ(pedidos[1]["json_membros"][0], "numeroConvenio");
  EXPECT_EQ(pedidos[1]["json_membros"].back(), "indicadorPix");

  // Without IndiceContinuidade this asks for the first page.
  const std::string consulta = "[ConsultaAPI]\r\nIndicadorSituacaoBoleto=1\r\nDataInicioVencimento=01/10/2030\r\n"
                               "DataFinalVencimento=31/10/2030\r\n";
  c->Comando("BOLETO.ConsultarTitulosPorPeriodo(\"" + consulta + "\")");
  const auto pagina1 = c->Resposta();
  ASSERT_TRUE(pagina1);
  EXPECT_TRUE(pagina1->starts_with("OK: ")) << *pagina1;
  EXPECT_NE(pagina1->find("00031285570000000002"), std::string::npos) << *pagina1;
  // The 2 is the proximoIndice of the page just read; the key lands in [ConsultaAPI] because the
  // query text ends inside that section.
  c->Comando("BOLETO.ConsultarTitulosPorPeriodo(\"" + consulta + "IndiceContinuidade=2\r\n\")");
  const auto pagina2 = c->Resposta();
  ASSERT_TRUE(pagina2);
  EXPECT_NE(pagina2->find("00031285570000000003"), std::string::npos) << *pagina2;
  pedidos = servidor.Pedidos();
  // Two requests came before and each query adds at least one. The bound is open because the
  // program may also ask for a token again.
  ASSERT_GE(pedidos.size(), 4u);
  const std::string ultimo = pedidos.back()["caminho"];
  // IndicadorSituacaoBoleto=1 is sent as A, and the branch 0452 loses its leading zero. The date
  // filters that follow are not compared here.
  EXPECT_TRUE(ultimo.starts_with("/bancos/api/cobrancas/v2/boletos?gw-dev-app-key=chaveDevBB&indicadorSituacao=A"
                                 "&agenciaBeneficiario=452&contaBeneficiario=123873"))
      << ultimo;
  EXPECT_TRUE(ultimo.ends_with("&indice=2")) << ultimo;

  // The operation travels as the command's argument: 8 is the cancelling one.
  c->Comando("BOLETO.EnviarBoleto(8)");
  // The operation is refused with the operation's name in the text, and the title stays in the
  // list.
  EXPECT_EQ(c->Resposta(), Erro("Falha ao Enviar Boleto. \r\nErro: TBoletoW_BancoBrasil_APIOperação CANCELAR_BOLETO "
                                "nao Implementado para este Banco"));
  c->Comando("BOLETO.TotalTitulosLista");
  EXPECT_EQ(c->Resposta(), Ok("1"));
  // Waiting for the last command to show up proves that the log is being written and covers the
  // session; otherwise the search for the secret could pass on an empty log.
  EXPECT_TRUE(Esperar([&] { return Programa().Log().find("BOLETO.TotalTitulosLista") != std::string::npos; }));
  EXPECT_EQ(Programa().Log().find("bbsegredo"), std::string::npos);
}

// Answers that are not the bank's message: each send ends in ERRO naming
// what the answer lacked, with its start quoted, never "OK:" with a blank
// record; the bank's own refusal is still read into the record, and the
// program serves on.
TEST_F(BoletoBancoBrasilAPI, RespostaQueNaoEDoBancoEmErro) {
  TServidorBancos& servidor = TServidorBancos::Instancia();
  servidor.Reiniciar();
  const std::string registro = "/bancos/api/cobrancas/v2/boletos";
  // resposta holds only what sets the case apart; method, path and use count are added when the
  // scenario is built.
  struct Caso {
    const char* nome;
    json resposta;
    std::string erro;  // the answer's start after "ERRO: "
  } casos[] = {
      {"pagina HTML 503", {{"codigo", 503}, {"html", true}},
       "Falha ao Enviar Boleto. \r\nErro: 503\r\nErro ao obter resposta do webservice.\r\nA resposta não é JSON "
       "(HTTP 503): <!DOCTYPE html><html><head><title>503 Service Unavailable</title>"},
      {"vazia com 200", {{"codigo", 200}},
       "Falha ao Enviar Boleto. \r\nErro: 200\r\nErro ao obter resposta do webservice.\r\nResposta vazia (HTTP 200)."},
      {"redirecionamento", {{"codigo", 302}, {"cabecalhos", json::array({"Location: file:///etc/passwd"})}},
       "Falha ao Enviar Boleto. \r\nErro: 302\r\nErro ao obter resposta do webservice.\r\nRedirecionamento não "
       "seguido (HTTP 302) para file:///etc/passwd."},
      {"sem o membro", {{"codigo", 201}, {"corpo", R"({"outro":1})"}},
       "Falha ao Enviar Boleto. \r\nErro: 201\r\nErro ao obter resposta do webservice.\r\nA resposta não traz o "
       "membro numero ou linhaDigitavel ou codigoBarraNumerico (HTTP 201): {\"outro\":1}"},
  };
  json respostas = json::array();
  for (const Caso& k : casos) {
    // A copy, since casos is walked again when the commands are sent.
    json r = k.resposta;
    r["metodo"] = "POST";
    r["caminho"] = registro;
    // Each answer serves once, so the sends below meet them in the order of casos; a send added or
    // left out would shift the rest.
    r["vezes"] = 1;
    respostas.push_back(r);
  }
  // The fifth POST answer is a proper refusal by the bank: an HTTP error whose body does follow
  // the bank's format.
  respostas.push_back({{"metodo", "POST"}, {"caminho", registro}, {"codigo", 400}, {"vezes", 1},
                       {"corpo", R"({"erros":[{"codigo":"4678420","mensagem":"Valor invalido"}]})"}});
  // Valid JSON with status 200 but no boletos member, for the query at the end.
  respostas.push_back({{"metodo", "GET"}, {"caminho", registro}, {"codigo", 200}, {"corpo", R"({"outro":1})"}});
  servidor.DefinirCenario(
      {{"clientes", json::array({{{"client_id", "bbid"}, {"client_secret", "bbsegredo"}}})}, {"respostas", respostas}});

  const int porta = IniTCP("Gravar_Log=1\r\nArquivo_Log=" + Home() + "LOG.TXT\r\n");
  {
    std::ofstream f(Home() + "VidoZizaveServicosWS.ini", std::ios::binary);
    f << "[BancoBrasilAPI]\r\nHomologacao=" << servidor.URL("api") << "\r\nTokenSandBox=" << servidor.URL("token")
      << "\r\n";
  }
  Programa().Ambiente("SSL_CERT_FILE", servidor.ArquivoAC());
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("BOLETO.ConfigurarDados(\"" + kConfig + "\")");
  EXPECT_EQ(c->Resposta(), Ok(""));
  c->Comando("BOLETO.IncluirTitulos(\"[Titulo1]\r\nNumeroDocumento=77\r\nNossoNumero=123\r\nCarteira=17\r\n"
             "Vencimento=10/10/2030\r\nValorDocumento=10,00\r\nSacado.NomeSacado=Fulano\r\n"
             "Sacado.CNPJCPF=12345678909\r\n\",)");
  EXPECT_EQ(c->Resposta(), Ok(""));
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    c->Comando("BOLETO.EnviarBoleto(0)");
    const auto r = c->Resposta();
    ASSERT_TRUE(r);
    // Only the start is compared, because the reply may go on quoting the body, as with the HTML
    // page.
    EXPECT_TRUE(r->starts_with("ERRO: " + k.erro)) << *r;
    // The redirect names a local file whose entries include one for root, so this text in a reply
    // would mean that the target had been read.
    EXPECT_EQ(r->find("root:"), std::string::npos) << *r;
  }
  // The bank's refusal: the record carries it.
  c->Comando("BOLETO.EnviarBoleto(0)");
  const auto recusa = c->Resposta();
  ASSERT_TRUE(recusa);
  // OK means here that the exchange was understood, not that the bank took the title: the HTTP 400
  // shows in the record through its code and message.
  EXPECT_TRUE(recusa->starts_with("OK: ")) << *recusa;
  EXPECT_NE(recusa->find("4678420"), std::string::npos) << *recusa;
  EXPECT_NE(recusa->find("Valor invalido"), std::string::npos) << *recusa;

  c->Comando("BOLETO.ConsultarTitulosPorPeriodo(\"[ConsultaAPI]\r\nIndicadorSituacaoBoleto=1\r\n"
             "DataInicioVencimento=01/10/2030\r\nDataFinalVencimento=31/10/2030\r\n\")");
  const auto lista = c->Resposta();
  ASSERT_TRUE(lista);
  // A list answer without its member must be an error, or it would look the same as a period with
  // no titles.
  EXPECT_TRUE(lista->starts_with("ERRO: Falha ao Realizar Consulta. \r\nErro: 200\r\nErro ao obter resposta do "
                                 "webservice.\r\nA resposta não traz o membro boletos (HTTP 200): {\"outro\":1}"))
      << *lista;
  c->Comando("BOLETO.TotalTitulosLista");
  // Four failed sends, one refusal and a failed query leave the list as it was.
  EXPECT_EQ(c->Resposta(), Ok("1"));
}

}  // namespace
}  // namespace vero::monitor::caixapreta
