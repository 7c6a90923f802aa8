/*
 * Builds PPLA commands as strings: fixed-width records in which position alone separates the
 * fields. Helpers check each number against its field width before padding it with zeros, since
 * one digit too many would shift everything after it. Coordinates and bar heights are first
 * converted from the chosen unit to the printer's finer steps. Text records also depend on
 * fUltimoReverso, the reverse mode last written, so they must be sent in the order they were
 * built. Line breaks are turned into CR in TratarComandoAntesDeEnviar.
 */
#include "devices/label/VozuETQPpla.h"

#include "devices/label/VozuETQImagem.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

const std::string STX = "\x02";
const std::string CR = "\r";

using vero::rtl::Exception;

std::string Zeros(int64_t v, int n) { return vero::foundation::IntToStrZero(v, n); }

// Uses the enum's ordinal, so its order matters: 0 to 3 become "1" to "4".
std::string ConverterOrientacao(TVozuETQOrientacao o) { return std::string(1, char('1' + int(o))); }

// Fits 0 to 24 into a single character: 9 stays "9", 10 becomes "A" and 24 becomes "O".
std::string ConverterMultiplicador(int32_t v) {
  if (v >= 0 && v <= 9) return std::string(1, char('0' + v));
  if (v >= 10 && v <= 24) return std::string(1, char('A' + v - 10));
  throw Exception("Informe um valor entre 0 e 24");
}

std::string ConverterSubFonte(const std::string& aFonte, int32_t aSubFonte) {
  if (aSubFonte < 0 || aSubFonte > 999) throw Exception("Subfonte deve ser de 0 a 999");
  // The range is checked for every font, but the number is used for font 9 alone; others get
  // "000".
  return aFonte == "9" ? Zeros(aSubFonte, 3) : "000";
}

// Width is written first although height is the first parameter: height 50 and width 200 give
// "200050".
std::string ConverterDimensao(int32_t aAltura, int32_t aLargura) {
  if (aLargura < 0 || aLargura > 999) throw Exception("Largura deve ser de 0 a 999");
  if (aAltura < 0 || aAltura > 999) throw Exception("Altura deve ser de 0 a 999");
  return Zeros(aLargura, 3) + Zeros(aAltura, 3);
}

std::string ConverterEspessura(int32_t aVertical, int32_t aHorizontal) {
  if (aHorizontal < 0 || aHorizontal > 999) throw Exception("Espessura Horizontal deve ser de 0 a 999");
  if (aVertical < 0 || aVertical > 999) throw Exception("Espessura Vertical deve ser de 0 a 999");
  return Zeros(aHorizontal, 3) + Zeros(aVertical, 3);
}

std::string ConverterMultiplicadorImagem(int32_t v) {
  // Zero and negative values count as 1 and print as "01".
  if (v < 2) v = 1;
  if (v > 99) throw Exception("Multiplicador Imagem deve ser de 0 a 99");
  return Zeros(v, 2);
}

std::string AjustarNomeArquivoImagem(const std::string& aNome) {
  // Up to 16 characters are kept, counted after the cleaning. Loading, printing and deleting share
  // this, so the names match.
  return vero::rtl::UpperCase(vero::foundation::OnlyAlphaNum(aNome).substr(0, 16));
}

std::string AjustarTipoBarras(const std::string& aTipo, TVozuETQBarraExibeCodigo aExibeCodigo) {
  char c = aTipo.empty() ? 'a' : aTipo[0];
  // The letter's case tells the printer whether to print the readable text: lower case for becNAO,
  // upper case for any other choice, the default included. The case of aTipo itself is therefore
  // irrelevant.
  c = aExibeCodigo == TVozuETQBarraExibeCodigo::becNAO ? char(std::tolower(uint8_t(c))) : char(std::toupper(uint8_t(c)));
  if (!((c >= 'A' && c <= 'T') || (c >= 'a' && c <= 't'))) throw Exception("Tipo Cod.Barras deve ser de \"A\" a \"T\"");
  return std::string(1, c);
}

// Field data ends at the record's CR: line breaks inside it are dropped.
std::string SemQuebras(std::string s) {
  std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });
  return s;
}

// Shared by lines and boxes; the "L" or "B" after the coordinates tells them apart.
const std::string kPrefixoLinhaCaixa = "1X11000";

}  // namespace

TVozuETQPpla::TVozuETQPpla(TVozuETQ* AOwner) : TVozuETQClass(AOwner) {
  Unidade = TVozuETQUnidade::etqMilimetros;
  ModeloStr = "PPLA";
  // The largest count that fits the four digits of ComandoCopias.
  MaxCopias = 9999;
}

