#pragma once
// Module matrix under construction: one byte per module, 0 light, 1 dark,
// 255 not yet written (read back as -1). Addressed as (column x, row y).

#include <cstdint>
#include <vector>

namespace vero::foundation::qr {

class TByteMatrix {
 public:
  TByteMatrix(int width, int height)
      : FWidth(width), FHeight(height), FBytes(static_cast<std::size_t>(width) * height, 0) {}

  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  int Get(int x, int y) const { return static_cast<int8_t>(FBytes[Index(x, y)]); }
  void Set(int x, int y, int value) { FBytes[Index(x, y)] = static_cast<uint8_t>(value); }
  void Set(int x, int y, bool value) { FBytes[Index(x, y)] = value ? 1 : 0; }
  void Clear(uint8_t value) { FBytes.assign(FBytes.size(), value); }
  // The modules row after row, for the scoring loops.
  const uint8_t* Data() const { return FBytes.data(); }
  // Inverts a written module (0 <-> 1) where invert is true.
  void Invert(int x, int y, bool invert) { FBytes[Index(x, y)] ^= invert ? 1 : 0; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * FWidth + x; }

  int FWidth;
  int FHeight;
  std::vector<uint8_t> FBytes;
};

}  // namespace vero::foundation::qr
