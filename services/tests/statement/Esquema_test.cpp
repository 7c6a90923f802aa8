// The JSON schema base, the entry-kind codes, the bank switch and the
// readings of the three banks' answers, without the network.

#include <gtest/gtest.h>

#include <string>

#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "services/statement/VozuExtratoAPIBB.h"
#include "services/statement/VozuExtratoAPIInter.h"
#include "services/statement/VozuExtratoAPISicoob.h"

using namespace vero::services::statement;
using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

// The objects carry state from one check into the next: erro is empty at first and filled further
// down, and erros and lido are read again while still holding earlier values, so the order of the
// blocks matters.
TEST(EsquemaAPI, CasosDeBorda) {
  // A null object writes nothing, not even its member.
  TVozuExtratoBBErro erro("detalhes");
  EXPECT_EQ(erro.GetAsJSON(), "{}");
  // An empty list adds no member; into an array it adds nothing.
  TVozuExtratoBBErros erros;
  TVozuJSONObject pai;
  erros.WriteToJSon(pai);
  EXPECT_EQ(pai.ToJSON(), "{}");
  TVozuJSONArray array;
  erros.WriteToJSonArray(array);
  EXPECT_EQ(array.ToJSON(), "[]");
  // A bare array or an object holding the member; either empty gives none.
  for (const char* texto : {"[]", "{}", "  []  "}) {
    // Refilled on each pass, so the zero count below shows that the empty text removed an entry,
    // not that the list had been empty all along.
    erros.SetAsJSON(R"([{"codigo":"1"}])");
    ASSERT_EQ(erros.Count(), 1);
    erros.SetAsJSON(texto);
    EXPECT_EQ(erros.Count(), 0) << texto;
  }
  erros.SetAsJSON(R"({"erros":[{"codigo":"7","mensagem":"a"},{"codigo":"8"}]})");
  ASSERT_EQ(erros.Count(), 2);
  // The cast is unchecked and holds because this list's entries are TVozuExtratoBBErro. The second
  // entry has no "mensagem" and still counts.
  EXPECT_EQ(static_cast<TVozuExtratoBBErro*>(erros[1])->Codigo, "8");
  // Under its member name: written there, read back; a text without it
  // leaves the cleared state.
  erro.Codigo = "12";
  erro.Versao = "v1";
  // One filled field is enough for the whole object to be written: mensagem and ocorrencia, which
  // were not set, appear as empty strings instead of being left out.
  EXPECT_EQ(erro.GetAsJSON(), R"({"detalhes":{"codigo":"12","mensagem":"","ocorrencia":"","versao":"v1"}})");
  TVozuExtratoBBErro lido("detalhes");
  lido.SetAsJSON(erro.GetAsJSON());
  EXPECT_EQ(lido.Codigo, "12");
  EXPECT_EQ(lido.Versao, "v1");
  // Here "codigo" stands at the top level and not under "detalhes", so 99 is not picked up, and
  // the 12 read before must be gone too.
  lido.SetAsJSON(R"({"codigo":"99"})");
  EXPECT_EQ(lido.Codigo, "");
  // The common error has no JSON form of its own.
  TVozuExtratoErro comum;
  comum.Codigo = "1";
  // A try block instead of EXPECT_THROW, because the message is compared as well; FAIL ends the
  // test if nothing is thrown.
  try {
    comum.GetAsJSON();
    FAIL();
  } catch (const EVozuAPIException& e) {
    EXPECT_STREQ(e.what(), "Método DoWriteToJSon não implementado para Classe TVozuExtratoErro");
  }
  TVozuExtratoSicoobResult sicoob;
  // Even a source of the very same class is refused.
  EXPECT_THROW(sicoob.AssignSchema(sicoob), EVozuAPIException);
  // Not JSON: the reader's error, the object already cleared.
  EXPECT_ANY_THROW(lido.SetAsJSON("<html><body>503</body></html>"));
  EXPECT_ANY_THROW(erros.SetAsJSON(R"({"erros":[{"codigo":"1")"));
  // The list held two entries before the cut-off text, so zero shows both that they were cleared
  // and that the half-read entry did not stay behind.
  EXPECT_EQ(erros.Count(), 0);
}

