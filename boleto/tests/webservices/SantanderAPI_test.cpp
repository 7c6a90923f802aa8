// Santander's collection API client against the banks' stand-in: the token
// request, the client certificate, paths, headers and bodies as received,
// the follow-up requests of a detail query, the readers and the log.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RecursoServicosTeste.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/banks/SantanderAPI.h"
#include "foundation/runtime/DateTime.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

namespace {

using nlohmann::json;
using namespace vero::boleto;
using namespace vero::boleto::ws;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;
using vero::testsupport::TServidorBancos;

// Production prefix of the paths the test server records. The sandbox adds "/sb" after
// "/bancos/api", so the sandbox cases spell out their own paths instead of using this constant.
constexpr const char* cAPI = "/bancos/api/collection_bill_management/v2";

// A clock fixed at noon on 5 March 2024: EncodeDate gives the day and 0.5 adds half of it.
// Expected bodies such as "nsuDate":"2024-03-05" hold only while a test hands this clock to
// TBoletoWS.
struct THoje : TRelogioWS {
  vero::rtl::TDateTime Agora() const override { return EncodeDate(2024, 3, 5) + 0.5; }
};

// Every test gets its own boleto configuration, clock and log folder, while the bank server is one
// shared instance. That is why SetUp resets the server before anything else. The helpers cover
// three depths: Corpo() only builds the body, Enviar() runs the whole exchange, and Recusa() runs
// it and hands back the refusal as text.
class SantanderAPI : public ::testing::Test {
 protected:
  // Leaves a production setup that can send as soon as a title exists. Tests change only what they
  // examine, usually the environment, the operation or the scripted answers.
  void SetUp() override {
    // Drops the requests recorded so far. Without it, counts such as "two requests" would include
    // those of an earlier test.
    Servidor().Reiniciar();
    Servidor().DefinirCenario(Cenario(json::array()));
    const std::string base = Servidor().Base(true);
    // Replaces the service addresses with those of the local server. Production and sandbox get
    // separate API and token bases, so a recorded path shows which environment the client chose.
    recurso = std::make_unique<vero::testsupport::TRecursoServicosTeste>(
        "[SantanderAPI]\nProducao=" + base + "/bancos/api\nSandBox=" + base + "/bancos/api/sb\nTokenProducao=" + base +
        "/bancos/token\nTokenSandBox=" + base + "/bancos/token/sb\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSantander);
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->VersaoDF = "V1";
    ws->SetArquivoCA(Servidor().ArquivoAC());
    // With this on, the PFX and its password identify the client during the connection. The server
    // reports the certificate's name with each request, which is how the tests see that it was
    // presented.
    ws->SetUseCertificateHTTP(true);
    ws->SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    ws->SetSenha(vero::testsupport::cSenhaClienteSefaz);
    TVozuCedente* c = boleto.Cedente();
    c->Convenio = "123456";
    // This ID and the secret below must match the pair listed in Cenario(), and the tests also
    // look for both in the token form.
    c->CedenteWS()->ClientID = "cli-1";
    c->CedenteWS()->ClientSecret = "segredo-1";
    // Becomes the workspace segment of the path, as in "/workspaces/WS1/bank_slips".
    c->CedenteWS()->KeyUser = "WS1";
    // Puts the log inside the test's own folder, where the log test reads it back.
    boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
  }
  // Wraps the scripted answers with the one client and the token that the server knows. An answer
  // names the start of a path in "caminho" and may add a status, a body and, through "vezes", how
  // often it applies. An empty array still lets requests arrive and be recorded, which is enough
  // for tests that look only at what was sent.
  static json Cenario(const json& respostas) {
    return {{"clientes", json::array({{{"client_id", "cli-1"}, {"client_secret", "segredo-1"}}})},
            {"access_token", "tok-abc"},
            {"respostas", respostas}};
  }
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }
  // The requests to the API, without the token requests.
  static std::vector<json> PedidosAPI() {
    std::vector<json> r;
    // Copies in order of arrival, so index 0 is the first API request and back() the latest.
    // back() needs at least one request to have been sent.
    for (json& p : Servidor().Pedidos())
      if (p["rota"] == "api") r.push_back(p);
    return r;
  }
  static bool TemCabecalho(const json& p, const std::string& linha) {
    return vero::testsupport::TemCabecalhoPedido(p, linha);
  }

  // Adds a complete, valid title to boleto's list, where Corpo() and Ret() look it up by index.
  // Tests that need a fresh title for each case clear the list first, so that the new one is again
  // at index 0.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    // Five digits on purpose, so that padding shows: registration sends "000000012345" (twelve
    // digits) and the sandbox query "00012345" (eight).
    t->SetNossoNumero("12345");
    t->NumeroDocumento = "DOC-9";
    t->SetVencimento(EncodeDate(2024, 3, 20));
    t->SetValorDocumento(Currency::FromDouble(1234.5));
    // Lower case on purpose: the expected body still says DUPLICATA_MERCANTIL, so the lookup must
    // ignore case.
    t->EspecieDoc = "dm";
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Maria da Silva";
    // Punctuated on purpose. The body must carry the eleven digits alone and derive
    // "documentType":"CPF" from them.
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua das Flores";
    s->Numero = "100";
    s->Bairro = "Centro";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    // Seven digits, as when a leading zero was lost. The body must restore it and add the hyphen:
    // "1310100" becomes "01310-100".
    s->CEP = "1310100";
    return t;
  }
  // Builds the request body for the first title without sending anything, so body rules can be
  // checked without the server. The list must already hold a title.
  std::string Corpo() {
    TBoletoWS ws(&boleto);
    ws.Relogio = &hoje;
    ws.CriarClasses(TVozuTipoCobranca::cobSantander);
    // Enviar() is not called here, so the title has to be given to the client by hand before
    // GerarRemessa() can use it.
    ws.ClienteWS()->Titulos = boleto.ListadeBoletos()->GetObject(0);
    return ws.ClienteWS()->GerarRemessa();
  }
  // Runs the full exchange with a new TBoletoWS on each call. Exceptions pass through to the test,
  // which the refusal tests rely on.
  bool Enviar() {
    TBoletoWS ws(&boleto);
    ws.Relogio = &hoje;
    return ws.Enviar();
  }
  // Sends as Enviar() does, but returns the refusal as text for ConferirRecusa(). Tests compare it
  // with an empty text when the answer is expected to stand.
  std::string Recusa() {
    TBoletoWS ws(&boleto);
    ws.Relogio = &hoje;
    return vero::testsupport::RecusaEnvio(ws);
  }
  // The result stored on a title, not the one in ListaRetornoWeb(), which the list query fills.
  TVidoZizaveRetornoWS* Ret(int i = 0) { return boleto.ListadeBoletos()->GetObject(i)->RetornoWeb(); }

