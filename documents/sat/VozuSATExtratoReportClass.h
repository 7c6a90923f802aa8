#pragma once
// The receipt printers of report forms: the roll width, the blank space at
// the end and the logo's geometry.

#include <cstdint>

#include "documents/sat/VozuSATExtratoClass.h"

namespace vero::documents::sat {

class TVozuSATExtratoReportClass : public TVozuSATExtratoClass {
 public:
  explicit TVozuSATExtratoReportClass(vero::rtl::TComponent* AOwner = nullptr);

  // Screen pixels (96 an inch).
  int32_t LarguraBobina = 302;
  int32_t EspacoFinal = 0;
  int32_t LogoWidth = 77;
  int32_t LogoHeigth = 50;
  bool LogoStretch = false;
  bool LogoAutoSize = true;
  bool LogoCenter = true;
  bool LogoVisible = true;
};

}  // namespace vero::documents::sat
