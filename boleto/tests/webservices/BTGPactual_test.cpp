// The BTG Pactual client against the banks' stand-in: the token exchange,
// each operation's method, path, headers and body, the list query, and the
// readings of small answers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/BTGPactual.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/runtime/DateTime.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::ordered_json;
using vero::rtl::EncodeDate;

namespace vero::boleto::ws {
// Declared by hand because TearDown needs the built-in services text by name. The namespace and
// type here have to match the definition, or the name refers to some other object.
extern const char* const cTextoServicosWS;
}

namespace {

// Granted by the scripted token answer and also listed in tokens_aceitos. A true bearer_valido on
// a recorded call therefore shows that the client read the token out of the first answer and
// carried it into the second request.
constexpr const char* kToken = "TK-btg-7f3a91";

class BTGPactual : public vero::testsupport::TTesteClienteWS {
 protected:
  void SetUp() override {
    // Tests count requests exactly (two after a send, none after a refusal), so the record must
    // not carry over from the previous test.
    Servidor().Reiniciar();
    RegistrarRecursoServicosWS();
    // The token endpoint answers through a scripted route: its grant is not
    // one the stand-in issues tokens for.
    vero::documents::RegistrarRecurso(cNomeRecursoServicosWS,
                                      "[BTGPactual]\nProducao=" + Servidor().URL("api", "/prod") +
                                          "\nSandBox=" + Servidor().URL("api", "/sb") +
                                          "\nTokenSandBox=" + Servidor().URL("livre", "/auth") + "\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBTGPactual);
    boleto.Cedente()->Convenio = "30306294";
    TVozuCedenteWS* c = boleto.Cedente()->CedenteWS();
    c->ClientID = "btg-id";
    c->ClientSecret = "S3gr3d0-btg";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // Homologation selects the SandBox entries. Producao is given a different tail, "/prod", so a
    // client that picked the wrong environment would show it in the recorded path.
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetArquivoCA(Servidor().ArquivoAC());
    // The registration test searches the log for secrets, which proves something just when the log
    // is written at its most detailed level.
    LogParanoico();
  }
  // The built-in addresses back for the tests after these.
  void TearDown() override { vero::documents::RegistrarRecurso(cNomeRecursoServicosWS, cTextoServicosWS); }

  void Cenario(const nlohmann::json& AResposta) {
    Servidor().DefinirCenario(
        {{"tokens_aceitos", {kToken}},
         {"respostas",
          {{{"metodo", "POST"}, {"caminho", "/bancos/livre/auth/oauth2/token"},
            {"corpo", std::string(R"({"access_token":")") + kToken + R"(","token_type":"Bearer","expires_in":3600})"}},
           AResposta}}});
  }

  // Appends a slip to the component's list and returns a pointer the tests do not delete. Several
  // values are deliberately untidy to exercise the body builder: "  Maria Souza " goes out
  // trimmed, "123.456.789-09" as 12345678909, and the seven-digit "1001-000" as "01001-000".
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SeuNumero = "SN-77";
    t->SetVencimento(EncodeDate(2024, 3, 15));
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(150.5));
    // The bank's identifier for the slip. Changes and write-offs place it in the path, as in
    // "/bs-0042/?accountId=30306294".
    t->NossoNumeroCorrespondente = "bs-0042";
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "  Maria Souza ";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->CEP = "1001-000";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    return t;
  }

