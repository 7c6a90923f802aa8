// The software printer's documents: the sale with its discounts, change and
// cancellations, readings, reports, linked and non-fiscal receipts, and
// the hooks each one calls.

#include <gtest/gtest.h>

#include "VirtualTeste.h"

namespace vero::fiscal_printer::teste {
namespace {

// Runs documents on an activated printer with two added rates, one for goods and one for services.
// The helpers name the table positions the tests use most, and each test gets a new memory folder.
struct VirtualDocumentos : ::testing::Test {
  ImpressoraVirtual p;
  TECFVirtualTeste& ecf = p.ecf;

  void SetUp() override {
    ecf.Ativar();
    ecf.ProgramaAliquota(18, 'T');  // "07"
    ecf.ProgramaAliquota(5, 'S');   // "08"
    // Activation and programming are setup, so what they recorded is dropped and the tests can
    // compare the whole hook list.
    ecf.ganchos.clear();
  }
  // Codes start at 01 and the table at index 0, so rate \"07\" is entry 6.
  TVozuECFAliquota& T18() { return *ecf.Aliquotas()[6]; }
  TVozuECFFormaPagamento& Forma(int i) { return *ecf.FormasPagamento()[i]; }
  // Sells 2 x 3.50 at 18 % with a 10 % discount and subtotals it: 6.30 to pay.
  void VendaComDesconto() {
    ecf.AbreCupom();
    ecf.VendeItem("789", "ARROZ", "07", 2, 3.5, 10, "UN", "%", "D");
    ecf.SubtotalizaCupom(0, "OBRIGADO");
  }
};

// Follows one sale from opening to closing and checks two kinds of total: the grand total and
// gross sales take the full 7.00, while the rate total and the coupon take the 6.30 left after the
// discount.
TEST_F(VirtualDocumentos, SaleWithAPercentDiscountPaidWithChange) {
  ecf.Consumidor().Nome = "ANA";
  ASSERT_FALSE(ecf.Consumidor().GetEnviado());
  VendaComDesconto();
  EXPECT_TRUE(ecf.Consumidor().GetEnviado()) << "opening the coupon sends the consumer";
  auto& item = *ecf.Cupom().Itens()[0];
  EXPECT_DOUBLE_EQ(item.TotalBruto(), 7.00);
  EXPECT_DOUBLE_EQ(item.DescAcres, -0.70);
  EXPECT_EQ(ecf.Cupom().Subtotal(), 63000);
  EXPECT_DOUBLE_EQ(ecf.TotalDescontos, 0.70);
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 7.00);
  EXPECT_DOUBLE_EQ(ecf.VendaBruta, 7.00);
  EXPECT_DOUBLE_EQ(T18().Total, 6.30);

  ecf.EfetuaPagamento("01", 10, "");
  // The method receives the whole 10.00 tendered and the change method the 3.70 given back; the
  // difference is the 6.30 of the sale.
  EXPECT_DOUBLE_EQ(Forma(1).Total, 10.00);
  EXPECT_DOUBLE_EQ(Forma(0).Total, 3.70);
  ASSERT_EQ(ecf.Cupom().Pagamentos().Count(), 2);
  EXPECT_EQ(ecf.Cupom().Pagamentos()[1]->GetAsString(), "0|3.7|TROCO|");
  // Once the total is covered no more payment is accepted, however small.
  EXPECT_EQ(MensagemDe([&] { ecf.EfetuaPagamento("01", 1, ""); }),
            "Total pago já foi atingido Cupom deve ser encerrado");
  // The single line feed reaches the closing hook as a carriage return and line feed, as the last
  // expected text below shows.
  ecf.FechaCupom("VOLTE\nSEMPRE", 2);
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
  EXPECT_EQ(ecf.NumCupom, 1);
  EXPECT_EQ(ecf.NumCCF, 1);

