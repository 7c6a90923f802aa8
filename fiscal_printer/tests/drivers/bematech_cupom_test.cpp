// Receipts, documents, readings and tables through the fiscal-printer
// component with the Bematech model, judged by the simulated printer's
// own state and by the command bytes it received.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/drivers/BematechFixture.h"
#include "fiscal_printer/paf/VozuEAD.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;

// Fills fixed-width numeric fields with zeros. The width must not be negative: the cast would turn
// it into a huge size and the string constructor would throw.
std::string Z0(int n) { return std::string(static_cast<size_t>(n), '0'); }
// One zero byte as a string. A plain "\0" literal would convert to an empty string, because the
// conversion stops at the terminator, so expected commands holding a NUL are pieced together with
// this.
std::string Nul() { return std::string(1, '\0'); }

// Runs the callback on the simulated printer's fiscal state and hands back what it returns, so a
// test can change the state, check it in place, or fetch one counter from it.
template <class F>
auto Estado(BematechFixture& f, F&& g) {
  return f.sim->ComEstado(std::forward<F>(g));
}

// Follows one receipt from sale to cancellation: 2 x 10.50 = 21.00, plus 7.99 less 1.00, a third
// item of 5.00 that is cancelled, and 2.00 off the subtotal, which leaves 25.99 to pay.
TEST(BematechCupom, SaleWithConsumerDiscountsCancelAndChange) {
  BematechFixture f(true);
  f.ecf.Ativar();
  // Drops what the activation sent, so that the list taken after the close starts with this
  // receipt.
  f.Novos();
  f.ecf.AbreCupom("12345678909", "Fulano de Tal", "Rua A, 1");
  f.ecf.VendeItem("789", "Arroz", "18", 2, 10.50, 0, "UN");
  f.ecf.VendeItem("790", "Feijao", "12", 1, 7.99);
  f.ecf.DescontoAcrescimoItemAnterior(1.00, "D", "$", 2);
  f.ecf.VendeItem("791", "Errado", "18", 1, 5.00);
  f.ecf.CancelaItemVendido(3);
  // The sign picks the kind of adjustment: a negative value is a discount, a positive one a
  // surcharge.
  f.ecf.SubtotalizaCupom(-2.00);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 25.99);  // 21.00 + 7.99 - 1.00 - 2.00
  f.ecf.EfetuaPagamento("01", 30.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 30.00);
  f.ecf.FechaCupom("Volte sempre");

  auto cmds = f.Novos();
  // Looks for a command anywhere in the list, so these checks prove that it was sent but not in
  // what order or how many times.
  auto tem = [&](const std::string& c) { return std::find(cmds.begin(), cmds.end(), c) != cmds.end(); };
  // The consumer goes with the opening in the FS dialect and is not repeated at the close.
  EXPECT_TRUE(tem(Nul() + f.ecf.ECF().Consumidor().Documento.substr(0, 0) + std::string("12345678909") +
                  std::string(18, ' ') + "Fulano de Tal" + std::string(17, ' ') + "Rua A, 1" + std::string(72, ' ')));
  // The price has nine digits and the quantity seven, both with three decimals: 10.50 becomes
  // 000010500 and 2 becomes 0002000. The two ten-digit fields are the discount and the surcharge,
  // both zero here. The code and the description each end in a NUL.
  EXPECT_TRUE(tem("?01" "000010500" "0002000" + Z0(10) + Z0(10) + "01" + Z0(20) + "UN789" + Nul() + "Arroz" + Nul()));
  // An amount travels as eight digits of cents after the three-digit item number, so 1.00 on item
  // 2 is 002 and 00000100.
  EXPECT_TRUE(tem("]D002" "00000100"));
  // The literal is split on purpose: a hex escape takes every hex digit that follows it, so
  // "\x1F0003" would be read as a single character.
  EXPECT_TRUE(tem("\x1F" "0003"));
  EXPECT_TRUE(tem("\x20" "d00000000000200"));
  // Payment method 01, then the amount as fourteen digits of cents.
  EXPECT_TRUE(tem("H01" "00000000003000"));
  EXPECT_TRUE(tem("\x22" "Volte sempre\n"));

  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    EXPECT_EQ(e.CCF, 1);
    // Change is 30.00 - 25.99 = 4.01, kept in cents like the other totals of the state.
    EXPECT_EQ(e.Dia.Troco, 401);
    EXPECT_EQ(e.Dia.Cancelamentos, 500);
    // Both discounts count: 1.00 on the item and 2.00 on the subtotal.
    EXPECT_EQ(e.Dia.Descontos, 300);
    // The subtotal discount also comes off the rate totals: 21.00 + 6.99 - 2.00 = 25.99. The sum
    // of the two rates is checked, not how the discount is split between them.
    EXPECT_EQ(e.Aliquotas[0].Total + e.Aliquotas[1].Total, 2599);
    // The method keeps the 30.00 handed over; the change is not taken off it.
    EXPECT_EQ(e.Formas[0].Total, 3000);
    return 0;
  });
  EXPECT_DOUBLE_EQ(f.ecf.GrandeTotal(), 33.99);  // every registered sale: 21.00 + 7.99 + 5.00
  EXPECT_DOUBLE_EQ(f.ecf.TotalCancelamentos(), 5.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalDescontos(), 3.00);
  EXPECT_DOUBLE_EQ(f.ecf.TotalTroco(), 4.01);
  EXPECT_EQ(f.ecf.NumCupom(), "000001");
  EXPECT_EQ(f.ecf.NumCCF(), "000001");

  // Cancelling the receipt just closed.
  f.ecf.CancelaCupom();
  // The cancelled receipt adds its net 25.99 to the 5.00 of the cancelled item, and the payment
  // total goes back to zero.
  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_EQ(e.CFC, 1);
    EXPECT_EQ(e.Dia.Cancelamentos, 500 + 2599);
    EXPECT_EQ(e.Formas[0].Total, 0);
    return 0;
  });
  EXPECT_THROW(f.ecf.CancelaCupom(), EVozuECFSemResposta);  // "Cancelamento já efetuado"
}