std::string TVozuETQPpla::ComandoAbertura() { return STX + "L"; }
std::string TVozuETQPpla::ComandoGuilhotina() { return STX + "V" + (Guilhotina ? "1" : "0"); }
std::string TVozuETQPpla::ComandoUnidade() {
  // Must agree with ConverterUnidadePpla: inches there become hundredths, and the metric units and
  // dots become tenths of a millimetre.
  return STX + (Unidade == TVozuETQUnidade::etqPolegadas ? "n" : "m");
}

std::string TVozuETQPpla::ComandoTemperatura() {
  if (Temperatura < 0 || Temperatura > 20) throw Exception("Temperatura deve ser de 0 a 20");
  // 0 means not set, so the printer keeps its own temperature.
  if (Temperatura == 0) return "";
  return "H" + Zeros(Temperatura, 2);
}

std::string TVozuETQPpla::ComandoPaginaDeCodigo() {
  switch (PaginaDeCodigo) {
    case TVozuETQPaginaCodigo::pceNone: return "";
    case TVozuETQPaginaCodigo::pce437: return STX + "KI<0";
    // All pages other than 437 share this one setting.
    default: return STX + "KI<2";
  }
}

std::string TVozuETQPpla::ComandoVelocidade() {
  if (Velocidade > 4) throw Exception("Velocidade deve ser de 1 a 4 ");
  if (Velocidade < 1) return "";
  // Speeds 1 to 4 become the letters A to D.
  return std::string("P") + char('A' + Velocidade - 1);
}

std::string TVozuETQPpla::TratarComandoAntesDeEnviar(const std::string& aCmd) {
  // Records end at CR, while some commands here are built with CR and LF, such as the reverse mode
  // switch.
  return vero::foundation::ChangeLineBreak(aCmd, CR);
}

std::string TVozuETQPpla::ComandoLimparMemoria() { return STX + "Q"; }

std::string TVozuETQPpla::ComandoCopias(int32_t NumCopias) {
  VerificarLimiteCopias(NumCopias);
  return "Q" + Zeros(NumCopias, 4);
}

std::string TVozuETQPpla::ComandoAvancarEtiqueta(int32_t aAvancoEtq) {
  if (aAvancoEtq < 1) return "";
  return STX + "f" + Zeros(aAvancoEtq, 3);
}

std::string TVozuETQPpla::ComandosFinalizarEtiqueta(int32_t NumCopias, int32_t aAvancoEtq) {
  // Checked before the offset is added: 779 + 220 = 999, the most that the three digits of
  // ComandoAvancarEtiqueta can hold.
  if (aAvancoEtq < 0 || aAvancoEtq > 779) throw Exception("Avanço de Etiquetas deve ser de 0 a 779");
  return TVozuETQClass::ComandosFinalizarEtiqueta(NumCopias, aAvancoEtq + 220);
}

// Returns tenths of a millimetre, or hundredths of an inch for inches: 5 mm gives 50, 2 inches
// give 200. Dots go through millimetres first.
int32_t TVozuETQPpla::ConverterUnidadePpla(int32_t AValue) {
  switch (Unidade) {
    case TVozuETQUnidade::etqDecimoDeMilimetros: return AValue;
    case TVozuETQUnidade::etqMilimetros: return AValue * 10;
    case TVozuETQUnidade::etqPolegadas: return AValue * 100;
    case TVozuETQUnidade::etqDots: return ConverterUnidade(TVozuETQUnidade::etqMilimetros, AValue) * 10;
  }
  return AValue;
}

// Limits apply after conversion, so they depend on the unit: 999 mm passes as 9990 and 1000 mm
// fails. Vertical comes first: 10 mm and 25 mm give "01000250".
std::string TVozuETQPpla::ConverterCoordenadas(int32_t aVertical, int32_t aHorizontal) {
  const int32_t v = ConverterUnidadePpla(aVertical);
  const int32_t h = ConverterUnidadePpla(aHorizontal);
  if (v < 0 || v > 9999) throw Exception("Vertical deve ser de 0 a 9999");
  if (h < 0 || h > 9999) throw Exception("Horizontal deve ser de 0 a 9999");
  return Zeros(v, 4) + Zeros(h, 4);
}

std::string TVozuETQPpla::ConverterAlturaBarras(int32_t aAlturaBarras) {
  const int32_t a = ConverterUnidadePpla(aAlturaBarras);
  // Three digits leave room for 99 mm at most, which converts to 990.
  if (a < 0 || a > 999) throw Exception("Altura Barras deve ser de 0 a 999");
  return Zeros(a, 3);
}

