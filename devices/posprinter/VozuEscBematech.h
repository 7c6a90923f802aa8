#pragma once
// The Bematech variant of ESC/POS.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuPosPrinterClass.h"

namespace vero::devices {

class TVozuEscBematech : public TVozuPosPrinterClass {
 public:
  explicit TVozuEscBematech(TVozuPosPrinter* AOwner);

  std::string ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) override;
  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) override;
  std::string ComandoGaveta(int32_t NumGaveta = 1) override;
  std::string ComandoInicializa() override;
  void LerStatus(TVozuPosPrinterStatus& AStatus) override;
  std::string LerInfo() override;
  std::string ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoApagarLogo() override;

 protected:
  // The stored-logo position named by the two key codes.
  uint8_t PosicaoLogo() const;
  // Storing and erasing logos only work at position 1.
  void ValidarKeyCodesGravacao() const;
};

}  // namespace vero::devices