  // Builds a request body without sending it. CriarClasses comes first because the client reached
  // through ClienteWS() is chosen by the bank type given there, and the title must be attached
  // before GerarRemessa reads it.
  std::string Gerar(TBoletoWS& ws, TVozuTitulo* t) {
    ws.CriarClasses(TVozuTipoCobranca::cobBTGPactual);
    ws.ClienteWS()->Titulos = t;
    return ws.ClienteWS()->GerarRemessa();
  }
  // Gives access to the concrete class for DefinirURL and MetodoHTTP. A cast to a reference throws
  // std::bad_cast if the dispatcher created some other bank's client, so a wrong choice fails the
  // test at once.
  static TBoletoW_BTGPactual& Cliente(TBoletoWS& ws) { return dynamic_cast<TBoletoW_BTGPactual&>(*ws.ClienteWS()); }
};

TEST_F(BTGPactual, RegistroComTrocaDeTokenCorpoELeitura) {
  TVozuTitulo* t = Titulo();
  // Zero is not sent as it stands: the body carries installments 1, and the same 1 is written back
  // to the title, which the test checks after sending.
  t->SetParcela(0);
  t->ValorMoraJuros = 1.25;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaDiaria;
  // The lines are joined with CR LF and the outer blanks trimmed, giving "Nao receber apos\r\no
  // vencimento".
  t->Mensagem = {"  Nao receber apos", "o vencimento  "};
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  // The code matters here: with 202 the reader fills the return fields from the body, while a 201
  // just keeps the text, as LeituraDeRespostasERejeicoes shows.
  Cenario({{"metodo", "POST"}, {"caminho", "/bancos/api/sb/v1/bank-slips/"}, {"codigo", 202},
           {"corpo", R"([{"ourNumber":"0001234","ourNumberDigit":"5","bankSlipId":"bs-9","dueDate":"2024-03-15",)"
                     R"("createdAt":"2024-03-01T09:00:00","amount":150.5,"status":"CREATED","digitableLine":"20890.0001",)"
                     R"("barCode":"2089000","correlationId":"corr-1","pixInfo":{"emv":"000201"}}])"}});

  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());

  const auto p = Servidor().Pedidos();
  // Fatal on purpose: the checks below index p[0] and p[1], which would be out of range if the
  // token exchange or the registration had not been sent.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["metodo"], "POST");
  EXPECT_EQ(p[0]["caminho"], "/bancos/livre/auth/oauth2/token");
  EXPECT_EQ(p[0]["formulario"],
            nlohmann::json::parse(R"([["grant_type","authorization_code"],["response_type","code"],)"
                                  R"(["client_id","btg-id"],["prompt","login HTTP/1.1"]])"));
  // The token object is told no secret is required: the Basic pair is "btg-id:".
  EXPECT_TRUE(vero::testsupport::TemCabecalhoPedido(p[0], "Authorization: Basic YnRnLWlkOg==")) << p[0].dump();

  EXPECT_EQ(p[1]["metodo"], "POST");
  EXPECT_EQ(p[1]["caminho"], "/bancos/api/sb/v1/bank-slips/?accountId=30306294");
  EXPECT_TRUE(p[1]["bearer_valido"].get<bool>());
  EXPECT_TRUE(TemCabecalho(p[1], "Accept-Encoding: gzip, deflate, compress"));
  EXPECT_EQ(p[1]["tipo"], "application/json");
  // No accepted type of the client's own (the HTTP client's "*/*" only).
  for (const std::string c : p[1]["cabecalhos"]) EXPECT_NE(c.rfind("Accept: application", 0), 0u) << c;
  // ordered_json keeps members as written and compares them in sequence, so this pins the order of
  // the body as well as its values. Spacing between members does not matter.
  EXPECT_EQ(ordered_json::parse(p[1]["corpo"].get<std::string>()), ordered_json::parse(R"({
    "amount":150.5,"dueDate":"2024-03-15","referenceNumber":"SN-77",
    "description":"Nao receber apos\r\no vencimento",
    "payer":{"name":"Maria Souza","taxId":"12345678909",
             "address":{"zipCode":"01001-000","city":"Sao Paulo","state":"SP","street":"Rua A","number":"10"}},
    "installments":1,
    "interests":{"arrears":{"value":1.25,"type":"PERCENTAGE"},"value":"0.00","type":"PERCENTAGE"},
    "ourNumber":"SN-77","pixInfo":{"generateEmbeddedQrCode":true}})"));
  EXPECT_EQ(t->Parcela(), 1);

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 202);
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpInclui);
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  // Number and check digit arrive apart and are joined: "0001234" and "5" give "00012345".
  EXPECT_EQ(tr.NossoNumero, "00012345");
  EXPECT_EQ(tr.SeuNumero, "bs-9");
  EXPECT_EQ(tr.Vencimento, EncodeDate(2024, 3, 15));
  // createdAt carries a time of day, "2024-03-01T09:00:00"; just its date part is kept.
  EXPECT_EQ(tr.DataDocumento, EncodeDate(2024, 3, 1));
  EXPECT_EQ(tr.ValorDocumento.ToDouble(), 150.5);
  EXPECT_EQ(tr.EstadoTituloCobranca, "CREATED");
  EXPECT_EQ(tr.NossoNumeroCorrespondente, "corr-1");
  // The field holds the whole pixInfo object as JSON text. Both sides are parsed so that
  // formatting cannot fail the comparison.
  EXPECT_EQ(ordered_json::parse(tr.emv), ordered_json::parse(R"({"emv":"000201"})"));
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "corr-1");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "2089000");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "20890.0001");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "00012345");

  // Neither the secret, its Basic form nor the token reaches the log.
  const std::string log = Log();
  // Shows that the request was logged at all. With an empty log the searches for secrets below
  // would pass without proving anything.
  EXPECT_NE(log.find("URL: [POST]"), std::string::npos);
  for (const char* segredo : {"S3gr3d0-btg", "YnRnLWlkOg==", kToken})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo;
}

