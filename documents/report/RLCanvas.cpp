/*
 * Turns text and a font into placed text runs on the current page, measured in millimetres. A font
 * name maps to a core family; widths come from the measuring PDF object, ascent and descent from a
 * fixed table. Wrap cuts a text into lines and TextInBox places one line by its baseline. Text
 * that needs the page count takes two steps: an empty run is added during layout, and
 * ResolveCounts fills it in once the pages carry their number and count. Page must be set before
 * anything is added.
 */
#include "documents/report/RLCanvas.h"

#include <cctype>

#include "documents/report/RLControls.h"

namespace vero::documents::report {

namespace {

struct TFamily {
  const char* Name;  // lower case, as forms write them
  const char* Core;
};
constexpr TFamily kFamilies[] = {
    {"arial", "Helvetica"},       {"helvetica", "Helvetica"}, {"times new roman", "Times"}, {"times", "Times"},
    {"courier new", "Courier"},   {"courier", "Courier"},     {"lucida console", "Courier"},
};

// Ascent and descent of the core fonts, in ems, as the forms' fonts
// measure them on screen (Arial, Times New Roman, Courier New).
struct TMetrics {
  const char* Core;
  double Ascent, Descent;
};
constexpr TMetrics kMetrics[] = {{"Helvetica", 0.905, 0.212}, {"Times", 0.891, 0.216}, {"Courier", 0.833, 0.300}};

const TMetrics& MetricsOf(const TRLFont& AFont) {
  const std::string core = TRLCanvas::CoreFamily(AFont.Name);
  for (const TMetrics& m : kMetrics)
    if (core == m.Core) return m;
  return kMetrics[0];
}

constexpr double kMmPerPoint = 25.4 / 72;

std::string StyleOf(const TRLFont& AFont) { return std::string(AFont.Bold ? "B" : "") + (AFont.Italic ? "I" : ""); }

// Length of the UTF-8 sequence starting with b.
std::size_t SeqLen(unsigned char b) { return b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : 4; }

}  // namespace

TRLCanvas::TRLCanvas() : FMeasure(std::make_unique<pdf::TFPDF>()) { FMeasure->SetCharFallback(true); }

// Each width and height of a form asks for its font's family: compared in
// place, no lower-case copy made.
std::string TRLCanvas::CoreFamily(const std::string& AName) {
  for (const TFamily& f : kFamilies) {
    std::size_t i = 0;
    for (; i < AName.size() && f.Name[i] != '\0'; ++i) {
      char c = AName[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != f.Name[i]) break;
    }
    // Both names must end together: "Arial Narrow" runs past the end of "arial", so it matches no
    // entry and takes the Helvetica default below.
    if (i == AName.size() && f.Name[i] == '\0') return f.Core;
  }
  return "Helvetica";
}

double TRLCanvas::TextWidth(const TRLFont& AFont, const std::string& AText) const {
  // The measuring object keeps the last font it was given, so each measurement sets its own first.
  FMeasure->SetFont(CoreFamily(AFont.Name), StyleOf(AFont), AFont.Size);
  return FMeasure->GetStringWidth(FMeasure->ConvertTextToAnsi(AText));
}

double TRLCanvas::Ascent(const TRLFont& AFont) { return MetricsOf(AFont).Ascent * AFont.Size * kMmPerPoint; }

double TRLCanvas::LineHeight(const TRLFont& AFont) {
  const TMetrics& m = MetricsOf(AFont);
  // A 10 point Helvetica line is 1.117 * 10 * 25.4 / 72, about 3.94 mm, of which 3.19 mm lie above
  // the baseline.
  return (m.Ascent + m.Descent) * AFont.Size * kMmPerPoint;
}

std::vector<std::string> TRLCanvas::Wrap(const TRLFont& AFont, const std::string& AText, double AWidth,
                                         bool AWrap) const {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The test includes the end of the text, so an empty text gives one empty line and "a" with a
  // final line feed gives "a" and an empty line.
  while (start <= AText.size()) {
    // CR LF, LF and a lone CR (the forms' line-break marker replaced) each
    // end a line.
    std::size_t end = AText.find_first_of("\r\n", start);
    if (end == std::string::npos) end = AText.size();
    std::string para = AText.substr(start, end - start);
    start = end + (end + 1 < AText.size() && AText[end] == '\r' && AText[end + 1] == '\n' ? 2 : 1);
    if (!AWrap || TextWidth(AFont, para) <= AWidth) {
      lines.push_back(para);
      continue;
    }
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      std::size_t j = para.find(' ', i);
      if (j == std::string::npos) j = para.size();
      std::string word = para.substr(i, j - i);
      i = j + 1;
      // Words join the line greedily. The blank where a line breaks is dropped, and so are blanks
      // at the start of a paragraph that has to wrap.
      const std::string joined = line.empty() ? word : line + " " + word;
      if (TextWidth(AFont, joined) <= AWidth) {
        line = joined;
        continue;
      }
      if (!line.empty()) lines.push_back(line);
      line.clear();
      // A word wider than the line goes in pieces.
      while (TextWidth(AFont, word) > AWidth) {
        std::size_t cut = 0;
        while (cut < word.size()) {
          const std::size_t next = cut + SeqLen(static_cast<unsigned char>(word[cut]));
          if (TextWidth(AFont, word.substr(0, next)) > AWidth) break;
          cut = next;
        }
        // One whole character goes out even when it is wider than the line; with cut left at 0 the
        // word would never get shorter and the loop would not end.
        if (cut == 0) cut = SeqLen(static_cast<unsigned char>(word[0]));
        lines.push_back(word.substr(0, cut));
        word.erase(0, cut);
      }
      // The rest of a cut word starts the next line, so the words after it can still join it.
      line = word;
    }
    lines.push_back(line);
  }
  return lines;
}

