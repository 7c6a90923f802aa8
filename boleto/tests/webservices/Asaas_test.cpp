// The payments API client against the banks' stand-in: the API key header,
// the customer found or created before an inclusion, the payment and
// change bodies, paths, list queries and the readings.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/Asaas.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorBancos.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::ordered_json;
using vero::rtl::EncodeDate;

namespace {

constexpr const char* kChave = "$aact_Chave9Secreta";
const char* const kRespostaPagamento =
    R"({"id":"pay_123","customer":"cus_1","dateCreated":"2024-01-10","value":150.5,"description":"Linha 1\nLinha 2",)"
    R"("dueDate":"2024-01-31","nossoNumero":"000045678","bankSlipUrl":"https://boleto.example/pay_123",)"
    R"("externalReference":"REF-9"})";

class Asaas : public vero::testsupport::TTesteClienteWS {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    const std::string livre = Servidor().URL("livre");
    recurso.emplace("[Asaas]\nProducao=" + livre + "/prod\nSandBox=" + livre + "/sb\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoAsaas);
    boleto.Cedente()->CedenteWS()->KeyUser = kChave;
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsSandBox;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetArquivoCA(Servidor().ArquivoAC());
    LogParanoico();
  }
  void TearDown() override { recurso.reset(); }

  static void Respostas(std::initializer_list<nlohmann::json> ARespostas) {
    nlohmann::json lista = nlohmann::json::array();
    for (const nlohmann::json& r : ARespostas) lista.push_back(r);
    Servidor().DefinirCenario({{"respostas", lista}});
  }
  static nlohmann::json Resposta(const char* AMetodo, const std::string& ACaminho, int ACodigo, const std::string& ACorpo) {
    return {{"metodo", AMetodo}, {"caminho", "/bancos/livre/sb/v3" + ACaminho}, {"codigo", ACodigo}, {"corpo", ACorpo}};
  }

  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SeuNumero = " REF-9 ";
    t->SetCarteira("01");
    t->SetVencimento(EncodeDate(2024, 1, 31));
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(150.5));
    t->Mensagem = {"Linha 1", "Linha 2"};
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Carlos Dias";
    s->CNPJCPF = "123.456.789-09";
    s->Email = "carlos@x.br";
    s->Fone = "11987654321";
    s->Logradouro = "Av. D";
    s->Numero = "300";
    s->Complemento = "sala 2";
    s->Bairro = "Centro";
    s->CEP = "01001-000";
    return t;
  }

  std::string Gerar(TBoletoWS& ws, TVozuTitulo* t) {
    ws.CriarClasses(TVozuTipoCobranca::cobBancoAsaas);
    ws.ClienteWS()->Titulos = t;
    return ws.ClienteWS()->GerarRemessa();
  }

  bool Ler(TVozuTitulo* t, TOperacao op, int codigo, const std::string& texto) {
    boleto.Configuracoes()->WebService()->Operacao = op;
    leitor.HTTPResultCode = codigo;
    leitor.SetRetWS(texto);
    leitor.Titulo = t;
    return t != nullptr ? leitor.LerRetorno(t->RetornoWeb()) : leitor.LerListaRetorno();
  }

  std::optional<vero::testsupport::TRecursoServicosTeste> recurso;
  TRetornoEnvio_Asaas leitor{&boleto};
};

