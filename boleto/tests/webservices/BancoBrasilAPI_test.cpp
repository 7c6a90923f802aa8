// Banco do Brasil API client: the request (method, address, body members in
// order) built without sending, and its answers read from small JSON texts.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/BancoBrasilAPI.h"
#include "foundation/runtime/DateTime.h"
#include "RecursoServicosTeste.h"
#include "testsupport/ServidorBancos.h"
#include "testsupport/ToolSandbox.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::ordered_json;
using vero::rtl::Currency;
using vero::rtl::EncodeDate;

namespace {

// Fixture for building requests with no server. The client is created directly rather than through
// the dispatcher's CriarClasses, so SetUp has to attach the component and the title itself.
struct BB : ::testing::Test {
  // Declaration order matters: ws takes the address of boleto, and cliente that of ws. Members are
  // destroyed in reverse, so each one goes before the object it points to.
  TVidoZizave boleto;
  TBoletoWS ws{&boleto};
  std::unique_ptr<TBoletoW_BancoBrasil_API> cliente;
  // A plain pointer to the title created in the component's list; the fixture does not delete it.
  TVozuTitulo* titulo = nullptr;

  // Also called by hand for each case of AlteracoesIndicadorEObjeto. A further call appends
  // another title to the same list and replaces the client, and the tests then work on the newest
  // title.
  void SetUp() override {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasilAPI);
    boleto.Cedente()->Convenio = "3128557";
    boleto.Cedente()->Modalidade = "35";
    boleto.Cedente()->SetAgencia("0452");
    boleto.Cedente()->SetConta("00123873");
    // Sent as the gw-dev-app-key parameter in the query of each address checked in this fixture.
    boleto.Cedente()->CedenteWS()->KeyUser = "chaveDev";
    titulo = boleto.CriarTituloNaLista();
    titulo->SetCarteira("17");
    // Widened with zeros to ten digits, "0000000123". The bank's 20-digit form puts "000" and the
    // seven-digit agreement number in front: 000 + 3128557 + 0000000123 = 00031285570000000123.
    titulo->SetNossoNumero("123");
    titulo->DataDocumento = EncodeDate(2024, 1, 10);
    titulo->SetVencimento(EncodeDate(2024, 1, 31));
    // Raw currency counts ten-thousandths, so 1234500 is 123.45. The other raw amounts in these
    // tests read the same way: 50000 is 5 and 25000 is 2.5.
    titulo->SetValorDocumento(Currency::FromRaw(1234500));
    titulo->NumeroDocumento = "nf-12/3";
    titulo->Sacado()->NomeSacado = "Fulano";
    titulo->Sacado()->CNPJCPF = "123.456.789-09";
    titulo->Sacado()->Logradouro = "Rua A";
    titulo->Sacado()->Numero = "10";
    titulo->Sacado()->CEP = "70.000-000";
    titulo->Sacado()->Cidade = "Brasilia";
    titulo->Sacado()->Bairro = "Centro";
    titulo->Sacado()->UF = "DF";
    // A new client per call, so that no method, address or title is left over from an earlier one.
    cliente = std::make_unique<TBoletoW_BancoBrasil_API>(&ws);
    cliente->Boleto = &boleto;
    cliente->Titulos = titulo;
  }

  void Operacao(TOperacao op) { boleto.Configuracoes()->WebService()->Operacao = op; }

  // DefinirURL works the address out again from the current operation, title and filter, so
  // changes must be made before this call. It can also throw, which ConsultaPorPeriodo relies on.
  std::string Caminho() {
    cliente->DefinirURL();
    return cliente->WebServiceURL().PathURI();
  }
};

// Returns the message of a refusal, or a marker that matches no expected text, so a call that
// wrongly succeeds fails the comparison. Exceptions of other types pass through and fail the test.
std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const EVidoZizaveWSException& e) {
    return e.what();
  }
  return "(nada)";
}

// The minimal registration: members without a condition are present even when zero or empty, and
// the optional objects are absent because nothing has filled them.
TEST_F(BB, InclusaoMembrosEmOrdem) {
  Operacao(TOperacao::tpInclui);
  titulo->EspecieDoc = "dm";
  // Twenty-one characters, put in upper case and cut to fifteen: "ABCDEFGHIJ KLMN".
  titulo->SeuNumero = "abcdefghij klmnopqrst";
  // The ordered type is needed for the name check below; plain nlohmann::json sorts its keys and
  // would hide a change in the order of the members.
  const ordered_json j = ordered_json::parse(cliente->GerarRemessa());
  EXPECT_EQ(cliente->MetodoHTTP, ws::TMetodoHTTP::htPOST);
  EXPECT_EQ(cliente->ContentType, "application/json");
  EXPECT_EQ(cliente->Accept, "application/json");
  std::vector<std::string> nomes;
  for (const auto& [k, v] : j.items()) nomes.push_back(k);
  const std::vector<std::string> esperados = {
      "numeroConvenio", "numeroCarteira", "numeroVariacaoCarteira", "codigoModalidade", "dataEmissao",
      "dataVencimento", "valorOriginal", "valorAbatimento", "quantidadeDiasProtesto", "codigoAceite",
      "codigoTipoTitulo", "descricaoTipoTitulo", "indicadorPermissaoRecebimentoParcial",
      "campoUtilizacaoBeneficiario", "numeroTituloBeneficiario", "numeroTituloCliente",
      "mensagemBloquetoOcorrencia", "pagador", "indicadorPix"};
  EXPECT_EQ(nomes, esperados);
  // Agreement, wallet and variation are kept as text in the component but leave as JSON numbers,
  // so they are compared with integers.
  EXPECT_EQ(j["numeroConvenio"], 3128557);
  EXPECT_EQ(j["numeroCarteira"], 17);
  EXPECT_EQ(j["numeroVariacaoCarteira"], 35);
  EXPECT_EQ(j["codigoModalidade"], 1);
  EXPECT_EQ(j["dataEmissao"], "10.01.2024");
  EXPECT_EQ(j["dataVencimento"], "31.01.2024");
  EXPECT_DOUBLE_EQ(j["valorOriginal"].get<double>(), 123.45);
  EXPECT_EQ(j["valorAbatimento"], 0);
  EXPECT_EQ(j["quantidadeDiasProtesto"], 0);
  EXPECT_EQ(j["codigoAceite"], "N");
  EXPECT_EQ(j["codigoTipoTitulo"], 0);  // "dm" is not the table's "DM"
  EXPECT_EQ(j["descricaoTipoTitulo"], "dm");
  EXPECT_EQ(j["indicadorPermissaoRecebimentoParcial"], "N");
  // "nf-12/3" is put in upper case and loses its slash, while the hyphen stays.
  EXPECT_EQ(j["campoUtilizacaoBeneficiario"], "NF-123");
  EXPECT_EQ(j["numeroTituloBeneficiario"], "ABCDEFGHIJ KLMN");
  EXPECT_EQ(j["numeroTituloCliente"], "00031285570000000123");
  EXPECT_EQ(j["mensagemBloquetoOcorrencia"], "");
  // Compared as text, which pins the order and the types together. An 11-digit CPF gives
  // tipoInscricao 1 and stays a string, whereas the postal code "70.000-000" becomes the number
  // 70000000.
  EXPECT_EQ(j["pagador"].dump(),
            R"({"tipoInscricao":1,"numeroInscricao":"12345678909","nome":"Fulano","endereco":"Rua A 10",)"
            R"("cep":70000000,"cidade":"Brasilia","bairro":"Centro","uf":"DF"})");
  EXPECT_EQ(j["indicadorPix"], "N");
  EXPECT_EQ(Caminho(), "/boletos?gw-dev-app-key=chaveDev");
  // The fixture registers no addresses and sets no environment, so the full address shows the
  // defaults.
  EXPECT_EQ(cliente->WebServiceURL().GetURL(), "https://api.hm.bb.com.br/cobrancas/v2/boletos?gw-dev-app-key=chaveDev");
}

