// The Safra gateway client against the banks' stand-in: the password-grant
// token, the correlation header, the registration body in order, the list
// query, the refused operations, and what the reader makes of small answers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/banks/Safra.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "testsupport/ServidorBancos.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using nlohmann::ordered_json;
using vero::rtl::EncodeDate;

namespace {

const char* const cCorrelacao = "Safra-Correlation-ID: 24bc20f6-3b24-7568-b494-8ff527cd1b1b";

// The two environments get different paths, "/hm" being added for homologation only, so a recorded
// path shows which address the client chose. SetUp selects homologation, and tests that need
// production change Ambiente before sending.
class Safra : public vero::testsupport::TTesteClienteWS {
 protected:
  Safra()
      : recurso("[Safra]\nProducao=" + Servidor().URL("api") + "\nHomologacao=" + Servidor().URL("api", "/hm") +
                "\nTokenProducao=" + Servidor().URL("token") + "\nTokenHomologacao=" + Servidor().URL("token", "/hm") +
                "\n") {}

  void SetUp() override {
    Servidor().Reiniciar();
    // The user must match KeyUser and ClientSecret below, because the client sends its secret as
    // the password too. Later scenarios in these tests replace this one and therefore repeat the
    // entry.
    Servidor().DefinirCenario({{"usuarios", {{{"username", "safra-user"}, {"password", "S3nh4-Safra"}}}}});
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoSafra);
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia("0001");
    c->SetConta("000123");
    c->ContaDigito = "4";
    c->CedenteWS()->ClientID = "safra-id";
    c->CedenteWS()->ClientSecret = "S3nh4-Safra";
    c->CedenteWS()->KeyUser = "safra-user";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    // The log is made as detailed as possible, so that the search for secrets in the registration
    // test means something.
    LogParanoico();
  }

  // Several texts are longer than the registration body keeps, so that the cuts become visible
  // there. Tests that call this in a loop clear the list first, as each call adds a title.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SeuNumero = "PEDIDO-12345";
    t->SetCarteira("1");
    t->SetNossoNumero("123456789");
    t->SetVencimento(EncodeDate(2024, 7, 10));
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(200));
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Comercio de Tecidos e Aviamentos do Vale Ltda";
    s->CNPJCPF = "11.222.333/0001-81";
    s->Logradouro = "Avenida Governador Jorge Lacerda";
    s->Numero = "1500";
    s->Complemento = "Sala 12";
    s->Bairro = "Itoupavazinha";
    s->Cidade = "Jaragua do Sul do Norte";
    s->UF = "SC";
    s->CEP = "89250-000";
    s->Email = "financeiro@tecidos.test";
    return t;
  }

  // Derives the expected "numero" from the bank's printed form of the number: digits only, and at
  // most the first 15 of them.
  std::string NossoNumeroImpresso(TVozuTitulo* t) {
    return vero::foundation::OnlyNumber(boleto.Banco()->FormataNossoNumero(t)).substr(0, 15);
  }

  // Built in the constructor, so the addresses are in place before SetUp and stay until the
  // fixture is destroyed.
  vero::testsupport::TRecursoServicosTeste recurso;
};

