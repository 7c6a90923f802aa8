// DataRegis receipts against the simulated printer: the item command, the
// subtotal discount sent with the first payment, cancellations, the
// non-fiscal receipt and the state file across a restart.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fiscal_printer/tests/drivers/DataRegisFixture.h"
#include "foundation/runtime/IniFile.h"

namespace vero::fiscal_printer::testing {
namespace {

std::string PadRight36(std::string s) {
  s.resize(36, ' ');
  return s;
}

std::string Ler(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(DataRegisCupom, ItemCommandsByteForByte) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.Novos();
  auto& d = f.Driver();
  d.VendeItem("12", "Cafe", "00", 1.5, 2.99, 0, "UN");
  d.VendeItem("12", "Cafe", "00", 1, 2.999, 0, "UN");
  d.VendeItem("12", "Cafe", "00", 1, 2.999, 0, "UN", "%", "A");
  d.VendeItem("7", "Pao", "01", 1, 10.00, 10, "KG", "%", "A");
  d.VendeItem("7", "Pao", "01", 1, 10.00, 1.00, "XX", "$", "D");
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0], "A" + PadRight36("000012 001 Cafe") + "00" + "001500" + "000000299" + "0000" + "01");
  EXPECT_EQ(c[1], "a" + PadRight36("000012 002 Cafe") + "00" + "001000" + "000002999" + "0000" + "A" + "01");
  EXPECT_EQ(c[2], "w" + PadRight36("000012 003 Cafe") + "00" + "001000" + "000002999" + "0000" + "A" + "01");
  EXPECT_EQ(c[3], "v" + PadRight36("000007 004 Pao") + "01" + "001000" + "000001000" + "1000" + "02");
  // an amount of 1.00 on 10.00 is the same 10 %; an unknown unit falls back on UN
  EXPECT_EQ(c[4], "A" + PadRight36("000007 005 Pao") + "01" + "001000" + "000001000" + "1000" + "01");
  // the item line kept for cancelling is the command without letter and closing flag
  ASSERT_EQ(d.Itens().Count(), 5);
  EXPECT_EQ(d.Itens()[1], c[1].substr(1, 57) + "01");
  EXPECT_EQ(d.GetNumUltimoItem(), 5);
  // 1.5 × 2.99 = 4.485 cut to 4.48; 2.999 rounds to 3.00 twice; 10 and 10
  EXPECT_NEAR(d.TotalAcumulado(), 4.48 + 3.00 + 3.00 + 10 + 10, 1e-9);
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.NumUltimoItem(); }), 5);
}

TEST(DataRegisCupom, QuantityLimitAndFieldWidths) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.Novos();
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "00", 999.9991, 1), EVozuECFCMDInvalido);
  // a price that does not fit nine digits is refused before sending
  EXPECT_THROW(f.Driver().VendeItem("1", "X", "00", 1, 10000000.00), EVozuECFCMDInvalido);
  EXPECT_TRUE(f.Novos().empty());
  f.Driver().VendeItem("1", "X", "00", 999.999, 0.01);
  EXPECT_EQ(f.Novos().size(), 1u);
}

TEST(DataRegisCupom, SaleWithSubtotalDiscountAndChange) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.AbreCupom();
  d.VendeItem("1", "Arroz", "00", 2, 5.00, 0, "UN");
  d.VendeItem("2", "Feijao", "01", 1, 8.00, 0, "UN");
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estVenda);
  EXPECT_DOUBLE_EQ(d.GetSubTotal(), 18.00);
  d.CancelaItemVendido(2);
  EXPECT_DOUBLE_EQ(d.GetSubTotal(), 10.00);
  EXPECT_NEAR(d.TotalAcumulado(), 10.00, 1e-9);
  f.Novos();
  d.SubtotalizaCupom(-1.50, "Volte sempre");
  EXPECT_THROW(d.CancelaItemVendido(3), EVozuECFErro);
  d.EfetuaPagamento("00", 5.00);
  d.EfetuaPagamento("01", 10.00);
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].substr(0, 2), "SS");
  EXPECT_EQ(c[0].size(), 1u + 6 * 41);
  EXPECT_EQ(c[1], "c00" + std::string("00000000000500") + "00000000000150" + "D");
  EXPECT_EQ(c[2], "D01" + std::string("00000000001000"));
  EXPECT_NEAR(d.GetTotalPago(), 16.50, 1e-9);
  // after a payment the item lines are gone
  EXPECT_THROW(d.CancelaItemVendido(1), EVozuECFErro);
  EXPECT_THROW(d.SubtotalizaCupom(0), EVozuECFErro);
  d.FechaCupom();
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estLivre);
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.CupomAberto());
    EXPECT_EQ(e.Dia.Descontos, 150);
    EXPECT_EQ(e.Dia.Cancelamentos, 800);
    EXPECT_EQ(e.Formas[0].Total + e.Formas[1].Total, 1500);
    return 0;
  });
  EXPECT_DOUBLE_EQ(d.GetTotalDescontos(), 1.50);
  EXPECT_DOUBLE_EQ(d.GetTotalCancelamentos(), 8.00);
}

TEST(DataRegisCupom, CancelOpenReceiptPaysItThenCancels) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
  f.Novos();
  d.CancelaCupom();
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "D00" + std::string("00000000000500"));
  EXPECT_EQ(c[1], "F");
  EXPECT_EQ(d.Itens().Count(), 0);
  EXPECT_EQ(d.GetEstado(), TVozuECFEstado::estLivre);
}

TEST(DataRegisCupom, PrinterErrorLeavesTheDriversReceiptAsItWas) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  d.VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
  f.sim->ErroNoProximo('T');
  EXPECT_THROW(d.VendeItem("2", "X", "09", 1, 1.00, 0, "UN"), EVozuECFSemResposta);
  EXPECT_EQ(d.Itens().Count(), 1);
  EXPECT_NEAR(d.TotalAcumulado(), 5.00, 1e-9);
}

