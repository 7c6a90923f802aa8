// The coupon of the software printer: record texts, limits, the subtotal
// discount's distribution over the rates and its INI sections read back.

#include <gtest/gtest.h>

#include "VirtualTeste.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/IniFile.h"

namespace vero::fiscal_printer::teste {
namespace {

using vero::rtl::TMemIniFile;

// Builds a rate without programming it in the printer. The index is the plain number, \"7\" for
// sequence 7, with no leading zero.
TVozuECFAliquota Aliquota(uint8_t ASequencia, double APercentual, char ATipo) {
  TVozuECFAliquota a;
  a.Sequencia = ASequencia;
  a.Indice = vero::rtl::IntToStr(ASequencia);
  a.Aliquota = APercentual;
  a.SetTipo(ATipo);
  return a;
}

// Exercises the coupon by itself: the driver is not activated, so no memory file or document state
// takes part. The coupon reference belongs to the component, which is therefore declared before
// it.
struct VirtualCupom : ::testing::Test {
  TComponenteTeste componente;
  TVozuECFVirtualClassCupom& cupom = componente.Driver().Cupom();
  TVozuECFAliquota t18 = Aliquota(7, 18, 'T');
  TVozuECFAliquota t7 = Aliquota(8, 7, 'T');
  TVozuECFAliquota s5 = Aliquota(9, 5, 'S');
};

TEST_F(VirtualCupom, ItemTextHasNineBarredFieldsWithAPointWhateverTheProcessSeparator) {
  auto& fs = vero::rtl::DefaultFormatSettings();
  const char antes = fs.DecimalSeparator;
  fs.DecimalSeparator = ',';
  auto* item = cupom.AdicionaItem("789", "ARROZ", 2, 3.5, 0, t18, "UN", -1);
  const std::string texto = item->GetAsString();
  // The process-wide separator is restored before the check, so a mismatch here cannot leave the
  // comma behind for other tests.
  fs.DecimalSeparator = antes;
  // The last field is the rate's position counted from zero: sequence 7 is written as 6. The
  // discount field is 0 because none was given yet.
  EXPECT_EQ(texto, "1|789|ARROZ|2|3.5|0|UN|-1|6|");
}

TEST_F(VirtualCupom, RecordTextsReadBackWithEitherSeparatorAndShortTextsChangeNothing) {
  TVozuECFVirtualClassItemCupom item(&cupom);
  // One text mixes comma and point on purpose, since a record may have been written under either
  // separator.
  item.SetAsString("3|11|FEIJAO|1,5|2.25|-0,1|KG|4|6|");
  EXPECT_EQ(item.Sequencia, 3);
  EXPECT_DOUBLE_EQ(item.Qtd, 1.5);
  EXPECT_DOUBLE_EQ(item.ValorUnit, 2.25);
  EXPECT_DOUBLE_EQ(item.DescAcres, -0.1);
  EXPECT_EQ(item.Unidade, "KG");
  // One field short of the nine needed, so the whole text is ignored without an exception and the
  // earlier description stays.
  item.SetAsString("9|1|X|1|1|0|UN|1|");  // eight fields
  EXPECT_EQ(item.Descricao, "FEIJAO");
  EXPECT_THROW(item.SetAsString("3|11|FEIJAO|um|2|0|KG|4|6|"), vero::rtl::EConvertError);
  EXPECT_EQ(item.Codigo, "11") << "a malformed text changes nothing";

  struct Caso {
    const char* texto;
    bool lido;
    char tipo;
  };
  // The number of fields decides first: three are too few, four leave the kind at its default, and
  // the fifth counts only when it is S. Another letter, such as X, falls back to T.
  const Caso casos[] = {
      {"0|18|100|", false, 'T'},  // three fields: ignored
      {"1|5|10|0|", true, 'T'},   // four: kind "T"
      {"2|5|10|0|S|", true, 'S'},
      {"3|5|10|0|X|", true, 'T'},
  };
  for (const auto& c : casos) {
    TVozuECFVirtualClassAliquotaCupom a;
    // Marker values that do not occur in the texts, so an ignored text can be told from one that
    // was read.
    a.PosAliquota = -1;
    a.Tipo = '?';
    a.SetAsString(c.texto);
    EXPECT_EQ(a.PosAliquota != -1, c.lido) << c.texto;
    if (c.lido) {
      EXPECT_EQ(a.Tipo, c.tipo) << c.texto;
    }
  }
}

TEST_F(VirtualCupom, SaleAndNonFiscalEntriesDoNotMix) {
  cupom.AdicionaItem("1", "A", 1, 1, 0, t18, "UN", 0);
  EXPECT_EQ(MensagemDe([&] { cupom.AdicionaCNF(10000, "", 0); }), "Cupom de venda já iniciado");
  // Clearing the coupon also clears its kind, so the same object may then take non-fiscal entries.
  cupom.Limpar();
  cupom.AdicionaCNF(10000, "", 0);
  EXPECT_EQ(MensagemDe([&] { cupom.AdicionaItem("1", "A", 1, 1, 0, t18, "UN", 0); }), "Cupom Não Fiscal já iniciado");
}

TEST_F(VirtualCupom, NineHundredNinetyNineItemsAndPaymentsAtMost) {
  // Item 999 is still accepted and the thousandth is refused, which keeps the sequence within
  // three digits.
  for (int i = 0; i < 999; ++i) cupom.AdicionaItem("1", "A", 1, 0.01, 0, t18, "UN", 0);
  EXPECT_EQ(cupom.Itens().Last()->Sequencia, 999);
  EXPECT_EQ(MensagemDe([&] { cupom.AdicionaItem("1", "A", 1, 0.01, 0, t18, "UN", 0); }),
            "Máximo de Itens já atingido (999)");
  // 998 payments plus the change line make 999, so the next payment is the one refused.
  for (int i = 0; i < 998; ++i) cupom.AdicionaPagamento(0.01, "", 1);
  cupom.AdicionaPagamento(-0.01, "TROCO", 0);  // the change line counts too
  EXPECT_EQ(MensagemDe([&] { cupom.AdicionaPagamento(0.01, "", 1); }), "Máximo de Pagamentos já atingido (999)");
}

TEST_F(VirtualCupom, NegativePaymentIsStoredPositiveAndPaysNothing) {
  cupom.AdicionaPagamento(5, "", 1);
  auto* p = cupom.AdicionaPagamento(-2.5, "TROCO", 0);
  EXPECT_DOUBLE_EQ(p->ValorPago, 2.5);
  // Coupon totals are integers in ten-thousandths: 5.00 is 50000. The change of 2.50 is kept as a
  // line but left out of the amount paid.
  EXPECT_EQ(cupom.TotalPago(), 50000);
}

TEST_F(VirtualCupom, CancelledItemKeepsItsPlaceAndIsLeftOutWhenReadBack) {
  cupom.AdicionaItem("1", "A", 2, 5, 0, t18, "UN", 0);
  cupom.AdicionaItem("2", "B", 1, 3, 0, t18, "UN", 0);
  // Cancelling sets the quantity to zero instead of removing the entry, so later items keep their
  // numbers. What remains is 1 x 3.00, or 30000.
  cupom.CancelaItem(1);
  ASSERT_EQ(cupom.Itens().Count(), 2);
  EXPECT_EQ(cupom.Itens()[0]->Sequencia, 1);
  EXPECT_DOUBLE_EQ(cupom.Itens()[0]->Qtd, 0);
  EXPECT_DOUBLE_EQ(cupom.Itens()[0]->ValorUnit, 5);
  EXPECT_EQ(cupom.Subtotal(), 30000);

  TMemIniFile ini;
  cupom.GravarINI(ini);
  cupom.Limpar();
  cupom.LerINI(ini);
  // The cancelled item still takes its place after the round trip, with nothing added to the
  // subtotal.
  EXPECT_EQ(cupom.Itens().Count(), 2);
  EXPECT_EQ(cupom.Subtotal(), 30000);
  EXPECT_EQ(MensagemDe([&] { cupom.CancelaItem(3); }), "Item (003) fora da Faixa.");
}

// Shares 10.00 over sales of 100 and 50. The exact parts are 6.666... and 3.333..., so in cents
// they must be settled as 6.67 and 3.33 to add up to exactly 10.00, leaving 140.00 to pay.
TEST_F(VirtualCupom, SubtotalDiscountSharesAndTheRestGoesToTheLargestRate) {
  cupom.AdicionaItem("1", "A", 1, 100, 0, t18, "UN", 0);
  cupom.AdicionaItem("2", "B", 1, 50, 0, t7, "UN", 0);
  cupom.AplicaDescontoAcrescimoSubTotal(-100000);
  EXPECT_DOUBLE_EQ(cupom.Aliquotas()[0]->DescAcres, -6.67);
  EXPECT_DOUBLE_EQ(cupom.Aliquotas()[1]->DescAcres, -3.33);
  EXPECT_EQ(cupom.DescontoAcrescimo(), -100000);
  EXPECT_EQ(cupom.Subtotal(), 1400000);
  // The same value again is accepted; another one is not.
  cupom.AplicaDescontoAcrescimoSubTotal(-100000);
  EXPECT_EQ(MensagemDe([&] { cupom.AplicaDescontoAcrescimoSubTotal(-50000); }),
            "Desconto/Acrescimo de SubTotal já foi informado");
}

TEST_F(VirtualCupom, RestOfAnEvenSplitGoesToTheGreaterRateThenTheEarlierOne) {
  struct Caso {
    double p1, p2;
    int recebe;
  };
  // With equal sales the rate decides: 18 wins over 7 in either position, and for 12 against 12
  // the first one receives the cent.
  for (const Caso c : {Caso{7, 18, 1}, Caso{18, 7, 0}, Caso{12, 12, 0}}) {
    // Needed in each round, because a coupon accepts no second subtotal discount of another value
    // and would also keep the former items.
    cupom.Limpar();
    cupom.AdicionaItem("1", "A", 1, 10, 0, Aliquota(7, c.p1, 'T'), "UN", 0);
    cupom.AdicionaItem("2", "B", 1, 10, 0, Aliquota(8, c.p2, 'T'), "UN", 0);
    cupom.AplicaDescontoAcrescimoSubTotal(-100);  // -0.01: shares 0, the cent goes to one rate
    EXPECT_DOUBLE_EQ(cupom.Aliquotas()[c.recebe]->DescAcres, -0.01) << c.p1 << "/" << c.p2;
    EXPECT_DOUBLE_EQ(cupom.Aliquotas()[1 - c.recebe]->DescAcres, 0) << c.p1 << "/" << c.p2;
    EXPECT_EQ(cupom.SubTotalGeral(), 199900);
  }
}

TEST_F(VirtualCupom, IssqnShareGoesToItsOwnTotals) {
  cupom.AdicionaItem("1", "A", 1, 100, 0, t18, "UN", 0);
  cupom.AdicionaItem("2", "S", 1, 100, 0, s5, "UN", 0);
  cupom.AplicaDescontoAcrescimoSubTotal(-20000);
  // The 2.00 discount is halved between equal sales, 1.00 for each kind of tax, so the service
  // subtotal falls from 100.00 to 99.00.
  EXPECT_EQ(cupom.DescontoAcrescimo(), -10000);
  EXPECT_EQ(cupom.DescontoAcrescimoISSQN(), -10000);
  EXPECT_EQ(cupom.SubTotalISSQN(), 990000);
}

TEST_F(VirtualCupom, EveryEntryIsReadBackPastAHundred) {
  for (int i = 0; i < 120; ++i) cupom.AdicionaCNF(10000, "E", i);
  TMemIniFile ini;
  cupom.GravarINI(ini);
  // The key has grown to three digits; a reader that stopped after two-digit keys would lose the
  // last twenty entries.
  EXPECT_TRUE(ini.ValueExists("Cupom_Comprovantes_Nao_Fiscais", "119"));
  cupom.Limpar();
  cupom.LerINI(ini);
  ASSERT_EQ(cupom.CNF().Count(), 120);
  EXPECT_EQ(cupom.CNF()[119]->PosCNF, 119);
  EXPECT_EQ(cupom.Subtotal(), 120 * 10000);

  TMemIniFile rates;
  // Writes keys 00 to 99 and then 100 to 109, so the reader must accept two-digit keys and still
  // go on past them.
  for (int i = 0; i < 110; ++i)
    rates.WriteString("Cupom_Aliquotas", (i < 10 ? "0" : "") + std::to_string(i), vero::rtl::IntToStr(i) + "|1|1|0|T|");
  cupom.LerINI(rates);
  EXPECT_EQ(cupom.Aliquotas().Count(), 110);
}

TEST_F(VirtualCupom, IniSectionsRebuildTheTotals) {
  cupom.ChaveCupom = "K-1";
  cupom.AdicionaItem("1", "A", 3, 2.5, 0, t18, "UN", 0);
  cupom.AdicionaItem("2", "S", 1, 4, 0, s5, "UN", 0);
  cupom.AplicaDescontoAcrescimoItem(1, -0.5);
  cupom.AplicaDescontoAcrescimoSubTotal(-10000);
  cupom.AdicionaPagamento(20, "", 1);
  cupom.AdicionaPagamento(-10.5, "TROCO", 0);
  // Taken before saving, so the totals rebuilt from the sections are compared with those the live
  // coupon had, including the shared subtotal discount.
  const int64_t subtotal = cupom.Subtotal(), issqn = cupom.SubTotalISSQN(), pago = cupom.TotalPago();

  TMemIniFile ini;
  cupom.GravarINI(ini);
  // The item's own discount of 0.50 is in its record, but its share of the subtotal discount is
  // not; that has to come back from another section.
  EXPECT_EQ(ini.ReadString("Cupom_Items", "000", ""), "1|1|A|3|2.5|-0.5|UN|0|6|");
  cupom.Limpar();
  cupom.LerINI(ini);
  EXPECT_EQ(cupom.ChaveCupom, "K-1");
  EXPECT_EQ(cupom.Subtotal(), subtotal);
  EXPECT_EQ(cupom.SubTotalISSQN(), issqn);
  EXPECT_EQ(cupom.TotalPago(), pago);
  // The change line comes back as a line of its own, yet the paid total above shows that it still
  // does not count as money received.
  EXPECT_EQ(cupom.Pagamentos().Count(), 2);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