// A consumer named after the opening can no longer travel in the opening command, so the driver
// puts the data in front of the closing message.
TEST(BematechCupom, ConsumerIdentifiedLaterIsPrintedAtTheClose) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.IdentificaConsumidor("12345678909", "Fulano");
  f.ecf.VendeItem("1", "Pao", "18", 1, 1.00);
  f.ecf.SubtotalizaCupom(0);
  f.ecf.EfetuaPagamento("01", 1.00);
  f.Driver().Operador = "Maria";
  // Clears everything up to the payment, since the check below expects the closing command to be
  // the first one.
  f.Novos();
  f.Driver().FechaCupom("");
  const auto cmds = f.Novos();
  ASSERT_FALSE(cmds.empty());
  // Document and name take a line each, then a blank line and the operator. No address was given,
  // so there is no line for it, and the empty message adds no text.
  EXPECT_EQ(cmds[0], "\x22" "CNPJ/CPF: 12345678909\nNome: Fulano\n\nOperador: Maria\n");
}

TEST(BematechCupom, OpeningWithoutConsumerSendsOnlyTheCommandByte) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom();
  const auto cmds = f.Novos();
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(cmds[0], Nul());
  // With no consumer data in the opening command, the consumer must not be marked as sent.
  EXPECT_FALSE(f.ecf.ECF().Consumidor().Enviado);
}

// The item forms: the command the printer receives for each.
TEST(BematechCupom, ItemFormsByDialectAndValues) {
  // One sale and the exact bytes expected for it. fs selects the dialect, tipo says whether valor
  // is a percentage or an amount, and da whether it is a discount (D) or a surcharge (A). cmd is a
  // std::string because the FS forms contain NULs, where a plain char pointer would end.
  struct Caso {
    bool fs;
    double qtd, preco, valor;
    const char* tipo;
    const char* da;
    std::string cmd;
  } casos[] = {
      // ESC dialect, whole quantity and a two-decimal price: command 9.
      {false, 2, 1.5, 0, "%", "D",
       std::string("\x09") + "1            " + "Item" + std::string(25, ' ') + "01" + "0002" + "00000150" + "0000"},
      // Fractional quantity and a three-decimal price: command 56.
      {false, 2.5, 1.505, 0, "%", "D",
       std::string("\x38") + "1            " + "Item" + std::string(25, ' ') + "01" + "0002500" + "00001505" +
           "0000"},
      // An amount discount takes 8 digits.
      {false, 1, 10, 1.25, "$", "D",
       std::string("\x09") + "1            " + "Item" + std::string(25, ' ') + "01" + "0001" + "00001000" +
           "00000125"},
      // A percentage in the FS dialect travels as the amount: 3 × 10.00 × 5 % = 1.50.
      {true, 3, 10, 5, "%", "D",
       "?01" "000010000" "0003000" "0000000150" "0000000000" "01" + Z0(20) + "UN1" + Nul() + "Item" + Nul()},
      // A surcharge goes into the second field.
      {true, 1, 10, 0.5, "$", "A",
       "?01" "000010000" "0001000" "0000000000" "0000000050" "01" + Z0(20) + "UN1" + Nul() + "Item" + Nul()},
  };
  // Each case gets its own printer and receipt, so items or table readings from one case can't
  // affect the next.
  for (const auto& c : casos) {
    BematechFixture f(c.fs);
    f.ecf.Ativar();
    f.ecf.AbreCupom();
    f.Novos();
    f.ecf.VendeItem("1", "Item", "18", c.qtd, c.preco, c.valor, "", c.tipo, c.da);
    const auto cmds = f.Novos();
    ASSERT_FALSE(cmds.empty());
    // The last command is compared because the driver may read from the printer before selling.
    // Hex text keeps the control bytes readable when the check fails.
    EXPECT_EQ(Hex(cmds.back()), Hex(c.cmd)) << c.qtd << " " << c.preco;
  }
}

// With ArredondaItemMFD on, items go out in the ">I" form. When the printer answers that it
// doesn't know the command, the driver must sell the same item with the "?" form and clear the
// flag.
TEST(BematechCupom, RoundedItemFormFallsBackWhenThePrinterLacksIt) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.Driver().ArredondaItemMFD = true;
  // Loads the rate table before the list is cleared, so that its readings don't upset the exact
  // command counts below.
  f.ecf.CarregaAliquotas();
  f.Novos();
  f.ecf.VendeItem("7", "Leite", "18", 1, 4.5, 0.5, "LT", "$", "D");
  auto cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 1u);
  // Price and quantity carry three decimals and the discount two: 4.50 is 00004500, 1 is 0001000
  // and 0.50 is 00000050.
  EXPECT_EQ(cmds[0], ">I7             01LT0001000" "00004500" "00000050" + Nul() + "0000" + Nul() + "Leite" + Nul());
  // "Comando inexistente": the ordinary form goes out and the choice sticks.
  f.sim->ErroNoProximo(1, 0x04);
  f.ecf.VendeItem("7", "Leite", "18", 1, 4.5);
  cmds = f.Novos();
  // The first command is the refused ">I" form, the second the ordinary one sent in its place.
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[1].substr(0, 1), "?");
  EXPECT_FALSE(f.Driver().ArredondaItemMFD);
  // The refused command registered nothing: the receipt holds two items, not three.
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.NumUltimoItem(); }), 2);
}

