// Receipts, cash operations, reports and linked vouchers through the
// fiscal-printer component with the ESC/ECF model, judged by the commands
// the simulated printer ran, its fiscal state and the information file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fiscal_printer/tests/drivers/EscECFFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TEstadoFiscal;

// Binary mode keeps the bytes as written, line ends included. A file that cannot be opened gives
// an empty string, so a search in it fails in the calling test.
std::string Arquivo(const std::string& ANome) {
  std::ifstream in(ANome, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The marker text tells a field that was not kept from one kept with an empty value.
std::string Info(EscECFFixture& f, const std::string& ANome) {
  auto* i = f.Driver().Informacoes().FindCampo(ANome);
  return i ? i->AsString() : "<ausente>";
}

// Amounts enter as decimals and leave as scaled integers: quantities and prices with three
// decimals (1.5 is 1500, 7.99 is 7990), payments and discounts with two. Codes are filled up to
// three digits or cut to fourteen, and punctuation is dropped from the customer's document and
// from the unit.
TEST(EscECFCupom, SaleWithDiscountsCancelSubtotalAndChange) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreCupom("123.456.789-09", "Fulano de Tal", "Rua A, 1");
  // A percentage goes out as its own command after the item, with two decimals: 10 % is 1000. The
  // next item's 0.50 is a surcharge in money, so both flags in command 27 change from 0 to 1.
  f.ecf.VendeItem("7", "Arroz", "18", 2, 10.50, 10, "UN", "%", "D");
  f.ecf.VendeItem("78912345678901234567", "Feijao", "12", 1.5, 7.99, 0.50, "K-g", "$", "A");
  f.ecf.VendeItem("791", "Errado", "FF", 1, 5.00);
  f.ecf.CancelaItemVendido(3);
  // A negative adjustment is a discount. It is sent as the positive amount 250, with the direction
  // in the flag before it.
  f.ecf.SubtotalizaCupom(-2.50);
  f.ecf.EfetuaPagamento("1", 30.00, "troco");
  f.ecf.FechaCupom("Volte sempre");

  const std::vector<std::string> esperado = {
      "1|12345678909|Fulano de Tal|Rua A, 1|",
      "2|007|Arroz|T01|UN|2000|3|10500|3|T|",
      "27|0|0|1000|0|",
      "2|78912345678901|Feijao|T02|Kg|1500|3|7990|3|T|",
      "27|1|1|50|0|",
      "2|791|Errado|F1|UN|1000|3|5000|3|T|",
      "3|3|",
      "29|0|1|250|",
      "4|1|3000|1|troco|7|",
      "5|0|1|Volte sempre\r\n|"  // the component ends the text with a line break,
  };
  EXPECT_EQ(f.Novos(), esperado);
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.COO, 1);
    EXPECT_EQ(e.Itens().size(), 3u);
    // 2 × 10.50 is 2100 cents, less 10 % (210). The second item is 1.5 × 7.99 = 11.985, rounded up
    // to 1199, plus the surcharge of 50.
    EXPECT_EQ(e.Itens()[0].Liquido(), 2100 - 210);
    EXPECT_EQ(e.Itens()[1].Liquido(), 1199 + 50);
    EXPECT_TRUE(e.Itens()[2].Cancelado);
    return 0;
  });
  // What the printer gave back is kept, and written to the file.
  EXPECT_EQ(Info(f, "NumPagtos"), "1");
  // Kept as payment form, value and the last field of the payment command, which is 7 when the
  // caller gives none.
  EXPECT_EQ(Info(f, "Pagto1"), "1|30|7");
  EXPECT_EQ(Info(f, "TotalPago"), "3000");
  EXPECT_EQ(Info(f, "COO"), "1");
  // Reading the file as well proves that the kept fields reached the disk and not just the
  // driver's memory.
  const std::string arq = Arquivo(f.Driver().NomeArqInfo);
  EXPECT_NE(arq.find("Pagto1=1|30|7"), std::string::npos) << arq;
  EXPECT_NE(arq.find("VendaBruta="), std::string::npos) << arq;
  EXPECT_EQ(f.ecf.NumCupom(), "1");
}

