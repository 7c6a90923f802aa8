// The Daruma fiscal receipt against the simulated printer: the command
// layouts of each dialect and the receipt that results in the simulated
// fiscal state.

#include <gtest/gtest.h>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;

std::string FF() { return std::string(1, '\xff'); }

TEST(DarumaCupomFS, SaleFromOpeningToClosingWithChange) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  auto& d = f.Driver();
  f.Novos();
  d.Consumidor().AtribuiConsumidor("12345678909", "Fulano", "Rua A");
  d.AbreCupom();
  EXPECT_EQ(d.Informacoes().GetCampo("COO")->AsString(), "000001");
  EXPECT_TRUE(d.Consumidor().GetEnviado());
  d.VendeItem("789", "CAFE", "01", 2, 10.00);                      // 20.00 at 18 %
  d.VendeItem("790", "LEITE", "02", 1.5, 4.00, 10, "UN", "%", "D");  // 6.00 less 10 %
  d.VendeItem("791", "PAO", "01", 1, 3.00);
  EXPECT_EQ(d.GetNumUltimoItem(), 3);
  d.CancelaItemVendido(3);
  EXPECT_EQ(d.Informacoes().GetCampo("ValorCancelado")->AsString(), "00000000300");
  d.SubtotalizaCupom(-0.40);
  EXPECT_DOUBLE_EQ(d.GetSubTotal(), 25.00);
  d.EfetuaPagamento("01", 30.00, "obs");
  EXPECT_EQ(d.Informacoes().GetCampo("Saldo")->AsString(), "-500");
  d.FechaCupom("A\nB");
  EXPECT_EQ(d.Informacoes().GetCampo("TotalLiquido")->AsString(), "000000002500");

  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0], "\x1c" "F\xc8" "12345678909" + FF() + "Fulano" + FF() + "Rua A" + FF());
  // rate, quantity (3 decimals, 7 digits), price (2 decimals, 8 digits), 12 zeros,
  // description flag, code (14), unit (3), description
  EXPECT_EQ(c[1], "\x1c" "F\xc9" "01" "0002000" "00001000" "000000000000" "18" "789           " "   " "CAFE" + FF());
  EXPECT_EQ(c[3], "\x1c" "F\xca" "002" "0" "1000" "0000000");  // 10 % on item 2
  EXPECT_EQ(c[5], "\x1c" "F\xcb" "003");
  EXPECT_EQ(c[6], "\x1c" "F\xce" "1" "000000000040");
  EXPECT_EQ(c[7], "\x1c" "F\xd1" "01" "000000003000" "obs" + FF());
  EXPECT_EQ(c[8], "\x1c" "F\xd2" "0" "A\r\nB" + FF());

  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.GT, 2000 + 600 + 300 - 0);  // the grand total counts sales before cancellations
    EXPECT_EQ(e.COO, 1);
    return 0;
  });
}

TEST(DarumaCupomFS, ItemCommandFollowsModelAndFirmware) {
  struct Caso {
    std::string modelo, firmware;
    char byte;
  } casos[] = {
      {"010059", "010400", '\xcf'},  // FS-700L above 10000
      {"010059", "009999", '\xc9'},
      {"010064", "009999", '\xcf'},  // MACH2
      {"010053", "010400", '\xc9'},  // FS-600
  };
  for (const auto& k : casos) {
    DarumaFixture f(TDialetoDaruma::MFD, k.modelo);
    f.sim->SetFirmware(k.firmware);
    f.ecf.Ativar();
    f.Driver().AbreCupom();
    f.Novos();
    f.Driver().VendeItem("1", "X", "01", 1, 1.00);
    const auto c = f.Novos();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0][2], k.byte) << k.modelo << " " << k.firmware;
  }
}

TEST(DarumaCupomFS, RefusalsBeforeAnythingIsSent) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.Novos();
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "01", 100000, 1.00), EVozuECFCMDInvalido);
  // a price beyond its eight digits
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "01", 1, 1000000.00), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
  // no document to cancel: only the register read goes out
  f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.COO = 0; });
  EXPECT_THROW(f.Driver().CancelaCupom(), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
}

TEST(DarumaCupomFS, CancelOpenReceiptAndTheZThatFindsOneOpen) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.AbreCupom();
  d.VendeItem("1", "X", "01", 1, 5.00);
  d.CancelaCupom();
  EXPECT_EQ(d.Informacoes().GetCampo("ValorCancelado")->AsString(), "000000000500");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    return 0;
  });
  // a receipt left open: the Z gets "CF aberto", cancels and is done
  d.AbreCupom();
  d.VendeItem("1", "X", "01", 1, 5.00);
  d.ReducaoZ(vero::rtl::EncodeDateTime(2026, 3, 15, 10, 0, 0, 0));
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.CRZ, 1);
    return 0;
  });
}