// Without an item number the discount or surcharge goes to the last item
// sold, asked of the printer (register 12), never to an item "000".
TEST(BematechCupom, ItemDiscountWithoutNumberGoesToTheLastItem) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Arroz", "18", 1, 10.00);
  f.ecf.VendeItem("2", "Feijao", "18", 1, 20.00);
  f.Novos();
  f.ecf.DescontoAcrescimoItemAnterior(10, "D", "%");
  // An explicit item number of 0 means the same as leaving it out.
  f.ecf.DescontoAcrescimoItemAnterior(0.50, "A", "$", 0);
  const auto cmds = f.Novos();
  ASSERT_GE(cmds.size(), 2u);
  EXPECT_EQ(cmds.back(), "]A002" "00000050");
  // A percentage takes four digits with two decimals, so 10 % is 1000, while an amount takes eight
  // digits of cents.
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), "]D002" "1000"), cmds.end()) << ::testing::PrintToString(cmds);
  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_EQ(e.Itens()[0].Liquido(), 1000);
    EXPECT_EQ(e.Itens()[1].Desconto, 200);  // 10 % of 20.00
    EXPECT_EQ(e.Itens()[1].Acrescimo, 50);
    return 0;
  });
  // 10.00 + 20.00 - 2.00 + 0.50 = 28.50.
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 28.50);
}

// A value too wide for its field must raise an error, not be cut, since the fields are joined
// without separators and one extra digit would shift the rest of the command.
TEST(BematechCupom, FieldsThatDoNotFitAreRefusedBeforeSending) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 10);
  f.Novos();
  EXPECT_THROW(f.ecf.DescontoAcrescimoItemAnterior(100, "D", "%", 1), EVozuECFCMDInvalido);  // 10000 in 4 digits
  EXPECT_THROW(f.ecf.VendeItem("1", "Item", "18", 1, 1000000), EVozuECFCMDInvalido);        // price beyond 9 digits
  // With three decimals 10000 becomes 10000000, eight digits for a field of seven.
  EXPECT_THROW(f.ecf.VendeItem("1", "Item", "18", 10000, 1), EVozuECFCMDInvalido);          // the quantity limit
  // An empty list shows that the driver itself refused the values, before any command went out.
  EXPECT_TRUE(f.Novos().empty());
}

// In the ESC dialect, cancelling a receipt that has no items first sells a marker item of 0.01 and
// then sends the cancel command. The receipt must end up closed and counted once as cancelled.
TEST(BematechCupom, EscCancelOfAnEmptyReceiptSellsTheMarkerItemFirst) {
  BematechFixture f(false);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.Novos();
  f.ecf.CancelaCupom();
  const auto cmds = f.Novos();
  // The marker uses the whole-quantity item form: a 13-column code, a 29-column description, the
  // rate NN, quantity 1, a price of one cent and no discount.
  const std::string marcador = std::string("\x09") + "00000        " + "CUPOM SERA CANCELADO" + std::string(9, ' ') +
                               "NN" "0001" "00000001" "0000";
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), marcador), cmds.end());
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), "\x0E"), cmds.end());
  Estado(f, [](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.CFC, 1);
    return 0;
  });
}

TEST(BematechNaoFiscal, FsReceiptCommandByCommand) {
  BematechFixture f(true);
  f.ecf.Ativar();
  // Programs slot 3, which the item "03" below needs. The same slot is CNFs[2] in the state, whose
  // list counts from zero.
  Estado(f, [](TEstadoFiscal& e) { return e.ProgramaCNF(3, "Recebimento"); });
  f.Novos();
  f.ecf.AbreNaoFiscal("12345678909");
  f.ecf.RegistraItemNaoFiscal("03", 50.00);
  f.ecf.SubtotalizaNaoFiscal(-5.00);
  f.ecf.EfetuaPagamentoNaoFiscal("01", 45.00);
  f.ecf.FechaNaoFiscal();
  const auto cmds = f.Novos();
  // The document is padded to 29 columns and the amounts are fourteen digits of cents. The payment
  // uses the same H command as a fiscal receipt.
  std::vector<std::string> esperados = {"M12345678909" + std::string(18, ' '), "N03" "00000000005000",
                                        "Od00000000000500", "H01" "00000000004500"};
  for (const auto& e : esperados)
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), e), cmds.end()) << Hex(e);
  Estado(f, [](TEstadoFiscal& e) {
    // The totaliser keeps the full 50.00; the 5.00 off the subtotal doesn't reduce it.
    EXPECT_EQ(e.CNFs[2].Total, 5000);
    EXPECT_EQ(e.CNFs[2].Contador, 1);
    EXPECT_EQ(e.GNF, 1);
    return 0;
  });
}