TEST(EsquemaAPI, CodigosDeTipos) {
  struct {
    const char* texto;
    TVozuExtratoTipoOperacao esperado;
  } operacoes[] = {{"D", TVozuExtratoTipoOperacao::etoDebito},
                   {"d", TVozuExtratoTipoOperacao::etoDebito},
                   {"C", TVozuExtratoTipoOperacao::etoCredito},
                   {" D", TVozuExtratoTipoOperacao::etoNenhum},
                   {"", TVozuExtratoTipoOperacao::etoNenhum},
                   {"X", TVozuExtratoTipoOperacao::etoNenhum}};
  // Lower case "d" matches, but blanks are not trimmed, so " D" gives etoNenhum. Unknown and empty
  // texts give the same value instead of an error; the streamed text names the failing row.
  for (const auto& c : operacoes) EXPECT_EQ(StrToExtratoTipoOperacao(c.texto), c.esperado) << c.texto;
  EXPECT_EQ(ExtratoTipoOperacaoToStr(TVozuExtratoTipoOperacao::etoCredito), "C");
  EXPECT_EQ(ExtratoTipoOperacaoToStr(TVozuExtratoTipoOperacao::etoNenhum), "");
  EXPECT_EQ(StrToExtratoTipoPessoa("j"), TVozuExtratoTipoPessoa::etpJuridica);
  EXPECT_EQ(StrToExtratoTipoPessoa("F"), TVozuExtratoTipoPessoa::etpFisica);
  EXPECT_EQ(StrToExtratoTipoPessoa("X"), TVozuExtratoTipoPessoa::etpNenhum);
  EXPECT_EQ(StrToInterTipoTransacao("pix"), 20);
  EXPECT_EQ(StrToInterTipoTransacao("TRANSFERENCIA"), 26);
  EXPECT_EQ(StrToInterTipoTransacao("DEBITO_EM_CONTA"), 1);
  // An unknown name gives 0 and does not throw; the Inter page below relies on this for its
  // "OUTRA_COISA" entry.
  EXPECT_EQ(StrToInterTipoTransacao("NADA"), 0);
  EXPECT_EQ(InterTipoTransacaoToStr(25), "TARIFA");
  EXPECT_EQ(ExtratoBancoConsultaNome(TVozuExtratoAPIBancoConsulta::bccSicoob), "bccSicoob");
}

TEST(EsquemaAPI, DatasDoBancoDoBrasil) {
  // The day loses its leading zero while the month keeps two digits, so the text has seven or
  // eight characters: 5 March 2024 is "5032024" and 15 March is "15032024". It can be split safely
  // only from the right: four digits of year, two of month, the rest is the day.
  EXPECT_EQ(DataBBParaTexto(EncodeDate(2024, 3, 5)), "5032024");
  EXPECT_EQ(DataBBParaTexto(EncodeDate(2024, 3, 15)), "15032024");
  EXPECT_EQ(DataBBParaTexto(EncodeDate(2024, 4, 1)), "1042024");
  EXPECT_EQ(TextoBBParaData("1042024"), EncodeDate(2024, 4, 1));
  // Zero and empty text both mean no date and give 0; they are not errors.
  EXPECT_EQ(TextoBBParaData("0"), 0);
  EXPECT_EQ(TextoBBParaData(""), 0);
  // Day 32 of month 13 must be rejected, not rolled over into a later date.
  EXPECT_ANY_THROW(TextoBBParaData("32132024"));
}

