// The two Sicredi clients: request bodies and headers as the bank reads
// them, judged on what the local stand-in received; answers from small
// fixtures.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSClass.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/BoletoWSREST.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "documents/core/dfe/RecursosDFe.h"
#include "foundation/runtime/DateTime.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using nlohmann::ordered_json;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::testsupport::TServidorBancos;

namespace {

// Tests two clients of one bank, a partner API and an e-commerce API, chosen by VersaoDF when the
// dispatcher creates its classes. Some tests send through Enviar() and inspect what the local
// server recorded. Others call Corpo() or Endereco() to build a request without sending it, or
// feed an answer text straight to the reader. SetUp() redirects the bank addresses to the server
// and then creates the dispatcher, which shares the boleto object with the test. Version and
// operation must be set on that object before the client is used.
TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }

// Runs the callable and returns the text of the exception it throws, copied into a string before
// the exception is gone. A normal return gives "(nada)", so a missing refusal shows up as a plain
// mismatch in EXPECT_EQ.
template <typename F>
std::string Mensagem(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada)";
}

// Lists the top-level member names in the order of the text. It needs ordered_json, because plain
// nlohmann json sorts its keys and would hide a wrong order.
std::vector<std::string> Membros(const std::string& texto) {
  std::vector<std::string> nomes;
  const ordered_json j = ordered_json::parse(texto);
  for (const auto& [k, v] : j.items()) nomes.push_back(k);
  return nomes;
}

// Starts out as the partner API in production. The e-commerce tests switch VersaoDF to an empty
// text or V1 first, and Corpo() and Endereco() then create the client anew.
class Sicredi : public ::testing::Test {
 protected:
  // The order matters at two points: the addresses are registered before a client needs them, and
  // the dispatcher is made last, once the log folder is known.
  void SetUp() override {
    Servidor().Reiniciar();
    // Replaces the resource that holds the service addresses. The partner API gets separate
    // addresses for API and token, while the e-commerce API gets one base for both of its steps.
    vero::documents::RegistrarRecurso(cNomeRecursoServicosWS,
                                      "[SicrediAPIV2]\nProducao=" + Servidor().URL("api") +
                                          "\nToken=" + Servidor().URL("token") +
                                          "\n[SicrediECOMM]\nProducao=" + Servidor().URL("livre") + "\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSicred);
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    // The resource text above defines only Producao addresses, so the environment has to match.
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->VersaoDF = "V2";
    ws->SetArquivoCA(Servidor().ArquivoAC());
    // The most detailed level, written to the test's own folder, so that the tests can open
    // ArqBoletoWS.log and look for leaked credentials.
    boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Dir().string();
    TVozuCedente* c = boleto.Cedente();
    c->SetAgencia("0100");
    // Goes out as "posto" and must have two digits. The partner API refuses a registration when it
    // has one.
    c->AgenciaDigito = "02";
    c->SetConta("12345");
    c->CodigoCedente = "12345";
    c->CedenteWS()->ClientID = "123456789";
    c->CedenteWS()->ClientSecret = "senha-do-beneficiario";
    c->CedenteWS()->Scope = "cobranca";
    c->CedenteWS()->KeyUser = "chave-api-sicredi";
    // After the log folder: the dispatcher names its log file when made.
    fDispatcher = std::make_unique<TBoletoWS>(&boleto);
  }

  // Adds a title to boleto's list and returns it. Tests that only need something to send ignore
  // the pointer, since Enviar() takes the titles from the list.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetNossoNumero("123");
    t->SeuNumero = "SN-1";
    t->EspecieDoc = "DMI";
    t->SetVencimento(EncodeDate(2024, 3, 10));
    // FromRaw takes ten-thousandths, so 1505000 is 150.50.
    t->SetValorDocumento(Currency::FromRaw(1505000));
    t->Sacado()->NomeSacado = "Fulano de Tal";
    t->Sacado()->CNPJCPF = "123.456.789-09";
    t->Sacado()->Logradouro = "Rua A";
    t->Sacado()->Numero = "10";
    t->Sacado()->Cidade = "Porto Alegre";
    t->Sacado()->UF = "RS";
    t->Sacado()->CEP = "90000-000";
    return t;
  }

  // The partner API's token for the beneficiary's password, then this
  // answer (201) to the registration.
  static void CenarioInclusao(const std::string& ACorpo) {
    // The token is issued for the user and password that SetUp() gave the beneficiary. The canned
    // answer is bound to method and path, so a registration sent elsewhere does not receive it.
    Servidor().DefinirCenario(
        {{"usuarios", json::array({{{"username", "123456789"}, {"password", "senha-do-beneficiario"}}})},
         {"access_token", "tok-sicredi-1"},
         {"respostas", json::array({{{"metodo", "POST"},
                                     {"caminho", "/bancos/api/cobranca/boleto/v1/boletos"},
                                     {"codigo", 201},
                                     {"corpo", ACorpo}}})}});
  }

  // The request body the client builds for the operation.
  std::string Corpo(TOperacao AOperacao, TVozuTitulo* ATitulo) {
    // The steps build on one another: the operation is set, CriarClasses makes the client for the
    // current version, the title is attached, and GerarRemessa returns the body. Nothing is sent.
    // Queries pass a null title.
    boleto.Configuracoes()->WebService()->Operacao = AOperacao;
    fDispatcher->CriarClasses(TVozuTipoCobranca::cobSicred);
    fDispatcher->ClienteWS()->Titulos = ATitulo;
    return fDispatcher->ClienteWS()->GerarRemessa();
  }

