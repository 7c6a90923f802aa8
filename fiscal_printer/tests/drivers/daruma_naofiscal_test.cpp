// Daruma non-fiscal receipts and cash movements against the simulated
// printer of the detail-memory dialect.

#include <gtest/gtest.h>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;

std::string FF() { return std::string(1, '\xff'); }

TEST(DarumaNaoFiscal, WholeReceiptThroughTheComponent) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.Novos();
  f.ecf.NaoFiscalCompleto("01", 12.34, "01", "obs\nfim");
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0], "\x1c" "F\xdb" + FF() + FF() + FF());
  EXPECT_EQ(c[1], "\x1c" "F\xdc" "01" "00000001234" "000000000000");
  EXPECT_EQ(c[2], "\x1c" "F\xdf" "1" "000000000000");
  EXPECT_EQ(c[3], "\x1c" "F\xe1" "01" "000000001234" + FF());
  EXPECT_EQ(c[4], "\x1c" "F\xe2" "obs\r\nfim" + FF());
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    EXPECT_EQ(e.CNFs[0].Total, 1234);
    EXPECT_EQ(e.CNFs[0].Contador, 1);
    return 0;
  });
}

TEST(DarumaNaoFiscal, RefusedItemCancelsTheReceiptAndRaises) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  // the driver knows type 01; the printer has lost it since
  EXPECT_GE(f.Driver().ComprovantesNaoFiscais().Count(), 1);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.CNFs.clear();
    return 0;
  });
  f.Novos();
  try {
    f.ecf.NaoFiscalCompleto("01", 1.00, "01");
    FAIL() << "no error";
  } catch (const EVozuECFSemResposta& e) {
    EXPECT_NE(std::string(e.what()).find("Comprovante NÃO Fiscal inválido ou não programado"), std::string::npos);
  }
  const auto c = f.Novos();
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c.back(), "\x1c" "F\xe5");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.NaoFiscalAberto());
    return 0;
  });
}

TEST(DarumaNaoFiscal, CashMovementsWithBitmapIndex) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.Novos();
  f.Driver().Sangria(50.00, "retirada", "SANGRIA", "DINHEIRO", 2);
  f.Driver().Suprimento(20.00, "troco", "SUPRIMENTO", "DINHEIRO", 0);
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "\x1c" "F\xe3" "00000005000" "\x1b" "B2" "retirada" + FF());
  EXPECT_EQ(c[1], "\x1c" "F\xec" "00000002000" "troco" + FF());
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.Dia.Sangria, 5000);
    EXPECT_EQ(e.Dia.Suprimento, 2000);
    return 0;
  });
  // a bitmap index above 5 is refused before anything is sent
  EXPECT_THROW(f.Driver().Sangria(1.00, "x", "SANGRIA", "DINHEIRO", 6), EVozuECFErro);
  EXPECT_TRUE(f.Novos().empty());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
