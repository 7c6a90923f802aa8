// The C6 bank-slip client against the banks' stand-in: client-credentials
// token, partner header, registration checks and body in order, the
// alteration, cancellation and detail requests, and the readings.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/banks/C6.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorBancos.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using nlohmann::ordered_json;
using vero::rtl::EncodeDate;

namespace {

const char* const cSegredo = "c6-S3gr3d0";

// GoogleTest builds a new fixture for each test, so a title added in one test never reaches
// another. A test scripts the answers with Cenario, adds a title with Titulo, then either sends
// through TBoletoWS and inspects the recorded requests, or only builds the body with Gerar.
class C6 : public vero::testsupport::TTesteClienteWS {
 protected:
  // Sandbox addresses carry an extra /sb, so a recorded path shows which environment the client
  // chose: /bancos/api/sb/... can only come from the SandBox entry.
  C6()
      : recurso("[C6]\nProducao=" + Servidor().URL("api") + "\nSandBox=" + Servidor().URL("api", "/sb") +
                "\nTokenProducao=" + Servidor().URL("token") + "\nTokenSandBox=" + Servidor().URL("token", "/sb") +
                "\n") {}

  void SetUp() override {
    Servidor().Reiniciar();
    Cenario(json::array());
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoC6);
    boleto.Cedente()->CedenteWS()->ClientID = "c6-id";
    boleto.Cedente()->CedenteWS()->ClientSecret = cSegredo;
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // Selects the sandbox pair of addresses, which is why the paths expected below contain /sb.
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    LogParanoico();
  }

  // The client credentials go in with every scenario, so a test may change the answers halfway and
  // still obtain a token. An empty array scripts no answer, which is enough where only the request
  // is examined.
  void Cenario(const json& ARespostas) {
    Servidor().DefinirCenario(
        {{"clientes", {{{"client_id", "c6-id"}, {"client_secret", cSegredo}}}}, {"respostas", ARespostas}});
  }

  // Adds a title that passes the registration checks, with payer data that needs normalising:
  // padding, a lower-case state, punctuated documents, texts over the limits and a house number
  // that is not numeric. Discount, interest, fine and instructions are left for the test to set.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SeuNumero = "AB12";
    t->SetCarteira("15");
    t->SetVencimento(EncodeDate(2024, 8, 20));
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(350.75));
    // The bank's identifier for the slip. Alteration, cancellation and detail requests put it in
    // their path, as in bank_slips/slip-77.
    t->NossoNumeroCorrespondente = "slip-77";
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "  Joaquim Pereira da Silva Sauro Filho Neto  ";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua das Palmeiras Imperiais do Jardim Botanico";
    s->Numero = "42A";
    s->Complemento = "Bloco B apartamento 1203 fundos";
    s->Cidade = "Rio de Janeiro";
    s->UF = " rj ";
    s->CEP = "22460-030";
    s->Email = "joaquim@vero.test";
    return t;
  }

  // Returns the request body without sending anything. CriarClasses has to run first, because the
  // title is then handed to the bank client that ClienteWS returns.
  std::string Gerar(TBoletoWS& ws, TVozuTitulo* t) {
    ws.CriarClasses(TVozuTipoCobranca::cobBancoC6);
    ws.ClienteWS()->Titulos = t;
    return ws.ClienteWS()->GerarRemessa();
  }

  // Being a member, it outlives the TBoletoWS objects that the tests create as locals, so the
  // addresses stay in place while they work.
  vero::testsupport::TRecursoServicosTeste recurso;
};

