#include "foundation/runtime/FormatSettings.h"

namespace vero::rtl {

TFormatSettings& DefaultFormatSettings() {
  static TFormatSettings settings;
  return settings;
}

}  // namespace vero::rtl
