/*
 * Does the pixel work behind TCanvas and TBitmap: clipped reads and writes, nearest-neighbour
 * scaling, and loading of 24-bit BMP data. Draw goes through StretchDraw, and StretchDraw and
 * CopyRect both end in StretchInto, which gets its source as a function, so a bitmap and a
 * temporary buffer share one scaling loop. TBitmap's own pixel accessors check no bounds, so
 * drawing relies on the clipping done here. Each bitmap owns a canvas that refers back to it,
 * which is why copying is written out by hand.
 */
#include "foundation/gif/Graphics.h"

#include <array>
#include <climits>

namespace vero::foundation {

namespace {

// Nearest-neighbour copy of a source area into a destination area of a
// surface; the source is read through `at`, relative to the source area.
template <typename Source>
void StretchInto(TBitmap& surface, const TRect& dest, int sourceWidth, int sourceHeight, Source at, bool transparent,
                 TColor transparentColor) {
  const int dw = dest.Width();
  const int dh = dest.Height();
  // An empty or inverted area draws nothing, which also keeps dw and dh from being zero in the
  // divisions below.
  if (dw <= 0 || dh <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
  for (int dy = 0; dy < dh; ++dy) {
    const int y = dest.Top + dy;
    if (y < 0 || y >= surface.Height()) continue;
    // Widened to 64 bits so the product cannot overflow. Rounding down keeps sy below
    // sourceHeight: 2 source rows stretched over 5 give 0, 0, 0, 1, 1. The scale uses the full
    // destination height, so clipping does not shift the picture.
    const int sy = int(std::int64_t(dy) * sourceHeight / dh);
    for (int dx = 0; dx < dw; ++dx) {
      const int x = dest.Left + dx;
      if (x < 0 || x >= surface.Width()) continue;
      const int sx = int(std::int64_t(dx) * sourceWidth / dw);
      const TColor color = at(sx, sy);
      if (transparent && color == transparentColor) continue;
      surface.SetPixel(x, y, color);
    }
  }
}

std::uint32_t Le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

}  // namespace

TColor TCanvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface_.Width() || y >= surface_.Height()) return 0;
  return surface_.Pixel(x, y);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= surface_.Width() || y >= surface_.Height()) return;
  surface_.SetPixel(x, y, color);
}

void TCanvas::FillRect(const TRect& rect, TColor color) {
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) SetPixel(x, y, color);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
  // Read the whole source area first: source and destination may be the
  // same surface.
  const int sw = sourceRect.Width();
  const int sh = sourceRect.Height();
  if (sw <= 0 || sh <= 0) return;
  std::vector<TColor> area(std::size_t(sw) * std::size_t(sh));
  for (int y = 0; y < sh; ++y)
    for (int x = 0; x < sw; ++x)
      area[std::size_t(y) * std::size_t(sw) + std::size_t(x)] = source.Pixel(sourceRect.Left + x, sourceRect.Top + y);
  // Transparency is off here: a source pixel in the transparent colour is copied like the rest,
  // and area read from outside the source arrives as black.
  StretchInto(
      surface_, dest, sw, sh, [&](int x, int y) { return area[std::size_t(y) * std::size_t(sw) + std::size_t(x)]; },
      false, 0);
}

void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  StretchDraw(Rect(x, y, x + bitmap.Width(), y + bitmap.Height()), bitmap);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap& bitmap) {
  // The source is read while the surface is written, so drawing a bitmap onto itself is refused.
  if (&bitmap == &surface_) return;
  StretchInto(
      surface_, dest, bitmap.Width(), bitmap.Height(), [&](int x, int y) { return bitmap.Pixel(x, y); },
      bitmap.Transparent, bitmap.TransparentColor);
}

TBitmap::TBitmap() : canvas_(std::make_unique<TCanvas>(*this)) {}

// The copy gets a canvas of its own, since a canvas draws on the bitmap it was built with.
TBitmap::TBitmap(const TBitmap& other)
    : Transparent(other.Transparent),
      TransparentColor(other.TransparentColor),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      canvas_(std::make_unique<TCanvas>(*this)) {}

// canvas_ stays as it is: it already refers to this object, and references handed out by Canvas()
// remain valid.
TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) {
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
    width_ = other.width_;
    height_ = other.height_;
    pixels_ = other.pixels_;
  }
  return *this;
}

void TBitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0) throw EInvalidGraphicOperation("Invalid bitmap size");
  width_ = width;
  height_ = height;
  pixels_.assign(std::size_t(width) * std::size_t(height), 0);
}

// Builds the picture in locals and assigns the members last, so a failed load leaves the bitmap as
// it was.
void TBitmap::LoadFromStream(std::istream& stream) {
  std::array<std::uint8_t, 54> header{};
  if (!stream.read(reinterpret_cast<char*>(header.data()), header.size()) || header[0] != 'B' || header[1] != 'M')
    throw EInvalidGraphicOperation("Unsupported bitmap format");
  const std::uint32_t offset = Le32(&header[10]);
  const std::uint32_t infoSize = Le32(&header[14]);
  const std::int32_t width = std::int32_t(Le32(&header[18]));
  const std::int32_t rawHeight = std::int32_t(Le32(&header[22]));
  const std::uint16_t bits = Le16(&header[28]);
  const std::uint32_t compression = Le32(&header[30]);
  // An offset below 54 would wrap in the subtraction further down, and INT32_MIN has no positive
  // int counterpart.
  if (infoSize < 40 || bits != 24 || compression != 0 || width < 0 || offset < 54 || rawHeight == INT32_MIN)
    throw EInvalidGraphicOperation("Unsupported bitmap format");
  // A positive height means the file stores the bottom row first.
  const bool bottomUp = rawHeight > 0;
  const int height = bottomUp ? rawHeight : -rawHeight;
  stream.ignore(offset - 54);
  // Rows are padded to a multiple of 4 bytes: width 5 needs 15 bytes and takes 16.
  const std::size_t stride = (std::size_t(width) * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> row(stride);
  std::vector<TColor> pixels(std::size_t(width) * std::size_t(height));
  for (int r = 0; r < height; ++r) {
    if (!stream.read(reinterpret_cast<char*>(row.data()), std::streamsize(stride)))
      throw EInvalidGraphicOperation("Unsupported bitmap format");
    const int y = bottomUp ? height - 1 - r : r;
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = &row[std::size_t(x) * 3];
      // The file stores each pixel as blue, green, red.
      pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = RGBToColor(p[2], p[1], p[0]);
    }
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
}

}  // namespace vero::foundation