TEST_F(C6, RegistroComTokenCabecalhoDoParceiroECorpoEmOrdem) {
  TVozuTitulo* t = Titulo();
  // Covers three rules at once: the 90-character line is cut to 80, the padded one is trimmed, and
  // only the first four of the six are sent.
  t->Mensagem = {"Linha 1", std::string(90, 'x'), "  Linha 3  ", "Linha 4", "Linha 5", "Linha 6"};
  t->CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
  t->ValorDesconto = vero::rtl::Currency::FromDouble(10);
  // Five days before the due date of the 20th, hence dead_line 5 in the discount.
  t->DataDesconto = EncodeDate(2024, 8, 15);
  // A monthly amount is sent as a daily one: 30 / 30 = 1. No interest date is set, so its
  // dead_line falls back to 1.
  t->CodigoMoraJuros = TVozuCodigoJuros::cjValorMensal;
  t->ValorMoraJuros = 30;
  t->PercentualMulta = 2;
  // Three days after the due date, hence dead_line 3 in the fine.
  t->DataMulta = EncodeDate(2024, 8, 23);
  Cenario({{{"metodo", "POST"}, {"caminho", "/bancos/api/"},
            {"corpo", R"({"id":"c6-slip-1","bar_code":"3369.1234 5678","digitable_line":"33690.12345 67890",)"
                      R"("our_number":"000000000123","billing_scheme":"3","due_date":"2024-08-20",)"
                      R"("external_reference_id":"AB12"})"}}});
  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());

  const auto p = Servidor().Pedidos();
  // Fatal on a mismatch, since the lines below index both entries: the token request first, then
  // the registration.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["rota"], "token");
  EXPECT_EQ(p[0]["caminho"], "/bancos/token/sb/v1/auth");
  EXPECT_EQ(p[0]["origem_parametros"], "corpo");
  EXPECT_EQ(p[0]["formulario"], json::parse(R"([["client_id","c6-id"],["client_secret","c6-S3gr3d0"],)"
                                            R"(["grant_type","client_credentials"]])"));
  EXPECT_TRUE(p[0]["conferido"].get<bool>());

  EXPECT_EQ(p[1]["metodo"], "POST");
  EXPECT_EQ(p[1]["caminho"], "/bancos/api/sb/v1/bank_slips/");
  EXPECT_TRUE(p[1]["bearer_valido"].get<bool>());
  EXPECT_TRUE(TemCabecalho(p[1], "partner-software-name: ProjetoVozu"));
  EXPECT_TRUE(TemCabecalho(p[1], "Accept: application/json"));
  EXPECT_EQ(p[1]["tipo"], "application/json");
  const std::string corpo = p[1]["corpo"];
  // ordered_json compares objects member by member in sequence, so a change of order in the body
  // fails here, while 10 and 10.0 still count as equal. The name keeps 33 characters, the street
  // 40, and the number "42A" becomes 0.
  EXPECT_EQ(ordered_json::parse(corpo), ordered_json::parse(R"({"external_reference_id":"AB12","amount":350.75,
      "due_date":"2024-08-20","instructions":["Linha 1",")" + std::string(80, 'x') + R"(","Linha 3","Linha 4"],
      "discount":{"discount_type":"V","first":{"value":10,"dead_line":5}},
      "interest":{"type":"V","value":1,"dead_line":1},
      "fine":{"type":"P","value":2,"dead_line":3},
      "payer":{"name":"Joaquim Pereira da Silva Sauro Fi","tax_id":"12345678909",
        "address":{"street":"Rua das Palmeiras Imperiais do Jardim Bo","number":0,"complement":"Bloco B apartamento 1203",
        "city":"Rio de Janeiro","state":"RJ","zip_code":"22460030"},"email":"joaquim@vero.test"}})"));
  // Sent as "0", the title then takes the number the bank assigned.
  EXPECT_EQ(t->GetNossoNumero(), "000000000123");

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpInclui);
  // The result keeps the very text the server received, not a rebuilt equivalent.
  EXPECT_EQ(r->DadosEnvio, corpo);
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "336912345678");
  EXPECT_EQ(tr.LinhaDig, "336901234567890");
  EXPECT_EQ(tr.NossoNumero, "000000000123");
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "c6-slip-1");
  // The id is stored twice; this copy has the same meaning as the title field that later requests
  // use in their path.
  EXPECT_EQ(tr.NossoNumeroCorrespondente, "c6-slip-1");
  EXPECT_EQ(tr.Carteira, "3");
  // Scheme "3" sets the flag; the detail test below shows "1" leaving it false.
  EXPECT_TRUE(tr.EsquemaCobranca);
  // The answer does carry external_reference_id, but the reading does not copy it here.
  EXPECT_EQ(tr.SeuNumero, "");
  EXPECT_EQ(tr.Vencimento, EncodeDate(2024, 8, 20));

  const std::string log = Log();
  // Finding the request line proves that the log was written, without which the two absence checks
  // below would pass on an empty log.
  EXPECT_NE(log.find("URL: [POST]"), std::string::npos);
  EXPECT_EQ(log.find(cSegredo), std::string::npos);
  EXPECT_EQ(log.find(p[0]["access_token"].get<std::string>()), std::string::npos);
}