TEST_F(Asaas, InclusaoComClienteExistente) {
  TVozuTitulo* t = Titulo();
  t->Mensagem = {std::string(498, 'x'), "yz"};
  t->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
  t->ValorDesconto = vero::rtl::Currency::FromDouble(5);
  t->DataDesconto = EncodeDate(2024, 1, 21);
  t->PercentualMulta = 2;
  t->ValorMoraJuros = 1.25;
  Respostas({Resposta("GET", "/customers", 200, R"({"data":[{"id":"cus_1"},{"id":"cus_2"}]})"),
             Resposta("POST", "/payments", 200, kRespostaPagamento)});

  TBoletoWS ws(&boleto);
  EXPECT_TRUE(ws.Enviar());
  // No due date for the registration's end: a month after the due date.
  EXPECT_EQ(t->DataBaixa, EncodeDate(2024, 2, 29));

  const auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0]["metodo"], "GET");
  EXPECT_EQ(p[0]["caminho"], "/bancos/livre/sb/v3/customers?cpfCnpj=123.456.789-09");
  EXPECT_TRUE(TemCabecalho(p[0], std::string("access_token: ") + kChave));
  EXPECT_EQ(p[1]["metodo"], "POST");
  EXPECT_EQ(p[1]["caminho"], "/bancos/livre/sb/v3/payments");
  EXPECT_EQ(p[1]["tipo"], "application/json");
  // Accept first, then the key line, once; no bearer.
  std::vector<std::string> proprios;
  for (const std::string c : p[1]["cabecalhos"])
    if (c.rfind("Accept:", 0) == 0 || c.rfind("access_token:", 0) == 0 || c.rfind("Authorization:", 0) == 0)
      proprios.push_back(c);
  EXPECT_EQ(proprios, (std::vector<std::string>{"Accept: application/json", std::string("access_token: ") + kChave}));

  ordered_json esperado = ordered_json::parse(R"({
    "customer":"cus_1","billingType":"BOLETO","value":150.5,"dueDate":"2024-01-31","description":"",
    "daysAfterDueDateToRegistrationCancellation":29,"externalReference":"REF-9",
    "discount":{"value":5,"dueDateLimitDays":10,"type":"PERCENTAGE"},
    "fine":{"value":2,"type":"PERCENTAGE"},"interest":{"value":1.25}})");
  // The description is cut to its first 500 characters.
  esperado["description"] = std::string(498, 'x') + "\r\n";
  EXPECT_EQ(ordered_json::parse(p[1]["corpo"].get<std::string>()), esperado);

  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  const TVidoZizaveTituloRet& tr = r->DadosRet.TituloRet;
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->DadosRet.IDBoleto.Identificador, "pay_123");
  EXPECT_EQ(tr.NossoNumeroCorrespondente, "pay_123");
  EXPECT_EQ(tr.CodigoCliente, "cus_1");
  EXPECT_EQ(tr.SeuNumero, "REF-9");
  EXPECT_EQ(tr.DataDocumento, EncodeDate(2024, 1, 10));
  EXPECT_EQ(tr.Vencimento, EncodeDate(2024, 1, 31));
  EXPECT_EQ(tr.ValorDocumento.ToDouble(), 150.5);
  EXPECT_EQ(tr.Mensagem, (std::vector<std::string>{"Linha 1", "Linha 2"}));
  EXPECT_EQ(tr.NossoNumero, "000045678");
  EXPECT_EQ(tr.URL, "https://boleto.example/pay_123");
  // The barcode and line the layout composes: bank 461, 44 and 47 digits.
  EXPECT_EQ(tr.CodBarras.size(), 44u);
  EXPECT_EQ(tr.CodBarras.substr(0, 4), "4619");
  EXPECT_EQ(tr.LinhaDig.size(), 47u);
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, tr.CodBarras);

  // The key reaches no log line.
  const std::string log = Log();
  EXPECT_EQ(log.find("Chave9Secreta"), std::string::npos);
  EXPECT_NE(log.find("/v3/customers"), std::string::npos);
}

TEST_F(Asaas, ClienteCriadoQuandoNaoEncontrado) {
  struct Caso {
    int codigoBusca;
    const char* busca;
    int codigoCriacao;
    const char* criacao;
    const char* cliente;  // the payment's "customer"
  } casos[] = {
      {200, R"({"data":[]})", 200, R"({"id":"cus_novo"})", "cus_novo"},
      {201, R"({"data":[{"id":"cus_1"}]})", 200, R"({"id":"cus_novo"})", "cus_novo"},
      {200, "", 200, R"({"id":"cus_novo"})", "cus_novo"},
      // Both failing: the payment still goes, without a customer.
      {500, R"({"errors":[]})", 400, R"({"errors":[{"code":"invalid_cpfCnpj"}]})", ""},
  };
  for (const Caso& c : casos) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    Servidor().Reiniciar();
    Respostas({Resposta("GET", "/customers", c.codigoBusca, c.busca),
               Resposta("POST", "/customers", c.codigoCriacao, c.criacao),
               Resposta("POST", "/payments", 200, kRespostaPagamento)});
    TBoletoWS ws(&boleto);
    ws.Enviar();
    const auto p = Servidor().Pedidos();
    ASSERT_EQ(p.size(), 3u) << c.busca;
    EXPECT_EQ(p[1]["metodo"], "POST");
    EXPECT_EQ(p[1]["caminho"], "/bancos/livre/sb/v3/customers");
    EXPECT_TRUE(TemCabecalho(p[1], std::string("access_token: ") + kChave));
    EXPECT_EQ(ordered_json::parse(p[1]["corpo"].get<std::string>()), ordered_json::parse(R"({
      "name":"Carlos Dias","cpfCnpj":"12345678909","email":"carlos@x.br","phone":"11987654321","address":"Av. D",
      "addressNumber":"300","complement":"sala 2","province":"Centro","postalCode":"01001000"})"));
    EXPECT_EQ(p[2]["json"]["customer"], c.cliente) << c.busca;
    EXPECT_EQ(p[2]["json_membros"][0], "customer");
    (void)t;
  }
}