  // The address of the operation, after its body.
  std::string Endereco(TOperacao AOperacao, TVozuTitulo* ATitulo) {
    // A refusal raised while the body is built leaves this method too, so Mensagem() around
    // Endereco() sees errors from either step. The body stays readable in the client's DadosMsg.
    Corpo(AOperacao, ATitulo);
    auto* rest = dynamic_cast<TBoletoWSREST*>(fDispatcher->ClienteWS());
    rest->DefinirURL();
    return rest->WebServiceURL().GetURL();
  }

  // Members are destroyed in reverse order: first the dispatcher, which points to boleto, then
  // boleto, and the folder last. Keep this order of declaration.
  vero::testsupport::TToolSandbox pasta{"vero-sicredi"};
  TVidoZizave boleto;
  std::unique_ptr<TBoletoWS> fDispatcher;
};

// ---- selection ----

TEST_F(Sicredi, VersaoEscolheOCliente) {
  // V2, v2 and 2 select the partner API. The other values tried, an empty text and even 3, fall
  // back to the e-commerce client.
  struct Caso {
    const char* versao;
    const char* classe;
  } casos[] = {{"V2", "TBoletoW_Sicredi_APIV2"},   {"v2", "TBoletoW_Sicredi_APIV2"},
               {"2", "TBoletoW_Sicredi_APIV2"},    {"V1", "TBoletoW_Sicredi_APIECOMM"},
               {"", "TBoletoW_Sicredi_APIECOMM"},  {"3", "TBoletoW_Sicredi_APIECOMM"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.versao);
    TBoletoWS ws(&boleto);
    // Set after the dispatcher is built and still effective, because the choice is made in
    // CriarClasses.
    boleto.Configuracoes()->WebService()->VersaoDF = c.versao;
    ws.CriarClasses(TVozuTipoCobranca::cobSicred);
    EXPECT_EQ(ws.ClienteWS()->ClassName(), c.classe);
  }
}

// ---- partner API ----

TEST_F(Sicredi, V2InclusaoComTokenPorSenhaEChaveMascarada) {
  // A complete registration on the partner API: token by user and password, the boleto request
  // with its headers and body, the record read from the answer, and a log free of the three
  // credentials.
  CenarioInclusao(
      R"({"codigoBarras":"74891","linhaDigitavel":"74890.1","nossoNumero":"241000123","txid":"TX1","qrCode":"00020101"})");
  TVozuTitulo* t = Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  EXPECT_TRUE(fDispatcher->Enviar());

  const std::vector<json> pedidos = Servidor().Pedidos();
  // ASSERT, because the next lines index both entries: the token request first, the registration
  // second.
  ASSERT_EQ(pedidos.size(), 2u);
  const json& token = pedidos[0];
  EXPECT_EQ(token["caminho"], "/bancos/token/auth/openapi/token");
  // Compared as an array of pairs, so the order of the form fields is fixed too.
  EXPECT_EQ(token["formulario"], json::parse(R"([["username","123456789"],["password","senha-do-beneficiario"],)"
                                             R"(["scope","cobranca"],["grant_type","password"]])"));
  // Looks for one complete header line, so both name and value have to match exactly.
  const auto tem = [](const json& p, const std::string& linha) {
    for (const auto& c : p["cabecalhos"])
      if (c == linha) return true;
    return false;
  };
  EXPECT_TRUE(tem(token, "context: COBRANCA"));
  EXPECT_TRUE(tem(token, "x-api-key: chave-api-sicredi"));
  // User and password travel in the form, and no Basic authorization is sent next to them.
  EXPECT_FALSE(token.contains("basic"));

  const json& api = pedidos[1];
  EXPECT_EQ(api["metodo"], "POST");
  EXPECT_EQ(api["caminho"], "/bancos/api/cobranca/boleto/v1/boletos");
  EXPECT_EQ(api["bearer"], "tok-sicredi-1");
  EXPECT_TRUE(tem(api, "x-api-key: chave-api-sicredi"));
  // The two halves of the branch go into separate headers: AgenciaDigito 02 as posto and Agencia
  // 0100 as cooperativa.
  EXPECT_TRUE(tem(api, "posto: 02"));
  EXPECT_TRUE(tem(api, "cooperativa: 0100"));
  EXPECT_TRUE(tem(api, "Accept: application/json"));
  // An array comparison, so it also checks the order. These eight members suffice for a title
  // without discount, interest, protest date or messages.
  EXPECT_EQ(api["json_membros"], json::parse(R"(["tipoCobranca","codigoBeneficiario","especieDocumento",)"
                                             R"("nossoNumero","seuNumero","dataVencimento","valor","pagador"])"));
  const json corpo = api["json"];
  EXPECT_EQ(corpo["tipoCobranca"], "NORMAL");
  EXPECT_EQ(corpo["especieDocumento"], "DUPLICATA_MERCANTIL_INDICACAO");
  EXPECT_EQ(corpo["dataVencimento"], "2024-03-10");
  // Raw 1505000 in the title arrives as the number 150.5.
  EXPECT_DOUBLE_EQ(corpo["valor"].get<double>(), 150.5);
  // Parsed again as ordered_json so that dump() keeps the order sent. The CPF gives PESSOA_FISICA,
  // and street and number are joined by a comma without a space.
  EXPECT_EQ(ordered_json::parse(api["corpo"].get<std::string>())["pagador"].dump(), R"({"tipoPessoa":"PESSOA_FISICA","documento":"12345678909","nome":"Fulano de Tal",)"
                                     R"("endereco":"Rua A,10","cidade":"Porto Alegre","uf":"RS","cep":"90000000"})");

  TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 201);
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "74891");
  EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "74890.1");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "241000123");
  // The bank's 241000123 without its first three digits and its last one is 00012, hence 12. With
  // LerNossoNumeroCompleto set, V2LeituraDeRespostas expects 123 from the same number.
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumeroCorrespondente, "12");
  EXPECT_EQ(r->DadosRet.TituloRet.Tx_ID, "TX1");
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "00020101");

  const std::string log = vero::testsupport::LerArquivoTeste((pasta.Dir() / "ArqBoletoWS.log").string());
  // An empty log would let the searches below pass without showing anything.
  ASSERT_FALSE(log.empty());
  for (const char* segredo : {"senha-do-beneficiario", "chave-api-sicredi", "tok-sicredi-1"}) {
    SCOPED_TRACE(segredo);
    EXPECT_EQ(log.find(segredo), std::string::npos);
  }
}