// First checks the interest object for each code by building bodies only, then sends one
// alteration per occurrence and checks that its body holds just the altered member.
TEST_F(C6, JurosPorCodigoEAlteracoesPorOcorrencia) {
  TVozuTitulo* t = Titulo();
  t->Sacado()->Numero = "1500";
  t->Sacado()->Email = "";
  // With interest from the 22nd and the due date on the 20th, dead_line is 2 throughout. A daily
  // rate is turned into a monthly one, 0.033 * 30 = 0.99, and an exempt title sends 0 even though
  // its value is 4.
  struct Juros {
    TVozuCodigoJuros codigo;
    double valor;
    const char* esperado;
  } juros[] = {
      {TVozuCodigoJuros::cjValorDia, 1.5, R"({"type":"V","value":1.5,"dead_line":2})"},
      {TVozuCodigoJuros::cjTaxaMensal, 3, R"({"type":"P","value":3,"dead_line":2})"},
      {TVozuCodigoJuros::cjTaxaDiaria, 0.033, R"({"type":"P","value":0.99,"dead_line":2})"},
      {TVozuCodigoJuros::cjIsento, 4, R"({"type":"V","value":0,"dead_line":2})"},
  };
  t->DataMoraJuros = EncodeDate(2024, 8, 22);
  for (const Juros& j : juros) {
    SCOPED_TRACE(j.esperado);
    t->CodigoMoraJuros = j.codigo;
    t->ValorMoraJuros = j.valor;
    TBoletoWS ws(&boleto);
    const ordered_json o = ordered_json::parse(Gerar(ws, t));
    EXPECT_EQ(o["interest"], ordered_json::parse(j.esperado));
    EXPECT_EQ(o["payer"]["address"]["number"], 1500);
    // Members without content are left out altogether rather than sent empty or null.
    EXPECT_FALSE(o["payer"].contains("email"));
    EXPECT_FALSE(o.contains("instructions"));
    EXPECT_FALSE(o.contains("discount"));
    EXPECT_FALSE(o.contains("fine"));
  }

  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaDiaria;
  t->ValorMoraJuros = 0.033;
  // Zero stands for no date, so dead_line goes back to 1 in the alterations.
  t->DataMoraJuros = 0;
  // An occurrence with nothing to send, such as a fine of 0 or a title with no discount, or one
  // without a member here, such as protest, still produces a PUT, with an empty object as its
  // body.
  struct Alteracao {
    TVozuTipoOcorrencia ocorrencia;
    double multa;
    const char* corpo;
  } alteracoes[] = {
      {TVozuTipoOcorrencia::toRemessaAlterarVencimento, 0, R"({"due_date":"2024-08-20"})"},
      {TVozuTipoOcorrencia::toRemessaAlterarValorTitulo, 0, R"({"amount":350.75})"},
      {TVozuTipoOcorrencia::toRemessaAlterarJurosMora, 0, R"({"interest":{"type":"P","value":0.99,"dead_line":1}})"},
      {TVozuTipoOcorrencia::toRemessaAlterarMulta, 0, "{}"},
      {TVozuTipoOcorrencia::toRemessaAlterarMulta, 2.5, R"({"fine":{"type":"P","value":2.5,"dead_line":1}})"},
      {TVozuTipoOcorrencia::toRemessaAlterarDesconto, 0, "{}"},
      {TVozuTipoOcorrencia::toRemessaProtestar, 0, "{}"},
  };
  TBoletoWS ws(&boleto);
  for (const Alteracao& a : alteracoes) {
    SCOPED_TRACE(a.corpo);
    t->OcorrenciaOriginal()->Tipo = a.ocorrencia;
    t->PercentualMulta = a.multa;
    // The outcome is not checked, because no answer is scripted; only the recorded request
    // matters.
    ws.Enviar();
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], "PUT");
    EXPECT_EQ(p["caminho"], "/bancos/api/sb/v1/bank_slips/slip-77");
    EXPECT_EQ(ordered_json::parse(p["corpo"].get<std::string>()), ordered_json::parse(a.corpo));
  }
}