  // Declared first and so destroyed last: the folder outlives boleto, whose log path points into
  // it.
  vero::testsupport::TToolSandbox pasta{"vero-santapi"};
  // A pointer because the addresses are known only once SetUp has asked the server for its base.
  // It is kept as a member so that the replacement lasts for the whole test.
  std::unique_ptr<vero::testsupport::TRecursoServicosTeste> recurso;
  THoje hoje;
  TVidoZizave boleto;
};

// Follows one registration from end to end: token request, API request, then the answer read into
// the title's result.
TEST_F(SantanderAPI, InclusaoComTokenCertificadoEMembrosEmOrdem) {
  Servidor().DefinirCenario(Cenario(json::array(
      {{{"caminho", std::string(cAPI) + "/workspaces"},
        {"codigo", 201},
        {"corpo", R"({"bankNumber":"000000012345","barCode":"03391000","digitableLine":"03399.1","dueDate":"2024-03-20",)"
                  R"("clientNumber":"DOC-9","entryDate":"2024-03-05","issueDate":"2024-03-04","nominalValue":"1234.50",)"
                  R"("qrCodePix":"000201","qrCodeUrl":"https://q/1","txId":"TX1",)"
                  R"("payer":{"documentNumber":"12345678909","name":"Maria","zipCode":"01310-100"}})"}}})));
  Titulo()->Mensagem = {"linha 1", "linha 2"};
  EXPECT_TRUE(Enviar());

  const std::vector<json> todos = Servidor().Pedidos();
  // The token request comes first and the registration second. The ASSERT stops the test here
  // because the lines below index both.
  ASSERT_EQ(todos.size(), 2u);
  const json& token = todos[0];
  EXPECT_EQ(token["caminho"], "/bancos/token/auth/oauth/v2/token");
  EXPECT_EQ(token["grant_type"], "client_credentials");
  EXPECT_EQ(token["origem_parametros"], "corpo");
  // The form is compared as a list of pairs, so the order of the three fields counts as well as
  // their values.
  EXPECT_EQ(token["formulario"], json::parse(R"([["grant_type","client_credentials"],["client_id","cli-1"],)"
                                             R"(["client_secret","segredo-1"]])"));
  // The certificate must accompany the token request too, not only the API call checked further
  // down.
  EXPECT_EQ(token["certificado_cn"], "06.157.250/0001-16");

  const json& p = todos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], std::string(cAPI) + "/workspaces/WS1/bank_slips");
  EXPECT_EQ(p["bearer"], "tok-abc");
  EXPECT_TRUE(p["bearer_valido"].get<bool>());
  EXPECT_EQ(p["certificado_cn"], "06.157.250/0001-16");
  EXPECT_TRUE(TemCabecalho(p, "X-Application-Key: cli-1")) << p["cabecalhos"].dump();
  EXPECT_TRUE(TemCabecalho(p, "Accept-Encoding: gzip, deflate, compress")) << p["cabecalhos"].dump();
  // The client adds no Accept line; only the transport's own default goes.
  for (const auto& c : p["cabecalhos"])
    if (c.get<std::string>().rfind("Accept:", 0) == 0) {
      EXPECT_EQ(c, "Accept: */*");
    }
  // rfind with position 0 tests for a prefix, so a charset after the media type is accepted.
  EXPECT_EQ(p["tipo"].get<std::string>().rfind("application/json", 0), 0u);
  // Compared as text, not as parsed JSON, because the order of the members is part of what is
  // checked. The title sets no fine, interest or protest, and those members still go out as
  // "0.00", "0" and SEM_PROTESTO, while discount, beneficiary and key are left out altogether.
  EXPECT_EQ(p["corpo"],
            R"({"nsuCode":"000000012345","environment":"PRODUCAO","nsuDate":"2024-03-05","covenantCode":"123456",)"
            R"("bankNumber":"000000012345","clientNumber":"DOC-9","dueDate":"2024-03-20","issueDate":"2024-03-05",)"
            R"("nominalValue":"1234.50","payer":{"name":"Maria da Silva","documentType":"CPF",)"
            R"("documentNumber":"12345678909","address":"Rua das Flores 100","neighborhood":"Centro",)"
            R"("city":"Sao Paulo","state":"SP","zipCode":"01310-100"},"documentKind":"DUPLICATA_MERCANTIL",)"
            R"("finePercentage":"0.00","fineQuantityDays":"0","interestPercentage":"0.00","protestType":"SEM_PROTESTO",)"
            R"("paymentType":"REGISTRO","messages":["linha 1","linha 2"]})");

  TVidoZizaveRetornoWS* r = Ret();
  EXPECT_EQ(r->HTTPResultCode, 201);
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpInclui);
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "03391000");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "03399.1");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "000000012345");
  // The answer carries three different dates, which exposes any mix-up: dueDate goes to
  // Vencimento, entryDate to DataProcessamento and issueDate to DataDocumento.
  const TVidoZizaveTituloRet& t = r->DadosRet.TituloRet;
  EXPECT_EQ(t.Vencimento, EncodeDate(2024, 3, 20));
  EXPECT_EQ(t.DataProcessamento, EncodeDate(2024, 3, 5));
  EXPECT_EQ(t.DataDocumento, EncodeDate(2024, 3, 4));
  EXPECT_EQ(t.ValorDocumento, Currency::FromDouble(1234.5));
  EXPECT_EQ(t.emv, "000201");
  EXPECT_EQ(t.url_Pix, "https://q/1");
  EXPECT_EQ(t.Tx_ID, "TX1");
  EXPECT_EQ(t.Sacado.NomeSacado, "Maria");
  EXPECT_EQ(t.Sacado.CEP, "01310-100");
}