// Fills the conditional parts one by one and checks that each object appears in the form its type
// calls for.
TEST_F(BB, InclusaoObjetosOpcionais) {
  Operacao(TOperacao::tpInclui);
  titulo->EspecieDoc = "NP";
  // The limit is sent as a number of days after the due date: from 31 January to 10 February is
  // 10. Setting it also turns the acceptance of overdue payment to "S".
  titulo->DataLimitePagto = EncodeDate(2024, 2, 10);
  // The second discount is filled and the first left out, which shows that each is decided by
  // itself: "segundoDesconto" appears although "desconto" does not.
  titulo->TipoDesconto2 = TVozuTipoDesconto::tdValorFixoAteData;
  titulo->ValorDesconto2 = Currency::FromRaw(50000);
  titulo->DataDesconto2 = EncodeDate(2024, 1, 20);
  titulo->ValorMoraJuros = 1.5;
  // A monthly rate becomes type 2 with a "porcentagem" member. After the body is built, the
  // title's CodigoMora reads "2" as well.
  titulo->CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
  // The fine carries its own start date. Without the fixed-value flag the 2 is a percentage, hence
  // type 2.
  titulo->DataMulta = EncodeDate(2024, 2, 1);
  titulo->PercentualMulta = 2;
  // A final beneficiary is added when the guarantor is filled in. The mask is removed, and the 14
  // digits of a CNPJ give tipoInscricao 2.
  titulo->Sacado()->SacadoAvalista()->CNPJCPF = "11.222.333/0001-81";
  titulo->Sacado()->SacadoAvalista()->NomeAvalista = "Avalista";
  boleto.Cedente()->CedenteWS()->IndicadorPix = true;
  const ordered_json j = ordered_json::parse(cliente->GerarRemessa());
  EXPECT_EQ(j["indicadorAceiteTituloVencido"], "S");
  EXPECT_EQ(j["numeroDiasLimiteRecebimento"], 10);
  EXPECT_EQ(j["codigoTipoTitulo"], 12);
  EXPECT_FALSE(j.contains("desconto"));
  EXPECT_EQ(j["segundoDesconto"].dump(), R"({"tipo":1,"dataExpiracao":"20.01.2024","valor":5})");
  EXPECT_EQ(j["jurosMora"].dump(), R"({"tipo":2,"porcentagem":1.5})");
  EXPECT_EQ(titulo->CodigoMora(), "2");
  EXPECT_EQ(j["multa"].dump(), R"({"tipo":2,"data":"01.02.2024","porcentagem":2})");
  EXPECT_EQ(j["beneficiarioFinal"].dump(), R"({"tipoInscricao":2,"numeroInscricao":"11222333000181","nome":"Avalista"})");
  EXPECT_EQ(j["indicadorPix"], "S");
}

// The same count can be right or wrong depending on the kind of days: 4 is accepted as business
// days (3 to 5) and refused as calendar days (6 to 29, 35, 40 or 45). Likewise 30 falls in the gap
// between 29 and 35.
TEST_F(BB, ProtestoConformeTipoDeDias) {
  Operacao(TOperacao::tpInclui);
  titulo->SetDataProtesto(EncodeDate(2024, 2, 5));
  struct Caso {
    TVozuTipoDiasIntrucao tipo;
    int dias;
    bool aceito;
  } casos[] = {{TVozuTipoDiasIntrucao::diUteis, 4, true},     {TVozuTipoDiasIntrucao::diUteis, 10, false},
               {TVozuTipoDiasIntrucao::diCorridos, 4, false}, {TVozuTipoDiasIntrucao::diCorridos, 30, false},
               {TVozuTipoDiasIntrucao::diCorridos, 35, true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dias);
    titulo->SetTipoDiasProtesto(c.tipo);
    titulo->SetDiasDeProtesto(c.dias);
    if (c.aceito) {
      EXPECT_EQ(ordered_json::parse(cliente->GerarRemessa())["quantidadeDiasProtesto"], c.dias);
    } else {
      // The refusal is thrown while the body is being built, so no partial body comes back.
      EXPECT_EQ(Erro([&] { cliente->GerarRemessa(); }),
                "TBoletoW_BancoBrasil_API TipoDiasProtesto ou DataProtesto inválido.\r\n"
                "Para DiasUteis: deve ser entre 3 e 5.\r\nPara DiasCorridos: deve ser 6..29, 35, 40 ou 45.\r\n"
                "https://developers.bb.com.br");
    }
  }
}

