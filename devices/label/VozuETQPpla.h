/*
 * Declares the PPLA variant of the label command set: the overrides return command text to the
 * caller, and nothing in this header talks to a device. Two commands are constant strings given
 * inline, and the rest are defined out of line. The class adds one bool of its own state to the
 * base, which callers can read through an accessor but not set.
 */
#pragma once
// PPLA: system commands after STX, one fixed-width record per field.

#include "devices/label/VozuETQClass.h"

namespace vero::devices {

class TVozuETQPpla : public TVozuETQClass {
 public:
  explicit TVozuETQPpla(TVozuETQ* AOwner);

  std::string ComandoAbertura() override;
  std::string ComandoGuilhotina() override;
  std::string ComandoUnidade() override;
  std::string ComandoTemperatura() override;
  std::string ComandoPaginaDeCodigo() override;
  // A constant, so no setting of the object can alter this command.
  std::string ComandoResolucao() override { return "D11"; }
  std::string ComandoVelocidade() override;
  std::string TratarComandoAntesDeEnviar(const std::string& aCmd) override;
  std::string ComandoLimparMemoria() override;
  std::string ComandoCopias(int32_t NumCopias) override;
  std::string ComandoImprimir() override { return "E"; }
  std::string ComandoAvancarEtiqueta(int32_t aAvancoEtq) override;
  // Default arguments are taken from the static type of the call, so a call through the base class
  // uses the base's defaults. Keep the two declarations in step.
  std::string ComandosFinalizarEtiqueta(int32_t NumCopias = 1, int32_t aAvancoEtq = 0) override;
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
  // aNomeImagem is a non-const reference: the caller must pass a variable and may find it changed
  // afterwards.
  std::string ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool aFlipped,
                                    const std::string& aTipo) override;
  std::string ComandoApagarImagem(const std::string& NomeImagem = "*") override;

  bool UltimoReverso() const { return fUltimoReverso; }

 private:
  // Like the three helpers below it, this is not const, so a const method cannot call it.
  int32_t ConverterUnidadePpla(int32_t AValue);
  std::string ConverterCoordenadas(int32_t aVertical, int32_t aHorizontal);
  std::string ConverterAlturaBarras(int32_t aAlturaBarras);
  std::string BMP2HEX(const std::string& aStream, bool aFlipped);
  // False from construction, so UltimoReverso() has a defined answer before the first command is
  // built.
  bool fUltimoReverso = false;
};

}  // namespace vero::devices
