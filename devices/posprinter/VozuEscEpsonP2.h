#pragma once
// Epson dot-matrix printers: fonts and spacing only, no barcodes, cuts or
// page mode; every operation is the base one.

#include "devices/posprinter/VozuPosPrinterClass.h"

namespace vero::devices {

class TVozuEscEpsonP2 : public TVozuPosPrinterClass {
 public:
  explicit TVozuEscEpsonP2(TVozuPosPrinter* AOwner);
};

}  // namespace vero::devices
