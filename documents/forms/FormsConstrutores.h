#pragma once
// Builders the CT-e forms share: captions and values in pixel fonts, memos,
// rules and the frame that follows its band's height.

#include <string>

#include "documents/report/RLBand.h"
#include "documents/report/RLCanvas.h"
#include "documents/report/RLConstrutores.h"
#include "documents/report/RLControls.h"

namespace vero::documents::forms {

inline constexpr const char* kTimes = "Times New Roman";

inline report::TRLLabel& Rotulo(report::TRLBand& ABand, const std::string& AName, double ALeft, double ATop,
                                double AWidth, double APx, bool ABold, const std::string& ACaption,
                                report::TRLAlignment AAlign = report::TRLAlignment::taLeftJustify) {
  report::TRLLabel& l = ABand.Add<report::TRLLabel>(AName, ALeft, ATop, AWidth, APx + 3);
  l.Font = report::FontePx(APx, ABold, kTimes);
  l.Caption = ACaption;
  l.Alignment = AAlign;
  return l;
}

inline report::TRLMemo& Memo(report::TRLBand& ABand, const std::string& AName, double ALeft, double ATop,
                             double AWidth, double AHeight, double APx, bool ABold = false,
                             report::TRLAlignment AAlign = report::TRLAlignment::taLeftJustify) {
  report::TRLMemo& m = ABand.Add<report::TRLMemo>(AName, ALeft, ATop, AWidth, AHeight);
  m.Font = report::FontePx(APx, ABold, kTimes);
  m.Alignment = AAlign;
  return m;
}

inline report::TRLDraw& LinhaH(report::TRLBand& ABand, const std::string& AName, double ALeft, double ATop,
                               double AWidth) {
  report::TRLDraw& d = ABand.Add<report::TRLDraw>(AName, ALeft, ATop, AWidth, 1);
  d.DrawKind = report::TRLDrawKind::dkLine;
  d.Direction = report::TRLDrawDirection::ddHorizontal;
  return d;
}

inline report::TRLDraw& LinhaV(report::TRLBand& ABand, const std::string& AName, double ALeft, double ATop,
                               double AHeight) {
  report::TRLDraw& d = ABand.Add<report::TRLDraw>(AName, ALeft, ATop, 1, AHeight);
  d.DrawKind = report::TRLDrawKind::dkLine;
  d.Direction = report::TRLDrawDirection::ddVertical;
  return d;
}

// The band's border, as tall as the band when it prints.
inline report::TRLDraw& Moldura(report::TRLBand& ABand) {
  report::TRLDraw& d = ABand.Add<report::TRLDraw>(ABand.Name + "_Moldura", 0, 0, 742, ABand.Height);
  report::TRLBand* band = &ABand;
  d.BeforePrint = [band](report::TRLControl& c, bool&) {
    c.Width = 742;
    c.Height = band->Height;
  };
  return d;
}

// The height a growing memo takes with its lines, wrapped to its width.
inline double AlturaMemo(const report::TRLMemo& AMemo) {
  static const report::TRLCanvas medida;
  return AMemo.PrintHeight(medida);
}

inline void AdicionarLinha(report::TRLMemo& AMemo, const std::string& ALinha) { AMemo.Lines.push_back(ALinha); }

// A list of the model walked in order.
template <typename TLista, typename F>
void Cada(const TLista& ALista, F&& AFazer) {
  for (int i = 0; i < ALista.Count(); ++i) AFazer(*ALista.Items(i), i);
}

}  // namespace vero::documents::forms
