// Every tag of the POS printer against the bytes of each dialect.

#include <gtest/gtest.h>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/posprinter/TestBytes.h"
#include "devices/tests/posprinter/TestImages.h"
#include "foundation/text/VozuBase64.h"

namespace vero::devices {
namespace {

using test::H;
using test::Hex;
using M = TVozuPosPrinterModelo;

// One row of the table: the tag text to decode and the exact output expected from each of the two
// dialects.
struct CasoTag {
  const char* Texto;
  std::string Epson;
  std::string Texto_;  // the plain-text dialect
};

// Has to stay above kTags: objects in one file are initialised in order of definition, and the
// table copies this string. 48 is the normal line width in columns.
const std::string L48(48, '-');

// Barcode rows show how content is cleaned. For ean13, 789-1234 loses its dash and is filled with
// zeros to 12 digits, sent after the length 0C. For code128c, 1-2345 becomes 012345, sent as the
// pairs 01 17 2D, and the length 05 also counts the two bytes 7B 43. Centring abc in 48 columns
// leaves 45 spaces, 22 before and 23 after. Commands a dialect lacks give an empty string, while
// unknown tags pass through as text.
const CasoTag kTags[] = {
    {"<e>", H("1B 21 20"), ""},
    {"</e>", H("1B 21 00"), ""},
    {"<a>", H("1B 21 10"), ""},
    {"</a>", H("1B 21 00"), ""},
    {"<n>", H("1B 21 08"), ""},
    {"</n>", H("1B 21 00"), ""},
    {"<s>", H("1B 21 80"), ""},
    {"</s>", H("1B 21 00"), ""},
    {"<c>", H("1B 21 01"), ""},
    {"</c>", H("1B 21 00"), ""},
    {"<i>", "", ""},
    {"</i>", "", ""},
    {"</fn>", H("1B 21 00"), ""},
    {"</fa>", H("1B 4D 00"), ""},
    {"</fb>", H("1B 4D 01"), ""},
    {"<in>", H("1D 42 01"), ""},
    {"</in>", H("1D 42 00"), ""},
    {"</ae>", H("1B 61 00"), ""},
    {"</ce>", H("1B 61 01"), ""},
    {"</ad>", H("1B 61 02"), ""},
    {"</linha_simples>", L48, L48},
    {"</linha_dupla>", std::string(48, '='), std::string(48, '=')},
    {"</pular_linhas>", "", ""},
    {"</logo>", H("1D 28 4C 06 00 30 45 20 20 01 01"), ""},
    {"</corte>", H("1D 56 00"), ""},
    {"</corte_parcial>", H("1D 56 01"), ""},
    {"</corte_total>", H("1D 56 00"), ""},
    {"</abre_gaveta>", H("1B 70 00 32 C8"), ""},
    {"</beep>", H("1B 28 41 05 00 61 64 01 32 32"), ""},
    {"</zera>", H("1B 40 1B 32 1B 74 02"), ""},
    {"</lf>", H("20 0A"), H("20 0A")},
    {"</cr>", H("0D"), H("0D")},
    {"</reset>", H("1B 40"), ""},
    {"<mp>", H("1B 4C"), ""},
    {"</mp>", H("1B 0C 1B 53"), ""},
    {"</mp_imprimir>", H("1B 0C"), ""},
    {"</mp_configurar>", H("1B 54 00 1B 32 1B 57 00 00 00 00 00 00 00 00"), ""},
    {"<N>", H("1B 21 08"), ""},  // any letter case
    {"<x>", "<x>", "<x>"},       // not a tag of the vocabulary
    // blocks
    {"<ce>abc</ce>", std::string(22, ' ') + "abc" + std::string(23, ' '),
     std::string(22, ' ') + "abc" + std::string(23, ' ')},
    {"<ae>abc</ae>", "abc" + std::string(45, ' '), "abc" + std::string(45, ' ')},
    {"<ad>abc</ad>", std::string(45, ' ') + "abc", std::string(45, ' ') + "abc"},
    {"<ean13>789-1234</ean13>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 43 0C '000007891234'"), "000007891234"},
    {"<ean8>12</ean8>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 44 07 '0000012'"), "0000012"},
    {"<upca>1</upca>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 41 0B '00000000001'"), "00000000001"},
    {"<upce>1a2</upce>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 42 02 '12'"), "12"},
    {"<inter>123</inter>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 46 04 '0123'"), "0123"},
    {"<std>1x2</std>", "12", "12"},
    {"<code11>1x2</code11>", "12", "12"},
    {"<code39>ab-C 1?</code39>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 45 04 '-C 1'"), "-C 1"},
    {"<codabar>a1e$</codabar>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 47 03 'a1$'"), "a1$"},
    {"<code93>AB</code93>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 48 02 'AB'"), "AB"},
    {"<code128>ab</code128>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 '{Bab'"), "ab"},
    {"<code128a>AB</code128a>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 '{AAB'"), "AB"},
    {"<code128b>ab</code128b>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 04 '{Bab'"), "ab"},
    {"<code128c>1-2345</code128c>", H("1D 77 02 1D 68 32 1D 48 00 1D 6B 49 05 7B 43 01 17 2D"), "12345"},
    {"<msi>12</msi>", "12", "12"},  // no MSI on Epson: the content passes
    {"<qrcode>abc</qrcode>",
     H("1D 28 6B 04 00 31 41 32 00 1D 28 6B 03 00 31 43 04 1D 28 6B 03 00 31 45 30 1D 28 6B 06 00 31 50 30 "
       "'abc' 1D 28 6B 03 00 31 51 30"),
     "abc"},
    {"<abre_gaveta>2</abre_gaveta>", H("1B 70 01 32 C8"), ""},
    {"<abre_gaveta>x</abre_gaveta>", H("1B 70 00 32 C8"), ""},
    {"<mp_pos>10,20</mp_pos>", H("1B 24 0A 00 1D 24 14 00"), ""},
    {"<mp_pos>15</mp_pos>", H("1B 24 0F 00 1D 24 00 00"), ""},
    {"<bmp>1000000110000001\n0111111001111110</bmp>",
     H("1D 28 4C 0E 00 30 70 30 01 01 31 10 00 02 00 81 81 7E 7E 1D 28 4C 02 00 30 32"),
     ""},
    {"<bmp>  </bmp>", "", ""},
    {"<qrcode_tipo>1</qrcode_tipo>", "", ""},
    {"<barra_altura>9</barra_altura>", "", ""},
    {"<ignorar_tags><n>x</n></ignorar_tags>", "<n>x</n>", "<n>x</n>"},
    {"<ce>sem fim", "sem fim", "sem fim"},
};

