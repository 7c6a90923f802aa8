// Itau's client against the banks' stand-in: the token request, the
// requests as received (method, path, headers, body members in order), the
// answers read back, and a paranoid log without the credentials.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/runtime/DateTime.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

namespace vero::boleto::ws {
// Declared here so that TearDown can register this text again. The extern is needed because a
// const pointer at namespace scope would otherwise have internal linkage.
extern const char* const cTextoServicosWS;
}

namespace {

using nlohmann::json;
using namespace vero::boleto;
using namespace vero::boleto::ws;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::testsupport::TServidorBancos;

// Both values are distinctive enough for the log search to find them if they leaked. The client id
// has two roles: it goes in the token form and is sent again as the API key header.
const char* const cClientID = "itau-chave-api-7781";
const char* const cSegredo = "itau-segredo-5512";

// Drives the bank's client through complete exchanges over HTTP. A test prepares an answer with
// Responder, fills the boleto, calls Enviar, then checks both ends: the requests the server
// recorded and the records the client filled from the answer. Results stay on the boleto, either
// on the title or in the list of returns, because the sending object is gone once Enviar has
// returned.
class ItauServidor : public ::testing::Test {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    // All API entries share one root and just the token has its own, so the remaining path shows
    // which service the client chose.
    const std::string api = Servidor().Base() + "/bancos/api";
    vero::documents::RegistrarRecurso(cNomeRecursoServicosWS, "[Itau]\nProducao=" + api + "\nSeguro=" + api +
                                                                  "\nCloudSeguro=" + api + "\nCloudBoletos=" + api +
                                                                  "\nSandBox=" + api + "\nToken=" +
                                                                  Servidor().Base() + "/bancos/token\n");
    // The server accepts this one client; Responder must repeat it because a scenario holds
    // clients and answers together.
    Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", cClientID}, {"client_secret", cSegredo}}})}});
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->VersaoDF = "V2";
    ws->SetArquivoCA(Servidor().ArquivoAC());
    // The client certificate comes from a password-protected PFX here. The name that the server
    // reads from it is checked in the registration test.
    ws->SetUseCertificateHTTP(true);
    ws->SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    ws->SetSenha(vero::testsupport::cSenhaClienteSefaz);
    // The log goes to the test's own folder, so Log sees the exchanges of the current test alone.
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
    boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
    TVozuCedente* c = boleto.Cedente();
    // Branch, account padded to seven digits and check digit form the beneficiary id: 1234,
    // 0012345 and 1 give 123400123451, as expected in bodies and queries.
    c->SetAgencia("1234");
    c->SetConta("12345");
    c->ContaDigito = "1";
    c->CedenteWS()->ClientID = cClientID;
    c->CedenteWS()->ClientSecret = cSegredo;
  }
  void TearDown() override {
    // The table is registered globally by name, so the regular text is put back for whatever runs
    // next in the same process.
    vero::documents::RegistrarRecurso(cNomeRecursoServicosWS, vero::boleto::ws::cTextoServicosWS);
  }
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }
  // Sets a single answer for one path. No method is given, so the same helper serves the POST of a
  // registration and the GET of a query. Call it before Enviar.
  void Responder(const std::string& caminho, const std::string& corpo) {
    Servidor().DefinirCenario({{"clientes", json::array({{{"client_id", cClientID}, {"client_secret", cSegredo}}})},
                               {"respostas", json::array({{{"caminho", caminho}, {"corpo", corpo}, {"tipo", "application/json"}}})}});
  }
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("109");
    t->SetNossoNumero("12345678");
    t->SetVencimento(EncodeDate(2024, 3, 10));
    t->DataDocumento = EncodeDate(2024, 3, 1);
    // Currency holds four decimals, so raw 123400 is 12.34. The body writes that in cents over 17
    // digits, 00000000000001234.
    t->SetValorDocumento(Currency::FromRaw(123400));
    // Lower case on purpose: the species must still be recognised and sent as code 01.
    t->EspecieDoc = "dm";
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Ana";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Bairro = "Centro";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    s->CEP = "01001000";
    return t;
  }
  // Returns an empty text when the file does not exist, so a check that something is absent needs
  // a second check that something is present.
  std::string Log() const {
    std::ifstream f(pasta.Path("log") + "/ArqBoletoWS.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static bool TemCabecalho(const json& p, const std::string& linha) {
    return vero::testsupport::TemCabecalhoPedido(p, linha);
  }
  // A new TBoletoWS is made per call, so nothing in it carries over between two sends in one test.
  bool Enviar() {
    TBoletoWS ws(&boleto);
    return ws.Enviar();
  }

  // Members are destroyed in reverse order, so the boleto goes before the folder that its log path
  // points into.
  vero::testsupport::TToolSandbox pasta;
  TVidoZizave boleto;
};