// The record is orientation, font, two multipliers, subfont, position and text. Orientation digit
// 1, font 2, multipliers 1 and 1, at 10 mm by 25 mm with text ABC gives "1211000" + "01000250" +
// "ABC".
std::string TVozuETQPpla::ComandoImprimirTexto(TVozuETQOrientacao aOrientacao, const std::string& aFonte,
                                               int32_t aMultHorizontal, int32_t aMultVertical, int32_t aVertical,
                                               int32_t aHorizontal, const std::string& aTexto, int32_t aSubFonte,
                                               bool aImprimirReverso) {
  // Counts the text as passed in, before line breaks are dropped. Longer text throws here, whereas
  // bar code data is cut.
  if (aTexto.size() > 255) throw Exception("Tamanho máximo para o texto 255 caracteres");
  const std::string fonte = aFonte.empty() ? "0" : aFonte.substr(0, 1);
  if (fonte[0] < '0' || fonte[0] > '9') throw Exception("Fonte deve ser de 0 a 9");
  // Everything is checked before the reverse mode is remembered.
  const std::string registro = ConverterOrientacao(aOrientacao) + fonte + ConverterMultiplicador(aMultHorizontal) +
                               ConverterMultiplicador(aMultVertical) + ConverterSubFonte(fonte, aSubFonte) +
                               ConverterCoordenadas(aVertical, aHorizontal) + SemQuebras(aTexto);
  std::string r;
  // The printer stays in a mode until told otherwise, so the switch is written just when the mode
  // changes. A string that is built but not sent would leave fUltimoReverso out of step with the
  // printer.
  if (aImprimirReverso != fUltimoReverso) {
    fUltimoReverso = aImprimirReverso;
    r = std::string(aImprimirReverso ? "A5" : "A1") + "\r\n";
  }
  return r + registro;
}

// Gives the letter alone; its case is settled later by AjustarTipoBarras. Types without a letter
// give an empty string.
std::string TVozuETQPpla::ConverterTipoBarras(TVozuTipoCodBarra TipoBarras) {
  switch (TipoBarras) {
    case TVozuTipoCodBarra::barEAN13: return "F";
    case TVozuTipoCodBarra::barEAN8: return "G";
    case TVozuTipoCodBarra::barINTERLEAVED: return "D";
    case TVozuTipoCodBarra::barCODE128: return "E";
    case TVozuTipoCodBarra::barCODE39: return "A";
    case TVozuTipoCodBarra::barCODE93: return "O";
    case TVozuTipoCodBarra::barUPCA: return "B";
    case TVozuTipoCodBarra::barCODABAR: return "I";
    case TVozuTipoCodBarra::barMSI: return "K";
    default: return "";
  }
}

std::string TVozuETQPpla::ComandoImprimirBarras(TVozuETQOrientacao aOrientacao, const std::string& aTipoBarras,
                                                int32_t aBarraLarga, int32_t aBarraFina, int32_t aVertical,
                                                int32_t aHorizontal, const std::string& aTexto, int32_t aAlturaBarras,
                                                TVozuETQBarraExibeCodigo aExibeCodigo) {
  // The wide bar goes before the thin one, each as a single character. Data is cut to 255
  // characters after line breaks are removed, so those do not count.
  return ConverterOrientacao(aOrientacao) + AjustarTipoBarras(aTipoBarras, aExibeCodigo) +
         ConverterMultiplicador(aBarraLarga) + ConverterMultiplicador(aBarraFina) +
         ConverterAlturaBarras(aAlturaBarras) + ConverterCoordenadas(aVertical, aHorizontal) +
         SemQuebras(aTexto).substr(0, 255);
}

std::string TVozuETQPpla::ComandoImprimirQRCode(int32_t aVertical, int32_t aHorizontal, const std::string& aTexto,
                                                int32_t aLarguraModulo, int32_t aErrorLevel, int32_t aTipo) {
  const std::string m = ConverterMultiplicador(aLarguraModulo);
  // The module size is written twice, for width and height, which keeps the modules square.
  return "1W1D" + m + m + "000" + ConverterCoordenadas(aVertical, aHorizontal) + vero::rtl::IntToStr(aTipo) + "," +
         ConverterQRCodeErrorLevel(aErrorLevel) + "A," + SemQuebras(aTexto);
}

