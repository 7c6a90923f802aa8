// Text on the page: one-line cells, cells with line breaks, free text,
// link areas and underlining.

#include <algorithm>
#include <charconv>

#include "documents/pdf/FPDF.h"

namespace vero::documents::pdf {

namespace {

std::string F2(double v) { return FormatFixed(v, 2); }

// 1-based inclusive byte range, empty when last < first.
std::string Bytes(const std::string& s, int first, int last) {
  // With "abcd", 2 to 3 gives "bc". The test also covers an empty line, where last is first - 1.
  if (last < first) return "";
  return s.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

bool Has(const std::string& s, char c) { return s.find(c) != std::string::npos; }

// Restores a value however the guarded call ends.
template <typename T>
class TRestore {
 public:
  // The old value is saved in the initializer list, before the body assigns the new one.
  TRestore(T& ARef, T AValue) : FRef(ARef), FOld(ARef) { FRef = AValue; }
  ~TRestore() { FRef = FOld; }
  TRestore(const TRestore&) = delete;
  TRestore& operator=(const TRestore&) = delete;

 private:
  T& FRef;
  T FOld;
};

}  // namespace

// Draws one box with optional text in four steps: page break if needed, background and borders,
// text with underline and link, then the move to the next position. All drawing is gathered in s
// and sent in one piece.
void TFPDF::Cell(double w, double h, const std::string& txt, const std::string& border, int ln,
                 const std::string& align, bool fill, const std::string& link) {
  const double k = Fk;
  // AcceptPageBreak comes last, so it is asked only when a break is really due.
  if (Fy + h > FPageBreakTrigger && !FInHeader && !FInFooter && AcceptPageBreak()) {
    const double x = Fx;
    const double ws = Fws;
    // MultiCell may have set word spacing for a justified line. It is switched off before the page
    // changes and written again afterwards, because each PDF page starts with default text
    // settings.
    if (ws > 0) {
      Fws = 0;
      _out("0 Tw");
    }
    AddPage(FCurOrientation, FCurPageSize, FCurRotation);
    Fx = x;
    if (ws > 0) {
      Fws = ws;
      _out(FormatFixed(ws * k, 3) + " Tw");
    }
  }
  // Zero width means up to the right margin.
  if (w == 0) w = Fw - FrMargin - Fx;

  std::string s;
  if (fill || border == "1") {
    // B fills and strokes, f only fills, S only strokes. The height is negative because the box
    // hangs down from its top edge while PDF counts upwards.
    const std::string op = fill ? (border == "1" ? "B" : "f") : "S";
    s = F2(Fx * k) + " " + F2((Fh - Fy) * k) + " " + F2(w * k) + " " + F2(-h * k) + " re " + op + " ";
  }
  const auto segment = [&](double x1, double y1, double x2, double y2) {
    s += F2(x1 * k) + " " + F2((Fh - y1) * k) + " m " + F2(x2 * k) + " " + F2((Fh - y2) * k) + " l S ";
  };
  const double x = Fx, y = Fy;
  // Sides are drawn one by one for the letters present; "1" contains none of them, so a full frame
  // isn't drawn twice.
  if (Has(border, 'L')) segment(x, y, x, y + h);
  if (Has(border, 'T')) segment(x, y, x + w, y);
  if (Has(border, 'R')) segment(x + w, y, x + w, y + h);
  if (Has(border, 'B')) segment(x, y + h, x + w, y + h);

  if (!txt.empty()) {
    // MultiCell passes text it has already converted and sets the flag, so the text isn't
    // converted a second time.
    const std::string t = FTextIsAnsi ? txt : ConvertTextToAnsi(txt);
    if (FCurrentFont == nullptr) Error("No font has been set");
    double dx;
    // Values other than R and C start at the left margin, also "J", whose stretching comes from
    // word spacing alone. Centred text 20 wide in a cell of 50 starts at 15.
    if (align == "R")
      dx = w - FcMargin - GetStringWidth(t);
    else if (align == "C")
      dx = (w - GetStringWidth(t)) * 0.5;
    else
      dx = FcMargin;
    // Text is painted with the fill colour, so the change is enclosed in q and Q and doesn't reach
    // later boxes. The underline falls inside the pair and takes the text colour.
    if (FColorFlag) s += "q " + FTextColor + " ";
    // The baseline lies 0.3 of the font size below the middle of the cell: with h 10 and size 5,
    // at Fy + 6.5.
    s += "BT " + F2((Fx + dx) * k) + " " + F2((Fh - (Fy + 0.5 * h + 0.3 * FFontSize)) * k) + " Td (" + _escape(t) +
         ") Tj ET";
    if (FUnderline) s += " " + _dounderline(Fx + dx, Fy + 0.5 * h + 0.3 * FFontSize, t);
    if (FColorFlag) s += " Q";
    // The clickable area covers the text, not the whole cell.
    if (!link.empty()) Link(Fx + dx, Fy + 0.5 * h - 0.5 * FFontSize, GetStringWidth(t), FFontSize, link);
  }
  if (!s.empty()) _out(s);
  Flasth = h;
  // With 0 the next cell continues to the right, with 1 it starts at the left margin of the next
  // line, and with other positive values it goes directly below, keeping Fx; MultiCell relies on
  // that last case.
  if (ln > 0) {
    Fy += h;
    if (ln == 1) Fx = FlMargin;
  } else {
    Fx += w;
  }
}

// Breaks text greedily: widths are added up character by character, and once a line is too wide it
// is cut at its last space, or inside the word if it has none. Each line is drawn by Cell, which
// also handles page breaks.
void TFPDF::MultiCell(double w, double h, const std::string& txt, const std::string& AOuterBorder,
                      const std::string& align, bool fill, double indent) {
  if (FCurrentFont == nullptr) Error("No font has been set");
  const auto cw = FCurrentFont->Widths;
  if (w == 0) w = Fw - FrMargin - Fx;
  const double wFull = w;
  const double wFirst = w - indent;
  // Font widths are in thousandths of the font size, so the limit is converted once to the same
  // unit: 100 wide with margins of 1 and size 5 gives 98 * 1000 / 5 = 19600.
  const double wmaxFirst = (wFirst - 2 * FcMargin) * 1000 / FFontSize;
  const double wmaxOther = (wFull - 2 * FcMargin) * 1000 / FFontSize;

  std::string s = ConvertTextToAnsi(txt);
  s.erase(std::remove(s.begin(), s.end(), '\r'), s.end());
  // From here on the text is single bytes. The guards tell Cell and the width functions so, and
  // put both flags back even if one of them throws.
  TRestore<bool> utf8(FUTF8, false);
  TRestore<bool> ansi(FTextIsAnsi, true);
  int nb = static_cast<int>(s.size());
  // One closing line break is ignored, so "a\n" gives one line, not two.
  if (nb > 0 && s[static_cast<std::size_t>(nb - 1)] == '\n') --nb;

  std::string border = AOuterBorder;
  std::string b = "0", b2;
  // The frame is spread over the lines: the first has the top, all have the sides, and the bottom
  // is added only after the loop.
  if (border == "1") {
    border = "LTRB";
    b = "LRT";
    b2 = "LR";
  } else if (!border.empty()) {
    if (Has(border, 'L')) b2 += "L";
    if (Has(border, 'R')) b2 += "R";
    b = Has(border, 'T') ? b2 + "T" : b2;
  }

  // Positions are 1-based: j starts the line, i is the current character and sep the last space. l
  // is the width so far, ls the width up to that space, ns the number of spaces and nl the line
  // number.
  int sep = -1, i = 1, j = 1, ns = 0, nl = 1;
  double l = 0, ls = 0, wmax = wmaxFirst;
  bool first = true;
  double wCur = wFull;
  // Call it only after i has been moved to the first character of the next line.
  const auto resetLine = [&] {
    sep = -1;
    j = i;
    l = 0;
    ns = 0;
    ++nl;
    if (!border.empty() && nl == 2) b = b2;
  };
  const auto clearWordSpacing = [&] {
    if (Fws > 0) {
      Fws = 0;
      _out("0 Tw");
    }
  };
  while (i <= nb) {
    const char c = s[static_cast<std::size_t>(i - 1)];
    if (c == '\n') {
      // A line ended by a line break is not justified, so spacing left from the line before is
      // removed first.
      clearWordSpacing();
      Cell(wCur, h, Bytes(s, j, i - 1), b, 2, align, fill);
      ++i;
      resetLine();
      continue;
    }
    if (c == ' ') {
      sep = i;
      // Saved before the space's own width is added, so ls measures just the text that stays if
      // the line is cut here.
      ls = l;
      ++ns;
    }
    l += cw[static_cast<unsigned char>(c)];
    if (first) {
      wmax = wmaxFirst;
      wCur = wFirst;
    } else {
      wmax = wmaxOther;
      wCur = wFull;
    }
    if (l > wmax) {
      if (sep == -1) {
        // Guarantees at least one character per line; without it a character wider than the cell
        // would keep the loop in place forever.
        if (i == j) ++i;
        clearWordSpacing();
        const double keptX = Fx;
        if (first && indent > 0) {
          SetX(Fx + indent);
          first = false;
        }
        Cell(wCur, h, Bytes(s, j, i - 1), b, 2, align, fill);
        SetX(keptX);
      } else {
        if (align == "J") {
          // The spare width is shared among the gaps; ns also counts the space at the cut, hence
          // ns - 1. With wmax 19600, ls 18600, size 5 and three spaces, each of the two gaps grows
          // by 1 * 5 / 2 = 2.5.
          Fws = ns > 1 ? (wmax - ls) / 1000 * FFontSize / (ns - 1) : 0;
          _out(FormatFixed(Fws * Fk, 3) + " Tw");
        }
        const double keptX = Fx;
        if (first && indent > 0) {
          SetX(Fx + indent);
          first = false;
        }
        Cell(wCur, h, Bytes(s, j, sep - 1), b, 2, align, fill);
        SetX(keptX);
        // Scanning goes back to just after the space, so the characters beyond it are measured
        // again for the next line.
        i = sep + 1;
      }
      resetLine();
    } else {
      ++i;
    }
  }
  // The rest of the text is the last line: it is never stretched and it alone closes the frame.
  // Empty text still draws one cell.
  clearWordSpacing();
  if (Has(border, 'B')) b += "B";
  Cell(wCur, h, Bytes(s, j, i - 1), b, 2, align, fill);
  Fx = FlMargin;
}

// Writes at a fixed point, with y as the baseline. It neither breaks the page nor moves the
// current position.
void TFPDF::Text(double x, double y, const std::string& txt) {
  if (FCurrentFont == nullptr) Error("No font has been set");
  const std::string t = ConvertTextToAnsi(txt);
  std::string s = "BT " + F2(x * Fk) + " " + F2((Fh - y) * Fk) + " Td (" + _escape(t) + ") Tj ET";
  if (FUnderline && !t.empty()) s += " " + _dounderline(x, y, t);
  if (FColorFlag) s = "q " + FTextColor + " " + s + " Q";
  _out(s);
}

std::string TFPDF::_dounderline(double x, double y, const std::string& txt) const {
  const double up = FCurrentFont->UnderlinePosition;
  const double ut = FCurrentFont->UnderlineThickness;
  const auto blanks = static_cast<double>(std::count(txt.begin(), txt.end(), ' '));
  // Word spacing widens each blank, so it is added for the line to reach the end of justified
  // text.
  const double w = GetStringWidth(txt) + Fws * blanks;
  return F2(x * Fk) + " " + F2((Fh - (y - up / 1000 * FFontSize)) * Fk) + " " + F2(w * Fk) + " " +
         F2(-ut / 1000 * FFontSizePt) + " re f";
}

void TFPDF::Link(double x, double y, double w, double h, const std::string& link) {
  if (link.empty()) Error("Empty Link");
  int64_t index = 0;
  const char* end = link.data() + link.size();
  auto r = std::from_chars(link.data(), end, index);
  // A link that is wholly a number must name an existing entry: with three links, "2" is accepted
  // and "3" refused. Other text is kept as an address.
  if (r.ec == std::errc() && r.ptr == end && index >= 0 && static_cast<std::size_t>(index) >= FLinks.size())
    Error("Invalid Link Index: " + std::to_string(index));
  // Link areas belong to a page; before the first one there is none to hold them.
  if (FPage == 0) Error("No page has been added yet");
  // Stored in points with y turned to count from the bottom, as _putlinks expects. The final 0 is
  // the object number, which _putpages fills in.
  FPageLinks[static_cast<std::size_t>(FPage - 1)].push_back({x * Fk, FhPt - y * Fk, w * Fk, h * Fk, link, 0});
}

}  // namespace vero::documents::pdf