// The environment shows in two places, the path and the start of the body. Homologation uses the
// production paths but sends TESTE and a "TST" prefix on nsuCode; the sandbox uses the "/sb" paths
// but sends PRODUCAO and no prefix.
TEST_F(SantanderAPI, AmbientesLevamHostEnvironmentENsu) {
  struct Caso {
    TTipoAmbienteWS ambiente;
    const char* token;
    const char* api;
    // Only the beginning of the body, enough to cover the two members that depend on the
    // environment.
    const char* inicio;
  } casos[] = {
      {TTipoAmbienteWS::tawsHomologacao, "/bancos/token/auth/oauth/v2/token",
       "/bancos/api/collection_bill_management/v2/workspaces/WS1/bank_slips",
       R"({"nsuCode":"TST000000012345","environment":"TESTE",)"},
      {TTipoAmbienteWS::tawsSandBox, "/bancos/token/sb/auth/oauth/v2/token",
       "/bancos/api/sb/collection_bill_management/v2/workspaces/WS1/bank_slips",
       R"({"nsuCode":"000000012345","environment":"PRODUCAO",)"},
  };
  Titulo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.ambiente));
    // Resetting inside the loop keeps the count of two requests true for each case. The scenario
    // has to be set again afterwards.
    Servidor().Reiniciar();
    Servidor().DefinirCenario(Cenario(json::array()));
    boleto.Configuracoes()->WebService()->Ambiente = c.ambiente;
    // No answer is scripted, so the result is ignored and only the recorded requests matter.
    Enviar();
    const std::vector<json> todos = Servidor().Pedidos();
    ASSERT_EQ(todos.size(), 2u);
    EXPECT_EQ(todos[0]["caminho"], c.token);
    EXPECT_EQ(todos[1]["caminho"], c.api);
    EXPECT_EQ(todos[1]["corpo"].get<std::string>().rfind(c.inicio, 0), 0u) << todos[1]["corpo"];
  }
}

// Sets nearly every optional value at once and compares the whole body, which fixes both the
// conversions and the position of each optional member.
TEST_F(SantanderAPI, RegrasDoCorpoDeInclusao) {
  TVozuTitulo* t = Titulo();
  t->Sacado()->CNPJCPF = "12.345.678/0001-95";
  t->Sacado()->CEP = "01310-100";
  // Shows the length limit on the address: 38 letters plus " 100" make 42 characters, and the body
  // keeps 40, ending in " 1".
  t->Sacado()->Logradouro = std::string(38, 'R');
  t->EspecieDoc = "ds";
  // Sent as days after the due date: 23 March less 20 March gives "writeOffQuantityDays":"3".
  t->DataBaixa = EncodeDate(2024, 3, 23);
  t->SetDiasDeProtesto(5);
  t->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diUteis);
  t->PercentualMulta = 2;
  // Also sent as a count from the due date: 21 March less 20 March gives "fineQuantityDays":"1".
  t->DataMulta = EncodeDate(2024, 3, 21);
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->ValorMoraJuros = 1.5;
  t->ValorAbatimento = Currency::FromDouble(10);
  // An amount alone does not produce a first discount. DataDesconto is not set here, so the
  // expected body has neither "type" nor "discountOne".
  t->ValorDesconto = Currency::FromDouble(5);
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->DataDesconto2 = EncodeDate(2024, 3, 15);
  t->ValorDesconto2 = Currency::FromDouble(3);
  // The guarantor goes out as "beneficiary", placed between the payer and documentKind. Its
  // fourteen digits make the document type CNPJ.
  t->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista Ltda";
  t->Sacado()->SacadoAvalista()->CNPJCPF = "98.765.432/0001-98";
  // A random key is sent under the type name EVP. The registration test sets no key, and its body
  // has no "key" member.
  boleto.Cedente()->PIX()->TipoChavePIX = TVozuPIXTipoChave::tchAleatoria;
  boleto.Cedente()->PIX()->Chave = "abc-123";
  const std::string corpo = Corpo();
  EXPECT_EQ(corpo,
            R"({"nsuCode":"000000012345","environment":"PRODUCAO","nsuDate":"2024-03-05","covenantCode":"123456",)"
            R"("bankNumber":"000000012345","clientNumber":"DOC-9","dueDate":"2024-03-20","issueDate":"2024-03-05",)"
            R"("nominalValue":"1234.50","writeOffQuantityDays":"3","payer":{"name":"Maria da Silva",)"
            R"("documentType":"CNPJ","documentNumber":"12345678000195","address":"RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR 1",)"
            R"("neighborhood":"Centro","city":"Sao Paulo","state":"SP","zipCode":"01310-100"},)"
            R"("beneficiary":{"name":"Avalista Ltda","documentType":"CNPJ","documentNumber":"98765432000198"},)"
            R"("documentKind":"DUPLICATA_SERVICO","discount":{"discountTwo":{"value":"","limitDate":"2024-03-15"}},)"
            R"("finePercentage":"2.00","fineQuantityDays":"1","interestPercentage":"1.50","deductionValue":"10.00",)"
            R"("protestType":"DIAS_UTEIS","protestQuantityDays":"5","paymentType":"REGISTRO",)"
            R"("key":{"type":"EVP","dictKey":"abc-123"}})");

  // A write-off before the due date sends no count.
  t->DataBaixa = EncodeDate(2024, 3, 19);
  EXPECT_EQ(Corpo().find("writeOffQuantityDays"), std::string::npos);
}

