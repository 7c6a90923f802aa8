/*
 * Holds the readings of one Z reduction and turns them into INI text. Clear sets each field to its
 * not-reported mark, a caller then fills in what the printer gives, CalculaValoresVirtuais derives
 * missing totals from the lists and from one another, and MontaDadosReducaoZ writes what is known.
 * That order matters, because the text is built from the fields as they stand at that moment. The
 * ICMS and ISSQN lists only point at rates owned by the list of all rates, so the three have to be
 * emptied together.
 */
#include "fiscal_printer/base/VozuECFDadosRZ.h"

#include <cmath>

#include "fiscal_printer/base/VozuECFTipos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

const char* const CRLF = "\r\n";

// ArredondarECF settles the second decimal before FormatFloat lays out the digits, so its rounding
// rule is the one that counts in the text.
std::string Valor(double AValor) { return FormatFloat("0.00", ArredondarECF(AValor, 2)); }

std::string Zeros(int64_t AValor, int ADigitos) { return vero::foundation::IntToStrZero(AValor, ADigitos); }

// The key of a table entry: its index filled to two, "_", its description.
std::string ChaveTabela(const std::string& AIndice, const std::string& ADescricao) {
  std::string k = AIndice;
  // The fill is a blank on the right, not a zero on the left: index "5" gives the key "5 _" plus
  // the description. An index of two or more characters is kept whole.
  if (k.size() < 2) k.append(2 - k.size(), ' ');
  return k + "_" + ADescricao;
}

void Linha(std::string& AOut, const std::string& AChave, const std::string& AValor) {
  AOut += AChave + " = " + AValor + CRLF;
}

}  // namespace

TVozuECFDadosRZ::TVozuECFDadosRZ() { Clear(); }

TVozuECFDadosRZ::~TVozuECFDadosRZ() {
  // These two lists point at rates that fTodasAliquotas frees, so they are emptied while the rates
  // still exist.
  fICMS.Clear();
  fISSQN.Clear();
}

void TVozuECFDadosRZ::SetDataMovimento(TDateTime AValue) {
  // The fraction of a TDateTime is the time of day, so truncating keeps the date: 45000.75 (18:00)
  // is stored as 45000.
  if (AValue != fDataMovimento) fDataMovimento = std::trunc(AValue);
}

void TVozuECFDadosRZ::Clear() {
  // The two pointing lists go first; emptying fTodasAliquotas before them would leave them holding
  // pointers to freed rates.
  fICMS.Clear();
  fISSQN.Clear();
  fTodasAliquotas.Clear();
  fTotalizadoresNaoFiscais.Clear();
  fRelatoriosGerenciais.Clear();
  fMeiosDePagamento.Clear();

  // The mark is -1 and not 0 because a counter or total of 0 is a valid reading that the text has
  // to show.
  for (int32_t* c : {&NumCOO, &NumCFD, &NumGNFC, &NumCRO, &NumCRZ, &NumGRG, &NumGNF, &NumCFC, &NumCCF, &NumCDC,
                     &NumCCDC, &NumNCN})
    *c = -1;
  for (double* t : {&TotalCancelamentosISSQN, &VendaBruta, &TotalAcrescimos, &TotalDescontos, &TotalNaoTributado,
                    &GrandeTotal, &TotalAcrescimosISSQN, &TotalNaoTributadoISSQN, &TotalIsencao,
                    &TotalSubstituicaoTributaria, &TotalNaoFiscal, &TotalDescontosISSQN, &TotalCancelamentosOPNF,
                    &TotalAcrescimosOPNF, &TotalDescontosOPNF, &TotalCancelamentos, &TotalIsencaoISSQN,
                    &TotalSubstituicaoTributariaISSQN, &VendaLiquida, &TotalISSQN, &TotalICMS, &TotalTroco})
    *t = -1;
  DataECF = 0;
  DataHoraEmissao = 0;
  fDataMovimento = 0;
  for (std::string* s : {&NumCOOInicial, &NumECF, &NumSerie, &NumSerieMFD, &NumLoja}) s->clear();
}

