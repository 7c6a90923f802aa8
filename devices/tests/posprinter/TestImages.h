#pragma once
// Pictures made for the tests: 1-bit BMPs from rows of "1" (black) and "0"
// (white), a raster drawn into a PNG, and zbarimg's reading of a file.

#include <png.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace vero::devices::test {

inline void PutLE(std::string& s, std::size_t pos, uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s[pos + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

// Palette index 0 is black; rows are written bottom-up and padded to 4 bytes.
inline std::string MonoBMP(int width, const std::vector<std::string>& rows, bool dataSizeInHeader = true) {
  const int height = int(rows.size());
  const int rowBytes = ((width + 31) / 32) * 4;
  const uint32_t dataStart = 14 + 40 + 8;
  std::string bmp(dataStart, '\0');
  bmp[0] = 'B';
  bmp[1] = 'M';
  PutLE(bmp, 10, dataStart, 4);
  PutLE(bmp, 14, 40, 4);
  PutLE(bmp, 18, uint32_t(width), 4);
  PutLE(bmp, 22, uint32_t(height), 4);
  PutLE(bmp, 26, 1, 2);
  PutLE(bmp, 28, 1, 2);
  PutLE(bmp, 34, dataSizeInHeader ? uint32_t(rowBytes * height) : 0u, 4);
  // palette: 0 black, 1 white
  bmp[dataStart - 4] = bmp[dataStart - 3] = bmp[dataStart - 2] = char(0xFF);
  for (int r = height - 1; r >= 0; --r) {
    std::string row(std::size_t(rowBytes), '\0');
    for (int x = 0; x < width; ++x) {
      const bool black = x < int(rows[std::size_t(r)].size()) && rows[std::size_t(r)][std::size_t(x)] == '1';
      if (!black) row[std::size_t(x / 8)] = char(uint8_t(row[std::size_t(x / 8)]) | (0x80 >> (x % 8)));
    }
    bmp += row;
  }
  PutLE(bmp, 2, uint32_t(bmp.size()), 4);
  return bmp;
}

// Draws a raster (bit 1 black) into a grey PNG, each dot scale × scale
// pixels, with a white border of four dots.
inline void SalvarRasterPNG(const std::string& raster, int width, int height, const std::string& file, int scale) {
  const int rowBytes = (width + 7) / 8;
  const int border = 4;
  const int W = (width + 2 * border) * scale, Hh = (height + 2 * border) * scale;
  std::vector<uint8_t> img(std::size_t(W) * std::size_t(Hh), 255);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t b = uint8_t(raster[std::size_t(y * rowBytes + x / 8)]);
      if (!((b >> (7 - x % 8)) & 1)) continue;
      for (int dy = 0; dy < scale; ++dy)
        for (int dx = 0; dx < scale; ++dx)
          img[std::size_t((y + border) * scale + dy) * std::size_t(W) + std::size_t((x + border) * scale + dx)] = 0;
    }
  FILE* f = std::fopen(file.c_str(), "wb");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(W), png_uint_32(Hh), 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < Hh; ++y) png_write_row(png, img.data() + std::size_t(y) * std::size_t(W));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

// What zbarimg reads in the file, without the trailing line break.
inline std::string Zbarimg(const std::string& file) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> q(popen(("zbarimg --quiet '" + file + "' 2>/dev/null").c_str(), "r"), pclose);
  std::array<char, 512> buf{};
  while (q && fgets(buf.data(), int(buf.size()), q.get())) out += buf.data();
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace vero::devices::test