TEST(EscECFCupom, PaymentsAndTotalsKeptBetweenCommands) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 100.00);
  f.ecf.SubtotalizaCupom(0);  // nothing goes out, but the coupon is in payment
  // No command was sent for the zero adjustment, so the payment state can't rest on an answer to
  // one.
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estPagamento);
  f.Novos();
  // A last argument of 0 goes out as 7, while the 3 of the next payment is passed through
  // unchanged.
  f.ecf.EfetuaPagamento("1", 40.00, "", false, 0);
  f.ecf.EfetuaPagamento("2", 70.00, "", false, 3);
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"4|1|4000|1||7|", "4|2|7000|1||3|"}));
  EXPECT_EQ(Info(f, "NumPagtos"), "2");
  EXPECT_EQ(Info(f, "Pagto2"), "2|70|3");
  // 40.00 + 70.00 paid against a subtotal of 100.00; the excess of 10.00 is what TotalTroco
  // returns after closing.
  EXPECT_DOUBLE_EQ(f.ecf.TotalPago(), 110.00);
  EXPECT_DOUBLE_EQ(f.ecf.Subtotal(), 100.00);
  f.ecf.FechaCupom();
  EXPECT_DOUBLE_EQ(f.ecf.TotalTroco(), 10.00);
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_EQ(e.Formas[1].Total, 7000);
    EXPECT_EQ(e.Dia.Troco, 1000);
    return 0;
  });

  // The paid total from what is still to pay, when the printer gave no sum.
  auto& info = f.Driver().Informacoes();
  // The kept fields are replaced by hand so that the result depends on these three values alone.
  info.Clear();
  info.AddCampo("TotalPago", "-100");
  info.AddCampo("TotalAPagar", "3000");
  info.AddCampo("SubTotal", "10000");
  // The negative TotalPago is not used as a sum. The result is the subtotal less what is still to
  // pay: 100.00 - 30.00 = 70.00.
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 70.00);
}

TEST(EscECFCupom, CancellationFollowsThePrinterState) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 10.00);
  f.Novos();
  // With the coupon still open the driver sends command 31, which carries no number, so the 77
  // goes nowhere.
  f.ecf.CancelaCupom(77);  // an open coupon is cancelled whatever the number says
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"31|"}));
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 10.00);
  f.ecf.EfetuaPagamento("1", 10.00);
  f.ecf.FechaCupom();
  f.Novos();
  f.ecf.CancelaCupom();
  // The first coupon used up COO 1 although it was cancelled, so the closed one is number 2.
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"7|2|"}));  // the last coupon, COO 2
  f.sim->ComEstado([](TEstadoFiscal& e) {
    // Both cancellations count, the open coupon's 10.00 and the closed one's 10.00.
    EXPECT_EQ(e.Dia.Cancelamentos, 1000 + 1000);
    return 0;
  });
  EXPECT_EQ(f.Driver().Informacoes().Count(), 1);  // emptied, then the gross sale
}

TEST(EscECFCupom, NonFiscalReceiptWithdrawalAndSupply) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.ecf.AbreNaoFiscal("11222333000181", "Empresa", "");
  f.ecf.RegistraItemNaoFiscal("01", 25.00);
  // Sixty characters are more than one line of 48 columns, which makes the driver break the text.
  f.ecf.FechaNaoFiscal(std::string(60, 'x'));
  f.ecf.Sangria(12.34, "Retirada", "", "", 0);
  f.ecf.Suprimento(50.00, "Troco\ndo dia", "", "", 0);
  // The text is wrapped as 48 + 12 characters and ends in a zero byte. That byte is built with a
  // count because a literal "\0" would add nothing to the string.
  const std::string obs = std::string(48, 'x') + "\n" + std::string(12, 'x') + std::string(1, '\0');
  const std::vector<std::string> esperado = {
      "16|11222333000181|Empresa||",
      "17|01|2500|",
      "18|1|" + obs + "|",
      "23|2|1234|Retirada" + std::string(1, '\0') + "|",
      "23|1|5000|Troco\ndo dia" + std::string(1, '\0') + "|",
  };
  EXPECT_EQ(f.Novos(), esperado);
  f.sim->ComEstado([](TEstadoFiscal& e) {
    // The receipt item lands in its own non-fiscal total, while withdrawal and supply have
    // separate day totals.
    EXPECT_EQ(e.CNFs[0].Total, 2500);
    EXPECT_EQ(e.Dia.Sangria, 1234);
    EXPECT_EQ(e.Dia.Suprimento, 5000);
    EXPECT_FALSE(e.NaoFiscalAberto());
    return 0;
  });
  // The receipt, the withdrawal and the supply each took a document number, and the kept COO is
  // that of the last.
  EXPECT_EQ(Info(f, "COO"), "3");
}

