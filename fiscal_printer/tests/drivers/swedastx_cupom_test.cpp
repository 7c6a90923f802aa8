// The Sweda STX receipts, reports, readings, device operations and tags
// against the simulated printer: the commands as the printer takes them and
// the fiscal state they leave.

#include <gtest/gtest.h>

#include "fiscal_printer/paf/VozuEAD.h"
#include "fiscal_printer/tests/drivers/SwedaSTXFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::testing {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::TStringList;
using V = std::vector<std::string>;

// These two characters enclose a printer command inside report text. TraduzirTagBloco produces
// such pieces for barcodes, and LinhaRelatorioGerencial takes them out of the text and sends them
// as commands.
const std::string STX = "\x02", ETX = "\x03";

// Returns the message of the exception, or an empty string when nothing was thrown, so a call that
// wrongly succeeds fails the comparison with the expected text.
std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The quantity goes with three decimals, the code is cut to 14 characters and the description to
// 33 unless DescricaoGrande is on. T01 is replaced by its rate, T18,00%, while F1 goes as it is.
// On revision E a last field says 'A' when rounding is asked for and 'T' otherwise; revision D has
// no such field.
TEST(SwedaSTXCupom, SaleCommandsAsThePrinterTakesThem) {
  struct {
    char revisao;
    bool arredonda, grande;
    std::string codigo, descricao, aliquota;
    double qtd, preco;
    std::string esperado;
  } casos[] = {
      {'E', false, false, "789", "ARROZ", "T01", 2.5, 1.99, "02|2,500|789|1,99|UN|T18,00%|ARROZ|T"},
      {'E', true, false, "789", "ARROZ", "T01", 2.5, 1.99, "02|2,500|789|1,99|UN|T18,00%|ARROZ|A"},
      {'D', true, false, "789", "ARROZ", "T01", 2.5, 1.99, "02|2,500|789|1,99|UN|T18,00%|ARROZ"},
      {'E', false, false, "1", "OLEO", "F1", 1, 3, "02|1,000|1|3,00|UN|F1|OLEO|T"},
      {'E', false, false, "2", "SERVICO", "S01", 1, 4, "02|1,000|2|4,00|UN|S05,00%|SERVICO|T"},
      {'E', false, false, "123456789012345678", std::string(40, 'D'), "T02", 9999, 0.01,
       "02|9999,000|12345678901234|0,01|UN|T12,00%|" + std::string(33, 'D') + "|T"},
      {'E', false, true, "3", std::string(40, 'G'), "T02", 1, 1, "02|1,000|3|1,00|UN|T12,00%|" + std::string(40, 'G') + "|T"},
  };
  for (const auto& c : casos) {
    SwedaSTXFixture f(c.revisao);
    f.ecf.Ativar();
    auto& d = f.Driver();
    d.ArredondaItemMFD = c.arredonda;
    d.DescricaoGrande = c.grande;
    d.AbreCupom();
    // Drops the commands of activation and opening, so the comparison sees the sale alone.
    f.Novos();
    d.VendeItem(c.codigo, c.descricao, c.aliquota, c.qtd, c.preco, 0, "UN");
    EXPECT_EQ(f.Novos(), V{c.esperado}) << c.esperado;
    // Revision D has no rounding field to send, so the driver must have turned the property off by
    // itself, even in the row that switched it on.
    if (c.revisao == 'D') {
      EXPECT_FALSE(d.ArredondaItemMFD);
    }
  }
}

// The receipt is already open, so only the arguments can cause these refusals. The empty record at
// the end shows that neither sale reached the printer.
TEST(SwedaSTXCupom, SaleArgumentsRefusedBeforeSending) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.Driver().AbreCupom();
  f.Novos();
  EXPECT_EQ(Erro([&] { f.Driver().VendeItem("1", "X", "T01", 10000, 1); }), "Quantidade deve ser inferior a 9999.");
  EXPECT_EQ(Erro([&] { f.Driver().VendeItem("1", "X", "T09", 1, 1); }), "Aliquota não encontrada: T09");
  EXPECT_TRUE(f.Novos().empty());
}

