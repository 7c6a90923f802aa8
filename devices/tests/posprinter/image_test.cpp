#include "devices/posprinter/VozuImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "devices/tests/posprinter/TestBytes.h"
#include "devices/tests/posprinter/TestImages.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using test::Hex;
using test::MonoBMP;
using vero::foundation::RGBToColor;
using vero::foundation::TAnsiStringList;
using vero::foundation::TBitmap;

std::string Recurso(const std::string& nome) {
  return std::string(VERO_TESTDATA_DIR) + "/escpos/mike42+escpos-php/test/unit/resources/" + nome;
}

TEST(ImageTest, MonoBMPTenDotsWideGivesSixteenWithBlankPadding) {
  // Two rows, 10 dots: top row all black, bottom row only the first dot.
  std::istringstream bmp(MonoBMP(10, {"1111111111", "1000000000"}));
  int w = 0, h = 0;
  std::string raster;
  BMPMonoToRasterStr(bmp, true, w, h, raster);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(Hex(raster), "FF C0 80 00");
  // Without inversion the palette's index bits come back as stored, the
  // padding bits set.
  std::istringstream bmp2(MonoBMP(10, {"1111111111", "1000000000"}));
  BMPMonoToRasterStr(bmp2, false, w, h, raster);
  EXPECT_EQ(Hex(raster), "00 3F 7F FF");
}

TEST(ImageTest, MonoBMPWithoutDataSizeIsReadToTheEndOfTheStream) {
  std::istringstream bmp(MonoBMP(8, {"10000001", "01111110", "00011000"}, /*dataSizeInHeader=*/false));
  int w = 0, h = 0;
  std::string raster;
  BMPMonoToRasterStr(bmp, true, w, h, raster);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(Hex(raster), "81 7E 18");
}

TEST(ImageTest, BadBMPsAreRefused) {
  std::string topDown = MonoBMP(8, {"1", "1"});
  const int32_t neg = -2;
  topDown.replace(22, 4, reinterpret_cast<const char*>(&neg), 4);
  std::istringstream s1(topDown);
  int w, h;
  std::string raster = "x";
  try {
    BMPMonoToRasterStr(s1, true, w, h, raster);
    ADD_FAILURE();
  } catch (const EVozuImage& e) {
    EXPECT_EQ(e.Message(), "Altura do Bitmap [-2] inválida");
  }
  EXPECT_EQ(raster, "x");

  std::ifstream cor(Recurso("black_white.bmp"), std::ios::binary);
  ASSERT_TRUE(cor);
  try {
    BMPMonoToRasterStr(cor, true, w, h, raster);
    ADD_FAILURE();
  } catch (const EVozuImage& e) {
    EXPECT_EQ(e.Message(), "Imagem não é BMP Monocromática");
  }
}

TEST(ImageTest, ColourPicturesGoByLuminance) {
  // black_white.bmp: 2 x 2, a black and a white pixel in each row.
  std::string raster;
  int w = 0, h = 0;
  PictureFileToRasterStr(Recurso("black_white.bmp"), w, h, raster);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  ASSERT_EQ(raster.size(), 2u);
  // The same picture as PNG, through the PNG reader.
  std::string rasterPng;
  PictureFileToRasterStr(Recurso("black_white.png"), w, h, rasterPng);
  EXPECT_EQ(Hex(rasterPng), Hex(raster));
  EXPECT_EQ(Hex(raster), "C0 00");  // a black row over a white one

  // Threshold 127 with inversion: luminance 127 prints, 128 does not.
  TBitmap bmp;
  bmp.SetSize(10, 1);
  for (int x = 0; x < 10; ++x) bmp.SetPixel(x, 0, RGBToColor(255, 255, 255));
  bmp.SetPixel(0, 0, RGBToColor(0, 0, 0));
  bmp.SetPixel(1, 0, RGBToColor(127, 127, 127));
  bmp.SetPixel(2, 0, RGBToColor(128, 128, 128));
  bmp.SetPixel(9, 0, RGBToColor(200, 0, 0));  // luminance 60
  BitmapToRasterStr(bmp, true, w, h, raster, 127);
  EXPECT_EQ(w, 10);  // the bitmap's own width
  EXPECT_EQ(h, 1);
  EXPECT_EQ(Hex(raster), "C0 40");
  BitmapToRasterStr(bmp, false, w, h, raster, 127);
  EXPECT_EQ(Hex(raster), "3F 80");
}

TEST(ImageTest, TextFormRoundTrip) {
  const std::string raster("\x81\x42\xFF\x00\x3C\xA5", 6);
  vero::rtl::TStringList linhas;
  RasterStrToAscII(raster, 16, false, linhas);
  ASSERT_EQ(linhas.Count(), 3);
  EXPECT_EQ(linhas[0], "1000000101000010");
  EXPECT_EQ(linhas[2], "0011110010100101");
  int w = 0, h = 0;
  std::string volta;
  AscIIToRasterStr(linhas, w, h, volta);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(volta, raster);
  RasterStrToAscII(raster, 16, true, linhas);
  EXPECT_EQ(linhas[1], "0000000011111111");

  // A width that is not whole bytes is padded with 0 on the right.
  vero::rtl::TStringList curtas;
  curtas.Add("101");
  curtas.Add("011");
  AscIIToRasterStr(curtas, w, h, volta);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(Hex(volta), "A0 60");

  try {
    RasterStrToAscII(raster, 0, false, linhas);
    ADD_FAILURE();
  } catch (const EVozuImage& e) {
    EXPECT_EQ(e.Message(), "RasterStrToAscII: AWidth é obrigatório");
  }
}

