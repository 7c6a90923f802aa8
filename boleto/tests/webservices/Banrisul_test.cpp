// The Banrisul client against the banks' stand-in (its open route, which
// also answers the token request at the API's own host): headers, bodies,
// paths and queries; then what the reader makes of small answers.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/banks/Banrisul.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;
using nlohmann::ordered_json;
using vero::testsupport::Nomes;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;

namespace {

// The server hands this out in its token answers; it must come back in the Bearer header and must
// not turn up in the log.
const char* const cToken = "tok-banri-5f1e";

// Drives the sending side against the test server: SetUp points both Banrisul addresses at it, the
// tests change the operation or environment as needed, and the recorded requests are then checked.
// Titles are made by each test because several of them need an empty list first.
class Banrisul : public vero::testsupport::TTesteClienteWS {
 protected:
  // Leaves a production registration with credentials as the starting point. Tests that want
  // another environment or operation overwrite it before they build or send.
  void SetUp() override {
    Servidor().Reiniciar();
    Roteiro(json::array());
    const std::string base = Servidor().Base() + "/bancos/livre";
    // The two addresses differ by /dev, so the path of a recorded request shows which environment
    // was picked.
    recurso = std::make_unique<vero::testsupport::TRecursoServicosTeste>("[Banrisul]\nProducao=" + base +
                                                                         "\nDesenvolvimento=" + base + "/dev\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul);
    // The padding is deliberate: the bergs-beneficiario header is expected as 0012345, with the
    // spaces gone and the leading zeros kept.
    boleto.Cedente()->Convenio = " 0012345 ";
    TVozuCedenteWS* c = boleto.Cedente()->CedenteWS();
    c->ClientID = "banri-id";
    c->ClientSecret = "banri-segredo";
    c->Scope = "boletos";
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    LogParanoico();
  }

  // The token answer first, then the answers given.
  static void Roteiro(json respostas) {
    // One token answer for each base address, so a test can switch environment without scripting
    // its own token. They are rebuilt on each call, so a test passes just the answers for its
    // operations.
    json r = json::array({{{"metodo", "POST"}, {"caminho", "/bancos/livre/auth/oauth/v2/token"}, {"codigo", 200},
                           {"corpo", std::string(R"({"access_token":")") + cToken +
                                         R"(","token_type":"Bearer","expires_in":3600})"}},
                          {{"metodo", "POST"}, {"caminho", "/bancos/livre/dev/auth/oauth/v2/token"}, {"codigo", 200},
                           {"corpo", std::string(R"({"access_token":")") + cToken +
                                         R"(","token_type":"Bearer","expires_in":3600})"}}});
    for (auto& x : respostas) r.push_back(x);
    Servidor().DefinirCenario({{"respostas", r}});
  }

  // Adds a title to the list of boleto and returns a pointer to it; the pointer must not be used
  // once that list is cleared. Several values carry spaces, punctuation or excess length so the
  // tests can see them normalised.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = "DOC-9";
    t->SeuNumero = "  ped-2024-0001-abcdefghijklmnop ";
    t->EspecieDoc = "DM";
    t->SetVencimento(EncodeDate(2024, 3, 15));
    t->DataDocumento = EncodeDate(2024, 3, 1);
    t->SetValorDocumento(Currency::FromDouble(150.5));
    t->SetNossoNumero("123");
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = " Maria ";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->CEP = "90010-000";
    s->Cidade = "Porto Alegre";
    s->UF = "RS";
    return t;
  }
  // Expected number as it goes on the wire: the bank's own formatting of the title's number,
  // reduced to digits. Taking it from the bank keeps that formatting out of what these tests pin
  // down.
  std::string N(TVozuTitulo* t) { return vero::foundation::OnlyNumber(boleto.Banco()->FormataNossoNumero(t)); }

  // The dispatcher holds the address of boleto, so it must not outlive the fixture. Operacao may
  // still be changed afterwards: the tests do so between sends and the next one follows it.
  std::unique_ptr<TBoletoWS> Despachante() {
    auto ws = std::make_unique<TBoletoWS>(&boleto);
    ws->CriarClasses(TVozuTipoCobranca::cobBanrisul);
    return ws;
  }
  // Builds a body without sending it. As Enviar is bypassed, the client has to be given its title
  // by hand first.
  static std::string Gerar(TBoletoWS& ws, TVozuTitulo* t) {
    ws.ClienteWS()->Titulos = t;
    return ws.ClienteWS()->GerarRemessa();
  }

  // Held by the fixture so that the test addresses stay in place until the test ends.
  std::unique_ptr<vero::testsupport::TRecursoServicosTeste> recurso;
};

// Sends one registration with every optional group filled in, checks the token request and the
// registration, then the answer as stored in the title, and last that the log holds no
// credentials.
TEST_F(Banrisul, RegistroComTokenCabecalhoEMembrosEmOrdem) {
  Roteiro(json::array({{{"metodo", "POST"}, {"caminho", "/bancos/livre/cobranca/v1/boletos"}, {"codigo", 201},
                        {"corpo", R"({"retorno":"01","titulo":{"nosso_numero":"12345678","codigo_barras":"04191000",
"linha_digitavel":"04190.00000","beneficiario":{"codigo":"0012345"},
"hibrido":{"location":"pix.banrisul.test/loc/1","txid":"TX1","copia_cola":"000201abc"}}})"}}}));
  // This is what adds the hibrido member to the body; the first case of the next test leaves it
  // unset and expects the member to be absent.
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  TVozuTitulo* t = Titulo();
  t->Aceite = TVozuAceiteTitulo::atSim;
  // A monthly rate goes out as codigo 2 with a taxa of two decimals, 1.50. The fine below is also
  // a rate, but its 2.5 is expected without the padding zero.
  t->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  t->ValorMoraJuros = 1.5;
  t->DataMoraJuros = EncodeDate(2024, 3, 16);
  t->PercentualMulta = 2.5;
  t->DataMulta = EncodeDate(2024, 3, 16);
  // Type 1 makes ValorDesconto an amount, sent as valor 5.00; type 2, used in the next test, sends
  // it as a taxa.
  t->TipoDesconto = static_cast<TVozuTipoDesconto>(1);
  t->DataDesconto = EncodeDate(2024, 3, 10);
  t->ValorDesconto = Currency::FromDouble(5);
  // The date and the day count agree: due on 15 March plus 10 days gives 25 March. The body
  // carries the count, as prazo 10.
  t->SetDataProtesto(EncodeDate(2024, 3, 25));
  t->SetDiasDeProtesto(10);
  // Limits given as amounts are sent as tipo 2 with valor_min and valor_max; the next test gives
  // percentages and gets tipo 1.
  t->TipoPagamento = TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo;
  t->QtdePagamentoParcial = 3;
  t->ValorMinPagamento = Currency::FromDouble(50);
  t->ValorMaxPagamento = Currency::FromDouble(150.5);
  auto ws = Despachante();
  EXPECT_TRUE(ws->Enviar());

  const auto pedidos = Servidor().Pedidos();
  // One token request and one registration, in that order. It is an ASSERT because the lines below
  // index both.
  ASSERT_EQ(pedidos.size(), 2u);
  const json& tk = pedidos[0];
  EXPECT_EQ(tk["caminho"], "/bancos/livre/auth/oauth/v2/token");
  EXPECT_EQ(tk["formulario"], json::parse(R"([["grant_type","client_credentials"],["scope","boletos"]])"));
  EXPECT_TRUE(TemCabecalho(tk, "Authorization: Basic " + vero::foundation::EncodeBase64("banri-id:banri-segredo")));
  const json& p = pedidos[1];
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/bancos/livre/cobranca/v1/boletos");
  EXPECT_TRUE(TemCabecalho(p, std::string("Authorization: Bearer ") + cToken));
  EXPECT_TRUE(TemCabecalho(p, "bergs-beneficiario: 0012345"));
  EXPECT_TRUE(TemCabecalho(p, "Accept: application/json"));
  // In this registration the environment travels in the body as ambiente, so no header may start
  // with bergs-ambiente. Searching backwards from position 0 makes rfind a prefix test.
  for (const auto& c : p["cabecalhos"]) EXPECT_EQ(c.get<std::string>().rfind("bergs-ambiente", 0), std::string::npos);
  // Parsed as ordered_json because plain json sorts its keys, which would lose the order in which
  // the client wrote the members.
  const ordered_json o = ordered_json::parse(p["corpo"].get<std::string>());
  EXPECT_EQ(Nomes(o), (std::vector<std::string>{"ambiente", "titulo"}));
  EXPECT_EQ(Nomes(o["titulo"]),
            (std::vector<std::string>{"nosso_numero", "seu_numero", "data_emissao", "data_vencimento", "valor_nominal",
                                      "especie", "id_titulo_empresa", "pagador", "instrucoes", "pag_parcial",
                                      "hibrido"}));
  // The values show the normalising: seu_numero comes from NumeroDocumento, while
  // id_titulo_empresa is SeuNumero trimmed, put in capitals and cut from 30 to 25 characters. The
  // street and number are joined by a comma, and the CPF and CEP keep their digits alone.
  EXPECT_EQ(o, ordered_json::parse(R"({"ambiente":"P","titulo":{"nosso_numero":")" + N(t) +
                                   R"(","seu_numero":"DOC-9","data_emissao":"2024-03-01","data_vencimento":"2024-03-15",
      "valor_nominal":"150.50","especie":"02","id_titulo_empresa":"PED-2024-0001-ABCDEFGHIJK",
      "pagador":{"tipo_pessoa":"F","cpf_cnpj":"12345678909","nome":"Maria","endereco":"Rua A,10","cep":"90010000",
        "cidade":"Porto Alegre","uf":"RS","aceite":"A"},
      "instrucoes":{"juros":{"codigo":2,"data":"2024-03-16","taxa":"1.50"},"multa":{"codigo":2,"data":"2024-03-16","taxa":"2.5"},
        "desconto":{"codigo":1,"data":"2024-03-10","valor":"5.00"},"protesto":{"prazo":10,"codigo":1}},
      "pag_parcial":{"autoriza":2,"codigo":2,"tipo":2,"quantidade":3,"valor_min":"50.00","valor_max":"150.50"},
      "hibrido":{"autoriza":"S"}}})"));
  EXPECT_EQ(t->CodigoMora(), "2");

  // The reader fills this record inside the title that was sent, so nothing has to be fetched from
  // the client.
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->HTTPResultCode, 201);
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpInclui);
  EXPECT_EQ(r->ListaRejeicao.Count(), 0);
  // The bank answered with eight digits, 12345678; the reader pads the number with zeros to ten.
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "0012345678");
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumeroCorrespondente, "0012345678");
  EXPECT_EQ(r->DadosRet.TituloRet.CodBarras, "04191000");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "04190.00000");
  EXPECT_EQ(r->DadosRet.TituloRet.Contrato, "0012345");
  EXPECT_EQ(r->DadosRet.TituloRet.url_Pix, "pix.banrisul.test/loc/1");
  EXPECT_EQ(r->DadosRet.TituloRet.Tx_ID, "TX1");
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "000201abc");

  const std::string log = Log();
  // An empty log would satisfy the searches below without proving anything. The Basic value is
  // searched for as well, since Base64 can be turned straight back into the id and secret.
  ASSERT_FALSE(log.empty());
  for (const std::string& segredo : {std::string("banri-segredo"), std::string(cToken),
                                     vero::foundation::EncodeBase64("banri-id:banri-segredo")})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo;
}