// A discount given with the sale becomes a second command, "04", right after the item. The
// adjustment of an earlier item names that item in "03", and the subtotal discount goes as "55"
// before the totalization "64".
TEST(SwedaSTXCupom, WholeReceiptAndItsState) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.Novos();
  d.AbreCupom();
  d.VendeItem("1", "ARROZ", "T01", 2, 10, 10, "UN", "%", "D");
  d.VendeItem("2", "FEIJAO", "T02", 1, 8, 0, "UN");
  d.DescontoAcrescimoItemAnterior(1.5, "A", "$", 2);
  d.VendeItem("3", "SABAO", "T01", 1, 3, 0, "UN");
  d.CancelaDescontoAcrescimoItem(1, "D");
  d.CancelaItemVendido(3);
  // A negative value is a discount: the sign chooses the command and the printer receives 5,00.
  d.SubtotalizaCupom(-5);
  // Item 1 is 2 x 10 = 20, its 10% discount having been cancelled. Item 2 is 8 + 1.50 = 9.50 and
  // item 3 is cancelled, so 29.50 less the discount of 5 gives 24.50.
  EXPECT_DOUBLE_EQ(d.GetSubTotal(), 24.5);
  d.EfetuaPagamento("01", 30, "troco");
  EXPECT_DOUBLE_EQ(d.GetTotalPago(), 30);
  d.FechaCupom("Obrigado");
  EXPECT_EQ(f.Novos(), (V{"01", "02|2,000|1|10,00|UN|T18,00%|ARROZ|T", "04|10,00%", "02|1,000|2|8,00|UN|T12,00%|FEIJAO|T",
                          "03|1,50|2", "02|1,000|3|3,00|UN|T18,00%|SABAO|T", "69|1|2", "05|3", "55|5,00", "64",
                          "06|01|30,00|troco", "07|Obrigado"}));
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    // The simulated state counts in cents: 30.00 paid less 24.50 leaves 5.50 of change, the
    // increase is the 1.50 of item 2 and the cancellation is the 3.00 of item 3.
    EXPECT_EQ(e.Dia.Troco, 550);
    EXPECT_EQ(e.Dia.Acrescimos, 150);
    EXPECT_EQ(e.Dia.Cancelamentos, 300);
    return 0;
  });
  d.AbreCupom();
  d.VendeItem("1", "ARROZ", "T01", 1, 10, 0, "UN");
  f.Novos();
  d.SubtotalizaCupom(0);  // no adjustment: only the totalization goes
  EXPECT_EQ(f.Novos(), V{"64"});
}

// A consumer known at opening is sent in "12" before "01", with a last field of 0. One identified
// later goes just before the closing, with a 1. In both cases "12" must appear once, not at both
// ends.
TEST(SwedaSTXCupom, ConsumerGoesOnceAtOpeningOrAtClosing) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.Novos();
  // Sells, pays and closes, so the second receipt can be opened on the same printer and differ
  // from the first only in when the consumer is given.
  auto venda = [&] {
    f.ecf.VendeItem("1", "ARROZ", "18", 1, 10, 0, "UN");
    f.ecf.SubtotalizaCupom(0);
    f.ecf.EfetuaPagamento("01", 10);
    f.ecf.FechaCupom("");
  };
  f.ecf.AbreCupom("12345678909", "FULANO", "RUA A");
  venda();
  EXPECT_EQ(f.Novos(), (V{"12|12345678909|FULANO|RUA A|0", "01", "02|1,000|1|10,00|UN|T18,00%|ARROZ|T", "64",
                          "06|01|10,00|", "07|\n"}));
  f.ecf.AbreCupom();
  f.ecf.IdentificaConsumidor("11222333000181", "EMPRESA");
  venda();
  EXPECT_EQ(f.Novos(), (V{"01", "02|1,000|1|10,00|UN|T18,00%|ARROZ|T", "64", "06|01|10,00|",
                          "12|11222333000181|EMPRESA||1", "07|\n"}));
}