TEST(Comutador, ClasseCredenciaisELog) {
  TVozuExtratoAPI api;
  // Set before a bank is chosen: the loop below checks that each client selected later receives
  // both log settings.
  api.LogArquivo = "/tmp/x.log";
  api.LogNivel = 3;
  EXPECT_EQ(api.Banco().ClassName(), "TVozuExtratoAPIBancoClass");
  // With no bank chosen the base client answers, and the query reports false instead of throwing.
  EXPECT_FALSE(api.ConsultarExtrato("1", "2", 0, 0, 1, 50));
  struct {
    TVozuExtratoAPIBancoConsulta banco;
    const char* classe;
  } casos[] = {{TVozuExtratoAPIBancoConsulta::bccBancoDoBrasil, "TVozuExtratoAPIBB"},
               {TVozuExtratoAPIBancoConsulta::bccInter, "TVozuExtratoAPIInter"},
               {TVozuExtratoAPIBancoConsulta::bccSicoob, "TVozuExtratoAPISicoob"},
               {TVozuExtratoAPIBancoConsulta::bccNenhum, "TVozuExtratoAPIBancoClass"}};
  // The last row is bccNenhum, which leaves the base client in place for the checks after the
  // loop.
  for (const auto& c : casos) {
    api.SetBancoConsulta(c.banco);
    EXPECT_EQ(api.Banco().ClassName(), c.classe);
    EXPECT_EQ(api.Banco().ArqLOG(), "/tmp/x.log");
    EXPECT_EQ(api.Banco().NivelLog(), 3);
    // The previous pass stored "id" in another bank's client, so an empty value here shows that
    // credentials do not follow a change of bank.
    EXPECT_EQ(api.Banco().ClientID, "");
    api.Banco().ClientID = "id";
    // The same bank again keeps the client and its credentials.
    TVozuExtratoAPIBancoClass* antes = &api.Banco();
    api.SetBancoConsulta(c.banco);
    EXPECT_EQ(&api.Banco(), antes);
    // An equal address alone could also come from a new object placed in freed memory; the kept
    // ClientID rules that out.
    EXPECT_EQ(api.Banco().ClientID, "id");
  }
  // The base authenticates without a token and never renews.
  TVozuExtratoAPIBancoClass& base = api.Banco();
  base.PrepararHTTP();
  EXPECT_TRUE(base.Autenticado());
  EXPECT_EQ(base.TokenValidade(), 0);
}

TEST(Leitura, PaginaDoBancoDoBrasil) {
  TVozuExtratoBBResult r;
  // The dates come in both forms, the number 1042024 and the text "15032024", and the second entry
  // leaves out several members, which must not stop the reading.
  r.SetAsJSON(R"({"numeroPaginaAtual":1,"quantidadeRegistroPaginaAtual":2,"quantidadeTotalPagina":3,
    "quantidadeTotalRegistro":41,"listaLancamento":[
    {"dataLancamento":1042024,"dataMovimento":0,"indicadorSinalLancamento":"C","numeroDocumento":0,"numeroLote":7,
     "numeroCpfCnpjContrapartida":12345678000195,"indicadorTipoPessoaContrapartida":"j",
     "textoDescricaoHistorico":"Pix recebido","textoInformacaoComplementar":"Maria","valorLancamento":150.5},
    {"dataLancamento":"15032024","indicadorSinalLancamento":"D","numeroDocumento":98765,"numeroLote":0,
     "numeroCpfCnpjContrapartida":0,"valorLancamento":10}]})");
  EXPECT_EQ(r.RegistrosPaginaAtual, 2);
  EXPECT_EQ(r.TotalPaginas, 3);
  EXPECT_EQ(r.TotalRegistros, 41);
  ASSERT_EQ(r.Lancamentos().Count(), 2);
  const TVozuExtratoLancamento& a = *r.Lancamentos()[0];
  EXPECT_EQ(a.DataLancamento, EncodeDate(2024, 4, 1));
  EXPECT_EQ(a.DataMovimento, 0);
  EXPECT_EQ(a.TipoOperacao, TVozuExtratoTipoOperacao::etoCredito);
  // The identifier joins document and lot numbers with zeros kept, giving "DOC0LOTE7", whereas the
  // same zero document number becomes an empty NumeroDocumento.
  EXPECT_EQ(a.Identificador, "DOC0LOTE7");
  EXPECT_EQ(a.NumeroDocumento, "");
  // Sent as a number too large for 32 bits, it must come out with its digits intact. A zero, as in
  // the second entry, means no counterparty and becomes empty text.
  EXPECT_EQ(a.CPFCNPJ, "12345678000195");
  EXPECT_EQ(a.Descricao, "Pix recebido");
  EXPECT_EQ(a.InfoComplementar, "Maria");
  EXPECT_DOUBLE_EQ(a.Valor, 150.5);
  // The person type is checked on the bank's own entry, reached through listaLancamento(), and not
  // on the common one from Lancamentos().
  EXPECT_EQ(r.listaLancamento().Item(0)->indicadorTipoPessoaContrapartida, TVozuExtratoTipoPessoa::etpJuridica);
  const TVozuExtratoLancamento& b = *r.Lancamentos()[1];
  EXPECT_EQ(b.DataLancamento, EncodeDate(2024, 3, 15));
  EXPECT_EQ(b.NumeroDocumento, "98765");
  EXPECT_EQ(b.Identificador, "DOC98765LOTE0");
  EXPECT_EQ(b.CPFCNPJ, "");
  EXPECT_EQ(b.TipoOperacao, TVozuExtratoTipoOperacao::etoDebito);
  // An impossible day in an entry is the date error.
  EXPECT_ANY_THROW(r.SetAsJSON(R"({"listaLancamento":[{"dataLancamento":"32132024"}]})"));
}