  // The sale hook still shows a zero discount: the item is recorded first and the discount follows
  // as an operation with its own hook.
  const std::vector<std::string> esperados = {
      "AbreDocumento COO=1",
      "VendeItem 1|789|ARROZ|2|3.5|0|UN|-1|6|",
      "DescontoAcrescimoItemAnterior 1 10",
      "SubtotalizaCupom OBRIGADO",
      "EfetuaPagamento 1|10||",
      "FechaCupom VOLTE\r\nSEMPRE 2",
  };
  EXPECT_EQ(ecf.ganchos, esperados);
}

TEST_F(VirtualDocumentos, ADiscountGivenAsAValuePassesNoPercentage) {
  ecf.AbreCupom();
  ecf.VendeItem("789", "ARROZ", "07", 2, 3.5, 0.70, "UN", "$", "D");
  EXPECT_DOUBLE_EQ(ecf.Cupom().Itens()[0]->DescAcres, -0.70);
  // The hook is given 0 as the percentage, which is how it can tell a value discount from a
  // percent one; the amount is in the item.
  EXPECT_EQ(ecf.ganchos.back(), "DescontoAcrescimoItemAnterior 1 0");
}

TEST_F(VirtualDocumentos, DiscountsAndSurchargesOfAHundredPercentAreRefused) {
  struct Caso {
    double valor;
    const char* letra;
    const char* esperado;
  };
  // Tests both sides of the limit for each direction: 99.99 passes and 100 is refused.
  const Caso casos[] = {
      {100, "D", "DESCONTO maior do que 99,99%"},
      {100, "A", "ACRESCIMO maior do que 99,99%"},
      {99.99, "D", "(nada)"},
      {99.99, "A", "(nada)"},
  };
  for (const auto& c : casos) {
    ecf.AbreCupom();
    ecf.VendeItem("1", "A", "07", 1, 10);
    EXPECT_EQ(MensagemDe([&] { ecf.DescontoAcrescimoItemAnterior(c.valor, c.letra, "%"); }), c.esperado)
        << c.valor << c.letra;
    // Returns the printer to the free state, whether or not the discount was accepted, so the next
    // round can open a coupon.
    ecf.CancelaCupom();
  }
}

TEST_F(VirtualDocumentos, ASurchargeMovesTheGrandTotalAndItsCancellationMovesItBack) {
  ecf.AbreCupom();
  ecf.VendeItem("1", "A", "07", 1, 10);
  ecf.DescontoAcrescimoItemAnterior(1.5, "A", "$");
  // A surcharge raises the grand total, 10 + 1.5 = 11.5, unlike a discount, which leaves it alone.
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 11.5);
  EXPECT_DOUBLE_EQ(ecf.TotalAcrescimos, 1.5);
  EXPECT_EQ(MensagemDe([&] { ecf.DescontoAcrescimoItemAnterior(1, "D", "$"); }), "Item (001) já recebeu Acréscimo.");
  // Number 0 stands for the last item sold: the hook is told item 1. Cancelling takes the 1.50 out
  // of the grand total again.
  ecf.CancelaDescontoAcrescimoItem(0, "A");
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 10);
  EXPECT_DOUBLE_EQ(ecf.TotalAcrescimos, 0);
  EXPECT_DOUBLE_EQ(T18().Total, 10);
  EXPECT_EQ(ecf.ganchos.back(), "CancelaDescontoAcrescimoItem 1 A");
  EXPECT_EQ(MensagemDe([&] { ecf.CancelaDescontoAcrescimoItem(1); }),
            "Item (001) não possui Desconto ou Acréscimo.");
}

TEST_F(VirtualDocumentos, ACancelledItemDiscountLeavesTheDiscountTotal) {
  ecf.AbreCupom();
  ecf.VendeItem("1", "A", "07", 1, 10, 2, "UN", "$", "D");
  ASSERT_DOUBLE_EQ(ecf.TotalDescontos, 2);
  // The kind is left out here and the discount is still found, so the default must match a
  // discount.
  ecf.CancelaDescontoAcrescimoItem(1);
  EXPECT_DOUBLE_EQ(ecf.TotalDescontos, 0);
  EXPECT_EQ(ecf.Cupom().Subtotal(), 100000);
  EXPECT_DOUBLE_EQ(T18().Total, 10);
}