// The ESC dialect has one command for the whole non-fiscal receipt, so the driver gathers the
// item, the adjustment and the payment and sends them at the close.
TEST(BematechNaoFiscal, EscReceiptIsHeldBackAndSentWhole) {
  BematechFixture f(false);
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreNaoFiscal();
  f.ecf.RegistraItemNaoFiscal("01", 20.00);
  f.ecf.SubtotalizaNaoFiscal(2.00);
  f.ecf.EfetuaPagamentoNaoFiscal("01", 22.00);
  // Nothing has gone to the printer but the table readings.
  for (const auto& c : f.Novos()) EXPECT_EQ(c[0], '\x1B') << Hex(c);  // the partial totals
  f.ecf.FechaNaoFiscal();
  const auto cmds = f.Novos();
  ASSERT_FALSE(cmds.empty());
  // The single command carries the totaliser, the final 20.00 + 2.00 = 22.00 and the name of the
  // payment method padded to 16 columns.
  EXPECT_EQ(cmds.back(), "\x19" "01" "00000000002200" "Dinheiro        ");
  // Here the surcharge is part of the totaliser, because the printer receives the final amount
  // alone.
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.CNFs[0].Total; }), 2200);

  // A second item is refused; a surcharge that leaves nothing prints nothing.
  f.ecf.AbreNaoFiscal();
  f.ecf.RegistraItemNaoFiscal("01", 5.00);
  EXPECT_THROW(f.Driver().RegistraItemNaoFiscal("01", 1.00), EVozuECFErro);
  // 5.00 - 6.00 is below zero, so the close must end without a command to the printer.
  f.Driver().SubtotalizaNaoFiscal(-6.00);
  f.Driver().EfetuaPagamentoNaoFiscal("01", 0);
  f.Novos();
  f.Driver().FechaNaoFiscal();
  EXPECT_TRUE(f.Novos().empty());
}

TEST(BematechVinculado, LinkedReceiptAfterACardPayment) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 10);
  f.ecf.SubtotalizaCupom(0);
  // Method 02 is the card, which the printer's table marks as allowing a linked receipt.
  f.ecf.EfetuaPagamento("02", 10.00);
  f.ecf.FechaCupom();
  f.Novos();
  f.ecf.AbreCupomVinculado("1", "02", 10.00);
  f.ecf.LinhaCupomVinculado("VIA DO CLIENTE");
  f.ecf.FechaRelatorio();
  const auto cmds = f.Novos();
  // The method's name fills 16 columns, the amount fourteen digits of cents, and the receipt
  // number "1" is filled up to six digits.
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), "BCartao          " "00000000001000" "000001"), cmds.end());
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), "CVIA DO CLIENTE\n"), cmds.end());
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.CDC; }), 1);
  // Index 09 is not in the payment table, so the driver has no name to send and raises an error.
  EXPECT_THROW(f.ecf.ECF().AbreCupomVinculado("1", "09", "", 1), EVozuECFErro);
}

TEST(BematechRelatorio, ManagementReportInBlocks) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreRelatorioGerencial(1);
  std::string longo;
  // Makes 10 lines of 28 characters and 20 of 29, line ends included: 860 in all, more than one
  // block can hold.
  for (int i = 0; i < 30; ++i) longo += "Linha " + std::to_string(i) + std::string(20, '.') + "\n";
  f.ecf.LinhaRelatorioGerencial(longo);
  f.ecf.FechaRelatorio();
  const auto cmds = f.Novos();
  ASSERT_GE(cmds.size(), 3u);
  EXPECT_EQ(cmds[0], "S01");
  EXPECT_EQ(cmds.back(), "\x15");
  // The text went out whole, in blocks of at most 620 characters cut at a line end.
  std::string enviado;
  // Skips the opening and closing commands, so what is left must be text blocks.
  for (size_t i = 1; i + 1 < cmds.size(); ++i) {
    ASSERT_EQ(cmds[i][0], '\x14');
    // The command byte is not part of the 620 characters, hence the minus one.
    EXPECT_LE(cmds[i].size() - 1, 620u);
    EXPECT_EQ(cmds[i].back(), '\n');
    enviado += cmds[i].substr(1);
  }
  // Joined again, the blocks must give the exact text, with nothing lost, doubled or reordered at
  // the cuts.
  EXPECT_EQ(enviado, longo);
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.RGs[0].Contador; }), 1);
  EXPECT_THROW(f.ecf.AbreRelatorioGerencial(7), EVozuECFErro);  // not programmed
}