// The agreement number travels in one of two places: in the JSON body of the POST operations, or
// in the query of the GET ones, whose body is empty.
TEST_F(BB, MetodosECaminhosPorOperacao) {
  struct Caso {
    TOperacao op;
    ws::TMetodoHTTP metodo;
    const char* caminho;
    const char* corpo;
  } casos[] = {
      {TOperacao::tpBaixa, ws::TMetodoHTTP::htPOST, "/boletos/00031285570000000123/baixar?gw-dev-app-key=chaveDev",
       R"({"numeroConvenio":3128557})"},
      {TOperacao::tpConsultaDetalhe, ws::TMetodoHTTP::htGET,
       "/boletos/00031285570000000123?gw-dev-app-key=chaveDev&numeroConvenio=3128557", ""},
      {TOperacao::tpPIXCriar, ws::TMetodoHTTP::htPOST, "/boletos/00031285570000000123/gerar-pix?gw-dev-app-key=chaveDev",
       R"({"numeroConvenio":3128557})"},
      {TOperacao::tpPIXCancelar, ws::TMetodoHTTP::htPOST,
       "/boletos/00031285570000000123/cancelar-pix?gw-dev-app-key=chaveDev", R"({"numeroConvenio":3128557})"},
      {TOperacao::tpPIXConsultar, ws::TMetodoHTTP::htGET,
       "/boletos/00031285570000000123/pix?gw-dev-app-key=chaveDev&numeroConvenio=3128557", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.op));
    Operacao(c.op);
    // The body comes first because MetodoHTTP is read after it. One client runs through the whole
    // table, so each operation must overwrite the method left by the one before: GET follows POST
    // and POST follows GET.
    EXPECT_EQ(cliente->GerarRemessa(), c.corpo);
    EXPECT_EQ(cliente->MetodoHTTP, c.metodo);
    EXPECT_EQ(Caminho(), c.caminho);
  }
  // Cancellation has no counterpart here and is refused by name; a write-off is requested as
  // tpBaixa, the first case above.
  Operacao(TOperacao::tpCancelar);
  EXPECT_EQ(Erro([&] { cliente->GerarRemessa(); }),
            "TBoletoW_BancoBrasil_APIOperação CANCELAR_BOLETO nao Implementado para este Banco");
}

// For a change, the original occurrence on the title decides what is sent; the operation alone
// says just that the request is a PATCH.
TEST_F(BB, AlteracaoDoVencimentoEOcorrenciaForaDaTabela) {
  Operacao(TOperacao::tpAltera);
  titulo->SetVencimento(EncodeDate(2024, 3, 15));
  titulo->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaAlterarVencimento;
  EXPECT_EQ(cliente->GerarRemessa(),
            R"({"numeroConvenio":3128557,"indicadorNovaDataVencimento":"S","alteracaoData":{"novaDataVencimento":"15.03.2024"}})");
  EXPECT_EQ(cliente->MetodoHTTP, ws::TMetodoHTTP::htPATCH);
  EXPECT_EQ(Caminho(), "/boletos/00031285570000000123?gw-dev-app-key=chaveDev");
  // An occurrence with no entry in the table is not refused: the body is reduced to the agreement
  // number.
  titulo->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaRegistrar;
  EXPECT_EQ(cliente->GerarRemessa(), R"({"numeroConvenio":3128557})");
  titulo->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaAlterarDesconto;
  // The type decides the member's name: a percentage fills novoPercentualPrimeiroDesconto, here
  // with 2.5, where a fixed value would fill a "valor" member instead.
  titulo->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData;
  titulo->ValorDesconto = Currency::FromRaw(25000);
  titulo->DataDesconto = EncodeDate(2024, 3, 1);
  EXPECT_EQ(cliente->GerarRemessa(),
            R"({"numeroConvenio":3128557,"indicadorAlterarDesconto":"S","alteracaoDesconto":{"tipoPrimeiroDesconto":2,)"
            R"("novoPercentualPrimeiroDesconto":2.5,"novaDataLimitePrimeiroDesconto":"01.03.2024"}})");
}