// A registration answered with JSON that is not the boleto: refused,
// naming the members, instead of a blank record.
TEST_F(Sicredi, V2InclusaoSemOBoletoRecusada) {
  CenarioInclusao(R"({"outro":1})");
  // The title only has to be in the list. The scenario answers with the success status 201, so the
  // refusal rests on the body alone.
  Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  EXPECT_EQ(Mensagem([&] { fDispatcher->Enviar(); }),
            "Erro ao obter resposta do webservice.\r\nA resposta não traz o membro nossoNumero ou linhaDigitavel ou "
            "codigoBarras (HTTP 201): {\"outro\":1}");
}

// Loads the title with data at the edge of the rules and checks which members appear, in what
// order, and where texts and lists are cut.
TEST_F(Sicredi, V2CorpoDeInclusaoCondicoes) {
  TVozuTitulo* t = Titulo();
  // Ten days after the due date of 10 March, hence diasProtestoAuto 10.
  t->SetDataProtesto(EncodeDate(2024, 3, 20));
  t->DataDesconto = EncodeDate(2000, 1, 1);  // too early: left out
  t->ValorDesconto = Currency::FromRaw(10000);
  // The second discount stands without the first and keeps its number: the body has valorDesconto2
  // and dataDesconto2 but no first pair.
  t->DataDesconto2 = EncodeDate(2024, 3, 5);
  t->ValorDesconto2 = Currency::FromRaw(25000);
  t->TipoDesconto = TVozuTipoDesconto::tdPercentualDiaCorrido;
  t->ValorMoraJuros = 1.5;
  // Code B makes tipoJuros PERCENTUAL.
  t->SetCodigoMora("B");
  // A 14-character document containing letters. The payer must still count as PESSOA_JURIDICA, so
  // the decision cannot depend on digits alone.
  t->Sacado()->CNPJCPF = "12ABC34501DE35";
  t->Sacado()->Logradouro = std::string(45, 'R');
  t->Sacado()->Numero = "123";
  // Six entries go into both lists. The body keeps four messages, trimmed, and five informativos
  // with their spaces untouched, so " m1 " becomes "m1" while " i1" stays as it is.
  t->Mensagem = {" m1 ", "m2", "m3", "m4", "m5", "m6"};
  t->Informativo = {" i1", "i2", "i3", "i4", "i5", "i6"};
  const std::string texto = Corpo(TOperacao::tpInclui, t);
  EXPECT_EQ(Membros(texto), (std::vector<std::string>{"tipoCobranca", "codigoBeneficiario", "especieDocumento",
                                                      "nossoNumero", "seuNumero", "dataVencimento", "diasProtestoAuto",
                                                      "valor", "tipoDesconto", "valorDesconto2", "dataDesconto2",
                                                      "tipoJuros", "juros", "pagador", "mensagens", "informativos"}));
  const json j = json::parse(texto);
  EXPECT_EQ(j["diasProtestoAuto"], 10);
  EXPECT_EQ(j["tipoDesconto"], "PERCENTUAL");
  EXPECT_EQ(j["dataDesconto2"], "2024-03-05");
  EXPECT_EQ(j["tipoJuros"], "PERCENTUAL");
  EXPECT_EQ(j["pagador"]["tipoPessoa"], "PESSOA_JURIDICA");
  // Street and number share 40 characters. The street gives way: 36 letters, the comma and the
  // three digits of 123 make 40, so the number survives the cut.
  EXPECT_EQ(j["pagador"]["endereco"], std::string(36, 'R') + ",123");
  EXPECT_EQ(j["mensagens"], json::parse(R"(["m1","m2","m3","m4"])"));
  EXPECT_EQ(j["informativos"], json::parse(R"([" i1","i2","i3","i4","i5"])"));

  // An early-payment discount replaces the dated ones.
  t->ValorDescontoAntecipacao = Currency::FromRaw(30000);
  // An empty list leaves the member out of the body instead of sending an empty array.
  t->Mensagem.clear();
  const json k = json::parse(Corpo(TOperacao::tpInclui, t));
  EXPECT_FALSE(k.contains("valorDesconto2"));
  EXPECT_FALSE(k.contains("tipoDesconto"));
  EXPECT_FALSE(k.contains("mensagens"));
  // The member name is checked in exactly this spelling. Raw 30000 is 3.0.
  EXPECT_DOUBLE_EQ(k["descontoAtencipado"].get<double>(), 3.0);
}

