// The invoice API client against the banks' stand-in: client certificate
// and a token asked with the client id alone, the invoice body, a fresh
// idempotency key per inclusion, paths, list queries and the readings.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/Cora.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::ordered_json;
using vero::rtl::EncodeDate;

namespace {

// Accepts a version 4 UUID in upper case: the third group begins with 4 and the fourth with 8, 9,
// A or B, which are the version and variant marks. Braces or lower-case letters fail the match.
const std::regex kUUID("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");

// An inclusion answer as the bank gives it.
const char* const kRespostaInclusao =
    R"({"id":"inv_8E5tQ","code":"SN-7","status":"OPEN","total_amount":1234,)"
    R"("payment_options":{"bank_slip":{"barcode":"40390000012345","digitable":"40390.00001 23456",)"
    R"("our_number":"99887766554433","url":"https://pdf.example/inv_8E5tQ"}},"pix":{"emv":"00020126PIXCORA"}})";

// The certificate folder is shared by the whole suite through a static pointer, while the address
// resource, the reader and the inherited boleto are new for each test. Tests either send through
// TBoletoWS, or use Gerar to build a request and Ler to read an answer without the network.
class Cora : public vero::testsupport::TTesteClienteWS {
 protected:
  // Extracting the pair runs openssl twice, so it is done once for the suite. The tests only read
  // the two files.
  static void SetUpTestSuite() {
    chaves = new vero::testsupport::TToolSandbox("vero-cora-pem");
    vero::testsupport::ExtrairParClienteTeste(*chaves, "c.pem", "k.pem");
  }
  static void TearDownTestSuite() {
    delete chaves;
    chaves = nullptr;
  }
  // The server is reset before the scenario is set, so the scenario starts from a clean record.
  // The addresses are asked from the server at run time and have to be in the resource before a
  // client is created.
  void SetUp() override {
    Servidor().Reiniciar();
    Cenario({});
    const std::string api = Servidor().URL("api", "", true), token = Servidor().URL("token", "", true);
    // The four addresses differ in both service and environment, so a recorded path shows which
    // one was used. The client adds the rest: the homologation address ending in /stage gives
    // /bancos/api/stage/v2/invoices for the invoice and /bancos/token/stage/token for the token.
    recurso.emplace("[Cora]\nProducao=" + api + "/prod\nHomologacao=" + api + "/stage\nTokenProducao=" + token +
                    "/prod\nTokenHomologacao=" + token + "/stage\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoCora);
    boleto.Cedente()->CedenteWS()->ClientID = "cora-int-42";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetArquivoCA(Servidor().ArquivoAC());
    ws->ArquivoCRT = chaves->Path("c.pem");
    ws->ArquivoKEY = chaves->Path("k.pem");
    LogParanoico();
  }
  // Releases the address resource explicitly at the end of the test, while the boleto and the
  // reader still exist.
  void TearDown() override { recurso.reset(); }

  // The client id alone is the credential: any secret is taken.
  static void Cenario(const nlohmann::json& ARespostas) {
    // The client list goes into every scenario, so a test that sets its own answers still gets a
    // token. An empty answer list is left out altogether and the server keeps its default
    // behaviour.
    nlohmann::json c = {{"clientes", {{{"client_id", "cora-int-42"}, {"client_secret", ""}}}}};
    if (!ARespostas.empty()) c["respostas"] = ARespostas;
    Servidor().DefinirCenario(c);
  }

  // The values are chosen to show conversions: the spaces around SN-7 are trimmed, 12.34 goes out
  // as 1234 cents, and document and postal code lose their punctuation. The title number has to be
  // 0, since an inclusion with any other, such as 123, is refused in RecusasAntesDeEnviar.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SeuNumero = " SN-7 ";
    t->NumeroDocumento = "NF-100";
    t->SetVencimento(EncodeDate(2024, 3, 15));
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(12.34));
    t->SetNossoNumero("0");
    t->Detalhamento = {"Servico A", "Servico B"};
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Joana Lima";
    s->CNPJCPF = "123.456.789-09";
    s->Email = "joana@x.br";
    s->Logradouro = "Rua B";
    s->Numero = "20";
    s->Complemento = "ap 3";
    s->Bairro = "Centro";
    s->CEP = "01001-000";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    return t;
  }

