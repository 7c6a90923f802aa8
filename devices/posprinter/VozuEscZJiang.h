#pragma once
// ZJiang printers: ESC/POS without page mode, with their own QR code.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuEscPosEpson.h"

namespace vero::devices {

class TVozuEscZJiang : public TVozuEscPosEpson {
 public:
  explicit TVozuEscZJiang(TVozuPosPrinter* AOwner);
  std::string ComandoQrCode(const std::string& ACodigo) override;
  void ValidarKeyCodes() override;
};

}  // namespace vero::devices