// For a change of other data, TipoAlteracao selects what is changed: 1 is interest, 0 is discount,
// and 2 is refused.
TEST_F(Sicredi, V2AlteracoesEnderecosERecusas) {
  TVozuTitulo* t = Titulo();
  const std::string base = Servidor().URL("api") + "/cobranca/boleto/v1/boletos/";
  t->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaAlterarOutrosDados;
  t->OcorrenciaOriginal()->TipoAlteracao = 1;
  t->ValorMoraJuros = 2.5;
  const std::string url = Endereco(TOperacao::tpAltera, t);
  // Endereco() has just built this body on the way to the address. The interest rate is its one
  // member.
  EXPECT_EQ(fDispatcher->ClienteWS()->DadosMsg, R"({"valorOuPercentual":2.5})");
  // Start and end of the address are compared, and the title's number between them is left open.
  EXPECT_EQ(url.substr(0, base.size()), base);
  EXPECT_EQ(url.substr(url.size() - 6), "/juros");
  EXPECT_EQ(dynamic_cast<TBoletoWSREST*>(fDispatcher->ClienteWS())->MetodoHTTP, TMetodoHTTP::htPATCH);

  // The refusal names the operation, the occurrence and the complement, so the text changes with
  // TipoAlteracao.
  t->OcorrenciaOriginal()->TipoAlteracao = 2;
  EXPECT_EQ(Mensagem([&] { Corpo(TOperacao::tpAltera, t); }),
            "TBoletoW_Sicredi_APIV2Operação   RequisicaoAltera/Operação/tpAltera para ocorrência 31 - Complemento - 2 "
            "nao Implementado para este Banco");
  // The title has no discount data, so a discount change has nothing to send and is refused.
  t->OcorrenciaOriginal()->TipoAlteracao = 0;
  EXPECT_EQ(Mensagem([&] { Corpo(TOperacao::tpAltera, t); }),
            "TBoletoW_Sicredi_APIV2Para requisições de alteração de desconto é necessário informar ao menos um dos "
            "campo de desconto!");
  EXPECT_EQ(Mensagem([&] { Corpo(TOperacao::tpPIXCriar, t); }),
            "TBoletoW_Sicredi_APIV2Operação PIX_CRIAR nao Implementado para este Banco");
  // A write-off sends an empty JSON object, not an empty body.
  EXPECT_EQ(Corpo(TOperacao::tpBaixa, t), "{}");

  // Left to the end because it alters the beneficiary for whatever follows. This message comes
  // without the class name in front.
  boleto.Cedente()->AgenciaDigito = "3";
  EXPECT_EQ(Mensagem([&] { Corpo(TOperacao::tpInclui, t); }), "Agência necessidade de dois digitos!");
}

// Builds query addresses without a title and checks which filter values are refused.
TEST_F(Sicredi, V2ConsultaDeLiquidados) {
  TVidoZizaveWSFiltroConsulta* f = boleto.Configuracoes()->WebService()->FiltroConsulta();
  f->IndicadorSituacao = 1;
  EXPECT_EQ(Mensagem([&] { Endereco(TOperacao::tpConsulta, nullptr); }),
            "TBoletoW_Sicredi_APIV2 Informar somente situação baixados. ");
  // Value 2 passes where 1 was refused. The start date of the movement filter becomes the "dia"
  // parameter, written as dd/mm/yyyy.
  f->IndicadorSituacao = 2;
  f->DataMovimento()->DataInicio = EncodeDate(2024, 3, 5);
  EXPECT_EQ(Endereco(TOperacao::tpConsulta, nullptr),
            Servidor().URL("api") + "/cobranca/boleto/v1/boletos/liquidados/dia?codigoBeneficiario=12345&dia=05/03/2024");
  EXPECT_EQ(dynamic_cast<TBoletoWSREST*>(fDispatcher->ClienteWS())->ContentType, "application/x-www-form-urlencoded");
  // The exact address above has no page parameter. Setting the index to 2 appends &pagina=2 at the
  // end.
  f->IndiceContinuidade = 2;
  const std::string url = Endereco(TOperacao::tpConsulta, nullptr);
  EXPECT_EQ(url.substr(url.size() - 9), "&pagina=2");
  // The code is a required part of the address, so an empty one is refused instead of sending an
  // incomplete query.
  boleto.Cedente()->CodigoCedente.clear();
  EXPECT_EQ(Mensagem([&] { Endereco(TOperacao::tpConsulta, nullptr); }),
            "TBoletoW_Sicredi_APIV2 Obrigatório informar o codigoCedente. ");
}