// Sells 20.00 at a rate and 3.00 exempt, with 1.00 surcharge, then takes an X reading and a Z
// reduction and checks that the driver reads back what the printer recorded.
TEST(BematechLeituras, XThenZThenTheNextDay) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 2, 10);
  f.ecf.VendeItem("2", "Isento", "I", 1, 3);
  f.ecf.SubtotalizaCupom(1.00);
  f.ecf.EfetuaPagamento("01", 24.00);
  f.ecf.FechaCupom();
  f.ecf.LeituraX();
  // The X reading counts as a non-fiscal operation.
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.GNF; }), 1);
  f.ecf.ReducaoZ();

  // The last reduction as the driver reads it, field by field against the printer's own record.
  f.ecf.DadosUltimaReducaoZ();
  TVozuECFDadosRZ& rz = f.ecf.ECF().DadosReducaoZClass();
  Estado(f, [&](TEstadoFiscal& e) {
    const auto& z = e.Z;
    EXPECT_EQ(rz.NumCRZ, z.CRZ);
    EXPECT_EQ(rz.NumCRO, z.CRO);
    EXPECT_EQ(rz.NumCOO, z.COO);
    EXPECT_EQ(rz.NumGNF, z.GNF);
    EXPECT_EQ(rz.NumCCF, z.CCF);
    EXPECT_EQ(rz.NumCFC, z.CFC);
    // The state holds cents and the driver reals, hence the division by 100 here and below.
    EXPECT_DOUBLE_EQ(rz.GrandeTotal, z.GT / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalIsencao, z.Totais.I / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalAcrescimos, z.Totais.Acrescimos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalDescontos, z.Totais.Descontos / 100.0);
    EXPECT_DOUBLE_EQ(rz.TotalCancelamentos, z.Totais.Cancelamentos / 100.0);
    EXPECT_EQ(rz.DataMovimento(), rtl::EncodeDate(z.Movimento.Ano, z.Movimento.Mes, z.Movimento.Dia));
    // The driver splits the rates into two lists, which together must cover every rate of the
    // reduction.
    EXPECT_EQ(rz.ICMS().Count() + rz.ISSQN().Count(), static_cast<int>(z.TotaisAliquota.size()));
    double soma = 0;
    for (int i = 0; i < rz.TodasAliquotas().Count(); ++i) soma += rz.TodasAliquotas()[i]->Total;
    EXPECT_DOUBLE_EQ(soma, (z.TotaisAliquota[0] + z.TotaisAliquota[1] + z.TotaisAliquota[2]) / 100.0);
    // 20.00 + 3.00 + 1.00 = 24.00: the surcharge is contained in the rate and exempt totals.
    EXPECT_EQ(z.TotaisAliquota[0] + z.Totais.I, 2400);
    EXPECT_EQ(z.CRZ, 1);
    return 0;
  });
  EXPECT_EQ(f.ecf.NumCRZ(), "0001");
  EXPECT_DOUBLE_EQ(f.ecf.VendaBruta(), 0);  // nothing sold since the reduction
}

// The movement date is the day before the clock's. At 01:59 the printer is still free; at 02:00 it
// requires the Z reduction.
TEST(BematechLeituras, DayNeedsAZTwoHoursAfterMidnight) {
  struct Caso {
    int hora, minuto;
    TVozuECFEstado estado;
  } casos[] = {{1, 59, TVozuECFEstado::estLivre}, {2, 0, TVozuECFEstado::estRequerZ}};
  for (const auto& c : casos) {
    BematechFixture f(true);
    f.ecf.Ativar();
    Estado(f, [&](TEstadoFiscal& e) {
      e.Movimento = {15, 3, 2026};
      e.SetRelogio({16, 3, 2026, c.hora, c.minuto, 0});
      return 0;
    });
    EXPECT_EQ(f.ecf.Estado(), c.estado) << c.hora << ":" << c.minuto;
  }
}

// Walks one printer through its states. Each document must be closed before the next opens, so the
// order of the calls matters.
TEST(BematechLeituras, StatesFromTheFlagRegisters) {
  BematechFixture f(true);
  f.ecf.Ativar();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estLivre);
  f.ecf.AbreCupom();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estVenda);
  f.ecf.VendeItem("1", "Item", "18", 1, 1);
  f.ecf.SubtotalizaCupom(0);
  // The payment state starts with the subtotal, before any payment is made.
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estPagamento);
  f.ecf.EfetuaPagamento("01", 1);
  f.ecf.FechaCupom();
  f.ecf.AbreRelatorioGerencial(1);
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estRelatorio);
  f.ecf.FechaRelatorio();
  f.ecf.AbreNaoFiscal();
  EXPECT_EQ(f.ecf.Estado(), TVozuECFEstado::estNaoFiscal);
}

TEST(BematechLeituras, SerialReadingsComeBackAsText) {
  BematechFixture f(true);
  f.ecf.Ativar();
  rtl::TStringList linhas;
  f.ecf.ECF().LeituraMemoriaFiscalSerial(1, 3, linhas, true);
  ASSERT_GE(linhas.Count(), 2);
  EXPECT_EQ(linhas[0], "LEITURA DA MEMORIA FISCAL");
  EXPECT_EQ(linhas[1], "000001000003");
  // The limits 1 and 3 go as six digits each, run together. The literal is split after \x08
  // because the digits would otherwise join the escape.
  EXPECT_EQ(f.sim->Comandos().back(), std::string("\x1C\x08") + "000001000003r");
  f.ecf.ECF().LeituraMFDSerial(10, 20, linhas, 0);
  EXPECT_EQ(linhas[1], "COO 000010 A 000020");
}