TEST_F(C6, CancelamentoEDetalheSemCorpoEOperacoesRecusadas) {
  // The returned pointer is not needed: the title is already in the list that Enviar works
  // through.
  Titulo();
  // The detail as the bank answers it.
  Cenario(json::array({{{"metodo", "GET"}, {"caminho", "/bancos/api/sb/v1/bank_slips/slip-77"},
                        {"corpo", R"({"id":"slip-77"})"}}}));
  // Write-off and cancellation lead to the same request, and none of the three operations carries
  // a body.
  struct Caso {
    TOperacao op;
    const char* metodo;
    const char* caminho;
  } casos[] = {
      {TOperacao::tpBaixa, "PUT", "/bancos/api/sb/v1/bank_slips/slip-77/cancel"},
      {TOperacao::tpCancelar, "PUT", "/bancos/api/sb/v1/bank_slips/slip-77/cancel"},
      {TOperacao::tpConsultaDetalhe, "GET", "/bancos/api/sb/v1/bank_slips/slip-77"},
  };
  TBoletoWS ws(&boleto);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caminho);
    boleto.Configuracoes()->WebService()->Operacao = c.op;
    ws.Enviar();
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], c.metodo);
    EXPECT_EQ(p["caminho"], c.caminho);
    EXPECT_EQ(p["corpo"], "");
  }
  // Taken before the refused operations, so the comparison at the end shows that none of them
  // reached the server, not even for a token.
  const size_t antes = Servidor().Pedidos().size();
  for (TOperacao op : {TOperacao::tpConsulta, TOperacao::tpPIXCriar, TOperacao::tpPIXCancelar,
                       TOperacao::tpPIXConsultar, TOperacao::tpTicket}) {
    boleto.Configuracoes()->WebService()->Operacao = op;
    EXPECT_THROW(ws.Enviar(), EVidoZizaveWSException);
  }
  // Repeats one refused operation to check the message, which EXPECT_THROW does not look at.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  try {
    ws.Enviar();
    ADD_FAILURE();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoW_C6Operação CONSULTA_BOLETO nao Implementado para este Banco");
  }
  EXPECT_EQ(Servidor().Pedidos().size(), antes);
}