// Feeds answers straight to the reader, without a server: first failures of several kinds, then a
// settled title and one written off.
TEST_F(Sicredi, V2LeituraDeRespostas) {
  TVozuTitulo* t = Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  // The reader belongs to the created classes, so it is fetched after this call. The operation set
  // above tells it how to interpret the answer.
  fDispatcher->CriarClasses(TVozuTipoCobranca::cobSicred);
  TRetornoEnvioClass* leitor = fDispatcher->LeitorRetorno();
  struct Caso {
    const char* nome;
    int status;
    const char* corpo;
    bool resultado;
    // The number of rejections expected. An empty 503 creates one by itself while an empty 500
    // creates none, and the 400 gives two: its general message and the one entry in "erros".
    int rejeicoes;
  } casos[] = {
      {"503 vazio", 503, "", true, 1},
      {"500 vazio", 500, "", true, 0},
      {"400 com erros", 400, R"({"status":400,"error":"Bad Request","message":"falhou","erros":[{"status":"E1","message":"m1"}]})",
       true, 2},
      {"JSON truncado", 200, R"({"nossoNumero":"24)", false, 0},
      {"HTML", 502, "<html><body>erro</body></html>", false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TVidoZizaveRetornoWS r;
    // The status is set along with the text, since the reader weighs both: an empty text gives a
    // different result for 503 and for 500.
    leitor->HTTPResultCode = c.status;
    leitor->SetRetWS(c.corpo);
    leitor->DadosEnvio = "enviado";
    EXPECT_EQ(leitor->LerRetorno(&r), c.resultado);
    EXPECT_EQ(r.ListaRejeicao.Count(), c.rejeicoes);
    // Status and sent text reach the record even when LerRetorno() returns false, so a failed
    // reading can still be traced.
    EXPECT_EQ(r.HTTPResultCode, c.status);
    EXPECT_EQ(r.DadosEnvio, "enviado");
  }
  // The records of the loop are gone after their round, so the 503 is read once more to look at
  // the text of its rejection.
  TVidoZizaveRetornoWS r503;
  leitor->HTTPResultCode = 503;
  leitor->SetRetWS("");
  leitor->LerRetorno(&r503);
  EXPECT_EQ(r503.ListaRejeicao.Objects(0)->Versao, "ERRO INTERNO SICREDI");

  TVidoZizaveRetornoWS liquidado;
  leitor->HTTPResultCode = 200;
  // Written in lower case to show that the state is recognised and stored as LIQUIDADO. Two
  // discounts and a settlement block follow, whose amounts meet in the same record.
  leitor->SetRetWS(R"({"nossoNumero":"241000123","situacao":"liquidado","dataVencimento":"2024-03-10",)"
                   R"("valorNominal":150.5,"pagador":{"nome":"Fulano","documento":"12345678909"},)"
                   R"("descontos":[{"valorDesconto":1.5,"dataLimite":"2024-03-01"},{"valorDesconto":2.5,"dataLimite":"2024-03-02"}],)"
                   R"("dadosLiquidacao":{"valor":151.25,"juros":0.75,"data":"2024-03-12T10:20:30"}})");
  EXPECT_TRUE(leitor->LerRetorno(&liquidado));
  const auto& tr = liquidado.DadosRet.TituloRet;
  EXPECT_EQ(tr.CodigoEstadoTituloCobranca, "6");
  EXPECT_EQ(tr.EstadoTituloCobranca, "LIQUIDADO");
  // Comes from the settlement block, not from valorNominal: 151.25 is raw 1512500, while
  // ValorDocumento keeps 150.5.
  EXPECT_EQ(tr.ValorPago.Raw(), 1512500);
  EXPECT_EQ(tr.ValorMoraJuros.Raw(), 7500);
  // One timestamp, 2024-03-12T10:20:30, is split into a date and a time text.
  EXPECT_EQ(tr.DataBaixa, EncodeDate(2024, 3, 12));
  EXPECT_EQ(tr.HoraBaixa, "10:20:30");
  EXPECT_EQ(tr.Vencimento, EncodeDate(2024, 3, 10));
  EXPECT_EQ(tr.ValorDocumento.Raw(), 1505000);
  // The settlement data replace the first discount amount (none there).
  EXPECT_EQ(tr.ValorDesconto.Raw(), 0);
  EXPECT_EQ(tr.DataDesconto, EncodeDate(2024, 3, 1));
  // The second discount keeps its amount of 2.5, raw 25000, although the settlement data cleared
  // the first.
  EXPECT_EQ(tr.ValorDesconto2.Raw(), 25000);
  EXPECT_EQ(tr.DataDesconto2, EncodeDate(2024, 3, 2));
  EXPECT_EQ(tr.Sacado.NomeSacado, "Fulano");
  EXPECT_EQ(liquidado.DadosRet.IDBoleto.NossoNum, "241000123");

  // Switches how much of the bank's number is kept, so it has to be set before the next reading.
  // The status of 200 from the previous answer still applies.
  boleto.LerNossoNumeroCompleto = true;
  TVidoZizaveRetornoWS baixado;
  leitor->SetRetWS(R"({"nossoNumero":"241000123","situacao":"BAIXADO POR SOLICITACAO","dataBaixa":"2024-04-01T08:00:00"})");
  leitor->LerRetorno(&baixado);
  // A state of several words, BAIXADO POR SOLICITACAO, maps to code 7, and dataBaixa supplies the
  // date.
  EXPECT_EQ(baixado.DadosRet.TituloRet.CodigoEstadoTituloCobranca, "7");
  EXPECT_EQ(baixado.DadosRet.TituloRet.DataBaixa, EncodeDate(2024, 4, 1));
  EXPECT_EQ(baixado.DadosRet.TituloRet.NossoNumeroCorrespondente, "123");
  (void)t;
}

// Reads a page of settled titles. The three items cover a known kind in lower case, an unknown
// kind, and a known kind in mixed case.
TEST_F(Sicredi, V2ListaDeLiquidadosPaginada) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  fDispatcher->CriarClasses(TVozuTipoCobranca::cobSicred);
  TRetornoEnvioClass* leitor = fDispatcher->LeitorRetorno();
  leitor->HTTPResultCode = 200;
  leitor->SetRetWS(R"({"hasNext":true,"items":[)"
                   R"({"nossoNumero":"241000001","tipoLiquidacao":"pix","valor":10.5,"valorLiquidado":10.5,"dataPagamento":"2024-03-05 14:01:02"},)"
                   R"({"nossoNumero":"241000002","tipoLiquidacao":"CHEQUE"},)"
                   R"({"nossoNumero":"241000003","tipoLiquidacao":"Rede"}]})");
  // RetornoEnvio, unlike LerRetorno, puts its records in boleto's own list, one for an item of the
  // page.
  EXPECT_TRUE(leitor->RetornoEnvio(0));
  TListaVidoZizaveRetornoWS* lista = boleto.ListaRetornoWeb();
  ASSERT_EQ(lista->Count(), 3);
  const TVidoZizaveRetornoWS* a = lista->Objects(0);
  // hasNext belongs to the page but is stored in the record, where a caller can see that another
  // page is to be fetched.
  EXPECT_TRUE(a->IndicadorContinuidade);
  EXPECT_EQ(a->HTTPResultCode, 200);
  EXPECT_EQ(a->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "PX");
  EXPECT_EQ(a->DadosRet.TituloRet.EstadoTituloCobranca, "Liquidado via pix");
  EXPECT_EQ(a->DadosRet.TituloRet.ValorPago.Raw(), 105000);
  EXPECT_DOUBLE_EQ(a->DadosRet.TituloRet.ValorAtual, 10.5);
  // This timestamp separates date and time with a space instead of a T, and both parts still have
  // to be found.
  EXPECT_EQ(a->DadosRet.TituloRet.HoraBaixa, "14:01:02");
  EXPECT_EQ(a->DadosRet.TituloRet.DataCredito, EncodeDate(2024, 3, 5));
  // An unknown kind is not dropped: it gets code 99 and its own text as the state.
  EXPECT_EQ(lista->Objects(1)->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "99");
  EXPECT_EQ(lista->Objects(1)->DadosRet.TituloRet.EstadoTituloCobranca, "CHEQUE");
  EXPECT_EQ(lista->Objects(2)->DadosRet.TituloRet.EstadoTituloCobranca, "Liquidado via rede sicredi");
  EXPECT_EQ(lista->Objects(2)->DadosRet.TituloRet.NossoNumero, "241000003");
}