TEST(BematechTabelas, RatesMethodsTotalisersAndReports) {
  BematechFixture f(true);
  f.ecf.Ativar();
  Estado(f, [](TEstadoFiscal& e) {
    e.Aliquotas = {{1800, false, 0}, {0, false, 0}, {1200, false, 0}, {0, false, 0}, {500, true, 0}};
    e.Aliquotas.resize(16);  // trailing zero rates are not loaded
    e.Aliquotas[15] = {0, true, 0};
    return 0;
  });
  f.ecf.CarregaAliquotas();
  auto& a = f.ecf.Aliquotas();
  // The zero rates in positions 2 and 4 stay in the list, because a rate's index is its position
  // and dropping them would renumber the 12 % and 5 % rates. Only the zeros after the last real
  // rate are left out.
  ASSERT_EQ(a.Count(), 5);
  EXPECT_EQ(a[0]->Indice, "01");
  EXPECT_DOUBLE_EQ(a[0]->Aliquota, 18.00);
  EXPECT_DOUBLE_EQ(a[1]->Aliquota, 0.00);
  EXPECT_EQ(a[4]->Tipo(), 'S');
  EXPECT_EQ(a[0]->Tipo(), 'T');

  Estado(f, [](TEstadoFiscal& e) {
    // Shortens the table to its five rates, so that the new one has free positions after them.
    e.Aliquotas.resize(5);
    return 0;
  });
  f.Novos();
  f.ecf.ProgramaAliquota(7.5, 'S');
  // 7.5 % goes as 0750, with two decimals, and the final 1 marks a service rate.
  EXPECT_EQ(f.Novos()[0], "\x07" "0750" "1");

  f.ecf.CarregaFormasPagamento();
  auto& fp = f.ecf.FormasPagamento();
  ASSERT_EQ(fp.Count(), 2);
  EXPECT_EQ(fp[1]->Descricao, "Cartao");
  EXPECT_TRUE(fp[1]->PermiteVinculado);
  EXPECT_FALSE(fp[0]->PermiteVinculado);
  std::string desc = "Cheque";
  f.ecf.ProgramaFormaPagamento(desc, false);
  // fp is a reference to the component's own list, so it shows the new method without being
  // fetched again.
  EXPECT_EQ(fp.Count(), 3);
  EXPECT_EQ(fp[2]->Indice, "03");

  f.ecf.CarregaComprovantesNaoFiscais();
  auto& cnf = f.ecf.ComprovantesNaoFiscais();
  ASSERT_EQ(cnf.Count(), 3);
  EXPECT_EQ(cnf[0]->Indice, "SA");
  EXPECT_EQ(cnf[1]->Indice, "SU");
  EXPECT_EQ(cnf[2]->Descricao, "Recebimento");
  std::string nova = "Taxa";
  f.Novos();
  f.ecf.ProgramaComprovanteNaoFiscal(nova);
  EXPECT_EQ(f.Novos().back(), "(04Taxa" + std::string(15, ' '));  // three listed + 1

  std::string rg = "Fechamento";
  f.Novos();
  f.ecf.ProgramaRelatoriosGerenciais(rg);
  // Comparing the whole list also proves that nothing else was sent. The name is padded to 17
  // columns.
  EXPECT_EQ(f.Novos(), std::vector<std::string>{"R02Fechamento" + std::string(7, ' ')});
  EXPECT_EQ(f.ecf.RelatoriosGerenciais().Count(), 2);
  // Differs from the existing report in letter case alone, and must still be refused as a
  // duplicate.
  std::string repetido = "FECHAMENTO";
  EXPECT_THROW(f.ecf.ProgramaRelatoriosGerenciais(repetido), EVozuECFErro);
}

TEST(BematechTabelas, RateTextsBecomeThePrinterCodes) {
  BematechFixture f(true);
  f.ecf.Ativar();
  struct Caso {
    const char* de;
    const char* para;
  } casos[] = {{"t5", "T05"}, {"I", "II"}, {"NS", "SN"}, {"F", "FF"}};
  for (const auto& c : casos) {
    std::string s = c.de;
    // The text is rewritten in place: "t5" gets a capital letter and a two-digit index, and the
    // other texts become two-letter codes.
    f.Driver().AchaICMSAliquota(s);
    EXPECT_EQ(s, c.para) << c.de;
  }
}

// Tests the translation of tags into printer bytes without a printer: the component has a model
// but is never activated.
TEST(BematechTags, FormattingAndBarcodes) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfBematech);
  auto& d = ecf.ECF();
  EXPECT_EQ(Hex(BematechTraduzirTag("<n>")), "1B 45");
  EXPECT_EQ(Hex(BematechTraduzirTag("</s>")), "1B 2D 00");
  // Tags are case-sensitive, and an unknown simple tag becomes nothing.
  EXPECT_EQ(BematechTraduzirTag("<N>"), "");
  ecf.ConfigBarras().MostrarCodigo = false;
  EXPECT_EQ(Hex(BematechTraduzirTagBloco("<ean13>", " 789 ", d)),
            "1D 77 02 1D 68 32 1D 6B 84 00 00 1D 48 00 1D 6B 43 0C " + Hex("000000000789"));
  // Width and height are held to what the command accepts: 9 becomes 4 and 300 becomes 255 (FF).
  // The margin 0x0102 goes low byte first, as 02 01.
  ecf.ConfigBarras().LarguraLinha = 9;
  ecf.ConfigBarras().Altura = 300;
  ecf.ConfigBarras().Margem = 0x0102;
  EXPECT_EQ(Hex(BematechTraduzirTagBloco("<code128>", "AB", d).substr(0, 11)), "1D 77 04 1D 68 FF 1D 6B 84 02 01");
  // An unknown block tag is dropped but its content is kept.
  EXPECT_EQ(BematechTraduzirTagBloco("<nada>", "xyz", d), "xyz");
}

