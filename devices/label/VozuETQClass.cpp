#include "devices/label/VozuETQClass.h"

#include <cmath>

#include "devices/label/VozuETQImagem.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

void TVozuETQCor::SetCor(uint32_t AValue) {
  fCor = AValue;
  R = uint8_t(AValue & 0xFF);
  G = uint8_t((AValue >> 8) & 0xFF);
  B = uint8_t((AValue >> 16) & 0xFF);
}

TVozuETQClass::TVozuETQClass(TVozuETQ* AOwner) : fOwner(AOwner) {
  if (!AOwner) throw vero::rtl::Exception("Essa Classe deve ser instanciada por TVozuETQ");
  CorFrente.SetCor(0);
  CorFrente.Alfa = 255;
  CorFundo.SetCor(0xFFFFFF);
  CorFundo.Alfa = 0;
}

int32_t TVozuETQClass::ConverterUnidade(TVozuETQUnidade UnidadeSaida, int32_t AValue) {
  if (UnidadeSaida == Unidade) return AValue;
  const double d = DPI == TVozuETQDPI::dpi600 ? 600.0 : DPI == TVozuETQDPI::dpi300 ? 300.0 : 203.0;
  const double k = d / 2.54 / 10.0;
  // Everything through millimetres first, then into the target.
  double mm = AValue;
  switch (Unidade) {
    case TVozuETQUnidade::etqMilimetros: break;
    case TVozuETQUnidade::etqPolegadas: mm = AValue * 10.0 * 2.54; break;
    case TVozuETQUnidade::etqDots: mm = AValue / k; break;
    case TVozuETQUnidade::etqDecimoDeMilimetros: mm = AValue / 10.0; break;
  }
  double r = mm;
  switch (UnidadeSaida) {
    case TVozuETQUnidade::etqMilimetros: break;
    case TVozuETQUnidade::etqPolegadas: r = mm / 10.0 / 2.54; break;
    case TVozuETQUnidade::etqDots: r = mm * k; break;
    case TVozuETQUnidade::etqDecimoDeMilimetros: r = mm * 10.0; break;
  }
  // Halves go to the even neighbour, as the default rounding mode does.
  return int32_t(std::nearbyint(r));
}

std::string TVozuETQClass::ConverterQRCodeErrorLevel(int32_t aErrorLevel) {
  switch (aErrorLevel) {
    case 1: return "M";
    case 2: return "Q";
    case 3: return "H";
    default: return "L";
  }
}

std::string TVozuETQClass::TratarComandoAntesDeEnviar(const std::string& aCmd) {
  if (vero::rtl::Trim(aCmd).empty()) return aCmd;
  return vero::foundation::ChangeLineBreak(aCmd, "\n");
}

std::string TVozuETQClass::ComandoCopias(int32_t NumCopias) {
  VerificarLimiteCopias(NumCopias);
  return "";
}

std::string TVozuETQClass::ComandosIniciarEtiqueta() {
  std::string r;
  AdicionarComando(ComandoBackFeed(), r);
  AdicionarComando(ComandoAbertura(), r);
  AdicionarComando(ComandoDeteccao(), r);
  AdicionarComando(ComandoGuilhotina(), r);
  AdicionarComando(ComandoDimensoes(), r);
  AdicionarComando(ComandoUnidade(), r);
  if (LimparMemoria) AdicionarComando(ComandoLimparMemoria(), r);
  AdicionarComando(ComandoTemperatura(), r);
  AdicionarComando(ComandoResolucao(), r);
  AdicionarComando(ComandoOrigemCoordenadas(), r);
  AdicionarComando(ComandoVelocidade(), r);
  if (PaginaDeCodigo != TVozuETQPaginaCodigo::pceNone) AdicionarComando(ComandoPaginaDeCodigo(), r);
  return r;
}