TEST_F(Asaas, RecusasAoGerar) {
  TVozuTitulo* t = Titulo();
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  // The discount kind is refused after the customer step ran.
  t->TipoDesconto = TVozuTipoDesconto::tdValorDiaCorrido;
  Respostas({Resposta("GET", "/customers", 200, R"({"data":[{"id":"cus_1"}]})")});
  {
    TBoletoWS ws(&boleto);
    try {
      ws.Enviar();
      ADD_FAILURE() << "discount kind taken";
    } catch (const EVidoZizaveWSAsaasException& e) {
      EXPECT_EQ(e.Message(), "Tipo de Desconto não permitido");
    }
  }
  auto p = Servidor().Pedidos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0]["metodo"], "GET");
  t->TipoDesconto = TVozuTipoDesconto::tdSemTipoDesconto;

  struct Caso {
    TOperacao op;
    const char* nossoNumero;
    const char* mensagem;
  } casos[] = {
      {TOperacao::tpInclui, "55", "Campo NossoNumero é inválido obrigatoriamente deve ser informado valor 0!"},
      {TOperacao::tpAltera, "0", "Id Asaas não informado na propriedade Nosso Número Correspondente"},
      {TOperacao::tpBaixa, "0", "Id Asaas não informado na propriedade Nosso Número Correspondente"},
      {TOperacao::tpCancelar, "0", "Id Asaas não informado na propriedade Nosso Número Correspondente"},
      {TOperacao::tpConsultaDetalhe, "0", "Id Asaas não informado na propriedade Nosso Número Correspondente"},
      {TOperacao::tpPIXConsultar, "0", "Id Asaas não informado na propriedade Nosso Número Correspondente"},
      {TOperacao::tpPIXCriar, "0", "TBoletoW_AsaasOperação PIX_CRIAR nao Implementado para este Banco"},
      {TOperacao::tpTicket, "0", "TBoletoW_AsaasOperação GERA_TICKET nao Implementado para este Banco"},
  };
  Servidor().Reiniciar();
  for (const Caso& c : casos) {
    cfg->Operacao = c.op;
    t->SetNossoNumero(c.nossoNumero);
    t->NossoNumeroCorrespondente.clear();
    TBoletoWS ws(&boleto);
    try {
      ws.Enviar();
      ADD_FAILURE() << "not refused: " << OperacaoToStr(c.op);
    } catch (const std::exception& e) {
      EXPECT_EQ(std::string(e.what()), c.mensagem) << OperacaoToStr(c.op);
    }
  }
  // The refused change leaves "0" as the id.
  cfg->Operacao = TOperacao::tpAltera;
  TBoletoWS ws(&boleto);
  EXPECT_ANY_THROW(ws.Enviar());
  EXPECT_EQ(t->NossoNumeroCorrespondente, "0");
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

