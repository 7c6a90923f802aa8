#pragma once
// What a control paints on while the report is laid out: the current page's
// item list, text measurement with the core fonts' widths, and the runs
// that wait for the page count.

#include <memory>
#include <string>
#include <vector>

#include "documents/pdf/FPDF.h"
#include "documents/report/RLDisplayList.h"

namespace vero::documents::report {

class TRLSystemInfo;

class TRLCanvas {
 public:
  TRLCanvas();

  // The core family of a form font name ("Arial" -> "Helvetica").
  static std::string CoreFamily(const std::string& AName);
  double TextWidth(const TRLFont& AFont, const std::string& AText) const;  // mm
  static double Ascent(const TRLFont& AFont);                               // mm
  static double LineHeight(const TRLFont& AFont);                           // mm
  // Splits at line feeds and, with AWrap, at blanks so no line is wider
  // than AWidth (a word wider than the line is cut).
  std::vector<std::string> Wrap(const TRLFont& AFont, const std::string& AText, double AWidth, bool AWrap) const;

  // One line of text in a box, placed by the alignments.
  void TextInBox(const TRLFont& AFont, const std::string& AText, double ALeft, double ATop, double AWidth,
                 double AHeight, TRLAlignment AAlign, TRLLayout ALayout, int AAngle = 0);
  void Add(TRLItem AItem) { Page->Items.push_back(std::move(AItem)); }

  struct TPendingCount {
    std::size_t Page, Item;
    const TRLSystemInfo* Control;
    double Left, Width;
  };
  // A run whose text needs the number of pages; finished by ResolveCounts.
  void AddPendingCount(const TRLSystemInfo& AControl, const TRLFont& AFont, double ALeft, double ATop, double AWidth,
                       double AHeight);
  void ResolveCounts(std::vector<TRLPage>& APages);

  TRLPage* Page = nullptr;
  std::size_t PageIndex = 0;
  int PageNumber = 0;

 private:
  std::unique_ptr<pdf::TFPDF> FMeasure;
  std::vector<TPendingCount> FPending;
};

}  // namespace vero::documents::report
