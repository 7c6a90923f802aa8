// Daruma identity, counters, dates and the small printer commands against
// the simulated printer.

#include <gtest/gtest.h>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

TEST(DarumaIdentidade, FsDialectReadsRegisters) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  auto& d = f.Driver();
  EXPECT_EQ(d.GetCNPJ(), "11.222.333/0001-81");
  EXPECT_EQ(d.GetIE(), "110.042.490.114");
  EXPECT_EQ(d.GetUsuarioAtual(), "01");
  EXPECT_EQ(d.GetCliche(), "LOJA DE TESTE");
  EXPECT_EQ(d.GetPAF(), "PAF TESTE 1.0");
  EXPECT_EQ(d.GetNumSerie(), "BE091010100011223344");
  EXPECT_EQ(d.GetNumECF(), "001");
  EXPECT_DOUBLE_EQ(d.GetDataHoraSB(), EncodeDateTime(2025, 2, 1, 8, 30, 0, 0));
  EXPECT_DOUBLE_EQ(d.GetDataMovimento(), 0);  // "01012000": no movement yet
  EXPECT_DOUBLE_EQ(d.GetDataHora(), EncodeDateTime(2026, 3, 15, 10, 0, 0, 0));
  d.AbreCupom();
  EXPECT_DOUBLE_EQ(d.GetDataMovimento(), EncodeDate(2026, 3, 15));
}

TEST(DarumaIdentidade, Fs345ReadsItsEscBlocksAndFs2000Nothing) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().GetNumSerie(), "BE091010");  // eight characters on the FS-345
  EXPECT_EQ(f.Driver().GetNumECF(), "0001");
  EXPECT_DOUBLE_EQ(f.Driver().GetDataHora(), EncodeDateTime(2026, 3, 15, 10, 0, 0, 0));
  f.Novos();
  EXPECT_DOUBLE_EQ(f.Driver().GetTotalPago(), 0);  // no payment yet: nothing asked
  EXPECT_TRUE(f.Novos().empty());

  DarumaFixture g(TDialetoDaruma::FS2000);
  g.ecf.Ativar();
  g.Novos();
  EXPECT_EQ(g.Driver().GetCNPJ(), "");
  EXPECT_EQ(g.Driver().GetIE(), "");
  EXPECT_EQ(g.Driver().GetCliche(), "");
  EXPECT_EQ(g.Driver().GetUsuarioAtual(), "");
  EXPECT_TRUE(g.Novos().empty());
}

TEST(DarumaIdentidade, SummerTimeAndRoundingSettings) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  f.Novos();
  f.Driver().MudaHorarioVerao(true);
  EXPECT_EQ(f.Novos()[0], "\x1b\xe4" "XXXXX1" + std::string(34, 'X'));
  EXPECT_TRUE(f.Driver().GetHorarioVerao());
  EXPECT_TRUE(f.Driver().GetArredonda());
  f.Novos();
  EXPECT_TRUE(f.Driver().GetArredonda());  // cached
  EXPECT_TRUE(f.Novos().empty());
  f.Driver().MudaArredondamento(false);
  EXPECT_FALSE(f.Driver().GetArredonda());

  DarumaFixture g(TDialetoDaruma::MFD);
  g.ecf.Ativar();
  g.Novos();
  g.Driver().MudaHorarioVerao(true);
  EXPECT_EQ(g.Novos()[0], "\x1c" "C\xc8" "1");
}

TEST(DarumaIdentidade, DecodingNeedsModelAndFirmware) {
  struct Caso {
    std::string modelo, firmware;
    bool aceito;
  } casos[] = {{"010060", "010000", false}, {"010060", "010001", true}, {"010053", "010400", false},
               {"010053", "010401", true},  {"010064", "020000", false}};
  for (const auto& k : casos) {
    DarumaFixture f(TDialetoDaruma::MFD, k.modelo);
    f.sim->SetFirmware(k.firmware);
    f.ecf.Ativar();
    f.Novos();
    std::string resposta;
    if (k.aceito) {
      EXPECT_TRUE(f.Driver().DecodificaTexto("V", 0, "ok", resposta)) << k.modelo << " " << k.firmware;
      EXPECT_EQ(resposta, "1");
      EXPECT_FALSE(f.Driver().DecodificaTexto("V", 0, "nao", resposta));
      EXPECT_EQ(resposta, "0");
    } else {
      EXPECT_THROW(f.Driver().DecodificaTexto("V", 0, "ok", resposta), EVozuECFErro) << k.modelo << " " << k.firmware;
      EXPECT_TRUE(f.Novos().empty());
    }
  }
}

TEST(DarumaIdentidade, PaperCutOfTheCutterModels) {
  DarumaFixture f(TDialetoDaruma::MFD, "010064");  // MACH2
  f.ecf.Ativar();
  f.Novos();
  f.Driver().CortaPapel(true);
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0], std::string("\x1c" "N\xca\x00", 4));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
