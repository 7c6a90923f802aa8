#pragma once
// Datecs printers: ESC/POS with their own QR code and identification.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuEscPosEpson.h"

namespace vero::devices {

class TVozuEscDatecs : public TVozuEscPosEpson {
 public:
  explicit TVozuEscDatecs(TVozuPosPrinter* AOwner);
  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string LerInfo() override;
  void ValidarKeyCodes() override;
};

}  // namespace vero::devices
