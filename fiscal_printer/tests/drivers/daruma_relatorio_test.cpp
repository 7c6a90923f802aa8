// Daruma reports: management reports in pieces, linked receipts, the X
// reading and fiscal-memory readings received through the serial port.

#include <gtest/gtest.h>

#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/tests/drivers/DarumaFixture.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer::testing {
namespace {

using sim::TDialetoDaruma;

TEST(DarumaRelatorio, PiecesEndAtTheLastLineFeedBefore620) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfDaruma);
  auto& d = dynamic_cast<TVozuECFDaruma&>(ecf.ECF());
  std::string linha(47, 'x');
  linha += '\n';
  std::string texto;
  while (texto.size() < 1000) texto += linha;
  texto.resize(1000);
  const auto p = d.PedacosRelatorio(texto);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Texto.size(), 576u);  // 12 lines of 48: the last LF before character 620
  EXPECT_EQ(p[0].Texto.back(), '\n');
  EXPECT_EQ(p[0].Texto + p[1].Texto, texto);
  EXPECT_EQ(p[0].TimeOut, 3);  // 12 LF × 0.25
  std::string dezesseis;
  for (int i = 0; i < 16; ++i) dezesseis += "ab\n";
  EXPECT_EQ(d.PedacosRelatorio(dezesseis)[0].TimeOut, 4);
  // no LF at all: cut at the line width
  const auto semLf = d.PedacosRelatorio(std::string(700, 'y'));
  EXPECT_EQ(semLf[0].Texto.size(), static_cast<size_t>(d.Colunas));
}

TEST(DarumaRelatorio, ManagementReportAndLinkedReceiptOnTheFsDialect) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  auto& d = f.Driver();
  EXPECT_THROW(d.AbreRelatorioGerencial(7), EVozuECFErro);  // not in the table
  f.Novos();
  d.AbreRelatorioGerencial(0);
  d.LinhaRelatorioGerencial("linha 1\nlinha 2");
  d.FechaRelatorio();
  auto c = f.Novos();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], "\x1c" "F\xe6" "01");
  EXPECT_EQ(c[1], "\x1c" "F\xe7" "linha 1\nlinha 2\n\xff");
  EXPECT_EQ(c[2], "\x1c" "F\xe8");
  f.sim->ComEstado([](sim::TEstadoFiscal& e) {
    EXPECT_FALSE(e.RelatorioAberto());
    EXPECT_EQ(e.RGs[0].Contador, 1);
    return 0;
  });

  d.AbreCupomVinculado("12", "C", "", 10.00);
  d.LinhaCupomVinculado("via do cliente");
  d.FechaRelatorio();
  c = f.Novos();
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0].substr(0, 25), "\x1c" "F\xd4" "03" "01" "000012" "000000001000");  // letter C is method 03
  EXPECT_EQ(c[1], "\x1c" "F\xd5" "via do cliente\n\xff");
  EXPECT_EQ(c[2], "\x1c" "F\xd6");
}

TEST(DarumaRelatorio, SerialReadingsComeBackWithoutPrintControls) {
  DarumaFixture f(TDialetoDaruma::MFD);
  f.ecf.Ativar();
  vero::rtl::TStringList l;
  f.Driver().LeituraXSerial(l);
  EXPECT_NE(l.Text().find("LEITURA X\r\nCOO: 000001\r\nGT:"), std::string::npos) << l.Text();
  EXPECT_EQ(l.Text().find('\x1b'), std::string::npos);
  EXPECT_EQ(l.Text().find('\x0e'), std::string::npos);
  f.Novos();
  f.Driver().LeituraMemoriaFiscalSerial(10, 15, l, true);
  EXPECT_NE(l.Text().find("SIMPLIFICADA\r\n000010 A 000015"), std::string::npos) << l.Text();
  const auto c = f.Novos();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0], "\x1c" "F\xe9" "0" "000010000015");
  f.Driver().LeituraMemoriaFiscal(vero::rtl::EncodeDate(2026, 3, 1), vero::rtl::EncodeDate(2026, 3, 10), false);
  EXPECT_EQ(f.Novos()[0], "\x1c" "F\xe9" "3" "010326100326");
}

TEST(DarumaRelatorio, EscDialectSendsNothingForTheSerialX) {
  DarumaFixture f(TDialetoDaruma::FS345);
  f.ecf.Ativar();
  f.Novos();
  vero::rtl::TStringList l;
  l.SetText("velho");
  f.Driver().LeituraXSerial(l);
  EXPECT_EQ(l.Count(), 0);
  EXPECT_TRUE(f.Novos().empty());
  f.Driver().AjustaImpactoAgulhas(3);
  EXPECT_EQ(f.Novos()[0], "\x1b\xe4" + std::string(13, 'X') + "2" + std::string(26, 'X'));
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