// Each case alters a fresh standard title and names the members it cares about, so the tables stay
// short. Bodies are built but not sent.
TEST_F(Banrisul, MembrosDoRegistroPorCaso) {
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  // The especie cases fix three rules: the lower-case dm is not recognised and gives 00, a single
  // digit is padded to 07, and 123 is cut to 12. A nosso numero made up of zeros is left out of
  // the body altogether.
  struct Caso {
    const char* nome;
    void (*preparar)(TVozuTitulo&);
    const char* esperado;  // members of "titulo" (or of the whole body, "ambiente")
    const char* ausente;   // a member of "titulo" that must not be there, or none
  } casos[] = {
      {"especie em minusculas", [](TVozuTitulo& t) { t.EspecieDoc = "dm"; }, R"({"especie":"00"})", "hibrido"},
      {"especie numerica", [](TVozuTitulo& t) { t.EspecieDoc = "7"; }, R"({"especie":"07"})", nullptr},
      {"especie longa", [](TVozuTitulo& t) { t.EspecieDoc = "123"; }, R"({"especie":"12"})", nullptr},
      {"nosso numero zerado", [](TVozuTitulo& t) { t.SetNossoNumero("0000"); }, R"({"seu_numero":"DOC-9"})",
       "nosso_numero"},
      {"cnpj e endereco longo",
       [](TVozuTitulo& t) {
         // Fourteen digits make the payer tipo_pessoa J; the standard title's eleven make it F.
         t.Sacado()->CNPJCPF = "12.345.678/0001-95";
         // The address is cut at 35 characters, which ends it at "Centro H" and drops the house
         // number that would have followed.
         t.Sacado()->Logradouro = "Avenida Borges de Medeiros Centro Historico";
       },
       R"({"pagador":{"tipo_pessoa":"J","cpf_cnpj":"12345678000195","nome":"Maria",
           "endereco":"Avenida Borges de Medeiros Centro H","cep":"90010000","cidade":"Porto Alegre","uf":"RS",
           "aceite":"N"}})",
       nullptr},
      {"sem encargos",
       [](TVozuTitulo& t) { t.PercentualMulta = 2.5; },
       R"({"instrucoes":{"juros":{"codigo":3},"protesto":{"codigo":3}},"pag_parcial":{"autoriza":1,"codigo":3}})",
       nullptr},
      {"multa fixa e desconto percentual",
       [](TVozuTitulo& t) {
         // The fine goes out here because it has a date; the case above sets a percentage without
         // one and expects no multa member. MultaValorFixo turns the 4 into an amount, codigo 1
         // with valor 4.00.
         t.PercentualMulta = 4;
         t.MultaValorFixo = true;
         t.DataMulta = EncodeDate(2024, 3, 16);
         // With type 2 the 1.5 in ValorDesconto is a percentage, sent as taxa 1.50 under codigo 2.
         t.TipoDesconto = static_cast<TVozuTipoDesconto>(2);
         t.DataDesconto = EncodeDate(2024, 3, 10);
         t.ValorDesconto = Currency::FromDouble(1.5);
         // An amount per day is codigo 1 with valor, so 0.3 goes out as 0.30.
         t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
         t.ValorMoraJuros = 0.3;
         t.DataMoraJuros = EncodeDate(2024, 3, 16);
       },
       R"({"instrucoes":{"juros":{"codigo":1,"data":"2024-03-16","valor":"0.30"},
           "multa":{"codigo":1,"data":"2024-03-16","valor":"4.00"},"desconto":{"codigo":2,"data":"2024-03-10","taxa":"1.50"},
           "protesto":{"codigo":3}}})",
       nullptr},
      {"parcial por percentuais",
       [](TVozuTitulo& t) {
         // No number of payments is set, so quantidade is expected as 0 rather than left out.
         t.TipoPagamento = TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo;
         t.PercentualMinPagamento = Currency::FromDouble(10);
         t.PercentualMaxPagamento = Currency::FromDouble(90);
       },
       R"({"pag_parcial":{"autoriza":2,"codigo":2,"tipo":1,"quantidade":0,"percentual_min":"10.00","percentual_max":"90.00"}})",
       nullptr},
  };
  // One client builds all the bodies, so anything it kept from one case would show up in the next.
  auto ws = Despachante();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Starts each case from an untouched title; the pointer from the previous round is dead after
    // this.
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    c.preparar(*t);
    const ordered_json o = ordered_json::parse(Gerar(*ws, t));
    EXPECT_EQ(o["ambiente"], "T");
    const ordered_json esperado = ordered_json::parse(c.esperado);
    // Members outside the case are ignored, but a named one is compared whole. An unexpected multa
    // inside instrucoes therefore fails the case.
    for (auto it = esperado.begin(); it != esperado.end(); ++it) EXPECT_EQ(o["titulo"][it.key()], it.value()) << it.key();
    if (c.ausente != nullptr) {
      EXPECT_FALSE(o["titulo"].contains(c.ausente));
    }
  }
}