// ---- e-commerce API ----

TEST_F(Sicredi, EcommInclusaoComChaveDeTransacao) {
  // No CriarClasses call follows: Enviar() itself goes by the version now set, although the
  // dispatcher was built under V2.
  boleto.Configuracoes()->WebService()->VersaoDF = "";
  const std::string caminho = "/bancos/livre/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto";
  // Two answers told apart by path: the first hands out a transaction key, the second confirms the
  // boleto.
  Servidor().DefinirCenario(
      {{"respostas",
        json::array({{{"metodo", "POST"}, {"caminho", caminho + "/autenticacao"}, {"corpo", R"({"chaveTransacao":"CT-77"})"}},
                     {{"metodo", "POST"},
                      {"caminho", caminho + "/emissao"},
                      {"corpo", R"({"codigoBarra":"7489","linhaDigitavel":"7489.0","nossoNumero":"241000123"})"}}})}});
  TVozuTitulo* t = Titulo();
  t->Instrucao1 = "pagar ate o vencimento";
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  EXPECT_TRUE(fDispatcher->Enviar());
  const std::vector<json> pedidos = Servidor().Pedidos();
  ASSERT_EQ(pedidos.size(), 2u);
  // Returns the value of the first header with this name. The marker "(ausente)" lets a test
  // require that a header is missing.
  const auto valor = [](const json& p, const std::string& nome) {
    for (const auto& c : p["cabecalhos"]) {
      const std::string l = c;
      if (l.rfind(nome + ": ", 0) == 0) return l.substr(nome.size() + 2);
    }
    return std::string("(ausente)");
  };
  EXPECT_EQ(pedidos[0]["caminho"], caminho + "/autenticacao");
  // The same header serves both steps with different contents: first the configured ClientID, then
  // the transaction key received for it.
  EXPECT_EQ(valor(pedidos[0], "token"), "123456789");
  EXPECT_EQ(pedidos[0]["corpo"], "");
  EXPECT_EQ(pedidos[1]["caminho"], caminho + "/emissao");
  EXPECT_EQ(valor(pedidos[1], "token"), "CT-77");
  EXPECT_EQ(valor(pedidos[1], "Authorization"), "(ausente)");
  // Fields without data in the title, such as descontoAntecipado, telefone and email, are still
  // sent here, whereas the partner API leaves out what is not set.
  EXPECT_EQ(pedidos[1]["json_membros"],
            json::parse(R"(["agencia","posto","cedente","especieDocumento","dataVencimento","valor","mensagem",)"
                        R"("descontoAntecipado","tipoDesconto","tipoJuros","juros","tipoPessoa","cpfCnpj","nome",)"
                        R"("endereco","cep","cidade","uf","telefone","email","seuNumero","nossoNumero"])"));
  const json corpo = pedidos[1]["json"];
  EXPECT_EQ(corpo["agencia"], "0100");
  EXPECT_EQ(corpo["posto"], "02");
  // This API takes dates as dd/mm/yyyy, while the partner API gets 2024-03-10 for the same title.
  EXPECT_EQ(corpo["dataVencimento"], "10/03/2024");
  EXPECT_EQ(corpo["mensagem"], "PAGAR ATE O VENCIMENTO");
  // The kind used when the title names no discount type. A fixed value until a date gives A, as
  // EcommCorposDasInstrucoes shows.
  EXPECT_EQ(corpo["tipoDesconto"], "B");
  EXPECT_EQ(corpo["tipoPessoa"], 1);
  EXPECT_EQ(corpo["telefone"], "0");
  // Street and number are joined by a space here, where the partner API uses a comma.
  EXPECT_EQ(corpo["endereco"], "Rua A 10");
  EXPECT_EQ(corpo["especieDocumento"], "A");
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->DadosRet.TituloRet.CodBarras, "7489");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumero, "241000123");

  const std::string log = vero::testsupport::LerArquivoTeste((pasta.Dir() / "ArqBoletoWS.log").string());
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.find("CT-77"), std::string::npos);

  // The token command passes the transaction key out, without expiry.
  std::string token;
  // Starts at a value other than zero, so the check below proves that the call reset it.
  vero::rtl::TDateTime validade = 5;
  EXPECT_TRUE(fDispatcher->ObterTokenAutenticacao(token, validade));
  EXPECT_EQ(token, "CT-77");
  EXPECT_EQ(validade, 0);
}

// A refused key must end the send. The single recorded request shows that the boleto itself did
// not go out.
TEST_F(Sicredi, EcommAutenticacaoRecusadaNadaEnvia) {
  boleto.Configuracoes()->WebService()->VersaoDF = "V1";
  Servidor().DefinirCenario(
      {{"respostas", json::array({{{"metodo", "POST"},
                                   {"caminho", "/bancos/livre/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto/autenticacao"},
                                   {"codigo", 401},
                                   {"corpo", R"({"codigo":"401","mensagem":"Chave master invalida","parametro":"token"})"}}})}});
  Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  // Code, message and parameter of the answer are gathered into one text, with a bare \r between
  // the parts.
  EXPECT_EQ(Mensagem([&] { fDispatcher->Enviar(); }),
            "TBoletoW_Sicredi_APIECOMMErro ao gerar token de Autenticação: Código: -401\rChave master invalida\r"
            "Parametro: token");
  EXPECT_EQ(Servidor().Pedidos().size(), 1u);
}

