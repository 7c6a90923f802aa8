// Business-rule check, document-level rules: general, NF-e, NFC-e, header
// and download authorisations, and the shape of the run's texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "documents/tests/nfe/NotaRegrasValida.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::nfe {
namespace {

using namespace regras_teste;

// This is the baseline for the whole suite: the other tests change one aspect of this note and
// expect only the matching rejections, so a stray rejection here would also show up in their
// results.
TEST(NFeValidarRegras, NotaValidaPassaSemErros) {
  // Model 55 is the NF-e and 65 the NFC-e. The two follow different rule sets, so both must start
  // from a note that passes.
  for (int modelo : {55, 65}) {
    // A null alteration leaves the note and the validator as the helper prepares them.
    const TResultado r = Validar(modelo, nullptr);
    EXPECT_TRUE(r.ok) << modelo << "\n" << r.erros;
    // With no rejection even the heading line is absent: the text is empty, not a heading with
    // nothing below it.
    EXPECT_EQ(r.erros, "") << modelo;
  }
}

// Pins the exact layout of the error text: one heading ending in the note number, then one line
// per rejection in the order the rules ran, each ended by a line feed.
TEST(NFeValidarRegras, ErrosTrazemNumeroDaNotaEUmaLinhaPorRejeicao) {
  // The two blanks trip two independent rules in one run, which shows that a first rejection does
  // not stop the later rules. Tables r724 and r726 cover each rule alone.
  const TResultado r = Validar(55, ALT(n.dest.xNome = ""; n.dest.enderDest.xLgr = ""));
  EXPECT_FALSE(r.ok);
  // Whole-string equality also proves that no third rule fired. 1234 is the number of the valid
  // note, the value that case r897_igual_ao_numero copies into cNF to provoke 897.
  EXPECT_EQ(r.erros,
            "Erro(s) nas Regras de negócios da NF-e: 1234\n"
            "724-Rejeição: NF-e sem o nome do destinatário\n"
            "726-Rejeição: NF-e sem a informação de endereço do destinatário\n");
}

// Drives the validator directly instead of through the helper, because it needs the same object
// for two runs in order to see what is reset and what accumulates.
TEST(NFeValidarRegras, TraceTemHoraEmCadaLinhaEFechaComOsErros) {
  auto n = NotaValida();
  n->dest.xNome = "";
  // The validator works on the note itself, not on a snapshot: the name is corrected through n
  // further down and the second run sees it. The note must therefore outlive v.
  TNFeValidarRegras v(*n);
  Configurar(v);
  // The reference moment is passed in, so the date rules measure against it and not against the
  // clock of the machine. This run is bound to fail, since the name is blank.
  v.Validar(kReferencia);
  // Traces splits the log into its texts without the leading time, which is why the comparisons
  // below can use fixed strings.
  const std::vector<std::string> t = Traces(v.Log);
  // Must abort the test when it fails, because front() and t[1] are read next and would be
  // undefined on a shorter vector.
  ASSERT_GE(t.size(), 3u);
  EXPECT_EQ(t.front(), "Inicio da Validação");
  EXPECT_EQ(t[1], "Validar 226-UF");
  // Every line that starts a step carries the time of day.
  const std::regex hora(R"(^\d\d:\d\d:\d\d:\d\d\d - )");
  // The time has four groups, and the last one, with three digits, follows a colon rather than a
  // point.
  EXPECT_TRUE(std::regex_search(v.Log, hora));
  const std::string fim = "Fim da Validação. Tempo: ";
  // Searches from the end because the closing entry is expected last; everything after the label
  // is then the time and the error block.
  const size_t p = v.Log.rfind(fim);
  ASSERT_NE(p, std::string::npos);
  const std::string cauda = v.Log.substr(p + fim.size());
  // The time takes 12 characters (2+1+2+1+2+1+3), so more than 13 means that at least two follow
  // it. This also keeps substr(12) within range, since substr throws when the start lies past the
  // end.
  ASSERT_GT(cauda.size(), 13u);
  // regex_match must cover all 12 characters, unlike the search above, so an extra or missing
  // digit fails here.
  EXPECT_TRUE(std::regex_match(cauda.substr(0, 12), std::regex(R"(\d\d:\d\d:\d\d:\d\d\d)")));
  // The closing entry repeats the complete error text, heading included. As that text already ends
  // in a line feed, a run with rejections leaves two at the end of the log: one from Erros and one
  // from the closing entry.
  EXPECT_EQ(cauda.substr(12), "\nErros:" + v.Erros + "\n");
  // A second run clears the errors but keeps adding to the trace.
  const size_t antes = v.Log.size();
  // Only the note changes between the runs; the validator keeps its settings and is not configured
  // again.
  n->dest.xNome = "Cliente";
  EXPECT_TRUE(v.Validar(kReferencia));
  EXPECT_EQ(v.Erros, "");
  // Erros describes the latest run alone, while Log grows across runs. A caller that wants the
  // trace of one run must remember the size beforehand, as done here.
  EXPECT_GT(v.Log.size(), antes);
}

// Fixes the relative order of selected traces across the rule groups, from the header down to
// items, totals and payment. The note is valid, so these traces appear even when the rules find
// nothing to reject.
TEST(NFeValidarRegras, TracesDasTabelasNaOrdemDaExecucao) {
  const std::vector<std::string> t = Traces(Validar(55, nullptr).log);
  // Gives the index of the first exact match, or t.size() when the text is absent. The checks
  // below rely on that second meaning. The lambda refers to t, so t must stay unchanged while it
  // is used.
  auto pos = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
  // A sample of milestones, not the full trace: other entries may stand between them. Texts are
  // compared whole, including the varying openings (226 has no colon, 889 begins with "Validação")
  // and the item suffix, which counts from 1.
  const std::vector<std::string> ordem = {
      "Validar 226-UF", "Validar: 897-Código do documento: 20240517", "Validar: 321-NFe devolução sem referenciada",
      "Validar: 769-NFe >= 4.0 sem formas pagamento",
      "Validar: 851-Se informado o grupo de Parcelas de cobrança (tag:dup, Id:Y07) e a soma do valor das parcelas "
      "(vDup, id: Y10) difere do Valor Líquido da Fatura (vLiq, id:Y06).",
      "Validar: 253-Digito Chave", "Validar: 544-IE do Transportador", "Validar: 777-NCM info [nItem: 1]",
      "Validar: 287-Cod.Município FG [nItem: 1]", "Validação: 889-Obrigatória a informação do GTIN para o produto [nItem: 1]",
      "Validar: 772-Op.Interestadual e UF igual", "Validar: 531-Total BC ICMS", "Validar: 610-Total NF",
      "Validar: 685-Total Tributos", "Validar: 866-Ausência de troco", "Validar: 869-Valor do troco"};
  for (size_t i = 0; i < ordem.size(); ++i) {
    // Presence has to be settled before order. An absent text yields t.size(), which is greater
    // than the previous position and would otherwise pass for "comes later".
    ASSERT_LT(pos(ordem[i]), static_cast<long>(t.size())) << ordem[i];
    // The first entry has no predecessor; from the second on, each must come strictly after the
    // one before it.
    if (i > 0) {
      EXPECT_LT(pos(ordem[i - 1]), pos(ordem[i])) << ordem[i];
    }
  }
  // The NF-e has no NFC-e traces, and the 4.00 note none of the 3.10 one.
  EXPECT_EQ(pos("Validar: 789-NFCe e destinatário"), static_cast<long>(t.size()));
  // Position t.size() means "not found". Rule 768 belongs to layouts below 4.00, and table case
  // r768 reaches it by setting versao to 3.10.
  EXPECT_EQ(pos("Validar: 768-NFe < 4.0 com formas de pagamento"), static_cast<long>(t.size()));
}

// A return note needs a referenced document, and a reference on the item is enough. Here rule 321
// is skipped altogether, trace included, whereas the plain valid note in the previous test does
// leave that trace.
TEST(NFeValidarRegras, DevolucaoComItemReferenciandoDFeNaoDeixaTraceDa321) {
  // Case r321 in table B makes the same change without the item reference and is rejected, so the
  // reference alone decides the outcome. The key is deliberately not a full one: the note passes
  // with it, so the rules run here only need it to be filled in.
  const TResultado r = Validar(55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnDevolucao;
                                       n.det[0]->DFeReferenciado.chaveAcesso = "3525...";
                                       n.pag[0]->tPag = TvknFormaPagamento::fpSemPagamento));
  EXPECT_TRUE(r.ok) << r.erros;
  const auto t = Traces(r.log);
  // Checking the result alone would not tell a skipped rule from one that ran and passed; the
  // missing trace does.
  EXPECT_EQ(std::count(t.begin(), t.end(), "Validar: 321-NFe devolução sem referenciada"), 0);
}

