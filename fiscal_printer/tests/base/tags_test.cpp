/*
 * Exercises the text helpers of the base driver class without any printer: spotting barcode tags
 * in a text, translating formatting tags, and converting between the program's UTF-8 text and the
 * printer's bytes. Each test builds its own driver on a fake owner; the conversions depend on the
 * driver's PaginaDeCodigo, which the last test changes between calls.
 */
#include <gtest/gtest.h>

#include "EcfFakes.h"
#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {
namespace {

using testing::TDonoFalso;

TEST(TagsTest, BarcodeTagsAreFoundCaseSensitively) {
  TDonoFalso dono;
  TVozuECFClass d(&dono);
  for (const char* t : {"<ean8>", "<ean13>", "<std>", "<inter>", "<code11>", "<code39>", "<code93>", "<code128>",
                        "<upca>", "<upce>", "<codabar>", "<msi>", "<code128a>", "<code128b>", "<code128c>", "<qrcode>"})
    EXPECT_TRUE(d.TemTagCodBarras(std::string("texto ") + t + "123")) << t;
  EXPECT_FALSE(d.TemTagCodBarras("<QRCODE>x"));
  EXPECT_FALSE(d.TemTagCodBarras("<n>negrito</n>"));
}

TEST(TagsTest, BlockTagWrapsItsContentInTheTranslationsOfBothTags) {
  TDonoFalso dono;
  TVozuECFClass d(&dono);
  // The base class translates a tag to nothing, so a block keeps only its content.
  EXPECT_EQ(d.TraduzirTag("<n>"), "");
  EXPECT_EQ(d.TraduzirTagBloco("<ean13>", "ABC"), "ABC");
  class TTraduz : public TVozuECFClass {
   public:
    using TVozuECFClass::TVozuECFClass;
    std::string TraduzirTag(const std::string& t) override { return "[" + t + "]"; }
  } t(&dono);
  // The opening tag is put in lower case and the closing one derived from it before each is
  // translated.
  EXPECT_EQ(t.TraduzirTagBloco("<E>", "ABC"), "[<e>]ABC[</e>]");
}

TEST(PaginaDeCodigoTest, AccentsDroppedWithoutACodePageKeptWithOne) {
  TDonoFalso dono;
  TVozuECFClass d(&dono);
  EXPECT_EQ(d.CodificarPaginaDeCodigoECF("Ação É"), "Acao E");
  d.PaginaDeCodigo = 850;
  // ç is 0x87, ã 0xC6 and É 0x90 in code page 850.
  EXPECT_EQ(d.CodificarPaginaDeCodigoECF("Ação É"), "A\x87\xC6o \x90");
  EXPECT_EQ(d.DecodificarPaginaDeCodigoECF("A\x87\xC6o \x90"), "Ação É");
  d.PaginaDeCodigo = 0;
  // Without a code page the printer's bytes are the system's 8-bit text.
  EXPECT_EQ(d.DecodificarPaginaDeCodigoECF("A\xE7\xE3o"), "Ação");
}

}  // namespace
}  // namespace vero::fiscal_printer