TEST(Leitura, PaginaDoInter) {
  TVozuExtratoInterResult r;
  // The counters disagree with the list on purpose: they say 5 and 7 while eight entries follow,
  // so the checks below show that the totals come from the text and not from counting.
  r.SetAsJSON(R"({"primeiraPagina":true,"ultimaPagina":false,"tamanhoPagina":50,"numeroDeElementos":5,
    "totalPaginas":2,"totalElementos":7,"transacoes":[
    {"valor":12.5,"titulo":"Pix enviado","descricao":"PIX ENVIADO","idTransacao":"id-1",
     "dataInclusao":"2024-03-05 14:22:31-03:00","dataTransacao":"2024-03-05T14:22:31","tipoOperacao":"D",
     "tipoTransacao":"PIX","detalhes":{"cpfCnpjPagador":"111","cpfCnpjRecebedor":"222","txId":"T1"}},
    {"valor":3,"tipoOperacao":"C","tipoTransacao":"PIX","detalhes":{"cpfCnpjPagador":"333","cpfCnpjRecebedor":"444"}},
    {"valor":1,"tipoTransacao":"PIX","detalhes":{"cpfCnpjPagador":"555","cpfCnpjRecebedor":"666"}},
    {"valor":2,"tipoOperacao":"D","tipoTransacao":"TARIFA","detalhes":{"nossoNumero":"N1"}},
    {"valor":4,"tipoOperacao":"C","tipoTransacao":"SAQUE","detalhes":{"cpfCnpj":"777"}},
    {"valor":5,"tipoOperacao":"D","tipoTransacao":"TRANSFERENCIA","detalhes":{"cpfCnpjPagador":"8","cpfCnpjRecebedor":"9"}},
    {"valor":6,"tipoOperacao":"C","tipoTransacao":"BOLETO_COBRANCA","detalhes":{"cpfCnpj":"10"}},
    {"valor":7,"tipoTransacao":"OUTRA_COISA","detalhes":{"cpfCnpj":"11"}}]})");
  EXPECT_EQ(r.RegistrosPaginaAtual, 5);
  EXPECT_EQ(r.TotalPaginas, 2);
  EXPECT_EQ(r.TotalRegistros, 7);
  ASSERT_EQ(r.Lancamentos().Count(), 8);
  const TVozuExtratoLancamento& a = *r.Lancamentos()[0];
  // Both source texts carry a time, but the two fields keep different precision: this one holds
  // 14:22:31, DataMovimento just the day.
  EXPECT_EQ(a.DataLancamento, EncodeDateTime(2024, 3, 5, 14, 22, 31, 0));
  EXPECT_EQ(a.DataMovimento, EncodeDate(2024, 3, 5));
  EXPECT_EQ(a.InfoComplementar, "Pix enviado");
  EXPECT_EQ(a.Descricao, "PIX ENVIADO");
  EXPECT_EQ(a.Identificador, "id-1");
  EXPECT_EQ(a.NumeroDocumento, "");
  // The counterparty depends on type and direction. For PIX, a debit takes the receiver (222) and
  // a credit the payer (333); without a direction the payer is used (555). The transfer debit
  // takes its receiver (9) and the boleto its single cpfCnpj (10). The fee has none, and the
  // withdrawal and the unknown type give empty text although their details hold a number.
  const char* cpfs[] = {"222", "333", "555", "", "", "9", "10", ""};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r.Lancamentos()[i]->CPFCNPJ, cpfs[i]) << i;
  EXPECT_EQ(r.transacoes().Item(3)->Detalhe(TInterDetalhe::Tarifa).Valor("nossoNumero"), "N1");
  EXPECT_FALSE(r.transacoes().Item(4)->TemDetalhe(TInterDetalhe::Pagamento));
  // The unknown type does not drop the entry: it stays in the list with code 0.
  EXPECT_EQ(r.transacoes().Item(7)->tipoTransacao, 0);

  TVozuExtratoInterErro e;
  e.SetAsJSON(R"({"title":"Falha","detail":"","message":"Conta não encontrada"})");
  EXPECT_EQ(e.Titulo, "Falha");
  // An empty "detail" falls back to "message"; when both are filled, as in the next text, "detail"
  // wins.
  EXPECT_EQ(e.Mensagem, "Conta não encontrada");
  e.SetAsJSON(R"({"title":"T","detail":"D","message":"M"})");
  EXPECT_EQ(e.Mensagem, "D");
  EXPECT_EQ(e.Codigo, "");
}