TEST_F(Asaas, CaminhosEMetodos) {
  TVozuTitulo* t = Titulo();
  t->NossoNumeroCorrespondente = "pay_77";
  t->DataBaixa = EncodeDate(2024, 2, 10);
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  struct Caso {
    TOperacao op;
    const char* metodo;
    const char* caminho;
  } casos[] = {
      {TOperacao::tpBaixa, "DELETE", "/bancos/livre/sb/v3/payments/pay_77"},
      {TOperacao::tpCancelar, "DELETE", "/bancos/livre/sb/v3/payments/pay_77"},
      {TOperacao::tpConsultaDetalhe, "GET", "/bancos/livre/sb/v3/payments/pay_77"},
      {TOperacao::tpPIXConsultar, "GET", "/bancos/livre/sb/v3/payments/pay_77/billingInfo"},
      {TOperacao::tpAltera, "PUT", "/bancos/livre/sb/v3/payments/pay_77"},
  };
  // The payment as the service answers it, on both hosts.
  nlohmann::json pagamento = nlohmann::json::array();
  for (const char* host : {"/bancos/livre/sb/v3/payments", "/bancos/livre/prod/v3/payments"})
    pagamento.push_back({{"caminho", host}, {"corpo", R"({"id":"pay_77","deleted":true})"}});
  Servidor().DefinirCenario({{"respostas", pagamento}});
  for (const Caso& c : casos) {
    cfg->Operacao = c.op;
    TBoletoWS ws(&boleto);
    ws.Enviar();
    const nlohmann::json u = Ultimo();
    EXPECT_EQ(u["metodo"], c.metodo) << OperacaoToStr(c.op);
    EXPECT_EQ(u["caminho"], c.caminho) << OperacaoToStr(c.op);
    EXPECT_TRUE(TemCabecalho(u, std::string("access_token: ") + kChave));
    if (c.op != TOperacao::tpAltera) {
      EXPECT_EQ(u["corpo"], "") << OperacaoToStr(c.op);
    }
  }
  // The change: the id first, the days to the kept write-off date.
  EXPECT_EQ(ordered_json::parse(Ultimo()["corpo"].get<std::string>()), ordered_json::parse(R"({
    "id":"pay_77","billingType":"BOLETO","value":150.5,"dueDate":"2024-01-31","description":"Linha 1\r\nLinha 2",
    "daysAfterDueDateToRegistrationCancellation":10,"externalReference":"REF-9"})"));
  EXPECT_EQ(Servidor().Pedidos().size(), 5u);

  // Production: its own host.
  cfg->Ambiente = TTipoAmbienteWS::tawsProducao;
  cfg->Operacao = TOperacao::tpConsultaDetalhe;
  TBoletoWS ws(&boleto);
  ws.Enviar();
  EXPECT_EQ(Ultimo()["caminho"], "/bancos/livre/prod/v3/payments/pay_77");
}