// Runs the operations other than registration in the sandbox and checks how each is turned into a
// method, path, body and environment header.
TEST_F(Banrisul, CaminhosMetodosECabecalhosPorOperacao) {
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsSandBox;
  TVozuTitulo* t = Titulo();
  // Only the abatimento case sends this, as 12.30; the due-date change must leave it out of its
  // body.
  t->ValorAbatimento = Currency::FromDouble(12.3);
  const std::string n = N(t);
  TVozuWebService* c = boleto.Configuracoes()->WebService();
  // For the two tpAltera rows it is oc that selects tipo_alteracao and the body. The flag ambiente
  // tells whether bergs-ambiente: T is expected: the changes and the write-off carry it, the GET
  // does not.
  struct Caso {
    TOperacao op;
    TVozuTipoOcorrencia oc;
    const char* metodo;
    std::string caminho;
    const char* corpo;
    bool ambiente;
  } casos[] = {
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaAlterarVencimento, "PATCH",
       "/boletos/" + n + "?tipo_id=NOSSO_NUMERO&tipo_alteracao=06", R"({"titulo":{"data_vencimento":"2024-03-15"}})",
       true},
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaAlterarValorAbatimento, "PATCH",
       "/boletos/" + n + "?tipo_id=NOSSO_NUMERO&tipo_alteracao=04",
       R"({"titulo":{"instrucoes":{"abatimento":{"valor":"12.30"}}}})", true},
      {TOperacao::tpBaixa, TVozuTipoOcorrencia::toRemessaBaixar, "POST", "/boletos/" + n + "/baixar", "", true},
      {TOperacao::tpConsultaDetalhe, TVozuTipoOcorrencia::toRemessaBaixar, "GET", "/boletos/" + n, "", false},
  };
  // The title as the bank answers it, to every operation.
  Roteiro(json::array({{{"caminho", "/bancos/livre/dev/cobranca/v1/boletos"}, {"corpo", R"({"titulo":{}})"}}}));
  auto ws = Despachante();
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caminho);
    c->Operacao = k.op;
    t->OcorrenciaOriginal()->Tipo = k.oc;
    ws->Enviar();
    // Looks at the last request alone, so the check holds whether or not a token request came
    // before it.
    const json p = Ultimo();
    EXPECT_EQ(p["metodo"], k.metodo);
    EXPECT_EQ(p["caminho"], "/bancos/livre/dev/cobranca/v1" + k.caminho);
    // The body is compared as text, not parsed, so spacing and member order count too.
    EXPECT_EQ(p["corpo"], k.corpo);
    EXPECT_TRUE(TemCabecalho(p, "bergs-beneficiario: 0012345"));
    EXPECT_EQ(TemCabecalho(p, "bergs-ambiente: T"), k.ambiente);
  }
  // The token comes from the same /dev address as the operations and is asked for before the first
  // of them.
  EXPECT_EQ(Servidor().Pedidos().front()["caminho"], "/bancos/livre/dev/auth/oauth/v2/token");
}

