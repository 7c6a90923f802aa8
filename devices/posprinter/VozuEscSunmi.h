/*
 * Declares the dialect as a set of overrides on the Epson one; whatever is not overridden here
 * keeps the Epson behaviour, working on the command table that the constructor adjusts.
 */
#pragma once
// Sunmi printers: ESC/POS without condensed font or stored logos.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuEscPosEpson.h"

namespace vero::devices {

class TVozuEscSunmi : public TVozuEscPosEpson {
 public:
  explicit TVozuEscSunmi(TVozuPosPrinter* AOwner);
  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) override;
  // Returns the complete style after the change, not just a switch for TipoFonte.
  std::string ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar) override;
  std::string LerInfo() override;
  std::string ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoApagarLogo() override;
};

}  // namespace vero::devices