TEST(BematechTags, Code39OnlyOnNewGenerationPrinters) {
  BematechFixture f(true);  // version 010101: above 10000
  f.ecf.Ativar();
  const std::string r = BematechTraduzirTagBloco("<code39>", "ABC", f.ecf.ECF());
  // The length byte counts the asterisks that the driver puts around the code: 3 + 2 = 5.
  EXPECT_EQ(r.substr(r.size() - 6), std::string("\x05") + "*ABC*");
  BematechFixture g(false);  // version 0320
  g.ecf.Ativar();
  // On the older printer the whole block disappears, text included.
  EXPECT_EQ(BematechTraduzirTagBloco("<code39>", "ABC", g.ecf.ECF()), "");
}

// Memory readings written to files and signed: openssl judges the EAD line
// against the bytes before it.
TEST(BematechLeituras, ReadingsToFilesSignedByEad) {
  BematechFixture f(true);
  // Makes a fresh key pair for this run inside the temporary folder; the driver signs with the
  // private half and openssl checks with the public one.
  f.box.Must("openssl genrsa -traditional -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem 2>/dev/null");
  const std::string pri = f.box.Must("cat pri.pem");
  TVozuEAD ead;
  ead.OnGetChavePrivada = [&](std::string& c) { c = pri; };
  f.ecf.SetEAD(&ead);
  f.ecf.Ativar();
  // gera writes the file and leaves it signed. The first reading signs by itself, while the second
  // needs the separate AssinaArquivo call.
  struct Caso {
    const char* nome;
    std::function<void(const std::string&)> gera;
    const char* primeira;
  } casos[] = {
      {"lmf.txt", [&](const std::string& a) { f.ecf.PafMf_Lmfc_Espelho(1, 3, a); }, "LEITURA DA MEMORIA FISCAL"},
      {"mfd.txt",
       [&](const std::string& a) {
         f.ecf.LeituraMFDSerial(10, 20, a, DocSet(TVozuECFTipoDocumento::docTodos));
         f.ecf.AssinaArquivo(a);
       },
       "LEITURA DA MFD C"},
  };
  for (const auto& c : casos) {
    const std::string arquivo = (f.box.Dir() / c.nome).string();
    c.gera(arquivo);
    const std::string texto = f.box.Must(std::string("cat ") + c.nome);
    EXPECT_EQ(texto.rfind(c.primeira, 0), 0u) << texto;
    // The signature is the last line (its hex digits may spell "EAD" too).
    const size_t p = texto.rfind("\nEAD") + 1;
    // When no EAD line is found, npos + 1 wraps round to 0, so zero means that the signature is
    // missing.
    ASSERT_NE(p, 0u) << c.nome;
    std::string hex = texto.substr(p + 3);
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
    std::string assinatura;
    // Turns each pair of hex digits into one byte, since openssl expects the signature in binary.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
      assinatura += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    // The signed content reaches up to and includes the line end before EAD; one byte more or less
    // would make the verification fail.
    f.box.Write("conteudo.bin", texto.substr(0, p));
    f.box.Write("assinatura.bin", assinatura);
    EXPECT_EQ(f.box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin conteudo.bin"), "Verified OK\n")
        << c.nome;
  }
}

TEST(BematechLeituras, EscLastReductionFromTheDayOpeningBlock) {
  BematechFixture f(false);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 12.34);
  f.ecf.SubtotalizaCupom(0);
  f.ecf.EfetuaPagamento("01", 12.34);
  f.ecf.FechaCupom();
  f.ecf.ReducaoZ();
  f.ecf.DadosUltimaReducaoZ();
  TVozuECFDadosRZ& rz = f.ecf.ECF().DadosReducaoZClass();
  Estado(f, [&](TEstadoFiscal& e) {
    EXPECT_EQ(rz.NumCOO, e.Z.COO);
    EXPECT_EQ(rz.NumCRZ, e.CRZ);
    EXPECT_DOUBLE_EQ(rz.GrandeTotal, e.Z.GT / 100.0);
    // The single sale of 12.34 is all at 18 %, so the first rate must hold the whole amount.
    EXPECT_DOUBLE_EQ(rz.TodasAliquotas()[0]->Total, 12.34);
    return 0;
  });
  // After the reduction the day starts from the COO that follows it.
  EXPECT_EQ(f.ecf.NumCOOInicial(), std::to_string(Estado(f, [](TEstadoFiscal& e) { return e.Z.COO; }) + 1));
}

TEST(BematechLeituras, FirstCooOfTheDayIsTheSmallerOfTheTwoReadings) {
  BematechFixture f(true);
  f.ecf.Ativar();
  Estado(f, [](TEstadoFiscal& e) {
    e.Z.COO = 1000;
    e.COO = 1001;
    return 0;
  });
  // The last reduction was document 1000, so the day starts at 1001, here zero-filled to six
  // digits.
  EXPECT_EQ(f.ecf.NumCOOInicial(), "001001");
}