// JSON that is not the title, to each operation that reads one: refused,
// naming the member, instead of a blank record.
TEST_F(Banrisul, RespostaSemOTituloRecusada) {
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsSandBox;
  // The pointer is not needed: the dispatcher takes the title from the list.
  Titulo();
  Roteiro(json::array({{{"caminho", "/bancos/livre/dev/cobranca/v1/boletos"}, {"corpo", R"({"outro":1})"}}}));
  auto ws = Despachante();
  for (TOperacao op : {TOperacao::tpInclui, TOperacao::tpBaixa, TOperacao::tpConsultaDetalhe}) {
    SCOPED_TRACE(static_cast<int>(op));
    boleto.Configuracoes()->WebService()->Operacao = op;
    EXPECT_EQ(vero::testsupport::RecusaEnvio(*ws),
              "Erro ao obter resposta do webservice.\r\nA resposta não traz o membro titulo (HTTP 200): {\"outro\":1}");
  }
}

// First checks how the list filter becomes a query string, then that requests the client cannot
// build are refused before anything is sent.
TEST_F(Banrisul, ConsultaDeListaERecusas) {
  TVozuWebService* c = boleto.Configuracoes()->WebService();
  c->Operacao = TOperacao::tpConsulta;
  TVidoZizaveWSFiltroConsulta* f = c->FiltroConsulta();
  // Situation 1 becomes A. Dates in the query are written 01.03.2024, unlike the 2024-03-01 of the
  // bodies, and fields left unset add no parameter.
  f->IndicadorSituacao = 1;
  f->DataVencimento()->DataInicio = EncodeDate(2024, 3, 1);
  f->DataVencimento()->DataFinal = EncodeDate(2024, 3, 31);
  f->IndiceContinuidade = 2;
  auto ws = Despachante();
  ws->Enviar();
  EXPECT_EQ(Ultimo()["caminho"], "/bancos/livre/cobranca/v1/boletos?situacao_titulo=A&data_vencimento_inicial=01.03.2024"
                                 "&data_vencimento_final=31.03.2024&paginacao.pagina_atual=2");
  EXPECT_EQ(Ultimo()["metodo"], "GET");
  f->IndicadorSituacao = 3;  // cancelled asks for the active ones too
  f->CodigoEstadoTituloCobranca = 4;
  f->CnpjCpfPagador = "123.456.789-09";
  // The movement range is sent as data_baixa. With just its end set, only data_baixa_final
  // appears; the registration range shows the same for a start alone.
  f->DataMovimento()->DataFinal = EncodeDate(2024, 4, 2);
  f->DataRegistro()->DataInicio = EncodeDate(2024, 2, 1);
  // The fraction is dropped, giving page 0, yet the parameter is still sent because the value
  // itself is not zero.
  f->IndiceContinuidade = 0.5;
  ws->Enviar();
  EXPECT_EQ(Ultimo()["caminho"],
            "/bancos/livre/cobranca/v1/boletos?situacao_titulo=A&situacao_pagamento=4&pagador.cpf_cnpj=12345678909"
            "&data_baixa_final=02.04.2024&data_vencimento_inicial=01.03.2024&data_vencimento_final=31.03.2024"
            "&data_registro_inicial=01.02.2024&paginacao.pagina_atual=0");
  // Without this the dates, payer and page set above would stay in the filter and appear in the
  // next query.
  f->Clear();
  f->IndicadorSituacao = 2;
  ws->Enviar();
  EXPECT_EQ(Ultimo()["caminho"], "/bancos/livre/cobranca/v1/boletos?situacao_titulo=B");
  // Taken before the refusals and compared at the end, which proves that not even a token request
  // was made for them.
  const size_t enviados = Servidor().Pedidos().size();

  TVozuTitulo* t = Titulo();
  // A null mensagem means that just the start and end of the text are checked, leaving the wording
  // between them free.
  struct Caso {
    TOperacao op;
    TVozuTipoOcorrencia oc;
    int situacao;
    const char* mensagem;
  } casos[] = {
      {TOperacao::tpConsulta, TVozuTipoOcorrencia::toRemessaRegistrar, 0,
       "TBoletoW_Banrisul Obrigatório informar o indicadorSituacao diferente de isbNenhum. "},
      // The ordinal is the occurrence's place in this system's enumeration.
      {TOperacao::tpAltera, TVozuTipoOcorrencia::toRemessaProtestar, 1,
       "TBoletoW_BanrisulOperação  RequisicaoAltera/Operação/tpAltera para ocorrência 78 nao Implementado para este Banco"},
      {TOperacao::tpPIXCriar, TVozuTipoOcorrencia::toRemessaRegistrar, 1, nullptr},
  };
  for (const Caso& k : casos) {
    c->Operacao = k.op;
    // Zero is what the query case must be refused for; the others use 1 so that the filter cannot
    // be the cause.
    f->IndicadorSituacao = k.situacao;
    t->OcorrenciaOriginal()->Tipo = k.oc;
    // A list query concerns no single title, so it must reach its own check with a null one.
    ws->ClienteWS()->Titulos = k.op == TOperacao::tpConsulta ? nullptr : t;
    try {
      ws->ClienteWS()->GerarRemessa();
      // Reached only if GerarRemessa returns. An exception of another type is not caught here and
      // fails the test as well.
      ADD_FAILURE() << "not refused";
    } catch (const EVidoZizaveWSException& e) {
      const std::string m = e.what();
      if (k.mensagem != nullptr) {
        EXPECT_EQ(m, k.mensagem);
      } else {
        EXPECT_EQ(m.rfind("TBoletoW_BanrisulOperação ", 0), 0u) << m;
        EXPECT_NE(m.find(" nao Implementado para este Banco"), std::string::npos) << m;
      }
    }
  }
  EXPECT_EQ(Servidor().Pedidos().size(), enviados);
}

