#pragma once
// The report layer's small vocabulary: colours, fonts, pens, brushes,
// alignments and the unit change from form pixels to millimetres.
//
// Controls and bands are placed in form pixels (96 a inch, so an A4 page is
// 794 x 1123), the unit the forms are designed in; margins, paper and the
// display list are in millimetres.

#include <cstdint>
#include <string>

#include "foundation/runtime/Exceptions.h"

namespace vero::documents::report {

class ERLReportError : public rtl::Exception {
  using Exception::Exception;
};

constexpr double kMmPerPixel = 25.4 / 96;
inline double PxToMm(double APixels) { return APixels * kMmPerPixel; }
inline double MmToPx(double AMm) { return AMm / kMmPerPixel; }

// 0xRRGGBB.
using TRLColor = uint32_t;
constexpr TRLColor clBlack = 0x000000;
constexpr TRLColor clWhite = 0xFFFFFF;
constexpr TRLColor clRed = 0xFF0000;
constexpr TRLColor clGray = 0x808080;
// A colour written the forms' way, $00BBGGRR.
constexpr TRLColor ColorFromBGR(uint32_t ABgr) {
  return ((ABgr & 0xFF) << 16) | (ABgr & 0xFF00) | ((ABgr >> 16) & 0xFF);
}

struct TRLFont {
  std::string Name = "Arial";
  double Size = 8;  // points
  bool Bold = false;
  bool Italic = false;
  TRLColor Color = clBlack;
};

enum class TRLAlignment { taLeftJustify, taCenter, taRightJustify };
enum class TRLLayout { tlTop, tlCenter, tlBottom };

enum class TRLPenStyle { psSolid, psDash, psDot, psClear };
struct TRLPen {
  TRLColor Color = clBlack;
  double Width = 1;  // pixels
  TRLPenStyle Style = TRLPenStyle::psSolid;
};

enum class TRLBrushStyle { bsSolid, bsClear };
struct TRLBrush {
  TRLColor Color = clWhite;
  TRLBrushStyle Style = TRLBrushStyle::bsClear;
};

}  // namespace vero::documents::report