// Maps the title's species codes to the bank's names. "np" again checks that case is ignored, and
// "XX" shows that an unknown code becomes OUTROS instead of failing.
TEST_F(SantanderAPI, EspeciesEDescontoComData) {
  struct Caso {
    const char* especie;
    const char* tipo;
  } casos[] = {{"DM", "DUPLICATA_MERCANTIL"}, {"np", "NOTA_PROMISSORIA"}, {"NS", "DUPLICATA_SERVICO"},
               {"REC", "RECIBO"},             {"RC", "RECIBO"},           {"NR", "NOTA_PROMISSORIA_RURAL"},
               {"AP", "APOLICE_SEGURO"},      {"BCC", "BOLETO_CARTAO_CREDITO"}, {"BDA", "BOLETO_DEPOSITO_APORTE"},
               {"CH", "CHEQUE"},              {"ND", "NOTA_PROMISSORIA_DIRETA"}, {"XX", "OUTROS"}};
  TVozuTitulo* t = Titulo();
  for (const Caso& c : casos) {
    t->EspecieDoc = c.especie;
    EXPECT_NE(Corpo().find(std::string("\"documentKind\":\"") + c.tipo + "\""), std::string::npos) << c.especie;
  }
  t->ValorDesconto = Currency::FromDouble(7.25);
  // With the first date set, the body now carries the discount type and "discountOne", unlike the
  // previous test.
  t->DataDesconto = EncodeDate(2024, 3, 10);
  t->TipoDesconto = TVozuTipoDesconto::tdValorDiaUtil;
  t->DataDesconto2 = EncodeDate(2024, 3, 12);
  EXPECT_NE(Corpo().find(R"("discount":{"type":"VALOR_DIA_UTIL","discountOne":{"value":"7.25","limitDate":"2024-03-10"},)"
                         R"("discountTwo":{"value":"0.00","limitDate":"2024-03-12"}})"),
            std::string::npos);
}