// An issuer state that cannot be converted is not reported as a rejection. It leaves Validar as an
// exception, so callers must be ready to catch it as well as to read the result.
TEST(NFeValidarRegras, UFDoEmitenteDesconhecidaInterrompeAExecucao) {
  auto n = NotaValida();
  n->emit.enderEmit.UF = "";
  TNFeValidarRegras v(*n);
  Configurar(v);
  // Construction and configuration stay outside the macro, so an exception thrown by either would
  // not count as the expected one.
  EXPECT_THROW(v.Validar(kReferencia), vero::rtl::EConvertError);
}

// Walks the edges of the time windows. Most cases sit on the accepted side and pair with
// rejections in the tables: 5 minutes ahead passes while r703 uses 6, 10 minutes late passes while
// r704 uses 11, and 30 days ahead passes while r504 uses 31.
TEST(NFeValidarRegras, DatasNosLimites) {
  struct Caso {
    const char* nome;
    int modelo;
    TAlteracao alterar;
    // Only the overall outcome is compared here; the exact texts for the rejected side are covered
    // by the tables.
    bool ok;
  };
  // Dates are counted in days, with kMinuto and kSegundo as fractions of one. The 30-day limit is
  // inclusive: exactly 30 days passes and one second more fails. The off-line NFC-e passes at the
  // same 11 minutes that r704 rejects, so that emission type is exempt from 704. In the last case
  // 0.4 of a day is 9 h 36 min after the reference but still on the same date; r558 fails from the
  // next midnight, so rule 558 compares dates, not times.
  const Caso casos[] = {
      {"emissão 30 dias antes passa 228", 55, ALT(n.ide.dEmi = kReferencia - 30), true},
      {"um segundo a mais falha 228", 55, ALT(n.ide.dEmi = kReferencia - 30 - kSegundo), false},
      {"emissão 5 minutos depois passa 703", 55, ALT(n.ide.dEmi = kReferencia + 5 * kMinuto), true},
      {"NFC-e 10 minutos antes passa 704", 65, ALT(n.ide.dEmi = kReferencia - 10 * kMinuto), true},
      {"NFC-e off-line 11 minutos antes passa 704", 65,
       ALT(n.ide.dEmi = kReferencia - 11 * kMinuto; n.ide.tpEmis = TVozuTipoEmissao::teOffLine;
           n.ide.xJust = "Sem internet"; n.ide.dhCont = kReferencia - 11 * kMinuto),
       true},
      {"saída 30 dias depois passa 504", 55, ALT(n.ide.dSaiEnt = kReferencia + 30), true},
      {"contingência no mesmo dia passa 558", 55,
       ALT(n.ide.tpEmis = TVozuTipoEmissao::teContingencia; n.ide.xJust = "Falha";
           n.ide.dhCont = kReferencia + 0.4),
       true},
  };
  for (const auto& c : casos) {
    const TResultado r = Validar(c.modelo, c.alterar);
    // A non-fatal check, so one failing edge does not hide the rest; the case name and the error
    // text identify it.
    EXPECT_EQ(r.ok, c.ok) << c.nome << "\n" << r.erros;
  }
}

