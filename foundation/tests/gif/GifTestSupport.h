#pragma once
// A tiny GIF writer for the tests: blocks written byte by byte and image data
// packed from a list of LZW codes, so that damaged and unusual files can be
// made on the spot.

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/gif/Graphics.h"

namespace giftest {

using vero::foundation::TColor;

inline std::string FixturePath(const std::string& name) {
  return std::string(VERO_TEST_SOURCE_DIR) + "/fixtures/" + name;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Packs codes least significant bit first with the standard code-size
// schedule: the size grows when the next free code reaches 2^size, every code
// after the first of a table defines an entry, a clear code starts over.
inline std::vector<std::uint8_t> PackCodes(int minCodeSize, const std::vector<int>& codes) {
  const int clear = 1 << minCodeSize;
  const int end = clear + 1;
  int size = minCodeSize + 1, next = end + 1, limit = 1 << size;
  bool first = true;
  std::uint32_t bits = 0;
  int count = 0;
  std::vector<std::uint8_t> out;
  for (int code : codes) {
    bits |= std::uint32_t(code) << count;
    count += size;
    while (count >= 8) {
      out.push_back(std::uint8_t(bits & 0xFF));
      bits >>= 8;
      count -= 8;
    }
    if (code == clear) {
      size = minCodeSize + 1;
      next = end + 1;
      limit = 1 << size;
      first = true;
      continue;
    }
    if (code == end) continue;
    if (first) {
      first = false;
      continue;
    }
    if (next < 4096) ++next;
    if (next >= limit && size < 12) {
      limit <<= 1;
      ++size;
    }
  }
  if (count > 0) out.push_back(std::uint8_t(bits & 0xFF));
  return out;
}

// Clear, one literal code per pixel, end.
inline std::vector<int> LiteralCodes(int minCodeSize, const std::vector<int>& pixels) {
  std::vector<int> codes{1 << minCodeSize};
  codes.insert(codes.end(), pixels.begin(), pixels.end());
  codes.push_back((1 << minCodeSize) + 1);
  return codes;
}

class GifWriter {
 public:
  GifWriter& Bytes(std::initializer_list<int> values) {
    for (int v : values) data_ += char(v);
    return *this;
  }
  GifWriter& Word(int value) { return Bytes({value & 0xFF, (value >> 8) & 0xFF}); }
  GifWriter& Text(const std::string& text) {
    data_ += text;
    return *this;
  }

  // Signature and screen descriptor, with a global table when colours are
  // given (their count must be a power of two from 2 to 256).
  GifWriter& Header(int width, int height, const std::vector<TColor>& globalColors,
                    const std::string& signature = "GIF89a") {
    Text(signature).Word(width).Word(height);
    int field = 0;
    if (!globalColors.empty()) {
      while ((2 << field) < int(globalColors.size())) ++field;
      Bytes({0x80 | 0x70 | field, 0, 0});
      Colors(globalColors);
    } else {
      Bytes({0x70, 0, 0});
    }
    return *this;
  }

  GifWriter& GraphicControl(int disposal, int delay, int transparentIndex = -1, bool userInput = false) {
    const int packed = (disposal << 2) | (userInput ? 2 : 0) | (transparentIndex >= 0 ? 1 : 0);
    Bytes({0x21, 0xF9, 4, packed}).Word(delay);
    return Bytes({transparentIndex >= 0 ? transparentIndex : 0, 0});
  }

  GifWriter& Netscape(std::initializer_list<int> subBlock) {
    Bytes({0x21, 0xFF, 11}).Text("NETSCAPE2.0").Bytes({int(subBlock.size())});
    for (int v : subBlock) Bytes({v});
    return Bytes({0});
  }
  GifWriter& Loop(int count) { return Netscape({1, count & 0xFF, (count >> 8) & 0xFF}); }

  GifWriter& Comment(const std::string& text) {
    Bytes({0x21, 0xFE});
    SubBlocks(std::vector<std::uint8_t>(text.begin(), text.end()));
    return *this;
  }

  // Image descriptor, optional local table, then the data of the codes.
  GifWriter& ImageCodes(int left, int top, int width, int height, int minCodeSize, const std::vector<int>& codes,
                        const std::vector<TColor>& localColors = {}, bool interlaced = false) {
    Bytes({0x2C}).Word(left).Word(top).Word(width).Word(height);
    int packed = interlaced ? 0x40 : 0;
    if (!localColors.empty()) {
      int field = 0;
      while ((2 << field) < int(localColors.size())) ++field;
      packed |= 0x80 | field;
    }
    Bytes({packed});
    if (!localColors.empty()) Colors(localColors);
    Bytes({minCodeSize});
    SubBlocks(PackCodes(minCodeSize, codes));
    return *this;
  }

  // An image whose pixels, in file order, are written as literal codes.
  GifWriter& Image(int left, int top, int width, int height, const std::vector<int>& pixels,
                   const std::vector<TColor>& localColors = {}, bool interlaced = false) {
    return ImageCodes(left, top, width, height, 2, LiteralCodes(2, pixels), localColors, interlaced);
  }

  GifWriter& Trailer() { return Bytes({0x3B}); }

  GifWriter& SubBlocks(const std::vector<std::uint8_t>& data) {
    for (std::size_t i = 0; i < data.size(); i += 255) {
      const std::size_t n = std::min<std::size_t>(255, data.size() - i);
      data_ += char(n);
      data_.append(reinterpret_cast<const char*>(data.data() + i), n);
    }
    data_ += char(0);
    return *this;
  }

  const std::string& Data() const { return data_; }

 private:
  void Colors(const std::vector<TColor>& colors) {
    for (TColor c : colors) Bytes({int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)});
  }

  std::string data_;
};

// Black, red, green, blue.
inline const std::vector<TColor> Palette4 = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000};

}  // namespace giftest
