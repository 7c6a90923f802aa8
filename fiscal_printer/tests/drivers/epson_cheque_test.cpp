// Cheque printing with per-bank layouts, the CMC7 reading and the
// fiscal-memory readings of the Epson driver against the simulated printer.

#include <gtest/gtest.h>

#include <fstream>

#include "fiscal_printer/tests/drivers/EpsonFixture.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::testing {
namespace {

using V = std::vector<std::string>;

// A printer with the cheque unit and the CMC7 reader.
void ComCheque(EpsonFixture& f) {
  V info(15, "N");
  info[4] = "S";
  info[14] = "S";
  f.sim->SetDados("090A", info);
  f.ecf.Ativar();
  f.Driver().ArqPosCheque = (f.box.Dir() / "poscheque.dat").string();
  f.Novos();
}

TEST(EpsonCheque, DefaultLayoutWithoutTheFile) {
  EpsonFixture f;
  ComCheque(f);
  f.Driver().ImprimeCheque("237", 123.45, "Fulano de Tal", "Sao Paulo", vero::rtl::EncodeDate(2026, 3, 15), "obs");
  EXPECT_EQ(f.Novos(), (V{"EE18|0000|01|240|150|840|205|840|247", "EE1A|0001|01|840|290|500|330|14|19|37|840|476",
                          "EE10|0000|01|123450|Fulano de Tal|Sao Paulo|obs||15032026"}));
}

TEST(EpsonCheque, BankLayoutsFromTheFile) {
  EpsonFixture f;
  ComCheque(f);
  std::ofstream(f.Driver().ArqPosCheque) << "001=100,200,300,400,10,20,30,500,600,700,800,900,110,120,130\n"
                                         << "104=111,222\n";
  f.Driver().ImprimeCheque("1", 1.00, "A", "B", vero::rtl::EncodeDate(2026, 1, 2));
  f.Driver().ImprimeCheque("104", 1.00, "A", "B", vero::rtl::EncodeDate(2026, 1, 2));
  f.Driver().ImprimeCheque("999", 1.00, "A", "B", vero::rtl::EncodeDate(2026, 1, 2));
  const V c = f.Novos();
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0], "EE18|0000|01|700|800|900|110|120|130");
  EXPECT_EQ(c[1], "EE1A|0001|01|100|200|300|400|10|20|30|500|600");
  // A short line leaves the fields past its end as blanks.
  EXPECT_EQ(c[3], "EE18|0000|01|   |   |   |   |   |   ");
  EXPECT_EQ(c[4], "EE1A|0001|01|111|222|   |   |  |  |  |   |   ");
  // A bank missing from the file prints with the default entry.
  EXPECT_EQ(c[6], "EE18|0000|01|240|150|840|205|840|247");
}

TEST(EpsonCheque, WithoutTheUnitNothingIsSent) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.Driver().ImprimeCheque("001", 1.00, "A", "B", vero::rtl::EncodeDate(2026, 1, 2));
  f.Driver().CancelaImpressaoCheque();
  EXPECT_EQ(f.Driver().LeituraCMC7(), "");
  EXPECT_TRUE(f.Todos().empty());
}

TEST(EpsonCheque, WaitsForTheChequeAndReadsCMC7) {
  EpsonFixture f;
  ComCheque(f);
  // Still holding the cheque once, then done.
  f.sim->SetSequenciaStatus({0x0200, 0x0000});
  f.Driver().ImprimeCheque("001", 1.00, "A", "B", vero::rtl::EncodeDate(2026, 1, 2));
  const V c = f.Todos();
  EXPECT_EQ(std::count(c.begin(), c.end(), "0001|0000"), 2);
  f.Driver().CancelaImpressaoCheque();
  EXPECT_EQ(f.Novos(), V{"EE12|0000"});

  f.sim->SetSequenciaStatus({0x0060});
  EXPECT_TRUE(f.Driver().GetChequePronto());
  f.sim->SetSequenciaStatus({0x0020});
  EXPECT_FALSE(f.Driver().GetChequePronto());

  f.Todos();
  f.sim->SetCMC7("<34191234<0123456789>123456789012:");
  f.sim->SetSequenciaStatus({0x0600, 0x0600, 0x0000});
  EXPECT_EQ(f.Driver().LeituraCMC7(), "<34191234<0123456789>123456789012:");
  EXPECT_EQ(f.Todos(), (V{"0721|0000|1|N|N", "0001|0000", "0001|0000", "0001|0000", "0724|0000", "0722|0000"}));
}

TEST(EpsonLeituras, FiscalMemoryPrintedAndAsTextInBlocks) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.Novos();
  f.Driver().LeituraMemoriaFiscal(1, 5, false);
  f.Driver().LeituraMemoriaFiscal(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15), true);
  EXPECT_EQ(f.Novos(), (V{"0910|0000|1|5||", "0910|0003|||01032026|15032026"}));

  f.sim->SetLinhasLeitura({"L1", "L2", "L3", "L4", "L5"}, 2);
  vero::rtl::TStringList linhas;
  f.Driver().LeituraMemoriaFiscalSerial(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 15),
                                        linhas, true);
  EXPECT_EQ(linhas.Text(), "L1\r\nL2\r\nL3\r\nL4\r\nL5\r\n");
  EXPECT_EQ(f.Novos(), (V{"0910|000B|||01032026|15032026", "0910|000F|||01032026|15032026",
                          "0910|000F|||01032026|15032026"}));
  f.Driver().LeituraMemoriaFiscalSerial(2, 3, linhas, false);
  EXPECT_EQ(linhas.Count(), 5);
  EXPECT_EQ(f.Novos(), (V{"0910|0008|2|3||", "0910|000C|2|3||", "0910|000C|2|3||"}));
  // A next block that fails keeps the lines read so far.
  f.sim->SetLinhasLeitura({"A", "B", "C"}, 1);
  f.Driver().LeituraMemoriaFiscalSerial(2, 3, linhas, true);
  EXPECT_EQ(linhas.Count(), 3);
  // An answer of one field ends with an empty list.
  f.sim->SetDados("0910", {"N"});
  f.Driver().LeituraMemoriaFiscalSerial(2, 3, linhas, true);
  EXPECT_EQ(linhas.Count(), 0);
}

TEST(EpsonLeituras, XReadingAsTextInBlocks) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.sim->SetLinhasLeitura({"LEITURA X", "GT 0,00", "FIM"}, 2);
  vero::rtl::TStringList linhas;
  f.Novos();
  f.Driver().LeituraXSerial(linhas);
  EXPECT_EQ(linhas.Text(), "LEITURA X\r\nGT 0,00\r\nFIM\r\n");
  EXPECT_EQ(f.Novos(), (V{"0802|0001", "0802|0003"}));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