// The token comes first (client credentials in the form body), then the
// registration with the bearer and Itau's two headers; both over the
// configured client certificate.
TEST_F(ItauServidor, InclusaoPIXComTokenCabecalhosECorpoEmOrdem) {
  Responder("/bancos/api/pix_recebimentos_conciliacoes/v2/boletos_pix",
            R"({"data":{"dado_boleto":{"codigo_carteira":"109","valor_total_titulo":"00000000000001234",)"
            R"("dados_individuais_boleto":[{"id_boleto_individual":"ID-9","numero_nosso_numero":"12345678",)"
            R"("codigo_barras":"34191","numero_linha_digitavel":"34191.09","data_vencimento":"2024-03-10"}]},)"
            R"("dados_qrcode":{"emv":"00020101","txid":"TX-1","location":"pix.exemplo/1"}}})");
  // Routes the registration to the boletos_pix service; the key set next is what fills
  // dados_qrcode.
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  boleto.Cedente()->PIX()->Chave = "chave@pix";
  TVozuTitulo* t = Titulo();
  // The guarantor's address is left incomplete on purpose: missing parts are sent as empty
  // strings, not omitted.
  TVozuSacadoAvalista* a = t->Sacado()->SacadoAvalista();
  a->NomeAvalista = "Beto";
  a->CNPJCPF = "12.345.678/0001-95";
  a->Logradouro = "Av B";
  a->Numero = "5";
  // Percentages are written over twelve digits with five decimals, so 2 becomes 000000200000 and
  // the 0.5 interest below becomes 000000050000.
  t->PercentualMulta = 2;
  // One day after the due date of 10 March, which gives quantidade_dias_multa 1; the interest date
  // gives its day count in the same way.
  t->DataMulta = EncodeDate(2024, 3, 11);
  t->ValorMoraJuros = 0.5;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->DataMoraJuros = EncodeDate(2024, 3, 11);
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->DataDesconto = EncodeDate(2024, 3, 5);
  // Raw 10000 is 1.00, sent as 00000000000000100.
  t->ValorDesconto = Currency::FromRaw(10000);
  EXPECT_TRUE(Enviar());

  const std::vector<json> pedidos = Servidor().Pedidos();
  // Fatal on mismatch, because the token and the registration are taken by index below.
  ASSERT_EQ(pedidos.size(), 2u);
  const json& token = pedidos[0];
  EXPECT_EQ(token["metodo"], "POST");
  EXPECT_EQ(token["caminho"], "/bancos/token/api/oauth/token");
  EXPECT_EQ(token["grant_type"], "client_credentials");
  EXPECT_EQ(token["origem_parametros"], "corpo");
  EXPECT_EQ(token["tipo"], "application/x-www-form-urlencoded");
  // json::array is needed: a plain brace list of string pairs would be turned into an object,
  // losing both the list form and the order of the fields.
  EXPECT_EQ(token["formulario"], json::array({{"grant_type", "client_credentials"}, {"client_id", cClientID},
                                              {"client_secret", cSegredo}}));
  EXPECT_TRUE(token["conferido"].get<bool>()) << token.dump();

  const json& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/api/pix_recebimentos_conciliacoes/v2/boletos_pix");
  EXPECT_TRUE(p["bearer_valido"].get<bool>()) << p.dump();
  EXPECT_TRUE(TemCabecalho(p, "Authorization: Bearer " + p["bearer"].get<std::string>())) << p["cabecalhos"].dump();
  EXPECT_TRUE(TemCabecalho(p, std::string("x-itau-apikey: ") + cClientID)) << p["cabecalhos"].dump();
  // The correlation header carries the client id as well, so the same value is expected in both
  // bank headers.
  EXPECT_TRUE(TemCabecalho(p, std::string("x-itau-correlationID: ") + cClientID)) << p["cabecalhos"].dump();
  EXPECT_EQ(p["tipo"], "application/json");
  EXPECT_EQ(p["certificado_cn"], "06.157.250/0001-16");
  EXPECT_EQ(p["json_membros"], json::array({"etapa_processo_boleto", "beneficiario", "dado_boleto", "dados_qrcode"}));
  // Compared as raw text, so member order, digit widths and number or text form all count. The
  // wallet goes as the number 109 while amounts go as padded text. With SeuNumero unset,
  // texto_seu_numero takes the bank number, and street and house number are joined in one field.
  EXPECT_EQ(p["corpo"],
            R"({"etapa_processo_boleto":"efetivacao","beneficiario":{"id_beneficiario":"123400123451"},)"
            R"("dado_boleto":{"descricao_instrumento_cobranca":"boleto_pix","tipo_boleto":"a vista",)"
            R"("codigo_carteira":109,"valor_total_titulo":"00000000000001234","codigo_especie":"01",)"
            R"("valor_abatimento":"00000000000000000","data_emissao":"2024-03-01",)"
            R"("indicador_pagamento_parcial":false,"quantidade_maximo_parcial":0,"desconto_expresso":"False",)"
            R"("pagador":{"pessoa":{"nome_pessoa":"Ana","tipo_pessoa":{"codigo_tipo_pessoa":"F",)"
            R"("numero_cadastro_pessoa_fisica":"12345678909"}},"endereco":{"nome_logradouro":"Rua A 10",)"
            R"("nome_bairro":"Centro","nome_cidade":"Sao Paulo","sigla_UF":"SP","numero_CEP":"01001000"}},)"
            R"("sacador_avalista":{"pessoa":{"nome_pessoa":"Beto","tipo_pessoa":{"codigo_tipo_pessoa":"J",)"
            R"("numero_cadastro_nacional_pessoa_juridica":"12345678000195"}},"endereco":{"nome_logradouro":"Av B 5",)"
            R"("nome_bairro":"","nome_cidade":"","sigla_UF":"","numero_CEP":""}},)"
            R"("dados_individuais_boleto":[{"numero_nosso_numero":"12345678","data_vencimento":"2024-03-10",)"
            R"("valor_titulo":"00000000000001234","texto_uso_beneficiario":"0","texto_seu_numero":"12345678"}],)"
            R"("multa":{"codigo_tipo_multa":"02","percentual_multa":"000000200000","quantidade_dias_multa":1},)"
            R"("juros":{"codigo_tipo_juros":"90","quantidade_dias_juros":1,"percentual_juros":"000000050000"},)"
            R"("desconto":{"codigo_tipo_desconto":"01","descontos":[{"data_desconto":"2024-03-05",)"
            R"("valor_desconto":"00000000000000100"}]},)"
            R"("recebimento_divergente":{"codigo_tipo_autorizacao":"03","codigo_tipo_recebimento":"P"}},)"
            R"("dados_qrcode":{"chave":"chave@pix"}})");

  TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->DadosRet.TituloRet.Carteira, "109");
  // The 17-digit text is read back as cents, so the amount returns to the raw value the title
  // started with.
  EXPECT_EQ(r->DadosRet.TituloRet.ValorDocumento.Raw(), 123400);
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "ID-9");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "34191");
  EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "34191.09");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "12345678");
  EXPECT_EQ(r->DadosRet.TituloRet.Vencimento, EncodeDate(2024, 3, 10));
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "00020101");
  EXPECT_EQ(r->DadosRet.TituloRet.Tx_ID, "TX-1");
  EXPECT_EQ(r->DadosRet.TituloRet.url_Pix, "pix.exemplo/1");

  // Paranoid logging wrote both exchanges, none of the credentials.
  const std::string log = Log();
  // Checked first to prove that the log holds the exchange; the absence checks below would
  // otherwise pass on an empty file.
  EXPECT_NE(log.find("boletos_pix"), std::string::npos) << log;
  EXPECT_EQ(log.find(cSegredo), std::string::npos) << log;
  // The client id counts as a credential here too, since it leaves in the token form and in two
  // request headers.
  EXPECT_EQ(log.find(cClientID), std::string::npos) << log;
  EXPECT_EQ(log.find(p["bearer"].get<std::string>()), std::string::npos) << log;
}