TEST_F(Safra, RegistroComTokenDeSenhaCabecalhoDeCorrelacaoECorpoEmOrdem) {
  TVozuTitulo* t = Titulo();
  t->SetDiasDeProtesto(5);
  t->ValorAbatimento = vero::rtl::Currency::FromDouble(1.5);
  // 10.125 goes with two decimals, half to even; the second has no date.
  t->DataDesconto = EncodeDate(2024, 7, 5);
  t->ValorDesconto = vero::rtl::Currency::FromDouble(10.125);
  t->ValorDesconto2 = vero::rtl::Currency::FromDouble(3);
  // A fixed fine of 5.00 on 200.00 is a rate of 2.5.
  t->MultaValorFixo = true;
  // With MultaValorFixo set this field holds an amount in spite of its name: 5 / 200 x 100 gives
  // the taxaMulta of 2.5 in the body.
  t->PercentualMulta = 5;
  t->DataMulta = EncodeDate(2024, 7, 11);
  t->ValorMoraJuros = 0.07;
  t->DataMoraJuros = EncodeDate(2024, 7, 11);
  Servidor().DefinirCenario(
      {{"usuarios", {{{"username", "safra-user"}, {"password", "S3nh4-Safra"}}}},
       {"respostas", {{{"metodo", "POST"}, {"caminho", "/bancos/api/hm/gateway/cobrancas/v1/boletos"},
                       {"corpo", R"({"data":{"codigoBarras":"42291000000000000000000000000000000000000000",)"
                                 R"("numero":"000123456789","numeroCliente":"PEDIDO-123"}})"}}}}});
  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());

  const auto p = Servidor().Pedidos();
  // One token request and then the registration. The indexes below rest on that order, and the
  // assertion stops the test before a shorter list is indexed.
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["rota"], "token");
  EXPECT_EQ(p[0]["caminho"], "/bancos/token/hm/gateway/v1/oauth2/token");
  EXPECT_EQ(p[0]["origem_parametros"], "corpo");
  // The form is held as a list of pairs, so the order of the fields is checked too, along with the
  // refresh_token that is sent empty.
  EXPECT_EQ(p[0]["formulario"], json::parse(R"([["client_id","safra-id"],["username","safra-user"],)"
                                            R"(["password","S3nh4-Safra"],["refresh_token",""],["grant_type","password"]])"));
  // The client identifies itself by Basic authentication as well, so the secret travels both in
  // this header and in the form.
  EXPECT_EQ(p[0]["basic"], json::parse(R"(["safra-id","S3nh4-Safra"])"));
  EXPECT_TRUE(p[0]["conferido"].get<bool>());
  EXPECT_FALSE(TemCabecalho(p[0], cCorrelacao));

  EXPECT_EQ(p[1]["metodo"], "POST");
  EXPECT_EQ(p[1]["caminho"], "/bancos/api/hm/gateway/cobrancas/v1/boletos");
  EXPECT_TRUE(p[1]["bearer_valido"].get<bool>());
  EXPECT_TRUE(TemCabecalho(p[1], cCorrelacao));
  EXPECT_TRUE(TemCabecalho(p[1], "Accept: application/json"));
  EXPECT_EQ(p[1]["tipo"], "application/json");
  const std::string corpo = p[1]["corpo"];
  // ordered_json compares members in order, which plain json does not, so a moved field fails
  // here. Texts are cut without trimming: the name goes from 45 to 40 characters, the district
  // from 13 to 10, and the city from 23 to 15, which leaves its last blank. Street, number and
  // complement are joined and cut at 40, just before "Sala 12". The branch is padded to five
  // digits, while the account loses its leading zeros.
  EXPECT_EQ(ordered_json::parse(corpo), ordered_json::parse(R"({"agencia":"00001","conta":"123","documento":{
      "numero":")" + NossoNumeroImpresso(t) + R"(","numeroCliente":"PEDIDO-123","diasDevolucao":90,"especie":"01",
      "dataVencimento":"2024-07-10","valor":200,"codigoMoeda":9,"quantidadeDiasProtesto":5,"campoLivre":"",
      "fidc":0,"danfe":"","valorAbatimento":1.5,
      "desconto":{"data":"2024-07-05","valor":10.12,"tipoDesconto":1},
      "multa":{"dataMulta":"2024-07-11","taxaMulta":2.5,"dataJuros":"2024-07-11","taxaJuros":0.07},
      "pagador":{"nome":"Comercio de Tecidos e Aviamentos do Vale","tipoPessoa":"J","numeroDocumento":"11222333000181",
        "email":"financeiro@tecidos.test","endereco":{"logradouro":"Avenida Governador Jorge Lacerda, 1500, ",
        "bairro":"Itoupavazi","cidade":"Jaragua do Sul ","uf":"SC","cep":"89250000"}},
      "mensagem":{"posicao":1,"mensagem":""}}})"));

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  // The record keeps the sent text byte for byte, not a reformatted copy.
  EXPECT_EQ(r->DadosEnvio, corpo);
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "42291000000000000000000000000000000000000000");
  EXPECT_EQ(r->DadosRet.TituloRet.CodBarras, "42291000000000000000000000000000000000000000");
  // The number is read as text, so its leading zeros survive, and it is stored in both IDBoleto
  // and TituloRet.
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "000123456789");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "000123456789");
  EXPECT_EQ(r->DadosRet.TituloRet.SeuNumero, "PEDIDO-123");
  // The scripted data has no typeable line, and none is worked out from the bar code.
  EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "");

  // Neither the password nor the bearer reaches the log.
  const std::string log = Log();
  // Proves that the request was logged, so that the absences checked next are not those of an
  // empty log.
  EXPECT_NE(log.find("URL: [POST]"), std::string::npos);
  EXPECT_EQ(log.find("S3nh4-Safra"), std::string::npos);
  // The secret could also reach the log inside the encoded Basic credentials, where the plain
  // search above would miss it.
  EXPECT_EQ(log.find(vero::foundation::EncodeBase64("safra-id:S3nh4-Safra")), std::string::npos);
  // Taken from the recorded request because the token is not known beforehand.
  const std::string bearer = p[1]["bearer"];
  EXPECT_EQ(log.find(bearer), std::string::npos);
}