  // Builds the request without sending it. Afterwards the client in ws still holds the method,
  // path and extra header it chose, which the callers inspect. The title may be null for the list
  // query, which uses the filter alone.
  std::string Gerar(TBoletoWS& ws, TVozuTitulo* t) {
    ws.CriarClasses(TVozuTipoCobranca::cobBancoCora);
    ws.ClienteWS()->Titulos = t;
    return ws.ClienteWS()->GerarRemessa();
  }
  // Valid only after CriarClasses has made this bank's client, as Gerar does. With a client of
  // another type the cast gives null, which must not be dereferenced.
  static TBoletoW_Cora& Cliente(TBoletoWS& ws) { return *dynamic_cast<TBoletoW_Cora*>(ws.ClienteWS()); }

  // Reads an answer text as the dispatcher hands it over.
  bool Ler(TVozuTitulo* t, TOperacao op, int codigo, const std::string& texto) {
    // The operation is set before the reading because the reader's result depends on it:
    // RespostasDeErro expects status 422 to give a rejection for tpCancelar and none for tpBaixa.
    // A null title selects the list reading, whose results go to the boleto's own list.
    boleto.Configuracoes()->WebService()->Operacao = op;
    leitor.HTTPResultCode = codigo;
    leitor.SetRetWS(texto);
    return t != nullptr ? leitor.LerRetorno(t->RetornoWeb()) : leitor.LerListaRetorno();
  }

  std::optional<vero::testsupport::TRecursoServicosTeste> recurso;
  // The reader keeps working on the inherited boleto, which is constructed before this member
  // because base class members come first.
  TRetornoEnvio_Cora leitor{&boleto};
  static vero::testsupport::TToolSandbox* chaves;
};

vero::testsupport::TToolSandbox* Cora::chaves = nullptr;

