/*
 * Pins the exact bytes that the Epson dialect produces for text attributes, code pages, the
 * drawer, barcodes, QR codes, page mode, cheques, logos and images. Most tests set options on the
 * printer component and then call the dialect through the fixture, so they also show that those
 * settings reach it. Expected bytes are written in the notation of H and compared as hex, which
 * keeps failures readable. Barcodes, QR codes and a picture are also searched for in, or compared
 * with, reference streams read from the test data folder. A setting made inside a test stays in
 * force for its later checks, so their order matters.
 */
#include "devices/posprinter/VozuEscPosEpson.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/TestBytes.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using F = TVozuPosTipoFonte;

// A missing file gives an empty string and no error, so callers check the size or rely on a failed
// search. Binary mode keeps the bytes unaltered.
std::string EscposSaida(const std::string& nome) {
  std::ifstream f(std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/test/integration/resources/output/" +
                      nome,
                  std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class EpsonTest : public ::testing::Test {
 protected:
  void SetUp() override { p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson); }
  // The cast holds only while the model chosen in SetUp is active; a test that changes the model
  // must not call D afterwards.
  TVozuEscPosEpson& D() { return static_cast<TVozuEscPosEpson&>(p.Dialeto()); }
  TVozuPosPrinter p;
};

// Written as literals because the dialect table test takes this set as the base for other makers.
// A change to one of these commands therefore also reaches each Epson-based dialect that does not
// override it.
TEST_F(EpsonTest, CommandSetAsTheDialectDefinesIt) {
  struct Caso {
    std::string TVozuPosComandos::*Campo;
    const char* Bytes;
  };
  const Caso casos[] = {
      {&TVozuPosComandos::Reiniciar, "1B 40"},
      {&TVozuPosComandos::AvancoLinha, "0A"},
      {&TVozuPosComandos::AvancoPagina, "0C"},
      {&TVozuPosComandos::EspacoLinhasPadrao, "1B 32"},
      {&TVozuPosComandos::EspacoLinhas, "1B 33"},
      {&TVozuPosComandos::ModoNormal, "1B 21 00"},
      {&TVozuPosComandos::FonteA, "1B 4D 00"},
      {&TVozuPosComandos::FonteB, "1B 4D 01"},
      {&TVozuPosComandos::NegritoLigar, "1B 45 01"},
      {&TVozuPosComandos::NegritoDesligar, "1B 45 00"},
      {&TVozuPosComandos::ExpandidoLigar, "1D 21 10"},
      {&TVozuPosComandos::ExpandidoDesligar, "1D 21 00"},
      {&TVozuPosComandos::AlturaDuplaLigar, "1D 21 01"},
      {&TVozuPosComandos::AlturaDuplaDesligar, "1D 21 00"},
      {&TVozuPosComandos::SublinhadoLigar, "1B 2D 01"},
      {&TVozuPosComandos::SublinhadoDesligar, "1B 2D 00"},
      {&TVozuPosComandos::InvertidoLigar, "1D 42 01"},
      {&TVozuPosComandos::InvertidoDesligar, "1D 42 00"},
      {&TVozuPosComandos::CondensadoLigar, "0F"},
      {&TVozuPosComandos::CondensadoDesligar, "12"},
      {&TVozuPosComandos::AlinharEsquerda, "1B 61 00"},
      {&TVozuPosComandos::AlinharCentro, "1B 61 01"},
      {&TVozuPosComandos::AlinharDireita, "1B 61 02"},
      {&TVozuPosComandos::CortarTotal, "1D 56 00"},
      {&TVozuPosComandos::CortarParcial, "1D 56 01"},
      {&TVozuPosComandos::Bipe, "1B 28 41 05 00 61 64 01 32 32"},
      {&TVozuPosComandos::ModoPaginaLigar, "1B 4C"},
      {&TVozuPosComandos::ModoPaginaDesligar, "1B 53"},
      {&TVozuPosComandos::ModoPaginaImprimir, "1B 0C"},
      {&TVozuPosComandos::ItalicoLigar, ""},
      {&TVozuPosComandos::ItalicoDesligar, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(Hex(D().Cmd.*c.Campo), Hex(H(c.Bytes))) << c.Bytes;
  EXPECT_EQ(D().Nome, "EscPosEpson");
  // The count together with the three lookups fixes the exact set.
  EXPECT_EQ(D().TagsNaoSuportadas.Count(), 3);
  EXPECT_GE(D().TagsNaoSuportadas.IndexOf("<msi>"), 0);
  EXPECT_GE(D().TagsNaoSuportadas.IndexOf("<i>"), 0);
  EXPECT_GE(D().TagsNaoSuportadas.IndexOf("</i>"), 0);
  // Both results agree with 48 columns in the normal font: 64 x 0.75 and 24 x 2 are each 48.
  EXPECT_EQ(p.ColunasFonteCondensada(), 64);
  EXPECT_EQ(p.ColunasFonteExpandida(), 24);
}

// Bold is 08, double height 10, expanded 20 and underline 80 in the byte after 1B 21. The same
// printer is used throughout, so each line starts from the attributes left by the one before.
TEST_F(EpsonTest, PrintModeDescribesTheWholeSetOfAttributes) {
  // Each step is asked before the component records the tag.
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("<n>")), "1B 21 08");
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("<e>")), "1B 21 28");
  // Switching bold off resends what remains, 28 less 08, instead of a separate bold-off command.
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("</n>")), "1B 21 20");
  // Underline makes 20 into A0, then double height makes it B0.
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("<s><a>")), Hex(H("1B 21 A0 1B 21 B0")));
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("<in>")), "1D 42 01");
  // With inverted print on, every print-mode command switches it on again.
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("</a>")), Hex(H("1B 21 A0 1D 42 01")));
  // The reset also ends inverted print: neither mode command here is followed by 1D 42 01.
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("</fn><c>")), Hex(H("1B 21 00 1B 21 01")));
  // Font tags use 1B 4D on this dialect and leave the mode byte alone, unlike EscSunmi, where they
  // change a bit of it.
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao("</fb></fa>")), Hex(H("1B 4D 01 1B 4D 00")));
}