// Each pending voucher takes the three commands "07|", "52", "07|", and only then can "08" cancel
// the receipt. Two vouchers therefore make 2 x 3 + 1 = 7 commands, and the order is part of the
// check.
TEST(SwedaSTXCupom, CancelReversesPendingVouchersFirst) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.AbreCupom();
  d.VendeItem("1", "ARROZ", "T01", 1, 10, 0, "UN");
  f.sim->SetCCDPendentes(2);
  f.Novos();
  d.CancelaCupom();
  EXPECT_EQ(f.Novos(), (V{"07|", "52", "07|", "07|", "52", "07|", "08"}));
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.CFC, 1);
    return 0;
  });
}

TEST(SwedaSTXNaoFiscal, WholeNonFiscalReceiptThroughTheComponent) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.Novos();
  // The type is given as "03" but goes to the printer by its description, SUPRIMENTO, which the
  // driver looks up in its own list.
  f.ecf.NaoFiscalCompleto("03", 50, "01", "troca");
  EXPECT_EQ(f.Novos(), (V{"20", "21|SUPRIMENTO|50,00", "64", "06|01|50,00|", "07|troca"}));
  f.ecf.Sangria(20, "", "SANGRIA", "Dinheiro");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    // The vector starts at zero, so type "03" is element 2. Totals are in cents, and GNF has
    // counted both receipts.
    EXPECT_EQ(e.CNFs[2].Total, 5000);
    EXPECT_EQ(e.CNFs[1].Total, 2000);
    EXPECT_EQ(e.GNF, 2);
    return 0;
  });
  // A type the printer does not have: the driver refuses before sending,
  // and the whole receipt is cancelled.
  f.Novos();
  f.Driver().AbreNaoFiscal();
  EXPECT_EQ(Erro([&] { f.Driver().RegistraItemNaoFiscal("09", 5); }), "Indice não encontrado!");
  f.Driver().CancelaNaoFiscal();
  // Renaming the entry in the driver's list lets "01" pass the driver's own search, so this time
  // the printer is the one to refuse, with error 41.
  f.Driver().ComprovantesNaoFiscais()[0]->Descricao = "INEXISTENTE";
  EXPECT_EQ(Erro([&] { f.Driver().NaoFiscalCompleto("01", 5, "01"); }),
            "Erro retornado pela Impressora: SWEDA\r\n\r\nErro (0041) " + TVozuECFSwedaSTX::DescreveErro(41));
  // In the first pair no "21" stands between opening and cancelling, since the driver refused the
  // index itself. In the second the "21" was sent, and NaoFiscalCompleto sent the "08" on its own
  // after the failure.
  EXPECT_EQ(f.Novos(), (V{"20", "08", "20", "21|INEXISTENTE|5,00", "08"}));
  EXPECT_FALSE(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.NaoFiscalAberto(); }));
}

