/*
 * Declares the EPL2 variant of the label command builder. Each command method returns text built
 * from its arguments or from settings inherited from TVozuETQClass, so settings must be in place
 * before the matching method is called. An empty result means there is nothing to send for that
 * setting. The class adds no fields of its own.
 */
#pragma once
// EPL2 (also the PPLB model): one comma-separated line per command.

#include "devices/label/VozuETQClass.h"

namespace vero::devices {

class TVozuETQEpl2 : public TVozuETQClass {
 public:
  explicit TVozuETQEpl2(TVozuETQ* AOwner);

  // Puts the reference point at 0,0, so coordinates count from the label's own origin.
  std::string ComandoAbertura() override { return "R0,0"; }
  std::string ComandoBackFeed() override;
  // Both states produce a command, so switching the cutter off is sent too and does not depend on
  // what the printer had before.
  std::string ComandoGuilhotina() override { return Guilhotina ? "OC" : "O"; }
  std::string ComandoTemperatura() override;
  std::string ComandoPaginaDeCodigo() override;
  // Any origin other than ogTop is treated as bottom.
  std::string ComandoOrigemCoordenadas() override { return Origem == TVozuETQOrigem::ogTop ? "ZT" : "ZB"; }
  std::string ComandoVelocidade() override;
  // Clears the image buffer, so it has to precede the drawing commands of a label; sent after them
  // it would erase them.
  std::string ComandoLimparMemoria() override { return "N"; }
  std::string ComandoCopias(int32_t NumCopias) override;
  std::string ComandoImprimirTexto(TVozuETQOrientacao aOrientacao, const std::string& aFonte, int32_t aMultHorizontal,
                                   int32_t aMultVertical, int32_t aVertical, int32_t aHorizontal,
                                   const std::string& aTexto, int32_t aSubFonte = 0,
                                   bool aImprimirReverso = false) override;
  std::string ConverterTipoBarras(TVozuTipoCodBarra TipoBarras) override;
  std::string ComandoImprimirBarras(TVozuETQOrientacao aOrientacao, const std::string& aTipoBarras,
                                    int32_t aBarraLarga, int32_t aBarraFina, int32_t aVertical, int32_t aHorizontal,
                                    const std::string& aTexto, int32_t aAlturaBarras,
                                    TVozuETQBarraExibeCodigo aExibeCodigo = TVozuETQBarraExibeCodigo::becPadrao) override;
  std::string ComandoImprimirQRCode(int32_t aVertical, int32_t aHorizontal, const std::string& aTexto,
                                    int32_t aLarguraModulo, int32_t aErrorLevel, int32_t aTipo) override;
  std::string ComandoImprimirLinha(int32_t aVertical, int32_t aHorizontal, int32_t aLargura, int32_t aAltura) override;
  std::string ComandoImprimirCaixa(int32_t aVertical, int32_t aHorizontal, int32_t aLargura, int32_t aAltura,
                                   int32_t aEspVertical, int32_t aEspHorizontal, int32_t aCanto = 0) override;
  std::string ComandoImprimirImagem(int32_t aMultImagem, int32_t aVertical, int32_t aHorizontal,
                                    const std::string& aNomeImagem) override;
  std::string ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool aFlipped,
                                    const std::string& aTipo) override;
  // The default "*" removes all stored images, so pass a name to delete just one.
  std::string ComandoApagarImagem(const std::string& NomeImagem = "*") override;

  // Static because it needs no printer settings: the result depends on the text alone.
  static std::string FormatarTexto(const std::string& aTexto);

 private:
  std::string ConverterCoordenadas(int32_t aVertical, int32_t aHorizontal);
};

}  // namespace vero::devices