// ---------------------------------------------------------------- answers

class BanrisulLeitor : public ::testing::Test {
 protected:
  // Exercises the reader alone, with status and text put straight into it and no server involved.
  BanrisulLeitor() : leitor(&boleto) { boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBanrisul); }
  // Operation, status and text must be in place before LerRetorno, which interprets them together.
  // The caller passes a new record for each answer, so no field can survive from an earlier one.
  bool Ler(TOperacao op, int status, const std::string& texto, TVidoZizaveRetornoWS& r) {
    boleto.Configuracoes()->WebService()->Operacao = op;
    leitor.HTTPResultCode = status;
    leitor.DadosEnvio = "enviado";
    leitor.SetRetWS(texto);
    return leitor.LerRetorno(&r);
  }
  // List answers go into the records of boleto rather than one given by the caller. Clearing them
  // first makes index 0 belong to this answer.
  bool Lista(int status, const std::string& texto) {
    boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpConsulta;
    boleto.ListaRetornoWeb()->Clear();
    leitor.HTTPResultCode = status;
    leitor.SetRetWS(texto);
    return leitor.LerListaRetorno();
  }
  // The reference points into the list and is lost at the next call of Lista, so it has to be
  // taken again after each one.
  TVidoZizaveRetornoWS& Registro(int i) { return *boleto.ListaRetornoWeb()->Objects(i); }

  // Declared before leitor, which is given its address: members are built in this order and
  // destroyed in reverse.
  TVidoZizave boleto;
  TRetornoEnvio_Banrisul leitor;
};