// The neighbouring rejections show what each setting contributes. Freight without home delivery
// gives 753 and carrier data without it gives 754, while home delivery with a carrier document but
// no name gives 786. A blank recipient street gives 787, and the same presence code on model 55
// gives 794.
TEST(NFeValidarRegras, EntregaEmDomicilioNFCe) {
  // Home delivery passes 717 and 753 once the carrier is named.
  const TResultado r = Validar(65, ALT(n.ide.indPres = TvknPresencaComprador::pcEntregaDomicilio;
                                       n.transp.modFrete = TvknModalidadeFrete::mfContaEmitente;
                                       n.transp.transporta.CNPJCPF = kCNPJEmitente;
                                       n.transp.transporta.xNome = "Entregas"));
  EXPECT_TRUE(r.ok) << r.erros;
}

// Rule 851 rejects only a shortfall, although its trace speaks of a difference: instalments of
// 100.01 against a net value of 100.00 pass, while 99.99 in case r851 is rejected.
TEST(NFeValidarRegras, ParcelasComSomaAcimaDoLiquidoPassam) {
  // Original and net value are equal and there is no discount, so 902 stays quiet. The due date is
  // the issue date with its time removed, which also shows that an instalment due on the day of
  // issue satisfies 894 and 867.
  const TResultado r = Validar(55, ALT(n.cobr.fat.vOrig = C(100); n.cobr.fat.vLiq = C(100);
                                       auto* d = n.cobr.dup.New(); d->nDup = "001";
                                       d->dVenc = vero::rtl::DateOf(n.ide.dEmi); d->vDup = C(100.01)));
  EXPECT_TRUE(r.ok) << r.erros;
}

// Carries the tables below. Each row holds an identifier, the document model, a change to the note
// n or the validator v, and the rejections expected from it. GoogleTest needs the generated names
// to be unique within one instantiation only, so r769 can appear under both NFe and NFCe. A new
// row must change as little as possible, and also fill in what neighbouring rules demand: r678,
// for example, gives the referenced note the issuer's own CNPJ so that 269 does not fire along
// with it.
class NFeValidarRegrasCaso : public ::testing::TestWithParam<TCasoRegra> {};

// When one change breaks several rules, the row lists them all: versao 3.00 gives 701 and then
// 768, and an exit date 31 days back gives 505 and also 506, as it precedes the issue date. Some
// rows fix finer points. Amounts as small as 0.002 (r760_liquido) and 0.0011 (r755) count as
// filled in. A lower-case "ex" triggers 513 for the pick-up place, but for the delivery place it
// leads only to 279, not 515.
TEST_P(NFeValidarRegrasCaso, RejeitaComOsTextosInteiros) { ConferirCaso(GetParam()); }

