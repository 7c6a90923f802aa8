#pragma once
// CUSTOM printers: ESC/POS without page mode, beep or stored-logo writing,
// with italics in the print mode.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuEscPosEpson.h"

namespace vero::devices {

class TVozuEscCustomPos : public TVozuEscPosEpson {
 public:
  explicit TVozuEscCustomPos(TVozuPosPrinter* AOwner);
  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar) override;
  std::string ComandoConfiguraModoPagina() override;
  std::string LerInfo() override;
  std::string ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoGravarLogoRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoApagarLogo() override;
  void ValidarKeyCodes() override;
};

}  // namespace vero::devices
