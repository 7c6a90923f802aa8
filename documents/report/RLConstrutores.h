#pragma once
// Builders the receipt forms share: fonts sized in pixels (96 a inch, the
// unit the forms are designed in), memos that grow with their lines and
// one-row labels. The forms keep their own heights: APx plus their padding.

#include <string>

#include "documents/report/RLBand.h"
#include "documents/report/RLControls.h"

namespace vero::documents::report {

TRLFont FontePx(double APixels, bool ABold = false, const char* ANome = "Arial");

// A text AWidth wide, AHeight tall when empty, growing with its lines.
TRLMemo& MemoPx(TRLBand& ABand, const std::string& AName, double AWidth, double AHeight, double APx, bool ABold,
                TRLAlignment AAlign);

// A one-row caption from ALeft, AWidth wide and AHeight tall.
TRLLabel& RotuloPx(TRLBand& ABand, const std::string& AName, double ALeft, double AWidth, double AHeight, double APx,
                   bool ABold, TRLAlignment AAlign, const std::string& ACaption);

}  // namespace vero::documents::report