// Cancels a discounted goods item while a service item remains. The discount of 1.00 is taken back
// too, so 10.00 rather than 9.00 counts as cancelled, and the rate total returns to zero.
TEST_F(VirtualDocumentos, ItemCancellationCountsAsCancelledInAnOpenCoupon) {
  ecf.AbreCupom();
  ecf.VendeItem("1", "A", "07", 1, 10, 1, "UN", "$", "D");
  ecf.VendeItem("2", "S", "08", 1, 4);
  ecf.CancelaItemVendido(1);
  EXPECT_EQ(ecf.ganchos.back(), "CancelaItemVendido 1") << "the hook runs before the change";
  EXPECT_DOUBLE_EQ(ecf.CuponsCanceladosEmAbertoTotal, 10) << "the gross amount of a discounted item";
  EXPECT_DOUBLE_EQ(ecf.TotalDescontos, 0);
  EXPECT_DOUBLE_EQ(T18().Total, 0);
  // Both gross sales stay in the grand total, 10 + 4; cancelling an item does not lower it.
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 14);
  // The goods subtotal and the service subtotal are separate, so one is zero while the other still
  // holds 4.00.
  EXPECT_EQ(ecf.Cupom().Subtotal(), 0);
  EXPECT_EQ(ecf.Cupom().SubTotalISSQN(), 40000);
  EXPECT_EQ(MensagemDe([&] { ecf.CancelaItemVendido(1); }), "Item (001) já foi cancelado.");
  EXPECT_EQ(MensagemDe([&] { ecf.CancelaItemVendido(3); }), "Item (003) fora da Faixa.");
}

TEST_F(VirtualDocumentos, ClosingNeedsThePaidTotal) {
  VendaComDesconto();
  // One cent short of 6.30, the smallest gap that must still prevent closing.
  ecf.EfetuaPagamento("01", 6.29, "");
  EXPECT_EQ(MensagemDe([&] { ecf.FechaCupom(); }), "Total Pago é inferior ao Total do Cupom");
  ecf.EfetuaPagamento("01", 5, "");
  ecf.FechaCupom();
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
}

// Goes through the refusals in the order the states are reached: no document, an open sale, then
// payment. The actions are stored and run later against the printer's state at that moment.
TEST_F(VirtualDocumentos, SaleRefusals) {
  struct Caso {
    const char* nome;
    std::function<void()> acao;
    std::string esperado;
  };
  const std::vector<Caso> antes = {
      {"sell closed", [&] { ecf.VendeItem("1", "A", "07", 1, 1); }, "O Estado nao é \"VENDA\" Cupom não Aberto"},
      {"pay closed", [&] { ecf.EfetuaPagamento("01", 1); }, "O Estado nao é \"PAGAMENTO\""},
      {"close closed", [&] { ecf.FechaCupom(); }, "O Estado nao é \"PAGAMENTO\", não houve SubTotal"},
      {"cancel nothing", [&] { ecf.CancelaCupom(); }, "Último Documento não é Cupom"},
  };
  for (const auto& c : antes) EXPECT_EQ(MensagemDe(c.acao), c.esperado) << c.nome;

  // The coupon must be open first, or the cases below would all fail with the state message
  // instead of their own.
  ecf.AbreCupom();
  const std::vector<Caso> aberto = {
      {"no qty", [&] { ecf.VendeItem("1", "A", "07", 0, 1); }, "Erro. Parâmetros inválidos."},
      {"no code", [&] { ecf.VendeItem("", "A", "07", 1, 1); }, "Erro. Parâmetros inválidos."},
      {"bad rate", [&] { ecf.VendeItem("1", "A", "99", 1, 1); }, "Aliquota 99 Inválida"},
      {"bar", [&] { ecf.VendeItem("1", "A|B", "07", 1, 1); }, "Descrição não pode conter \"|\" ou quebra de linha"},
      {"line", [&] { ecf.VendeItem("1\n2", "A", "07", 1, 1); }, "Código não pode conter \"|\" ou quebra de linha"},
      {"no item", [&] { ecf.DescontoAcrescimoItemAnterior(1); }, "Nenhum Item foi vendido ainda"},
      {"empty subtotal", [&] { ecf.SubtotalizaCupom(); }, "Nenhum Item foi vendido ainda"},
  };
  for (const auto& c : aberto) EXPECT_EQ(MensagemDe(c.acao), c.esperado) << c.nome;
  // A refused sale must leave no trace; this also shows that the empty-coupon refusals were tested
  // on a coupon that really had no items.
  EXPECT_EQ(ecf.Cupom().Itens().Count(), 0);

  ecf.VendeItem("1", "A", "07", 1, 10);
  // Moves the coupon into payment, the state in which the method code is examined.
  ecf.SubtotalizaCupom();
  const std::vector<Caso> pagando = {
      {"no method", [&] { ecf.EfetuaPagamento("77", 1); }, "Forma de Pagamento 77 Inválida"},
      {"change method", [&] { ecf.EfetuaPagamento("00", 1); },
       "Forma de Pagamento 00-TROCO não pode ser usada para Pagamentos"},
  };
  for (const auto& c : pagando) EXPECT_EQ(MensagemDe(c.acao), c.esperado) << c.nome;
}

