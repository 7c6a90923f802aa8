// The bank's charging API client against the banks' stand-in: client
// certificate and client-credentials token, the two-step registration of
// version 3, bodies, paths and queries of both versions, and the readings.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/Inter.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/runtime/DateTime.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::ordered_json;
using vero::rtl::EncodeDate;
using vero::testsupport::TServidorBancos;

namespace {

// Each test starts from a server with no recorded requests, one known client and a boleto set up
// for the bank's sandbox. Tests then go one of three ways: Enviar runs the whole exchange and
// Pedidos shows what arrived, Gerar builds a request without sending it, or a reader is fed answer
// text by hand. IndicadorPix on the assignor chooses between the two API versions: unset gives
// version 2 under /boletos, set gives version 3 under /cobrancas. The address table is registered
// globally, so SetUp and TearDown must stay paired.
class Inter : public vero::testsupport::TTesteClienteWS {
 protected:
  static void SetUpTestSuite() {
    // The key pair is extracted once for the suite because the tests just read the files. SetUp
    // hands their paths to the settings, so this folder must exist until the last test has
    // finished.
    chaves = new vero::testsupport::TToolSandbox("vero-inter-pem");
    vero::testsupport::ExtrairParClienteTeste(*chaves, "c.pem", "k.pem");
  }
  static void TearDownTestSuite() {
    delete chaves;
    chaves = nullptr;
  }
  void SetUp() override {
    // Reset comes first: the tests count requests from zero and address them by index.
    Servidor().Reiniciar();
    // The id and secret must match the ones given to the assignor below, or the token request is
    // refused and no API request follows.
    Servidor().DefinirCenario({{"clientes", {{{"client_id", "inter-id"}, {"client_secret", "S3gr3d0"}}}}});
    RegistrarRecursoServicosWS();
    // The certificate-demanding listener, for the token and the API.
    const std::string api = Servidor().URL("api", "", true), token = Servidor().URL("token", "", true);
    // The sandbox entries end in /sb and the production ones do not, so the path of a received
    // request shows which entry the client picked.
    vero::documents::RegistrarRecurso(cNomeRecursoServicosWS, "[Caixa]\nUsuarioPadrao=GAHSL67L\n[Inter]\nProducao=" + api +
                                                                  "\nSandBox=" + api + "/sb\nTokenProducao=" + token +
                                                                  "\nTokenSandBox=" + token + "/sb\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoInter);
    TVozuCedenteWS* c = boleto.Cedente()->CedenteWS();
    c->ClientID = "inter-id";
    c->ClientSecret = "S3gr3d0";
    c->Scope = "boleto-cobranca.read boleto-cobranca.write";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // Homologation selects the sandbox entries for the token and for version 3. Version 2 requests
    // are expected at the address without /sb under this same setting.
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetArquivoCA(Servidor().ArquivoAC());
    // Certificate and key are two separate files here. The listener demands a client certificate,
    // so without these the token request would already fail.
    ws->ArquivoCRT = chaves->Path("c.pem");
    ws->ArquivoKEY = chaves->Path("k.pem");
    LogParanoico();
  }
  // The registration is made by name through a free function and outlives the fixture object, so
  // the test server's addresses have to be replaced after each test.
  void TearDown() override { vero::documents::RegistrarRecurso(cNomeRecursoServicosWS, ""); }

  // The title belongs to the boleto's list and the returned pointer is just borrowed. CPF and CEP
  // are given with punctuation on purpose: the payer's members in the body must hold digits alone,
  // 12345678909 and 01001000.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SeuNumero = "SN-1";
    t->SetVencimento(EncodeDate(2024, 3, 15));
    // Ten days after the due date: 25 March less 15 March is the numDiasAgenda of 10 expected in
    // the bodies.
    t->DataLimitePagto = EncodeDate(2024, 3, 25);
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(150.5));
    t->SetNossoNumero("123");
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Maria";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Bairro = "Centro";
    s->CEP = "01001-000";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    s->Email = "m@x.br";
    return t;
  }