TEST(SwedaSTXRelatorio, ReportOpeningAndBlocksOfAThermalPrinter) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.Novos();
  d.AbreRelatorioGerencial(1);
  EXPECT_EQ(f.Novos(), V{"43|RELATORIO      "});
  std::string texto;
  // Each line is 56 letters and a line feed, 57 characters in all. The letter changes from line to
  // line, so lines lost or swapped between blocks would show.
  for (int i = 0; i < 30; ++i) texto += std::string(56, static_cast<char>('A' + i % 26)) + "\n";
  d.LinhaRelatorioGerencial(texto);
  const V blocos = f.Novos();
  ASSERT_EQ(blocos.size(), 2u);
  // Thirty lines are split after the twentieth: the first block has 20 x 57 = 1140 characters and
  // the second the other 570. The cut falls between lines, never inside one.
  EXPECT_EQ(blocos[0], "25|" + texto.substr(0, 20 * 57));
  EXPECT_EQ(blocos[1], "25|" + texto.substr(20 * 57));
  d.LinhaRelatorioGerencial(STX + "10|C|123|1|16|2|0|A|0" + ETX);
  // The enclosed command goes first, without its STX and ETX, and what is left of the text is an
  // ordinary line feed.
  EXPECT_EQ(f.Novos(), (V{"10|C|123|1|16|2|0|A|0", "25|\n"}));
  d.FechaRelatorio();
  EXPECT_EQ(f.Novos(), V{"07|"});
  d.FechaRelatorio();  // nothing open: nothing sent
  EXPECT_TRUE(f.Novos().empty());
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.RGs[1].Contador, 1);
    EXPECT_FALSE(e.RelatorioAberto());
    return 0;
  });
  // Index 9 fits in two digits but is not registered, so this refusal comes from the search in the
  // list, unlike the width checks that follow.
  EXPECT_EQ(Erro([&] { d.AbreRelatorioGerencial(9); }), "Relatório Gerencial: 9 não foi cadastrado.");
  // An index that does not fit two digits is no other report.
  EXPECT_EQ(Erro([&] { d.AbreRelatorioGerencial(102); }), "Valor 102 não cabe em 2 dígitos");
  EXPECT_EQ(Erro([&] { d.RegistraItemNaoFiscal("103", 1); }), "Valor 103 não cabe em 2 dígitos");
  EXPECT_EQ(Erro([&] { d.ImprimeCheque("1000", 1, "X", "Y", EncodeDate(2026, 3, 15)); }),
            "Valor 1000 não cabe em 3 dígitos");
  EXPECT_TRUE(f.Novos().empty());
}

// A linked receipt needs a closed receipt paid with the same method, so the whole sale with "02"
// comes first. Its code and amount return in the opening command, "50|02|10,00".
TEST(SwedaSTXRelatorio, LinkedReceiptWithCopiesThroughTheComponent) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.PausaRelatorio = 0;
  d.AbreCupom();
  d.VendeItem("1", "ARROZ", "T01", 1, 10, 0, "UN");
  d.SubtotalizaCupom(0);
  d.EfetuaPagamento("02", 10);
  d.FechaCupom("");
  f.Novos();
  TStringList linhas;
  linhas.SetText("COMPROVANTE TEF\nVIA UNICA\n");
  f.ecf.CupomVinculado("", "02", 10, linhas, 2);
  const V cmds = f.Novos();
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(cmds.front(), "50|02|10,00");
  EXPECT_EQ(cmds.back(), "07|");
  // The two copies are counted rather than compared as a full sequence, which leaves open what is
  // sent between them.
  EXPECT_EQ(std::count(cmds.begin(), cmds.end(), "25|COMPROVANTE TEF\nVIA UNICA\n"), 2);
}