// The 10.00 discount is split 6.67 and 3.33, so the rate totals become 100 - 6.67 = 93.33 and 50 -
// 3.33 = 46.67, which add up to the 140.00 to pay.
TEST_F(VirtualDocumentos, SubtotalDiscountIsSharedOverTheRatesTotals) {
  ecf.ProgramaAliquota(7, 'T');  // "09"
  ecf.AbreCupom();
  ecf.VendeItem("1", "A", "07", 1, 100);
  ecf.VendeItem("2", "B", "09", 1, 50);
  ecf.SubtotalizaCupom(-10);
  EXPECT_DOUBLE_EQ(ecf.GetSubTotal(), 140);
  EXPECT_DOUBLE_EQ(ecf.TotalDescontos, 10);
  EXPECT_DOUBLE_EQ(T18().Total, 93.33);
  EXPECT_DOUBLE_EQ(ecf.Aliquotas()[8]->Total, 46.67);
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 150) << "a discount does not move the grand total";
}

TEST_F(VirtualDocumentos, CancellingTheClosedCouponTakesANewNumber) {
  VendaComDesconto();
  ecf.EfetuaPagamento("01", 10, "");
  ecf.FechaCupom();
  // The sale's own hooks are dropped, so the last check proves that cancelling calls one hook and
  // opens no further document through AbreDocumento.
  ecf.ganchos.clear();
  ecf.CancelaCupom();
  // The sale was already closed with number 1, so its cancellation is a document of its own and
  // takes number 2.
  EXPECT_EQ(ecf.NumCupom, 2);
  EXPECT_EQ(ecf.CuponsCancelados, 1);
  EXPECT_EQ(ecf.CuponsCanceladosEmAberto, 0);
  // The 6.30 paid plus the 0.70 discount gives the gross 7.00 as the cancelled amount.
  EXPECT_DOUBLE_EQ(ecf.CuponsCanceladosTotal, 7.00) << "the discount is given back to the cancelled amount";
  EXPECT_DOUBLE_EQ(ecf.TotalDescontos, 0);
  EXPECT_DOUBLE_EQ(T18().Total, 0);
  // Payment and change are both reversed; undoing just one would leave the methods out of step
  // with the sales.
  EXPECT_DOUBLE_EQ(Forma(1).Total, 0);
  EXPECT_DOUBLE_EQ(Forma(0).Total, 0);
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 7) << "the grand total keeps the sale";
  EXPECT_EQ(ecf.GetNumCFC(), "000001");
  EXPECT_EQ(ecf.ganchos, std::vector<std::string>{"CancelaCupom"});
}

TEST_F(VirtualDocumentos, CancellingTheOpenCouponKeepsTheNumber) {
  ecf.AbreCupom();
  ecf.VendeItem("1", "A", "07", 1, 10);
  ecf.VendeItem("2", "S", "08", 1, 4);
  ecf.CancelaCupom();
  // The cancellation belongs to the document still open, so the counter does not move, and the
  // amounts go to the open-coupon totals, split between goods and services.
  EXPECT_EQ(ecf.NumCupom, 1);
  EXPECT_EQ(ecf.CuponsCanceladosEmAberto, 1);
  EXPECT_DOUBLE_EQ(ecf.CuponsCanceladosEmAbertoTotal, 10);
  EXPECT_DOUBLE_EQ(ecf.CuponsCanceladosEmAbertoTotalISSQN, 4);
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
}