  // The request of the current title (or none) under the settings as they stand.
  std::string Gerar(TBoletoWS& ws, TVozuTitulo* t) {
    // CriarClasses must run first, since it provides the client that the next two lines use.
    // GerarRemessa returns the body and also sets the address, which is why Caminho is read after
    // this call. A null title is accepted for list queries.
    ws.CriarClasses(TVozuTipoCobranca::cobBancoInter);
    ws.ClienteWS()->Titulos = t;
    return ws.ClienteWS()->GerarRemessa();
  }
  // Gives the path and query left by the latest Gerar, without host or version prefix. Calling it
  // before Gerar would have no client to ask.
  static std::string Caminho(TBoletoWS& ws) { return ws.ClienteWS()->WebServiceURL().PathURI(); }

  // Static because the suite-level set-up and tear-down are static and all tests of the suite
  // share the one folder.
  static vero::testsupport::TToolSandbox* chaves;
};

vero::testsupport::TToolSandbox* Inter::chaves = nullptr;

TEST_F(Inter, RegistroV3EmDoisPassosComCertificadoEToken) {
  // Switches to version 3. Registration there answers with nothing but a request code, so a single
  // Enviar has to follow up with a detail lookup to get bar code, digitable line and QR data.
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  TVozuTitulo* t = Titulo();
  t->ValorMoraJuros = 1.5;
  // The layout takes codes 0 to 2 only; 0 is no known kind: an empty object.
  t->SetCodigoMora("0");
  // The answer's bank number 0001 differs from the title's own 123, so the readings below show
  // that the value came from the answer and not from the title.
  const std::string detalhe =
      R"({"cobranca":{"codigoSolicitacao":"abc-123","seuNumero":"SN-1","dataEmissao":"2024-03-01",)"
      R"("dataVencimento":"2024-03-15","valorNominal":150.5,"situacao":"MARCADO_RECEBIDO",)"
      R"("dataSituacao":"2024-03-20T10:00:00","pagador":{"nome":"Maria","endereco":"Rua A","cpfCnpj":"12345678909"}},)"
      R"("boleto":{"nossoNumero":"0001","codigoBarras":"07790000","linhaDigitavel":"07790.0000"},)"
      R"("pix":{"txid":"TX1","pixCopiaECola":"000201PIX"}})";
  nlohmann::json cenario = {{"clientes", {{{"client_id", "inter-id"}, {"client_secret", "S3gr3d0"}}}},
                            {"respostas",
                             {{{"metodo", "POST"}, {"caminho", "/bancos/api/sb/cobranca/v3/cobrancas"},
                               {"corpo", R"({"codigoSolicitacao":"abc-123"})"}},
                              {{"metodo", "GET"}, {"caminho", "/bancos/api/sb/cobranca/v3/cobrancas/abc-123"},
                               {"corpo", detalhe}}}}};
  // A scenario carries clients and answers together, so the client is listed again. The second
  // answer's path ends in the code delivered by the first; a client that did not take the code
  // from the answer would miss it.
  Servidor().DefinirCenario(cenario);

  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());
  // The second step is a lookup, yet the caller's setting must still say inclusion afterwards.
  // Otherwise the next Enviar on the same boleto would query instead of register.
  EXPECT_EQ(boleto.Configuracoes()->WebService()->Operacao, TOperacao::tpInclui);
  // The request code is kept on the title because version 3 needs it later to cancel or look up
  // the charge.
  EXPECT_EQ(t->NossoNumeroCorrespondente, "abc-123");

  const auto p = Servidor().Pedidos();
  // One token serves both API requests: token, registration, detail. The assertion is fatal
  // because the lines below index these three entries.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0]["rota"], "token");
  EXPECT_EQ(p[0]["caminho"], "/bancos/token/sb/oauth/v2/token");
  EXPECT_EQ(p[0]["origem_parametros"], "corpo");
  // The form is recorded as a list of pairs, so this comparison checks the order of the fields as
  // well as their values.
  EXPECT_EQ(p[0]["formulario"], nlohmann::json::parse(R"([["client_id","inter-id"],["client_secret","S3gr3d0"],)"
                                                      R"(["scope","boleto-cobranca.read boleto-cobranca.write"],)"
                                                      R"(["grant_type","client_credentials"]])"));
  // The certificate has to accompany the API requests too, not just the token request. An empty
  // string means that none was presented.
  for (int i = 0; i < 3; ++i) EXPECT_NE(p[i]["certificado"], "") << i;

  EXPECT_EQ(p[1]["metodo"], "POST");
  EXPECT_EQ(p[1]["caminho"], "/bancos/api/sb/cobranca/v3/cobrancas");
  EXPECT_TRUE(p[1]["bearer_valido"].get<bool>());
  EXPECT_EQ(p[1]["tipo"], "application/json");
  // The member names are checked as a separate list because plain nlohmann::json sorts its keys
  // and would hide the order sent. Discount, penalty and final beneficiary are absent since the
  // title sets none of them.
  EXPECT_EQ(p[1]["json_membros"],
            nlohmann::json::parse(R"(["seuNumero","valorNominal","dataVencimento","numDiasAgenda","mora","pagador"])"));
  // An unknown code in version 3: an empty interest object.
  EXPECT_EQ(p[1]["json"]["mora"], nlohmann::json::object());
  EXPECT_EQ(p[1]["json"]["numDiasAgenda"], 10);
  // rfind with position 0 tests for a prefix, so this says that no received header begins with
  // that Accept text.
  for (const std::string c : p[1]["cabecalhos"]) EXPECT_NE(c.rfind("Accept: application", 0), 0u) << c;

  EXPECT_EQ(p[2]["metodo"], "GET");
  EXPECT_EQ(p[2]["caminho"], "/bancos/api/sb/cobranca/v3/cobrancas/abc-123");
  EXPECT_EQ(p[2]["corpo"], "");

  TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 200);
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  // The three identifiers must not be mixed up: the bank number comes from the boleto part, the
  // request code from the cobranca part goes to NossoNumeroCorrespondente, and txid comes from the
  // pix part.
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "07790.0000");
  EXPECT_EQ(tr.CodBarras, "07790000");
  EXPECT_EQ(tr.NossoNumero, "0001");
  EXPECT_EQ(tr.emv, "000201PIX");
  EXPECT_EQ(tr.Tx_ID, "TX1");
  EXPECT_EQ(tr.NossoNumeroCorrespondente, "abc-123");
  // Comparing doubles for equality is sound here because 150.5 has an exact binary form.
  EXPECT_EQ(tr.ValorDocumento.ToDouble(), 150.5);
  EXPECT_EQ(tr.DataDocumento, EncodeDate(2024, 3, 1));
  // A detail answer in the state "marked received" is written off.
  EXPECT_EQ(tr.DataBaixa, EncodeDate(2024, 3, 20));
  EXPECT_EQ(tr.Sacado.Logradouro, "Rua A");
  // The QR text is also copied to the title itself, beside the answer record.
  EXPECT_EQ(t->GetQrCode()->emv, "000201PIX");

  // Neither the secret nor the bearer token reaches the log.
  const std::string log = Log();
  const std::string bearer = p[1]["bearer"];
  // An empty string is found at position 0 of any text, so an empty bearer would make the next
  // check fail for a misleading reason.
  EXPECT_FALSE(bearer.empty());
  EXPECT_EQ(log.find(bearer), std::string::npos);
  EXPECT_EQ(log.find("S3gr3d0"), std::string::npos);
  // Proves that the log was written and that the lookup is in it; the two absence checks above
  // would also pass on an empty log.
  EXPECT_NE(log.find("URL: [GET]"), std::string::npos);
}