TEST(ImageTest, ColumnSlices) {
  // 20 rows, 3 bytes per slice: one slice of 24 rows, the last four 0.
  vero::rtl::TStringList linhas;
  for (int r = 0; r < 20; ++r) linhas.Add(r % 2 == 0 ? "10" : "01");
  TAnsiStringList fatias;
  int w = 0, h = 0;
  AscIIToColumnStr(linhas, w, h, fatias, 3);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 20);
  ASSERT_EQ(fatias.Count(), 1);
  ASSERT_EQ(fatias.Items(0).size(), 8u * 3);  // width rounded up to 8 columns
  EXPECT_EQ(Hex(fatias.Items(0).substr(0, 6)), "AA AA A0 55 55 50");
  EXPECT_EQ(fatias.Items(0).substr(6), std::string(18, '\0'));

  // 0 bytes per slice: the whole height in one slice.
  AscIIToColumnStr(linhas, w, h, fatias, 0);
  ASSERT_EQ(fatias.Count(), 1);
  EXPECT_EQ(Hex(fatias.Items(0).substr(0, 3)), "AA AA A0");

  // 30 rows in slices of one byte: four slices, the last of six rows.
  vero::rtl::TStringList altas;
  for (int r = 0; r < 30; ++r) altas.Add("1");
  AscIIToColumnStr(altas, w, h, fatias, 1);
  ASSERT_EQ(fatias.Count(), 4);
  EXPECT_EQ(Hex(fatias.Items(3).substr(0, 1)), "FC");

  // The raster form gives the same slices.
  std::string raster;
  AscIIToRasterStr(linhas, w, h, raster);
  TAnsiStringList deRaster;
  RasterStrToColumnStr(raster, w, deRaster, 3);
  ASSERT_EQ(deRaster.Count(), 1);
  AscIIToColumnStr(linhas, w, h, fatias, 3);
  EXPECT_EQ(deRaster.Items(0), fatias.Items(0));
}

TEST(ImageTest, KindTestsKeepTheStreamPosition) {
  std::istringstream bmp(MonoBMP(8, {"1"}));
  bmp.seekg(5);
  EXPECT_TRUE(IsBMP(bmp, true));
  EXPECT_EQ(bmp.tellg(), 5);
  EXPECT_FALSE(IsPCX(bmp, false));
  EXPECT_EQ(bmp.tellg(), 5);

  std::string pcx(128, '\0');
  pcx[0] = 10;
  pcx[3] = 1;
  pcx[65] = 1;
  std::istringstream spcx(pcx);
  spcx.seekg(7);
  EXPECT_TRUE(IsPCX(spcx, true));
  EXPECT_EQ(spcx.tellg(), 7);
  pcx[3] = 8;
  std::istringstream spcx8(pcx);
  EXPECT_FALSE(IsPCX(spcx8, true));
  EXPECT_TRUE(IsPCX(spcx8, false));

  std::ifstream cor(Recurso("black_white.bmp"), std::ios::binary);
  EXPECT_TRUE(IsBMP(cor, false));
  EXPECT_FALSE(IsBMP(cor, true));
}

TEST(ImageTest, PngHeader) {
  std::ifstream jpg(Recurso("black_white.jpg"), std::ios::binary);
  ASSERT_TRUE(jpg);
  EXPECT_FALSE(IsPNG(jpg, false));
  int w, h;
  uint8_t depth, color, comp, filter, inter;
  try {
    PngInfo(jpg, w, h, depth, color, comp, filter, inter);
    ADD_FAILURE();
  } catch (const EVozuImage& e) {
    EXPECT_EQ(e.Message(), "Imagem não é PNG");
  }

  std::ifstream mono(Recurso("canvas_black.png"), std::ios::binary);
  mono.seekg(3);
  EXPECT_TRUE(IsPNG(mono, true));
  EXPECT_EQ(mono.tellg(), 3);
  std::ifstream cinza(Recurso("black_white.png"), std::ios::binary);
  EXPECT_FALSE(IsPNG(cinza, true));
  EXPECT_TRUE(IsPNG(cinza, false));
  PngInfo(cinza, w, h, depth, color, comp, filter, inter);
  EXPECT_EQ(w, 2);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(depth, 8);
  EXPECT_EQ(color, 2);
  EXPECT_EQ(comp, 0);
}

TEST(ImageTest, QrCodePaintedAndPrintedDecodes) {
  TBitmap qr;
  const std::string texto = "https://exemplo.com.br/nfce?p=35200114200166000187650010000000011123456789|2|1";
  DesenharQRCodeBitmap(texto, qr, 0);
  ASSERT_GT(qr.Width(), 20);
  EXPECT_EQ(qr.Width(), qr.Height());
  EXPECT_EQ(qr.Pixel(0, 0), RGBToColor(255, 255, 255));  // the quiet zone
  EXPECT_EQ(qr.Pixel(1, 1), RGBToColor(0, 0, 0));        // a finder pattern's corner

  // As the printer gets it: raster by luminance, inverted; drawn back and
  // judged by zbarimg.
  std::string raster;
  int w = 0, h = 0;
  BitmapToRasterStr(qr, true, w, h, raster);
  const vero::testsupport::TToolSandbox pasta("vero-pos");
  const auto png = pasta.Dir() / "vero_posprinter_qr.png";
  test::SalvarRasterPNG(raster, w, h, png.string(), 6);
  EXPECT_EQ(test::Zbarimg(png.string()), "QR-Code:" + texto);
}

}  // namespace
}  // namespace vero::devices