// A key answer without the key, or that is no JSON: refused, naming it,
// before the title goes out with an empty token.
TEST_F(Sicredi, EcommAutenticacaoSemChaveNadaEnvia) {
  boleto.Configuracoes()->WebService()->VersaoDF = "V1";
  struct Caso {
    // Holds only what sets the case apart. The loop adds method and path.
    json resposta;
    const char* erro;
  } casos[] = {
      {{{"corpo", R"({"outro":"x"})"}},
       "TBoletoW_Sicredi_APIECOMMErro ao gerar token de Autenticação: A resposta não traz o membro chaveTransacao "
       "(HTTP 200)."},
      {{{"corpo", R"({"chaveTransacao":""})"}},
       "TBoletoW_Sicredi_APIECOMMErro ao gerar token de Autenticação: A resposta não traz o membro chaveTransacao "
       "(HTTP 200)."},
      {{{"html", true}},
       "TBoletoW_Sicredi_APIECOMMErro ao gerar token de Autenticação: A resposta não é JSON (HTTP 200): <!DOCTYPE html>"
       "<html><head><title>503 Service Unavailable</title></head><body><h1>Servico temporariamente indisponivel</h1>"
       "<p>Tente novamente mais tarde.</p></body></html>"},
  };
  Titulo();
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta.dump());
    // A copy, because the case is const and the entry still needs its method and path.
    json r = c.resposta;
    r["metodo"] = "POST";
    r["caminho"] = "/bancos/livre/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto/autenticacao";
    // Clears the requests of the previous round, so the count of 1 below refers to this one. The
    // title stays in boleto's list and is sent again.
    Servidor().Reiniciar();
    Servidor().DefinirCenario({{"respostas", json::array({r})}});
    EXPECT_EQ(Mensagem([&] { fDispatcher->Enviar(); }), c.erro);
    EXPECT_EQ(Servidor().Pedidos().size(), 1u);
  }
}

// Compares complete body texts for the instructions, then checks how a registration joins, cuts
// and encodes its fields.
TEST_F(Sicredi, EcommCorposDasInstrucoes) {
  boleto.Configuracoes()->WebService()->VersaoDF = "";
  TVozuTitulo* t = Titulo();
  // Zero stands for no date, so the title has no protest date.
  t->SetDataProtesto(0);
  t->DataDesconto = EncodeDate(2024, 12, 31);
  t->ValorDesconto = Currency::FromRaw(20000);
  struct Caso {
    TVozuTipoOcorrencia tipo;
    // The complete body expected, with %N marking the place of the title's number. Date formats
    // differ by instruction: the discount limit uses dots, 31.12.2024, and the due date slashes,
    // 10/03/2024.
    const char* corpo;
  } casos[] = {
      {TVozuTipoOcorrencia::toRemessaNaoConcederDesconto,
       R"({"agencia":"0100","posto":"02","cedente":"12345","nossoNumero":"%N","instrucaoComando":"ALTERACAO_OUTROS_DADOS",)"
       R"("complementoInstrucao":"DATA_LIMITE_CONCESSAO_DESCONTO","data1":"31.12.2024"})"},
      {TVozuTipoOcorrencia::toRemessaDispensarJuros,
       R"({"agencia":"0100","posto":"02","cedente":"12345","nossoNumero":"%N"})"},
      {TVozuTipoOcorrencia::toRemessaAlterarVencimento,
       R"({"agencia":"0100","posto":"02","cedente":"12345","nossoNumero":"%N","instrucaoComando":"ALTERACAO_VENCIMENTO",)"
       R"("complementoInstrucao":true,"tipoVencimento":"DATA_ESPECIFICA","data1":"10/03/2024"})"},
      {TVozuTipoOcorrencia::toRemessaNegativacaoSemProtesto,
       R"({"agencia":"0100","posto":"02","cedente":"12345","nossoNumero":"%N","indicadorNegativar":"S"})"},
  };
  // The client formats the number, so it is taken from a body it built. The comparisons then check
  // where the number stands, not how it is computed.
  const std::string nosso = json::parse(Corpo(TOperacao::tpBaixa, t))["nossoNumero"];
  EXPECT_EQ(Corpo(TOperacao::tpBaixa, t),
            R"({"agencia":"0100","posto":"02","cedente":"12345","nossoNumero":")" + nosso +
                R"(","instrucaoComando":"PEDIDO_BAIXA","complementoInstrucao":true})");
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    t->OcorrenciaOriginal()->Tipo = c.tipo;
    std::string esperado = c.corpo;
    // Replaces the two characters of the marker. A case without %N would make replace() throw,
    // because find() then returns npos.
    esperado.replace(esperado.find("%N"), 2, nosso);
    EXPECT_EQ(Corpo(TOperacao::tpAltera, t), esperado);
  }

  // Registration: the joined instructions cut at 165, discount kinds, species.
  t->Instrucao1 = std::string(100, 'a');
  t->Instrucao2 = std::string(100, 'b');
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->EspecieDoc = "RC";
  // The second discount has an amount of 5.00 but no date, and therefore stays out of the body.
  t->DataDesconto2 = 0;
  t->ValorDesconto2 = Currency::FromRaw(50000);
  const json j = json::parse(Corpo(TOperacao::tpInclui, t));
  // Joined by a space and in capitals: 100 A, the space and 64 B make exactly 165 characters.
  EXPECT_EQ(j["mensagem"], std::string(100, 'A') + " " + std::string(64, 'B'));
  EXPECT_EQ(j["tipoDesconto"], "A");
  EXPECT_EQ(j["especieDocumento"], "G");
  // The first discount has both amount and date, so it is sent as a numbered member.
  EXPECT_EQ(j["dataDesconto1"], "31/12/2024");
  EXPECT_FALSE(j.contains("valorDesconto2"));
}