// The serial readings ask for the text with TXT and CPWIN, while the printed ones stop after the
// range and the C or S field. The last argument chooses that letter: true gives S and false gives
// C.
TEST(SwedaSTXLeituras, ReadingCommandsAndSerialText) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.Novos();
  f.sim->SetTextoLeitura({"LEITURA X", "GT: 0,00", "FIM"});
  const auto ini = EncodeDate(2026, 3, 1), fim = EncodeDate(2026, 3, 15);
  TStringList l;
  d.LeituraXSerial(l);
  ASSERT_EQ(l.Count(), 3);
  EXPECT_EQ(l[0], "LEITURA X");
  EXPECT_EQ(l[2], "FIM");
  d.LeituraMemoriaFiscalSerial(1, 101, l);
  // The list still held the three lines of the previous reading. A count of three again shows that
  // it is refilled, not added to, which would give six.
  EXPECT_EQ(l.Count(), 3);
  d.LeituraMemoriaFiscalSerial(ini, fim, l, true);
  d.LeituraMFDSerial(ini, fim, l, 0);
  d.LeituraMFDSerial(1, 10, l, 0);
  d.LeituraMemoriaFiscal(1, 5, false);
  d.LeituraMemoriaFiscal(ini, fim, true);
  d.LeituraX();
  // The empty fields differ by command and must keep their places: "18" has one after TXT, "44"
  // has one before it, and "17" and "45" have none.
  EXPECT_EQ(f.Novos(), (V{"15|TXT|CPWIN", "17|1|101|C|TXT|CPWIN", "18|01/03/2026|15/03/2026|S|TXT||CPWIN",
                          "45|01/03/2026|15/03/2026|TXT|CPWIN", "44|1|10||TXT|CPWIN", "17|1|5|C",
                          "18|01/03/2026|15/03/2026|S", "15"}));
}

TEST(SwedaSTXLeituras, ReductionClampsTheDateAndCancelsAnOpenReceipt) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.Novos();
  d.ReducaoZ(EncodeDateTime(2026, 3, 15, 10, 10, 0, 0));  // the printer's clock is 10:00
  // The time asked for is ten minutes ahead of the printer's clock, and what goes is 10:05:00,
  // five minutes ahead.
  EXPECT_EQ(f.Novos(), V{"16|15/03/2026|10:05:00"});
  d.AbreCupom();
  d.VendeItem("1", "ARROZ", "T01", 1, 10, 0, "UN");
  f.Novos();
  d.ReducaoZ(0);
  // A zero date sends "16" without fields. The open receipt makes the printer refuse it, so the
  // driver cancels with "08" and sends the reduction again.
  EXPECT_EQ(f.Novos(), (V{"16", "08", "16"}));
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.CRZ, 2);
    EXPECT_EQ(e.CFC, 1);
    return 0;
  });
}

// The first "08" gets error 216, the driver answers by setting the clock with "23", and the
// cancellation is repeated. The free state at the end shows that the second attempt worked.
TEST(SwedaSTXLeituras, ErrorRecoverySetsTheClockOnCode216) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.AbreCupom();
  f.Novos();
  f.sim->ErroNoProximo(216);
  d.CorrigeEstadoErro(false);
  const V cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0], "08");
  EXPECT_EQ(cmds[1].substr(0, 3), "23|");
  // Nineteen characters is the length of a full date and time. Only the length is checked, because
  // the value depends on the moment the test runs.
  EXPECT_EQ(cmds[1].size(), 3u + 19u);
  EXPECT_EQ(cmds[2], "08");
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estLivre);
}