// Every alteration of the table: its indicator and, when its condition holds,
// its object, after the agreement number.
TEST_F(BB, AlteracoesIndicadorEObjeto) {
  using O = TVozuTipoOcorrencia;
  Operacao(TOperacao::tpAltera);
  // One occurrence, the changes that prepare a fresh title for it, and the rest of the body
  // without its closing brace. Occurrences come more than once where the object depends on a
  // condition, to cover both outcomes.
  struct Caso {
    O oc;
    std::function<void(TVozuTitulo&)> preparar;
    const char* resto;  // what follows "numeroConvenio"
  } casos[] = {
      {O::toRemessaConcederAbatimento, [](TVozuTitulo& t) { t.ValorAbatimento = Currency::FromRaw(100000); },
       R"("indicadorIncluirAbatimento":"S","abatimento":{"valorAbatimento":10})"},
      {O::toRemessaConcederAbatimento, [](TVozuTitulo&) {}, R"("indicadorIncluirAbatimento":"S")"},
      {O::toRemessaCancelarAbatimento, [](TVozuTitulo& t) { t.ValorAbatimento = Currency::FromRaw(125000); },
       R"("indicadorAlterarAbatimento":"S","alteracaoAbatimento":{"novoValorAbatimento":12.5})"},
      {O::toRemessaAlterarValorAbatimento, [](TVozuTitulo& t) { t.ValorAbatimento = Currency::FromRaw(125000); },
       R"("indicadorAlterarAbatimento":"S","alteracaoAbatimento":{"novoValorAbatimento":12.5})"},
      {O::toRemessaProtestar, [](TVozuTitulo& t) { t.SetDiasDeProtesto(5); },
       R"("indicadorProtestar":"S","protesto":{"quantidadeDiasProtesto":5})"},
      {O::toRemessaProtestar, [](TVozuTitulo&) {}, R"("indicadorProtestar":"S")"},
      {O::toRemessaSustarProtesto, [](TVozuTitulo&) {}, R"("indicadorSustacaoProtesto":"S")"},
      {O::toRemessaCancelarInstrucaoProtesto, [](TVozuTitulo&) {}, R"("indicadorCancelarProtesto":"S")"},
      {O::toRemessaDispensarJuros, [](TVozuTitulo&) {}, R"("indicadorDispensarJuros":"S")"},
      {O::toRemessaDispensarMulta, [](TVozuTitulo&) {}, R"("indicadorDispensarMulta":"S")"},
      {O::toRemessaAlterarNomeEnderecoSacado, [](TVozuTitulo&) {},
       R"("indicadorAlterarEnderecoPagador":"S","alteracaoEndereco":{"enderecoPagador":"Rua A","bairroPagador":"Centro",)"
       R"("cidadePagador":"Brasilia","UFPagador":"DF","CEPPagador":"70.000-000"})"},
      {O::toRemessaAlterarSeuNumero, [](TVozuTitulo& t) { t.SeuNumero = "x9"; },
       R"("indicadorAlterarSeuNumero":"S","alteracaoSeuNumero":{"codigoSeuNumero":"x9"})"},
      {O::toRemessaAlterarSeuNumero, [](TVozuTitulo&) {}, R"("indicadorAlterarSeuNumero":"S")"},
      {O::toRemessaCobrarJurosMora,
       [](TVozuTitulo& t) {
         // The interest code picks the member: "1" sends an amount in valorJuros and "2" a rate in
         // taxaJuros. With no code set, as two cases below, the type is 3 and the value on the
         // title is not sent.
         t.ValorMoraJuros = 0.33;
         t.SetCodigoMora("1");
       },
       R"("indicadorCobrarJuros":"S","juros":{"tipoJuros":1,"valorJuros":0.33})"},
      {O::toRemessaCobrarJurosMora,
       [](TVozuTitulo& t) {
         t.ValorMoraJuros = 2;
         t.SetCodigoMora("2");
       },
       R"("indicadorCobrarJuros":"S","juros":{"tipoJuros":2,"taxaJuros":2})"},
      {O::toRemessaCobrarJurosMora, [](TVozuTitulo& t) { t.ValorMoraJuros = 2; },
       R"("indicadorCobrarJuros":"S","juros":{"tipoJuros":3})"},
      {O::toRemessaAlterarMulta,
       [](TVozuTitulo& t) {
         // The start date is the condition for the object. With a date, the percentage gives type
         // 2, the fixed-value flag type 1, and no value at all type 3; a percentage without a date
         // leaves just the indicator.
         t.DataMulta = EncodeDate(2024, 2, 1);
         t.PercentualMulta = 2;
       },
       R"("indicadorCobrarMulta":"S","multa":{"tipoMulta":2,"dataInicioMulta":"01.02.2024","taxaMulta":2})"},
      {O::toRemessaAlterarMulta,
       [](TVozuTitulo& t) {
         t.DataMulta = EncodeDate(2024, 2, 1);
         t.PercentualMulta = 7.5;
         // Turns the same field from a rate into an amount: 7.5 goes out as valorMulta instead of
         // taxaMulta.
         t.MultaValorFixo = true;
       },
       R"("indicadorCobrarMulta":"S","multa":{"tipoMulta":1,"dataInicioMulta":"01.02.2024","valorMulta":7.5})"},
      {O::toRemessaAlterarMulta, [](TVozuTitulo& t) { t.DataMulta = EncodeDate(2024, 2, 1); },
       R"("indicadorCobrarMulta":"S","multa":{"tipoMulta":3,"dataInicioMulta":"01.02.2024"})"},
      {O::toRemessaAlterarMulta, [](TVozuTitulo& t) { t.PercentualMulta = 2; }, R"("indicadorCobrarMulta":"S")"},
      {O::toRemessaConcederDesconto,
       [](TVozuTitulo& t) {
         // The first and third discounts are filled and the second skipped. Each member name
         // carries its position, so the gap stays visible: tipoPrimeiroDesconto is followed
         // directly by tipoTerceiroDesconto. The case after this one has a date but no type or
         // value, and gets no object.
         t.TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
         t.ValorDesconto = Currency::FromRaw(50000);
         t.DataDesconto = EncodeDate(2024, 1, 20);
         t.TipoDesconto3 = TVozuTipoDesconto::tdPercentualAteData;
         t.ValorDesconto3 = Currency::FromRaw(15000);
         t.DataDesconto3 = EncodeDate(2024, 1, 25);
       },
       R"("indicadorAtribuirDesconto":"S","desconto":{"tipoPrimeiroDesconto":1,"valorPrimeiroDesconto":5,)"
       R"("dataPrimeiroDesconto":"20.01.2024","tipoTerceiroDesconto":2,"percentualTerceiroDesconto":1.5,)"
       R"("dataTerceiroDesconto":"25.01.2024"})"},
      {O::toRemessaConcederDesconto, [](TVozuTitulo& t) { t.DataDesconto = EncodeDate(2024, 1, 20); },
       R"("indicadorAtribuirDesconto":"S")"},
      {O::toRemessaAlterarDesconto,
       [](TVozuTitulo& t) {
         // Changing a discount uses other names than granting one: novoValorSegundoDesconto and
         // novaDataLimiteSegundoDesconto. Raw 30000 is 3.
         t.TipoDesconto2 = TVozuTipoDesconto::tdValorFixoAteData;
         t.ValorDesconto2 = Currency::FromRaw(30000);
         t.DataDesconto2 = EncodeDate(2024, 1, 22);
       },
       R"("indicadorAlterarDesconto":"S","alteracaoDesconto":{"tipoSegundoDesconto":1,"novoValorSegundoDesconto":3,)"
       R"("novaDataLimiteSegundoDesconto":"22.01.2024"})"},
      {O::toRemessaNaoConcederDesconto, [](TVozuTitulo& t) { t.DataDesconto2 = EncodeDate(2024, 1, 22); },
       R"("indicadorAlterarDataDesconto":"S","alteracaoDataDesconto":{"novaDataLimiteSegundoDesconto":"22.01.2024"})"},
      {O::toRemessaNaoConcederDesconto, [](TVozuTitulo&) {}, R"("indicadorAlterarDataDesconto":"S")"},
      {O::toRemessaAlterarPrazoLimiteRecebimento, [](TVozuTitulo& t) { t.DataLimitePagto = EncodeDate(2024, 2, 10); },
       R"("indicadorAlterarPrazoBoletoVencido":"S","alteracaoPrazo":{"quantidadeDiasAceite":10})"},
      {O::toRemessaAlterarPrazoLimiteRecebimento, [](TVozuTitulo& t) { t.DataLimitePagto = EncodeDate(2024, 1, 24); },
       R"("indicadorAlterarPrazoBoletoVencido":"S","alteracaoPrazo":{"quantidadeDiasAceite":7})"},
      {O::toRemessaAlterarPrazoLimiteRecebimento, [](TVozuTitulo& t) { t.DataLimitePagto = EncodeDate(2024, 1, 31); },
       R"("indicadorAlterarPrazoBoletoVencido":"S")"},
      {O::toRemessaNegativacaoSemProtesto,
       [](TVozuTitulo& t) {
         // The number of days is the condition for a request: with 30 or 15 the object is sent,
         // and with an agency alone just the indicator. The two exclusions further down need no
         // days and differ in tipoNegativacao, 4 and 3.
         t.SetDiasDeNegativacao(30);
         t.OrgaoNegativador = "10";
       },
       R"("indicadorNegativar":"S","negativacao":{"quantidadeDiasNegativacao":30,"tipoNegativacao":1,"orgaoNegativador":10})"},
      {O::toRemessaPedidoNegativacao, [](TVozuTitulo& t) { t.SetDiasDeNegativacao(15); },
       R"("indicadorNegativar":"S","negativacao":{"quantidadeDiasNegativacao":15,"tipoNegativacao":1})"},
      {O::toRemessaPedidoNegativacao, [](TVozuTitulo& t) { t.OrgaoNegativador = "10"; }, R"("indicadorNegativar":"S")"},
      {O::toRemessaExcluirNegativacaoSerasaBaixar, [](TVozuTitulo& t) { t.OrgaoNegativador = "10"; },
       R"("indicadorNegativar":"S","negativacao":{"tipoNegativacao":4,"orgaoNegativador":"10"})"},
      {O::toRemessaExcluirNegativacaoBaixar, [](TVozuTitulo&) {},
       R"("indicadorNegativar":"S","negativacao":{"tipoNegativacao":3})"},
      {O::toRemessaAlteracaoValorNominal, [](TVozuTitulo&) {},
       R"("indicadorNovoValorNominal":"S","alteracaoValor":{"novoValorNominal":123.45})"},
      {O::toRemessaAlteracaoValorNominal, [](TVozuTitulo& t) { t.SetValorDocumento(Currency::FromRaw(-10000)); },
       R"("indicadorNovoValorNominal":"S","alteracaoValor":{})"},
      {O::toRemessaAlteracaoValorNominal, [](TVozuTitulo& t) { t.SetValorDocumento(Currency()); },
       R"("indicadorNovoValorNominal":"S")"},
  };
  int n = 0;
  for (const Caso& c : casos) {
    // The running number tells apart cases that share an occurrence when one of them fails.
    SCOPED_TRACE(std::to_string(n++) + ": " + c.resto);
    // Without a fresh title, values set by one case would still be there in the next and could add
    // objects it does not expect, such as a discount or a fine.
    SetUp();
    Operacao(TOperacao::tpAltera);
    c.preparar(*titulo);
    titulo->OcorrenciaOriginal()->Tipo = c.oc;
    // The whole text is compared, so a case that expects the indicator alone also proves that no
    // object follows it.
    EXPECT_EQ(cliente->GerarRemessa(), std::string(R"({"numeroConvenio":3128557,)") + c.resto + "}");
  }
}