// Shared by two rows. The first instalment is subject to this rule too: in r894 a single one due
// the day before issue yields both 894 and this text. In r867 the due dates are 10 and then 5 days
// after issue, so the second breaks the order, while 50 + 50 still meets the net value and keeps
// 851 quiet.
const char* const k867 =
    "867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela anterior";
// The note's emission type and the validator's FormaEmissaoCodigo have to agree. r570 and r782
// change only the note and get this text; r783 also sets the code to 7 to match teSVCRS, so only
// 783 remains. The opposite mismatch, code 6 with a note of normal emission, is r713.
const char* const k570 = "570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC";

// Adds one instalment to a bill of 100.00, with dias counted from the issue date and allowed to be
// negative. Repeated calls append, so the order of the calls is the order that rule 867 sees. An
// empty numero is what provokes 857.
TDupCollectionItem* Parcela(TNFe& n, const char* numero, double dias, double valor) {
  // Both bill values are rewritten on each call, so a row that wants others must set them
  // afterwards. r851_sem_liquido does so: net 0 and discount 10 against an original 100 break 902,
  // as 100 - 10 is 90. Its instalment of 89 is still rejected by 851, though 89 is not below 0, so
  // a zero net value is not what the rule compares with there.
  n.cobr.fat.vOrig = C(100);
  n.cobr.fat.vLiq = C(100);
  auto* d = n.cobr.dup.New();
  d->nDup = numero;
  // Dropping the time makes dias = 0 fall at the start of the issue day and keeps the offsets in
  // whole days, whatever the hour of issue.
  d->dVenc = vero::rtl::DateOf(n.ide.dEmi) + dias;
  // The sum of these values is what 851 holds against the net value: a single instalment of 99.99
  // is one cent short of 100.00.
  d->vDup = C(valor);
  return d;
}

// ---- table A ----
INSTANTIATE_TEST_SUITE_P(
    Gerais, NFeValidarRegrasCaso,
    ::testing::Values(
        TCasoRegra{"r226", 55, ALT(v.UFCodigo = 33),
                   {"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"}},
        TCasoRegra{"r228", 55, ALT(n.ide.dEmi = kReferencia - 31),
                   {"228-Rejeição: Data de Emissão muito atrasada"}},
        TCasoRegra{"r701", 55, ALT(n.infNFe.versao = 3.00),
                   {"701-Rejeição: Versão inválida", "768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"}},
        TCasoRegra{"r703", 55, ALT(n.ide.dEmi = kReferencia + 6 * kMinuto),
                   {"703-Rejeição: Data-Hora de Emissão posterior ao horário de recebimento"}},
        TCasoRegra{"r897", 55, ALT(n.ide.cNF = 11111111), {"897-Rejeição: Código numérico em formato inválido "}},
        TCasoRegra{"r897_igual_ao_numero", 55, ALT(n.ide.cNF = 1234),
                   {"897-Rejeição: Código numérico em formato inválido "}}),
    NomeDoCaso);