void TRLCanvas::TextInBox(const TRLFont& AFont, const std::string& AText, double ALeft, double ATop, double AWidth,
                          double AHeight, TRLAlignment AAlign, TRLLayout ALayout, int AAngle) {
  TRLTextRun run;
  run.Text = AText;
  run.Font = CoreFamily(AFont.Name);
  run.Bold = AFont.Bold;
  run.Italic = AFont.Italic;
  run.Size = AFont.Size;
  run.Color = AFont.Color;
  run.Angle = AAngle;
  const double along = AAngle == 0 ? AWidth : AHeight;   // the way the text runs
  const double across = AAngle == 0 ? AHeight : AWidth;  // the way its lines stack
  const double w = TextWidth(AFont, AText);
  const double offset = AAlign == TRLAlignment::taCenter         ? (along - w) / 2
                        : AAlign == TRLAlignment::taRightJustify ? along - w
                                                                 : 0;
  const double lh = LineHeight(AFont);
  const double down = ALayout == TRLLayout::tlCenter   ? (across - lh) / 2
                      : ALayout == TRLLayout::tlBottom ? across - lh
                                                       : 0;
  // Runs are placed by their baseline, not their top. A 10 point Helvetica line centred in a box
  // 10 mm high starts 3.03 mm down and has its baseline at about 6.22 mm.
  const double base = down + Ascent(AFont);
  // At 90 the text runs upwards from the bottom edge and the baseline is counted from the left; at
  // 270 it runs downwards from the top and the baseline is counted from the right.
  if (AAngle == 90) {
    run.X = ALeft + base;
    run.Y = ATop + AHeight - offset;
  } else if (AAngle == 270) {
    run.X = ALeft + AWidth - base;
    run.Y = ATop + offset;
  } else {
    run.X = ALeft + offset;
    run.Y = ATop + base;
  }
  Add(std::move(run));
}

void TRLCanvas::AddPendingCount(const TRLSystemInfo& AControl, const TRLFont& AFont, double ALeft, double ATop,
                                double AWidth, double AHeight) {
  TextInBox(AFont, "", ALeft, ATop, AWidth, AHeight, TRLAlignment::taLeftJustify, AControl.Layout);
  // The index is that of the run just added, so nothing may be added in between. Until
  // ResolveCounts runs, the control must stay alive and the page's earlier items must keep their
  // places.
  FPending.push_back({PageIndex, Page->Items.size() - 1, &AControl, ALeft, AWidth});
}

void TRLCanvas::ResolveCounts(std::vector<TRLPage>& APages) {
  for (const TPendingCount& p : FPending) {
    TRLPage& page = APages[p.Page];
    auto& run = std::get<TRLTextRun>(page.Items[p.Item]);
    run.Text = p.Control->Format(page.Number, page.Count);
    const double w = TextWidth(p.Control->Font, run.Text);
    // Only the horizontal place depends on the final text's width, which is why the box's left and
    // width were kept; the baseline set during layout stays.
    run.X = p.Control->Alignment == TRLAlignment::taCenter         ? p.Left + (p.Width - w) / 2
            : p.Control->Alignment == TRLAlignment::taRightJustify ? p.Left + p.Width - w
                                                                   : p.Left;
  }
  FPending.clear();
}

}  // namespace vero::documents::report