// Reads a settled title in full, then a returned one with a bad date.
TEST_F(BanrisulLeitor, DetalheLiquidado) {
  TVidoZizaveRetornoWS r;
  ASSERT_TRUE(Ler(TOperacao::tpConsultaDetalhe, 200, R"({"titulo":{"nosso_numero":"777","codigo_barras":"cb",
"linha_digitavel":"ld","carteira":"1","seu_numero":"DOC-9","data_emissao":"2024-03-01","data_vencimento":"2024-03-15",
"valor_nominal":"100.00","situacao_banrisul":"L","beneficiario":{"codigo":"0012345"},
"operacoes":{"data_credito":"2024-03-12","data_pagamento":"2024-03-11","valor_pagamento":"98.5","valor_cobrado":"98.50",
"valor_creditado_debitado":"97.00","valor_juros_recebido":"0.00","valor_desconto_utilizado":"0"},
"pagador":{"cpf_cnpj":"12345678909","nome":"Maria","endereco":"Rua A,10","cep":"90010000","cidade":"Porto Alegre","uf":"RS"}}})",
                  r));
  const TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  EXPECT_EQ(r.DadosEnvio, "enviado");
  EXPECT_EQ(r.Header.Operacao, TOperacao::tpConsultaDetalhe);
  EXPECT_FALSE(r.JSON.empty());
  // The detail reader pads both number fields to ten digits; the list reader keeps the bank's text
  // in NossoNumero and pads the other one.
  EXPECT_EQ(t.NossoNumero, "0000000777");
  EXPECT_EQ(t.NossoNumeroCorrespondente, "0000000777");
  EXPECT_EQ(t.Carteira, "1");
  EXPECT_EQ(t.NumeroDocumento, "DOC-9");
  // The answer gives only data_emissao for these, and all three dates are taken from it.
  EXPECT_EQ(t.DataRegistro, EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.DataDocumento, EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.DataMovimento, EncodeDate(2024, 3, 1));
  EXPECT_EQ(t.Vencimento, EncodeDate(2024, 3, 15));
  // Raw counts ten-thousandths, so 100.00 is 1000000.
  EXPECT_EQ(t.ValorDocumento.Raw(), 1000000);
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "L");
  EXPECT_EQ(t.EstadoTituloCobranca, "LIQUIDADO");
  EXPECT_EQ(t.Contrato, "0012345");
  EXPECT_EQ(t.DataCredito, EncodeDate(2024, 3, 12));
  EXPECT_EQ(t.DataBaixa, EncodeDate(2024, 3, 11));
  EXPECT_DOUBLE_EQ(t.ValorAtual, 98.5);
  EXPECT_EQ(t.ValorPago.Raw(), 985000);
  // The received value is the 97.00 credited, and the discount is worked out from it: 100.00 less
  // 97.00 is 3.00, or 30000, although the answer states a discount used of 0.
  EXPECT_EQ(t.ValorRecebido.Raw(), 970000);
  EXPECT_EQ(t.ValorDesconto.Raw(), 30000);  // what was not received
  EXPECT_EQ(t.Sacado.Logradouro, "Rua A,10");
  EXPECT_EQ(t.Sacado.UF, "RS");

  TVidoZizaveRetornoWS d;
  ASSERT_TRUE(Ler(TOperacao::tpConsultaDetalhe, 200,
                  R"({"titulo":{"situacao_banrisul":"D","data_emissao":"xx","operacoes":{"data_pagamento":"2024-03-11"}}})", d));
  EXPECT_EQ(d.DadosRet.TituloRet.EstadoTituloCobranca, "BAIXADO POR DEVOLUÇÃO");
  // A payment date does not count as the write-off date for situation D, as it does for L. The
  // unreadable data_emissao leaves its date at 0 instead of failing the whole answer.
  EXPECT_EQ(d.DadosRet.TituloRet.DataBaixa, 0);
  EXPECT_EQ(d.DadosRet.TituloRet.DataRegistro, 0);
}

