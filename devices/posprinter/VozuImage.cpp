/*
 * Converts pictures between files, bitmaps, raster strings, text rows and column slices.
 * PictureFileToRasterStr is the whole path: it tests the format on a seekable stream, then either
 * copies the rows of a 1-bit BMP or loads a bitmap and thresholds it. The format tests put the
 * read position back, so they can be chained on one stream before a loader runs. Column slices are
 * made from the text form, so a raster string passes through it first.
 */
#include "devices/posprinter/VozuImage.h"

#include <png.h>

#include <algorithm>
#include <fstream>
#include <vector>
#include <sstream>

#include "foundation/qr/DelphiZXingQRCode.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::devices {

using vero::foundation::TAnsiStringList;
using vero::foundation::TBitmap;
using vero::foundation::TColor;
using vero::rtl::TStringList;

namespace {

// Restores the stream's read position when it goes out of scope.
class PositionKeeper {
 public:
  explicit PositionKeeper(std::istream& s) : s_(s) {
    // A stream in a failed state reports position -1, so the flags are cleared before asking.
    s_.clear();
    pos_ = s_.tellg();
  }
  ~PositionKeeper() {
    // A short read leaves the fail flag set, and seekg would then do nothing.
    s_.clear();
    s_.seekg(pos_);
  }

 private:
  std::istream& s_;
  std::streampos pos_;
};

int64_t StreamSize(std::istream& s) {
  s.clear();
  const auto here = s.tellg();
  s.seekg(0, std::ios::end);
  const int64_t size = s.tellg();
  s.seekg(here);
  return size;
}

void ReadExact(std::istream& s, void* buf, std::size_t n) {
  // Also keeps the data pointer of an empty vector from being used.
  if (n == 0) return;
  if (!s.read(static_cast<char*>(buf), std::streamsize(n)) || std::size_t(s.gcount()) != n)
    throw vero::rtl::EReadError("Stream read error");
}

// Reads 1 to 4 bytes at an absolute position, low byte first, and leaves the stream just after
// them. The loop starts from the highest byte: 3E 00 00 00 gives 62.
uint32_t ReadLE(std::istream& s, int64_t pos, int bytes) {
  s.clear();
  s.seekg(pos);
  uint8_t b[4] = {0, 0, 0, 0};
  ReadExact(s, b, std::size_t(bytes));
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  return v;
}

uint32_t BE32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

// Decodes without checking the continuation bytes. C3 A9 gives (3 << 6) | 0x29 = 0xE9, a single
// UTF-16 unit.
std::u16string Utf8ToUtf16(const std::string& s) {
  std::u16string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { cp = c; extra = 0; }  // a stray byte stands for itself (Latin-1)
    // A sequence cut off by the end of the text falls back to its lead byte, so the loop below
    // cannot read past the end: a final C3 becomes U+00C3.
    if (extra > 0 && i + std::size_t(extra) >= s.size()) {
      cp = c;
      extra = 0;
    }
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
    i += std::size_t(extra) + 1;
    // Code points above the 16-bit range become a surrogate pair: U+1F600 leaves 0xF600, which
    // splits into D83D and DE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out += char16_t(0xD800 + (cp >> 10));
      out += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
      out += char16_t(cp);
    }
  }
  return out;
}

}  // namespace

bool IsPCX(std::istream& AStream, bool CheckIsMono) {
  PositionKeeper keep(AStream);
  AStream.seekg(0);
  uint8_t head[66] = {};
  if (!AStream.read(reinterpret_cast<char*>(head), sizeof head)) return false;
  if (head[0] != 10) return false;
  if (!CheckIsMono) return true;
  // One bit per pixel and one colour plane.
  return head[3] == 1 && head[65] == 1;
}

bool IsBMP(std::istream& AStream, bool CheckIsMono) {
  PositionKeeper keep(AStream);
  AStream.seekg(0);
  uint8_t head[30] = {};
  const bool full = bool(AStream.read(reinterpret_cast<char*>(head), sizeof head));
  // The read fails on a file shorter than 30 bytes, so the signature is judged by the bytes that
  // did arrive; only the mono test needs the full header.
  if (AStream.gcount() < 2 || head[0] != 'B' || head[1] != 'M') return false;
  if (!CheckIsMono) return true;
  if (!full) return false;
  const unsigned planes = head[26] | (head[27] << 8);
  const unsigned bits = head[28] | (head[29] << 8);
  return planes == 1 && bits == 1;
}