// The list query has no title and no body; its conditions sit in the address, built from the
// beneficiary's account and the filter.
TEST_F(BB, ConsultaPorPeriodo) {
  Operacao(TOperacao::tpConsulta);
  cliente->Titulos = nullptr;
  TVidoZizaveWSFiltroConsulta* f = boleto.Configuracoes()->WebService()->FiltroConsulta();
  // The situation is still unset here, and the refusal comes from DefinirURL, not from
  // GerarRemessa. The message ends in a blank that belongs to the expected text.
  EXPECT_EQ(Erro([&] { Caminho(); }),
            "TBoletoW_BancoBrasil_API Obrigatório informar o indicadorSituacao diferente de isbNenhum. ");
  // Sent as a letter: 2 becomes B, and the 1 used further down becomes A.
  f->IndicadorSituacao = 2;
  // Split into root and check digits once the mask is gone: 11222333000181 gives
  // cnpjPagador=112223330001 and digitoCNPJPagador=81. Branch and account lose their leading zeros
  // in the same address, "0452" becoming 452.
  f->CnpjCpfPagador = "11.222.333/0001-81";
  f->DataVencimento()->DataInicio = EncodeDate(2024, 1, 1);
  f->DataVencimento()->DataFinal = EncodeDate(2024, 1, 31);
  // The value 1 is sent as boletoVencido=N, while 0 leaves the parameter out. The continuity index
  // below likewise disappears when it is zero.
  f->BoletoVencido = 1;
  f->IndiceContinuidade = 300;
  EXPECT_EQ(cliente->GerarRemessa(), "");
  EXPECT_EQ(cliente->MetodoHTTP, ws::TMetodoHTTP::htGET);
  EXPECT_EQ(Caminho(),
            "/boletos?gw-dev-app-key=chaveDev&indicadorSituacao=B&agenciaBeneficiario=452&contaBeneficiario=123873"
            "&cnpjPagador=112223330001&digitoCNPJPagador=81&dataInicioVencimento=01.01.2024"
            "&dataFimVencimento=31.01.2024&boletoVencido=N&indice=300");
  f->CnpjCpfPagador = "1122233300018";  // 13 characters: no payer pair
  f->IndiceContinuidade = 0;
  f->BoletoVencido = 0;
  f->IndicadorSituacao = 1;
  // Zero means no date, so both due-date parameters drop out and the address shrinks to the
  // situation and the account.
  f->DataVencimento()->DataInicio = 0;
  f->DataVencimento()->DataFinal = 0;
  EXPECT_EQ(Caminho(), "/boletos?gw-dev-app-key=chaveDev&indicadorSituacao=A&agenciaBeneficiario=452&contaBeneficiario=123873");
  boleto.Cedente()->SetConta("");
}

// The answer side.
struct BBRetorno : BB {
  // The base part, and boleto with it, is constructed before this member, so its address is
  // already valid here.
  TRetornoEnvio_BancoBrasil_API leitor{&boleto};
  // Held by pointer so that a test with several readings can start each one from an empty return.
  std::unique_ptr<TVidoZizaveRetornoWS> p = std::make_unique<TVidoZizaveRetornoWS>();
  // Refers to the current return. A reference taken from it dangles once Novo() has replaced the
  // object, so it must be taken again after that call.
  TVidoZizaveRetornoWS& R() { return *p; }
  void Novo() { p = std::make_unique<TVidoZizaveRetornoWS>(); }