// The detail query: GET with the query items and no body; the last element
// of the answer read, with its payments and write-off.
TEST_F(ItauServidor, ConsultaDetalheLeOUltimoElemento) {
  // The first element holds an id alone, so a reader that took it instead of the last would fail
  // on the id and find no dates or amounts.
  Responder("/bancos/api/boletoscash/v2/boletos",
            R"({"data":[{"id_boleto":"X-1"},{"id_boleto":"X-2","dado_boleto":{"data_emissao":"2024-03-01",)"
            R"("valor_abatimento":"1.50","descricao_instrumento_cobranca":"boleto",)"
            R"("dados_individuais_boleto":[{"situacao_geral_boleto":"Paga","numero_nosso_numero":"12345678",)"
            R"("data_vencimento":"2024-03-10","texto_seu_numero":"SN1","codigo_barras":"341","numero_linha_digitavel":"341.1",)"
            R"("valor_titulo":"12.34"}],"pagamentos_cobranca":[{"data_inclusao_pagamento":"2024-03-09T10:20:30",)"
            R"("valor_pago_total_cobranca":"13.00","valor_pago_juro_cobranca":"0.66"}],)"
            R"("baixa":{"data_inclusao_alteracao_baixa":"2024-03-12T08:00:00","motivo_baixa":"Baixa por ter sido liquidado"}}}]})");
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  Titulo();
  EXPECT_TRUE(Enviar());
  // The token request comes before it, so the query is the last one recorded.
  const json p = Servidor().Pedidos().back();
  EXPECT_EQ(p["metodo"], "GET");
  // The title is identified by beneficiary, wallet and bank number together, and view=specific
  // distinguishes this query from the list.
  EXPECT_EQ(p["caminho"],
            "/bancos/api/boletoscash/v2/boletos?id_beneficiario=123400123451&codigo_carteira=109&nosso_numero=12345678"
            "&view=specific");
  EXPECT_EQ(p["corpo"], "");
  EXPECT_TRUE(TemCabecalho(p, std::string("x-itau-apikey: ") + cClientID));
  EXPECT_TRUE(p["bearer_valido"].get<bool>());

  const TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  const TVidoZizaveTituloRet& t = r->DadosRet.TituloRet;
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "X-2");
  EXPECT_EQ(t.DataRegistro, EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.SeuNumero, "SN1");
  // This service writes amounts with a decimal point, 12.34, unlike the padded cents of
  // registration; both must end up as raw 123400.
  EXPECT_EQ(t.ValorDocumento.Raw(), 123400);
  EXPECT_EQ(t.ValorPago.Raw(), 130000);
  // The figures agree: 12.34 plus 0.66 interest is the 13.00 paid. The interest is expected in
  // both this field and ValorOutrasDespesas.
  EXPECT_EQ(t.ValorMoraJuros.Raw(), 6600);
  EXPECT_EQ(t.ValorOutrasDespesas.Raw(), 6600);
  // The time of day is kept here, for the credit and for the write-off below.
  EXPECT_EQ(t.DataCredito, vero::rtl::EncodeDateTime(2024, 3, 9, 10, 20, 30, 0));
  EXPECT_EQ(t.DataBaixa, vero::rtl::EncodeDateTime(2024, 3, 12, 8, 0, 0, 0));
  // The write-off reason, in capitals, takes precedence over the general situation "Paga" in the
  // same answer, and the code is that of the reason.
  EXPECT_EQ(t.EstadoTituloCobranca, "BAIXA POR TER SIDO LIQUIDADO");
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "10");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "341.1");
}