TEST_F(VirtualDocumentos, TheHostMayRefuseACancellationAndNothingIsWritten) {
  VendaComDesconto();
  // Taken after the subtotal, so that the comparison covers the pending sale and not an empty
  // memory.
  const std::string antes = p.Memoria();
  int32_t numero = -1;
  double subtotal = 0;
  ecf.QuandoCancelarCupom = [&](int32_t ACOO, TVozuECFVirtualClassCupom& ACupom, bool& Permite) {
    numero = ACOO;
    // Converts from ten-thousandths: 63000 becomes 6.3.
    subtotal = static_cast<double>(ACupom.SubTotalGeral()) / 10000;
    Permite = false;
  };
  EXPECT_EQ(MensagemDe([&] { ecf.CancelaCupom(); }), "Cancelamento não permitido pela aplicação");
  EXPECT_EQ(numero, 1);
  EXPECT_DOUBLE_EQ(subtotal, 6.3);
  EXPECT_EQ(p.Memoria(), antes);
  // The coupon must remain exactly where it was, ready to be paid, once the host has refused.
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estPagamento);
}

// Gives the day some sales, a report and an X reading first, then separates what the reduction
// clears, such as gross sales and per-day counters, from what lives on, such as the grand total
// and the reduction count.
TEST_F(VirtualDocumentos, ZReductionZeroesTheDayAndKeepsTheCounters) {
  VendaComDesconto();
  ecf.EfetuaPagamento("01", 10, "");
  ecf.FechaCupom();
  ecf.AbreRelatorioGerencial(0);
  ecf.FechaRelatorio();
  ecf.LeituraX();
  ecf.ganchos.clear();
  ecf.ReducaoZ(45000.5);
  // The reduction hook runs before its document is numbered. Number 4 follows the sale, the report
  // and the X reading; the given date reaches the hook unchanged.
  EXPECT_EQ(ecf.ganchos, (std::vector<std::string>{"ReducaoZ 45000.5", "AbreDocumento COO=4"}));
  EXPECT_DOUBLE_EQ(ecf.VendaBruta, 0);
  EXPECT_DOUBLE_EQ(ecf.TotalDescontos, 0);
  EXPECT_DOUBLE_EQ(T18().Total, 0);
  EXPECT_DOUBLE_EQ(Forma(1).Total, 0);
  EXPECT_EQ(ecf.RelatoriosGerenciais()[0]->Contador, 0);
  EXPECT_EQ(ecf.NumCER, 0);
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 7);
  EXPECT_EQ(ecf.NumCCF, 1);
  EXPECT_EQ(ecf.NumGRG, 1);
  EXPECT_EQ(ecf.LeiturasX, 1);
  EXPECT_EQ(ecf.ReducoesZ, 1);
  // The clock still shows the day that was closed, so the printer is blocked and a second
  // reduction is refused.
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estBloqueada);
  EXPECT_EQ(MensagemDe([&] { ecf.ReducaoZ(); }), "Dia já foi fechado. Redução Z já emitida");
}

// An open coupon stops both operations. Cancelling it clears the state refusal, so the last case
// reaches the check of the report number.
TEST_F(VirtualDocumentos, ReductionAndReportsRefuseAnOpenDocument) {
  ecf.AbreCupom();
  EXPECT_EQ(MensagemDe([&] { ecf.ReducaoZ(); }), "O Estado não é \"LIVRE\" Cancele o último Documento");
  EXPECT_EQ(MensagemDe([&] { ecf.AbreRelatorioGerencial(1); }), "O Estado não é \"LIVRE\"");
  ecf.CancelaCupom();
  EXPECT_EQ(MensagemDe([&] { ecf.AbreRelatorioGerencial(5); }), "Relatório Gerencial 05 Inválido");
}

TEST_F(VirtualDocumentos, ManagementReportZeroOpensReportOne) {
  ecf.AbreRelatorioGerencial(0);
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estRelatorio);
  EXPECT_EQ(ecf.RelatoriosGerenciais()[0]->Contador, 1);
  EXPECT_EQ(ecf.NumGNF, 1);
  EXPECT_EQ(ecf.NumCER, 1);
  ecf.FechaRelatorio();
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
  // Zero is already replaced by 1 when the hook is called, and the report hook comes before the
  // document number is given out.
  EXPECT_EQ(ecf.ganchos, (std::vector<std::string>{"AbreRelatorioGerencial 1", "AbreDocumento COO=1", "FechaRelatorio"}));
}