TEST(DataRegisCupom, NonFiscalReceipt) {
  DataRegisFixture f;
  f.ecf->Ativar();
  auto& d = f.Driver();
  f.Novos();
  EXPECT_THROW(d.RegistraItemNaoFiscal("89", 1.00), EVozuECFErro);
  d.NaoFiscalCompleto("90", 25.00, "00");
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "A" + std::string(36, '_') + "90" + "001000" + "000002500" + "000000");
  EXPECT_EQ(c[1], "D00" + std::string("00000000002500"));
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.CNFs[0].Total; }), 2500);
  EXPECT_THROW(d.CancelaNaoFiscal(), EVozuECFErro);
}

TEST(DataRegisEstado, ItemsSurviveARestart) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.Driver().VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
  f.Driver().VendeItem("2", "Feijao", "00", 1, 7.00, 0, "UN");
  const std::string linha2 = f.Driver().Itens()[1];
  const auto arq = f.box.Dir() / "VozuECFDataRegis007.ini";
  ASSERT_TRUE(std::filesystem::exists(arq));
  const std::string texto = Ler(arq);
  EXPECT_NE(texto.find("NumSerie=DR12345"), std::string::npos) << texto;
  EXPECT_NE(texto.find("TotalAcumulado=12"), std::string::npos) << texto;
  EXPECT_NE(texto.find("001=" + linha2), std::string::npos) << texto;

  f.NovoComponente();
  f.ecf->Ativar();
  ASSERT_EQ(f.Driver().Itens().Count(), 2);
  EXPECT_EQ(f.Driver().Itens()[1], linha2);
  EXPECT_NEAR(f.Driver().TotalAcumulado(), 12.00, 1e-9);
  f.Novos();
  f.Driver().CancelaItemVendido(2);
  EXPECT_EQ(f.Novos().at(0), "b" + linha2);
  EXPECT_EQ(f.sim->ComEstado([](sim::TEstadoFiscal& e) { return e.SubTotal(); }), 500);
}

// The items of the state file are keyed with three digits from 000: reading
// ends at 999, as 1000 would be cut onto 100.
TEST(DataRegisEstado, ItemsEndAt999) {
  for (const int ultimo : {999, 1000}) {
    SCOPED_TRACE(ultimo);
    DataRegisFixture f;
    f.ecf->Ativar();
    f.Driver().VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
    const std::string linha = f.Driver().Itens()[0];
    const auto arq = f.box.Dir() / "VozuECFDataRegis007.ini";
    f.NovoComponente();
    {
      vero::rtl::TMemIniFile ini(arq.string());
      char chave[16];
      for (int n = 0; n <= ultimo; ++n) {
        std::snprintf(chave, sizeof chave, "%03d", n);
        ini.WriteString("Itens", chave, linha);
      }
      ini.UpdateFile();
    }
    const auto inicio = std::chrono::steady_clock::now();
    f.ecf->Ativar();
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(20));
    EXPECT_EQ(f.Driver().Itens().Count(), 1000);
  }
}

// With 1000 items kept, the next one would be keyed "100" (the key is cut
// to three digits) over item 101 of the state: it is refused, the printer
// gets nothing, and the state file keeps its items.
TEST(DataRegisEstado, ItemAfterTheThousandthIsRefusedBeforeSending) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.Driver().VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
  const std::string linha = f.Driver().Itens()[0];
  const auto arq = f.box.Dir() / "VozuECFDataRegis007.ini";
  f.NovoComponente();
  {
    vero::rtl::TMemIniFile ini(arq.string());
    char chave[16];
    for (int n = 0; n <= 999; ++n) {
      std::snprintf(chave, sizeof chave, "%03d", n);
      ini.WriteString("Itens", chave, linha);
    }
    ini.UpdateFile();
  }
  f.ecf->Ativar();
  ASSERT_EQ(f.Driver().Itens().Count(), 1000);
  const std::string antes = Ler(arq);
  f.Novos();
  try {
    f.Driver().VendeItem("2", "Feijao", "00", 1, 7.00, 0, "UN");
    ADD_FAILURE() << "item 1001 vendido";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "A lista de seções Itens passa do número 999, o maior que sua numeração comporta");
  }
  EXPECT_TRUE(f.Novos().empty());
  EXPECT_EQ(Ler(arq), antes);
  EXPECT_EQ(f.Driver().Itens().Count(), 1000);
}

TEST(DataRegisEstado, AnotherPrintersFileIsIgnored) {
  DataRegisFixture f;
  f.ecf->Ativar();
  f.Driver().VendeItem("1", "Arroz", "00", 1, 5.00, 0, "UN");
  f.NovoComponente();
  f.sim->NumSerie = "DR99999";
  f.ecf->Ativar();
  EXPECT_EQ(f.Driver().Itens().Count(), 0);
  // the receipt still open on the printer: the total is taken from it
  EXPECT_NEAR(f.Driver().TotalAcumulado(), 0, 1e-9);
}

TEST(DataRegisEstado, CommaDecimalsAreReadBack) {
  DataRegisFixture f;
  const auto arq = f.box.Dir() / "VozuECFDataRegis007.ini";
  std::ofstream(arq) << "[ECF]\nNumECF=007\nNumSerie=DR12345\n[Variaveis]\nTotalPago=0\n"
                        "DescontoAcrescimo=-1,25\nTotalAcumulado=0\n";
  f.ecf->Ativar();
  EXPECT_NEAR(f.Driver().DescontoAcrescimoPendente(), -1.25, 1e-9);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