TEST_F(Cora, InclusaoComTokenCertificadoEChaveDeIdempotencia) {
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  TVozuTitulo* t = Titulo();
  // With a fixed fine, PercentualMulta holds an amount of money: 2.5 goes out as 250 cents under
  // "amount". Otherwise the same field is a rate, as the first case of EncargosDaInclusao shows.
  t->MultaValorFixo = true;
  t->PercentualMulta = 2.5;
  t->DataMulta = EncodeDate(2024, 3, 16);
  t->ValorMoraJuros = 1.5;
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->DataDesconto = EncodeDate(2024, 3, 10);
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->ValorDesconto = vero::rtl::Currency::FromDouble(3.5);
  // The second title has no charges. Sent right after a title that has them all, it shows whether
  // the client clears its state between two invoices.
  TVozuTitulo* t2 = Titulo();
  Cenario({{{"metodo", "POST"}, {"caminho", "/bancos/api/stage/v2/invoices"}, {"corpo", kRespostaInclusao}}});

  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());

  const auto p = Servidor().Pedidos();
  // One token request serves both inclusions, so two titles give three requests. The loop and the
  // checks below index the record up to 2, hence the ASSERT.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0]["rota"], "token");
  EXPECT_EQ(p[0]["caminho"], "/bancos/token/stage/token");
  EXPECT_EQ(p[0]["origem_parametros"], "corpo");
  // The form holds the client id and the grant type and nothing else. Together with the next
  // check, which refuses an Authorization header, this shows that no secret is sent in any form;
  // the client certificate is checked on the invoice requests.
  EXPECT_EQ(p[0]["formulario"], nlohmann::json::parse(R"([["client_id","cora-int-42"],["grant_type","client_credentials"]])"));
  for (const std::string c : p[0]["cabecalhos"]) EXPECT_NE(c.rfind("Authorization", 0), 0u) << c;

  std::set<std::string> chavesIdem;
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(p[i]["metodo"], "POST");
    EXPECT_EQ(p[i]["caminho"], "/bancos/api/stage/v2/invoices");
    EXPECT_NE(p[i]["certificado"], "");
    EXPECT_TRUE(p[i]["bearer_valido"].get<bool>());
    EXPECT_EQ(p[i]["tipo"], "application/json");
    EXPECT_TRUE(TemCabecalho(p[i], "Accept: application/json"));
    std::string chave;
    // "Idempotency-Key: " is 17 characters long, so substr(17) leaves the bare key. Without the
    // header the key stays empty and fails the UUID match.
    for (const std::string c : p[i]["cabecalhos"])
      if (c.rfind("Idempotency-Key: ", 0) == 0) chave = c.substr(17);
    EXPECT_TRUE(std::regex_match(chave, kUUID)) << chave;
    chavesIdem.insert(chave);
  }
  // A set drops duplicates, so a size of 2 proves that the two inclusions had different keys. A
  // repeated key would tell the bank that the second invoice is a retry of the first.
  EXPECT_EQ(chavesIdem.size(), 2u);

  // ordered_json keeps members in the order they were written, and its comparison takes that order
  // into account, so this pins the sequence as well as the values. Each line of Detalhamento ends
  // in CRLF, the last one included.
  EXPECT_EQ(ordered_json::parse(p[1]["corpo"].get<std::string>()), ordered_json::parse(R"({
    "code":"SN-7",
    "customer":{"name":"Joana Lima","email":"joana@x.br","document":{"identity":"12345678909","type":"CPF"},
                "address":{"street":"Rua B","number":"20","complement":"ap 3","district":"Centro",
                           "zip_code":"01001000","city":"Sao Paulo","state":"SP"}},
    "payment_terms":{"due_date":"2024-03-15","interest":{"rate":1.5},"fine":{"date":"2024-03-16","amount":250},
                     "discount":{"data":"2024-03-10","type":"FIXED","value":350}},
    "services":[{"name":"NF-100","description":"Servico A\r\nServico B\r\n","amount":1234}],
    "payment_forms":["BANK_SLIP","PIX"]})"));
  // The interest code set from the kind stays on the title.
  EXPECT_EQ(t->CodigoMora(), "2");
  // The second title: no charges, and nothing left over from the first.
  EXPECT_EQ(ordered_json::parse(p[2]["corpo"].get<std::string>())["payment_terms"],
            ordered_json::parse(R"({"due_date":"2024-03-15"})"));

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "inv_8E5tQ");
  // Only the last ten characters of the bank's number are kept: 99887766554433 becomes 7766554433.
  // A shorter one stays whole, as 123 does in LeituraDoDetalhe.
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "7766554433");
  EXPECT_EQ(r->DadosRet.IDBoleto.URLPDF, "https://pdf.example/inv_8E5tQ");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumeroCorrespondente, "inv_8E5tQ");
  EXPECT_EQ(r->DadosRet.TituloRet.CodBarras, "40390000012345");
  EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "40390.00001 23456");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "7766554433");
  EXPECT_EQ(r->DadosRet.TituloRet.SeuNumero, "SN-7");
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "00020126PIXCORA");
  // Both inclusions get the same configured answer, so the equal id here shows that each title
  // received a reading of its own.
  EXPECT_EQ(t2->RetornoWeb()->DadosRet.IDBoleto.Identificador, "inv_8E5tQ");

  // The bearer token never reaches the log.
  const std::string log = Log(), bearer = p[1]["bearer"];
  // An empty string is found in any text, so the token has to be shown to exist before its absence
  // from the log means something. The last check proves that the log was really written.
  EXPECT_FALSE(bearer.empty());
  EXPECT_EQ(log.find(bearer), std::string::npos);
  EXPECT_NE(log.find("URL: [POST]"), std::string::npos);
}