TEST_F(Safra, CorpoSemDescontoNemMultaEComJurosSoEContaDeProducao) {
  // The account differs by environment: production sends it with its check digit, 123 and 4 giving
  // "1234", and homologation sends "123" alone. The interest value decides whether a multa member
  // is expected.
  struct Caso {
    TTipoAmbienteWS ambiente;
    double juros;
    const char* conta;
    const char* multa;  // null: left out
  } casos[] = {
      {TTipoAmbienteWS::tawsProducao, 0, "1234", nullptr},
      {TTipoAmbienteWS::tawsHomologacao, 0.5, "123", R"({"dataJuros":"1899-12-30","taxaJuros":0.5})"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.conta);
    // Both rounds share the fixture's component, so the title of the round before has to go first.
    boleto.ListadeBoletos()->Clear();
    boleto.Configuracoes()->WebService()->Ambiente = c.ambiente;
    TVozuTitulo* t = Titulo();
    t->ValorMoraJuros = c.juros;
    // An amount without a date is no discount.
    t->ValorDesconto = vero::rtl::Currency::FromDouble(2);
    TBoletoWS ws(&boleto);
    // Creates the bank's client without sending, so that the body can be taken straight from
    // GerarRemessa. The client exists only after this call, and it needs its title set before it
    // builds the body.
    ws.CriarClasses(TVozuTipoCobranca::cobBancoSafra);
    ws.ClienteWS()->Titulos = t;
    const ordered_json o = ordered_json::parse(ws.ClienteWS()->GerarRemessa());
    EXPECT_EQ(o["conta"], c.conta);
    ASSERT_TRUE(o["documento"].contains("desconto"));
    // An amount without a date still writes the member, but with the type alone: neither date nor
    // value goes out.
    EXPECT_EQ(o["documento"]["desconto"], ordered_json::parse(R"({"tipoDesconto":1})"));
    if (c.multa == nullptr) {
      // With no fine and zero interest the whole member is left out.
      EXPECT_FALSE(o["documento"].contains("multa"));
    } else {
      // Interest alone is enough for the member. The title sets no interest date, so the zero date
      // goes out as 1899-12-30, and the two fine fields are absent.
      EXPECT_EQ(o["documento"]["multa"], ordered_json::parse(c.multa));
    }
  }
  // With no discount amount at all the member disappears, unlike the amount without a date above.
  boleto.ListadeBoletos()->Clear();
  TVozuTitulo* t = Titulo();
  TBoletoWS ws(&boleto);
  ws.CriarClasses(TVozuTipoCobranca::cobBancoSafra);
  ws.ClienteWS()->Titulos = t;
  EXPECT_FALSE(ordered_json::parse(ws.ClienteWS()->GerarRemessa())["documento"].contains("desconto"));
}

