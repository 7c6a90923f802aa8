#pragma once
// The small raster layer the GIF units draw with: a colour value, a 24-bit
// bitmap with an optional transparent colour, and a canvas that copies and
// stretches bitmaps. The window paints a control by handing it a canvas over
// the control's surface.

#include <cstdint>
#include <istream>
#include <memory>
#include <vector>

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {

// A colour as red + 256 × green + 65536 × blue.
using TColor = std::uint32_t;

constexpr TColor RGBToColor(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}
constexpr std::uint8_t Red(TColor c) { return std::uint8_t(c & 0xFF); }
constexpr std::uint8_t Green(TColor c) { return std::uint8_t((c >> 8) & 0xFF); }
constexpr std::uint8_t Blue(TColor c) { return std::uint8_t((c >> 16) & 0xFF); }

// The graphics layer's failure (bad picture data, bad drawing request).
class EInvalidGraphicOperation : public vero::rtl::Exception {
  using Exception::Exception;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

class TBitmap;

// Drawing surface of a bitmap. Every operation copies source pixels as they
// are (source copy); pixels of a transparent bitmap's transparent colour are
// left out. Whatever falls outside the surface is clipped.
class TCanvas {
 public:
  explicit TCanvas(TBitmap& surface) : surface_(surface) {}

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);
  void FillRect(const TRect& rect, TColor color);

  // Copies the source area of another canvas into the destination area,
  // scaling when the sizes differ.
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect);
  void Draw(int x, int y, const TBitmap& bitmap);
  void StretchDraw(const TRect& dest, const TBitmap& bitmap);

 private:
  TBitmap& surface_;
};

class TBitmap {
 public:
  TBitmap();
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height);  // all pixels black

  TColor Pixel(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }
  void SetPixel(int x, int y, TColor color) { pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = color; }

  bool Transparent = false;
  TColor TransparentColor = 0;

  // Loads an uncompressed 24-bit device-independent bitmap file.
  void LoadFromStream(std::istream& stream);

  TCanvas& Canvas() { return *canvas_; }
  const TCanvas& Canvas() const { return *canvas_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<TColor> pixels_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace vero::foundation