// ---- table B ----
INSTANTIATE_TEST_SUITE_P(
    NFe, NFeValidarRegrasCaso,
    ::testing::Values(
        TCasoRegra{"r321", 55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnDevolucao;
                                   n.pag[0]->tPag = TvknFormaPagamento::fpSemPagamento),
                   {"321-Rejeição: NF-e devolução não possui NF referenciada"}},
        TCasoRegra{"r504", 55, ALT(n.ide.dSaiEnt = kReferencia + 31),
                   {"504-Rejeição: Data de Entrada/Saída posterior ao permitido"}},
        TCasoRegra{"r505", 55, ALT(n.ide.dSaiEnt = kReferencia - 31),
                   {"505-Rejeição: Data de Entrada/Saída anterior ao permitido",
                    "506-Rejeição: Data de Saída menor que a Data de Emissão"}},
        TCasoRegra{"r506", 55, ALT(n.ide.dSaiEnt = n.ide.dEmi - kMinuto),
                   {"506-Rejeição: Data de Saída menor que a Data de Emissão"}},
        TCasoRegra{"r710", 55, ALT(n.ide.tpImp = TVozuTipoImpressao::tiMsgEletronica),
                   {"710-Rejeição: NF-e com formato de DANFE inválido"}},
        TCasoRegra{"r711", 55, ALT(n.ide.tpEmis = TVozuTipoEmissao::teOffLine; n.ide.xJust = "Falha"),
                   {"711-Rejeição: NF-e com contingência off-line"}},
        TCasoRegra{"r254", 55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnComplementar),
                   {"254-Rejeição: NF-e complementar não possui NF referenciada"}},
        TCasoRegra{"r255", 55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnComplementar; n.ide.NFref.New()->refNFe = "1";
                                   n.ide.NFref.New()->refNFe = "2"),
                   {"255-Rejeição: NF-e complementar possui mais de uma NF referenciada"}},
        TCasoRegra{"r269", 55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnComplementar;
                                   n.ide.NFref.New()->refNF.CNPJ = "99999999000191"),
                   {"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"}},
        TCasoRegra{"r269_produtor", 55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnComplementar;
                                            n.ide.NFref.New()->refNFP.CNPJCPF = "12345678909"),
                   {"269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"}},
        TCasoRegra{"r678", 55, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnComplementar; auto* r = n.ide.NFref.New();
                                   r->refNF.CNPJ = kCNPJEmitente; r->refNF.nNF = 5; r->refNF.cUF = 33),
                   {"678-Rejeição: NF referenciada com UF diferente da NF-e complementar"}},
        TCasoRegra{"r794", 55, ALT(n.ide.indPres = TvknPresencaComprador::pcEntregaDomicilio),
                   {"794-Rejeição: NF-e com indicativo de NFC-e com entrega a domicílio"}},
        TCasoRegra{"r237", 55, ALT(n.dest.CNPJCPF = "123.456.789-00"), {"237-Rejeição: CPF do destinatário inválido"}},
        TCasoRegra{"r721", 55, ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual; n.dest.CNPJCPF = " "),
                   {"721-Rejeição: Operação interestadual deve informar CNPJ ou CPF"}},
        TCasoRegra{"r723", 55, ALT(n.dest.idEstrangeiro = "AB123"; n.ide.indFinal = TvknConsumidorFinal::cfNao),
                   {"723-Rejeição: Operação interna com idEstrangeiro informado deve ser para consumidor final"}},
        TCasoRegra{"r724", 55, ALT(n.dest.xNome = "  "), {"724-Rejeição: NF-e sem o nome do destinatário"}},
        TCasoRegra{"r726", 55, ALT(n.dest.enderDest.xLgr = ""),
                   {"726-Rejeição: NF-e sem a informação de endereço do destinatário"}},
        TCasoRegra{"r509", 55, ALT(n.dest.enderDest.UF = "EX"),
                   {"509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o "
                    "exterior"}},
        TCasoRegra{"r727", 55, ALT(n.ide.idDest = TvknDestinoOperacao::doExterior),
                   {"727-Rejeição: Operação com Exterior e UF diferente de EX"}},
        TCasoRegra{"r771", 55, ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual; n.dest.enderDest.UF = "ex";
                                   n.dest.enderDest.cMun = 9999999),
                   {"771-Rejeição: Operação Interestadual e UF de destino com EX"}},
        TCasoRegra{"r773", 55, ALT(n.dest.enderDest.UF = "RJ"; n.ide.indPres = TvknPresencaComprador::pcInternet),
                   {"773-Rejeição: Operação Interna e UF de destino difere da UF do emitente - não presencial"}},
        TCasoRegra{"r790", 55, ALT(n.ide.idDest = TvknDestinoOperacao::doExterior; n.dest.enderDest.UF = "EX";
                                   n.dest.enderDest.cMun = 9999999; n.dest.indIEDest = TindIEDest::inIsento),
                   {"790-Rejeição: Operação com Exterior para destinatário Contribuinte de ICMS"}},
        TCasoRegra{"r769", 55, ALT(n.pag.Clear()), {"769-Rejeição: NF-e deve possuir o grupo de Formas de Pagamento"}},
        TCasoRegra{"r768", 55, ALT(n.infNFe.versao = 3.10),
                   {"768-Rejeição: NF-e não deve possuir o grupo de Formas de Pagamento"}},
        TCasoRegra{"r864", 55, ALT(n.ide.indPres = TvknPresencaComprador::pcPresencialForaEstabelecimento),
                   {"864-Rejeição: NF-e com indicativo de Operação presencial, fora do estabelecimento e não "
                    "informada NF referenciada"}},
        TCasoRegra{"r868", 55, ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual; n.dest.enderDest.UF = "RJ";
                                   n.transp.reboque.New()),
                   {"868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"}},
        TCasoRegra{"r868_veiculo", 55, ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual;
                                           n.dest.enderDest.UF = "RJ"; n.transp.veicTransp.placa = "ABC1D23";
                                           n.transp.veicTransp.UF = "SP"),
                   {"868-Rejeição: Grupos Veiculo Transporte e Reboque não devem ser informados"}},
        TCasoRegra{"r895", 55, ALT(n.cobr.fat.vOrig = C(10); n.cobr.fat.vDesc = C(20); n.cobr.fat.vLiq = C(-10)),
                   {"895-Rejeição: Valor do Desconto da Fatura maior que Valor Original da Fatura"}},
        TCasoRegra{"r902", 55, ALT(n.cobr.fat.vOrig = C(100); n.cobr.fat.vDesc = C(10); n.cobr.fat.vLiq = C(80)),
                   {"902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto"}},
        TCasoRegra{"r857", 55, ALT(Parcela(n, "", 1, 100)),
                   {"857-Rejeição: Número da parcela inválido ou não informado"}},
        TCasoRegra{"r894", 55, ALT(Parcela(n, "001", -1, 100)),
                   {"894-Rejeição: Data de vencimento da parcela não informada ou menor que Data de Emissão", k867}},
        TCasoRegra{"r867", 55, ALT(Parcela(n, "001", 10, 50); Parcela(n, "002", 5, 50)), {k867}},
        TCasoRegra{"r851", 55, ALT(Parcela(n, "001", 1, 99.99)),
                   {"851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"}},
        TCasoRegra{"r851_sem_liquido", 55, ALT(Parcela(n, "001", 1, 89); n.cobr.fat.vLiq = C(0);
                                               n.cobr.fat.vDesc = C(10)),
                   {"902-Rejeição: Valor Liquido da Fatura difere do Valor Original menos o Valor do Desconto",
                    "851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura"}}),
    NomeDoCaso);