class TagTest : public ::testing::TestWithParam<CasoTag> {};

// A new component for each row, so no font, alignment or setting carries over from the row before.
// Comparing in hex makes control bytes readable when a row fails.
TEST_P(TagTest, Epson) {
  TVozuPosPrinter p;
  p.SetModelo(M::ppEscPosEpson);
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao(GetParam().Texto)), Hex(GetParam().Epson));
}

// No model is set: the component's default is the plain-text dialect, which drops formatting and
// keeps the content of blocks such as barcodes.
TEST_P(TagTest, Texto) {
  TVozuPosPrinter p;
  EXPECT_EQ(Hex(p.DecodificarTagsFormatacao(GetParam().Texto)), Hex(GetParam().Texto_));
}

// Runs both tests above once for each row of the table.
INSTANTIATE_TEST_SUITE_P(Tags, TagTest, ::testing::ValuesIn(kTags));

// Unlike the table tests, these decode several texts with one component, to see what state the
// tags leave behind. The order of the calls inside a test therefore matters.
class EpsonTags : public ::testing::Test {
 protected:
  void SetUp() override {
    p.SetModelo(M::ppEscPosEpson);
    // Log lines are collected in one string, so a test can look for a tag's trace or for its
    // absence.
    p.OnGravarLog = [this](const std::string& linha, bool&) { log += linha + "\n"; };
  }
  std::string D(const std::string& s) { return p.DecodificarTagsFormatacao(s); }
  TVozuPosPrinter p;
  std::string log;
};