TEST_F(Inter, CorpoDeRegistroV2) {
  // IndicadorPix stays unset, so this is the version 2 layout. The title is filled with every
  // optional group, so that discount, interest, penalty and final beneficiary all appear in the
  // body.
  TVozuTitulo* t = Titulo();
  // Five days before the due date of 15 March, which gives quantidadeDias 5 in the discount.
  t->DataDesconto = EncodeDate(2024, 3, 10);
  t->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
  t->ValorDesconto = vero::rtl::Currency::FromDouble(2.5);
  t->ValorMoraJuros = 0.75;
  t->DataMoraJuros = EncodeDate(2024, 3, 16);
  // Here the kind is set and the code is derived from it while the body is built; the test above
  // goes the other way and sets the code.
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->DataMulta = EncodeDate(2024, 3, 16);
  t->PercentualMulta = 2;
  t->Sacado()->Fone = "(11) 98765-4321";
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Aval";
  t->Sacado()->SacadoAvalista()->CNPJCPF = "11.222.333/0001-81";
  t->Sacado()->SacadoAvalista()->CEP = "01001-000";
  TBoletoWS ws(&boleto);
  const std::string corpo = Gerar(ws, t);
  EXPECT_EQ(Caminho(ws), "/boletos");
  // ordered_json compares members in sequence, so order matters as well as content. Percentages go
  // to taxa with valor 0, and 11 digits make a FISICA while 14 make a JURIDICA. The final
  // beneficiary's CEP keeps its hyphen, unlike the payer's.
  EXPECT_EQ(ordered_json::parse(corpo), ordered_json::parse(R"({
    "seuNumero":"SN-1","valorNominal":150.5,"dataVencimento":"2024-03-15","numDiasAgenda":10,
    "desconto":{"codigo":"PERCENTUALDATAINFORMADA","taxa":2.5,"quantidadeDias":5},
    "mora":{"codigoMora":"TAXAMENSAL","data":"2024-03-16","taxa":0.75,"valor":0},
    "multa":{"codigoMulta":"PERCENTUAL","data":"2024-03-16","taxa":2,"valor":0},
    "pagador":{"cpfCnpj":"12345678909","tipoPessoa":"FISICA","nome":"Maria","endereco":"Rua A","numero":"10",
               "complemento":"","bairro":"Centro","cep":"01001000","cidade":"Sao Paulo","uf":"SP",
               "ddd":"11","telefone":"987654321","email":"m@x.br"},
    "beneficiarioFinal":{"nome":"Aval","cpfCnpj":"11222333000181","tipoPessoa":"JURIDICA","cep":"01001-000",
                         "endereco":"","bairro":"","cidade":"","uf":""}})"));
  // The interest code set from the kind is kept on the title.
  EXPECT_EQ(t->CodigoMora(), "2");

  struct Caso {
    const char* fone;
    const char* esperado;  // the payer's telephone members
  } casos[] = {
      {"3333-4444", R"({"telefone":"33334444"})"},
      {"", R"({"telefone":"0"})"},
      {"1133334444", R"({"ddd":"11","telefone":"33334444"})"},
  };
  // Digits decide the split. Eight digits are a number without area code, ten or eleven give their
  // first two to ddd, and an empty telephone is sent as 0 without ddd.
  for (const Caso& c : casos) {
    t->Sacado()->Fone = c.fone;
    // The payer is copied out with auto because the parsed document is a temporary that ends with
    // this statement.
    auto pagador = ordered_json::parse(Gerar(ws, t))["pagador"];
    ordered_json fone = ordered_json::object();
    // Picking out both telephone members, rather than reading one, also catches a ddd that should
    // be absent.
    for (auto& [k, v] : pagador.items())
      if (k == "ddd" || k == "telefone") fone[k] = v;
    EXPECT_EQ(fone, ordered_json::parse(c.esperado)) << c.fone;
  }
}

