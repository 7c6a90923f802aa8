/*
 * Exercises the base dialect class directly, then the component's handling of picture files and
 * maker-library ports. The base class turns requests into strings taken from its command set,
 * which starts almost empty, so most commands give nothing until a dialect fills them in. A spy
 * subclass shows what raster a picture file is turned into, and a recording printer shows the
 * final bytes sent. Temporary pictures are written to a sandbox folder.
 */
#include "devices/posprinter/VozuPosPrinterClass.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "devices/posprinter/VozuEscPosEpson.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/ImpressoraGravada.h"
#include "devices/tests/posprinter/TestBytes.h"
#include "devices/tests/posprinter/TestImages.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;

// Records what reaches the raster commands.
class DialetoEspiao : public TVozuPosPrinterClass {
 public:
  using TVozuPosPrinterClass::TVozuPosPrinterClass;
  std::string ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override {
    raster = RasterStr;
    w = AWidth;
    h = AHeight;
    return "IMG";
  }
  // Start values that no real call produces, so an empty raster of 0 by 0 can be told from a
  // command that was not called.
  std::string raster = "nada";
  int32_t w = -1, h = -1;
};

TEST(PosPrinterClassTest, BaseCommands) {
  TVozuPosPrinter p;
  // The dialect keeps working with the component it is given, so p is declared first and outlives
  // d.
  TVozuPosPrinterClass d(&p);
  EXPECT_EQ(d.Nome, "Texto");
  EXPECT_EQ(d.RazaoColunaFonte.Condensada, 0.75);
  EXPECT_EQ(d.RazaoColunaFonte.Expandida, 2.0);
  EXPECT_EQ(d.ComandoPuloLinhas(3), " \n \n \n");
  EXPECT_EQ(d.ComandoPuloLinhas(0), "");
  // Without a spacing command in the set, both a given spacing and the default one yield an empty
  // string.
  EXPECT_EQ(d.ComandoEspacoEntreLinhas(30), "");
  EXPECT_EQ(d.ComandoEspacoEntreLinhas(0), "");
  EXPECT_EQ(d.ComandoInicializa(), "");
  EXPECT_EQ(d.Cmd.AvancoLinha, "\n");
  EXPECT_EQ(d.Cmd.AvancoPagina, "\f");
  EXPECT_EQ(d.Cmd.Reiniciar, "");
  EXPECT_EQ(d.ComandoCodBarras("<ean13>", "123"), "123");
  EXPECT_EQ(d.ComandoQrCode("abc"), "abc");
  EXPECT_EQ(d.ComandoFonte(TVozuPosTipoFonte::ftNegrito, true), "");
  // A dialect with a spacing command completes it with the byte.
  d.Cmd.EspacoLinhas = "S";
  d.Cmd.EspacoLinhasPadrao = "P";
  // The spacing is appended as one raw byte, 30 being 1E in hex. Zero selects the default command
  // instead and appends nothing.
  EXPECT_EQ(d.ComandoEspacoEntreLinhas(30), "S\x1E");
  EXPECT_EQ(d.ComandoEspacoEntreLinhas(0), "P");
}

TEST(PosPrinterClassTest, FontCommandsComeFromTheCommandSet) {
  TVozuPosPrinter p;
  TVozuPosPrinterClass d(&p);
  using F = TVozuPosTipoFonte;
  // Pointers to members let one loop fill in and check each on/off pair. Font B has no off command
  // of its own: switching it off sends the command for font A.
  struct Caso {
    F Fonte;
    std::string TVozuPosComandos::*Liga;
    std::string TVozuPosComandos::*Desliga;
  };
  const Caso casos[] = {
      {F::ftCondensado, &TVozuPosComandos::CondensadoLigar, &TVozuPosComandos::CondensadoDesligar},
      {F::ftExpandido, &TVozuPosComandos::ExpandidoLigar, &TVozuPosComandos::ExpandidoDesligar},
      {F::ftNegrito, &TVozuPosComandos::NegritoLigar, &TVozuPosComandos::NegritoDesligar},
      {F::ftSublinhado, &TVozuPosComandos::SublinhadoLigar, &TVozuPosComandos::SublinhadoDesligar},
      {F::ftInvertido, &TVozuPosComandos::InvertidoLigar, &TVozuPosComandos::InvertidoDesligar},
      {F::ftItalico, &TVozuPosComandos::ItalicoLigar, &TVozuPosComandos::ItalicoDesligar},
      {F::ftFonteB, &TVozuPosComandos::FonteB, &TVozuPosComandos::FonteA},
      {F::ftAlturaDupla, &TVozuPosComandos::AlturaDuplaLigar, &TVozuPosComandos::AlturaDuplaDesligar},
  };
  int n = 0;
  for (const auto& c : casos) {
    // Numbered texts differ for each case, so a style wired to another style's command shows up as
    // a mismatch.
    d.Cmd.*c.Liga = "L" + std::to_string(n);
    d.Cmd.*c.Desliga = "D" + std::to_string(n);
    EXPECT_EQ(d.ComandoFonte(c.Fonte, true), "L" + std::to_string(n));
    EXPECT_EQ(d.ComandoFonte(c.Fonte, false), "D" + std::to_string(n));
    ++n;
  }
  EXPECT_EQ(d.ComandoFonte(F::ftNormal, true), "");
}