TEST_F(Asaas, ConsultaDeLista) {
  TVozuWebService* cfg = boleto.Configuracoes()->WebService();
  cfg->Operacao = TOperacao::tpConsulta;
  TVidoZizaveWSFiltroConsulta* f = cfg->FiltroConsulta();
  TBoletoWS ws(&boleto);
  struct Caso {
    double indice;
    TVozuDataPeriodo vencimento, movimento, registro;
    const char* caminho;
  } casos[] = {
      {0, {}, {}, {}, "/payments?billingType=BOLETO&limit=100"},
      {200.7, {EncodeDate(2024, 1, 1), EncodeDate(2024, 1, 31)}, {}, {},
       "/payments?billingType=BOLETO&offset=200&limit=100&dueDate%5Bge%5D=2024-01-01&dueDate%5Ble%5D=2024-01-31"},
      // A zero end date goes as it is.
      {0, {EncodeDate(2024, 1, 1), 0}, {EncodeDate(2024, 2, 1) + 0.5, EncodeDate(2024, 2, 9)},
       {EncodeDate(2023, 12, 1), EncodeDate(2023, 12, 31)},
       "/payments?billingType=BOLETO&limit=100&dueDate%5Bge%5D=2024-01-01&dueDate%5Ble%5D=1899-12-30"
       "&paymentDate%5Bge%5D=2024-02-01&paymentDate%5Ble%5D=2024-02-09"
       "&dateCreated%5Bge%5D=2023-12-01&dateCreated%5Ble%5D=2023-12-31"},
  };
  for (const Caso& c : casos) {
    f->IndiceContinuidade = c.indice;
    *f->DataVencimento() = c.vencimento;
    *f->DataMovimento() = c.movimento;
    *f->DataRegistro() = c.registro;
    EXPECT_EQ(Gerar(ws, nullptr), "");
    EXPECT_EQ(ws.ClienteWS()->WebServiceURL().PathURI(), c.caminho);
  }

  Respostas({Resposta("GET", "/payments", 200,
                      R"({"hasMore":true,"offset":100,"limit":100,"data":[)"
                      R"({"id":"pay_1","customer":"cus_1","dateCreated":"2024-01-05","nossoNumero":"11","dueDate":"2024-01-20",)"
                      R"("value":99.9,"netValue":97.5,"status":"CONFIRMED","clientPaymentDate":"2024-01-19"},)"
                      R"({"id":"pay_2","value":10,"originalValue":12,"status":"PENDING"}]})")});
  EXPECT_TRUE(ws.Enviar());
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 2);
  const TVidoZizaveRetornoWS* r = boleto.ListaRetornoWeb()->Objects(0);
  EXPECT_TRUE(r->IndicadorContinuidade);
  EXPECT_EQ(r->ProximoIndice, 200);
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpConsulta);
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumeroCorrespondente, "pay_1");
  EXPECT_EQ(r->DadosRet.TituloRet.DataRegistro, EncodeDate(2024, 1, 5));
  EXPECT_EQ(r->DadosRet.TituloRet.ValorDocumento.ToDouble(), 99.9);
  EXPECT_EQ(r->DadosRet.TituloRet.ValorRecebido.ToDouble(), 97.5);
  EXPECT_EQ(r->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "06");
  EXPECT_EQ(r->DadosRet.TituloRet.DataCredito, EncodeDate(2024, 1, 19));
  const TVidoZizaveTituloRet& t2 = boleto.ListaRetornoWeb()->Objects(1)->DadosRet.TituloRet;
  EXPECT_EQ(t2.ValorDocumento.ToDouble(), 12.0);
  EXPECT_EQ(t2.CodigoEstadoTituloCobranca, "02");

  EXPECT_TRUE(Ler(nullptr, TOperacao::tpConsulta, 200, R"({"hasMore":false,"offset":100,"limit":100,"data":[]})"));
  const TVidoZizaveRetornoWS* fim = boleto.ListaRetornoWeb()->Objects(boleto.ListaRetornoWeb()->Count() - 1);
  EXPECT_FALSE(fim->IndicadorContinuidade);
  EXPECT_EQ(fim->ProximoIndice, 0);
}

TEST_F(Asaas, LeituraDoDetalheEDaBaixa) {
  TVozuTitulo* t = Titulo();
  struct Caso {
    const char* membros;
    const char* estado;
    const char* codigo;
    double valorDocumento;
  } casos[] = {
      {R"("deleted":true,"status":"PENDING","value":50)", "REFUNDED", "09", 50},
      {R"("status":"overdue","value":50,"originalValue":45)", "overdue", "02", 45},
      {R"("status":"RECEIVED_IN_CASH","value":50)", "RECEIVED_IN_CASH", "99", 50},
  };
  for (const Caso& c : casos) {
    EXPECT_TRUE(Ler(t, TOperacao::tpConsultaDetalhe, 200,
                    std::string(R"({"id":"pay_5","dateCreated":"2024-01-02","customer":"cus_9","nossoNumero":"77",)"
                                R"("bankSlipUrl":"u","externalReference":"R","dueDate":"2024-01-31","netValue":48.2,)"
                                R"("fine":{"value":1.5},"interest":{"value":0},"discount":{"value":3,"type":"FIXED"},)") +
                        c.membros + "}"));
    const TVidoZizaveTituloRet& tr = t->RetornoWeb()->DadosRet.TituloRet;
    EXPECT_EQ(tr.EstadoTituloCobranca, c.estado);
    EXPECT_EQ(tr.CodigoEstadoTituloCobranca, c.codigo) << c.membros;
    EXPECT_EQ(tr.ValorDocumento.ToDouble(), c.valorDocumento) << c.membros;
    EXPECT_EQ(tr.ValorAtual, 50);
    EXPECT_EQ(tr.ValorPago.ToDouble(), 50);
    EXPECT_EQ(tr.ValorRecebido.ToDouble(), 48.2);
    EXPECT_EQ(tr.ValorMulta.ToDouble(), 1.5);
    EXPECT_EQ(tr.CodigoMoraJuros, TVozuCodigoJuros::cjIsento);
    EXPECT_EQ(tr.CodigoDesconto, TVozuCodigoDesconto::cdValorFixo);
    EXPECT_EQ(tr.ValorDesconto.ToDouble(), 3);
    EXPECT_EQ(tr.NossoNumeroCorrespondente, "pay_5");
    EXPECT_EQ(tr.CodigoCliente, "cus_9");
    EXPECT_EQ(tr.DataDocumento, EncodeDate(2024, 1, 2));
  }

  EXPECT_TRUE(Ler(t, TOperacao::tpBaixa, 200, R"({"deleted":true,"id":"pay_5"})"));
  EXPECT_EQ(t->RetornoWeb()->DadosRet.ControleNegocial.Retorno, "-1");
  EXPECT_EQ(t->RetornoWeb()->DadosRet.ControleNegocial.CodRetorno, "200");
  EXPECT_TRUE(Ler(t, TOperacao::tpCancelar, 200, R"({"deleted":false,"id":"pay_5"})"));
  EXPECT_EQ(t->RetornoWeb()->DadosRet.ControleNegocial.Retorno, "0");

  EXPECT_TRUE(Ler(t, TOperacao::tpPIXConsultar, 200,
                  R"({"pix":{"payload":"000201ASAAS"},"bankSlip":{"nossoNumero":"88","barCode":"4619123",)"
                  R"("identificationField":"46191.23","bankSlipUrl":null}})"));
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  EXPECT_EQ(r->DadosRet.TituloRet.emv, "000201ASAAS");
  EXPECT_EQ(r->DadosRet.TituloRet.url_Pix, "000201ASAAS");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "88");
  EXPECT_EQ(r->DadosRet.TituloRet.CodBarras, "4619123");
  EXPECT_EQ(r->DadosRet.TituloRet.LinhaDig, "46191.23");
  // A null member leaves what was there.
  EXPECT_EQ(r->DadosRet.TituloRet.URL, "u");
}