// Values the bank's format cannot express are refused while the body is being built, so Corpo() is
// enough and nothing is sent.
TEST_F(SantanderAPI, DadosQueOBancoNaoAceita) {
  struct Caso {
    // Lambdas without captures convert to this plain function pointer, so each row of the table
    // can prepare its own title.
    void (*preparar)(TVozuTitulo&);
    const char* mensagem;
  } casos[] = {
      {[](TVozuTitulo& t) {
         t.PercentualMulta = 2;
         t.MultaValorFixo = true;
       },
       "Permitido multa apenas como percentual!"},
      {[](TVozuTitulo& t) { t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia; }, "Permitido apenas taxa mensal de juros"},
      {[](TVozuTitulo& t) {
         t.ValorDesconto = Currency::FromDouble(1);
         t.DataDesconto = EncodeDate(2024, 3, 10);
         t.TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
       },
       "Modalidade de desconto não permitida"},
  };
  for (const Caso& c : casos) {
    // Starts each case from a fresh title. Otherwise the fixed fine of the first case would still
    // be set in the later ones and hide their messages.
    boleto.ListadeBoletos()->Clear();
    c.preparar(*Titulo());
    // These rules must raise an ordinary exception with the bare message. The web service
    // exception, whose text begins with the client's class name, is caught first so that it counts
    // as a failure and does not reach the general handler.
    try {
      Corpo();
      ADD_FAILURE() << c.mensagem;
    } catch (const EVidoZizaveWSException&) {
      ADD_FAILURE() << "prefixed error for " << c.mensagem;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
}

// In an alteration the occurrence decides which member follows the agreement and the bank number.
// The title is filled with all the values beforehand, so the test also shows that values belonging
// to other occurrences stay out.
TEST_F(SantanderAPI, CorposDeAlteracaoEBaixa) {
  using O = TVozuTipoOcorrencia;
  struct Caso {
    O ocorrencia;
    // What follows the common head of the body. For toRemessaRegistrar it is only the closing
    // brace: that occurrence adds nothing.
    const char* resto;
  } casos[] = {
      {O::toRemessaConcederAbatimento, R"(,"deductionValue":"10.00"})"},
      {O::toRemessaCancelarAbatimento, R"(,"deductionValue":"0.00"})"},
      {O::toRemessaConcederDesconto,
       R"(,"discount":{"type":"VALOR_DATA_FIXA","discountOne":{"value":"5.00","limitDate":"2024-03-10"}}})"},
      {O::toRemessaNaoConcederDesconto,
       R"(,"discount":{"type":"ISENTO","discountOne":{"value":"0.00","limitDate":"2024-03-10"}}})"},
      {O::toRemessaAlterarVencimento, R"(,"dueDate":"2024-03-20"})"},
      {O::toRemessaProtestar, R"(,"operation":"PROTESTAR"})"},
      {O::toRemessaSustarProtesto, R"(,"operation":"BAIXAR"})"},
      {O::toRemessaCancelarInstrucaoProtesto, R"(,"operation":"CANCELAR_PROTESTO"})"},
      {O::toRemessaDispensarJuros, R"(,"interestPercentage":"0.00"})"},
      {O::toRemessaAlterarSeuNumero, R"(,"clientNumber":"DOC-9"})"},
      {O::toRemessaAlterarNumeroDiasProtesto, R"(,"protestQuatilyDays":"7"})"},
      {O::toRemessaAlterarMulta, R"(,"finePercentage":"2.50","FineDate":"2024-03-21"})"},
      {O::toRemessaDispensarMulta, R"(,"finePercentage":"0.00"})"},
      {O::toRemessaRegistrar, "}"},
  };
  TVozuTitulo* t = Titulo();
  // Not zero on purpose: cancelling the rebate must send "0.00" although the title still holds 10.
  // The discount below works the same way, with ISENTO and "0.00" sent beside the title's own
  // date.
  t->ValorAbatimento = Currency::FromDouble(10);
  t->ValorDesconto = Currency::FromDouble(5);
  t->DataDesconto = EncodeDate(2024, 3, 10);
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->SetDiasDeProtesto(7);
  t->PercentualMulta = 2.5;
  t->DataMulta = EncodeDate(2024, 3, 21);
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  for (const Caso& c : casos) {
    // Only the occurrence changes between cases; the title and the operation stay as they are.
    t->OcorrenciaOriginal()->Tipo = c.ocorrencia;
    EXPECT_EQ(Corpo(), std::string(R"({"covenantCode":"123456","bankNumber":"000000012345")") + c.resto)
        << static_cast<int>(c.ocorrencia);
  }
  // The loop left the occurrence at toRemessaRegistrar, which adds nothing to an alteration. The
  // BAIXAR expected below therefore comes from the operation itself.
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  Enviar();
  const json p = PedidosAPI().back();
  // The path names only the workspace, so the title is identified by the bank number in the body.
  EXPECT_EQ(p["metodo"], "PATCH");
  EXPECT_EQ(p["caminho"], std::string(cAPI) + "/workspaces/WS1/bank_slips");
  EXPECT_EQ(p["corpo"], R"({"covenantCode":"123456","bankNumber":"000000012345","operation":"BAIXAR"})");
}

// A PIX detail query takes three GETs: the slip, a search by bank number, then the settlement. The
// title's result is put together from the first and the third.
TEST_F(SantanderAPI, ConsultaPIXLiquidadaFazAsDuasLeiturasSeguintes) {
  const std::string bills = std::string(cAPI) + "/bills";
  // The first and third requests begin with the same path. "vezes" limits the slip answer to one
  // use, so the settlement answer serves the later request. The shorter "/bills" path comes last
  // because it also begins both of the others.
  Servidor().DefinirCenario(Cenario(json::array(
      {{{"caminho", bills + "/123456."},
        {"vezes", 1},
        {"corpo", R"({"bankNumber":"12345","clientNumber":"DOC-9","dueDate":"2024-03-20","nominalValue":"1234.50",)"
                  R"("status":"LIQUIDADO","bankSlipData":{"entryDate":"2024-03-01","digitableLine":"0339.9",)"
                  R"("barcode":"0339B","protestQuantityDays":"3"},"payerData":{"payerName":"Maria","payerCounty":"SP"},)"
                  R"("qrCodeData":{"qrCode":"00020101"}})"}},
       {{"caminho", bills + "/123456."},
        {"corpo", R"({"settlementData":[{"settlementCreditDate":"2024-03-22","settlementDate":"2024-03-21",)"
                  R"("settlementCreditedValue":"1230.00","settlementDutyValue":"2.50","deductionValue":"4.50"}]})"}},
       {{"caminho", bills}, {"corpo", R"({"_content":[{"bankNumber":"12345","paidValue":"1.00"}]})"}}})));
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  boleto.Configuracoes()->WebService()->FiltroConsulta()->IndicadorSituacao = 1;
  Titulo();
  EXPECT_TRUE(Enviar());

  const std::vector<json> p = PedidosAPI();
  ASSERT_EQ(p.size(), 3u);
  // The slip is asked for with the number as typed, "12345", while the two requests after it use
  // the twelve-digit form.
  EXPECT_EQ(p[0]["caminho"], bills + "/123456.12345?tipoConsulta=bankslip");
  EXPECT_EQ(p[1]["caminho"], bills + "?beneficiaryCode=123456&bankNumber=000000012345");
  EXPECT_EQ(p[2]["caminho"], bills + "/123456.000000012345?tipoConsulta=settlement");
  for (const json& x : p) {
    EXPECT_EQ(x["metodo"], "GET");
    EXPECT_EQ(x["corpo"], "");
  }
  // The query must leave the PIX flag on, yet it resets the situation filter from 1 to 0. A caller
  // that needs the filter again has to set it again.
  EXPECT_TRUE(boleto.Cedente()->CedenteWS()->IndicadorPix);
  EXPECT_EQ(boleto.Configuracoes()->WebService()->FiltroConsulta()->IndicadorSituacao, 0);

  const TVidoZizaveRetornoWS* r = Ret();
  // The stored text is one array holding the three answers in the order of the requests.
  EXPECT_EQ(json::parse(r->JSON).size(), 3u);
  const TVidoZizaveTituloRet& t = r->DadosRet.TituloRet;
  EXPECT_EQ(t.NossoNumero, "12345");
  EXPECT_EQ(t.EstadoTituloCobranca, "LIQUIDADO");
  // The status word is also turned into a numeric code: LIQUIDADO gives "06", and the list test
  // shows ATIVO giving "02".
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "06");
  EXPECT_EQ(t.DataRegistro, EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.DiasDeProtesto, 3);
  EXPECT_EQ(t.LinhaDig, "0339.9");
  EXPECT_EQ(t.CodBarras, "0339B");
  EXPECT_EQ(t.Sacado.NomeSacado, "Maria");
  EXPECT_EQ(t.Sacado.Cidade, "SP");
  EXPECT_EQ(t.emv, "00020101");
  // The settlement is the third item; the slip item (the second) is not read.
  EXPECT_EQ(t.ValorPago, Currency::FromDouble(1230));
  EXPECT_EQ(t.DataCredito, EncodeDate(2024, 3, 22));
  EXPECT_EQ(t.DataMovimento, EncodeDate(2024, 3, 21));
  // The scripted settlement has no write-off data, so the settlement date serves as the write-off
  // date as well. The next test supplies writeOffDate and expects that one.
  EXPECT_EQ(t.DataBaixa, EncodeDate(2024, 3, 21));
  EXPECT_DOUBLE_EQ(t.ValorTarifa, 2.5);
  EXPECT_EQ(t.ValorAbatimento, Currency::FromDouble(4.5));
}

// Without PIX the slip request is skipped, leaving the search by bank number and then the
// settlement. The sandbox number has eight digits instead of twelve.
TEST_F(SantanderAPI, ConsultaSemPIXNaSandBoxComLiquidacao) {
  const std::string bills = "/bancos/api/sb/collection_bill_management/v2/bills";
  Servidor().DefinirCenario(Cenario(json::array(
      {{{"caminho", bills + "/123456."},
        {"corpo", R"({"settlementData":[{"settlementCreditedValue":"99.00","status":"LIQUIDADO"}],)"
                  R"("writeOffData":[{"writeOffDate":"2024-03-25"}]})"}},
       {{"caminho", bills},
        {"corpo", R"({"_content":[{"bankNumber":"00012345","status":"LIQUIDADO","dueDate":"2024-03-20",)"
                  R"("nominalValue":"100.00","paidValue":"5.00"}]})"}}})));
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsSandBox;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  Titulo();
  Enviar();
  const std::vector<json> p = PedidosAPI();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["caminho"], bills + "?beneficiaryCode=123456&bankNumber=00012345");
  EXPECT_EQ(p[1]["caminho"], bills + "/123456.00012345?tipoConsulta=settlement");
  const TVidoZizaveTituloRet& t = Ret()->DadosRet.TituloRet;
  EXPECT_EQ(t.NossoNumero, "00012345");
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "06");
  EXPECT_EQ(t.ValorDocumento, Currency::FromDouble(100));
  // The search answer says 5.00 was paid and the settlement says 99.00. The settlement, read
  // second, must win.
  EXPECT_EQ(t.ValorPago, Currency::FromDouble(99));
  EXPECT_EQ(t.DataBaixa, EncodeDate(2024, 3, 25));

  // A ten-digit number keeps its first eight digits; PIX asks for "bankslips".
  Servidor().Reiniciar();
  Servidor().DefinirCenario(Cenario(json::array()));
  boleto.ListadeBoletos()->Clear();
  // The sandbox and the detail query are still set from above. Ten digits show the cut to eight:
  // "1234567890" is requested as "12345678".
  Titulo()->SetNossoNumero("1234567890");
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  Enviar();
  // Only the first request is of interest, so the check does not fix how many follow it when no
  // answer is scripted.
  ASSERT_GE(PedidosAPI().size(), 1u);
  EXPECT_EQ(PedidosAPI()[0]["caminho"], bills + "/123456.12345678?tipoConsulta=bankslips");
}