TEST_F(Inter, CaminhosCorposEConsultas) {
  // One title, one settings object and one filter are reused throughout, so each step builds on
  // what earlier ones left set. Reordering the blocks changes the expected queries.
  TVozuTitulo* t = Titulo();
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  TBoletoWS ws(&boleto);

  cfg->Operacao = TOperacao::tpBaixa;
  EXPECT_EQ(Gerar(ws, t), R"({"motivoCancelamento":"PAGODIRETOAOCLIENTE"})");
  // Version 2 addresses the title by its bank number padded with zeros to eleven digits, so 123
  // becomes 00000000123.
  EXPECT_EQ(Caminho(ws), "/boletos/00000000123/cancelar");
  EXPECT_EQ(ws.ClienteWS()->WebServiceURL().URLHomologacao, Servidor().URL("api", "", true) + "/cobranca/v2");

  cfg->Operacao = TOperacao::tpAltera;
  // A version 2 change builds an empty object, not an empty text, and has its own path.
  EXPECT_EQ(Gerar(ws, t), "{}");
  EXPECT_EQ(Caminho(ws), "/comandoInstrucao");

  cfg->Operacao = TOperacao::tpConsulta;
  TVidoZizaveWSFiltroConsulta* f = cfg->FiltroConsulta();
  // Situation 2 asks for settled and cancelled titles, so the query filters by situation and takes
  // its dates from the movement range.
  f->IndicadorSituacao = 2;
  f->DataMovimento()->DataInicio = EncodeDate(2024, 3, 1);
  f->DataMovimento()->DataFinal = EncodeDate(2024, 3, 31);
  // A list query has no title and, being a GET, no body; the whole request is in the path.
  EXPECT_EQ(Gerar(ws, nullptr), "");
  EXPECT_EQ(Caminho(ws),
            "/boletos?itensPorPagina=1000&filtrarDataPor=SITUACAO&situacao=PAGO,CANCELADO&dataInicial=2024-03-01"
            "&dataFinal=2024-03-31&ordenarPor=DATASITUACAO");

  // From here on version 3 is used. Its address includes /sb, and its paging names and the
  // spelling of the sort field differ from version 2.
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  // With situation 1 and both ranges filled, the query holds two filter groups in a row: due dates
  // for ATRASADO, then issue dates for A_RECEBER. The movement range left over from the version 2
  // query does not appear.
  f->IndicadorSituacao = 1;
  f->BoletoVencido = 2;
  // The continuation index is passed on as the page number, hence paginaAtual=2.
  f->IndiceContinuidade = 2;
  f->DataVencimento()->DataInicio = EncodeDate(2024, 1, 1);
  f->DataVencimento()->DataFinal = EncodeDate(2024, 1, 31);
  f->DataRegistro()->DataInicio = EncodeDate(2023, 12, 1);
  f->DataRegistro()->DataFinal = EncodeDate(2023, 12, 31);
  Gerar(ws, nullptr);
  EXPECT_EQ(Caminho(ws),
            "/cobrancas?paginacao.itensPorPagina=1000&paginacao.paginaAtual=2&filtrarDataPor=VENCIMENTO&situacao=ATRASADO"
            "&dataInicial=2024-01-01&dataFinal=2024-01-31&ordenarPor=DATA_VENCIMENTO&filtrarDataPor=EMISSAO"
            "&situacao=A_RECEBER&dataInicial=2023-12-01&dataFinal=2023-12-31&ordenarPor=DATA_VENCIMENTO");
  EXPECT_EQ(ws.ClienteWS()->WebServiceURL().URLHomologacao, Servidor().URL("api", "", true) + "/sb/cobranca/v3");

  cfg->Operacao = TOperacao::tpAltera;
  // In a version 3 change the occurrence type decides which single member is sent. The amount
  // travels as text with a decimal point, 1234.5, whereas registration sends a number.
  t->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaAlteracaoValorNominal;
  t->SetValorDocumento(vero::rtl::Currency::FromDouble(1234.5));
  EXPECT_EQ(Gerar(ws, t), R"({"valorNominal":"1234.5"})");
  t->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaAlterarVencimento;
  EXPECT_EQ(Gerar(ws, t), R"({"dataVencimento":"2024-03-15"})");

  // Version 3 needs the request code to cancel or look up.
  for (TOperacao op : {TOperacao::tpBaixa, TOperacao::tpConsultaDetalhe}) {
    cfg->Operacao = op;
    // Handlers are tried from top to bottom, so the specific class comes first and counts as a
    // failure; the missing code must surface as another exception type. The call returning
    // normally is a failure as well.
    try {
      Gerar(ws, t);
      ADD_FAILURE();
    } catch (const EVidoZizaveWSException&) {
      ADD_FAILURE() << "not the general class";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Boleto PIX necessario informar codigoSolicitacao, Exemplo:\r\n"
                             "NossoNumeroCorrespondente := \"335c437c-07f3-7de5-0961-aad3617c\"");
    }
  }
  // With the code present, the same cancel operation succeeds. The path carries the code instead
  // of the bank number, and the reason text differs from version 2.
  t->NossoNumeroCorrespondente = "abc";
  cfg->Operacao = TOperacao::tpBaixa;
  EXPECT_EQ(Gerar(ws, t), R"({"motivoCancelamento":"Solicitado Pela Empresa"})");
  EXPECT_EQ(Caminho(ws), "/cobrancas/abc/cancelar");

  // An operation that this bank does not support raises the web service exception class, unlike
  // the missing code above. The text begins with the client's class name, directly followed by the
  // operation.
  cfg->Operacao = TOperacao::tpPIXCriar;
  try {
    Gerar(ws, t);
    ADD_FAILURE();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoW_Inter_APIOperação PIX_CRIAR nao Implementado para este Banco");
  }
}

