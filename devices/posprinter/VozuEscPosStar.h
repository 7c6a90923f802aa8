#pragma once
// Star printers in their ESC/POS mode: own beep, code page prefix, drawer
// and status.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuEscPosEpson.h"

namespace vero::devices {

class TVozuEscPosStar : public TVozuEscPosEpson {
 public:
  explicit TVozuEscPosStar(TVozuPosPrinter* AOwner);
  std::string ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) override;
  std::string ComandoGaveta(int32_t NumGaveta = 1) override;
  void LerStatus(TVozuPosPrinterStatus& AStatus) override;
  std::string ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
};

}  // namespace vero::devices