  // Sets up everything the reader looks at, namely operation, status, answer, sent text and title,
  // and then reads. The result says whether the answer was readable; a rejection by the bank also
  // gives true.
  bool Ler(TOperacao op, int status, const std::string& corpo, bool comTitulo = true) {
    Operacao(op);
    leitor.HTTPResultCode = status;
    leitor.SetRetWS(corpo);
    leitor.DadosEnvio = "enviado";
    leitor.Titulo = comTitulo ? titulo : nullptr;
    return leitor.LerRetorno(p.get());
  }
};

TEST_F(BBRetorno, InclusaoAceita) {
  // The same kind of value arrives in different JSON types: numeroCarteira as text, the variation
  // as an integer, and codigoCliente as 704950.0, which must be stored as "704950" without its
  // decimals.
  ASSERT_TRUE(Ler(TOperacao::tpInclui, 201,
                  R"({"numero":"00031285570000012345","numeroCarteira":"17","numeroVariacaoCarteira":35,)"
                  R"("codigoCliente":704950.0,"linhaDigitavel":"00190000090312855700000123451171795920000012345",)"
                  R"("codigoBarraNumerico":"00191959200000123450000003128557000001234517","numeroContratoCobranca":19581316,)"
                  R"("qrCode":{"url":"qr.bb/x","txId":"TX1","emv":"000201"}})"));
  const auto& t = R().DadosRet.TituloRet;
  EXPECT_EQ(R().HTTPResultCode, 201);
  EXPECT_EQ(R().DadosEnvio, "enviado");
  EXPECT_EQ(R().ListaRejeicao.Count(), 0);
  EXPECT_EQ(R().DadosRet.IDBoleto.NossoNum, "00031285570000012345");
  EXPECT_EQ(t.NossoNumero, "00031285570000012345");
  // The title's part of the 20-digit number: the last ten digits, 0000012345, without their
  // leading zeros.
  EXPECT_EQ(t.NossoNumeroCorrespondente, "12345");
  EXPECT_EQ(R().DadosRet.IDBoleto.LinhaDig, "00190000090312855700000123451171795920000012345");
  EXPECT_EQ(t.CodBarras, "00191959200000123450000003128557000001234517");
  EXPECT_EQ(t.Carteira, "17");
  EXPECT_EQ(t.VariacaoCarteira, 35);
  EXPECT_EQ(t.CodigoCliente, "704950");
  EXPECT_EQ(t.Contrato, "19581316");
  EXPECT_EQ(t.url_Pix, "qr.bb/x");
  EXPECT_EQ(t.Tx_ID, "TX1");
  EXPECT_EQ(t.emv, "000201");
  EXPECT_FALSE(R().JSON.empty());
}

// An accepted registration may come without a number. The one already on the title, padded to ten
// digits, then fills both number fields.
TEST_F(BBRetorno, InclusaoSemNumeroFicaComODoTitulo) {
  ASSERT_TRUE(Ler(TOperacao::tpInclui, 201, R"({"numero":"","numeroCarteira":"17"})"));
  EXPECT_EQ(R().DadosRet.IDBoleto.NossoNum, "0000000123");
  EXPECT_EQ(R().DadosRet.TituloRet.NossoNumero, "0000000123");
  EXPECT_EQ(R().DadosRet.TituloRet.NossoNumeroCorrespondente, "");  // not 20 long
}

TEST_F(BBRetorno, DetalheEstadosEBaixa) {
  ASSERT_TRUE(Ler(TOperacao::tpConsultaDetalhe, 200,
                  R"({"textoCodigoBarrasTituloCobranca":"00191959200000123450000003128557000001234517",)"
                  R"("codigoEstadoTituloCobranca":80,"dataVencimentoTituloCobranca":"31.01.2024",)"
                  R"("valorOriginalTituloCobranca":123.45,"valorAtualTituloCobranca":120.5,"valorMultaRecebido":2.5,)"
                  R"("codigoOcorrenciaCartorio":7,"nomeSacadoCobranca":"Fulano"})"));
  const auto& t = R().DadosRet.TituloRet;
  // The answer has no number member, so it is taken from the bar code. After the first 25 of its
  // 44 digits come 17 that hold 3128557 and 0000012345; "000" in front completes the twenty.
  EXPECT_EQ(R().DadosRet.IDBoleto.NossoNum, "00031285570000012345");
  EXPECT_EQ(t.CodigoEstadoTituloCobranca, "80");
  EXPECT_EQ(t.EstadoTituloCobranca, "EM PROCESSAMENTO (ESTADO TRANSITÓRIO");
  EXPECT_EQ(t.Vencimento, EncodeDate(2024, 1, 31));
  EXPECT_EQ(t.ValorDocumento.Raw(), 1234500);
  EXPECT_DOUBLE_EQ(t.ValorAtual, 120.5);
  // Despite the field's name, this is an amount received, and the flag checked on the next line
  // marks it as such.
  EXPECT_DOUBLE_EQ(t.PercentualMulta, 2.5);
  EXPECT_TRUE(t.MultaValorFixo);
  EXPECT_EQ(t.CodigoOcorrenciaCartorio, "7");
  EXPECT_EQ(t.Sacado.NomeSacado, "Fulano");

  // The state text depends on two codes. State 6 is split by the kind of write-off, 90 reading as
  // an automatic one and 3 as paid, and a code without a text, such as 20, leaves the field empty
  // instead of failing.
  struct Caso {
    const char* corpo;
    const char* estado;
  } casos[] = {{R"({"id":"1","codigoEstadoTituloCobranca":20})", ""},
               {R"({"id":"1","codigoEstadoTituloCobranca":6,"codigoTipoBaixaTitulo":90})", "BAIXA AUTOMATICA"},
               {R"({"id":"1","codigoEstadoTituloCobranca":6,"codigoTipoBaixaTitulo":3})", "LIQUIDADO"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.corpo);
    Novo();
    ASSERT_TRUE(Ler(TOperacao::tpConsultaDetalhe, 200, c.corpo));
    EXPECT_EQ(R().DadosRet.TituloRet.EstadoTituloCobranca, c.estado);
  }
}