TEST_F(Inter, LeiturasDeRespostas) {
  TVozuTitulo* t = Titulo();
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  // The reader is driven without any network: status and text are set by hand, then read into a
  // record or the boleto's list. How the text is read depends on the current operation and on
  // IndicadorPix, so both must be right before each reading.
  TRetornoEnvio_Inter_API leitor(&boleto);
  TVidoZizaveRetornoWS r;

  // Errors: code, then the violations.
  leitor.HTTPResultCode = 400;
  leitor.SetRetWS(R"({"codigo":"E1","parametro":"p","mensagem":"m","violacoes":[{"codigo":"V1","parametro":"cep",)"
                  R"("razao":"invalido","propriedade":"pagador.cep","valor":"x"}]})");
  // True although the status is 400: the result says that the answer could be read, not that the
  // bank accepted the request.
  EXPECT_TRUE(leitor.LerRetorno(&r));
  // One entry for the error itself plus one per violation. The offending parameter is stored in
  // Versao, and the violation's text is joined from reason, property and value.
  ASSERT_EQ(r.ListaRejeicao.Count(), 2);
  EXPECT_EQ(r.ListaRejeicao[0]->Versao, "p");
  EXPECT_EQ(r.ListaRejeicao[1]->Mensagem, "invalido de pagador.cep Valor :x");
  TVidoZizaveRetornoWS r2;
  // The second error shape has no code or violations; detail and timestamp are joined into one
  // message. The status 400 set above still applies.
  leitor.SetRetWS(R"({"title":"Bad","detail":"falhou","timestamp":"2024-03-01T10:00"})");
  EXPECT_TRUE(leitor.LerRetorno(&r2));
  ASSERT_EQ(r2.ListaRejeicao.Count(), 1);
  EXPECT_EQ(r2.ListaRejeicao[0]->Mensagem, "falhou Data e Hora: 2024-03-01T10:00");

  // Version 2 detail: 30 February is no date.
  cfg->Operacao = TOperacao::tpConsultaDetalhe;
  leitor.HTTPResultCode = 200;
  leitor.SetRetWS(R"({"nossoNumero":"N","linhaDigitavel":"L","codigoBarras":"C","dataVencimento":"2024-02-30",)"
                  R"("dataEmissao":"2024-03-01T08:00:00","situacao":"pago","dataHoraSituacao":"2024-03-05",)"
                  R"("valorTotalRecebimento":10.25,"mora":{"codigo":"TAXAMENSAL","taxa":2,"data":"2024-03-16"}})");
  TVidoZizaveRetornoWS r3;
  EXPECT_TRUE(leitor.LerRetorno(&r3));
  // Zero stands for no date. An impossible date must leave the field empty without making the
  // whole reading fail.
  EXPECT_EQ(r3.DadosRet.TituloRet.Vencimento, 0);
  EXPECT_EQ(r3.DadosRet.TituloRet.DataRegistro, EncodeDate(2024, 3, 1));
  // The situation is written in lower case in this answer and still counts as paid, so the
  // situation date becomes the write-off date.
  EXPECT_EQ(r3.DadosRet.TituloRet.DataBaixa, EncodeDate(2024, 3, 5));
  EXPECT_EQ(r3.DadosRet.TituloRet.ValorRecebido.ToDouble(), 10.25);
  EXPECT_EQ(r3.DadosRet.TituloRet.CodigoMoraJuros, TVozuCodigoJuros::cjTaxaMensal);
  EXPECT_EQ(r3.DadosRet.TituloRet.ValorMoraJuros.ToDouble(), 2);
  EXPECT_EQ(r3.DadosRet.IDBoleto.NossoNum, "N");

  // Truncated JSON and an HTML page: false, the status kept.
  for (const char* ruim : {R"({"nossoNumero":"N",)", "<html><body>503</body></html>"}) {
    TVidoZizaveRetornoWS rr;
    leitor.HTTPResultCode = 503;
    leitor.SetRetWS(ruim);
    // Unreadable text gives false and no exception from the reader itself, and the caller can
    // still see the status.
    EXPECT_FALSE(leitor.LerRetorno(&rr)) << ruim;
    EXPECT_EQ(rr.HTTPResultCode, 503);
  }

  // Lists: version 2 with more pages; version 3 items.
  cfg->Operacao = TOperacao::tpConsulta;
  leitor.HTTPResultCode = 200;
  leitor.SetRetWS(R"({"last":false,"content":[{"nossoNumero":"A","situacao":"PAGO","valorTotalRecebimento":5,)"
                  R"("dataHoraSituacao":"2024-03-02"},{"nossoNumero":"B","situacao":"EMABERTO"}]})");
  EXPECT_TRUE(leitor.LerListaRetorno());
  // The list reading takes no record and fills the boleto's own list. This reference stays bound
  // to it for both versions.
  TListaVidoZizaveRetornoWS& lista = *boleto.ListaRetornoWeb();
  ASSERT_EQ(lista.Count(), 2);
  // "last" being false means that more pages follow, so the answer carries the index to ask for
  // next.
  EXPECT_TRUE(lista[0]->IndicadorContinuidade);
  EXPECT_EQ(lista[0]->ProximoIndice, 1);
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.ValorRecebido.ToDouble(), 5);
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataBaixa, EncodeDate(2024, 3, 2));
  EXPECT_EQ(lista[1]->DadosRet.IDBoleto.NossoNum, "B");
  // An open title has no write-off date even though it shares the list with a paid one.
  EXPECT_EQ(lista[1]->DadosRet.TituloRet.DataBaixa, 0);

  // Emptied so that the count below covers the version 3 answer alone.
  lista.Clear();
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  leitor.SetRetWS(R"({"ultimaPagina":true,"cobrancas":[{"cobranca":{"codigoSolicitacao":"c1","situacao":"MARCADO_RECEBIDO",)"
                  R"("dataSituacao":"2024-03-02"},"boleto":{"nossoNumero":"X"},"pix":{"txid":"T","pixCopiaECola":"E"}}]})");
  EXPECT_TRUE(leitor.LerListaRetorno());
  ASSERT_EQ(lista.Count(), 1);
  EXPECT_FALSE(lista[0]->IndicadorContinuidade);
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.NossoNumeroCorrespondente, "c1");
  // In a list the "marked received" state is no write-off.
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.DataBaixa, 0);
  EXPECT_EQ(lista[0]->DadosRet.TituloRet.Tx_ID, "T");
  EXPECT_EQ(lista[0]->DadosRet.IDBoleto.NossoNum, "X");
  (void)t;
}