// ---- table C ----
INSTANTIATE_TEST_SUITE_P(
    NFCe, NFeValidarRegrasCaso,
    ::testing::Values(
        TCasoRegra{"r789", 65, ALT(n.dest.indIEDest = TindIEDest::inIsento),
                   {"789-Rejeição: NFC-e para destinatário contribuinte de ICMS"}},
        TCasoRegra{"r704", 65, ALT(n.ide.dEmi = kReferencia - 11 * kMinuto),
                   {"704-Rejeição: NFC-e com Data-Hora de emissão atrasada"}},
        TCasoRegra{"r705", 65, ALT(n.ide.dSaiEnt = n.ide.dEmi), {"705-Rejeição: NFC-e com data de entrada/saída"}},
        TCasoRegra{"r706", 65, ALT(n.ide.tpNF = TTipoNFe::tnEntrada), {"706-Rejeição: NFC-e para operação de entrada"}},
        TCasoRegra{"r707", 65, ALT(n.ide.idDest = TvknDestinoOperacao::doInterestadual; n.dest.enderDest.UF = "RJ"),
                   {"707-NFC-e para operação interestadual ou com o exterior"}},
        TCasoRegra{"r709", 65, ALT(n.ide.tpImp = TVozuTipoImpressao::tiRetrato),
                   {"709-Rejeição: NFC-e com formato de DANFE inválido"}},
        TCasoRegra{"r782", 65, ALT(n.ide.tpEmis = TVozuTipoEmissao::teSCAN),
                   {"782-Rejeição: NFC-e não é autorizada pelo SCAN", k570}},
        TCasoRegra{"r783", 65, ALT(n.ide.tpEmis = TVozuTipoEmissao::teSVCRS; v.FormaEmissaoCodigo = 7),
                   {"783-Rejeição: NFC-e não é autorizada pela SVC"}},
        TCasoRegra{"r715", 65, ALT(n.ide.finNFe = TvknFinalidadeNFe::fnAjuste),
                   {"715-Rejeição: Rejeição: NFC-e com finalidade inválida"}},
        TCasoRegra{"r716", 65, ALT(n.ide.indFinal = TvknConsumidorFinal::cfNao),
                   {"716-Rejeição: NFC-e em operação não destinada a consumidor final"}},
        TCasoRegra{"r717", 65, ALT(n.ide.indPres = TvknPresencaComprador::pcInternet),
                   {"717-Rejeição: NFC-e em operação não presencial"}},
        TCasoRegra{"r708", 65, ALT(n.ide.NFref.New()->refNFe = "1"),
                   {"708-Rejeição: NFC-e não pode referenciar documento fiscal"}},
        TCasoRegra{"r718", 65, ALT(n.emit.IEST = "123"),
                   {"718-Rejeição: NFC-e não deve informar IE de Substituto Tributário"}},
        TCasoRegra{"r787", 65, ALT(n.ide.indPres = TvknPresencaComprador::pcEntregaDomicilio;
                                   n.transp.transporta.CNPJCPF = kCNPJEmitente; n.transp.transporta.xNome = "T";
                                   n.dest.enderDest.xLgr = " "),
                   {"787-Rejeição: NFC-e de entrega a domicílio sem a identificação do destinatário"}},
        TCasoRegra{"r729", 65, ALT(n.dest.IE = "123"), {"729-Rejeição: NFC-e com informação da IE do destinatário"}},
        TCasoRegra{"r730", 65, ALT(n.dest.ISUF = "123"), {"730-Rejeição: NFC-e com Inscrição Suframa"}},
        TCasoRegra{"r753", 65, ALT(n.transp.modFrete = TvknModalidadeFrete::mfContaEmitente),
                   {"753-Rejeição: NFC-e com Frete"}},
        TCasoRegra{"r754", 65, ALT(n.transp.transporta.xMun = "Santos"),
                   {"754-Rejeição: NFC-e com dados do Transportador"}},
        TCasoRegra{"r786", 65, ALT(n.ide.indPres = TvknPresencaComprador::pcEntregaDomicilio;
                                   n.transp.transporta.CNPJCPF = kCNPJEmitente),
                   {"786-Rejeição: NFC-e de entrega a domicílio sem dados do Transportador"}},
        TCasoRegra{"r755", 65, ALT(n.transp.retTransp.pICMSRet = C(0.0011)),
                   {"755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"}},
        TCasoRegra{"r755_cfop", 65, ALT(n.transp.retTransp.CFOP = "5353"),
                   {"755-Rejeição: NFC-e com dados de Retenção do ICMS no Transporte"}},
        TCasoRegra{"r756", 65, ALT(n.transp.veicTransp.RNTC = "123"),
                   {"756-Rejeição: NFC-e com dados do veículo de Transporte"}},
        TCasoRegra{"r757", 65, ALT(n.transp.reboque.New()),
                   {"757-Rejeição: NFC-e com dados de Reboque do veículo de Transporte"}},
        TCasoRegra{"r758", 65, ALT(n.transp.vagao = "V1"), {"758-Rejeição: NFC-e com dados do Vagão de Transporte"}},
        TCasoRegra{"r759", 65, ALT(n.transp.balsa = "B1"), {"759-Rejeição: NFC-e com dados da Balsa de Transporte"}},
        TCasoRegra{"r760", 65, ALT(n.cobr.fat.nFat = "F1"),
                   {"760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"}},
        TCasoRegra{"r760_liquido", 65, ALT(n.cobr.fat.vLiq = C(0.002)),
                   {"760-Rejeição: NFC-e com dados de cobrança (Fatura, Duplicata)"}},
        TCasoRegra{"r769", 65, ALT(n.pag.Clear()),
                   {"769-Rejeição: NFC-e deve possuir o grupo de Formas de Pagamento",
                    "865-Rejeição: Total dos pagamentos menor que o total da nota"}},
        TCasoRegra{"r762", 65, ALT(n.compra.xCont = " C1 "),
                   {"762-Rejeição: NFC-e com dados de compras (Empenho, Pedido, Contrato)"}},
        TCasoRegra{"r763", 65, ALT(n.cana.deduc.New()), {"763-Rejeição: NFC-e com dados de aquisição de Cana"}}),
    NomeDoCaso);