void TVozuECFDadosRZ::AdicionaAliquota(TVozuECFAliquota* AAliquota) {
  // TodasAliquotas numbers what it is given; keep the printer's number.
  const uint8_t seq = AAliquota->Sequencia;
  fTodasAliquotas.Add(AAliquota);
  AAliquota->Sequencia = seq;
  // The qualified calls run the base list's Add instead of the one of TVozuECFAliquotas, so the
  // rate is not numbered again. The same pointer now sits in two lists, and fTodasAliquotas alone
  // owns it.
  if (AAliquota->Tipo() == 'S')
    fISSQN.vero::foundation::TVozuObjectList<TVozuECFAliquota>::Add(AAliquota);
  else
    fICMS.vero::foundation::TVozuObjectList<TVozuECFAliquota>::Add(AAliquota);
}

// Fills only totals that are still negative, so a figure read from the printer is kept. The steps
// depend on each other: the net sale uses the ISSQN total and the gross sale worked out before it.
void TVozuECFDadosRZ::CalculaValoresVirtuais() {
  auto soma = [](const auto& ALista) {
    // An empty list answers -1, so its total stays not reported instead of appearing as zero.
    if (ALista.Count() == 0) return -1.0;
    double s = 0;
    for (const auto* e : ALista) s += e->Total;
    return s;
  };
  if (TotalNaoFiscal < 0) TotalNaoFiscal = soma(fTotalizadoresNaoFiscais);
  if (TotalICMS < 0) TotalICMS = soma(fICMS);
  if (TotalISSQN < 0) TotalISSQN = soma(fISSQN);

  if (VendaBruta < 0) {
    double s = 0;
    // The gross sale adds the known partial totals to the totals of all rates. With rates of
    // 100.00 (ICMS) and 50.00 (ISSQN), discounts of 10.00 and the rest at -1, it gives 160.00.
    for (double v : {TotalIsencao, TotalNaoTributado, TotalSubstituicaoTributaria, TotalDescontos,
                     TotalCancelamentos, TotalIsencaoISSQN, TotalNaoTributadoISSQN,
                     TotalSubstituicaoTributariaISSQN, TotalDescontosISSQN, TotalCancelamentosISSQN})
      if (v > -1) s += v;
    for (const auto* a : fTodasAliquotas) s += a->Total;
    // A sum of zero leaves the gross sale not reported, and then the net sale is not derived
    // either.
    if (s > 0) VendaBruta = s;
  }

  if (VendaLiquida < 0 && VendaBruta > -1) {
    // Continuing that example, 160.00 less 10.00 of discounts and 50.00 of ISSQN leaves a net sale
    // of 100.00.
    double v = VendaBruta;
    for (double d : {TotalCancelamentos, TotalDescontos, TotalISSQN, TotalCancelamentosISSQN, TotalDescontosISSQN,
                     TotalSubstituicaoTributariaISSQN, TotalNaoTributadoISSQN, TotalIsencaoISSQN})
      if (d > -1) v -= d;
    VendaLiquida = v;
  }
}