TEST(BematechComandos, SwitchesAndPrinterCommands) {
  BematechFixture esc(false);
  esc.ecf.Ativar();
  esc.Novos();
  esc.ecf.ECF().AjustaImpactoAgulhas(0);
  esc.ecf.ECF().AjustaImpactoAgulhas(7);
  // The strength is held between 1 and 3: 0 is raised to 1 and 7 lowered to 3.
  EXPECT_EQ(esc.Novos(), (std::vector<std::string>{"\x7C" "1", "\x7C" "3"}));

  BematechFixture fs(true);
  fs.ecf.Ativar();
  EXPECT_THROW(fs.ecf.ECF().AjustaImpactoAgulhas(2), EVozuECFErro);
  fs.Novos();
  fs.ecf.ECF().MudaHorarioVerao(false);  // already off: nothing sent
  fs.ecf.ECF().MudaHorarioVerao(true);
  fs.ecf.ECF().MudaArredondamento(false);
  fs.ecf.ECF().IdentificaPAF("VeroPDV 1.0", "0123456789abcdef");
  // Three commands for four calls, as the first changes nothing. The program name and the hash are
  // each padded to 42 columns.
  EXPECT_EQ(fs.Novos(), (std::vector<std::string>{"\x12", std::string("'") + Nul(),
                                                   ">@" + std::string("VeroPDV 1.0") + std::string(31, ' ') +
                                                       "0123456789abcdef" + std::string(26, ' ')}));
  // Two fields of 42 columns make 84.
  EXPECT_EQ(fs.ecf.PAF().size(), 84u);
  EXPECT_THROW(fs.ecf.ECF().AbreBilhetePassagem("A", "B", "L", "Ag", 0, "1", "2", static_cast<TVozuECFTipoBilhete>(9),
                                                "SP", "", "", ""),
               EVozuECFErro);
  EXPECT_EQ(fs.ecf.NumCCDC(), "0000");
}

TEST(BematechComandos, ChequeTakesTheBankLayoutInItsOrder) {
  BematechFixture f(true);
  f.ecf.Ativar();
  auto layout = std::make_unique<devices::TReviRIVModelos::TModelo>();
  int32_t* campos[] = {&layout->LinhaExtenso1,  &layout->LinhaExtenso2,  &layout->LinhaCidade,
                       &layout->LinhaValor,     &layout->LinhaFavorecido, &layout->ColunaExtenso1,
                       &layout->ColunaExtenso2, &layout->ColunaCidade,   &layout->ColunaMes,
                       &layout->ColunaValor,    &layout->ColunaDia,      &layout->ColunaFavorecido,
                       &layout->ColunaAno};
  // Gives every layout field a different number, so that each position byte in the command shows
  // which field it came from.
  for (int i = 0; i < 13; ++i) *campos[i] = i + 1;
  layout->Banco = "001";
  f.Driver().ModelosCheque().Add(std::move(layout));
  f.Novos();
  // The bank "1" must find the layout "001", the negative amount must go without its sign, and the
  // blanks around the city must be removed.
  f.ecf.ECF().ImprimeCheque("1", -123.45, "Fulano", " Brasilia ", rtl::EncodeDate(2026, 3, 9), "Obs");
  // These are raw byte values, not digits: 10 is the column of the amount, 6 and 7 those of the
  // amount in words, and so on through the lines.
  const std::string posicoes = {10, 6, 7, 12, 8, 11, 9, 13, 4, 1, 2, 5, 3};
  EXPECT_EQ(f.Novos(), std::vector<std::string>{"9" "00000000012345" "Fulano" + std::string(39, ' ') +
                                                std::string(19, ' ') + "Brasilia" + "09032026" + posicoes + "Obs"});
  try {
    // There is no layout for bank 237, so the cheque must fail with the bank's number in the
    // message.
    f.ecf.ECF().ImprimeCheque("237", 1, "Fulano", "Cidade", rtl::EncodeDate(2026, 3, 9));
    FAIL();
  } catch (const EVozuECFErro& e) {
    EXPECT_EQ(std::string(e.what()), "Modelo de cheque do Banco: 237 não encontrado");
  }
}

TEST(BematechCupom, ExtendedItemAndItsCodeFollowUp) {
  BematechFixture f(true);
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  // Parameter Pn sits at index n - 1, so 53 entries reach P53. Those not set below stay empty.
  std::vector<std::string> campos(53);
  campos[0] = "123";          // P1 code
  campos[1] = "Cafe";         // P2 description
  campos[2] = "01";           // P3 rate
  campos[3] = "2";            // P4 quantity
  campos[4] = "3.5";          // P5 unit price
  campos[6] = "KG";           // P7 unit
  campos[10] = "7891234567895";  // P11 EAN
  campos[11] = "3";           // P12 quantity decimals
  campos[12] = "3";           // P13 price decimals
  campos[52] = "12.345-6";    // P53: only its digits follow
  f.Novos();
  f.Driver().VendeItemEx(campos);
  const auto cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 2u);
  // 167 is the command byte plus 14 for the code, 13 for the EAN, 120 for the description, 2 for
  // the rate, 2 for the unit, 7 for the quantity and 8 for the price. The rest of the command is
  // not compared.
  EXPECT_EQ(cmds[0].substr(0, 167), "\x0A" + std::string("123") + std::string(11, ' ') + "7891234567895" + "Cafe" +
                                        std::string(116, ' ') + "01" "KG" "0002000" "00003500");
  // The second command names item 001 and carries the digits of "12.345-6", 123456, filled up to
  // seven.
  EXPECT_EQ(cmds[1], ">_C" "001" "0123456");
  // 2 x 3.50 = 7.00, in cents.
  EXPECT_EQ(Estado(f, [](TEstadoFiscal& e) { return e.Itens().at(0).Valor; }), 700);
  // With three decimals 10000 needs eight digits, one more than the quantity field has.
  campos[3] = "10000";
  EXPECT_THROW(f.Driver().VendeItemEx(campos), EVozuECFCMDInvalido);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
