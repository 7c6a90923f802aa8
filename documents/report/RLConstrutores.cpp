/*
 * Builds fonts, memos and labels from sizes in pixels, with FontePx doing the conversion for both
 * controls. The band owns what is added to it, so a returned reference is valid only while the
 * band lives.
 */
#include "documents/report/RLConstrutores.h"

namespace vero::documents::report {

TRLFont FontePx(double APixels, bool ABold, const char* ANome) {
  TRLFont f;
  f.Name = ANome;
  // Fonts are measured in points, 72 to the inch: 16 pixels become 12 points.
  f.Size = APixels * 72.0 / 96.0;
  f.Bold = ABold;
  return f;
}

TRLMemo& MemoPx(TRLBand& B, const std::string& AName, double AWidth, double AHeight, double APx, bool ABold,
                TRLAlignment AAlign) {
  TRLMemo& m = B.Add<TRLMemo>(AName, 0, 0, AWidth, AHeight);
  m.Font = FontePx(APx, ABold);
  m.Alignment = AAlign;
  m.AutoSize = true;
  return m;
}

TRLLabel& RotuloPx(TRLBand& B, const std::string& AName, double ALeft, double AWidth, double AHeight, double APx,
                   bool ABold, TRLAlignment AAlign, const std::string& ACaption) {
  TRLLabel& l = B.Add<TRLLabel>(AName, ALeft, 0, AWidth, AHeight);
  l.Font = FontePx(APx, ABold);
  l.Alignment = AAlign;
  l.Caption = ACaption;
  return l;
}

}  // namespace vero::documents::report