TEST_F(Cora, EncargosDaInclusao) {
  TVozuTitulo* t = Titulo();
  TBoletoWS ws(&boleto);
  // In the first case both rates stay as given: a percentage discount of 3.5 is sent as 3.5, while
  // a fixed one of 3.5 is sent as 350 cents in the inclusion test. In the second, a fine of zero
  // with a date leaves an empty object, zero interest leaves the member out, and a kind of
  // discount that isn't handled sends only its date.
  struct Caso {
    double multa;
    bool fixo;
    TVozuTipoDesconto desconto;
    double juros;
    const char* codigoMora;
    const char* esperado;  // payment_terms
  } casos[] = {
      {2, false, TVozuTipoDesconto::tdPercentualAteData, 0.5, "1",
       R"({"due_date":"2024-03-15","interest":{"rate":0.5},"fine":{"date":"2024-03-16","rate":2},)"
       R"("discount":{"data":"2024-03-10","type":"PERCENT","value":3.5}})"},
      // No interest, no percentage (an empty fine), a discount kind without value.
      {0, true, TVozuTipoDesconto::tdValorDiaCorrido, 0, nullptr,
       R"({"due_date":"2024-03-15","fine":{},"discount":{"data":"2024-03-10"}})"},
  };
  for (const Caso& c : casos) {
    t->PercentualMulta = c.multa;
    t->MultaValorFixo = c.fixo;
    t->DataMulta = EncodeDate(2024, 3, 16);
    t->DataDesconto = EncodeDate(2024, 3, 10);
    t->TipoDesconto = c.desconto;
    t->ValorDesconto = vero::rtl::Currency::FromDouble(3.5);
    t->ValorMoraJuros = c.juros;
    // A null code leaves the title as it is, so the second case still has the code 1 from the
    // first. With an interest of zero it makes no difference to the result.
    if (c.codigoMora != nullptr) t->SetCodigoMora(c.codigoMora);
    EXPECT_EQ(ordered_json::parse(Gerar(ws, t))["payment_terms"], ordered_json::parse(c.esperado)) << c.multa;
  }
  // An exempt kind gives the code 3, which this bank's layout refuses.
  TVozuTitulo* isento = Titulo();
  // The interest has to be above zero for the code to be looked at: the second case above goes
  // through without interest. The kind alone is set, and the refusal comes from the code derived
  // from it.
  isento->ValorMoraJuros = 1;
  isento->CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  try {
    Gerar(ws, isento);
    ADD_FAILURE() << "exempt code taken";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Código de Mora/Juros informado não é permitido para este banco!");
  }
  // A company payer; an empty "code" is left out.
  t->Sacado()->CNPJCPF = "11.222.333/0001-81";
  // SeuNumero is trimmed before it is tested, so a value made of spaces counts as empty. The PIX
  // indicator isn't set in this test, hence BANK_SLIP as the only payment form.
  t->SeuNumero = "  ";
  const ordered_json corpo = ordered_json::parse(Gerar(ws, t));
  EXPECT_FALSE(corpo.contains("code"));
  EXPECT_EQ(corpo["customer"]["document"], ordered_json::parse(R"({"identity":"11222333000181","type":"CNPJ"})"));
  EXPECT_EQ(corpo["payment_forms"], ordered_json::parse(R"(["BANK_SLIP"])"));
}

TEST_F(Cora, CaminhosEMetodosPorOperacao) {
  TVozuTitulo* t = Titulo();
  t->NossoNumeroCorrespondente = "inv_77";
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  TBoletoWS ws(&boleto);
  struct Caso {
    TOperacao op;
    ws::TMetodoHTTP metodo;
    const char* caminho;
  } casos[] = {
      {TOperacao::tpBaixa, ws::TMetodoHTTP::htDELETE, "/invoices/inv_77"},
      {TOperacao::tpCancelar, ws::TMetodoHTTP::htDELETE, "/invoices/inv_77"},
      {TOperacao::tpConsultaDetalhe, ws::TMetodoHTTP::htGET, "/invoices/inv_77"},
  };
  // The three operations send no body, so Gerar returns an empty text and the invoice id travels
  // in the path alone. The extra header is empty too: the idempotency key belongs to inclusions.
  for (const Caso& c : casos) {
    cfg->Operacao = c.op;
    EXPECT_EQ(Gerar(ws, t), "") << OperacaoToStr(c.op);
    EXPECT_EQ(Cliente(ws).MetodoHTTP, c.metodo) << OperacaoToStr(c.op);
    EXPECT_EQ(ws.ClienteWS()->WebServiceURL().PathURI(), c.caminho);
    EXPECT_EQ(Cliente(ws).HeaderExtra, "") << OperacaoToStr(c.op);
  }

  // Sent: the write-off reaches the invoice and carries no idempotency key.
  cfg->Operacao = TOperacao::tpBaixa;
  // The answer is a 204 with no body. Enviar still has to succeed, and the status has to reach the
  // title's record.
  Cenario({{{"metodo", "DELETE"}, {"caminho", "/bancos/api/stage/v2/invoices/inv_77"}, {"codigo", 204}}});
  EXPECT_TRUE(ws.Enviar());
  const nlohmann::json ultimo = Ultimo();
  EXPECT_EQ(ultimo["metodo"], "DELETE");
  EXPECT_EQ(ultimo["caminho"], "/bancos/api/stage/v2/invoices/inv_77");
  for (const std::string c : ultimo["cabecalhos"]) EXPECT_NE(c.rfind("Idempotency-Key", 0), 0u) << c;
  EXPECT_EQ(t->RetornoWeb()->HTTPResultCode, 204);

  // Production: its own hosts.
  cfg->Ambiente = TTipoAmbienteWS::tawsProducao;
  TBoletoWS wsProducao(&boleto);
  cfg->Operacao = TOperacao::tpConsultaDetalhe;
  // The client fills in its addresses while building the request, so Gerar has to run before they
  // are read. The configured base gets /v2 for the invoices and /token for the token service.
  Gerar(wsProducao, t);
  EXPECT_EQ(wsProducao.ClienteWS()->WebServiceURL().URLProducao, Servidor().URL("api", "", true) + "/prod/v2");
  EXPECT_EQ(wsProducao.ClienteWS()->OAuth()->WebServiceURL().URLProducao,
            Servidor().URL("token", "", true) + "/prod/token");
}