std::string TVozuETQPpla::ComandoImprimirLinha(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                               int32_t aAltura) {
  return kPrefixoLinhaCaixa + ConverterCoordenadas(aVertical, aHorizontal) + "L" + ConverterDimensao(aAltura, aLargura);
}

std::string TVozuETQPpla::ComandoImprimirCaixa(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                               int32_t aAltura, int32_t aEspVertical, int32_t aEspHorizontal,
                                               int32_t) {
  // Same start as a line, with the two three-digit thicknesses added after the size.
  return kPrefixoLinhaCaixa + ConverterCoordenadas(aVertical, aHorizontal) + "B" +
         ConverterDimensao(aAltura, aLargura) + ConverterEspessura(aEspVertical, aEspHorizontal);
}

std::string TVozuETQPpla::ComandoImprimirImagem(int32_t aMultImagem, int32_t aVertical, int32_t aHorizontal,
                                                const std::string& aNomeImagem) {
  // The multiplier takes two digits: 1 gives "01".
  return "1Y" + ConverterMultiplicadorImagem(aMultImagem) + "000" + ConverterCoordenadas(aVertical, aHorizontal) +
         AjustarNomeArquivoImagem(aNomeImagem);
}

std::string TVozuETQPpla::BMP2HEX(const std::string& aStream, bool aFlipped) {
  int32_t largura = 0, altura = 0;
  std::string raster;
  // The rows are inverted unless aFlipped is set. This also rejects a BMP that is not monochrome.
  BMPMonocromaticoParaRaster(aStream, !aFlipped, largura, altura, raster);
  // Exact, because the converter returns a width already rounded up to a multiple of 8.
  const std::size_t bytesLinha = std::size_t(largura) / 8;
  static const char* kHex = "0123456789ABCDEF";
  std::string r;
  // The bottom row goes first.
  for (int32_t y = altura - 1; y >= 0; --y) {
    std::string linha = "80";
    // Two hex digits give the number of data bytes in the row: a width of 16 makes "8002" followed
    // by four digits.
    linha += kHex[(bytesLinha >> 4) & 0xF];
    linha += kHex[bytesLinha & 0xF];
    for (std::size_t x = 0; x < bytesLinha; ++x) {
      const uint8_t b = uint8_t(raster[std::size_t(y) * bytesLinha + x]);
      linha += kHex[b >> 4];
      linha += kHex[b & 0xF];
    }
    r += linha + CR;
  }
  // Closes the image data after the last row.
  return r + "FFFF" + CR;
}

std::string TVozuETQPpla::ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool aFlipped,
                                                const std::string& aTipo) {
  // Takes the last three characters, so a leading dot or a path before the extension does no harm;
  // an empty type counts as BMP.
  std::string tipo = vero::rtl::UpperCase(aTipo.size() > 3 ? aTipo.substr(aTipo.size() - 3) : aTipo);
  if (tipo.empty()) tipo = "BMP";
  char letra = 0;
  std::string dados;
  if (tipo == "PCX") {
    if (!ImagemEhPCX(aStream, true)) throw Exception("Imagem não é PCX Monocromática");
    letra = 'p';
  } else if (tipo == "BMP") {
    if (!ImagemEhBMP(aStream, true)) throw Exception("Imagem não é BMP Monocromática");
    letra = 'F';
    // BMP is the one format converted here; the others are passed on as given.
    dados = BMP2HEX(aStream, aFlipped);
  } else if (tipo == "IMG") {
    letra = 'i';
  } else if (tipo == "HEX") {
    letra = 'F';
  } else {
    throw Exception("Formato de Imagem deve ser: BMP, PCX, IMG ou HEX, e Monocromática");
  }
  // Upper case marks a flipped image for PCX and IMG. The letter F is upper case already, so for
  // BMP the flag acts inside BMP2HEX instead.
  if (aFlipped) letra = char(std::toupper(uint8_t(letra)));
  if (tipo != "BMP") dados = aStream;
  // Reached once the format has been accepted, so a refused image leaves the caller's name
  // unchanged.
  aNomeImagem = AjustarNomeArquivoImagem(aNomeImagem);
  // The CR ends the name; everything after it is image data.
  return STX + "IA" + letra + aNomeImagem + CR + dados;
}

std::string TVozuETQPpla::ComandoApagarImagem(const std::string& NomeImagem) {
  // The star is compared before the name is cleaned, and it selects a separate command that takes
  // no name.
  if (NomeImagem == "*") return STX + "qA";
  return STX + "xAG" + AjustarNomeArquivoImagem(NomeImagem) + CR;
}

}  // namespace vero::devices
