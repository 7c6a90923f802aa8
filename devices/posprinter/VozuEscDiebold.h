#pragma once
// Diebold printers: ESC/POS with italics, the QR functions introduced by ESC and
// logos chosen by a two-digit number.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuEscPosEpson.h"

namespace vero::devices {

class TVozuEscDiebold : public TVozuEscPosEpson {
 public:
  explicit TVozuEscDiebold(TVozuPosPrinter* AOwner);
  std::string ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) override;
  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string LerInfo() override;
  std::string ComandoLogo() override;
};

}  // namespace vero::devices
