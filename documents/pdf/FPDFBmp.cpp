// BMP images reach the PDF as PNG: the writer embeds only JPEG and PNG, and
// the forms' logos may come as Windows bitmaps.

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

#include "documents/pdf/FPDF.h"

namespace vero::documents::pdf {

namespace {

uint32_t Le(const std::string& s, std::size_t at, int n) {
  if (at + static_cast<std::size_t>(n) > s.size()) throw EFPDFError("FPDF error: BMP - Invalid");
  uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

void PngWrite(png_structp png, png_bytep data, png_size_t len) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), len);
}

void PngFlush(png_structp) {}

std::string EncodePng(const std::vector<uint8_t>& ARgb, uint32_t w, uint32_t h) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    throw EFPDFError("FPDF error: BMP - PNG conversion failed");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw EFPDFError("FPDF error: BMP - PNG conversion failed");
  }
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (uint32_t y = 0; y < h; ++y)
    png_write_row(png, const_cast<png_bytep>(ARgb.data() + static_cast<std::size_t>(y) * w * 3));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace

std::string BmpToPng(const std::string& ABmp) {
  if (ABmp.size() < 54 || ABmp[0] != 'B' || ABmp[1] != 'M') throw EFPDFError("FPDF error: BMP - Invalid");
  const uint32_t offset = Le(ABmp, 10, 4);
  const uint32_t header = Le(ABmp, 14, 4);
  if (header < 40) throw EFPDFError("FPDF error: BMP - Unsupported header");
  const auto width = static_cast<int32_t>(Le(ABmp, 18, 4));
  const auto rawHeight = static_cast<int32_t>(Le(ABmp, 22, 4));
  const uint32_t bpp = Le(ABmp, 28, 2);
  const uint32_t compression = Le(ABmp, 30, 4);
  uint32_t colours = Le(ABmp, 46, 4);
  // Top-down bitmaps give a negative height.
  const bool topDown = rawHeight < 0;
  const uint32_t w = static_cast<uint32_t>(width);
  const uint32_t h = static_cast<uint32_t>(topDown ? -static_cast<int64_t>(rawHeight) : rawHeight);
  if (width <= 0 || h == 0 || w > 20000 || h > 20000) throw EFPDFError("FPDF error: BMP - Invalid size");
  // BI_BITFIELDS with 32 bits is the usual BGRA layout.
  if (!(compression == 0 || (compression == 3 && bpp == 32)))
    throw EFPDFError("FPDF error: BMP - Unsupported compression");
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
    throw EFPDFError("FPDF error: BMP - Unsupported bit depth: " + std::to_string(bpp));

  std::vector<uint8_t> palette;
  if (bpp <= 8) {
    if (colours == 0 || colours > (1u << bpp)) colours = 1u << bpp;
    const std::size_t at = 14 + header;
    for (uint32_t i = 0; i < colours; ++i) {
      const std::size_t e = at + static_cast<std::size_t>(i) * 4;
      palette.push_back(static_cast<uint8_t>(Le(ABmp, e + 2, 1)));
      palette.push_back(static_cast<uint8_t>(Le(ABmp, e + 1, 1)));
      palette.push_back(static_cast<uint8_t>(Le(ABmp, e, 1)));
    }
  }
  const std::size_t stride = ((static_cast<std::size_t>(w) * bpp + 31) / 32) * 4;
  if (offset + stride * h > ABmp.size()) throw EFPDFError("FPDF error: BMP - Invalid");
  std::vector<uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
  for (uint32_t y = 0; y < h; ++y) {
    const std::size_t row = offset + stride * (topDown ? y : h - 1 - y);
    uint8_t* out = rgb.data() + static_cast<std::size_t>(y) * w * 3;
    for (uint32_t x = 0; x < w; ++x, out += 3) {
      if (bpp >= 24) {
        const std::size_t p = row + static_cast<std::size_t>(x) * (bpp / 8);
        out[0] = static_cast<uint8_t>(ABmp[p + 2]);
        out[1] = static_cast<uint8_t>(ABmp[p + 1]);
        out[2] = static_cast<uint8_t>(ABmp[p]);
        continue;
      }
      const std::size_t bit = static_cast<std::size_t>(x) * bpp;
      const auto byte = static_cast<uint8_t>(ABmp[row + bit / 8]);
      const uint32_t index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
      if (index * 3 + 2 >= palette.size()) throw EFPDFError("FPDF error: BMP - Invalid palette index");
      out[0] = palette[index * 3];
      out[1] = palette[index * 3 + 1];
      out[2] = palette[index * 3 + 2];
    }
  }
  return EncodePng(rgb, w, h);
}

std::string TFPDF::SniffImageType(const std::string& AData) {
  if (AData.size() >= 8 && AData.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return "PNG";
  if (AData.size() >= 3 && AData.compare(0, 3, "\xFF\xD8\xFF") == 0) return "JPG";
  if (AData.size() >= 2 && AData.compare(0, 2, "BM") == 0) return "BMP";
  return "";
}

bool TFPDF::ImageSize(const std::string& AData, int32_t& AWidth, int32_t& AHeight) {
  const std::string type = SniffImageType(AData);
  if (type.empty()) return false;
  try {
    TFPDF probe;
    TFPDFImageInfo info;
    if (type == "BMP")
      probe._parsepng(info, BmpToPng(AData));
    else
      probe._parseimage(info, AData, type);
    AWidth = info.w;
    AHeight = info.h;
    return info.w > 0 && info.h > 0;
  } catch (const rtl::Exception&) {
    return false;
  }
}

void TFPDF::ImageFromBytes(const std::string& AData, const std::string& AKey, double x, double y, double w, double h) {
  const TFPDFImageInfo found = _findimage(AKey);
  if (!AKey.empty() && !found.Data.empty()) {
    _placeimage(found, x, y, w, h, "");
    return;
  }
  const std::string type = SniffImageType(AData);
  if (type.empty()) Error("Unsupported image formatting: unknown");
  TFPDFImageInfo info;
  if (type == "BMP")
    _parsepng(info, BmpToPng(AData));
  else
    _parseimage(info, AData, type);
  info.FileName = AKey;
  info.i = static_cast<int32_t>(FImages.size()) + 1;
  FImages.push_back(info);
  _placeimage(info, x, y, w, h, "");
}

}  // namespace vero::documents::pdf