TEST_F(VirtualDocumentos, LinkedReceiptNeedsAMethodThatAllowsItAndWasUsed) {
  std::string cartao = "CARTAO";
  // The flag allows linked receipts. The two methods differ later: card is used in the sale and
  // cheque is not, which separates not allowed from not used.
  ecf.ProgramaFormaPagamento(cartao, true);  // "02"
  std::string cheque = "CHEQUE";
  ecf.ProgramaFormaPagamento(cheque, true);  // "03"
  VendaComDesconto();
  ecf.EfetuaPagamento("01", 1, "");
  // 1.00 + 5.30 is exactly 6.30, so the coupon closes without change and the card has an amount of
  // its own.
  ecf.EfetuaPagamento("02", 5.30, "");
  ecf.FechaCupom();

  EXPECT_EQ(MensagemDe([&] { ecf.AbreCupomVinculado("", "02", "", 5.3); }), "COO inválido");
  EXPECT_EQ(MensagemDe([&] { ecf.AbreCupomVinculado("1", "01", "", 1); }),
            "Forma de Pagamento: 01-DINHEIRO não permite Vinculado");
  EXPECT_EQ(MensagemDe([&] { ecf.AbreCupomVinculado("1", "03", "", 1); }),
            "Forma de Pagamento: CHEQUE não foi utilizada no Cupom anterior");
  EXPECT_EQ(MensagemDe([&] { ecf.AbreCupomVinculado("1", "09", "", 1); }), "Posição de Pagamento: 09 inválida");
  ecf.ganchos.clear();
  ecf.AbreCupomVinculado("1", "02", "01", 5.3);
  // The coupon number arrives padded to six digits, followed by the previous coupon's total and
  // the amount of this method.
  EXPECT_EQ(ecf.ganchos.front(), "AbreCupomVinculado 000001 02 01 6.3 5.3");
  EXPECT_EQ(ecf.NumCDC, 1);
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estRelatorio);
}

// Follows a receipt of two entries of the same kind, cancels one and closes without a payment.
TEST_F(VirtualDocumentos, NonFiscalReceiptAndItsEntryCancellation) {
  ecf.AbreNaoFiscal("123", "ANA", "RUA X");
  ecf.RegistraItemNaoFiscal("02", 50, "FUNDO");
  ecf.RegistraItemNaoFiscal("02", 20, "");
  EXPECT_DOUBLE_EQ(ecf.ComprovantesNaoFiscais()[1]->Total, 70);
  ecf.CancelaItemNaoFiscal(2);
  // The entry's 20.00 leaves its table total and moves to the cancelled total, so 50.00 remains.
  EXPECT_DOUBLE_EQ(ecf.ComprovantesNaoFiscais()[1]->Total, 50);
  EXPECT_DOUBLE_EQ(ecf.CNFCanceladosTotal, 20);
  EXPECT_EQ(MensagemDe([&] { ecf.RegistraItemNaoFiscal("02", 0, ""); }), "Valor deve ser maior que Zero");
  EXPECT_EQ(MensagemDe([&] { ecf.RegistraItemNaoFiscal("07", 1, ""); }), "Comprovante Não Fiscal 07 Inválido");
  // An open non-fiscal receipt is not a sale, so selling is refused just as with no document open.
  EXPECT_EQ(MensagemDe([&] { ecf.VendeItem("1", "A", "07", 1, 1); }), "O Estado nao é \"VENDA\" Cupom não Aberto");
  ecf.FechaNaoFiscal("OBS");
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
  // Code \"02\" is written as position 1, counted from zero. Cancelling an entry and closing use
  // the same hooks as a sale coupon.
  const std::vector<std::string> esperados = {
      "AbreNaoFiscal 123/ANA/",          "AbreDocumento COO=1", "RegistraItemNaoFiscal 1|1|50|FUNDO|",
      "RegistraItemNaoFiscal 2|1|20||",  "CancelaItemVendido 2", "FechaCupom OBS 0",
  };
  EXPECT_EQ(ecf.ganchos, esperados);
  EXPECT_EQ(MensagemDe([&] { ecf.RegistraItemNaoFiscal("02", 1, ""); }), "Comprovante Não Fiscal não foi aberto");
}

// Cancellations of receipts have their own counter and amount; the counter for open sale coupons
// must stay at zero.
TEST_F(VirtualDocumentos, CancellingANonFiscalReceiptCountsItApart) {
  ecf.AbreNaoFiscal();
  ecf.RegistraItemNaoFiscal("01", 30, "");
  ecf.CancelaCupom();
  EXPECT_EQ(ecf.CNFCancelados, 1);
  EXPECT_DOUBLE_EQ(ecf.CNFCanceladosTotal, 30);
  EXPECT_DOUBLE_EQ(ecf.ComprovantesNaoFiscais()[0]->Total, 0);
  EXPECT_EQ(ecf.CuponsCanceladosEmAberto, 0);
}