// ---- table D ----
INSTANTIATE_TEST_SUITE_P(
    Cabecalho, NFeValidarRegrasCaso,
    ::testing::Values(
        TCasoRegra{"r253", 55, ALT(auto& id = n.infNFe.Id; id.back() = id.back() == '0' ? '1' : '0'),
                   {"253-Rejeição: Digito Verificador da chave de acesso composta inválida"}},
        TCasoRegra{"r270", 55, ALT(n.ide.cMunFG = 3550309),
                   {"270-Rejeição: Código Município do Fato Gerador: dígito inválido"}},
        TCasoRegra{"r271", 55, ALT(n.ide.cMunFG = kRioDeJaneiro),
                   {"271-Rejeição: Código Município do Fato Gerador: difere da UF do emitente"}},
        TCasoRegra{"r570", 55, ALT(n.ide.tpEmis = TVozuTipoEmissao::teSVCAN), {k570}},
        TCasoRegra{"r713", 55, ALT(v.FormaEmissaoCodigo = 6),
                   {"713-Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada"}},
        TCasoRegra{"r252", 55, ALT(v.Ambiente = TVozuTipoAmbiente::taProducao),
                   {"252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e "
                    "difere do ambiente do Web Service)"}},
        TCasoRegra{"r370", 55, ALT(n.ide.procEmi = TVozuProcessoEmissao::peAvulsaContribuinte;
                                   n.ide.tpEmis = TVozuTipoEmissao::teContingencia; n.ide.xJust = "Falha"),
                   {"370-Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido"}},
        TCasoRegra{"r556", 55, ALT(n.ide.dhCont = kReferencia - 1),
                   {"556-Justificativa de entrada em contingência não deve ser informada para tipo de emissão "
                    "normal"}},
        TCasoRegra{"r557", 55, ALT(n.ide.tpEmis = TVozuTipoEmissao::teFSDA),
                   {"557-A Justificativa de entrada em contingência deve ser informada"}},
        TCasoRegra{"r558", 55, ALT(n.ide.tpEmis = TVozuTipoEmissao::teContingencia; n.ide.xJust = "Falha";
                                   n.ide.dhCont = vero::rtl::DateOf(kReferencia) + 1),
                   {"558-Rejeição: Data de entrada em contingência posterior a data de recebimento"}},
        TCasoRegra{"r569", 55, ALT(n.ide.tpEmis = TVozuTipoEmissao::teContingencia; n.ide.xJust = "Falha";
                                   n.ide.dhCont = kReferencia - 30 - kSegundo),
                   {"569-Rejeição: Data de entrada em contingência muito atrasada"}},
        TCasoRegra{"r207", 55, ALT(n.emit.CNPJCPF = "11222333000182"), {"207-Rejeição: CNPJ do emitente inválido"}},
        TCasoRegra{"r272", 55, ALT(n.emit.enderEmit.cMun = 3550309),
                   {"272-Rejeição: Código Município do Emitente: dígito inválido"}},
        TCasoRegra{"r273", 55, ALT(n.emit.enderEmit.cMun = kRioDeJaneiro),
                   {"226-Rejeição: Código da UF do Emitente diverge da UF autorizadora",
                    "273-Rejeição: Código Município do Emitente: difere da UF do emitente"}},
        TCasoRegra{"r229", 55, ALT(n.emit.IE = ""),
                   {"229-Rejeição: IE do emitente não informada", "209-Rejeição: IE do emitente inválida "}},
        TCasoRegra{"r209", 55, ALT(n.emit.IE = "110042490115"), {"209-Rejeição: IE do emitente inválida "}},
        TCasoRegra{"r208", 55, ALT(n.dest.CNPJCPF = "11.222.333/0001-82"),
                   {"208-Rejeição: CNPJ do destinatário inválido"}},
        TCasoRegra{"r513", 55, ALT(n.retirada.UF = "ex"; n.retirada.cMun = kSaoPaulo; n.retirada.xMun = "X"),
                   {"513-Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\"",
                    "277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"}},
        TCasoRegra{"r276", 55, ALT(n.retirada.UF = "SP"; n.retirada.cMun = 3550309; n.retirada.xMun = "X"),
                   {"276-Rejeição: Código Município do Local de Retirada: dígito inválido"}},
        TCasoRegra{"r277", 55, ALT(n.retirada.UF = "RJ"; n.retirada.cMun = kSaoPaulo),
                   {"277-Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada"}},
        TCasoRegra{"r515", 55, ALT(n.entrega.UF = "EX"; n.entrega.cMun = kSaoPaulo),
                   {"515-Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\"",
                    "279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"}},
        TCasoRegra{"r515_minusculas_nao_conta", 55, ALT(n.entrega.UF = "ex"; n.entrega.cMun = kSaoPaulo),
                   {"279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"}},
        TCasoRegra{"r278", 55, ALT(n.entrega.UF = "SP"; n.entrega.cMun = 3550309; n.entrega.xMun = "X"),
                   {"278-Rejeição: Código Município do Local de Entrega: dígito inválido"}},
        TCasoRegra{"r279", 55, ALT(n.entrega.UF = "RJ"; n.entrega.cMun = kSaoPaulo),
                   {"279-Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega"}},
        TCasoRegra{"r542", 55, ALT(n.transp.transporta.CNPJCPF = "11222333000182"),
                   {"542-Rejeição: CNPJ do Transportador inválido"}},
        TCasoRegra{"r543", 55, ALT(n.transp.transporta.CNPJCPF = "12345678900"),
                   {"543-Rejeição: CPF do Transportador inválido"}},
        TCasoRegra{"r559", 55, ALT(n.transp.transporta.IE = kIESP),
                   {"559-Rejeição: UF do Transportador não informada", "544-Rejeição: IE do Transportador inválida"}},
        TCasoRegra{"r544", 55, ALT(n.transp.transporta.IE = "110042490115"; n.transp.transporta.UF = "SP"),
                   {"544-Rejeição: IE do Transportador inválida"}}),
    NomeDoCaso);