// Walks the chunks (length, type, data, CRC) until IHDR, IEND or an empty chunk. The outputs stay
// zero if no IHDR of 13 bytes was found; the CRC is skipped over, not verified. Throws on a wrong
// signature or a short stream.
void PngInfo(std::istream& AStream, int& Width, int& Height, uint8_t& BitDepth, uint8_t& ColorType,
             uint8_t& CompressionMethod, uint8_t& FilterMethod, uint8_t& InterlaceMethod) {
  Width = Height = 0;
  BitDepth = ColorType = CompressionMethod = FilterMethod = InterlaceMethod = 0;
  PositionKeeper keep(AStream);
  AStream.seekg(0);
  static const uint8_t kSig[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  uint8_t sig[8] = {};
  if (!AStream.read(reinterpret_cast<char*>(sig), 8) || !std::equal(sig, sig + 8, kSig))
    throw EVozuImage("Imagem não é PNG");
  std::string type;
  uint32_t len = 0;
  std::vector<uint8_t> data;
  do {
    uint8_t lenType[8];
    ReadExact(AStream, lenType, 8);
    len = BE32(lenType);
    type.assign(reinterpret_cast<char*>(lenType + 4), 4);
    data.resize(len);
    ReadExact(AStream, data.data(), len);
    uint8_t crc[4];
    ReadExact(AStream, crc, 4);
  } while (type != "IHDR" && type != "IEND" && len != 0);
  if (type == "IHDR" && len == 13) {
    Width = int(BE32(&data[0]));
    Height = int(BE32(&data[4]));
    BitDepth = data[8];
    ColorType = data[9];
    CompressionMethod = data[10];
    FilterMethod = data[11];
    InterlaceMethod = data[12];
  }
}

bool IsPNG(std::istream& AStream, bool CheckIsMono) {
  try {
    int w, h;
    uint8_t depth, color, comp, filter, inter;
    PngInfo(AStream, w, h, depth, color, comp, filter, inter);
    // With CheckIsMono off, a signature and chunks that PngInfo can read are enough; its
    // exceptions become false.
    return depth == 1 || !CheckIsMono;
  } catch (const std::exception&) {
    return false;
  }
}

// Copies the pixel rows of a 1-bit BMP. The file stores them from bottom to top, so they are read
// from the end backwards. The outputs are assigned last and stay untouched if something throws.
// AWidth comes back rounded up to whole bytes.
void BMPMonoToRasterStr(std::istream& ABMPStream, bool InvertImg, int& AWidth, int& AHeight,
                        std::string& ARasterStr) {
  if (!IsBMP(ABMPStream, true)) throw EVozuImage("Imagem não é BMP Monocromática");
  const int64_t streamSize = StreamSize(ABMPStream);
  const int64_t dataStart = ReadLE(ABMPStream, 10, 4);
  int64_t dataSize = ReadLE(ABMPStream, 34, 4);
  const int32_t width = int32_t(ReadLE(ABMPStream, 18, 4));
  const int32_t height = int32_t(ReadLE(ABMPStream, 22, 4));
  // This also refuses negative heights, which BMP uses for rows stored top to bottom, and it
  // protects the division by height below.
  if (height < 1)
    throw EVozuImage(vero::rtl::Format("Altura do Bitmap [%d] inválida", {height}));

  const int bytesPerRow = (width + 7) / 8;
  const int outWidth = bytesPerRow * 8;
  uint8_t padMask = 0;
  // Marks the unused low bits of the last byte: width 10 takes 2 bytes, 16 dots, and gives (1 <<
  // 6) - 1 = 0x3F.
  if (width % 8 != 0) padMask = uint8_t((1u << (outWidth - width)) - 1);

  // BMP allows a zero image size for uncompressed data, so the rest of the file is taken instead.
  if (dataSize == 0) dataSize = streamSize - dataStart;
  const int64_t bitsPerFileRow = dataSize * 8 / height;
  // The row length in the file includes its padding. With 8 data bytes and height 2, a row takes 4
  // bytes, of which a picture 10 dots wide uses only the first 2.
  const int64_t fileRow = (bitsPerFileRow + 7) / 8;
  if ((dataSize * 8) % height != 0) dataSize = fileRow * height;

  std::string raster;
  std::string row(std::size_t(bytesPerRow), '\0');
  int64_t end = std::min(dataStart + dataSize - 1, streamSize - 1);
  while (end >= dataStart && fileRow > 0) {
    const int64_t rowStart = end - (fileRow - 1);
    if (rowStart < 0) throw vero::rtl::EReadError("Stream read error");
    ABMPStream.clear();
    ABMPStream.seekg(rowStart);
    ReadExact(ABMPStream, row.data(), row.size());
    // The unused bits are set before the inversion, so that inverting turns them into 0, which
    // prints no dots.
    if (padMask != 0) row.back() = char(uint8_t(row.back()) | padMask);
    if (InvertImg)
      for (char& c : row) c = char(~uint8_t(c));
    raster += row;
    end = rowStart - 1;
  }
  AWidth = outWidth;
  AHeight = height;
  ARasterStr = std::move(raster);
}

// Packs the pixels row by row, eight to a byte. A pixel brighter than the threshold gives 1; with
// InvertImg the dark ones give 1, as a printer wants. AWidth remains the width in pixels, not
// rounded up.
void BitmapToRasterStr(const TBitmap& ABmpSrc, bool InvertImg, int& AWidth, int& AHeight, std::string& ARasterStr,
                       uint8_t LumThreshold) {
  AWidth = ABmpSrc.Width();
  AHeight = ABmpSrc.Height();
  std::string raster;
  for (int y = 0; y < AHeight; ++y) {
    uint8_t acc = 0;
    int nbits = 0;
    for (int x = 0; x < AWidth; ++x) {
      const TColor c = ABmpSrc.Pixel(x, y);
      // 0.3 R + 0.59 G + 0.11 B in whole hundredths, so that a grey of 128
      // is 128 and not 127.99...
      const int lum = (30 * vero::foundation::Red(c) + 59 * vero::foundation::Green(c) +
                       11 * vero::foundation::Blue(c)) / 100;
      bool bit = LumThreshold < lum;
      if (InvertImg) bit = !bit;
      acc = uint8_t((acc << 1) | (bit ? 1 : 0));
      if (++nbits == 8) {
        raster += char(acc);
        acc = 0;
        nbits = 0;
      }
    }
    // Left-aligns the last dots of a row: at width 10 the two remaining bits move up by 6, and the
    // padding is 0 even when inverted.
    if (nbits > 0) raster += char(uint8_t(acc << (8 - nbits)));
  }
  ARasterStr = std::move(raster);
}

// Each line holds whole bytes, so AWidth 10 gives lines of 16 characters. Bytes at the end that do
// not fill a row are dropped.
void RasterStrToAscII(const std::string& ARasterStr, int AWidth, bool InvertImg, TStringList& AStr) {
  if (AWidth < 1) throw EVozuImage("RasterStrToAscII: AWidth é obrigatório");
  AStr.Clear();
  const std::size_t bytesPerRow = std::size_t((AWidth + 7) / 8);
  std::string line;
  std::size_t n = 0;
  for (char ch : ARasterStr) {
    uint8_t b = uint8_t(ch);
    if (InvertImg) b = uint8_t(~b);
    for (int bit = 7; bit >= 0; --bit) line += ((b >> bit) & 1) ? '1' : '0';
    if (++n == bytesPerRow) {
      AStr.Add(line);
      line.clear();
      n = 0;
    }
  }
}

// The first line fixes the width for all rows, and a character other than 1 counts as 0. Lines are
// padded only when that width is not a multiple of 8; AWidth stays unrounded.
void AscIIToRasterStr(const TStringList& AStr, int& AWidth, int& AHeight, std::string& ARasterStr) {
  AHeight = AStr.Count();
  AWidth = AHeight > 0 ? int(AStr[0].size()) : 0;
  const int bytesPerRow = (AWidth + 7) / 8;
  std::string raster;
  for (int i = 0; i < AHeight; ++i) {
    std::string line = AStr[i];
    if (AWidth % 8 != 0) line = vero::foundation::PadRightA(line, bytesPerRow * 8, '0');
    for (std::size_t g = 0; g + 8 <= line.size(); g += 8) {
      uint8_t b = 0;
      for (std::size_t k = 0; k < 8; ++k) b = uint8_t((b << 1) | (line[g + k] == '1' ? 1 : 0));
      raster += char(b);
    }
  }
  ARasterStr = std::move(raster);
}

void AscIIToColumnStr(const TStringList& AStr, int& AWidth, int& AHeight, TAnsiStringList& slices,
                      uint8_t BytesPerSlice) {
  slices.Clear();
  AHeight = AStr.Count();
  AWidth = AHeight > 0 ? int(AStr[0].size()) : 0;
  const int w8 = (AWidth + 7) / 8 * 8;
  int n = BytesPerSlice;
  // Without a usable slice size a single band covers the whole height: 2 rows with 3 bytes
  // requested give n = 1.
  if (n == 0 || AHeight < n) n = (AHeight + 7) / 8;
  if (n == 0) return;
  const int sliceRows = 8 * n;
  // Rounds up: 50 rows in bands of 24 make 3 slices, and the dots below row 50 read as blank
  // through the lambda.
  const int sliceCount = (AHeight + sliceRows - 1) / sliceRows;
  auto dot = [&](int row, int col) -> bool {
    if (row >= AHeight) return false;
    const std::string& line = AStr[row];
    return col < int(line.size()) && line[std::size_t(col)] == '1';
  };
  for (int s = 0; s < sliceCount; ++s) {
    std::string slice;
    for (int col = 0; col < w8; ++col) {
      uint8_t b = 0;
      for (int r = 0; r < sliceRows; ++r) {
        b = uint8_t((b << 1) | (dot(s * sliceRows + r, col) ? 1 : 0));
        // Eight rows fill a byte, so each column adds n bytes, and a slice has w8 * n bytes.
        if (r % 8 == 7) {
          slice += char(b);
          b = 0;
        }
      }
    }
    slices.Add(slice);
  }
}

void RasterStrToColumnStr(const std::string& ARasterStr, int AWidth, TAnsiStringList& slices,
                          uint8_t BytesPerSlice) {
  TStringList ascii;
  RasterStrToAscII(ARasterStr, AWidth, false, ascii);
  int w, h;
  // The width found here is AWidth rounded up to a multiple of 8; neither size is handed back.
  AscIIToColumnStr(ascii, w, h, slices, BytesPerSlice);
}

void DesenharQRCodeBitmap(const std::string& ATexto, TBitmap& APicture, uint8_t AEncodingMode) {
  vero::foundation::TDelphiZXingQRCode qr;
  qr.SetEncodingMode(AEncodingMode);
  qr.SetMarginModules(1);
  qr.SetContent(Utf8ToUtf16(ATexto));
  TBitmap bmp;
  bmp.SetSize(qr.GetColumnCount(), qr.GetRowCount());
  for (int row = 0; row < qr.GetRowCount(); ++row)
    for (int col = 0; col < qr.GetColumnCount(); ++col)
      bmp.SetPixel(col, row, qr.IsDarkModule(row, col) ? TColor(0) : TColor(16777215));
  // Assigned once complete, so an exception while encoding leaves the caller's picture as it was.
  APicture = bmp;
}

namespace {

void PngReadFromStream(png_structp png, png_bytep data, png_size_t length) {
  auto* s = static_cast<std::istream*>(png_get_io_ptr(png));
  // png_error does not return: it jumps back to the setjmp in LoadPNGFromStream.
  if (!s->read(reinterpret_cast<char*>(data), std::streamsize(length))) png_error(png, "short read");
}

}  // namespace

void LoadPNGFromStream(std::istream& AStream, TBitmap& ABitmap) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) throw EVozuImage("Imagem não é PNG");
  png_infop info = png_create_info_struct(png);
  // Declared before setjmp so that they outlive the jump and are released normally by the throw.
  std::vector<png_bytep> rows;
  std::vector<uint8_t> pixels;
  png_uint_32 w = 0, h = 0;
  // libpng reports errors by longjmp; nothing with a destructor is created
  // between here and the end of the decoding.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    throw EVozuImage("Imagem não é PNG");
  }
  png_set_read_fn(png, &AStream, PngReadFromStream);
  png_read_info(png, info);
  // These steps bring every PNG type to four bytes per pixel: palettes, low depths and
  // transparency are expanded, 16 bits cut to 8, grey spread to RGB, and an opaque alpha added
  // where there is none. png_read_update_info must follow them to make them count.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  w = png_get_image_width(png, info);
  h = png_get_image_height(png, info);
  pixels.resize(std::size_t(w) * h * 4);
  rows.resize(h);
  // The row pointers lead into pixels, which must not be resized from here on.
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = pixels.data() + std::size_t(y) * w * 4;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);

  ABitmap.SetSize(int(w), int(h));
  for (png_uint_32 y = 0; y < h; ++y)
    for (png_uint_32 x = 0; x < w; ++x) {
      const uint8_t* p = rows[y] + std::size_t(x) * 4;
      const unsigned a = p[3];
      // Blends the colour over white: alpha 0 gives 255, alpha 255 keeps c, and black at alpha 128
      // gives 127.
      auto over = [a](unsigned c) { return uint8_t((c * a + 255u * (255u - a)) / 255u); };
      ABitmap.SetPixel(int(x), int(y), vero::foundation::RGBToColor(over(p[0]), over(p[1]), over(p[2])));
    }
}

void PictureFileToRasterStr(const std::string& AFileName, int& AWidth, int& AHeight, std::string& ARasterStr,
                            uint8_t LumThreshold) {
  std::istringstream f(vero::rtl::LerArquivoComum(AFileName));
  // A 1-bit BMP ignores LumThreshold and returns a width rounded up to 8; the other formats go
  // through the bitmap and keep their pixel width.
  if (IsBMP(f, true)) {
    BMPMonoToRasterStr(f, true, AWidth, AHeight, ARasterStr);
    return;
  }
  TBitmap bmp;
  if (IsPNG(f, false))
    LoadPNGFromStream(f, bmp);
  else
    bmp.LoadFromStream(f);
  BitmapToRasterStr(bmp, true, AWidth, AHeight, ARasterStr, LumThreshold);
}

}  // namespace vero::devices
