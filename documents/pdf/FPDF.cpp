#include "documents/pdf/FPDF.h"
#include "foundation/runtime/ArquivoComum.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace vero::documents::pdf {

const char* const FPDF_PRODUCER = "VeroRevaruz PDF writer 1.85";

namespace {

double ScaleOf(TFPDFUnit AUnit) {
  switch (AUnit) {
    case TFPDFUnit::puPT: return 1;
    case TFPDFUnit::puMM: return 72 / 25.4;
    case TFPDFUnit::puCM: return 72 / 2.54;
    case TFPDFUnit::puIN: return 72;
    case TFPDFUnit::puPX: return 0.75;
  }
  return 1;
}

// Point sizes (width x height) of the standard formats, in enumeration order.
constexpr TFPDFPageSize kPageFormats[] = {
    {841.89, 1190.55}, {595.28, 841.89}, {420.94, 595.28}, {612, 792}, {612, 1008}};

// Restores a flag however the guarded call ends.
class TFlagScope {
 public:
  explicit TFlagScope(bool& AFlag) : FFlag(AFlag) { FFlag = true; }
  ~TFlagScope() { FFlag = false; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& FFlag;
};

}  // namespace

std::string FormatFixed(double value, int decimals) {
  char buf[64];
  // Every operator of a page writes its numbers here. Below 1e9 scaled, the
  // product is within 1e-7 of the exact one, so away from a tie it rounds
  // the same way: written from an integer; near a tie, by to_chars.
  static constexpr double kEscala[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  if (decimals >= 0 && decimals <= 6) {
    const double m = std::fabs(value) * kEscala[decimals];
    if (m < 1e9) {
      const double inteiro = std::floor(m);
      const double fracao = m - inteiro;
      if (std::fabs(fracao - 0.5) > 1e-6) {
        uint64_t n = static_cast<uint64_t>(inteiro) + (fracao > 0.5 ? 1 : 0);
        char* fim = buf + sizeof buf;
        char* p = fim;
        for (int i = 0; i < decimals; ++i) {
          *--p = static_cast<char>('0' + n % 10);
          n /= 10;
        }
        if (decimals > 0) *--p = '.';
        do {
          *--p = static_cast<char>('0' + n % 10);
          n /= 10;
        } while (n != 0);
        if (std::signbit(value)) *--p = '-';
        return std::string(p, fim);
      }
    }
  }
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  if (r.ec == std::errc()) return std::string(buf, r.ptr);
  // A large number is up to 309 digits before the point.
  std::string longo(static_cast<std::size_t>(330 + std::max(decimals, 0)), '\0');
  r = std::to_chars(longo.data(), longo.data() + longo.size(), value, std::chars_format::fixed, decimals);
  longo.resize(static_cast<std::size_t>(r.ptr - longo.data()));
  return longo;
}

std::string FloatToStrPoint(double value) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return std::string(buf, r.ptr);
}

TFPDF::TFPDF(TFPDFOrientation AOrientation, TFPDFUnit AUnit, TFPDFPageSize ASize) {
  Construct(AOrientation, AUnit, ASize);
}

TFPDF::TFPDF(TFPDFOrientation AOrientation, TFPDFUnit AUnit, TFPDFPageFormat AFormat) {
  Fk = ScaleOf(AUnit);
  Construct(AOrientation, AUnit, _getpagesize(AFormat));
}

TFPDF::~TFPDF() = default;

TFPDFPageSize TFPDF::_getpagesize(TFPDFPageFormat AFormat) const {
  const TFPDFPageSize& pt = kPageFormats[static_cast<int>(AFormat)];
  return {pt.w / Fk, pt.h / Fk};
}

void TFPDF::Construct(TFPDFOrientation AOrientation, TFPDFUnit AUnit, TFPDFPageSize ASize) {
  // Descendants' own fields start at their initial values through their
  // member initialisers; the hook stays for what they reset beyond that.
  _initialize();
  FState = 0;
  FPage = 0;
  Fn = 2;
  FBuffer.clear();
  FPages.clear();
  FPageInfo.clear();
  FUsedFonts.clear();
  FEncodings.clear();
  FCMaps.clear();
  FImages.clear();
  FPageLinks.clear();
  FLinks.clear();

  FFontFamily.clear();
  FFontStyle.clear();
  FFontSizePt = 12;
  FUnderline = false;
  FDrawColor = "0 G";
  FFillColor = "0 g";
  FTextColor = "0 g";
  FColorFlag = false;
  FWithAlpha = false;
  Fws = 0;
  FCurrentFont = nullptr;
  _setcorefonts();

  Fk = ScaleOf(AUnit);
  FDefPageSize = ASize;
  FCurPageSize = ASize;
  if (AOrientation == TFPDFOrientation::poDefault) AOrientation = TFPDFOrientation::poPortrait;
  if (AOrientation == TFPDFOrientation::poLandscape) {
    Fw = ASize.h;
    Fh = ASize.w;
  } else {
    Fw = ASize.w;
    Fh = ASize.h;
  }
  FDefOrientation = AOrientation;
  FCurOrientation = AOrientation;
  FwPt = Fw * Fk;
  FhPt = Fh * Fk;
  FCurRotation = TFPDFRotation::ro0;

  const double margin = 28.35 / Fk;
  SetMargins(margin, margin, -1);
  FcMargin = margin / 10;
  FLineWidth = 0.567 / Fk;
  SetAutoPageBreak(true, 2 * margin);
  SetDisplayMode(TFPDFZoomMode::zmDefault, TFPDFLayoutMode::lmDefault, 0);
  SetCompression(true);

  FMetadata.clear();
  FMetadata.emplace_back("Producer", FPDF_PRODUCER);
  FPDFVersion = 1.3;
  FFontSize = 12 / Fk;
  FUTF8 = true;
}

void TFPDF::SetMargins(double ALeft, double ATop, double ARight) {
  FlMargin = ALeft;
  FtMargin = ATop;
  FrMargin = ARight == -1 ? ALeft : ARight;
}

void TFPDF::SetAutoPageBreak(bool AAuto, double AMargin) {
  FAutoPageBreak = AAuto;
  FbMargin = AMargin;
  FPageBreakTrigger = Fh - AMargin;
}

void TFPDF::SetDisplayMode(TFPDFZoomMode AZoom, TFPDFLayoutMode ALayout, int16_t AZoomValue) {
  FZoomMode = AZoom;
  FLayoutMode = ALayout;
  FZoomValue = AZoomValue;
}

void TFPDF::OutLineWidth() { _out(FormatFixed(FLineWidth * Fk, 2) + " w"); }

void TFPDF::AddPage() { AddPage(FCurOrientation, FCurPageSize, FCurRotation); }

void TFPDF::AddPage(TFPDFOrientation AOrientation, TFPDFPageSize ASize, TFPDFRotation ARotation) {
  if (FState == 3) Error("The document is closed");
  const std::string family = FFontFamily;
  const std::string style = FFontStyle;
  const double fontSize = FFontSizePt;
  const double lw = FLineWidth;
  const std::string dc = FDrawColor;
  const std::string fc = FFillColor;
  const std::string tc = FTextColor;
  const bool cf = FColorFlag;
  const bool underline = FUnderline;

  if (FPage > 0) {
    {
      TFlagScope inFooter(FInFooter);
      Footer();
    }
    _endpage();
  }
  _beginpage(AOrientation, ASize, ARotation);
  _out("2 J");
  FLineWidth = lw;
  OutLineWidth();
  if (!family.empty()) SetFont(family, style, fontSize);
  FDrawColor = dc;
  if (dc != "0 G") _out(dc);
  FFillColor = fc;
  if (fc != "0 g") _out(fc);
  FTextColor = tc;
  FColorFlag = cf;

  {
    TFlagScope inHeader(FInHeader);
    Header();
  }

  if (FLineWidth != lw) {
    FLineWidth = lw;
    OutLineWidth();
  }
  if (!family.empty()) SetFont(family, style, fontSize);
  if (FDrawColor != dc) {
    FDrawColor = dc;
    _out(dc);
  }
  if (FFillColor != fc) {
    FFillColor = fc;
    _out(fc);
  }
  FTextColor = tc;
  FColorFlag = cf;
  FUnderline = underline;
}

void TFPDF::_beginpage(TFPDFOrientation AOrientation, TFPDFPageSize ASize, TFPDFRotation ARotation) {
  ++FPage;
  FPages.emplace_back();
  FPageLinks.emplace_back();
  FPageInfo.emplace_back();
  FState = 2;
  Fx = FlMargin;
  Fy = FtMargin;
  FFontFamily.clear();

  if (AOrientation != FCurOrientation || ASize.w != FCurPageSize.w || ASize.h != FCurPageSize.h) {
    if (AOrientation == TFPDFOrientation::poLandscape) {
      Fw = ASize.h;
      Fh = ASize.w;
    } else {
      Fw = ASize.w;
      Fh = ASize.h;
    }
    FwPt = Fw * Fk;
    FhPt = Fh * Fk;
    FPageBreakTrigger = Fh - FbMargin;
    FCurOrientation = AOrientation;
    FCurPageSize = ASize;
  }
  if (AOrientation != FDefOrientation || ASize.w != FDefPageSize.w || ASize.h != FDefPageSize.h)
    FPageInfo.back()["size"] = FloatToStrPoint(FwPt) + " " + FloatToStrPoint(FhPt);
  if (ARotation != TFPDFRotation::ro0)
    FPageInfo.back()["rotation"] = std::to_string(static_cast<int>(ARotation) * 90);
  FCurRotation = ARotation;
}

void TFPDF::_endpage() { FState = 1; }

void TFPDF::SetX(double x) { Fx = x >= 0 ? x : Fw + x; }

void TFPDF::SetY(double y, bool AResetX) {
  Fy = y >= 0 ? y : Fh + y;
  if (AResetX) Fx = FlMargin;
}

void TFPDF::SetXY(double x, double y) {
  SetX(x);
  SetY(y, false);
}

void TFPDF::Ln(double h) {
  Fx = FlMargin;
  Fy += h > 0 ? h : Flasth;
}

void TFPDF::Rect(double x, double y, double w, double h, const std::string& AStyle) {
  std::string style = AStyle;
  for (char& c : style) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string op = "S";
  if (style == "F")
    op = "f";
  else if (style == "FD" || style == "DF")
    op = "B";
  _out(FormatFixed(x * Fk, 2) + " " + FormatFixed((Fh - y) * Fk, 2) + " " + FormatFixed(w * Fk, 2) + " " +
       FormatFixed(-h * Fk, 2) + " re " + op);
}

void TFPDF::Close() {
  if (FState == 3) return;
  if (FPage == 0) AddPage(FDefOrientation, FDefPageSize, TFPDFRotation::ro0);
  {
    TFlagScope inFooter(FInFooter);
    Footer();
  }
  _endpage();
  _enddoc();
}

void TFPDF::SaveToFile(const std::string& AFileName) {
  Close();
  try {
    rtl::ReplaceFile(AFileName, FBuffer);
  } catch (const rtl::EFCreateError&) {
    throw rtl::EFCreateError("Cannot create file \"" + AFileName + "\"");
  }
}

void TFPDF::SaveToStream(std::ostream& AStream) {
  Close();
  AStream.seekp(0, std::ios::end);
  AStream.write(FBuffer.data(), static_cast<std::streamsize>(FBuffer.size()));
  if (!AStream) throw rtl::EWriteError("Stream write error");
}

void TFPDF::Error(const std::string& AMsg, const std::exception* AInner) const {
  std::string text = AMsg;
  if (AInner != nullptr) text += std::string("\r\n") + AInner->what();
  throw EFPDFError("FPDF error: " + text);
}

void TFPDF::_out(const std::string& s) {
  switch (FState) {
    case 2:
      FPages[static_cast<std::size_t>(FPage - 1)].append(s).push_back('\n');
      return;
    case 0: Error("No page has been added yet");
    case 1: Error("Invalid call");
    default: Error("The document is closed");
  }
}

rtl::TDateTime TFPDF::_now() const { return rtl::Now(); }

}  // namespace vero::documents::pdf
