/*
 * Checks the Itaú client and its answer readers on text alone: one TVidoZizave with a single title
 * is prepared, a client turns it into a request body and a path, and readers turn fixed JSON back
 * into titles, list entries and rejections. The one case that asks for a token has no host
 * configured, so it ends in an error. The WebService settings of the shared boleto decide what a
 * client or reader does, so a test sets the operation and filter before it builds a body, sets a
 * URL or reads an answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/Itau.h"
#include "foundation/runtime/DateTime.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;

namespace {

// The order of the members matters: ws is built on the address of boleto, and members are
// destroyed in reverse order, so ws must stay declared after boleto. titulo points at an entry of
// boleto's title list and is not owned here.
struct TItau : ::testing::Test {
  TVidoZizave boleto;
  std::unique_ptr<TBoletoWS> ws;
  TVozuTitulo* titulo = nullptr;
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobItau);
    boleto.Cedente()->SetAgencia("1234");
    boleto.Cedente()->SetConta("12345");
    boleto.Cedente()->ContaDigito = "1";
    boleto.Cedente()->CedenteWS()->ClientID = "id-1";
    boleto.Cedente()->CedenteWS()->ClientSecret = "segredo-1";
    ws = std::make_unique<TBoletoWS>(&boleto);
    titulo = boleto.CriarTituloNaLista();
    titulo->SetCarteira("109");
    titulo->SetNossoNumero("12345678");
    titulo->SetVencimento(EncodeDate(2024, 3, 10));
    titulo->DataDocumento = EncodeDate(2024, 3, 1);
    // Raw currency counts ten-thousandths, so 123400 is 12.34. The tests rely on that one amount
    // in three forms: 1234 cents padded to seventeen digits in the inclusion, "12.34" in the
    // alterations, and raw 123400 again when an answer is read.
    titulo->SetValorDocumento(Currency::FromRaw(123400));
    titulo->EspecieDoc = "dm";
    titulo->Sacado()->NomeSacado = "Ana";
    titulo->Sacado()->CNPJCPF = "123.456.789-09";
  }
  // Titulos and Boleto have to be set before GerarRemessa, since the body is drawn from both.
  // Tests that need only the URL set the two fields themselves instead of calling this.
  std::string Corpo(TBoletoW_Itau_API& c) {
    c.Titulos = titulo;
    c.Boleto = &boleto;
    return c.GerarRemessa();
  }
};

TEST_F(TItau, InclusaoSemPIXLevaTudoEmDataComValoresEmCentavos) {
  TBoletoW_Itau_API c(ws.get());
  const std::string corpo = Corpo(c);
  EXPECT_EQ(c.MetodoHTTP, TMetodoHTTP::htPOST);
  // rfind with position 0 can match only at the start, so a result of 0 means the body begins with
  // this text; the rest is left to the searches below. The beneficiary id joins agency 1234, the
  // account padded to seven digits (0012345) and the digit 1, giving 123400123451. The lower-case
  // "dm" must still yield species code 01.
  EXPECT_EQ(corpo.rfind("{\"data\":{\"etapa_processo_boleto\":\"validacao\",\"codigo_canal_operacao\":\"API\","
                        "\"beneficiario\":{\"id_beneficiario\":\"123400123451\"},\"dado_boleto\":{"
                        "\"descricao_instrumento_cobranca\":\"boleto\",\"tipo_boleto\":\"a vista\","
                        "\"codigo_carteira\":109,\"valor_total_titulo\":\"00000000000001234\","
                        "\"codigo_especie\":\"01\",\"valor_abatimento\":\"00000000000000000\","
                        "\"data_emissao\":\"2024-03-01\",\"indicador_pagamento_parcial\":false,",
                        0),
            0u)
      << corpo;
  // The eleven digits of a CPF select person type F, and the punctuation is stripped from the
  // number.
  EXPECT_NE(corpo.find("\"codigo_tipo_pessoa\":\"F\",\"numero_cadastro_pessoa_fisica\":\"12345678909\""),
            std::string::npos);
  // SetUp gives the title no fine, which is written as type 03 without a value or a day count, not
  // by leaving the member out.
  EXPECT_NE(corpo.find("\"multa\":{\"codigo_tipo_multa\":\"03\"}"), std::string::npos);
  c.DefinirURL();
  EXPECT_EQ(c.WebServiceURL().PathURI(), "/boletos");
  EXPECT_EQ(c.WebServiceURL().URLSandBox, "/itau-ep9-gtw-cash-management-ext-v2/v2");
}

TEST_F(TItau, InstrucoesContamDiasSoQuandoPositivos) {
  TBoletoW_Itau_API c(ws.get());
  // The first two characters are the instruction code and the 05 after them comes out as the
  // number 5. An instruction without those digits takes its count from dates: for code 08 the
  // write-off date, 20 March, less the due date, 10 March, gives 10. A count that is not positive
  // drops both quantidade_dias_instrucao_cobranca and dia_util from the entry.
  titulo->Instrucao1 = "0105";
  titulo->Instrucao2 = "01";  // no protest date: the count falls before the due date
  titulo->Instrucao3 = "08";
  titulo->DataBaixa = EncodeDate(2024, 3, 20);
  const std::string corpo = Corpo(c);
  EXPECT_NE(corpo.find("\"instrucao_cobranca\":[{\"codigo_instrucao_cobranca\":\"01\","
                       "\"quantidade_dias_instrucao_cobranca\":5,\"dia_util\":false},"
                       "{\"codigo_instrucao_cobranca\":\"01\"},"
                       "{\"codigo_instrucao_cobranca\":\"08\",\"quantidade_dias_instrucao_cobranca\":10}]"),
            std::string::npos)
      << corpo;
}

TEST_F(TItau, PagamentoParcialSemQuantidadeRecusado) {
  TBoletoW_Itau_API c(ws.get());
  // A payment type that accepts any amount needs a positive number of partial payments. The title
  // has none, so GerarRemessa has to throw before a body exists.
  titulo->TipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
  try {
    Corpo(c);
    FAIL();
  } catch (const EVidoZizaveWSException& e) {
    EXPECT_STREQ(e.what(), "TBoletoW_Itau_API\r\nQuando TipoPagamento aceitar pagamento parcial,\r\n"
                           "informar QtdePagamentoParcial maior que zero !");
  }
}

TEST_F(TItau, AlteracoesEBaixa) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  struct {
    TVozuTipoOcorrencia o;
    std::string corpo, caminho;
  } casos[] = {
      {TVozuTipoOcorrencia::toRemessaAlterarValorTitulo, "{\"valor_titulo\":\"12.34\"}", "valor_nominal"},
      {TVozuTipoOcorrencia::toRemessaAlteracaoValorNominal, "{\"valor_titulo\":\"12.34\"}", "valor_nominal"},
      {TVozuTipoOcorrencia::toRemessaSustarProtesto, "{\"protesto\":{\"codigo_tipo_protesto\":4}}", "protesto"},
      {TVozuTipoOcorrencia::toRemessaCancelarAbatimento, "{\"valor_abatimento\":\"0.00\"}", "abatimento"},
      {TVozuTipoOcorrencia::toRemessaRegistrar, "{}", ""},
  };
  // The occurrence type selects both the body and the last part of the path. That path joins
  // beneficiary 123400123451, portfolio 109 and number 12345678 without separators. A type with no
  // alteration of its own, such as toRemessaRegistrar, still gives the body {} and a path that
  // ends in the slash.
  for (const auto& caso : casos) {
    // A fresh client for each row keeps the method, body and URL of the previous row from
    // satisfying the checks.
    TBoletoW_Itau_API c(ws.get());
    titulo->OcorrenciaOriginal()->Tipo = caso.o;
    EXPECT_EQ(Corpo(c), caso.corpo);
    EXPECT_EQ(c.MetodoHTTP, TMetodoHTTP::htPATCH);
    c.DefinirURL();
    EXPECT_EQ(c.WebServiceURL().PathURI(), "/boletos/12340012345110912345678/" + caso.caminho);
  }
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpBaixa;
  TBoletoW_Itau_API c(ws.get());
  EXPECT_EQ(Corpo(c), "{}");
  c.DefinirURL();
  EXPECT_EQ(c.WebServiceURL().PathURI(), "/boletos/12340012345110912345678/baixa");
}

TEST_F(TItau, ConsultaDeBaixadosVaiAsMovimentacoes) {
  TVozuWebService* w = boleto.Configuracoes()->WebService();
  w->Operacao = TOperacao::tpConsulta;
  w->FiltroConsulta()->IndicadorSituacao = 2;
  w->FiltroConsulta()->DataMovimento()->DataInicio = EncodeDate(2024, 1, 31);
  // The page number is a floating value and is cut, not rounded: 2.7 asks for page 2.
  w->FiltroConsulta()->IndiceContinuidade = 2.7;
  TBoletoW_Itau_API c(ws.get());
  c.Boleto = &boleto;
  c.Titulos = titulo;
  c.DefinirURL();
  EXPECT_EQ(c.WebServiceURL().PathURI(),
            "/123400123451/movimentacoes?data=2024-01-31&numero_carteira=109&tipo_movimentacao=liquidacoes&page=2");
  // Only the situation indicator changes here, yet DefinirURL must now throw: with 1 there is no
  // movement query to build from this filter.
  w->FiltroConsulta()->IndicadorSituacao = 1;
  EXPECT_THROW(c.DefinirURL(), std::runtime_error);
}

TEST_F(TItau, LeituraDaInclusaoEDeErros) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  TRetornoEnvio_Itau_API r(&boleto);
  r.Titulo = titulo;
  r.HTTPResultCode = 200;
  // When an answer brings several individual billets, later ones overwrite earlier ones, so number
  // 2 and barcode B remain. The amount arrives in cents: 1234 becomes raw 123400.
  r.SetRetWS(R"({"dado_boleto":{"valor_total_titulo":"00000000000001234","dados_individuais_boleto":[)"
             R"({"numero_nosso_numero":"1","codigo_barras":"A"},{"numero_nosso_numero":"2","codigo_barras":"B"}]}})");
  TVidoZizaveRetornoWS a;
  EXPECT_TRUE(r.LerRetorno(&a));
  EXPECT_EQ(a.DadosRet.TituloRet.ValorDocumento.Raw(), 123400);
  EXPECT_EQ(a.DadosRet.IDBoleto.NossoNum, "2");
  EXPECT_EQ(a.DadosRet.IDBoleto.CodBarras, "B");

  r.HTTPResultCode = 422;
  r.SetRetWS(R"({"codigo":"422","mensagem":"ruim","campos":[{"campo":"x"}]})");
  TVidoZizaveRetornoWS b;
  // An answer with an error status still counts as read, so LerRetorno gives true and callers must
  // look at the rejection list. The top-level message makes the first rejection, and the entry in
  // campos adds a second, whose code is empty because the JSON has none.
  EXPECT_TRUE(r.LerRetorno(&b));
  EXPECT_EQ(b.CodRetorno, "422");
  EXPECT_EQ(b.MsgRetorno, "ruim");
  ASSERT_EQ(b.ListaRejeicao.Count(), 2);
  EXPECT_EQ(b.ListaRejeicao[0]->Mensagem, "ruim");
  EXPECT_EQ(b.ListaRejeicao[1]->Codigo, "");

  // Cut-off JSON is the case that gives false, but the HTTP status has to reach the result even
  // then.
  r.SetRetWS("{\"codigo\":");
  TVidoZizaveRetornoWS c;
  EXPECT_FALSE(r.LerRetorno(&c));
  EXPECT_EQ(c.HTTPResultCode, 422);
}

TEST_F(TItau, ListaDeMovimentosFiltraPelaSituacao) {
  TVozuWebService* w = boleto.Configuracoes()->WebService();
  w->Operacao = TOperacao::tpConsulta;
  w->FiltroConsulta()->IndicadorSituacao = 3;
  boleto.ListadeBoletos()->Clear();
  TRetornoEnvio_Itau_API r(&boleto);
  r.HTTPResultCode = 200;
  // With indicator 3 the settled row (L) is filtered out and the written-off one stays. Page 0 of
  // 3 means more follows, so the next index is 1. The paid amount adds back the collection fee:
  // 10.00 less -1.50 is 11.50, raw 115000.
  r.SetRetWS(R"({"pagination":{"page":0,"total_pages":3},"data":[{"codigo_status":"L","nosso_numero":"1"},)"
             R"({"codigo_status":"baixado","nosso_numero":"2","valor_liquido_lancado":"10.00",)"
             R"("operacoes_cobranca":[{"descricao":"Tarifa de cobrança","valor":"-1.50"}]}]})");
  EXPECT_TRUE(r.LerListaRetorno());
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 1);
  TVidoZizaveRetornoWS* a = boleto.ListaRetornoWeb()->Objects(0);
  EXPECT_TRUE(a->IndicadorContinuidade);
  EXPECT_EQ(a->ProximoIndice, 1);
  EXPECT_EQ(a->DadosRet.TituloRet.NossoNumero, "2");
  EXPECT_EQ(a->DadosRet.TituloRet.EstadoTituloCobranca, "");
  EXPECT_EQ(a->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "09");
  EXPECT_EQ(a->DadosRet.TituloRet.ValorPago.Raw(), 115000);

  // The list is not emptied between readings, so the entry for the server error is appended at
  // index 1. A 5xx status with an empty text still returns true and is reported as one rejection.
  r.SetRetWS("");
  r.HTTPResultCode = 503;
  EXPECT_TRUE(r.LerListaRetorno());
  ASSERT_EQ(boleto.ListaRetornoWeb()->Count(), 2);
  ASSERT_EQ(boleto.ListaRetornoWeb()->Objects(1)->ListaRejeicao.Count(), 1);
  EXPECT_EQ(boleto.ListaRetornoWeb()->Objects(1)->ListaRejeicao[0]->Versao, "ERRO INTERNO ITAU");
}

}  // namespace

namespace {

TEST_F(TItau, SoAVersao2EscolheOCliente) {
  // An empty version is refused like an unknown one; there is no fallback to version 2.
  for (const char* v : {"V1", "3", ""}) {
    boleto.Configuracoes()->WebService()->VersaoDF = v;
    TBoletoWS w(&boleto);
    std::string token;
    vero::rtl::TDateTime validade = 0;
    try {
      w.ObterTokenAutenticacao(token, validade);
      ADD_FAILURE() << v;
    } catch (const EVidoZizaveWSException& e) {
      EXPECT_STREQ(e.what(), "Versão não implementada ou descontinuada pelo banco, verifique qual utilizar.") << v;
    }
  }
  // Both the bare number and the lower-case v form must be accepted.
  for (const char* v : {"v2", "2"}) {
    boleto.Configuracoes()->WebService()->VersaoDF = v;
    TBoletoWS w(&boleto);
    std::string token;
    vero::rtl::TDateTime validade = 0;
    // No token host is configured: the token request fails, but past the version check.
    try {
      w.ObterTokenAutenticacao(token, validade);
    } catch (const std::exception& e) {
      EXPECT_STRNE(e.what(), "Versão não implementada ou descontinuada pelo banco, verifique qual utilizar.") << v;
    }
  }
}

}  // namespace

namespace {

// Alteration bodies built from rows: integers, two and five decimals, and
// the member chosen by the code.
TEST_F(TItau, AlteracoesDeProtestoJurosEMulta) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  using O = TVozuTipoOcorrencia;
  struct {
    O o;
    TVozuCodigoJuros juros;
    double valorJuros;
    bool multaFixa;
    std::string corpo;
  } casos[] = {
      {O::toRemessaProtestar, TVozuCodigoJuros::cjIsento, 0, false,
       R"({"protesto":{"codigo_tipo_protesto":1,"quantidade_dias_protesto":5}})"},
      {O::toRemessaCancelarInstrucaoProtesto, TVozuCodigoJuros::cjIsento, 0, false,
       R"({"protesto":{"codigo_tipo_protesto":9}})"},
      {O::toRemessaCobrarJurosMora, TVozuCodigoJuros::cjValorDia, 1.5, false,
       R"({"juros":{"codigo_tipo_juros":"93","quantidade_dias_juros":2,"valor_juros":"1.50"}})"},
      {O::toRemessaCobrarJurosMora, TVozuCodigoJuros::cjTaxaMensal, 2.5, false,
       R"({"juros":{"codigo_tipo_juros":"90","quantidade_dias_juros":2,"percentual_juros":"2.50000"}})"},
      {O::toRemessaAlterarMulta, TVozuCodigoJuros::cjIsento, 0, true,
       R"({"multa":{"codigo_tipo_multa":"01","valor_multa":"2.00","quantidade_dias_multa":1}})"},
      {O::toRemessaAlterarMulta, TVozuCodigoJuros::cjIsento, 0, false,
       R"({"multa":{"codigo_tipo_multa":"02","percentual_multa":"2.00000","quantidade_dias_multa":1}})"},
  };
  // The day counts come from distances to the due date of 10 March: interest from 12 March gives
  // 2, the fine from 11 March gives 1. The protest count is the 5 set here. PercentualMulta also
  // supplies the fixed amount: the same 2 is written as "2.00" or as "2.00000", depending on
  // MultaValorFixo.
  titulo->SetDiasDeProtesto(5);
  titulo->DataMoraJuros = EncodeDate(2024, 3, 12);
  titulo->PercentualMulta = 2;
  titulo->DataMulta = EncodeDate(2024, 3, 11);
  for (const auto& caso : casos) {
    TBoletoW_Itau_API c(ws.get());
    titulo->OcorrenciaOriginal()->Tipo = caso.o;
    titulo->CodigoMoraJuros = caso.juros;
    titulo->ValorMoraJuros = caso.valorJuros;
    titulo->MultaValorFixo = caso.multaFixa;
    EXPECT_EQ(Corpo(c), caso.corpo);
  }
}

}  // namespace