TEST_F(EpsonTags, FontStateFollowsTheTags) {
  using F = TVozuPosTipoFonte;
  // The closing tag returns the printer and the recorded font state to normal together.
  EXPECT_EQ(Hex(D("<n>texto</n>")), Hex(H("1B 21 08 'texto' 1B 21 00")));
  EXPECT_EQ(p.FonteStatus(), TVozuPosFonte{F::ftNormal});
  D("<e>");
  // Expanded letters take two columns, so a line holds 48 / 2 = 24. Centring follows the same
  // width: ab leaves 22 spaces, 11 on each side.
  EXPECT_EQ(D("</linha_simples>"), std::string(24, '-'));
  EXPECT_EQ(D("<ce>ab</ce>"), std::string(11, ' ') + "ab" + std::string(11, ' '));
  D("<c>");
  // Condensed letters take 0.75 of a column: 48 / 0.75 = 64. The earlier expanded state no longer
  // counts towards the width.
  EXPECT_EQ(p.Colunas(), 64);
  EXPECT_EQ(D("</linha_dupla>"), std::string(64, '='));
  D("</fb><in><s>");
  EXPECT_TRUE(p.FonteStatus().Has(F::ftFonteB));
  // </reset> and </zera> keep font B; </fn> drops it.
  D("</reset>");
  EXPECT_EQ(p.FonteStatus(), (TVozuPosFonte{F::ftNormal, F::ftFonteB}));
  // A reset leaves the component marked as not initialised, whereas the zera tag sends the
  // initialisation itself and marks it done.
  EXPECT_FALSE(p.Inicializada());
  D("<n></zera>");
  EXPECT_EQ(p.FonteStatus(), (TVozuPosFonte{F::ftNormal, F::ftFonteB}));
  EXPECT_TRUE(p.Inicializada());
  D("</fn>");
  EXPECT_EQ(p.FonteStatus(), TVozuPosFonte{F::ftNormal});

  D("</ad>");
  EXPECT_EQ(p.Alinhamento(), 2);
  D("</ce>");
  EXPECT_EQ(p.Alinhamento(), 1);
  D("<mp>");
  EXPECT_TRUE(p.EmModoPagina());
  D("</mp>");
  EXPECT_FALSE(p.EmModoPagina());
}

// A tag without a command in the dialect must change neither the font state nor the log; otherwise
// the state would claim a style that the printer never received.
TEST_F(EpsonTags, UnsupportedTagsProduceNothingAndLeaveNoTrace) {
  D("<i>");
  EXPECT_EQ(p.FonteStatus(), TVozuPosFonte{TVozuPosTipoFonte::ftNormal});
  EXPECT_EQ(log.find("<i>"), std::string::npos);
  D("<n>");
  // Log entries show control bytes by name, the escape byte as [ESC], and a block's entry includes
  // its content.
  EXPECT_NE(log.find("TraduzirTag(<n>) -> [ESC]!"), std::string::npos) << log;
  D("<ce>a</ce>");
  EXPECT_NE(log.find("TraduzirTagBloco(<ce>, a) -> "), std::string::npos) << log;
}

TEST_F(EpsonTags, CutsAndLineFeeds) {
  p.SetLinhasEntreCupons(2);
  // Each skipped line is a space and a line feed, 20 0A, and the lines come before the cut so that
  // it falls below the printed text.
  EXPECT_EQ(Hex(D("</corte>")), Hex(H("20 0A 20 0A 1D 56 00")));
  p.SetTipoCorte(TVozuPosTipoCorte::ctParcial);
  EXPECT_EQ(Hex(D("</corte>")), Hex(H("20 0A 20 0A 1D 56 01")));
  // With cutting switched off only the cut command disappears, even for the tag that asks for a
  // total cut; the line feeds remain.
  p.SetCortaPapel(false);
  EXPECT_EQ(Hex(D("</corte>")), Hex(H("20 0A 20 0A")));
  EXPECT_EQ(Hex(D("</corte_total>")), Hex(H("20 0A 20 0A")));
  EXPECT_EQ(Hex(D("</pular_linhas>")), Hex(H("20 0A 20 0A")));
}