// The input has one plain LF and one LF behind an ESC. Where the driver converts, the plain one
// becomes CR LF and the escaped one gets no CR; the makers differ in whether the ESC itself is
// still sent.
TEST(EscECFCupom, ClosingTextLineEndsByMaker) {
  const struct {
    const char* Fabricante;
    std::string Enviado;
  } casos[] = {
      {"BEMATECH", "A\r\nB\nC"},            // ESC before LF dropped
      {"ESCECF SIMULADA", "A\r\nB\x1b\nC"},  // kept
      {"DARUMA", "A\nB\x1b\nC"},             // untouched
      {"EPSON", "A\nB\x1b\nC"},              // untouched on a serial port
  };
  for (const auto& k : casos) {
    // A new printer for each maker, because the driver takes the maker from what the printer
    // reports when it is activated.
    EscECFFixture f(k.Fabricante);
    f.ecf.Ativar();
    f.ecf.AbreCupom();
    f.ecf.VendeItem("1", "Item", "18", 1, 1.00);
    f.ecf.EfetuaPagamento("1", 1.00);
    f.Novos();
    // Called on the driver, since the component would add a line break of its own to the text and
    // hide what is compared here.
    f.Driver().FechaCupom("A\nB\x1b\nC");
    const auto cmds = f.Novos();
    ASSERT_EQ(cmds.size(), 1u) << k.Fabricante;
    EXPECT_EQ(cmds[0], "5|0|1|" + k.Enviado + "|") << k.Fabricante;
  }
}

// Each line is 48 letters plus CR LF, 50 bytes. Ten of them make 500 bytes and an eleventh would
// pass the 512 limit, so blocks end at whole lines.
TEST(EscECFRelatorio, ManagementReportGoesInBlocksWithTheirWait) {
  EscECFFixture f("BEMATECH");
  f.ecf.Ativar();
  f.Novos();
  f.Driver().AbreRelatorioGerencial(0);
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"12|1|"}));  // index 0 opens report 1
  std::string texto;
  for (int i = 0; i < 30; ++i) texto += std::string(48, static_cast<char>('a' + i % 26)) + "\n";
  f.Novos();
  f.Driver().LinhaRelatorioGerencial(texto);
  const auto cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 3u);
  // Thirty lines of 50 bytes make 1500. The last line has a single zero byte in place of CR LF, so
  // the third block is one byte shorter.
  const std::vector<size_t> tamanhos = {500, 500, 499};
  std::string junto;
  for (size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(cmds[i].substr(0, 2), "9|");
    // Takes off the "9|" in front and the closing "|", three characters in all, leaving the text
    // of the block.
    const std::string bloco = cmds[i].substr(2, cmds[i].size() - 3);
    EXPECT_EQ(bloco.size(), tamanhos[i]) << i;
    junto += bloco;
  }
  EXPECT_EQ(junto.back(), '\0');
  // Puts a line feed back in place of the final zero byte so that the joined blocks can be
  // compared with plain lines.
  junto.back() = '\n';
  std::string esperado;
  for (int i = 0; i < 30; ++i) esperado += std::string(48, static_cast<char>('a' + i % 26)) + "\r\n";
  esperado.erase(esperado.size() - 2, 1);  // the last line ends in the zero byte alone
  EXPECT_EQ(junto, esperado);
  EXPECT_EQ(f.Driver().EscECFComando().TimeOut, 2);  // 10 lines × 0.25 s, cut to whole seconds
  f.Driver().FechaRelatorio();
  f.sim->ComEstado([](TEstadoFiscal& e) {
    EXPECT_FALSE(e.RelatorioAberto());
    // The counter belongs to report 1, the first entry of the list, which index 0 opened.
    EXPECT_EQ(e.RGs[0].Contador, 1);
    return 0;
  });
}