std::string TVozuETQClass::ComandosFinalizarEtiqueta(int32_t NumCopias, int32_t aAvancoEtq) {
  if (NumCopias <= 0) NumCopias = 1;
  if (aAvancoEtq <= 0) aAvancoEtq = Avanco;
  std::string r;
  AdicionarComando(ComandoCopias(NumCopias), r);
  AdicionarComando(ComandoImprimir(), r);
  AdicionarComando(ComandoAvancarEtiqueta(aAvancoEtq), r);
  return r;
}

std::string TVozuETQClass::ComandoImprimirTexto(TVozuETQOrientacao, const std::string&, int32_t, int32_t, int32_t,
                                                int32_t, const std::string&, int32_t, bool) {
  ErroNaoImplementado("ComandoImprimirTexto");
}

std::string TVozuETQClass::ConverterTipoBarras(TVozuTipoCodBarra TipoBarras) {
  return vero::rtl::IntToStr(int(TipoBarras));
}

std::string TVozuETQClass::ComandoImprimirBarras(TVozuETQOrientacao, const std::string&, int32_t, int32_t, int32_t,
                                                 int32_t, const std::string&, int32_t, TVozuETQBarraExibeCodigo) {
  ErroNaoImplementado("ComandoImprimirBarras");
}

std::string TVozuETQClass::ComandoImprimirQRCode(int32_t, int32_t, const std::string&, int32_t, int32_t, int32_t) {
  ErroNaoImplementado("ComandoImprimirQRCode");
}

std::string TVozuETQClass::ComandoImprimirLinha(int32_t, int32_t, int32_t, int32_t) {
  ErroNaoImplementado("ComandoImprimirLinha");
}

std::string TVozuETQClass::ComandoImprimirCaixa(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) {
  ErroNaoImplementado("ComandoImprimirCaixa");
}

std::string TVozuETQClass::ComandoImprimirImagem(int32_t, int32_t, int32_t, const std::string&) {
  ErroNaoImplementado("ComandoImprimirImagem");
}

std::string TVozuETQClass::ComandoCarregarImagem(const std::string&, std::string&, bool, const std::string&) {
  ErroNaoImplementado("ComandoCarregarImagem");
}

std::string TVozuETQClass::ComandoApagarImagem(const std::string&) { ErroNaoImplementado("ComandoApagarImagem"); }

std::string TVozuETQClass::ComandoGravaRFIDHexaDecimal(const std::string&) {
  ErroNaoImplementado("ComandoGravaRFIDHexaDecimal");
}

std::string TVozuETQClass::ComandoGravaRFIDASCII(const std::string&) { ErroNaoImplementado("ComandoGravaRFIDASCII"); }

void TVozuETQClass::ErroNaoImplementado(const std::string& AMetodo) const {
  throw vero::rtl::Exception("Metodo: " + AMetodo + " não implementada em: " + ModeloStr);
}

void TVozuETQClass::AdicionarComando(const std::string& ACmd, std::string& ACmdList) {
  if (ACmd.empty()) return;
  if (!ACmdList.empty()) ACmdList += "\r\n";
  ACmdList += ACmd;
}

void TVozuETQClass::VerificarLimiteCopias(int32_t NumCopias) const {
  if (NumCopias < 1 || NumCopias > MaxCopias)
    throw vero::rtl::Exception("NumCopias deve ser de 1 a " + vero::rtl::IntToStr(MaxCopias));
}

void TVozuETQClass::VerificarImagemMonocromatica(const std::string& aStream, const std::string& aTipo) {
  if (aTipo == "PCX") {
    if (!ImagemEhPCX(aStream, true)) throw vero::rtl::Exception("Imagem não é PCX Monocromática");
  } else if (aTipo == "PNG") {
    if (!ImagemEhPNG(aStream, true)) throw vero::rtl::Exception("Imagem não é PNG Monocromático");
  } else if (aTipo == "BMP") {
    if (!ImagemEhBMP(aStream, true)) throw vero::rtl::Exception("Imagem não é BMP Monocromática");
  }
}

}  // namespace vero::devices