TEST(DarumaCupomFS, ZRepeatedOnCfAbertoAtMostThreeTimes) {
  const auto dh = vero::rtl::EncodeDateTime(2026, 3, 15, 10, 0, 0, 0);
  struct Caso {
    int recusas, zs;
    bool falha;
  } casos[] = {{1, 2, false}, {2, 3, false}, {5, 3, true}};
  for (const auto& k : casos) {
    DarumaFixture f(TDialetoDaruma::MFD);
    f.ecf.Ativar();
    f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.AbreCupom(""); });
    f.sim->ReducaoZComCFAberto(k.recusas);
    f.Novos();
    bool falhou = false;
    try {
      f.Driver().ReducaoZ(dh);
    } catch (const EVozuECFSemResposta& e) {
      falhou = std::string(e.what()).find("078 -> CF aberto") != std::string::npos;
    }
    int zs = 0, cancelamentos = 0;
    for (const auto& c : f.Novos()) {
      zs += c.compare(0, 3, "\x1c" "F\xea") == 0;
      cancelamentos += c.compare(0, 3, "\x1c" "F\xd3") == 0;
    }
    EXPECT_EQ(zs, k.zs) << k.recusas;
    EXPECT_EQ(cancelamentos, k.zs - 1) << k.recusas;
    EXPECT_EQ(falhou, k.falha) << k.recusas;
  }
}

TEST(DarumaCupomESC, QuantityFormsAndDiscountOfTheEscItem) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  auto& d = f.Driver();
  d.AbreCupom();
  f.Novos();
  d.VendeItem("7", "A", "TA", 1.255, 2.00);
  d.VendeItem("8", "B", "TA", 1.25, 4.00, 0.50, "UN", "$", "D");  // 0.50 of 5.00 = 10 %
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "\x1b\xdf" "TA" "7            " "00000" "0000002000" "00001255" "  " "A" + FF());
  EXPECT_EQ(c[1], "\x1b\xe1" "TA" "8            000" "01000" "000004000" "001,25" "UN" "B" + FF());
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_EQ(e.SubTotal(), 251 + 500 - 50);
    return 0;
  });
  d.SubtotalizaCupom(0);
  d.EfetuaPagamento("A", 5.00);
  EXPECT_DOUBLE_EQ(d.GetTotalPago(), 5.00);
  d.EfetuaPagamento("A", 3.00);
  d.FechaCupom("");
  EXPECT_EQ(d.GetNumCupom(), "000001");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    return 0;
  });
}

TEST(DarumaEstado, StatesOfEachDialect) {
  for (auto dialeto : {TDialetoDaruma::MFD, TDialetoDaruma::FS345, TDialetoDaruma::FS2000}) {
    DarumaFixture f(dialeto);
    f.ecf.Ativar();
    EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estLivre) << static_cast<int>(dialeto);
    f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.AbreCupom(""); });
    EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estVenda) << static_cast<int>(dialeto);
  }
  // a Z due on the FS dialect
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    e.Movimento = {14, 3, 2026};
    return 0;
  });
  EXPECT_EQ(f.Driver().GetEstado(), TVozuECFEstado::estRequerZ);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing

namespace vero::fiscal_printer::testing {
namespace {

TEST(DarumaComponente, ReceiptThroughTheComponentWithTablesReadFromThePrinter) {
  DarumaFixture f(sim::TDialetoDaruma::MFD);
  f.ecf.Ativar();
  f.ecf.AbreCupom("12345678909", "Fulano de Tal", "Rua A, 1");
  f.ecf.VendeItem("789", "Arroz", "18", 2, 10.50, 0, "UN");  // rate 18 % is slot 01
  f.ecf.VendeItem("790", "Feijao", "12", 1, 7.99);           // 12 % is slot 02
  f.ecf.VendeItem("791", "Agua", "FF", 1, 2.00);             // substitution, register 17
  EXPECT_THROW(f.ecf.VendeItem("792", "Errado", "7", 1, 1.00), EVozuECFErro);
  f.ecf.SubtotalizaCupom(-1.00);
  f.ecf.EfetuaPagamento("01", 40.00);
  f.ecf.FechaCupom("Volte sempre");
  const auto& aliq = f.Driver().Aliquotas();
  ASSERT_EQ(aliq.Count(), 3);
  EXPECT_EQ(aliq[2]->Tipo(), 'S');
  EXPECT_DOUBLE_EQ(aliq[2]->Aliquota, 5.00);
  ASSERT_GE(f.Driver().FormasPagamento().Count(), 2);
  EXPECT_EQ(f.Driver().FormasPagamento()[0]->Descricao, "Dinheiro");
  EXPECT_FALSE(f.Driver().FormasPagamento()[0]->PermiteVinculado);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.Itens().size(), 3u);
    if (e.Itens().size() != 3u) return 0;
    EXPECT_EQ(e.Itens()[0].Aliquota, 0);
    EXPECT_EQ(e.Itens()[1].Aliquota, 1);
    EXPECT_EQ(e.Itens()[2].Aliquota, -1);
    EXPECT_EQ(e.GT, 2100 + 799 + 200);
    return 0;
  });
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