TEST_F(EpsonTags, SettingTags) {
  EXPECT_EQ(D("<qrcode_largura>20</qrcode_largura>"), "");
  // Values out of range are moved to the nearest limit: a width of 20 becomes 16, and a type of 0
  // becomes 1 below. Text that is not a number leaves the setting as it was, so the error level
  // stays 2.
  EXPECT_EQ(p.ConfigQRCode().LarguraModulo(), 16);
  D("<qrcode_error>2</qrcode_error><qrcode_tipo>0</qrcode_tipo><qrcode_error>x</qrcode_error>");
  EXPECT_EQ(p.ConfigQRCode().ErrorLevel(), 2);
  EXPECT_EQ(p.ConfigQRCode().Tipo(), 1);

  D("<barra_mostrar>1</barra_mostrar><barra_largura>3</barra_largura><barra_altura>80</barra_altura>");
  EXPECT_TRUE(p.ConfigBarras().MostrarCodigo);
  EXPECT_EQ(p.ConfigBarras().LarguraLinha, 3);
  EXPECT_EQ(p.ConfigBarras().Altura, 80);
  // Values that cannot be read keep the earlier setting, for the yes/no field as well as for the
  // number.
  D("<barra_mostrar>talvez</barra_mostrar><barra_altura>alto</barra_altura>");
  EXPECT_TRUE(p.ConfigBarras().MostrarCodigo);
  EXPECT_EQ(p.ConfigBarras().Altura, 80);
  // The stored settings now shape the barcode: width 03, height 50 for 80, and 48 02 where the
  // default had 48 00, since the code's text is shown.
  EXPECT_EQ(Hex(D("<ean8>1234567</ean8>")), Hex(H("1D 77 03 1D 68 50 1D 48 02 1D 6B 44 07 '1234567'")));

  D("<mp_direcao>1</mp_direcao><mp_esquerda>5</mp_esquerda><mp_topo>6</mp_topo>"
    "<mp_largura>7</mp_largura><mp_altura>8</mp_altura><mp_espaco>300</mp_espaco>");
  // A reference to the live settings, so the checks after later tags see the new values.
  const auto& mp = p.ConfigModoPagina();
  EXPECT_EQ(mp.Direcao, TVozuPosDirecao::dirTopoParaBaixo);
  EXPECT_EQ(mp.Esquerda, 5);
  EXPECT_EQ(mp.Topo, 6);
  EXPECT_EQ(mp.Largura, 7);
  EXPECT_EQ(mp.Altura, 8);
  // The spacing is held in one byte, so 300 wraps round to 44.
  EXPECT_EQ(mp.EspacoEntreLinhas, 300 & 0xFF);
  D("<mp_direcao>norte</mp_direcao><mp_topo>x</mp_topo>");
  // An unreadable direction falls back to left to right, while an unreadable number such as the
  // top margin keeps its old value.
  EXPECT_EQ(mp.Direcao, TVozuPosDirecao::dirEsquerdaParaDireita);
  EXPECT_EQ(mp.Topo, 6);

  D("<logo_imprimir>0</logo_imprimir>");
  // A value of 0 suppresses the logo, and the unreadable x further down leaves it suppressed until
  // 1 is given.
  EXPECT_TRUE(p.ConfigLogo().IgnorarLogo);
  EXPECT_EQ(D("</logo>"), "");
  D("<logo_imprimir>x</logo_imprimir>");
  EXPECT_TRUE(p.ConfigLogo().IgnorarLogo);
  D("<logo_imprimir>1</logo_imprimir><logo_kc1>48</logo_kc1><logo_kc2>305</logo_kc2>"
    "<logo_fatorx>2</logo_fatorx><logo_fatory>3</logo_fatory>");
  EXPECT_FALSE(p.ConfigLogo().IgnorarLogo);
  // The key codes are sent as single bytes: 48 is 30 in hex, and 305 wraps to 49, which is 31. The
  // two scale factors follow.
  EXPECT_EQ(Hex(D("</logo>")), Hex(H("1D 28 4C 06 00 30 45 30 31 02 03")));
}