TEST(Leitura, ResultadoDoSicoob) {
  TVozuExtratoSicoobResult r;
  r.SetAsJSON(R"({"resultado":{"saldoAtual":100.12346,"saldoBloqueado":1,"saldoLimite":500,"saldoAnterior":-2.5,
    "transacoes":[{"transactionId":"t1","tipo":"DEBITO","valor":10.123456,"data":"2024-03-05T10:11:12",
    "dataLote":"2024-03-06","descricao":"TARIFA","numeroDocumento":"55","cpfCnpj":"12345678909",
    "descInfComplementar":"mensal"},{"tipo":"debito","valor":1},{"tipo":"CREDITO","valor":2}]}})");
  // Raw holds the amount times 10000, rounded to the nearest unit: 100.12346 becomes 1001234.6 and
  // then 1001235, where cutting off would give 1001234.
  EXPECT_EQ(r.SaldoAtual.Raw(), 1001235);
  EXPECT_EQ(r.SaldoAnterior.Raw(), -25000);
  EXPECT_EQ(r.SaldoLimite.Raw(), 5000000);
  // The answer has no page counters, so it counts as a single page and both record counts equal
  // the three entries of the list.
  EXPECT_EQ(r.TotalPaginas, 1);
  EXPECT_EQ(r.TotalRegistros, 3);
  EXPECT_EQ(r.RegistrosPaginaAtual, 3);
  ASSERT_EQ(r.Lancamentos().Count(), 3);
  const TVozuExtratoLancamento& a = *r.Lancamentos()[0];
  // Entry values are rounded to four places as well: 10.123456 becomes 10.1235.
  EXPECT_DOUBLE_EQ(a.Valor, 10.1235);
  EXPECT_EQ(a.TipoOperacao, TVozuExtratoTipoOperacao::etoDebito);
  // "data" goes to DataMovimento with its time, and "dataLote" to DataLancamento; the differing
  // days would expose a swap.
  EXPECT_EQ(a.DataMovimento, EncodeDateTime(2024, 3, 5, 10, 11, 12, 0));
  EXPECT_EQ(a.DataLancamento, EncodeDate(2024, 3, 6));
  EXPECT_EQ(a.Identificador, "t1");
  EXPECT_EQ(a.NumeroDocumento, "55");
  EXPECT_EQ(a.CPFCNPJ, "12345678909");
  EXPECT_EQ(a.InfoComplementar, "mensal");
  // Unlike the one-letter codes, the word is matched with its case, so "debito" is not taken as a
  // debit.
  EXPECT_EQ(r.Lancamentos()[1]->TipoOperacao, TVozuExtratoTipoOperacao::etoNenhum);
  EXPECT_EQ(r.Lancamentos()[2]->TipoOperacao, TVozuExtratoTipoOperacao::etoCredito);
  // Without "transacoes", or without "resultado" at all.
  for (const char* texto : {R"({"resultado":{"saldoAtual":1}})", R"({"outro":1})"}) {
    // The same object is read again, so entries and counts left from the text before would show up
    // here.
    r.SetAsJSON(texto);
    EXPECT_EQ(r.Lancamentos().Count(), 0) << texto;
    EXPECT_EQ(r.TotalPaginas, 1) << texto;
    EXPECT_EQ(r.TotalRegistros, 0) << texto;
  }
  // The pass before set the balance to 1; the last text has no "resultado", and the balance must
  // return to zero.
  EXPECT_EQ(r.SaldoAtual.Raw(), 0);
}