TEST_F(Safra, ConsultaPorTituloESemTituloEmProducao) {
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsProducao;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  // The first entry is paid and has the full set of fields; the second is open and has few, which
  // shows what a record holds when members are absent.
  const std::string lista = R"({"content":[
    {"codigoBarras":"4229A","linhaDigitavel":"42290.A","nossoNumero":"111","dataVencimento":"2024-07-10",
     "valorNominal":200.5,"valorTotalRecebimento":201.75,"mora":{"valor":0.07},"multa":{"taxa":2.12346},
     "seuNumero":"S1","dataEmissao":"2024-06-01","situacao":"PAGO","dataHoraSituacao":"2024-07-12T09:30:00",
     "pagador":{"nome":"Ana","cidade":"Blumenau","uf":"SC","bairro":"Velha","cep":"89000000","numero":"7",
                "logradouro":"Rua B","cpfCnpj":"12345678909"}},
    {"nossoNumero":"222","valorNominal":50,"valorTotalRecebimento":0,"situacao":"EM ABERTO",
     "dataHoraSituacao":"2024-06-02T08:00:00"}]})";
  // Tied to the method and not to a path, since the query strings differ between the sends below.
  Servidor().DefinirCenario({{"usuarios", {{{"username", "safra-user"}, {"password", "S3nh4-Safra"}}}},
                             {"respostas", {{{"metodo", "GET"}, {"corpo", lista}}}}});
  // Without a title the assignor's agency and account narrow the list.
  {
    TBoletoWS ws(&boleto);
    EXPECT_TRUE(ws.Enviar());
  }
  auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["caminho"], "/bancos/token/gateway/v1/oauth2/token");
  EXPECT_EQ(p[1]["metodo"], "GET");
  // The query pads the account to eight digits and leaves out the check digit, whereas the
  // production registration body sends "1234".
  EXPECT_EQ(p[1]["caminho"], "/bancos/api/gateway/cobrancas/v1/boletos?agencia=00001&conta=00000123");
  EXPECT_EQ(p[1]["corpo"], "");
  EXPECT_TRUE(TemCabecalho(p[1], cCorrelacao));

  TListaVidoZizaveRetornoWS& respostas = *boleto.ListaRetornoWeb();
  // One record for each entry of "content", in the order of the answer.
  ASSERT_EQ(respostas.Count(), 2);
  const TVidoZizaveRetornoWS& r = *respostas[0];
  const TVidoZizaveTituloRet& a = r.DadosRet.TituloRet;
  EXPECT_EQ(r.HTTPResultCode, 200);
  EXPECT_FALSE(r.IndicadorContinuidade);
  EXPECT_EQ(r.DadosRet.IDBoleto.CodBarras, "4229A");
  EXPECT_EQ(a.LinhaDig, "42290.A");
  EXPECT_EQ(a.NossoNumero, "111");
  EXPECT_EQ(a.Vencimento, EncodeDate(2024, 7, 10));
  // Raw() counts ten-thousandths: 200.5 x 10000 = 2005000, and the interest of 0.07 further down
  // gives 700.
  EXPECT_EQ(a.ValorDocumento.Raw(), 2005000);
  EXPECT_DOUBLE_EQ(a.ValorAtual, 200.5);
  // Paid: the nominal amount, not the amount received, and the write-off date.
  EXPECT_EQ(a.ValorPago.Raw(), 2005000);
  // For a paid title the single dataHoraSituacao fills the write-off, movement and credit dates,
  // with its time of 09:30 dropped.
  EXPECT_EQ(a.DataBaixa, EncodeDate(2024, 7, 12));
  EXPECT_EQ(a.DataMovimento, EncodeDate(2024, 7, 12));
  EXPECT_EQ(a.DataCredito, EncodeDate(2024, 7, 12));
  EXPECT_EQ(a.ValorMoraJuros.Raw(), 700);
  // The rate is rounded to four decimals: 2.12346 becomes 2.1235.
  EXPECT_DOUBLE_EQ(a.PercentualMulta, 2.1235);
  EXPECT_EQ(a.SeuNumero, "S1");
  EXPECT_EQ(a.DataRegistro, EncodeDate(2024, 6, 1));
  EXPECT_EQ(a.EstadoTituloCobranca, "PAGO");
  EXPECT_EQ(a.Sacado.NomeSacado, "Ana");
  EXPECT_EQ(a.Sacado.Logradouro, "Rua B");
  EXPECT_EQ(a.Sacado.CNPJCPF, "12345678909");
  const TVidoZizaveTituloRet& b = respostas[1]->DadosRet.TituloRet;
  EXPECT_EQ(b.NossoNumero, "222");
  // An open title has neither a paid amount nor a write-off date, yet its dataHoraSituacao still
  // gives the movement date.
  EXPECT_EQ(b.ValorPago.Raw(), 0);
  EXPECT_EQ(b.DataBaixa, 0);
  EXPECT_EQ(b.DataMovimento, EncodeDate(2024, 6, 2));

  // With titles: once per title, narrowed by its number and client number.
  TVozuTitulo* t1 = Titulo();
  TVozuTitulo* t2 = Titulo();
  // An empty client number drops numeroCliente from the query instead of sending it without a
  // value.
  t2->SeuNumero = "";
  t2->SetNossoNumero("77");
  {
    TBoletoWS ws(&boleto);
    ws.Enviar();
  }
  p = Servidor().Pedidos();
  // The recorded requests add up over both sends: 2 from the first, then one token and one query
  // for each of the two titles, 2 + 1 + 2 = 5.
  ASSERT_EQ(p.size(), 5u);  // a new dispatcher asks a new token
  // The client number goes in full here, "PEDIDO-12345", while the registration body cuts it to
  // ten characters.
  EXPECT_EQ(p[3]["caminho"], "/bancos/api/gateway/cobrancas/v1/boletos?agencia=00001&conta=00000123&numero=" +
                                 t1->GetNossoNumero() + "&numeroCliente=PEDIDO-12345");
  EXPECT_EQ(p[4]["caminho"], "/bancos/api/gateway/cobrancas/v1/boletos?agencia=00001&conta=00000123&numero=" +
                                 t2->GetNossoNumero());
}

