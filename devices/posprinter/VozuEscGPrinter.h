#pragma once
// GPrinter printers: ESC/POS with their own beep.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuEscPosEpson.h"

namespace vero::devices {

class TVozuEscGPrinter : public TVozuEscPosEpson {
 public:
  explicit TVozuEscGPrinter(TVozuPosPrinter* AOwner);
};

}  // namespace vero::devices