TEST_F(EpsonTest, CodePages) {
  using P = TVozuPosPaginaCodigo;
  // The parameter is the printer's own table number, not the code page number. pcNone and pcUTF8
  // select no table, so no command is sent.
  const std::pair<P, const char*> casos[] = {{P::pc437, "1B 74 00"}, {P::pc850, "1B 74 02"}, {P::pc852, "1B 74 12"},
                                             {P::pc860, "1B 74 03"}, {P::pc1252, "1B 74 10"}, {P::pcNone, ""},
                                             {P::pcUTF8, ""}};
  for (const auto& [pc, bytes] : casos) EXPECT_EQ(Hex(D().ComandoPaginaCodigo(pc)), Hex(H(bytes)));
  // Initialisation: default spacing, or ESC 3 n, then the code page.
  EXPECT_EQ(Hex(D().ComandoInicializa()), Hex(H("1B 32 1B 74 02")));
  // 30 is 1E. Before this the spacing was unset, which gives the default-spacing command 1B 32
  // with no number.
  p.SetEspacoEntreLinhas(30);
  EXPECT_EQ(Hex(D().ComandoInicializa()), Hex(H("1B 33 1E 1B 74 02")));
}

// Drawer 2 becomes pin parameter 01, while 1 and 0 both become 00. The pulse times go out as one
// byte each: 32 C8 is the preset 50 and 200, and 10 and 20 become 0A 14.
TEST_F(EpsonTest, CashDrawer) {
  EXPECT_EQ(Hex(D().ComandoGaveta(2)), Hex(H("1B 70 01 32 C8")));
  EXPECT_EQ(Hex(D().ComandoGaveta(1)), Hex(H("1B 70 00 32 C8")));
  p.ConfigGaveta().TempoON = 10;
  p.ConfigGaveta().TempoOFF = 20;
  EXPECT_EQ(Hex(D().ComandoGaveta(0)), Hex(H("1B 70 00 0A 14")));
}

struct CasoBarras {
  const char* Tag;
  const char* Codigo;
  bool Mostrar;
  // Zero means the default of 50 dots (32). Other values are held between 1 and 255: 300 gives FF
  // and -5 gives 01.
  int Altura;
  // Zero means the default of 2. Other values are held between 1 and 4: 9 gives 04 and -1 gives
  // 01.
  int Largura;
  const char* Bytes;
};

