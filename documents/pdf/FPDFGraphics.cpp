// Colours, pen width, lines and the document information entries.

#include <string>

#include "documents/pdf/FPDF.h"

namespace vero::documents::pdf {

namespace {

// A grey when only the first component is given or all three are 0 (the
// shorter operator), else RGB; AGrey and ARgb are the operator names.
std::string ColourOperator(int r, int g, int b, const char* AGrey, const char* ARgb) {
  const auto c = [](int v) { return FormatFixed((v < 0 ? 0 : v > 255 ? 255 : v) / 255.0, 3); };
  if ((r == 0 && g == 0 && b == 0) || g < 0) return c(r) + " " + AGrey;
  return c(r) + " " + c(g) + " " + c(b < 0 ? 0 : b) + " " + ARgb;
}

}  // namespace

void TFPDF::Line(double x1, double y1, double x2, double y2) {
  _out(FormatFixed(x1 * Fk, 2) + " " + FormatFixed((Fh - y1) * Fk, 2) + " m " + FormatFixed(x2 * Fk, 2) + " " +
       FormatFixed((Fh - y2) * Fk, 2) + " l S");
}

void TFPDF::SetDrawColor(int r, int g, int b) {
  FDrawColor = ColourOperator(r, g, b, "G", "RG");
  if (FPage > 0) _out(FDrawColor);
}

void TFPDF::SetFillColor(int r, int g, int b) {
  FFillColor = ColourOperator(r, g, b, "g", "rg");
  FColorFlag = FFillColor != FTextColor;
  if (FPage > 0) _out(FFillColor);
}

void TFPDF::SetTextColor(int r, int g, int b) {
  FTextColor = ColourOperator(r, g, b, "g", "rg");
  FColorFlag = FFillColor != FTextColor;
}

void TFPDF::SetLineWidth(double AWidth) {
  FLineWidth = AWidth;
  if (FPage > 0) OutLineWidth();
}

void TFPDF::_setmetadata(const std::string& AName, const std::string& AValue) {
  for (auto& [name, value] : FMetadata)
    if (name == AName) {
      value = AValue;
      return;
    }
  FMetadata.emplace_back(AName, AValue);
}

void TFPDF::SetTitle(const std::string& ATitle) { _setmetadata("Title", ATitle); }
void TFPDF::SetSubject(const std::string& ASubject) { _setmetadata("Subject", ASubject); }
void TFPDF::SetKeywords(const std::string& AKeywords) { _setmetadata("Keywords", AKeywords); }
void TFPDF::SetCreator(const std::string& ACreator) { _setmetadata("Creator", ACreator); }
void TFPDF::SetAuthor(const std::string& AAuthor) { _setmetadata("Author", AAuthor); }

void TFPDF::AliasNbPages(const std::string& AAlias) { FAliasNbPages = AAlias; }

}  // namespace vero::documents::pdf
