/*
 * Declares the ZPL II command builder in two layers. The overrides produce complete commands for
 * the base class's interface, and the virtual methods after them are the pieces from which those
 * commands are joined. A subclass can therefore replace one piece, such as the colour or the
 * coordinates, and have the field commands that use it change with it. ComandoAbertura and
 * ComandoImprimir form the frame of a label, and the field commands belong between them.
 */
#pragma once
// ZPL II: "^" and "~" commands, field data escaped through "^FH".

#include "devices/label/VozuETQClass.h"

namespace vero::devices {

class TVozuETQZplII : public TVozuETQClass {
 public:
  explicit TVozuETQZplII(TVozuETQ* AOwner);

  std::string ComandoAbertura() override { return "^XA"; }
  std::string ComandoBackFeed() override;
  std::string ComandoGuilhotina() override;
  // Empty means that no command is needed, since positions are already converted to dots before
  // they are written.
  std::string ComandoUnidade() override { return ""; }
  std::string ComandoTemperatura() override;
  std::string ComandoPaginaDeCodigo() override;
  std::string ComandoResolucao() override { return ""; }
  std::string ComandoOrigemCoordenadas() override;
  std::string ComandoVelocidade() override;
  std::string TratarComandoAntesDeEnviar(const std::string& aCmd) override;
  std::string ComandoLimparMemoria() override { return "^MCY"; }
  std::string ComandoCopias(int32_t NumCopias) override;
  // ^XZ closes the format that ^XA opened, and closing it is what makes the printer print the
  // label.
  std::string ComandoImprimir() override { return "^XZ"; }
  std::string ComandoAvancarEtiqueta(int32_t aAvancoEtq) override;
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
  // On success aNomeImagem is overwritten with the stored name, including its extension. Keep that
  // value for printing and deleting.
  std::string ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool aFlipped,
                                    const std::string& aTipo) override;
  std::string ComandoApagarImagem(const std::string& NomeImagem = "*") override;
  std::string ComandoGravaRFIDHexaDecimal(const std::string& aValue) override;
  std::string ComandoGravaRFIDASCII(const std::string& aValue) override;

  virtual std::string ConverterPaginaDeCodigo(TVozuETQPaginaCodigo aPaginaDeCodigo);
  virtual std::string ComandoTamanhoBarras(int32_t aBarraFina, int32_t aBarraLarga, int32_t aAlturaBarra);
  virtual std::string ComandoCoordenadas(int32_t aVertical, int32_t aHorizontal);
  virtual std::string ComandoReverso(bool aImprimirReverso);
  // Height comes before width here, while ComandoImprimirTexto takes the horizontal multiplier
  // first. Both are int32_t, so the compiler will not notice a swap.
  virtual std::string ComandoFonte(const std::string& aFonte, int32_t aMultVertical, int32_t aMultHorizontal,
                                   TVozuETQOrientacao aOrientacao);
  // A hook for subclasses: empty here, yet called by the text, barcode, QR code, line and box
  // commands, so one override adds to them all. Image printing does not call it.
  virtual std::string ComandoCor() { return ""; }
  virtual std::string ComandoBarras(const std::string& aTipo, TVozuETQOrientacao aOrientacao, int32_t aAlturaBarras,
                                    TVozuETQBarraExibeCodigo aExibeCodigo);
  // Height precedes width, the reverse of ComandoImprimirLinha and ComandoImprimirCaixa.
  virtual std::string ComandoLinhaCaixa(int32_t aAltura, int32_t aLargura, int32_t Espessura, int32_t aCanto);
  virtual std::string CrcZB64(const std::string& AString);

  // Static, so it depends on its argument alone and a subclass cannot override it for the commands
  // built here.
  static std::string ComandoCampo(const std::string& aTexto);
  // aTipo works both ways: it supplies the type when the name has no extension, and receives the
  // type finally chosen.
  static std::string AjustarNomeArquivoImagem(const std::string& aNomeImagem, std::string& aTipo);
  // R: is the printer's volatile memory and E: its flash. Changing LimparMemoria between loading
  // and printing makes the print command look on the other drive.
  std::string GetDriverImagens() const { return LimparMemoria ? "R:" : "E:"; }
  std::string ComandoBMP2GRF(const std::string& aStream, const std::string& aNomeImagem, bool Inverter = true);
};

}  // namespace vero::devices