TEST_F(BanrisulLeitor, ErrosPorStatusECorpo) {
  // The result tells whether the answer could be read, not whether the bank accepted the request:
  // a 400 with occurrences and an empty 500 both give true, while HTML and cut-off JSON give
  // false. The top-level error fields become a rejection when ocorrencias is present but is no
  // list; without that member they give none.
  struct Caso {
    const char* nome;
    int status;
    const char* texto;
    bool resultado;
    std::vector<std::vector<std::string>> rejeicoes;  // Codigo, Mensagem, Ocorrencia, Versao
  } casos[] = {
      {"ocorrencias", 400,
       R"({"ocorrencias":[{"codigo":"E01","mensagem":"campo","complemento":"titulo.valor"},{"outro":1}]})", true,
       {{"E01", "campo", "titulo.valor", ""}, {"", "", "", ""}}},
      {"ocorrencias em texto", 401, R"({"ocorrencias":"x","statusCode":"401","error":"Unauthorized","message":"token"})",
       true, {{"401", "token", "", "Unauthorized"}}},
      {"erro sem ocorrencias", 401, R"({"statusCode":"401","error":"Unauthorized","message":"token"})", true, {}},
      {"404 vazio", 404, "", true,
       {{"404", "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.", "", ""}}},
      {"503 vazio", 503, "", true,
       {{"503",
         "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde.",
         "ERRO INTERNO nos servidores do Banco Banrisul.", ""}}},
      {"500 vazio", 500, "", true, {}},
      {"html", 502, "<html><body>Bad gateway</body></html>", false, {}},
      {"truncado", 200, R"({"titulo":{"nosso_numero":"1)", false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TVidoZizaveRetornoWS r;
    EXPECT_EQ(Ler(TOperacao::tpConsultaDetalhe, c.status, c.texto, r), c.resultado);
    // The status is kept even when the text could not be read.
    EXPECT_EQ(r.HTTPResultCode, c.status);
    // Stops here on a wrong count, since the loop below indexes the list by the expected size.
    ASSERT_EQ(r.ListaRejeicao.Count(), static_cast<int>(c.rejeicoes.size()));
    for (size_t i = 0; i < c.rejeicoes.size(); ++i) {
      const TVidoZizaveRejeicao* j = r.ListaRejeicao.Objects(static_cast<int>(i));
      EXPECT_EQ(j->Codigo, c.rejeicoes[i][0]);
      EXPECT_EQ(j->Mensagem, c.rejeicoes[i][1]);
      // Ocorrencia holds the bank's complemento, and Versao its top-level error text.
      EXPECT_EQ(j->Ocorrencia, c.rejeicoes[i][2]);
      EXPECT_EQ(j->Versao, c.rejeicoes[i][3]);
    }
  }
}