// Each row breaks a single rule and expects its message; the last row is accepted. Rows are
// checked one title at a time.
TEST_F(C6, RegistroRecusadoAntesDeEnviar) {
  // The bad CPF and CNPJ differ from valid ones only in the last check digit: 12345678900 against
  // ...09, 11222333000180 against ...81. The last document, "123", has the length of neither and
  // passes unchanged. An own number of "0" is accepted just like an unset one.
  struct Caso {
    const char* seuNumero;
    const char* nossoNumero;
    const char* carteira;
    const char* documento;
    const char* email;
    const char* mensagem;  // null: accepted
  } casos[] = {
      {"A-1", "", "15", "12345678909", "", "Campo SeuNumero [a-zA-Z0-9] é inválido min. 1 max. 10!"},
      {"ABCDEFGHIJK", "", "15", "12345678909", "", "Campo SeuNumero [a-zA-Z0-9] é inválido min. 1 max. 10!"},
      {"", "", "15", "12345678909", "", "Campo SeuNumero [a-zA-Z0-9] é inválido min. 1 max. 10!"},
      {"A1", "123", "15", "12345678909", "",
       "Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!"},
      {"A1", "", "1", "12345678909", "",
       "Campo Carteira é inválido obrigatóriamente deve ser informado valor 15. Não previsto outra carteira na API!"},
      {"A1", "", "15", "12345678900", "", "Campo CNPJCPF (CPF) do Pagador é inválido!"},
      {"A1", "", "15", "11222333000180", "", "Campo CNPJCPF (CNPJ) do Pagador é inválido!"},
      {"A1", "", "15", "11222333000181", "sem-arroba", "Campo Email do Pagador é inválido!"},
      {"A1", "0", "15", "123", "", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.seuNumero + std::string("/") + c.documento);
    // Removes the previous row's title, which would otherwise be sent again and fail with its own
    // message.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    t->SeuNumero = c.seuNumero;
    // An empty string here means that the setter is not called at all.
    if (*c.nossoNumero != 0) t->SetNossoNumero(c.nossoNumero);
    t->SetCarteira(c.carteira);
    t->Sacado()->CNPJCPF = c.documento;
    t->Sacado()->Email = c.email;
    TBoletoWS ws(&boleto);
    if (c.mensagem == nullptr) {
      EXPECT_EQ(ordered_json::parse(Gerar(ws, t))["payer"]["tax_id"], "123");
      continue;
    }
    try {
      ws.Enviar();
      ADD_FAILURE();
    } catch (const EVidoZizaveWSException& e) {
      // Validation must raise something other than the web service exception. That type is caught
      // first so that the general handler below cannot hide it.
      ADD_FAILURE() << "the general exception is expected: " << e.what();
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

// Reads a complete detail into the title's result, then goes through failing or unusable answers,
// checking both what sending reports and what the reader alone returns.
TEST_F(C6, DetalheLidoEErrosDoBanco) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  // Two payments are listed to show that only the first is used: the result has 351.5 on the 19th,
  // not the sum and not the later date. The second discount is missing on purpose.
  const std::string detalhe = R"({"id":"slip-77","bar_code":"33691","digitable_line":"33690","our_number":"9",
    "billing_scheme":"1","due_date":"2024-08-20","amount":350.75,"emission_date":"2024-08-01T12:00:00",
    "status":"PAID","payments":[{"date":"2024-08-19","amount":351.5},{"date":"2024-08-30","amount":1}],
    "interest":{"type":"P","value":1.25,"dead_line":3},"fine":{"type":"V","value":7.5,"dead_line":1},
    "discount":{"first":{"discount_type":"V","value":5,"dead_line":10},"third":{"value":1.5,"dead_line":2}},
    "payer":{"name":"Joaquim","tax_id":"12345678909","email":"j@vero.test",
      "address":{"street":"Rua A","number":42,"city":"Rio","state":"RJ","zip_code":"22460030"}}})";
  Cenario({{{"metodo", "GET"}, {"caminho", "/bancos/api/"}, {"corpo", detalhe}}});
  TVozuTitulo* t = Titulo();
  {
    // The client is gone before the checks, so the result must belong to the title and not to the
    // client.
    TBoletoWS ws(&boleto);
    EXPECT_TRUE(ws.Enviar());
  }
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpConsultaDetalhe);
  EXPECT_FALSE(tr.EsquemaCobranca);
  EXPECT_EQ(tr.Carteira, "1");
  // Raw counts ten-thousandths: 350.75 * 10000 = 3507500.
  EXPECT_EQ(tr.ValorDocumento.Raw(), 3507500);
  EXPECT_DOUBLE_EQ(tr.ValorAtual, 350.75);
  // The one payment date fills the credit, write-off and movement dates alike.
  EXPECT_EQ(tr.DataCredito, EncodeDate(2024, 8, 19));
  EXPECT_EQ(tr.DataBaixa, EncodeDate(2024, 8, 19));
  EXPECT_EQ(tr.DataMovimento, EncodeDate(2024, 8, 19));
  EXPECT_EQ(tr.ValorPago.Raw(), 3515000);
  EXPECT_EQ(tr.ValorRecebido.Raw(), 3515000);
  // The time of day in emission_date is dropped.
  EXPECT_EQ(tr.DataRegistro, EncodeDate(2024, 8, 1));
  EXPECT_EQ(tr.EstadoTituloCobranca, "PAID");
  EXPECT_EQ(tr.CodigoMoraJuros, TVozuCodigoJuros::cjTaxaMensal);
  EXPECT_EQ(tr.ValorMoraJuros.Raw(), 12500);
  // Due date plus dead_line: the 20th plus 3 days. The fine below works the same way with 1 day.
  EXPECT_EQ(tr.DataMoraJuros, EncodeDate(2024, 8, 23));
  // For a fine of type V the 7.5 is stored here as well as in ValorMulta, so MultaValorFixo must
  // be read to know that it is an amount and not a percentage.
  EXPECT_DOUBLE_EQ(tr.PercentualMulta, 7.5);
  EXPECT_TRUE(tr.MultaValorFixo);
  EXPECT_EQ(tr.ValorMulta.Raw(), 75000);
  EXPECT_EQ(tr.DataMulta, EncodeDate(2024, 8, 21));
  EXPECT_EQ(tr.CodigoDesconto, TVozuCodigoDesconto::cdValorFixo);
  EXPECT_EQ(tr.ValorDesconto.Raw(), 50000);
  EXPECT_EQ(tr.DataDesconto, EncodeDate(2024, 8, 30));
  // A discount level absent from the answer stays at zero without stopping the next one from being
  // read.
  EXPECT_EQ(tr.ValorDesconto2.Raw(), 0);
  EXPECT_EQ(tr.ValorDesconto3.Raw(), 15000);
  EXPECT_EQ(tr.DataDesconto3, EncodeDate(2024, 8, 22));
  EXPECT_EQ(tr.Sacado.NomeSacado, "Joaquim");
  EXPECT_EQ(tr.Sacado.Numero, "42");
  EXPECT_EQ(tr.Sacado.Logradouro, "Rua A");
  EXPECT_EQ(tr.Sacado.UF, "RJ");
  EXPECT_EQ(tr.Sacado.CEP, "22460030");
  EXPECT_EQ(tr.Sacado.Bairro, "");
  EXPECT_EQ(tr.Sacado.Email, "j@vero.test");

  // "resultado" is what the reader returns, true once the answer parses as JSON; "recusa" is what
  // sending reports. They can differ: {"outro":1} parses, yet is refused for lacking every
  // identifying member. The 400 is not refused, because it brings a rejection from the bank.
  struct Caso {
    int codigo;
    const char* corpo;
    bool html, resultado;
    int rejeicoes;
    const char* recusa;  // what the refused answer lacked; empty: it stands
  } casos[] = {
      {400, R"({"status":400,"correlation_id":"corr-9","title":"Bad Request","type":"validation",)"
            R"("detail":"amount must be positive","id":"nao-lido"})",
       false, true, 1, ""},
      {500, R"({"message":"sem status"})", false, true, 0, "A resposta não é de sucesso nem traz rejeição do banco (HTTP 500)"},
      {200, R"({"id":"slip-77","bar_code")", false, false, 0, "A resposta não é JSON (HTTP 200)"},
      {503, "", true, false, 0, "A resposta não é JSON (HTTP 503): <!DOCTYPE html>"},
      // JSON, but not the boleto.
      {200, R"({"outro":1})", false, true, 0, "A resposta não traz o membro id ou bar_code ou digitable_line ou our_number"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    boleto.ListadeBoletos()->Clear();
    json resposta = {{"metodo", "GET"}, {"caminho", "/bancos/api/"}, {"codigo", c.codigo}};
    if (c.html) resposta["html"] = true; else resposta["corpo"] = c.corpo;
    Cenario(json::array({resposta}));
    TVozuTitulo* u = Titulo();
    TBoletoWS ws(&boleto);
    // RecusaEnvio performs the sending, so the result fields below are filled only after this
    // line.
    vero::testsupport::ConferirRecusa(vero::testsupport::RecusaEnvio(ws), c.recusa);
    TVidoZizaveRetornoWS* e = u->RetornoWeb();
    EXPECT_EQ(e->HTTPResultCode, c.codigo);
    // Fatal on a mismatch, so the rejection is never indexed in a list of another size.
    ASSERT_EQ(e->ListaRejeicao.Count(), c.rejeicoes);
    if (c.rejeicoes == 1) {
      // Shows where each member of the error body ends up: status, correlation_id with a prefix,
      // title, type and detail, in that order.
      const TVidoZizaveRejeicao& j = *e->ListaRejeicao[0];
      EXPECT_EQ(j.Codigo, "400");
      EXPECT_EQ(j.Versao, "Correlation_id:corr-9");
      EXPECT_EQ(j.Mensagem, "Bad Request");
      EXPECT_EQ(j.Campo, "validation");
      EXPECT_EQ(j.Ocorrencia, "amount must be positive");
    }
    // The 400 and the cut-off 200 both contain an id, but it must not be taken for a slip number.
    EXPECT_EQ(e->DadosRet.TituloRet.NossoNumeroCorrespondente, "");
    // Reads the answer the client still holds into a fresh result, so it has to come after the
    // sending and use the same ws.
    TVidoZizaveRetornoWS outro;
    EXPECT_EQ(ws.LeitorRetorno()->LerRetorno(&outro), c.resultado);
  }
}

}  // namespace
