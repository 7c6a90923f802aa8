#pragma once
// Daruma receipt printers: their own barcode and QR-code commands, and a
// configuration command sent when the printer is activated.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuPosPrinterClass.h"

namespace vero::devices {

class TVozuEscDaruma : public TVozuPosPrinterClass {
 public:
  explicit TVozuEscDaruma(TVozuPosPrinter* AOwner);

  std::string ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) override;
  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string ComandoGaveta(int32_t NumGaveta = 1) override;
  std::string ComandoInicializa() override;
  void Configurar() override;
  void LerStatus(TVozuPosPrinterStatus& AStatus) override;
  std::string LerInfo() override;
  std::string ComandoLogo() override;

  // "X" leaves a setting unchanged; Byte30 is the 31st setting.
  std::string ComandoConfiguraDaruma(char Byte30) const;

  // The configuration command went out during the last activation.
  bool Configurado = false;
};

}  // namespace vero::devices