TEST_F(Cora, RecusasAntesDeEnviar) {
  TVozuTitulo* t = Titulo();
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  // Titulo sets no NossoNumeroCorrespondente, which is what stops the first three cases. Change
  // and PIX creation are refused as operations, and the inclusion because its number isn't 0. The
  // messages are compared in full, with the class name directly before the text and no space
  // between.
  struct Caso {
    TOperacao op;
    const char* nossoNumero;
    const char* mensagem;
  } casos[] = {
      {TOperacao::tpBaixa, "0", "Não foi informado o ID do Boleto em Titulo.NossoNumeroCorrespondente"},
      {TOperacao::tpCancelar, "0", "Não foi informado o ID do Boleto em Titulo.NossoNumeroCorrespondente"},
      {TOperacao::tpConsultaDetalhe, "0", "Não foi informado o ID do Boleto em Titulo.NossoNumeroCorrespondente"},
      {TOperacao::tpAltera, "0", "TBoletoW_CoraOperação ALTERA_BOLETO nao Implementado para este Banco"},
      {TOperacao::tpPIXCriar, "0", "TBoletoW_CoraOperação PIX_CRIAR nao Implementado para este Banco"},
      {TOperacao::tpInclui, "123", "Campo NossoNumero é inválido obrigatóriamente deve ser informado valor 0!"},
  };
  for (const Caso& c : casos) {
    cfg->Operacao = c.op;
    t->SetNossoNumero(c.nossoNumero);
    TBoletoWS ws(&boleto);
    try {
      ws.Enviar();
      ADD_FAILURE() << "not refused: " << OperacaoToStr(c.op);
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }
  // Not even a token request may have been recorded, so each refusal has to come before
  // authentication.
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

TEST_F(Cora, ConsultaDeLista) {
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  cfg->Operacao = TOperacao::tpConsulta;
  TVidoZizaveWSFiltroConsulta* f = cfg->FiltroConsulta();
  // The two ranges lie in different months, so the resulting path tells which one was used:
  // situation 2 takes the movement dates of February, while 0, 1 and 3 take the due dates of
  // January.
  f->DataVencimento()->DataInicio = EncodeDate(2024, 1, 1);
  f->DataVencimento()->DataFinal = EncodeDate(2024, 1, 31);
  f->DataMovimento()->DataInicio = EncodeDate(2024, 2, 1);
  f->DataMovimento()->DataFinal = EncodeDate(2024, 2, 29);
  // Situation 0 leaves out the state parameter. The continuity index is the page number, and 0 is
  // sent as page 1.
  struct Caso {
    int32_t situacao;
    double indice;
    const char* caminho;
  } casos[] = {
      {0, 0, "/invoices?start=2024-01-01&end=2024-01-31&perPage=100&page=1"},
      {1, 2, "/invoices?start=2024-01-01&end=2024-01-31&state=OPEN&perPage=100&page=2"},
      {2, 0, "/invoices?start=2024-02-01&end=2024-02-29&state=PAID&perPage=100&page=1"},
      {3, 0, "/invoices?start=2024-01-01&end=2024-01-31&state=CANCELLED&perPage=100&page=1"},
  };
  TBoletoWS ws(&boleto);
  for (const Caso& c : casos) {
    f->IndicadorSituacao = c.situacao;
    f->IndiceContinuidade = c.indice;
    EXPECT_EQ(Gerar(ws, nullptr), "");
    EXPECT_EQ(ws.ClienteWS()->WebServiceURL().PathURI(), c.caminho);
  }

  struct Falta {
    int32_t situacao;
    const char* mensagem;
  } faltas[] = {
      {0, "Para consulta isbNenhum, utilizar no filtro:\r\ndataVencimento.DataInicio e dataVencimento.DataFinal"},
      {2, "Para consulta isbBaixado, utilizar no filtro:\r\ndataMovimento.DataInicio e dataMovimento.DataFinal"},
  };
  // Each range loses just one end, the final date in one and the first in the other. One missing
  // end is enough for a refusal, and the message names both fields.
  f->DataVencimento()->DataFinal = 0;
  f->DataMovimento()->DataInicio = 0;
  for (const Falta& c : faltas) {
    f->IndicadorSituacao = c.situacao;
    try {
      Gerar(ws, nullptr);
      ADD_FAILURE() << c.situacao;
    } catch (const EVidoZizaveWSException& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem);
    }
  }

  // Sent over the stand-in: the list answer into the component's list.
  f->IndicadorSituacao = 1;
  f->IndiceContinuidade = 2;
  f->DataVencimento()->DataFinal = EncodeDate(2024, 1, 31);
  // The second item has only an id and a status, so the reader must cope with absent members. Its
  // status "late" isn't one of the known ones and gives the code 99.
  Cenario({{{"metodo", "GET"}, {"caminho", "/bancos/api/stage/v2/invoices"},
            {"corpo", R"({"last":false,"items":[{"id":"inv_1","status":"PAID","created_at":"2024-01-02",)"
                      R"("paid_at":"2024-01-20","total_amount":1500,"due_date":"2024-01-15","total_paid":1575,)"
                      R"("fine_paid":50,"interest_paid":25,"discount_paid":0,"customer_name":"Ana",)"
                      R"("customer_document":"12345678909"},{"id":"inv_2","status":"late"}]})"}}});
  EXPECT_TRUE(ws.Enviar());
  EXPECT_EQ(Ultimo()["caminho"], "/bancos/api/stage/v2/invoices?start=2024-01-01&end=2024-01-31&state=OPEN&perPage=100&page=2");
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 2);
  const TVidoZizaveRetornoWS* r = boleto.ListaRetornoWeb()->Objects(0);
  // The answer says "last" is false, so there is another page. The query asked for page 2, and the
  // next index is therefore 3.
  EXPECT_TRUE(r->IndicadorContinuidade);
  EXPECT_EQ(r->ProximoIndice, 3);
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  EXPECT_EQ(tr.NossoNumeroCorrespondente, "inv_1");
  EXPECT_EQ(tr.CodigoEstadoTituloCobranca, "06");
  EXPECT_EQ(tr.DataDocumento, EncodeDate(2024, 1, 2));
  EXPECT_EQ(tr.DataCredito, EncodeDate(2024, 1, 20));
  // Amounts come in cents and are divided by 100: 1500 is 15.00 and 1575 is 15.75, the latter
  // being the 15.00 plus a fine of 0.50 and interest of 0.25.
  EXPECT_EQ(tr.ValorDocumento.ToDouble(), 15.0);
  EXPECT_EQ(tr.ValorRecebido.ToDouble(), 15.75);
  EXPECT_EQ(tr.ValorMulta.ToDouble(), 0.5);
  EXPECT_EQ(tr.ValorMoraJuros.ToDouble(), 0.25);
  EXPECT_EQ(tr.Vencimento, EncodeDate(2024, 1, 15));
  EXPECT_EQ(tr.Sacado.NomeSacado, "Ana");
  EXPECT_EQ(boleto.ListaRetornoWeb()->Objects(1)->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "99");
}