// Runs change, write-off and cancellation up to the finished request but sends none of them, so no
// scenario is scripted.
TEST_F(BTGPactual, OperacoesComTitulo) {
  // One operation and the request it should yield. Caminho is what PathURI() returns, that is, the
  // part after the configured base and "/v1/bank-slips".
  struct Caso {
    TOperacao Op;
    vero::boleto::ws::TMetodoHTTP Metodo;
    const char* Caminho;
    const char* Corpo;  // empty: no body
  };
  const Caso casos[] = {
      {TOperacao::tpAltera, vero::boleto::ws::TMetodoHTTP::htPUT, "/bs-0042/?accountId=30306294",
       R"({"amount":150.5,"dueDate":"2024-03-15",
           "interests":{"arrears":{"value":0,"type":"NOT_APPLICABLE"},"value":2.5,"type":"FIXED_VALUE"},
           "discounts":[{"value":3,"type":"FIXED_VALUE","dueDate":"2024-03-05"},
                        {"value":1.5,"type":"FIXED_VALUE","dueDate":"2024-03-10"}]})"},
      {TOperacao::tpBaixa, vero::boleto::ws::TMetodoHTTP::htDELETE, "/bs-0042/?accountId=30306294", ""},
      {TOperacao::tpCancelar, vero::boleto::ws::TMetodoHTTP::htDELETE, "/bs-0042/?accountId=30306294", ""},
  };
  for (const Caso& c : casos) {
    // Drops the previous case's title, so each operation starts with a single fresh one.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    // With the fixed-value flag below, 2.5 goes out as an amount, "FIXED_VALUE". The arrears rate
    // is left unset and becomes value 0 with type "NOT_APPLICABLE".
    t->PercentualMulta = 2.5;
    t->MultaValorFixo = true;
    t->ValorDesconto = vero::rtl::Currency::FromDouble(3);
    t->DataDesconto = EncodeDate(2024, 3, 5);
    t->ValorDesconto2 = vero::rtl::Currency::FromDouble(9);  // its date is not set: left out
    // Discounts are packed rather than kept by position: since the second is dropped, this third
    // one becomes the second element of the array.
    t->ValorDesconto3 = vero::rtl::Currency::FromDouble(1.5);
    t->DataDesconto3 = EncodeDate(2024, 3, 10);
    boleto.Configuracoes()->WebService()->Operacao = c.Op;
    TBoletoWS ws(&boleto);
    const std::string corpo = Gerar(ws, t);
    Cliente(ws).DefinirURL();
    EXPECT_EQ(Cliente(ws).MetodoHTTP, c.Metodo) << OperacaoToStr(c.Op);
    EXPECT_EQ(ws.ClienteWS()->WebServiceURL().PathURI(), c.Caminho) << OperacaoToStr(c.Op);
    // An empty text is not valid JSON and parse would throw on it, so requests without a body are
    // compared as plain strings.
    if (*c.Corpo == 0)
      EXPECT_EQ(corpo, "") << OperacaoToStr(c.Op);
    else
      EXPECT_EQ(ordered_json::parse(corpo), ordered_json::parse(c.Corpo)) << OperacaoToStr(c.Op);
  }

  // A change without discount dates sends an empty array; an id-less path
  // goes out as written.
  boleto.ListadeBoletos()->Clear();
  TVozuTitulo* t = Titulo();
  t->NossoNumeroCorrespondente.clear();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  TBoletoWS ws(&boleto);
  // A missing member would read as null, which is not equal to an empty array, so this also proves
  // that "discounts" is present.
  EXPECT_EQ(ordered_json::parse(Gerar(ws, t))["discounts"], ordered_json::array());
  Cliente(ws).DefinirURL();
  EXPECT_EQ(ws.ClienteWS()->WebServiceURL().PathURI(), "//?accountId=30306294");
}