// The registered-titles list: one answer per element, paging from "page".
TEST_F(ItauServidor, ListaDeRegistradosPaginada) {
  Responder("/bancos/api/boletoscash/v2/boletos",
            R"({"page":{"page":1,"total_pages":2},"data":[)"
            R"({"id_boleto":"A","dado_boleto":{"data_emissao":"2024-01-31","dados_individuais_boleto":[)"
            R"({"situacao_geral_boleto":"Em Aberto","numero_nosso_numero":"1","valor_titulo":"10.00",)"
            R"("local_pagamento":"Pagavel em qualquer banco"}],)"
            R"("pagador":{"pessoa":{"nome_pessoa":"Ana","tipo_pessoa":{"codigo_tipo_pessoa":"F",)"
            R"("numero_cadastro_pessoa_fisica":"12345678909"}},"endereco":{"nome_cidade":"Sao Paulo","sigla_UF":"SP"}}}},)"
            R"({"id_boleto":"B","dado_boleto":{"dados_individuais_boleto":[{"situacao_geral_boleto":"Baixada",)"
            R"("numero_nosso_numero":"2"}],"pagamentos_cobranca":[{"data_inclusao_pagamento":"2024-02-02",)"
            R"("valor_pago_total_cobranca":20}]}}]})");
  TVozuWebService* w = boleto.Configuracoes()->WebService();
  // No title is created in this test: a list query depends on the filter alone and puts its
  // results in the boleto's list of returns.
  w->Operacao = TOperacao::tpConsulta;
  w->FiltroConsulta()->IndicadorSituacao = 0;
  // The registration start date becomes data_inclusao, and the list asks for view=full.
  w->FiltroConsulta()->DataRegistro()->DataInicio = EncodeDate(2024, 1, 31);
  EXPECT_TRUE(Enviar());
  const json p = Servidor().Pedidos().back();
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["caminho"], "/bancos/api/boletoscash/v2/boletos?id_beneficiario=123400123451&data_inclusao=2024-01-31&view=full");
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 2);
  const TVidoZizaveRetornoWS* a = boleto.ListaRetornoWeb()->Objects(0);
  // Page 1 of 2 means that more follow, so the next index is 2.
  EXPECT_TRUE(a->IndicadorContinuidade);
  EXPECT_EQ(a->ProximoIndice, 2);
  EXPECT_EQ(a->DadosRet.IDBoleto.Identificador, "A");
  EXPECT_EQ(a->DadosRet.TituloRet.DataRegistro, EncodeDate(2024, 1, 31));
  // The situation text is translated to a code: "Em Aberto" to 01 here and "Baixada" to 09 in the
  // second element.
  EXPECT_EQ(a->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "01");
  EXPECT_EQ(a->DadosRet.TituloRet.ValorDocumento.Raw(), 100000);
  // The place of payment is stored as the one line of the message list.
  EXPECT_EQ(a->DadosRet.TituloRet.Mensagem, std::vector<std::string>{"Pagavel em qualquer banco"});
  EXPECT_EQ(a->DadosRet.TituloRet.Sacado.NomeSacado, "Ana");
  EXPECT_EQ(a->DadosRet.TituloRet.Sacado.CNPJCPF, "12345678909");
  EXPECT_EQ(a->DadosRet.TituloRet.Sacado.Cidade, "Sao Paulo");
  const TVidoZizaveRetornoWS* b = boleto.ListaRetornoWeb()->Objects(1);
  EXPECT_EQ(b->DadosRet.IDBoleto.Identificador, "B");
  EXPECT_EQ(b->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "09");
  // The second element has no write-off part; its payment date is read as the movement date.
  EXPECT_EQ(b->DadosRet.TituloRet.DataMovimento, EncodeDate(2024, 2, 2));
  // The amount paid is a JSON number in this answer, not text as in the detail, and 20 must still
  // read as 20.00.
  EXPECT_EQ(b->DadosRet.TituloRet.ValorPago.Raw(), 200000);
}