TEST_F(Safra, OperacoesRecusadasAntesDeEnviar) {
  Titulo();
  for (TOperacao op : {TOperacao::tpAltera, TOperacao::tpBaixa, TOperacao::tpConsultaDetalhe, TOperacao::tpPIXCriar,
                       TOperacao::tpCancelar, TOperacao::tpTicket}) {
    boleto.Configuracoes()->WebService()->Operacao = op;
    TBoletoWS ws(&boleto);
    try {
      ws.Enviar();
      // Reached only when the send did not throw, so an operation that slipped through is reported
      // by its number.
      ADD_FAILURE() << static_cast<int>(op);
    } catch (const EVidoZizaveWSException& e) {
      // The class name and "Operação" stand together without a blank in the message, so the prefix
      // is matched in that form.
      EXPECT_EQ(std::string(e.what()).rfind("TBoletoW_SafraOperação ", 0), 0u) << e.what();
    }
  }
  // The loop checks only how the message starts; this one operation is compared to the last
  // character, including the operation's name.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  TBoletoWS ws(&boleto);
  try {
    ws.Enviar();
    ADD_FAILURE();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoW_SafraOperação BAIXA_BOLETO nao Implementado para este Banco");
  }
  // None of the seven attempts reached the network, not even to ask for a token.
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

TEST_F(Safra, RejeicoesERespostasEstragadas) {
  // "versao" is compared with the record's Versao, where the reader puts the answer's "parametro".
  struct Rej {
    std::string codigo, versao, mensagem;
  };
  // "resultado" is what the reader returns, not whether the send stood. The 200 without "data" and
  // the 500 were both parsed, so they expect true although the send is refused; false goes with
  // the bodies that are not JSON.
  struct Caso {
    int codigo;
    std::string corpo;
    bool html, resultado;
    // Each entry of "violacoes" becomes one rejection whose message joins reason, property and
    // value, as in "obrigatorio de documento.valor Valor :0". Without that list, a single
    // rejection is read from codigo or code and mensagem or message.
    std::vector<Rej> rejeicoes;
    const char* recusa = "";  // what the refused answer lacked; empty: it stands
  } casos[] = {
      {400, R"({"violacoes":[{"codigo":"V1","parametro":"p1","razao":"obrigatorio","propriedade":"documento.valor","valor":"0"},
          {"codigo":"V2","parametro":"p2","razao":"invalido","propriedade":"pagador.cep","valor":"x"}],
          "data":{"numero":"9"}})",
       false, true, {{"V1", "p1", "obrigatorio de documento.valor Valor :0"}, {"V2", "p2", "invalido de pagador.cep Valor :x"}}},
      {415, R"({"violacoes":[{"codigo":"T","parametro":"","razao":"tipo","propriedade":"body","valor":"xml"}]})", false,
       true, {{"T", "", "tipo de body Valor :xml"}}},
      {404, R"({"codigo":"404.1","parametro":"conta","mensagem":"Conta inexistente"})", false, true,
       {{"404.1", "conta", "Conta inexistente"}}},
      {422, R"({"code":"E22","message":"Titulo duplicado"})", false, true, {{"E22", "", "Titulo duplicado"}}},
      {200, R"({"semData":true})", false, true, {}, "A resposta não traz o membro data (HTTP 200): {\"semData\":true}"},
      {500, R"({"codigo":"X","mensagem":"interno"})", false, true, {},
       "A resposta não é de sucesso nem traz rejeição do banco (HTTP 500)"},
      {400, R"({"violacoes":[{"codigo":"V1")", false, false, {}, "A resposta não é JSON (HTTP 400)"},
      {502, "", true, false, {}, "A resposta não é JSON (HTTP 502): <!DOCTYPE html>"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    boleto.ListadeBoletos()->Clear();
    // The path is only the start of the service route. The token route starts differently, so the
    // token is still granted and the faulty answer meets the registration.
    json resposta = {{"metodo", "POST"}, {"caminho", "/bancos/api/"}, {"codigo", c.codigo}};
    if (c.html) resposta["html"] = true; else resposta["corpo"] = c.corpo;
    Servidor().DefinirCenario({{"usuarios", {{{"username", "safra-user"}, {"password", "S3nh4-Safra"}}}},
                               {"respostas", json::array({resposta})}});
    TVozuTitulo* t = Titulo();
    TBoletoWS ws(&boleto);
    vero::testsupport::ConferirRecusa(vero::testsupport::RecusaEnvio(ws), c.recusa);
    TVidoZizaveRetornoWS* r = t->RetornoWeb();
    // Holds for refused answers as well: the record has the status and the sent text even when the
    // send ended in an error.
    EXPECT_EQ(r->HTTPResultCode, c.codigo);
    EXPECT_FALSE(r->DadosEnvio.empty());
    // The last answer is read a second time into a separate record, so that this reading does not
    // add to the rejections counted next.
    TVidoZizaveRetornoWS outro;
    EXPECT_EQ(ws.LeitorRetorno()->LerRetorno(&outro), c.resultado);
    // The counts must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(r->ListaRejeicao.Count(), static_cast<int>(c.rejeicoes.size()));
    for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
      EXPECT_EQ(r->ListaRejeicao[static_cast<int>(i)]->Codigo, c.rejeicoes[i].codigo);
      EXPECT_EQ(r->ListaRejeicao[static_cast<int>(i)]->Versao, c.rejeicoes[i].versao);
      EXPECT_EQ(r->ListaRejeicao[static_cast<int>(i)]->Mensagem, c.rejeicoes[i].mensagem);
    }
    // A rejected registration carries no title data.
    EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "");
  }
}