TEST(EscECFRelatorio, BlocksWithoutLineBreaksAndOddWidths) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.Driver().AbreRelatorioGerencial(1);
  f.Novos();
  f.Driver().LinhaRelatorioGerencial(std::string(1200, 'z'));
  // Only the two characters of "9|" are taken off: the closing "|" counts towards the 512 bytes.
  for (const auto& c : f.Novos()) EXPECT_LE(c.size() - 2, 512u) << c.size();
  // Widths of 0 and 513 are refused before anything is sent. The second is one more than a frame's
  // data can hold.
  f.Driver().Colunas = 0;
  EXPECT_THROW(f.Driver().LinhaRelatorioGerencial("x"), EVozuECFErro);
  f.Driver().Colunas = 513;
  EXPECT_THROW(f.Driver().LinhaRelatorioGerencial("x"), EVozuECFErro);
  EXPECT_TRUE(f.Novos().empty());
}

// Both payments use form 2, so the value decides which one a voucher belongs to. The sequence in
// the command is the payment's position in the kept list: 60.00 gives 1 and 40.00 gives 2.
TEST(EscECFRelatorio, LinkedVouchersPickTheirPayment) {
  EscECFFixture f;
  f.ecf.Ativar();
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 100.00);
  f.ecf.EfetuaPagamento("2", 60.00);
  f.ecf.EfetuaPagamento("2", 40.00);
  f.ecf.FechaCupom();
  f.Novos();
  f.Driver().AbreCupomVinculado("", "2", "", 60.00);
  f.Driver().LinhaCupomVinculado("via 1");
  f.Driver().FechaRelatorio();
  // The asterisk marks a payment that already has its voucher. The entry stays in the list, so the
  // positions of later payments do not shift.
  EXPECT_EQ(Info(f, "Pagto1"), "*2|60|7");
  f.Driver().AbreCupomVinculado("", "2", "", 40.00);
  f.Driver().FechaRelatorio();
  const auto cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 5u);
  EXPECT_EQ(cmds[0], "8|1|2|1|1||||");
  // Index 3 is the second opening, after the first voucher's opening, text line and closing.
  EXPECT_EQ(cmds[3], "8|2|2|1|1||||");
  EXPECT_EQ(Info(f, "SeqPagto"), "2");
  f.Driver().SegundaViaVinculado();
  f.Driver().ReimpressaoVinculado();
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"14|", "15|"}));

  // A single payment: sequence 1 without looking at the entries.
  f.ecf.AbreCupom();
  f.ecf.VendeItem("1", "Item", "18", 1, 5.00);
  f.ecf.EfetuaPagamento("2", 5.00);
  f.ecf.FechaCupom();
  f.Novos();
  // 99.00 matches no payment, yet the voucher opens, because with one payment the value is not
  // compared.
  f.Driver().AbreCupomVinculado("", "2", "", 99.00);
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"8|1|2|1|1||||"}));
}

TEST(EscECFRelatorio, ProgramIdentificationIsPaddedAndCut) {
  EscECFFixture f("BEMATECH");
  f.ecf.Ativar();
  f.Novos();
  const std::string md5(32, 'f');
  f.Driver().IdentificaPAF("PROGRAMA 1.0 COM UM NOME BEM COMPRIDO PARA CORTAR", md5);
  // The 32 digits are filled to 48 characters, then come a blank and the name. The cut at 84
  // leaves 84 - 49 = 35 characters of the name.
  const std::string texto = (md5 + std::string(16, ' ') + " PROGRAMA 1.0 COM UM NOME BEM COMPRIDO PARA CORTAR").substr(0, 84);
  EXPECT_EQ(f.Novos(), (std::vector<std::string>{"24|" + texto + "|"}));
  // The component returns the text as it was sent, already cut, and not the two values it was
  // built from.
  EXPECT_EQ(f.ecf.PAF(), texto);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