TEST_F(BTGPactual, OperacoesRecusadasNadaEnviado) {
  Cenario({{"metodo", "GET"}, {"caminho", "/bancos/api/"}});
  struct Caso {
    TOperacao Op;
    bool ComTitulo;
    const char* Mensagem;
  };
  // Whether an operation is accepted depends on the title too. The list query is refused with a
  // title attached but runs without one in the next test, while registration and write-off need a
  // title and are refused when it is null.
  const Caso casos[] = {
      {TOperacao::tpConsultaDetalhe, true,
       "TBoletoW_BTGPactualOperação CONSULTA_BOLETO_DETALHE nao Implementado para este Banco"},
      {TOperacao::tpConsulta, true, "TBoletoW_BTGPactualOperação CONSULTA_BOLETO nao Implementado para este Banco"},
      {TOperacao::tpPIXCriar, true, "TBoletoW_BTGPactualOperação PIX_CRIAR nao Implementado para este Banco"},
      {TOperacao::tpInclui, false, "TBoletoW_BTGPactualOperação INCLUI_BOLETO nao Implementado para este Banco"},
      {TOperacao::tpBaixa, false, "TBoletoW_BTGPactualOperação BAIXA_BOLETO nao Implementado para este Banco"},
  };
  for (const Caso& c : casos) {
    boleto.Configuracoes()->WebService()->Operacao = c.Op;
    TBoletoWS ws(&boleto);
    ws.CriarClasses(TVozuTipoCobranca::cobBTGPactual);
    ws.ClienteWS()->Titulos = c.ComTitulo ? Titulo() : nullptr;
    try {
      ws.ClienteWS()->GerarRemessa();
      // Records the failure and lets the loop go on to the remaining cases. An exception of
      // another type is not caught below and fails the test as well.
      ADD_FAILURE() << "no refusal for " << OperacaoToStr(c.Op);
    } catch (const EVidoZizaveWSException& e) {
      EXPECT_EQ(std::string(e.what()), c.Mensagem);
    }
  }
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

// Without a title, the consultation becomes a GET whose filters travel in the query string. Each
// element of the answer's array becomes one record in the component's return list.
TEST_F(BTGPactual, ConsultaDeListaComFiltroEAsRespostas) {
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  cfg->Operacao = TOperacao::tpConsulta;
  TVidoZizaveWSFiltroConsulta* f = cfg->FiltroConsulta();
  f->IndiceContinuidade = 3;
  // The situation number is translated into the bank's word: 2 gives status=PAID, and 1, used
  // further down, gives status=CREATED.
  f->IndicadorSituacao = 2;
  // Each date range has its own pair of parameters: due dates fill startDueDate and endDueDate,
  // movement dates the payment pair, and registration dates startDate and endDate. The query
  // writes day/month/year, while the answers use year-month-day.
  f->DataVencimento()->DataInicio = EncodeDate(2024, 3, 1);
  f->DataVencimento()->DataFinal = EncodeDate(2024, 3, 31);
  f->DataMovimento()->DataInicio = EncodeDate(2024, 4, 2);
  f->DataMovimento()->DataFinal = EncodeDate(2024, 4, 9);
  // The two elements differ on purpose: pixInfo is a string instead of an object in the first, and
  // in the second the amount is quoted and several members are absent.
  Cenario({{"metodo", "GET"}, {"caminho", "/bancos/api/sb/v1/bank-slips/"},
           {"corpo", R"([{"ourNumber":"11","ourNumberDigit":"9","status":"PAID","amount":10,"dueDate":"2024-03-05",)"
                     R"("correlationId":"c-11","pixInfo":"x"},{"ourNumber":"12","status":"PAID","amount":"20.5",)"
                     R"("correlationId":""}])"}});

  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());
  const auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[1]["metodo"], "GET");
  EXPECT_EQ(p[1]["corpo"], "");
  EXPECT_EQ(p[1]["caminho"],
            "/bancos/api/sb/v1/bank-slips/?accountId=30306294&limit=1000&limit=3&status=PAID"
            "&startDueDate=01/03/2024&endDueDate=31/03/2024&startPaymentDate=02/04/2024&endPaymentDate=09/04/2024");

  TListaVidoZizaveRetornoWS& lista = *boleto.ListaRetornoWeb();
  ASSERT_EQ(lista.Count(), 2);
  // In the list reading the number stands alone; the digit "9" is not appended as it is for a
  // registration.
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.NossoNumero, "11");
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.NossoNumeroCorrespondente, "c-11");
  // A pixInfo that is not an object leaves the field empty instead of failing the whole reading.
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.emv, "");
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.Vencimento, EncodeDate(2024, 3, 5));
  EXPECT_EQ(lista[1]->DadosRet.IDBoleto.NossoNum, "12");
  EXPECT_EQ(lista[1]->DadosRet.TituloRet.ValorDocumento.ToDouble(), 20.5);
  EXPECT_EQ(lista[1]->DadosRet.TituloRet.NossoNumeroCorrespondente, "");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(lista[i]->HTTPResultCode, 200) << i;

  // Open titles by registration date; without a page index one limit only.
  lista.Clear();
  f->IndiceContinuidade = 0;
  f->IndicadorSituacao = 1;
  // A zero start date switches the range off. The final dates set above are still in the filter,
  // yet neither endDueDate nor endPaymentDate appears in the second query.
  f->DataVencimento()->DataInicio = 0;
  f->DataMovimento()->DataInicio = 0;
  f->DataRegistro()->DataInicio = EncodeDate(2024, 1, 2);
  f->DataRegistro()->DataFinal = EncodeDate(2024, 1, 20);
  EXPECT_TRUE(ws.Enviar());
  EXPECT_EQ(Ultimo()["caminho"],
            "/bancos/api/sb/v1/bank-slips/?accountId=30306294&limit=1000&status=CREATED"
            "&startDate=02/01/2024&endDate=20/01/2024");
}