// Five titles, one for each rule on dates and amounts, followed by answers that carry errors or
// cannot be read.
TEST_F(BanrisulLeitor, ListaPorSituacao) {
  ASSERT_TRUE(Lista(200, R"({"boletos":[
{"nosso_numero":"11","seu_numero":"S1","data_vencimento":"2024-03-15","valor_nominal":"100.00","carteira":"1",
 "data_registro":"2024-03-01","situacao_banrisul":"L","pagador":{"cpf_cnpj":"123","nome":"Ana"},
 "operacoes":{"data_pagamento":"2024-03-10","data_credito":"2024-03-11","valor_pagamento":"0"}},
{"nosso_numero":"12","valor_nominal":"100.00","situacao_banrisul":"B",
 "operacoes":{"data_baixa":"2024-03-09","valor_pagamento":"90.00"}},
{"nosso_numero":"13","valor_nominal":"100.00","situacao_banrisul":"L","operacoes":{"valor_pagamento":"102.50"}},
{"nosso_numero":"14","valor_nominal":"100.00","situacao_banrisul":"P"},
{"nosso_numero":"15","valor_nominal":"100.00","situacao_banrisul":"A"}]})"));
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 5);
  const TVidoZizaveTituloRet& l = Registro(0).DadosRet.TituloRet;
  EXPECT_EQ(Registro(0).HTTPResultCode, 200);
  EXPECT_EQ(l.NossoNumero, "11");
  EXPECT_EQ(l.NossoNumeroCorrespondente, "0000000011");
  EXPECT_EQ(l.SeuNumero, "S1");
  EXPECT_EQ(l.Carteira, "1");
  EXPECT_EQ(l.DataRegistro, EncodeDate(2024, 3, 1));
  EXPECT_EQ(l.Sacado.NomeSacado, "Ana");
  EXPECT_EQ(l.EstadoTituloCobranca, "LIQUIDADO");
  // For a settled title the payment date serves as both write-off and movement date; the
  // written-off one below has data_baixa for this.
  EXPECT_EQ(l.DataBaixa, EncodeDate(2024, 3, 10));
  EXPECT_EQ(l.DataMovimento, EncodeDate(2024, 3, 10));
  EXPECT_EQ(l.DataCredito, EncodeDate(2024, 3, 11));
  EXPECT_EQ(l.ValorPago.Raw(), 1000000);  // nothing paid: the face value
  EXPECT_EQ(l.ValorDesconto.Raw(), 0);
  EXPECT_EQ(l.ValorMoraJuros.Raw(), 0);
  const TVidoZizaveTituloRet& b = Registro(1).DadosRet.TituloRet;
  EXPECT_EQ(b.DataBaixa, EncodeDate(2024, 3, 9));
  EXPECT_EQ(b.ValorPago.Raw(), 900000);
  // Paid 90.00 of 100.00: the 10.00 short is taken as discount. In the next record 102.50 was
  // paid, and the 2.50 over is taken as interest.
  EXPECT_EQ(b.ValorDesconto.Raw(), 100000);
  EXPECT_EQ(Registro(2).DadosRet.TituloRet.ValorMoraJuros.Raw(), 25000);
  EXPECT_EQ(Registro(3).DadosRet.TituloRet.EstadoTituloCobranca, "PROTESTADO");
  // The protested title comes without any date and is given the current one. The range accepts it
  // with or without a time of day; the active title after it keeps 0.
  const double hoje = std::trunc(vero::rtl::Now());
  EXPECT_GE(Registro(3).DadosRet.TituloRet.DataMovimento, hoje);
  EXPECT_LE(Registro(3).DadosRet.TituloRet.DataMovimento, hoje + 1);
  EXPECT_EQ(Registro(4).DadosRet.TituloRet.DataMovimento, 0);
  EXPECT_EQ(Registro(4).DadosRet.TituloRet.EstadoTituloCobranca, "ATIVO");
  EXPECT_FALSE(Registro(0).IndicadorContinuidade);

  // An error status yields a single record with no title data, even though boletos is present. Its
  // rejections come first from erros, then from the top-level fields, hence two.
  ASSERT_TRUE(Lista(400, R"({"erros":[{"codigo":"E9","mensagem":"filtro","complemento":"data"}],
      "error":"Bad Request","statusCode":"400","message":"m","boletos":[{"nosso_numero":"11"}]})"));
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
  ASSERT_EQ(Registro(0).ListaRejeicao.Count(), 2);
  EXPECT_EQ(Registro(0).ListaRejeicao.Objects(0)->Codigo, "E9");
  EXPECT_EQ(Registro(0).ListaRejeicao.Objects(1)->Versao, "Bad Request");
  EXPECT_TRUE(Registro(0).DadosRet.TituloRet.NossoNumero.empty());

  ASSERT_TRUE(Lista(503, ""));
  EXPECT_EQ(Registro(0).ListaRejeicao.Objects(0)->Codigo, "503");
  EXPECT_FALSE(Lista(200, "<html>"));
  // The unreadable answer still leaves one record in the list, so a count of 1 does not mean that
  // a title was read.
  EXPECT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
}

}  // namespace