TEST_F(VirtualDocumentos, SangriaIssuesAWholeReceiptOrChangesNothing) {
  const std::string antes = p.Memoria();
  // The name is looked up before a document is opened, so an unknown one uses no number and writes
  // nothing.
  EXPECT_EQ(MensagemDe([&] { ecf.Sangria(10, "", "RETIRADA", "DINHEIRO", 0); }),
            "Não existe nenhum Comprovante Não Fiscal cadastrado como: \"RETIRADA\" ");
  EXPECT_EQ(p.Memoria(), antes);
  EXPECT_EQ(ecf.NumCupom, 0);

  // The lower-case name still finds the first receipt in the table, so the comparison ignores
  // case.
  ecf.Sangria(25, "FIM DO TURNO", "sangria", "DINHEIRO", 0);
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
  EXPECT_DOUBLE_EQ(ecf.ComprovantesNaoFiscais()[0]->Total, 25);
  EXPECT_EQ(ecf.NumCupom, 1);
  // A failing step cancels the half-made receipt.
  EXPECT_EQ(MensagemDe([&] { ecf.Sangria(0, "", "SANGRIA", "", 0); }), "Valor deve ser maior que Zero");
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
  // The receipt was open when the zero amount was refused, so it had already taken number 2;
  // cancelling it frees the printer but does not give the number back.
  EXPECT_EQ(ecf.NumCupom, 2);
}

TEST_F(VirtualDocumentos, AHookThatFailsUndoesTheWholeOperation) {
  ecf.AbreCupom();
  ecf.VendeItem("1", "A", "07", 1, 10);
  // Taken with one good item in the coupon, the state to which both failures below must return.
  const std::string antes = p.Memoria();
  ecf.falharEm = "VendeItem";
  // The second item also carries a discount, so the failure comes between two steps of one
  // operation and neither may remain in the totals.
  EXPECT_EQ(MensagemDe([&] { ecf.VendeItem("2", "B", "07", 1, 5, 1, "UN", "$", "D"); }), "papel acabou");
  EXPECT_EQ(ecf.Cupom().Itens().Count(), 1);
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 10);
  EXPECT_DOUBLE_EQ(T18().Total, 10);
  EXPECT_EQ(ecf.Cupom().Subtotal(), 100000);

  ecf.falharEm = "CancelaCupom";
  EXPECT_EQ(MensagemDe([&] { ecf.CancelaCupom(); }), "papel acabou");
  // The coupon is still open for sale after the failed cancellation, so the host can try again.
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estVenda);
  EXPECT_EQ(ecf.CuponsCanceladosEmAberto, 0);
  EXPECT_EQ(p.Memoria(), antes);
}

TEST_F(VirtualDocumentos, ASurchargeOnANonFiscalReceiptLeavesTheGrandTotal) {
  ecf.AbreNaoFiscal();
  ecf.RegistraItemNaoFiscal("02", 50, "");
  // Moves the receipt into payment although the surcharge of 5.00 has no rate to be shared over
  // and so is not applied.
  ecf.SubtotalizaNaoFiscal(5, "");
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estPagamento);
  EXPECT_DOUBLE_EQ(ecf.GetSubTotal(), 50) << "a receipt without rates takes no surcharge";
  EXPECT_DOUBLE_EQ(ecf.GrandeTotal, 0);
  EXPECT_DOUBLE_EQ(ecf.VendaBruta, 0);
  EXPECT_DOUBLE_EQ(ecf.TotalAcrescimos, 0);
  // Exactly 50.00 settles it, which confirms that the surcharge was not added to the amount due.
  ecf.EfetuaPagamentoNaoFiscal("01", 50, "");
  ecf.FechaNaoFiscal();
  EXPECT_EQ(ecf.Estado(), TVozuECFEstado::estLivre);
  // The payment method is shared with sales and does receive the money, even though gross sales
  // and the grand total stay at zero.
  EXPECT_DOUBLE_EQ(Forma(1).Total, 50);
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
