#pragma once
// ESC/POS as Epson defines it for thermal receipt printers. Other dialects
// derive from it or call its free routines.

#include <cstdint>
#include <string>

#include "devices/posprinter/VozuPosPrinterClass.h"

namespace vero::devices {

class TVozuEscPosEpson : public TVozuPosPrinterClass {
 public:
  explicit TVozuEscPosEpson(TVozuPosPrinter* AOwner);

  std::string ComandoCodBarras(const std::string& ATag, const std::string& ACodigo) override;
  std::string ComandoQrCode(const std::string& ACodigo) override;
  std::string ComandoPaginaCodigo(TVozuPosPaginaCodigo APagCodigo) override;
  std::string ComandoGaveta(int32_t NumGaveta = 1) override;
  std::string ComandoFonte(TVozuPosTipoFonte TipoFonte, bool Ligar) override;
  std::string ComandoConfiguraModoPagina() override;
  std::string ComandoPosicionaModoPagina(TPoint APoint) override;
  std::string ComandoCarregaCheque(bool LerCMC7 = true, uint8_t SegundosEspera = 5) override;
  std::string ComandoEjetarCheque() override;
  void LerStatus(TVozuPosPrinterStatus& AStatus) override;
  std::string LerInfo() override;
  std::string ComandoLerCMC7(uint8_t SegundosEspera = 0) override;
  std::string LeituraCheque() override;
  std::string ComandoImprimirImagemRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoLogo() override;
  std::string ComandoGravarLogoRasterStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight) override;
  std::string ComandoApagarLogo() override;

  virtual void ValidarKeyCodes();
  std::string ComandoEsperaCheque(uint8_t SegundosEspera);

 protected:
  // KeyCode2 = 0 selects the legacy logo and image commands (FS p, FS q,
  // ESC *); anything else the graphics commands (GS ( L).
  bool ModoLegado() const;
  // The legacy logo position: the digits "0" to "9" stand for 0 to 9.
  uint8_t PosicaoLegada() const;
};

std::string ComandoCodBarrasEscPosEpson(const std::string& ATag, const std::string& ACodigo, bool AMostrarCodigo,
                                        int32_t AAltura, int32_t ALarguraLinha);
// For printers without the Code 128 subsets.
std::string ComandoCodBarrasEscPosNo128ABC(const std::string& ATag, const std::string& ACodigo,
                                           bool AMostrarCodigo, int32_t AAltura, int32_t ALarguraLinha);
std::string ComandoImprimirImagemColumnStr(TVozuPosPrinter& APosPrinter, const std::string& RasterStr,
                                           int32_t AWidth, int32_t AHeight, bool AddLF = true);
std::string ComandoGravarLogoColumnStr(const std::string& RasterStr, int32_t AWidth, int32_t AHeight,
                                       uint8_t KeyCode);

}  // namespace vero::devices