// A refused token raises the token client's own message; a token client
// that gives no token (the application's event left it empty) raises the
// client's class name and its text. Nothing else is sent either way.
TEST_F(ItauServidor, TokenRecusadoOuAusenteNaoEnviaOTitulo) {
  // The server knows the other secret, so the token request itself is answered with 401.
  boleto.Cedente()->CedenteWS()->ClientSecret = "outro";
  Titulo();
  try {
    Enviar();
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Falha na Autenticação: HTTP_Code=401 Erro=Credenciais invalidas");
  }
  // One request in total: the failed token stopped the send before the title went out.
  ASSERT_EQ(Servidor().Pedidos().size(), 1u);
  EXPECT_EQ(Servidor().Pedidos()[0]["rota"], "token");

  // Clears the recorded token request, so that the final check covers the second half alone.
  Servidor().Reiniciar();
  // The event takes the place of the token request and receives token and expiry by reference.
  // Leaving both untouched means that there is no token, and not even a token request reaches the
  // server.
  boleto.OnPrecisaAutenticar = [](std::string&, vero::rtl::TDateTime&) {};
  try {
    Enviar();
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    // No error text is available in this case, so the message ends right after the colon.
    EXPECT_STREQ(e.what(), "TBoletoW_Itau_APIErro ao gerar token de Autenticação: ");
  }
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

// A registration answered with JSON that holds neither the answer's data
// nor the boleto's is refused, naming both, instead of a blank record.
TEST_F(ItauServidor, InclusaoSemODadoDoBoletoRecusada) {
  // Well-formed JSON with status 200, so neither the parser nor the status would stop it; just the
  // missing members do.
  Responder("/bancos/api/pix_recebimentos_conciliacoes/v2/boletos_pix", R"({"outro":{}})");
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  boleto.Cedente()->PIX()->Chave = "chave@pix";
  Titulo();
  // A marker value, so that a send that raises nothing shows up as a clear mismatch in the
  // comparison below.
  std::string erro = "(nenhum)";
  try {
    Enviar();
  } catch (const std::exception& e) {
    erro = e.what();
  }
  // The message quotes the status and the received text, which lets a user see what the bank sent.
  EXPECT_EQ(erro, "Erro ao obter resposta do webservice.\r\nA resposta não traz o membro data ou dado_boleto "
                  "(HTTP 200): {\"outro\":{}}");
  // Token and registration both went out: the refusal comes from reading the answer, after the
  // bank has already received the title.
  EXPECT_EQ(Servidor().Pedidos().size(), 2u);
}

}  // namespace