// Compares whole query addresses. The fixed part ends in "&" even when no filter follows, and the
// expected text includes it.
TEST_F(Sicredi, EcommConsultas) {
  boleto.Configuracoes()->WebService()->VersaoDF = "";
  const std::string base = Servidor().URL("livre") +
                           "/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto/consulta?agencia=0100&posto=02&cedente=12345&";
  TVidoZizaveWSFiltroConsulta* f = boleto.Configuracoes()->WebService()->FiltroConsulta();
  // With 0 no filter is added. With 1, below, the periods that have been set are appended.
  f->IndicadorSituacao = 0;
  EXPECT_EQ(Endereco(TOperacao::tpConsulta, nullptr), base);
  f->IndicadorSituacao = 1;
  // Both periods are filled to fix their order: due dates come first, then issue dates, and the
  // second repeats the parameter names under another tipoData.
  f->DataVencimento()->DataInicio = EncodeDate(2024, 3, 1);
  f->DataVencimento()->DataFinal = EncodeDate(2024, 3, 31);
  f->DataRegistro()->DataInicio = EncodeDate(2024, 2, 1);
  f->DataRegistro()->DataFinal = EncodeDate(2024, 2, 29);
  EXPECT_EQ(Endereco(TOperacao::tpConsulta, nullptr),
            base + "tipoData=DATA_VENCIMENTO&dataInicio=01/03/2024&dataFim=31/03/2024"
                   "&tipoData=DATA_EMISSAO&dataInicio=01/02/2024&dataFim=29/02/2024");
  // This client insists on the account, where the partner API insists on the beneficiary's code.
  boleto.Cedente()->SetConta("");
  EXPECT_EQ(Mensagem([&] { Endereco(TOperacao::tpConsulta, nullptr); }),
            "TBoletoW_Sicredi_APIECOMM Obrigatório informar o contaBeneficiario. ");
}

// Feeds the reader single answers under registration and then a list under query, using the same
// reader object for both.
TEST_F(Sicredi, EcommLeituraDeRespostas) {
  boleto.Configuracoes()->WebService()->VersaoDF = "";
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  fDispatcher->CriarClasses(TVozuTipoCobranca::cobSicred);
  TRetornoEnvioClass* leitor = fDispatcher->LeitorRetorno();
  struct Caso {
    int status;
    const char* corpo;
    bool resultado;
    // The same error body counts once under status 400 and not at all under 422, so the status
    // decides whether a rejection is recorded.
    int rejeicoes;
  } casos[] = {
      {422, R"({"codigo":"E0010","mensagem":"invalido","parametro":"valor"})", true, 0},
      {400, R"({"codigo":"E0010","mensagem":"invalido","parametro":"valor"})", true, 1},
      {200, R"({"codigoBarra":"74)", false, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    TVidoZizaveRetornoWS r;
    leitor->HTTPResultCode = c.status;
    leitor->SetRetWS(c.corpo);
    EXPECT_EQ(leitor->LerRetorno(&r), c.resultado);
    EXPECT_EQ(r.ListaRejeicao.Count(), c.rejeicoes);
    EXPECT_EQ(r.HTTPResultCode, c.status);
    if (c.rejeicoes == 1) {
      EXPECT_EQ(r.ListaRejeicao.Objects(0)->Codigo, "E0010");
      // Versao receives the name of the offending parameter.
      EXPECT_EQ(r.ListaRejeicao.Objects(0)->Versao, "valor");
    }
  }

  // The reader was created under tpInclui. Changing the operation on boleto is enough for it to
  // accept an array of titles.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
  leitor->HTTPResultCode = 200;
  // The items differ in two ways: the first writes its state in mixed case and has no settlement
  // date, the second uses capitals and has one.
  leitor->SetRetWS(R"([{"nossoNumero":"241000001","situacao":"Liquidado","valorLiquidado":9.9,"valor":9.9,)"
                   R"("dataVencimento":"2024-03-05","dataemissao":"2024-02-01"},)"
                   R"({"nossoNumero":"241000002","situacao":"LIQUIDADO","valorLiquidado":12.0,"dataliquidacao":"2024-03-06"}])");
  EXPECT_TRUE(leitor->RetornoEnvio(0));
  TListaVidoZizaveRetornoWS* lista = boleto.ListaRetornoWeb();
  ASSERT_EQ(lista->Count(), 2);
  // The first item brings valorLiquidado 9.9, yet no paid amount is recorded for it. The second
  // does get its 12.0, raw 120000.
  EXPECT_EQ(lista->Objects(0)->DadosRet.TituloRet.ValorPago.Raw(), 0);
  EXPECT_EQ(lista->Objects(0)->DadosRet.TituloRet.Vencimento, EncodeDate(2024, 3, 5));
  // Read from "dataemissao", written in lower case. JSON names are case-sensitive, so the spelling
  // in the fixture matters.
  EXPECT_EQ(lista->Objects(0)->DadosRet.TituloRet.DataRegistro, EncodeDate(2024, 2, 1));
  EXPECT_EQ(lista->Objects(1)->DadosRet.TituloRet.ValorPago.Raw(), 120000);
  EXPECT_EQ(lista->Objects(1)->DadosRet.TituloRet.DataCredito, EncodeDate(2024, 3, 6));
}

}  // namespace