TEST_F(Asaas, RespostasDeErroETextoInvalido) {
  TVozuTitulo* t = Titulo();
  EXPECT_TRUE(Ler(t, TOperacao::tpInclui, 400,
                  R"({"errors":[{"code":"invalid_value","description":"Valor inválido"},)"
                  R"({"code":"invalid_due","message":"Vencimento","description":"ignored"}]})"));
  const TVidoZizaveRetornoWS* r = t->RetornoWeb();
  ASSERT_EQ(r->ListaRejeicao.Count(), 2);
  EXPECT_EQ(r->ListaRejeicao.Objects(0)->Codigo, "invalid_value");
  EXPECT_EQ(r->ListaRejeicao.Objects(0)->Mensagem, "Valor inválido");
  EXPECT_EQ(r->ListaRejeicao.Objects(1)->Mensagem, "Vencimento");
  // Rejected: nothing of the payment is read.
  EXPECT_EQ(r->DadosRet.TituloRet.NossoNumeroCorrespondente, "");

  EXPECT_TRUE(Ler(nullptr, TOperacao::tpConsulta, 401, R"({"codigo":"401","description":"Chave inválida"})"));
  const TVidoZizaveRetornoWS* l = boleto.ListaRetornoWeb()->Objects(boleto.ListaRetornoWeb()->Count() - 1);
  ASSERT_EQ(l->ListaRejeicao.Count(), 1);
  EXPECT_EQ(l->ListaRejeicao.Objects(0)->Codigo, "401");
  EXPECT_EQ(l->ListaRejeicao.Objects(0)->Mensagem, "Chave inválida");

  // Text the JSON reader cannot parse raises its error; the status stays.
  for (const char* texto : {"<html><body>502 Bad Gateway</body></html>", R"({"id":"pay_1","val)"}) {
    EXPECT_ANY_THROW(Ler(t, TOperacao::tpConsultaDetalhe, 502, texto)) << texto;
    EXPECT_EQ(t->RetornoWeb()->HTTPResultCode, 502);
  }
  // An HTML customer lookup stops the inclusion before the payment is sent.
  Respostas({{{"metodo", "GET"}, {"caminho", "/bancos/livre/sb/v3/customers"}, {"html", true}}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  TBoletoWS ws(&boleto);
  EXPECT_ANY_THROW(ws.Enviar());
  EXPECT_EQ(Servidor().Pedidos().size(), 1u);
}

}  // namespace