TEST_F(Cora, LeituraDoDetalhe) {
  TVozuTitulo* t = Titulo();
  // The text is left open after its last comma. Each case closes it with its own status, so the
  // status is the one thing that varies between readings.
  const std::string base =
      R"({"id":"inv_9","code":"SN-9","total_amount":1234,"total_paid":1300,"created_at":"2024-03-01T10:00:00",)"
      R"("occurrence_date":"2024-03-18","payment_terms":{"due_date":"2024-03-15"},"interest":{"rate":0.33},)"
      R"("fine":{"amount":200,"date":"2024-03-16"},"discount":{"type":"FIXED","value":150,"data":"2024-03-10"},)"
      R"("customer":{"name":"Joana","document":{"identity":"12345678909"},"address":{"city":"Recife","state":"PE",)"
      R"("district":"Boa Vista","zip_code":"50050000","number":"5","street":"Rua C"}},)"
      R"("payment_options":{"bank_slip":{"barcode":"4039","digitable":"4039.1","our_number":"123","url":"u"}},)";
  // The situation code is found whatever the case of the status, as "open" and "Paid" show. The
  // write-off date is taken from occurrence_date only for PAID and CANCELLED written in capitals.
  struct Caso {
    const char* status;
    const char* codigo;
    bool baixa;
  } casos[] = {
      {"OPEN", "01", false}, {"open", "01", false}, {"PAID", "06", true},
      {"Paid", "06", false}, {"CANCELLED", "09", true}, {"LATE", "99", false},
  };
  for (const Caso& c : casos) {
    // The cases share one record, and a date left by an earlier reading would hide whether the
    // current one set it.
    t->RetornoWeb()->DadosRet.TituloRet.DataBaixa = 0;
    EXPECT_TRUE(Ler(t, TOperacao::tpConsultaDetalhe, 200, base + R"("status":")" + c.status + "\"}"));
    const TVidoZizaveTituloRet& tr = t->RetornoWeb()->DadosRet.TituloRet;
    EXPECT_EQ(tr.CodigoEstadoTituloCobranca, c.codigo) << c.status;
    EXPECT_EQ(tr.DataBaixa, c.baixa ? EncodeDate(2024, 3, 18) : 0) << c.status;
    EXPECT_EQ(tr.EstadoTituloCobranca, c.status);
  }
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "123");
  EXPECT_EQ(tr.NossoNumeroCorrespondente, "inv_9");
  EXPECT_EQ(tr.Vencimento, EncodeDate(2024, 3, 15));
  EXPECT_EQ(tr.ValorDocumento.ToDouble(), 12.34);
  EXPECT_EQ(tr.ValorAtual, 1234);
  EXPECT_EQ(tr.ValorPago.ToDouble(), 13.0);
  EXPECT_EQ(tr.CodigoMoraJuros, TVozuCodigoJuros::cjValorDia);
  EXPECT_EQ(tr.ValorMoraJuros.ToDouble(), 0.33);
  EXPECT_TRUE(tr.MultaValorFixo);
  EXPECT_EQ(tr.PercentualMulta, 200);
  EXPECT_EQ(tr.DataMulta, EncodeDate(2024, 3, 16));
  EXPECT_EQ(tr.CodigoDesconto, TVozuCodigoDesconto::cdValorFixo);
  EXPECT_EQ(tr.ValorDesconto.ToDouble(), 1.5);
  EXPECT_EQ(tr.DataDesconto, EncodeDate(2024, 3, 10));
  EXPECT_EQ(tr.DataRegistro, EncodeDate(2024, 3, 1));
  EXPECT_EQ(tr.SeuNumero, "SN-9");
  EXPECT_EQ(tr.Sacado.Cidade, "Recife");
  EXPECT_EQ(tr.Sacado.CNPJCPF, "12345678909");
  EXPECT_EQ(tr.Sacado.Logradouro, "Rua C");
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
}