// [ECF], [Totalizadores] and [OutrasICMS] are written even when no line follows them; the sections
// made from lists appear only when their list has entries.
std::string TVozuECFDadosRZ::MontaDadosReducaoZ() const {
  std::string r = std::string("[ECF]") + CRLF;
  if (DataECF > 0) Linha(r, "DataECF", FormatDateTime("dd/mm/yy", DataECF));
  if (fDataMovimento > 0) Linha(r, "DataMovimento", FormatDateTime("dd/mm/yy", fDataMovimento));
  // In these masks nn is the minute, since mm already means the month.
  if (DataHoraEmissao > 0) Linha(r, "DataHoraEmissao", FormatDateTime("dd/mm/yy hh:nn:ss", DataHoraEmissao));

  const std::pair<const char*, const std::string*> textos[] = {{"NumSerie", &NumSerie},
                                                                {"NumSerieMFD", &NumSerieMFD},
                                                                {"NumECF", &NumECF},
                                                                {"NumLoja", &NumLoja},
                                                                {"NumCOOInicial", &NumCOOInicial}};
  for (const auto& [chave, valor] : textos)
    if (!valor->empty()) Linha(r, chave, *valor);

  const std::pair<const char*, int32_t> contadores[] = {
      {"NumCOO", NumCOO}, {"NumCRZ", NumCRZ},   {"NumCRO", NumCRO},   {"NumGNF", NumGNF},
      {"NumCCF", NumCCF}, {"NumCFD", NumCFD},   {"NumCDC", NumCDC},   {"NumGRG", NumGRG},
      {"NumNFC", NumGNFC}, {"NumGNFC", NumGNFC}, {"NumCFC", NumCFC}, {"NumNCN", NumNCN},
      {"NumCCDC", NumCCDC}};
  // Zero passes the test and is written; counter 123 becomes 000123.
  for (const auto& [chave, valor] : contadores)
    if (valor >= 0) Linha(r, chave, Zeros(valor, 6));

  r += std::string(CRLF) + "[Totalizadores]" + CRLF;
  const std::pair<const char*, double> totais[] = {{"VendaBruta", VendaBruta},
                                                   {"VendaLiquida", VendaLiquida},
                                                   {"GrandeTotal", GrandeTotal},
                                                   {"TotalDescontos", TotalDescontos},
                                                   {"TotalCancelamentos", TotalCancelamentos},
                                                   {"TotalAcrescimos", TotalAcrescimos},
                                                   {"TotalDescontosISSQN", TotalDescontosISSQN},
                                                   {"TotalCancelamentosISSQN", TotalCancelamentosISSQN},
                                                   {"TotalAcrescimosISSQN", TotalAcrescimosISSQN},
                                                   {"TotalNaoFiscal", TotalNaoFiscal},
                                                   {"TotalDescontosOPNF", TotalDescontosOPNF},
                                                   {"TotalCancelamentosOPNF", TotalCancelamentosOPNF},
                                                   {"TotalAcrescimosOPNF", TotalAcrescimosOPNF},
                                                   {"TotalTroco", TotalTroco}};
  for (const auto& [chave, valor] : totais)
    if (valor > -1) Linha(r, chave, Valor(valor));

  if (fTodasAliquotas.Count() > 0) {
    r += std::string(CRLF) + "[Aliquotas]" + CRLF;
    for (int i = 0; i < fTodasAliquotas.Count(); ++i) {
      const TVozuECFAliquota* a = fTodasAliquotas[i];
      // Rounding comes before the cast because the product may fall just short: 4.35 * 100 is
      // 434.99... in binary, and a bare cast would give 434. As second rate of kind 'T' it gets
      // the key 02T0435, where 02 is the place in the list, not Sequencia.
      const auto centesimos = static_cast<int64_t>(ArredondarECF(a->Aliquota * 100, 0));
      Linha(r, Zeros(i + 1, 2) + a->Tipo() + Zeros(centesimos, 4), Valor(a->Total));
    }
  }

  r += std::string(CRLF) + "[OutrasICMS]" + CRLF;
  const std::pair<const char*, double> outras[] = {
      {"TotalICMS", TotalICMS},
      {"TotalISSQN", TotalISSQN},
      {"TotalSubstituicaoTributaria", TotalSubstituicaoTributaria},
      {"TotalNaoTributado", TotalNaoTributado},
      {"TotalIsencao", TotalIsencao},
      {"TotalSubstituicaoTributariaISSQN", TotalSubstituicaoTributariaISSQN},
      {"TotalNaoTributadoISSQN", TotalNaoTributadoISSQN},
      {"TotalIsencaoISSQN", TotalIsencaoISSQN}};
  for (const auto& [chave, valor] : outras)
    if (valor > -1) Linha(r, chave, Valor(valor));

  if (fTotalizadoresNaoFiscais.Count() > 0) {
    r += std::string(CRLF) + "[NaoFiscais]" + CRLF;
    // The totals of all entries come first, then a second pass writes their counters, keyed by the
    // description without the index.
    for (const auto* c : fTotalizadoresNaoFiscais) Linha(r, ChaveTabela(c->Indice, c->Descricao), Valor(c->Total));
    for (const auto* c : fTotalizadoresNaoFiscais) Linha(r, "CON_" + c->Descricao, Zeros(c->Contador, 4));
  }
  // Written with or without the section above. The next section adds a line break of its own, so
  // two blank lines stand before it.
  r += CRLF;

  if (fRelatoriosGerenciais.Count() > 0) {
    r += std::string(CRLF) + "[RelatoriosGerenciais]" + CRLF;
    for (const auto* g : fRelatoriosGerenciais) Linha(r, ChaveTabela(g->Indice, g->Descricao), Zeros(g->Contador, 4));
  }
  if (fMeiosDePagamento.Count() > 0) {
    r += std::string(CRLF) + "[MeiosDePagamento]" + CRLF;
    for (const auto* f : fMeiosDePagamento) Linha(r, ChaveTabela(f->Indice, f->Descricao), Valor(f->Total));
  }
  return r;
}

}  // namespace vero::fiscal_printer