// Text fields are padded or cut to fixed widths. The operator's name keeps 20 characters, so "JOAO
// DA SILVA SAURO DE OLIVEIRA" ends at the space after SAURO, and a bank that is not a number,
// "abc", goes as 001.
TEST(SwedaSTXDispositivos, DrawerCutClockAndCheque) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.Novos();
  EXPECT_FALSE(d.GetGavetaAberta());
  d.AbreGaveta();
  EXPECT_TRUE(d.GetGavetaAberta());
  d.CortaPapel(true);
  d.CortaPapel(false);
  d.MudaHorarioVerao();
  EXPECT_TRUE(d.GetHorarioVerao());
  d.MudaHorarioVerao(false);
  d.ImprimeCheque("341", 12.34, "FULANO", "SAO PAULO", EncodeDate(2026, 3, 15), "obs");
  d.ImprimeCheque("abc", 1, "X", "Y", EncodeDate(2026, 3, 15));
  d.CancelaImpressaoCheque();
  d.IdentificaOperador("JOAO DA SILVA SAURO DE OLIVEIRA");
  d.IdentificaPAF("PAF 1.0", "0123456789ABCDEF");
  EXPECT_TRUE(d.GetChequePronto());
  // The string must not be longer than n: the subtraction is unsigned and would wrap to a huge
  // length.
  auto pad = [](const std::string& s, size_t n) { return s + std::string(n - s.size(), ' '); };
  // In "39" the second argument of IdentificaPAF goes first and the name after it, each filled to
  // 56 characters.
  EXPECT_EQ(f.Novos(), (V{"11", "62|1", "62|2", "35|S", "35|N",
                          "14|341|12,34|" + pad("Real", 20) + "|" + pad("Reais", 20) + "|" + pad("FULANO", 80) + "|" +
                              pad("SAO PAULO", 30) + "|15/03/2026|N|N|obs",
                          "14|001|1,00|" + pad("Real", 20) + "|" + pad("Reais", 20) + "|" + pad("X", 80) + "|" +
                              pad("Y", 30) + "|15/03/2026|N|N|",
                          "47", "56|JOAO DA SILVA SAURO ", "39|D|" + pad("0123456789ABCDEF", 56) + pad("PAF 1.0", 56)}));

  // Revision D knows the cut only as a bare "62", so the argument that gives "62|1" above is not
  // sent.
  SwedaSTXFixture g('D');
  g.ecf.Ativar();
  g.Novos();
  g.Driver().CortaPapel(true);
  EXPECT_EQ(g.Novos(), V{"62"});
}

// The time-out must be the caller's again after a reading, whether it succeeds or fails.
TEST(SwedaSTXDispositivos, CMC7ReadingRestoresTheTimeOut) {
  SwedaSTXFixture f;
  f.ecf.Ativar();
  f.sim->SetCMC7("<34191234<0012345678>123456789012:");
  EXPECT_EQ(f.Driver().LeituraCMC7(), "<34191234<0012345678>123456789012:");
  EXPECT_EQ(f.Driver().TimeOut(), 2);
  f.sim->Falhar(sim::TFalhaSwedaSTX::Silencio, 5);
  // Answering no to the retry question lets the failure reach the caller instead of starting
  // another attempt.
  f.Driver().OnMsgRetentar = [](const std::string&, const std::string&, bool& r) { r = false; };
  // A value other than the 2 seen above, so a driver that put back a fixed time-out would fail the
  // last check.
  f.ecf.SetTimeOut(1);
  EXPECT_NE(Erro([&] { f.Driver().LeituraCMC7(); }), "");
  EXPECT_EQ(f.Driver().TimeOut(), 1);
}

// Both closing tags give the same bytes, a return to the normal style. Italic has no bytes here
// and translates to nothing, and the uppercase "<E>" shows that tags are matched by case.
TEST(SwedaSTXTags, StyleTagsAndBarcodes) {
  struct {
    std::string tag;
    std::string bytes;
  } estilos[] = {
      {"<e>", "\x16\xAB"}, {"<n>", "\x16\xA7"}, {"<s>", "\x16\xA3"}, {"<c>", "\x16\x41"},
      {"</e>", "\x16\xAF"}, {"</c>", "\x16\xAF"}, {"<i>", ""}, {"</i>", ""}, {"<E>", ""},
  };
  SwedaSTXFixture f;
  f.ecf.Ativar();
  auto& d = f.Driver();
  for (const auto& e : estilos) EXPECT_EQ(d.TraduzirTag(e.tag), e.bytes) << e.tag;

  auto& cfg = d.GetConfigBarras();
  // Zero means the default: height 16 and width 2. Other values are held to limits, so width 9
  // becomes 5, height 1 becomes 3 and height 40 becomes 32. Numeric codes are trimmed and filled
  // with zeros, to 12 digits for EAN-13, 7 for EAN-8 and 11 for UPC-A. A barcode the revision
  // lacks gives an empty string, while a tag that is no barcode returns its content.
  struct {
    int largura, altura;
    bool mostra;
    std::string tag, conteudo, esperado;
  } barras[] = {
      {0, 0, true, "<ean13>", "789", STX + "10|C|000000000789|1|16|2|2|A|0" + ETX},
      {9, 1, false, "<ean8>", "123", STX + "10|D|0000123|1|3|5|0|A|0" + ETX},
      {3, 40, false, "<upca>", " 42 ", STX + "10|A|00000000042|1|32|3|0|A|0" + ETX},
      {0, 0, false, "<code39>", "ABC", STX + "10|E|ABC|1|16|2|0|A|0" + ETX},
      {0, 0, false, "<code128>", "ABC", ""},
      {0, 0, false, "<code93>", "ABC", ""},
      {0, 0, false, "<b>", "texto", "texto"},
  };
  for (const auto& b : barras) {
    // cfg is a reference to the driver's own settings, so these assignments take effect in the
    // translation below.
    cfg.LarguraLinha = b.largura;
    cfg.Altura = b.altura;
    cfg.MostrarCodigo = b.mostra;
    EXPECT_EQ(d.TraduzirTagBloco(b.tag, b.conteudo), b.esperado) << b.tag;
  }
  // Changing the revision is enough to make Code 128 available. The size and text settings are
  // still those of the last row, hence 16, 2 and 0.
  d.Revisao = "F";
  EXPECT_EQ(d.TraduzirTagBloco("<code128>", "ABC"), STX + "10|J|ABC|1|16|2|0|A|0" + ETX);
}