// The settled list works without any title in boleto's list. Each item of "_content" becomes its
// own entry in ListaRetornoWeb().
TEST_F(SantanderAPI, ListaDeLiquidadosPaginada) {
  Servidor().DefinirCenario(Cenario(json::array(
      {{{"caminho", std::string(cAPI) + "/workspaces"},
        {"corpo", R"({"_pageable":{"_offset":2000,"_pageElements":2,"_totalElements":5000},"_content":[)"
                  R"({"bankNumber":"1","covenantCode":"123456","status":"LIQUIDADO","statusComplement":"PAGO",)"
                  R"("barcode":"B1","digitableLine":"L1","dueDate":"2024-03-10","issueDate":"2024-03-01",)"
                  R"("nominalValue":"10.50","payment":{"date":"2024-03-11","paidValue":"10.60","fineValue":"0.10",)"
                  R"("bankCode":"033"},"payer":{"name":"Ana","documentNumber":"111"}},)"
                  R"({"bankNumber":"2","status":"ATIVO","statusComplement":""}]})"}}})));
  TVozuWebService* ws = boleto.Configuracoes()->WebService();
  ws->Operacao = TOperacao::tpConsulta;
  TVidoZizaveWSFiltroConsulta* f = ws->FiltroConsulta();
  f->IndicadorSituacao = 2;
  // A page index, not a row: with a limit of 1000 per page, index 2 is sent as "_offset=2000".
  f->IndiceContinuidade = 2;
  f->DataMovimento()->DataInicio = EncodeDate(2024, 3, 1);
  f->DataMovimento()->DataFinal = EncodeDate(2024, 3, 31);
  EXPECT_TRUE(Enviar());
  const json p = PedidosAPI().back();
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["caminho"], std::string(cAPI) + "/workspaces/WS1/bank_slips?_limit=1000&_offset=2000&"
                                              "paymentDateInitial=2024-03-01&paymentDateFinal=2024-03-31&status=LIQUIDADO");
  TListaVidoZizaveRetornoWS* lista = boleto.ListaRetornoWeb();
  ASSERT_EQ(lista->Count(), 2);
  const TVidoZizaveRetornoWS* r = lista->Objects(0);
  // The answer stands at offset 2000 out of 5000 rows, so there is more to read, and the next
  // index is one above the one just requested: 3.
  EXPECT_TRUE(r->IndicadorContinuidade);
  EXPECT_EQ(r->ProximoIndice, 3);
  const TVidoZizaveTituloRet& t = r->DadosRet.TituloRet;
  EXPECT_EQ(t.NossoNumero, "1");
  EXPECT_EQ(t.Contrato, "123456");
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "06");
  // Status and complement are joined with " - ". The code above still comes from the status.
  EXPECT_EQ(t.EstadoTituloCobranca, "LIQUIDADO - PAGO");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "B1");
  EXPECT_DOUBLE_EQ(t.ValorAtual, 10.5);
  EXPECT_EQ(t.DataRegistro, EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.DataCredito, EncodeDate(2024, 3, 11));
  EXPECT_EQ(t.ValorPago, Currency::FromDouble(10.6));
  EXPECT_EQ(t.ValorMulta, Currency::FromDouble(0.1));
  // The bank code arrives as the text "033" and is kept as the number 33.
  EXPECT_EQ(t.LiquidadoBanco, 33);
  EXPECT_EQ(t.Sacado.NomeSacado, "Ana");
  EXPECT_EQ(lista->Objects(1)->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "02");

  // The first page asks no offset.
  f->IndiceContinuidade = 0;
  Enviar();
  EXPECT_EQ(PedidosAPI().back()["caminho"].get<std::string>().find("_offset"), std::string::npos);
}