TEST_F(Cora, RespostasDeErro) {
  TVozuTitulo* t = Titulo();
  // A list under "errors" gives one rejection per entry. When "errors" is plain text, the code and
  // message beside it make a single rejection. An empty object with status 200 to a detail query
  // is reported as rejection 404, nothing found.
  struct Caso {
    TOperacao op;
    int codigo;
    const char* texto;
    std::vector<std::pair<std::string, std::string>> rejeicoes;
  } casos[] = {
      {TOperacao::tpInclui, 400,
       R"({"errors":[{"code":"invalid_field","message":"due_date"},{"code":"required","message":"customer"}]})",
       {{"invalid_field", "due_date"}, {"required", "customer"}}},
      {TOperacao::tpInclui, 415, R"({"errors":[{"code":"media","message":"json only"}]})", {{"media", "json only"}}},
      {TOperacao::tpConsultaDetalhe, 404, R"({"code":"not_found","message":"Invoice not found","errors":"x"})",
       {{"not_found", "Invoice not found"}}},
      {TOperacao::tpCancelar, 422, R"({"code":"paid","message":"Invoice already paid","errors":"state"})",
       {{"paid", "Invoice already paid"}}},
      // A 422 to a write-off and a 404 without errors carry no rejection.
      {TOperacao::tpBaixa, 422, R"({"code":"paid","message":"x","errors":"state"})", {}},
      {TOperacao::tpBaixa, 404, R"({"code":"nf","message":"x"})", {}},
      {TOperacao::tpConsultaDetalhe, 200, "{}", {{"404", "Nenhum registro encontrado"}}},
  };
  for (const Caso& c : casos) {
    // The record is reused for all cases, so rejections from the previous one would add to the
    // count.
    t->RetornoWeb()->ListaRejeicao.Clear();
    // A true result means that the answer could be read, not that the bank accepted the request.
    // Refusals have to be looked for in the rejection list.
    EXPECT_TRUE(Ler(t, c.op, c.codigo, c.texto));
    const TVidoZizaveRetornoWS* r = t->RetornoWeb();
    ASSERT_EQ(r->ListaRejeicao.Count(), static_cast<int>(c.rejeicoes.size())) << c.texto;
    for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
      EXPECT_EQ(r->ListaRejeicao.Objects(static_cast<int>(i))->Codigo, c.rejeicoes[i].first);
      EXPECT_EQ(r->ListaRejeicao.Objects(static_cast<int>(i))->Mensagem, c.rejeicoes[i].second);
    }
    EXPECT_EQ(r->HTTPResultCode, c.codigo);
  }

  // A list error.
  EXPECT_TRUE(Ler(nullptr, TOperacao::tpConsulta, 400, R"({"codigo":"E1","parametro":"start","message":"bad date"})"));
  // The list reading adds its result at the end, so the last object is the one just read. The
  // parameter the bank complains about is kept in the rejection's Versao field.
  const TVidoZizaveRetornoWS* l = boleto.ListaRetornoWeb()->Objects(boleto.ListaRetornoWeb()->Count() - 1);
  ASSERT_EQ(l->ListaRejeicao.Count(), 1);
  EXPECT_EQ(l->ListaRejeicao.Objects(0)->Codigo, "E1");
  EXPECT_EQ(l->ListaRejeicao.Objects(0)->Versao, "start");
  EXPECT_EQ(l->ListaRejeicao.Objects(0)->Mensagem, "bad date");
}

