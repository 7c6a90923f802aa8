#pragma once
// Elgin printers: the Bematech dialect with their own QR code, drawer and
// status commands.

#include "devices/posprinter/VozuEscBematech.h"

namespace vero::devices {

class TVozuEscElgin : public TVozuEscBematech {
 public:
  explicit TVozuEscElgin(TVozuPosPrinter* AOwner);

  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string ComandoGaveta(int32_t NumGaveta = 1) override;
  void LerStatus(TVozuPosPrinterStatus& AStatus) override;
};

}  // namespace vero::devices
