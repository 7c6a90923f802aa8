// The identifier file: its default content, the make and model look-up,
// and a file edited by the user that is never overwritten.

#include <gtest/gtest.h>

#include <filesystem>

#include "EcfRfdFalso.h"

namespace vero::fiscal_printer::teste {
namespace {

namespace fs = std::filesystem;

// Each test starts with an empty RFD folder of its own and no rfdid.ini, so a test can tell
// whether a call created the file.
class RFDID : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(box_.Path("RFD"));
    rfd_.SetDirRFD(box_.Path("RFD"));
  }
  std::string Arquivo() const { return box_.Path("RFD/rfdid.ini"); }

  vero::testsupport::TToolSandbox box_{"vero-rfdid"};
  TVozuRFD rfd_;
};

TEST_F(RFDID, ConteudoPadraoTemAsQuarentaMarcasEOsCentoEOitentaETresModelos) {
  rfd_.CriarArqRFDID(Arquivo());
  const std::string texto = LerArquivo(Arquivo());
  const auto linhas = Linhas(texto);
  ASSERT_GE(linhas.size(), 2u);
  EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
  // The first line feed in the text must directly follow the first carriage return.
  EXPECT_EQ(texto.find('\n'), texto.find("\r\n") + 1);
  EXPECT_EQ(linhas[0], "[Marcas]");
  EXPECT_EQ(linhas[1], "AO=AOKI");
  EXPECT_EQ(linhas[41], "");
  EXPECT_EQ(linhas[42], "[Modelos]");
  EXPECT_EQ(linhas[43], "AO1=AOKI 1E");
  // The terms are the first header, 40 makes, a blank line, the second header and 183 models, 226
  // lines in all.
  EXPECT_EQ(linhas.size(), 1u + 40 + 1 + 1 + 183);
  EXPECT_EQ(linhas.back(), "ZP2=ZPM/2EFC");
  // Keys of a make run 1 to 9, then A onwards.
  const auto pos = std::find(linhas.begin(), linhas.end(), "BEJ=MP-4000 TH FI");
  ASSERT_NE(pos, linhas.end());
  // J is the 19th key of a make, so ten places back is the 9th key, BE9, and nine back is the
  // 10th, BEA.
  EXPECT_EQ(*(pos - 10), "BE9=MP-40 FI II R ECF-IF");
  EXPECT_EQ(*(pos - 9), "BEA=MP/20 FI II ECF-IF");
}

TEST_F(RFDID, AchaMarcaEModelo) {
  const std::pair<const char*, const char*> casos[] = {
      {"BE1", "BEMATECH | ECF-IF MP-20 FI"},
      {"BE", "BEMATECH"},
      {"BEZ", "BEMATECH"},
      {"PE1", "PERTO"},
      {"XX9", ""},
      {"  BE1  ", "BEMATECH | ECF-IF MP-20 FI"},
      {"DR3", "DARUMA AUTOMACAO | FS-318"},
      {"SG1", "SIGTRON | FS-318"},
      {"SGH", "SIGTRON | PRINT PLUS-FS 395"},
      {"ZTD", "ZANTHUS | QZ2000"},
      {"EPSON", "EPSON"},
      {"EP1X", "EPSON | TM-H6000 FB"},
  };
  // Two characters choose the make and three the model, after outer blanks are dropped. EP1X is
  // read as EP1, while BEZ has no model entry and yields the make alone.
  for (const auto& [id, esperado] : casos) EXPECT_EQ(rfd_.AchaRFDID(id), esperado) << id;
}

TEST_F(RFDID, IdentificadorCurtoNaoCriaOArquivo) {
  EXPECT_EQ(rfd_.AchaRFDID("B"), "");
  EXPECT_EQ(rfd_.AchaRFDID(""), "");
  // Fewer than two characters gives an empty answer before the file is touched; the first usable
  // identifier creates it.
  EXPECT_FALSE(fs::exists(Arquivo()));
  EXPECT_EQ(rfd_.AchaRFDID("AO1"), "AOKI | AOKI 1E");
  EXPECT_TRUE(fs::exists(Arquivo()));
}

TEST_F(RFDID, ArquivoEditadoPrevaleceEApagadoVoltaAoPadrao) {
  box_.Write("RFD/rfdid.ini", "[Marcas]\r\nBE=OUTRA MARCA\r\n\r\n[Modelos]\r\nBE1=OUTRO\r\nQQ7=SEM MARCA\r\n");
  EXPECT_EQ(rfd_.AchaRFDID("BE1"), "OUTRA MARCA | OUTRO");
  // A model without its make keeps the separator, with nothing to its left.
  EXPECT_EQ(rfd_.AchaRFDID("QQ7"), " | SEM MARCA");
  // Defaults are not merged into an edited file, so AO1 is unknown here.
  EXPECT_EQ(rfd_.AchaRFDID("AO1"), "");
  rfd_.CriarArqRFDID(Arquivo());
  EXPECT_EQ(rfd_.AchaRFDID("BE1"), "OUTRA MARCA | OUTRO");

  fs::remove(Arquivo());
  // With the edited file gone, the next look-up writes the defaults again and holds nothing over
  // from the old text.
  EXPECT_EQ(rfd_.AchaRFDID("BE1"), "BEMATECH | ECF-IF MP-20 FI");
}

}  // namespace
}  // namespace vero::fiscal_printer::teste