// ---- table E ----
INSTANTIATE_TEST_SUITE_P(
    AutXML, NFeValidarRegrasCaso,
    ::testing::Values(
        TCasoRegra{"r325", 55, ALT(n.autXML.New()->CNPJCPF = kCNPJEmitente; n.autXML.New()->CNPJCPF = "12345678900"),
                   {"325-Rejeição: CPF autorizado para download inválido"}},
        TCasoRegra{"r323", 55, ALT(n.autXML.New()->CNPJCPF = "11222333000182"),
                   {"323-Rejeição: CNPJ autorizado para download inválido"}}),
    NomeDoCaso);

// The index in these traces counts from 0, unlike the item number in the item traces, which starts
// at 1.
TEST(NFeValidarRegras, TraceDasAutorizacoesLevaOIndice) {
  // The first entry is a CNPJ and the second a CPF, both with valid check digits. Compare r325,
  // where the CPF ending in 00 instead of 09 is rejected, and r323, where the CNPJ ends in 82.
  const TResultado r = Validar(55, ALT(n.autXML.New()->CNPJCPF = kCNPJEmitente; n.autXML.New()->CNPJCPF = "12345678909"));
  EXPECT_TRUE(r.ok) << r.erros;
  const auto t = Traces(r.log);
  // Both traces are expected for both entries, whichever kind of document the entry holds, so the
  // trace shows that a rule was reached and not that it applied. A count of exactly 1 also rules
  // out repeated entries.
  for (const char* s : {"Validar: 325-0-CPF download", "Validar: 323-0-CNPJ download", "Validar: 325-1-CPF download",
                        "Validar: 323-1-CNPJ download"})
    EXPECT_EQ(std::count(t.begin(), t.end(), s), 1) << s;
}

}  // namespace
}  // namespace vero::documents::nfe