TEST_F(EpsonTest, Barcodes) {
  // Each command carries width, height, text position, then symbology, length and data. The length
  // counts the Code 128 subset mark, so abc with its {B is 5. Subset C packs digit pairs into
  // bytes and pads an odd count with a leading zero: 12345 becomes 01 23 45, sent as 01 17 2D.
  // Data that already names a subset is left as given. The std and code11 tags have no symbology
  // here and come out as plain text.
  const CasoBarras casos[] = {
      {"<ean13>", "000007891234", true, 0, 0, "1D 77 02 1D 68 32 1D 48 02 1D 6B 43 0C '000007891234'"},
      {"<ean8>", "1234567", false, 300, 9, "1D 77 04 1D 68 FF 1D 48 00 1D 6B 44 07 '1234567'"},
      {"<upca>", "01234567890", false, -5, -1, "1D 77 01 1D 68 01 1D 48 00 1D 6B 41 0B '01234567890'"},
      {"<upce>", "123", false, 80, 3, "1D 77 03 1D 68 50 1D 48 00 1D 6B 42 03 '123'"},
      {"<code39>", "ABC", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 45 03 'ABC'"},
      {"<inter>", "0123", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 46 04 '0123'"},
      {"<codabar>", "A12B", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 47 04 'A12B'"},
      {"<code93>", "AB", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 48 02 'AB'"},
      {"<code128>", "abc", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 '{Babc'"},
      {"<code128b>", "abc", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 '{Babc'"},
      {"<code128a>", "ABC", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 '{AABC'"},
      {"<code128>", "{Axy", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 '{Axy'"},
      {"<code128c>", "12345", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 7B 43 01 17 2D"},
      {"<msi>", "123", false, 0, 0, "1D 77 02 1D 68 32 1D 48 00 1D 6B 52 03 '123'"},
      {"<std>", "123", true, 0, 0, "'123'"},
      {"<code11>", "123", true, 0, 0, "'123'"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(Hex(ComandoCodBarrasEscPosEpson(c.Tag, c.Codigo, c.Mostrar, c.Altura, c.Largura)), Hex(H(c.Bytes)))
        << c.Tag << " " << c.Codigo;
  // The component's barcode settings reach the dialect.
  p.ConfigBarras().MostrarCodigo = true;
  p.ConfigBarras().Altura = 40;
  p.ConfigBarras().LarguraLinha = 3;
  EXPECT_EQ(Hex(D().ComandoCodBarras("<ean8>", "1234567")),
            Hex(H("1D 77 03 1D 68 28 1D 48 02 1D 6B 44 07 '1234567'")));
}

// This variant sends Code 128 data with no subset mark: none is added for code128a, and one
// already in the data is removed, so {Cxy becomes xy with length 2. Other symbologies match the
// normal function.
TEST_F(EpsonTest, BarcodesWithoutCode128Subsets) {
  EXPECT_EQ(Hex(ComandoCodBarrasEscPosNo128ABC("<code128a>", "ABC", false, 0, 0)),
            Hex(H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 03 'ABC'")));
  EXPECT_EQ(Hex(ComandoCodBarrasEscPosNo128ABC("<code128>", "{Cxy", false, 0, 0)),
            Hex(H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 02 'xy'")));
  EXPECT_EQ(Hex(ComandoCodBarrasEscPosNo128ABC("<ean8>", "1234567", false, 0, 0)),
            Hex(ComandoCodBarrasEscPosEpson("<ean8>", "1234567", false, 0, 0)));
}

TEST_F(EpsonTest, BarcodeCommandsAsInAReferenceStream) {
  // The symbology, text-position and data parts of the reference's barcodes.
  const std::string ref = EscposSaida("barcode.bin");
  ASSERT_FALSE(ref.empty());
  for (bool mostrar : {false, true}) {
    const std::string cmd = ComandoCodBarrasEscPosEpson("<ean13>", "012345678901", mostrar, 0, 0);
    // Skips the width and height commands, three bytes each, because the reference stream may use
    // other sizes.
    const std::string parte = cmd.substr(6);  // from GS H on
    EXPECT_NE(ref.find(parte), std::string::npos) << Hex(parte);
  }
  const std::string cmd39 = ComandoCodBarrasEscPosEpson("<code39>", "ABC", false, 0, 0);
  // Nine bytes skip the text position as well, leaving symbology, length and data.
  EXPECT_NE(ref.find(cmd39.substr(9)), std::string::npos);
}

TEST_F(EpsonTest, QrCode) {
  // The data block's length is the text plus its three bytes 31 50 30, so ten digits give 13, or
  // 0D.
  const std::string cmd = D().ComandoQrCode("0123456789");
  EXPECT_EQ(Hex(cmd), Hex(H("1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 "
                            "1D 28 6B 0D 00 31 50 30 '0123456789' 1D 28 6B 03 00 31 51 30")));
  // The reference stream prints its QR codes as model 2, size 3, level L.
  p.ConfigQRCode().SetLarguraModulo(3);
  const std::string ref = EscposSaida("qr-code.bin");
  // An unreadable reference file would be empty, so these searches would fail rather than pass
  // unnoticed.
  for (const char* texto : {"Testing 123", "0123456789012345678901234567890123456789",
                            "abcdefghijklmnopqrstuvwxyzabcdefghijklmn"})
    EXPECT_NE(ref.find(D().ComandoQrCode(texto)), std::string::npos) << texto;
  p.ConfigQRCode().SetTipo(1);
  p.ConfigQRCode().SetErrorLevel(3);
  // The first 25 bytes are the model (9), module size (8) and error level (8) commands. Numbers
  // for model and level are sent as characters, 1 as 31 and 3 as 33.
  EXPECT_EQ(Hex(D().ComandoQrCode("x").substr(0, 25)),
            Hex(H("1D 28 6B 04 00 31 41 31 00 1D 28 6B 03 00 31 43 03 1D 28 6B 03 00 31 45 33")));
}

// Coordinates and sizes are two bytes, low byte first: 300 is 2C 01, 512 is 00 02 and 1000 is E8
// 03. The direction codes follow the printer's numbering, so top to bottom is 03 and bottom to top
// 01.
TEST_F(EpsonTest, PageMode) {
  using Dir = TVozuPosDirecao;
  auto& mp = p.ConfigModoPagina();
  mp.Esquerda = 10;
  mp.Topo = 300;
  mp.Largura = 512;
  mp.Altura = 1000;
  const std::pair<Dir, const char*> direcoes[] = {{Dir::dirEsquerdaParaDireita, "00"},
                                                  {Dir::dirTopoParaBaixo, "03"},
                                                  {Dir::dirDireitaParaEsquerda, "02"},
                                                  {Dir::dirBaixoParaTopo, "01"}};
  for (const auto& [d, n] : direcoes) {
    mp.Direcao = d;
    EXPECT_EQ(Hex(D().ComandoConfiguraModoPagina()),
              Hex(H(std::string("1B 54 ") + n + " 1B 32 1B 57 0A 00 2C 01 00 02 E8 03")));
  }
  // A spacing above zero replaces 1B 32 with 1B 33 and the value, 40 being 28.
  mp.EspacoEntreLinhas = 40;
  mp.Direcao = Dir::dirEsquerdaParaDireita;
  EXPECT_EQ(Hex(D().ComandoConfiguraModoPagina()), Hex(H("1B 54 00 1B 33 28 1B 57 0A 00 2C 01 00 02 E8 03")));
  EXPECT_EQ(Hex(D().ComandoPosicionaModoPagina({10, 300})), Hex(H("1B 24 0A 00 1D 24 2C 01")));
}

// The wait is sent in tenths of a second, so 5 seconds is 50, or 32, and 2 seconds is 20, or 14.
TEST_F(EpsonTest, Cheques) {
  EXPECT_EQ(Hex(D().ComandoEsperaCheque(5)), Hex(H("1B 3D 01 1B 66 00 32 1B 4A 00")));
  EXPECT_EQ(Hex(D().ComandoEsperaCheque(30)), Hex(H("1B 3D 01 1B 66 00 2C 1B 4A 00")));  // 300, low byte
  const std::string cmc7 = "1B 3D 01 1B 66 00 00 1B 4A 00 1C 28 66 08 00 00 FF 01 01 02 01 03 00 1C 61 30 01";
  EXPECT_EQ(Hex(D().ComandoLerCMC7(0)), Hex(H(cmc7)));
  // With CMC7 reading the sequence starts exactly as ComandoLerCMC7(0) does, and the 9 passed here
  // does not appear in the bytes.
  EXPECT_EQ(Hex(D().ComandoCarregaCheque(true, 9)),
            Hex(H(cmc7 + " 1D 28 47 02 00 30 04 1D 28 47 02 00 54 01")));
  EXPECT_EQ(Hex(D().ComandoCarregaCheque(false, 2)),
            Hex(H("1B 3D 01 1B 66 00 14 1B 4A 00 1D 28 47 02 00 30 04 1D 28 47 02 00 54 01")));
  EXPECT_EQ(Hex(D().ComandoEjetarCheque()), Hex(H("10 05 03 18 1B 53 1C 61 32 0C")));
}

// KeyCode2 is left nonzero here, which selects graphics mode; both key codes appear as 20 20.
TEST_F(EpsonTest, LogosInGraphicsMode) {
  auto& logo = p.ConfigLogo();
  logo.FatorX = 2;
  logo.FatorY = 1;
  EXPECT_EQ(Hex(D().ComandoLogo()), Hex(H("1D 28 4C 06 00 30 45 20 20 02 01")));
  const std::string raster(9, '\xAA');
  // Length 15 is 21: eleven parameter bytes, nine of raster (one byte for each of the 9 rows) and
  // the final 01.
  EXPECT_EQ(Hex(D().ComandoGravarLogoRasterStr(raster, 8, 9)),
            Hex(H("1D 28 4C 15 00 30 43 30 20 20 01 08 00 09 00 31") + raster + H("01")));
  EXPECT_EQ(Hex(D().ComandoApagarLogo()), Hex(H("1D 28 4C 04 00 30 42 20 20")));

  // 31 and 127 lie just outside the accepted range. The other code is set to a valid 32 each time,
  // so the message proves which one was rejected, once when printing and once when deleting.
  for (uint8_t kc : {uint8_t(31), uint8_t(127)}) {
    logo.KeyCode1 = kc;
    logo.KeyCode2 = 32;
    try {
      D().ComandoLogo();
      ADD_FAILURE();
    } catch (const EPosPrinterException& e) {
      EXPECT_EQ(e.Message(), "KeyCode1 deve estar entre 32 a 126");
    }
    logo.KeyCode1 = 32;
    logo.KeyCode2 = kc;
    try {
      D().ComandoApagarLogo();
      ADD_FAILURE();
    } catch (const EPosPrinterException& e) {
      EXPECT_EQ(e.Message(), "KeyCode2 deve estar entre 32 a 126");
    }
  }
}

// KeyCode2 zero selects legacy mode, where KeyCode1 gives the logo number: the character 1 (49)
// becomes 01, while 7 is sent unchanged. In the last byte a doubled width adds 1 and a doubled
// height adds 2.
TEST_F(EpsonTest, LogosInLegacyMode) {
  auto& logo = p.ConfigLogo();
  logo.KeyCode1 = 49;  // the character 1
  logo.KeyCode2 = 0;
  logo.FatorX = 2;
  logo.FatorY = 2;
  EXPECT_EQ(Hex(D().ComandoLogo()), Hex(H("1C 70 01 03")));
  logo.FatorY = 1;
  EXPECT_EQ(Hex(D().ComandoLogo()), Hex(H("1C 70 01 01")));
  logo.KeyCode1 = 7;
  EXPECT_EQ(Hex(D().ComandoLogo()), Hex(H("1C 70 07 01")));

  // An 8 x 9 picture: one column band two bytes high, one unit of 8 dots.
  logo.KeyCode1 = 49;
  // The raster runs row by row but FS q wants columns from top to bottom, here two bytes for each
  // of the 8 columns. The dot at row 8, column 7 is the top bit of that column's second byte,
  // index 7 x 2 + 1 = 15.
  std::string raster(9, '\0');
  raster[0] = char(0x80);  // top-left dot
  raster[8] = char(0x01);  // bottom-right dot
  std::string dados(16, '\0');
  dados[0] = char(0x80);
  dados[15] = char(0x80);
  EXPECT_EQ(Hex(D().ComandoGravarLogoRasterStr(raster, 8, 9)), Hex(H("1C 71 01 01 00 02 00") + dados));
  // A blank logo: one unit, one byte high, all 00.
  EXPECT_EQ(Hex(D().ComandoApagarLogo()), Hex(H("1C 71 01 01 00 01 00") + std::string(8, '\0')));

  // Deleting in this mode is done by storing a blank logo, so it follows the same rule as storing
  // one, and position 2 is refused with that message.
  logo.KeyCode1 = 50;
  try {
    D().ComandoApagarLogo();
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "VozuPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\"");
  }
}

// The length covers ten parameter bytes and the raster: 10 + 6 is 16, or 10 in hex. A separate
// seven-byte command then prints the stored picture.
TEST_F(EpsonTest, ImagesInGraphicsMode) {
  const std::string raster(2 * 3, '\xFF');
  EXPECT_EQ(Hex(D().ComandoImprimirImagemRasterStr(raster, 16, 3)),
            Hex(H("1D 28 4C 10 00 30 70 30 01 01 31 10 00 03 00") + raster + H("1D 28 4C 02 00 30 32")));
  // A block above 65535 bytes goes as GS 8 L with a 4-byte length.
  const std::string grande(100 * 700, '\x0F');
  const std::string cmd = D().ComandoImprimirImagemRasterStr(grande, 800, 700);
  // 70000 bytes of raster plus the ten parameters is 70010, sent low byte first as 7A 11 01 00.
  // The head is 17 bytes, two more than the short form, because of the longer length field.
  EXPECT_EQ(Hex(cmd.substr(0, 17)), Hex(H("1D 38 4C 7A 11 01 00 30 70 30 01 01 31 20 03 BC 02")));
  EXPECT_EQ(cmd.size(), 17 + grande.size() + 7);
}

// Legacy mode turns the rows into bands 24 dots high, three bytes per column. The width is rounded
// up to whole bytes, so 10 dots are sent as 16 columns, the last six blank.
TEST_F(EpsonTest, ImagesInLegacyModeAsBitImageBands) {
  p.ConfigLogo().KeyCode2 = 0;
  // 10 dots wide (two bytes a row), 25 rows: two bands of 24 dots, 16 columns.
  std::string raster;
  for (int r = 0; r < 25; ++r) raster += std::string("\x80\x40", 2);  // dots at columns 0 and 9
  const std::string cmd = D().ComandoImprimirImagemRasterStr(raster, 10, 25);
  std::string faixa1, faixa2;
  for (int c = 0; c < 16; ++c) {
    const bool ponto = c == 0 || c == 9;
    faixa1 += ponto ? std::string("\xFF\xFF\xFF", 3) : std::string(3, '\0');
    // The second band holds only row 24, which is the top bit of its column: 80 00 00.
    faixa2 += ponto ? H("80 00 00") : std::string(3, '\0');
  }
  EXPECT_EQ(Hex(cmd), Hex(H("1B 33 10 1B 2A 21 10 00") + faixa1 + H("0A 1B 2A 21 10 00") + faixa2 + H("0A 1B 32")));
  // Two rows fill the top two bits, hence C0. The false argument leaves out the line feed after
  // the band.
  EXPECT_EQ(Hex(ComandoImprimirImagemColumnStr(p, raster.substr(0, 4), 10, 2, false)),
            Hex(H("1B 33 10 1B 2A 21 10 00 C0 00 00") + std::string(8 * 3, '\0') + H("C0 00 00") +
                std::string(6 * 3, '\0') + H("1B 32")));
}

}  // namespace
}  // namespace vero::devices

namespace vero::devices {
namespace {

TEST_F(EpsonTest, PictureFileAsInAReferenceStream) {
  // The reference prints tux.png as raster graphics right after ESC @.
  const std::string ref = EscposSaida("graphics.bin");
  const std::string tux =
      std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/example/resources/tux.png";
  const std::string cmd = D().ComandoImprimirImagemArquivo(tux);
  // Stops on a missing or short reference, before substr and the index 2 + i could run past its
  // end. The 2 skips the ESC @ at the start.
  ASSERT_GT(ref.size(), 2 + cmd.size());
  EXPECT_EQ(Hex(cmd.substr(0, 15)), Hex(ref.substr(2, 15)));
  // The word Regular is the text printed right after the picture, so the command must end exactly
  // where that begins.
  EXPECT_EQ(cmd.size(), ref.find("Regular") - 2);
  // Counting the differing bytes keeps a failure to one number instead of a dump of the whole
  // picture.
  std::size_t diferentes = 0;
  for (std::size_t i = 0; i < cmd.size(); ++i) diferentes += cmd[i] != ref[2 + i];
  EXPECT_EQ(diferentes, 0u);
}

}  // namespace
}  // namespace vero::devices