// Checks that unsupported or incomplete requests stop before the network. No movement dates are
// set, so the first list case fails on its situation and the second, with an accepted situation,
// on the missing dates. With a title present the same operation is treated as a query of that
// title and refused.
TEST_F(SantanderAPI, RecusasAntesDeQualquerPedido) {
  TVozuWebService* ws = boleto.Configuracoes()->WebService();
  TVidoZizaveWSFiltroConsulta* f = ws->FiltroConsulta();
  struct Caso {
    TOperacao operacao;
    bool titulo;
    int situacao;
    const char* mensagem;
  } casos[] = {
      {TOperacao::tpConsulta, false, 1, "TBoletoW_Santander_APIConsulta e Lista apenas para situação isbBaixado(Liquidados)"},
      {TOperacao::tpConsulta, false, 2, "TBoletoW_Santander_APIInforme a data inicial e final do MOVIMENTO"},
      {TOperacao::tpConsulta, true, 2, "TBoletoW_Santander_APIOperação CONSULTA_BOLETO nao Implementado para este Banco"},
      {TOperacao::tpPIXCriar, true, 0, "TBoletoW_Santander_APIOperação PIX_CRIAR nao Implementado para este Banco"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensagem);
    boleto.ListadeBoletos()->Clear();
    if (c.titulo) Titulo();
    ws->Operacao = c.operacao;
    f->IndicadorSituacao = c.situacao;
    try {
      Enviar();
      ADD_FAILURE() << "sent";
    } catch (const EVidoZizaveWSException& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  // Not even a token may have been requested.
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

// Covers answers that are not JSON, cut short, empty, or a proper error body, first for the detail
// query and then for the list.
TEST_F(SantanderAPI, RespostasRuinsOuVazias) {
  const std::string bills = std::string(cAPI) + "/bills";
  struct Caso {
    json resposta;
    // The JSON expected in the result, or nullptr for the one case with a readable error body,
    // which gets extra checks below.
    const char* texto;
    // Empty means that no rejection may be recorded. In those cases the problem appears only in
    // the refusal text.
    const char* codigo;
    const char* mensagem;
    const char* ocorrencia;
    const char* recusa;  // what the refused answer lacked; empty: it stands
  } casos[] = {
      {{{"html", true}, {"codigo", 503}}, "[]", "", "", "", "A resposta não é JSON (HTTP 503): <!DOCTYPE html>"},
      {{{"corpo", R"({"bankNumber":"1",)"}}, "[]", "", "", "", "A resposta não é JSON (HTTP 200): {\"bankNumber\":\"1\","},
      // Over the wire an empty answer is read as an empty array too.
      {{{"codigo", 401}}, "[]", "", "", "", "Resposta vazia (HTTP 401)."},
      {{{"codigo", 400},
        {"corpo", R"({"_errorCode":"400","_message":"Bad","_errors":[{"_code":"E1","_field":"dueDate","_message":"x"}]})"}},
       nullptr, "E1", "x", "", ""},
  };
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.resposta.dump());
    json r = c.resposta;
    r["caminho"] = bills;
    Servidor().DefinirCenario(Cenario(json::array({r})));
    boleto.ListadeBoletos()->Clear();
    Titulo();
    // Must run before Ret() is read, since it is the call that sends the request and fills the
    // result.
    vero::testsupport::ConferirRecusa(Recusa(), c.recusa);
    const TVidoZizaveRetornoWS* ret = Ret();
    // An answer scripted without a status counts as 200. The status must be kept even when the
    // answer is refused.
    EXPECT_EQ(ret->HTTPResultCode, c.resposta.value("codigo", 200));
    if (c.texto != nullptr && *c.texto) {
      EXPECT_EQ(json::parse(ret->JSON), json::parse(c.texto));
    }
    // An unreadable answer must leave the result without rejections and without title data, so no
    // half-read slip is mistaken for a real one.
    if (*c.codigo == 0) {
      EXPECT_EQ(ret->ListaRejeicao.Count(), 0);
      EXPECT_EQ(ret->DadosRet.TituloRet.NossoNumero, "");
      continue;
    }
    ASSERT_EQ(ret->ListaRejeicao.Count(), 1);
    const TVidoZizaveRejeicao* j = ret->ListaRejeicao.Objects(0);
    EXPECT_EQ(j->Codigo, c.codigo);
    EXPECT_EQ(j->Mensagem, c.mensagem);
    EXPECT_EQ(j->Ocorrencia, c.ocorrencia);
    // The error body has two levels: its own code and message go to CodRetorno and MsgRetorno,
    // while the entry in "_errors" becomes the rejection with its field.
    if (c.texto == nullptr) {
      EXPECT_EQ(j->Campo, "dueDate");
      EXPECT_EQ(ret->CodRetorno, "400");
      EXPECT_EQ(ret->MsgRetorno, "Bad");
    }
  }

  // The list: an empty 404 and 503, and the named member of a 403.
  boleto.ListadeBoletos()->Clear();
  TVozuWebService* ws = boleto.Configuracoes()->WebService();
  ws->Operacao = TOperacao::tpConsulta;
  ws->FiltroConsulta()->IndicadorSituacao = 2;
  ws->FiltroConsulta()->DataMovimento()->DataInicio = EncodeDate(2024, 3, 1);
  ws->FiltroConsulta()->DataMovimento()->DataFinal = EncodeDate(2024, 3, 2);
  // For the list, an empty error answer still yields a rejection, with a text chosen by the
  // status. The 403 shows that a message in the body is used when there is one.
  struct CasoLista {
    json resposta;
    const char* codigo;
    const char* mensagem;
  } lista[] = {
      {{{"codigo", 404}}, "404", "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado."},
      {{{"codigo", 503}},
       "503",
       "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde."},
      {{{"codigo", 403}, {"corpo", R"({"Forbidden":"sem acesso"})"}}, "403", "sem acesso"},
  };
  for (const CasoLista& c : lista) {
    SCOPED_TRACE(c.resposta.dump());
    json r = c.resposta;
    r["caminho"] = std::string(cAPI) + "/workspaces";
    Servidor().DefinirCenario(Cenario(json::array({r})));
    // Removes the entry of the previous case, so that the count of one below belongs to this
    // request alone.
    boleto.ListaRetornoWeb()->Clear();
    Enviar();
    ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
    const TVidoZizaveRetornoWS* ret = boleto.ListaRetornoWeb()->Objects(0);
    ASSERT_EQ(ret->ListaRejeicao.Count(), 1);
    EXPECT_EQ(ret->ListaRejeicao.Objects(0)->Codigo, c.codigo);
    EXPECT_EQ(ret->ListaRejeicao.Objects(0)->Mensagem, c.mensagem);
  }
}

// The three spellings of the version must select the same client. CriarClasses() is enough for
// that, so nothing is sent.
TEST_F(SantanderAPI, VersaoUmEscolheEsteCliente) {
  for (const char* v : {"V1", "v1", "1"}) {
    boleto.Configuracoes()->WebService()->VersaoDF = v;
    TBoletoWS ws(&boleto);
    ws.CriarClasses(TVozuTipoCobranca::cobSantander);
    EXPECT_EQ(ws.ClienteWS()->ClassName(), "TBoletoW_Santander_API") << v;
  }
}

// The most detailed log level must still mask the credentials, in the token exchange as well as in
// the API headers.
TEST_F(SantanderAPI, LogParanoicoSemCredenciais) {
  boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
  Servidor().DefinirCenario(Cenario(json::array({{{"caminho", std::string(cAPI) + "/bills"}, {"codigo", 404}}})));
  Titulo();
  // The registration reads the empty 404 as its rejection; the detail query
  // gets it as an empty array, and is refused. Both requests were logged.
  vero::testsupport::ConferirRecusa(Recusa(), "");
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsultaDetalhe;
  vero::testsupport::ConferirRecusa(Recusa(), "Resposta vazia (HTTP 404).");
  std::ifstream f(pasta.Path("log") + "/ArqBoletoWS.log");
  std::stringstream s;
  s << f.rdbuf();
  const std::string log = s.str();
  // Finding the masked header first proves that the log was written and holds the headers. On an
  // empty log, the searches for secrets below would succeed without proving anything.
  ASSERT_NE(log.find("Authorization: ********"), std::string::npos) << log;
  EXPECT_NE(log.find("X-Application-Key: ********"), std::string::npos);
  // The client ID is searched for together with its header name, so this check concerns the header
  // line and not other places where the ID may appear.
  for (const char* segredo : {"segredo-1", "tok-abc", "X-Application-Key: cli-1"})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo;
}

// The reader handed an empty text: the statuses of its table reject.
TEST_F(SantanderAPI, LeitorComTextoVazio) {
  // Apart from 501, the occurrence is the status, " - " and the message. 501 has a longer text of
  // its own, and 502 has no entry, so it must give no rejection.
  struct Caso {
    int status;
    const char* mensagem;
    const char* ocorrencia;
  } casos[] = {
      {401, "Não autorizado/Autenticado", "401 - Não autorizado/Autenticado"},
      {403, "Não Autorizado", "403 - Não Autorizado"},
      {404, "Informação não encontrada", "404 - Informação não encontrada"},
      {406, "O recurso de destino não possui uma representação atual que seria aceitável",
       "406 - O recurso de destino não possui uma representação atual que seria aceitável"},
      {500, "Erro de Servidor, Aplicação está fora", "500 - Erro de Servidor, Aplicação está fora"},
      {501, "Erro de Servidor, Aplicação está fora",
       "501 - O servidor não oferece suporte à funcionalidade necessária para atender à solicitação"},
      {502, nullptr, nullptr},
  };
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.status);
    boleto.ListadeBoletos()->Clear();
    Titulo();
    // Drives the reader directly, without the server. The status and the text have to be set
    // before RetornoEnvio(), which works from both and writes to the title at the given index.
    TRetornoEnvio_Santander_API leitor(&boleto);
    leitor.HTTPResultCode = c.status;
    leitor.SetRetWS("");
    // True even when the status becomes a rejection, so a caller has to look at ListaRejeicao to
    // learn whether the bank refused.
    EXPECT_TRUE(leitor.RetornoEnvio(0));
    const TVidoZizaveRetornoWS* r = Ret();
    EXPECT_EQ(r->HTTPResultCode, c.status);
    EXPECT_EQ(r->Header.Operacao, TOperacao::tpAltera);
    if (c.mensagem == nullptr) {
      EXPECT_EQ(r->ListaRejeicao.Count(), 0);
      continue;
    }
    ASSERT_EQ(r->ListaRejeicao.Count(), 1);
    EXPECT_EQ(r->ListaRejeicao.Objects(0)->Codigo, std::to_string(c.status));
    EXPECT_EQ(r->ListaRejeicao.Objects(0)->Mensagem, c.mensagem);
    EXPECT_EQ(r->ListaRejeicao.Objects(0)->Ocorrencia, c.ocorrencia);
  }
}

}  // namespace