TEST_F(Cora, RespostaQueNaoEJSON) {
  TVozuTitulo* t = Titulo();
  t->NossoNumeroCorrespondente = "inv_5";
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  // The three cases fail at different points: a page that isn't JSON, JSON that is cut off, and
  // complete JSON without the id the reader needs. Each refusal has to name the HTTP status and
  // quote the answer.
  struct Caso {
    nlohmann::json resposta;
    const char* recusa;  // what the refusal names
  } casos[] = {
      {{{"metodo", "GET"}, {"caminho", "/bancos/api/stage/v2/invoices"}, {"codigo", 503}, {"html", true}},
       "A resposta não é JSON (HTTP 503): <!DOCTYPE html>"},
      {{{"metodo", "GET"}, {"caminho", "/bancos/api/stage/v2/invoices"}, {"corpo", R"({"id":"inv_5","sta)"}},
       "A resposta não é JSON (HTTP 200): {\"id\":\"inv_5\",\"sta"},
      // JSON, but not the invoice.
      {{{"metodo", "GET"}, {"caminho", "/bancos/api/stage/v2/invoices"}, {"corpo", R"({"outro":1})"}},
       "A resposta não traz o membro id (HTTP 200): {\"outro\":1}"},
  };
  for (const Caso& c : casos) {
    // The single answer is wrapped in a list explicitly, because braces around one json value can
    // also mean a copy of it.
    Cenario(nlohmann::json::array({c.resposta}));
    TBoletoWS ws(&boleto);
    EXPECT_ANY_THROW(ws.Enviar());
    // The first send shows that an exception is thrown, and a second with a new object obtains its
    // text. The server therefore has to give the same answer twice, and no "vezes" limits it here.
    TBoletoWS outro(&boleto);
    vero::testsupport::ConferirRecusa(vero::testsupport::RecusaEnvio(outro), c.recusa);
    // The status is kept in the record before the reading fails.
    EXPECT_EQ(t->RetornoWeb()->HTTPResultCode, c.resposta.value("codigo", 200));
  }
}

}  // namespace