TEST_F(Inter, ErroHTTPNaoLevantaEFicaGravado) {
  // The title is registered under version 2 because IndicadorPix is unset. A refusal in
  // well-formed JSON makes Enviar return false, with the bank's reasons left on the title.
  Titulo();
  Servidor().DefinirCenario({{"clientes", {{{"client_id", "inter-id"}, {"client_secret", "S3gr3d0"}}}},
                             {"respostas", {{{"metodo", "POST"}, {"caminho", "/bancos/api/cobranca/v2/boletos"},
                                             {"codigo", 400},
                                             {"corpo", R"({"codigo":"400","parametro":"cep","mensagem":"CEP invalido"})"}}}}});
  TBoletoWS ws(&boleto);
  EXPECT_FALSE(ws.Enviar());
  TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 400);
  ASSERT_EQ(r->ListaRejeicao.Count(), 1);
  EXPECT_EQ(r->ListaRejeicao[0]->Mensagem, "CEP invalido");
  EXPECT_EQ(r->ListaRejeicao[0]->Versao, "cep");
  // No second step in version 2.
  EXPECT_EQ(Servidor().Pedidos().size(), 2u);
}

TEST_F(Inter, PrimeiroPassoFalhoSemSegundoPedido) {
  // Version 3 again, since just this version has a second step. Without a request code from the
  // first answer there is nothing to look up, so no GET may follow.
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  TVozuTitulo* t = Titulo();
  // With what each refused answer lacked (empty: it stands).
  const std::pair<nlohmann::json, const char*> casos[] = {
      {{{"metodo", "POST"}, {"caminho", "/bancos/api"}, {"codigo", 503}, {"html", true}},
       "A resposta não é JSON (HTTP 503): <!DOCTYPE html>"},
      {{{"metodo", "POST"}, {"caminho", "/bancos/api"}, {"codigo", 200}, {"corpo", "[1,2]"}}, ""},
      {{{"metodo", "POST"}, {"caminho", "/bancos/api"}, {"codigo", 200}, {"corpo", R"({"codigoSolicitacao":)"}},
       "A resposta não é JSON (HTTP 200): {\"codigoSolicitacao\":"},
  };
  // The answers name just /bancos/api, the beginning of the path, which is enough to match the
  // registration. The same title goes through all cases, while the server is reset each time so
  // that requests are counted per case.
  for (const auto& [resposta, recusa] : casos) {
    Servidor().Reiniciar();
    Servidor().DefinirCenario({{"clientes", {{{"client_id", "inter-id"}, {"client_secret", "S3gr3d0"}}}},
                               {"respostas", {resposta}}});
    TBoletoWS ws(&boleto);
    // The array is valid JSON and therefore raises nothing, though it holds no code. The HTML page
    // and the truncated object are refused with the status and the start of the text.
    vero::testsupport::ConferirRecusa(vero::testsupport::RecusaEnvio(ws), recusa);
    // The operation must be unchanged even when the send ended in an exception.
    EXPECT_EQ(boleto.Configuracoes()->WebService()->Operacao, TOperacao::tpInclui);
    size_t api = 0;
    // The comparison adds 0 or 1, so token requests are left out of the count.
    for (const auto& p : Servidor().Pedidos()) api += p["rota"] == "api";
    EXPECT_EQ(api, 1u) << resposta.dump();
    EXPECT_EQ(t->NossoNumeroCorrespondente, "");
    // The status reaches the title's record in the refused cases too, so a caller that catches the
    // exception can still read it.
    EXPECT_EQ(t->RetornoWeb()->HTTPResultCode, resposta["codigo"].get<int>());
  }
}

}  // namespace