// The bank reports errors in several shapes, and each must end up in the same rejection list.
TEST_F(BBRetorno, ErrosERespostasVazias) {
  // The body also holds a "numero". Once errors are found it must not be read, or a refused slip
  // would look registered.
  ASSERT_TRUE(Ler(TOperacao::tpInclui, 422,
                  R"({"errors":[{"code":"4874915","message":"Nosso número inválido"},{"code":"1","message":"Data"}],"numero":"9"})"));
  ASSERT_EQ(R().ListaRejeicao.Count(), 2);
  EXPECT_EQ(R().ListaRejeicao[0]->Codigo, "4874915");
  EXPECT_EQ(R().ListaRejeicao[1]->Mensagem, "Data");
  // The messages of the individual errors are joined with a comma and a blank, in the order
  // received.
  EXPECT_EQ(R().MsgRetorno, "Nosso número inválido, Data");
  EXPECT_EQ(R().DadosRet.TituloRet.NossoNumero, "");  // no success member read

  Novo();
  // The "erros" form has two sets of member names, codigo and mensagem or codigoMensagem and
  // textoMensagem. Both may occur within one array, and the reader must accept either.
  ASSERT_TRUE(Ler(TOperacao::tpInclui, 400,
                  R"({"erros":[{"codigo":"4678420","versao":"1","mensagem":"Convênio","ocorrencia":"C1"},)"
                  R"({"codigoMensagem":"5","versaoMensagem":"2","textoMensagem":"Outro"}]})"));
  ASSERT_EQ(R().ListaRejeicao.Count(), 2);
  EXPECT_EQ(R().ListaRejeicao[0]->Ocorrencia, "C1");
  EXPECT_EQ(R().ListaRejeicao[1]->Codigo, "5");
  EXPECT_EQ(R().ListaRejeicao[1]->Versao, "2");
  EXPECT_EQ(R().ListaRejeicao[1]->Mensagem, "Outro");

  Novo();
  // A single flat error without an array yields one rejection: statusCode becomes its code, and
  // the short "error" text goes to Versao.
  ASSERT_TRUE(Ler(TOperacao::tpBaixa, 401, R"({"statusCode":401,"error":"Unauthorized","message":"token"})"));
  ASSERT_EQ(R().ListaRejeicao.Count(), 1);
  EXPECT_EQ(R().ListaRejeicao[0]->Codigo, "401");
  EXPECT_EQ(R().ListaRejeicao[0]->Versao, "Unauthorized");

  // With an empty body the status decides: 404 and 503 each produce a rejection, 500 none. The
  // reading succeeds in the three cases.
  for (int status : {404, 503, 500}) {
    Novo();
    ASSERT_TRUE(Ler(TOperacao::tpBaixa, status, ""));
    EXPECT_EQ(R().ListaRejeicao.Count(), status == 500 ? 0 : 1);
  }
  // The return of the loop's last pass is still in place, so this looks at the 500.
  EXPECT_EQ(R().HTTPResultCode, 500);

  // A truncated object and a page of markup both make the reading fail, yet the status and the
  // sent text are copied beforehand and stay available for diagnosis.
  for (const char* ruim : {R"({"numero":"1")", "<html><body>503</body></html>"}) {
    Novo();
    EXPECT_FALSE(Ler(TOperacao::tpInclui, 200, ruim));
    EXPECT_EQ(R().HTTPResultCode, 200);
    EXPECT_EQ(R().DadosEnvio, "enviado");
  }
}

// For this operation the members are looked up by literal names that contain a dot, such as
// "qrCode.url". The nested object that a registration's answer uses is not read here.
TEST_F(BBRetorno, PIXSoComMembrosDeNomeComPonto) {
  ASSERT_TRUE(Ler(TOperacao::tpPIXCriar, 200, R"({"qrCode.url":"u","qrCode.txId":"t","qrCode.emv":"e"})"));
  EXPECT_EQ(R().DadosRet.TituloRet.url_Pix, "u");
  EXPECT_EQ(R().DadosRet.TituloRet.emv, "e");
  Novo();
  ASSERT_TRUE(Ler(TOperacao::tpPIXCriar, 200, R"({"qrCode":{"url":"u","txId":"t","emv":"e"}})"));
  EXPECT_EQ(R().DadosRet.TituloRet.url_Pix, "");
  EXPECT_EQ(R().DadosRet.TituloRet.Tx_ID, "");
}

// One answer with three slips produces three records. Values that describe the page are spread
// differently from those that describe a slip, as the checks below show.
TEST_F(BBRetorno, ListaEmVariosRegistros) {
  Operacao(TOperacao::tpConsulta);
  leitor.HTTPResultCode = 200;
  leitor.DadosEnvio = "";
  // The slips in the answer are not tied to a title of the component, so the reader must manage
  // without one.
  leitor.Titulo = nullptr;
  leitor.SetRetWS(R"({"indicadorContinuidade":"S","proximoIndice":300,"boletos":[)"
                  R"({"numeroBoletoBB":"00031285570000000001","dataVencimento":"10.02.2024","valorOriginal":10.5,)"
                  R"("carteiraConvenio":"17-x","codigoEstadoTituloCobranca":"01","estadoTituloCobranca":"Normal"},)"
                  R"({"numeroBoletoBB":"2"},{"numeroBoletoBB":"3","valorPago":1}]})");
  ASSERT_TRUE(leitor.LerListaRetorno());
  auto* lista = boleto.ListaRetornoWeb();
  ASSERT_EQ(lista->Count(), 3);
  const auto* a = lista->Objects(0);
  EXPECT_EQ(a->HTTPResultCode, 200);
  EXPECT_FALSE(a->JSON.empty());
  EXPECT_EQ(a->DadosRet.TituloRet.NossoNumeroCorrespondente, "1");
  EXPECT_EQ(a->DadosRet.TituloRet.Vencimento, EncodeDate(2024, 2, 10));
  EXPECT_EQ(a->DadosRet.TituloRet.ValorDocumento.Raw(), 105000);
  // Wallet and variation come as one text, "17-x"; the part before the hyphen is the wallet.
  EXPECT_EQ(a->DadosRet.TituloRet.Carteira, "17");
  EXPECT_EQ(a->DadosRet.TituloRet.CodigoEstadoTituloCobranca, "01");
  EXPECT_EQ(a->DadosRet.TituloRet.EstadoTituloCobranca, "Normal");
  for (int i = 0; i < 3; ++i) {
    // The paging values stand once in the answer but are copied to each record, so a caller can
    // continue from 300 whichever record it holds.
    EXPECT_TRUE(lista->Objects(i)->IndicadorContinuidade);
    EXPECT_EQ(lista->Objects(i)->ProximoIndice, 300);
  }
  // Status and raw answer are kept on the first record alone; later ones keep their defaults, 0
  // and an empty text.
  EXPECT_EQ(lista->Objects(1)->HTTPResultCode, 0);
  EXPECT_TRUE(lista->Objects(1)->JSON.empty());
  EXPECT_EQ(lista->Objects(2)->DadosRet.TituloRet.NossoNumero, "3");
  EXPECT_EQ(lista->Objects(2)->DadosRet.TituloRet.ValorPago.Raw(), 10000);
}