TEST_F(EpsonTags, PageModeRegion) {
  p.SetEspacoEntreLinhas(20);
  // The region is returned as tags and not as bytes, so it can be placed in a text and decoded
  // along with it. The arguments are left, top, height, width.
  const std::string regiao = p.ConfigurarRegiaoModoPagina(1, 2, 300, 400, TVozuPosDirecao::dirBaixoParaTopo);
  EXPECT_EQ(regiao,
            "<mp_direcao>3</mp_direcao><mp_esquerda>1</mp_esquerda><mp_topo>2</mp_topo><mp_altura>300</mp_altura>"
            "<mp_largura>400</mp_largura><mp_espaco>20</mp_espaco></mp_configurar>");
  // The command puts width before height, each with the low byte first: 400 is 90 01 and 300 is 2C
  // 01. The spacing 20 is 14 in hex, and direction 3 of the tag becomes 01 in the command.
  EXPECT_EQ(Hex(D(regiao)), Hex(H("1B 54 01 1B 33 14 1B 57 01 00 02 00 90 01 2C 01")));
}

TEST_F(EpsonTags, ImagesInBlocks) {
  // The bmp block accepts rows of 0 and 1, a picture file in Base64, or a path. The first two must
  // give identical bytes for the same picture; a path that leads nowhere throws.
  const std::string bmp = test::MonoBMP(16, {"1000000110000001", "0111111001111110"});
  EXPECT_EQ(Hex(D("<bmp>" + vero::foundation::EncodeBase64(bmp) + "</bmp>")),
            Hex(D("<bmp>1000000110000001\n0111111001111110</bmp>")));
  try {
    D("<bmp>/nao/existe.bmp</bmp>");
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "Arquivo: /nao/existe.bmp não encontrado");
  }
}

TEST_F(EpsonTags, SizesForLayouts) {
  // The size grows in steps with the text length: 19 characters still fit in 248, one more needs
  // 280. At 599 a size is still given, and from 600 the call throws.
  EXPECT_EQ(p.ModulosQRCode(std::string(19, 'x')), 248);
  EXPECT_EQ(p.ModulosQRCode(std::string(20, 'x')), 280);
  EXPECT_EQ(p.ModulosQRCode(std::string(599, 'x')), 696);
  try {
    p.ModulosQRCode(std::string(600, 'x'));
    ADD_FAILURE();
  } catch (const EPosPrinterException& e) {
    EXPECT_EQ(e.Message(), "QRCode muito grande");
  }
  // The height follows the configured spacing: two lines take 124 at the default and 64 once the
  // spacing is 30.
  EXPECT_EQ(p.AlturaDeLinhas(2), 124);
  p.SetEspacoEntreLinhas(30);
  EXPECT_EQ(p.AlturaDeLinhas(2), 64);
}

TEST_F(EpsonTags, TagListing) {
  vero::rtl::TStringList lista;
  p.TagProcessor().RetornarTags(lista, true);
  // 13 + 7 + 3 + 10 + 3 + 16 + 26, "<qrcode>" twice.
  EXPECT_EQ(lista.Count(), 78);
  EXPECT_EQ(lista[0], "<e> - Liga Expandido");
  EXPECT_EQ(lista[13], "</fa> - Liga Fonte Tipo A (normal)");
  EXPECT_EQ(lista[52], "<abre_gaveta> - Bloco - Abertura de Gaveta Específica (1 ou 2)");
  EXPECT_EQ(lista[56], "<qrcode> - Bloco - Imprime QRCode de acordo com \"ConfigQRCode\"");
  EXPECT_EQ(lista[61], "<mp> - Liga Modo de Impressão em Página (em memória)");
  EXPECT_EQ(lista[77], "<ignorar_tags> - Bloco - Ignora todas as Tags contidas no Bloco");
}

}  // namespace
}  // namespace vero::devices