TEST(PosPrinterClassTest, InfoLines) {
  TVozuPosPrinter p;
  TVozuPosPrinterClass d(&p);
  // Values lose a leading underscore or colon and outer spaces. A blank value adds no line,
  // booleans become 1 or 0, and repeating a key replaces its value in place: Modelo goes from TM
  // to T20 but stays second.
  d.AdicionarInfo("Fabricante", "_EPSON ");
  d.AdicionarInfo("Modelo", ":TM");
  d.AdicionarInfo("Serial", "   ");
  d.AdicionarInfoBooleana("Guilhotina", true);
  d.AdicionarInfoBooleana("Cheque", false);
  d.AdicionarInfo("Modelo", "T20");
  EXPECT_EQ(d.Info.Text(), "Fabricante=EPSON\r\nModelo=T20\r\nGuilhotina=1\r\nCheque=0\r\n");
}

TEST(PosPrinterClassTest, PictureFiles) {
  TVozuPosPrinter p;
  DialetoEspiao d(&p);
  // A blank file name is not an error: the raster command still runs, with no data and zero size.
  // A name that is given but not found throws.
  EXPECT_EQ(d.ComandoImprimirImagemArquivo("  "), "IMG");
  EXPECT_EQ(d.raster, "");
  EXPECT_EQ(d.w, 0);
  EXPECT_EQ(d.h, 0);
  try {
    d.ComandoImprimirImagemArquivo("/nao/existe.bmp");
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Arquivo: /nao/existe.bmp não encontrado");
  }
  const vero::testsupport::TToolSandbox pasta("vero-pos");
  const auto arq = pasta.Dir() / "vero_pos_mono.bmp";
  {
    std::ofstream f(arq, std::ios::binary);
    f << test::MonoBMP(10, {"1000000001", "0111111110"});
  }
  d.ComandoImprimirImagemArquivo(arq.string());
  // A monochrome row is widened to whole bytes, 10 dots to 16. The row 1000000001 becomes 80 40,
  // with the added dots blank.
  EXPECT_EQ(d.w, 16);
  EXPECT_EQ(d.h, 2);
  EXPECT_EQ(Hex(d.raster), "80 40 7F 80");
}

TEST(PosPrinterClassTest, MonochromeBMPFilesForTheComponent) {
  const vero::testsupport::TToolSandbox pasta("vero-pos");
  const auto arq = pasta.Dir() / "vero_pos_logo.bmp";
  {
    std::ofstream f(arq, std::ios::binary);
    f << test::MonoBMP(8, {"11111111"});
  }
  test::TImpressoraGravada g;
  TVozuPosPrinter& p = g.p;
  // A reference, so sends made later show up in it too.
  const std::vector<std::string>& enviados = g.enviados;
  EXPECT_TRUE(p.EhArquivoBMPMonocromatico(arq.string()));
  EXPECT_FALSE(p.EhArquivoBMPMonocromatico(""));
  EXPECT_FALSE(p.EhArquivoBMPMonocromatico(std::string(VERO_TESTDATA_DIR) +
                                           "/escpos/mike42+escpos-php/test/unit/resources/black_white.bmp"));
  p.Ativar();
  p.ImprimirImagemArquivo(arq.string());
  ASSERT_EQ(enviados.size(), 1u);
  // The initialisation bytes 1B 32 1B 74 02 precede the first send only; the logo stored next goes
  // without them. In the picture command 0B 00 is the length, low byte first, of the 11 bytes up
  // to FF.
  EXPECT_EQ(Hex(enviados[0]), Hex(H("1B 32 1B 74 02 1D 28 4C 0B 00 30 70 30 01 01 31 08 00 01 00 FF 1D 28 4C 02 00 30 32")));
  p.GravarLogoArquivo(arq.string(), 65, 66);
  // The key codes 65 and 66 appear as 41 42.
  EXPECT_EQ(Hex(enviados[1]), Hex(H("1D 28 4C 0D 00 30 43 30 41 42 01 08 00 01 00 31 FF 01")));
}

TEST(PosPrinterClassTest, MakerLibraryPorts) {
  TVozuPosPrinter p;
  // DLL alone searches for any available maker library, while DLL:xyz names a brand, which is
  // reported in upper case. The first message presumes a run where no maker library can be found.
  p.SetPorta("DLL");
  try {
    p.Ativar();
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Nenhuma biblioteca de modo USB encontrada");
  }
  p.SetPorta("DLL:xyz");
  try {
    p.Ativar();
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Marca XYZ, não tem suporte em modo USB");
  }
  // Neither failed activation may leave the component marked active.
  EXPECT_FALSE(p.Ativo());
}

}  // namespace
}  // namespace vero::devices