TEST_F(Safra, ListaComErroERespostaTruncada) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  // A rejection needs its code: the second case has a message but an empty "codigo", so it counts
  // none and the send is refused. The 404 with a full rejection stands, and a 200 without
  // "content" is refused although the reader returns true.
  struct Caso {
    int codigo;
    const char* corpo;
    bool resultado;
    int rejeicoes;
    const char* recusa;  // what the refused answer lacked; empty: it stands
  } casos[] = {
      {404, R"({"codigo":"N1","parametro":"agencia","mensagem":"Nada"})", true, 1, ""},
      {400, R"({"codigo":"","mensagem":"vazio"})", true, 0, "A resposta não é de sucesso nem traz rejeição do banco (HTTP 400)"},
      {200, R"({"content":[{"nossoNumero":"1"})", false, 0, "A resposta não é JSON (HTTP 200)"},
      {200, R"({"pageable":{}})", true, 0, "A resposta não traz o membro content (HTTP 200)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.corpo);
    // The answer list belongs to the component, which the rounds share, so it is emptied to make
    // the count below that of this round.
    boleto.ListaRetornoWeb()->Clear();
    Servidor().DefinirCenario({{"usuarios", {{{"username", "safra-user"}, {"password", "S3nh4-Safra"}}}},
                               {"respostas", {{{"metodo", "GET"}, {"codigo", c.codigo}, {"corpo", c.corpo}}}}});
    TBoletoWS ws(&boleto);
    vero::testsupport::ConferirRecusa(vero::testsupport::RecusaEnvio(ws), c.recusa);
    // Even the truncated list and the one without "content" leave one record, which is where the
    // status is kept.
    ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
    const TVidoZizaveRetornoWS& r = *(*boleto.ListaRetornoWeb())[0];
    EXPECT_EQ(r.HTTPResultCode, c.codigo);
    ASSERT_EQ(r.ListaRejeicao.Count(), c.rejeicoes);
    if (c.rejeicoes == 1) {
      EXPECT_EQ(r.ListaRejeicao[0]->Codigo, "N1");
      EXPECT_EQ(r.ListaRejeicao[0]->Versao, "agencia");
      EXPECT_EQ(r.ListaRejeicao[0]->Mensagem, "Nada");
    }
    // Comes after the checks on r, which refers into the component's list, because this second
    // reading is given no separate record to fill.
    EXPECT_EQ(ws.LeitorRetorno()->LerListaRetorno(), c.resultado);
  }
}

}  // namespace