// A registration at the paranoid log level against the stand-in, answered
// with ACorpo: the web-service log it leaves.
std::string LogParanoicoDoRegistro(const std::string& ACorpo) {
  using nlohmann::json;
  // One instance is shared by the tests, so its earlier requests and script are cleared before new
  // ones are set.
  auto& servidor = vero::testsupport::TServidorBancos::Instancia();
  servidor.Reiniciar();
  servidor.DefinirCenario(
      {{"clientes", json::array({{{"client_id", "bbid"}, {"client_secret", "segredo-bb-77"}}})},
       {"access_token", "tok-bb-4242"},
       {"respostas", json::array({{{"metodo", "POST"}, {"caminho", "/bancos/api/cobrancas/v2/boletos"},
                                   {"codigo", 201}, {"corpo", ACorpo}}})}});
  // A named object, so that the test addresses stay in place for as long as this function runs,
  // which includes the call to Enviar().
  vero::testsupport::TRecursoServicosTeste recurso("[BancoBrasilAPI]\nHomologacao=" + servidor.URL("api") +
                                                   "\nTokenSandBox=" + servidor.URL("token") + "\n");
  vero::testsupport::TToolSandbox pasta{"vero-bbapi"};
  TVidoZizave boleto;
  boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoDoBrasilAPI);
  TVozuCedente* c = boleto.Cedente();
  c->Convenio = "3128557";
  c->CedenteWS()->ClientID = "bbid";
  c->CedenteWS()->ClientSecret = "segredo-bb-77";
  c->CedenteWS()->KeyUser = "chave-dev-9911";
  c->CedenteWS()->Scope = "cobrancas.boletos-requisicao";
  TVozuWebService* ws = boleto.Configuracoes()->WebService();
  ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  ws->SetUseCertificateHTTP(false);
  ws->SetArquivoCA(servidor.ArquivoAC());
  ws->Operacao = TOperacao::tpInclui;
  // The log goes to a folder of its own, so the text returned belongs to this registration alone.
  boleto.Configuracoes()->Arquivos()->PathGravarRegistro = pasta.Path("log");
  boleto.Configuracoes()->Arquivos()->LogNivel = TNivelLog::logParanoico;
  TVozuTitulo* t = boleto.CriarTituloNaLista();
  t->SetCarteira("17");
  t->SetNossoNumero("123");
  t->SetVencimento(EncodeDate(2030, 10, 10));
  t->SetValorDocumento(Currency::FromRaw(100000));
  t->Sacado()->NomeSacado = "Fulano";
  t->Sacado()->CNPJCPF = "12345678909";

  TBoletoWS despachante(&boleto);
  // A fatal ASSERT cannot be used in a function that returns a value. This check and the next are
  // therefore non-fatal, and the size is tested again before the requests are indexed.
  EXPECT_TRUE(despachante.Enviar());

  // The stand-in did receive every credential.
  const std::vector<json> pedidos = servidor.Pedidos();
  EXPECT_EQ(pedidos.size(), 2u);
  if (pedidos.size() == 2) {
    EXPECT_EQ(pedidos[0]["rota"], "token");
    // Proves that the application key really was sent; its absence from the log would otherwise
    // say nothing.
    EXPECT_EQ(pedidos[1]["caminho"], "/bancos/api/cobrancas/v2/boletos?gw-dev-app-key=chave-dev-9911");
    EXPECT_EQ(pedidos[1]["bearer_valido"], true);
  }
  // If the log was not written, the stream yields nothing and the result is an empty text, which
  // the first search in each caller turns into a failure.
  std::ifstream f(pasta.Path("log") + "/ArqBoletoWS.log");
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The credentials the stand-in received never reach the web-service log.
TEST(BancoBrasilAPILog, ParanoicoSemCredenciais) {
  const std::string log = LogParanoicoDoRegistro(R"({"numero":"00031285570000000123"})");
  // The parameter's name must be in the log while its value must not, which shows that the address
  // was logged with the key masked rather than left out.
  ASSERT_NE(log.find("gw-dev-app-key="), std::string::npos) << log;
  ASSERT_NE(log.find("numeroConvenio"), std::string::npos) << log;  // the paranoid level logged the body
  for (const char* segredo : {"segredo-bb-77", "tok-bb-4242", "chave-dev-9911"})
    EXPECT_EQ(log.find(segredo), std::string::npos) << segredo << "\n" << log;
}

// However large the answer, the log quotes only its beginning.
TEST(BancoBrasilAPILog, ParanoicoCitaSoOComecoDeUmaRespostaGrande) {
  // About five megabytes of filler (5 << 20 is 5242880 bytes) inside valid JSON, so the
  // registration itself still succeeds.
  const std::string corpo = R"({"numero":"00031285570000000123","x":")" + std::string(std::size_t{5} << 20, 'b') + "\"}";
  const std::string log = LogParanoicoDoRegistro(corpo);
  // The number stands at the start of the answer and must survive the cut. Just the first 4000
  // characters are printed on failure, to keep the test output short.
  ASSERT_NE(log.find("00031285570000000123"), std::string::npos) << log.substr(0, 4000);
  EXPECT_NE(log.find(" bytes omitidos)"), std::string::npos);
  // The bound, 65536 characters, is far below the size of the answer yet leaves room for the rest
  // of the log.
  EXPECT_LT(log.size(), 64u * 1024) << log.size();
}

}  // namespace