TEST(SwedaSTXLeituras, DetailTapeReadingToAFileSignedByEad) {
  SwedaSTXFixture f;
  // The private key signs through the driver's component and the public one checks the result
  // below, so the test needs the openssl program on the machine.
  f.box.Must(
      "openssl genrsa -traditional -out pri.pem 1024 2>/dev/null && openssl rsa -in pri.pem -pubout -out pub.pem "
      "2>/dev/null");
  const std::string pri = f.box.Must("cat pri.pem");
  TVozuEAD ead;
  ead.OnGetChavePrivada = [&](std::string& c) { c = pri; };
  f.ecf.SetEAD(&ead);
  f.ecf.Ativar();
  f.sim->SetTextoLeitura({"MEMORIA DE FITA-DETALHE", "COO 000001 A 000003", "FIM"});
  const std::string arquivo = (f.box.Dir() / "mfd.txt").string();
  f.Novos();
  f.ecf.LeituraMFDSerial(1, 3, arquivo, DocSet(TVozuECFTipoDocumento::docTodos));
  f.ecf.AssinaArquivo(arquivo);
  // Signing works on the file alone: the reading is the one command the printer has seen.
  EXPECT_EQ(f.Novos(), V{"44|1|3||TXT|CPWIN"});

  const std::string texto = f.box.Must("cat mfd.txt");
  EXPECT_EQ(texto.rfind("MEMORIA DE FITA-DETALHE\r\nCOO 000001 A 000003\r\nFIM\r\n", 0), 0u) << texto;
  // Position of the signature line, just after the line feed before it. When there is none, rfind
  // gives npos and adding 1 wraps to 0, which the next check catches.
  const size_t p = texto.rfind("\nEAD") + 1;
  ASSERT_NE(p, 0u);
  std::string hex = texto.substr(p + 3);
  while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
  std::string assinatura;
  // Two hexadecimal digits make one byte; the bound keeps a pair from running past the end of the
  // text.
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    assinatura += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  // The signature covers everything before the EAD line, including the line break that ends the
  // last text line. One byte more or less would make the verification fail.
  f.box.Write("conteudo.bin", texto.substr(0, p));
  f.box.Write("assinatura.bin", assinatura);
  // openssl repeats the check independently of the driver's code, so an error shared by signing
  // and verifying in the component could not hide.
  EXPECT_EQ(f.box.Must("openssl dgst -md5 -verify pub.pem -signature assinatura.bin conteudo.bin"), "Verified OK\n");
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
