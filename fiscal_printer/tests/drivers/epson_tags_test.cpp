// The Epson text tags: attribute sets, barcodes and QR code, and the
// attributes kept per driver object.

#include <gtest/gtest.h>

#include "fiscal_printer/tests/drivers/EpsonFixture.h"

namespace vero::fiscal_printer::testing {
namespace {

using namespace std::string_literals;

// Bold counts 1, the attribute of <s> counts 2 and that of <e> counts 4. An opening tag adds its
// value to the set kept in the driver and a closing tag takes it away, so <n> then <e> sends 1 + 4
// = 5.
TEST(EpsonTags, EachTagSendsTheWholeAttributeSet) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfEpson);
  auto& d = dynamic_cast<TVozuECFEpson&>(ecf.ECF());
  // The order matters, since each step starts from the set the one before it left. The s suffix
  // keeps the zero byte of </s>, which a plain literal would end at.
  const std::pair<std::string, std::string> passos[] = {
      {"<n>", "\x1B\x01"s}, {"<e>", "\x1B\x05"s}, {"</n>", "\x1B\x04"s}, {"<s>", "\x1B\x06"s},
      {"<N>", ""},          {"</e>", "\x1B\x02"s}, {"</s>", "\x1B\x00"s}, {"</s>", "\x1B\x00"s},
  };
  for (const auto& [tag, bytes] : passos) EXPECT_EQ(d.TraduzirTag(tag), bytes) << tag;
  // A text that leaves bold on leaves the next text bold.
  d.TraduzirTag("<n>");
  EXPECT_EQ(d.TraduzirTag("<s>"), "\x1B\x03"s);
  // Another component has its own attributes.
  TVozuECF outro;
  outro.SetModelo(TVozuECFModelo::ecfEpson);
  EXPECT_EQ(outro.ECF().TraduzirTag("<s>"), "\x1B\x02"s);
}

TEST(EpsonTags, LibraryPortSendsNoAttributesAs32) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfEpson);
  ecf.SetPorta("DLL");
  ASSERT_TRUE(ecf.ECF().Device()->EhPortaHook());
  // On this port the empty set goes out as 0x20, but that value is not added to a set with
  // attributes: <n> is still 0x01.
  EXPECT_EQ(ecf.ECF().TraduzirTag("</s>"), "\x1B\x20"s);
  EXPECT_EQ(ecf.ECF().TraduzirTag("<n>"), "\x1B\x01"s);
}

TEST(EpsonTags, BarcodesAndQrCode) {
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfEpson);
  auto& d = ecf.ECF();
  auto& cfg = d.GetConfigBarras();
  cfg.Altura = 0;
  cfg.LarguraLinha = 9;
  cfg.MostrarCodigo = true;
  // Height 0 becomes 32 (0x20) and width 9 is held to 6. The literal is split because the digits
  // after \x06 would otherwise be read as part of the escape.
  EXPECT_EQ(d.TraduzirTagBloco("<ean13>", "789"), "\x1B\x80\x43\x20\x06" "20789"s);
  cfg.Altura = 300;
  cfg.LarguraLinha = 1;
  cfg.MostrarCodigo = false;
  const struct {
    std::string tag;
    char tipo;
  } tipos[] = {{"<ean8>", 68}, {"<inter>", 70}, {"<code39>", 69}, {"<code93>", 72},
               {"<code128>", 73}, {"<upca>", 65}, {"<codabar>", 71}};
  // Height 300 is held to 255 and width 1 raised to 2; the digit after them drops from 2 to 0 with
  // MostrarCodigo off.
  for (const auto& t : tipos)
    EXPECT_EQ(d.TraduzirTagBloco(t.tag, "123"), "\x1B\x80"s + t.tipo + "\xFF\x02" "00123"s) << t.tag;
  EXPECT_EQ(EpsonTraduzirTagBloco("<code128>", "123", d, true), "\x1B\x80\x49\xFF\x02" "00{B123\0"s);
  EXPECT_EQ(d.TraduzirTagBloco("<std>", "123"), "123");
  const std::string qr(300, 'q');
  // The length goes low byte first: 300 is 0x012C, sent as 2C 01.
  EXPECT_EQ(d.TraduzirTagBloco("<qrcode>", qr), "\x1B\x40\xB1\x2C\x01" "2\x03" "0"s + qr);
}

TEST(EpsonTags, TaggedReportLineReachesThePrinterEscaped) {
  EpsonFixture f;
  f.ecf.Ativar();
  f.ecf.AbreRelatorioGerencial(1);
  // Drops the commands of activation and opening, so that only the report line is counted below.
  f.Novos();
  f.ecf.LinhaRelatorioGerencial("<n>Total</n>");
  const auto cmds = f.Novos();
  ASSERT_EQ(cmds.size(), 1u);
  // The simulator records the parameter unescaped: the attribute bytes arrived as data.
  EXPECT_EQ(cmds[0], "0E02|0000|\x1B\x01Total\x1B\x00"s);
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