// Feeds answers straight into the reader, with no server. One reader serves the whole test, so
// each block sets the status and text again and reads into a return object of its own.
TEST_F(BTGPactual, LeituraDeRespostasERejeicoes) {
  TVozuTitulo* t = Titulo();
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  TRetornoEnvio_BTGPactual leitor(&boleto);
  leitor.DadosEnvio = R"({"amount":1})";

  // 201 to a registration: nothing read, the answer kept.
  {
    TVidoZizaveRetornoWS r;
    leitor.HTTPResultCode = 201;
    leitor.SetRetWS(R"([{"ourNumber":"1","barCode":"208"}])");
    EXPECT_TRUE(leitor.LerRetorno(&r));
    EXPECT_EQ(ordered_json::parse(r.JSON), ordered_json::parse(R"([{"ourNumber":"1","barCode":"208"}])"));
    EXPECT_EQ(r.DadosEnvio, R"({"amount":1})");
    EXPECT_EQ(r.DadosRet.TituloRet.CodBarras, "");
    EXPECT_EQ(r.DadosRet.TituloRet.NossoNumero, "");
  }
  // An error answer: the first element's code and message, one rejection per error.
  {
    TVidoZizaveRetornoWS r;
    leitor.HTTPResultCode = 422;
    leitor.SetRetWS(R"([{"_errorCode":"VAL-01","_message":"Dados invalidos","_errors":[)"
                    R"({"_code":"E1","_field":"payer.taxId","_message":"CPF invalido"},)"
                    R"({"_code":"E2","_field":"dueDate","_message":"Data passada"}]}])");
    // A true result means that the answer could be read, not that the bank accepted the request;
    // acceptance has to be judged from the status and the rejection list.
    EXPECT_TRUE(leitor.LerRetorno(&r));
    // The outer code and message go to the return itself, while each entry of "_errors" becomes a
    // rejection with its code, field and message. The bank sends no offending value, so Valor
    // stays empty.
    EXPECT_EQ(r.CodRetorno, "VAL-01");
    EXPECT_EQ(r.MsgRetorno, "Dados invalidos");
    ASSERT_EQ(r.ListaRejeicao.Count(), 2);
    EXPECT_EQ(r.ListaRejeicao[1]->Codigo, "E2");
    EXPECT_EQ(r.ListaRejeicao[1]->Campo, "dueDate");
    EXPECT_EQ(r.ListaRejeicao[1]->Mensagem, "Data passada");
    EXPECT_EQ(r.ListaRejeicao[1]->Valor, "");
  }
  // Empty answers by code.
  struct Vazio {
    int Codigo;
    const char* Mensagem;
  };
  const Vazio vazios[] = {
      {401, "Não autorizado/Autenticado"},
      {403, "Não Autorizado"},
      {404, "Informação não encontrada"},
      {406, "O recurso de destino não possui uma representação atual que seria aceitável"},
      {500, "Erro de Servidor, Aplicação está fora"},
      {501, "O servidor não oferece suporte à funcionalidade necessária para atender à solicitação"},
      {502, nullptr},
  };
  for (const Vazio& v : vazios) {
    TVidoZizaveRetornoWS r;
    leitor.HTTPResultCode = v.Codigo;
    leitor.SetRetWS("");
    // An empty body counts as readable. The meaning is taken from the status alone, and a code
    // without a text, such as 502, yields no rejection.
    EXPECT_TRUE(leitor.LerRetorno(&r));
    if (v.Mensagem == nullptr) {
      EXPECT_EQ(r.ListaRejeicao.Count(), 0) << v.Codigo;
      continue;
    }
    ASSERT_EQ(r.ListaRejeicao.Count(), 1) << v.Codigo;
    EXPECT_EQ(r.ListaRejeicao[0]->Codigo, std::to_string(v.Codigo));
    EXPECT_EQ(r.ListaRejeicao[0]->Mensagem, v.Mensagem);
    EXPECT_EQ(r.ListaRejeicao[0]->Ocorrencia, std::to_string(v.Codigo) + " - " + v.Mensagem);
  }
  // What is no JSON array: the reader's false, the status kept.
  for (const char* ruim : {"<html><body>503</body></html>", R"([{"ourNumber":"1")", R"({"ourNumber":"1"})"}) {
    // Three ways to fail: markup, an array cut short, and a valid object where an array is
    // required. The status must survive in each, since it is then the one clue to what happened.
    TVidoZizaveRetornoWS r;
    leitor.HTTPResultCode = 202;
    leitor.SetRetWS(ruim);
    EXPECT_FALSE(leitor.LerRetorno(&r)) << ruim;
    EXPECT_EQ(r.HTTPResultCode, 202) << ruim;
    EXPECT_EQ(r.ListaRejeicao.Count(), 0) << ruim;
  }
  // The same through the list reading.
  cfg->Operacao = TOperacao::tpConsulta;
  leitor.HTTPResultCode = 200;
  leitor.SetRetWS("<html>");
  EXPECT_FALSE(leitor.LerListaRetorno());
  // Even a failed list reading adds one record, so the caller can still find the HTTP status
  // there.
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
  EXPECT_EQ((*boleto.ListaRetornoWeb())[0]->HTTPResultCode, 200);
  (void)t;
}

}  // namespace
