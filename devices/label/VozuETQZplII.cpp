/*
 * Turns label elements into ZPL II text. A printed field is joined from small steps: the position
 * opens it, font or bar settings follow, and the escaped data ends with ^FS; most of these steps
 * are virtual, so a subclass can change one without rewriting the whole. Image commands normalise
 * the name in one helper and take the drive from GetDriverImagens(), so LimparMemoria must hold
 * the same value when an image is loaded, printed and deleted. Only deletion asks the owner
 * whether a label is open, since it may have to supply its own label frame.
 */
#include "devices/label/VozuETQZplII.h"

#include <algorithm>
#include <cstdio>

#include "devices/label/VozuETQ.h"
#include "devices/label/VozuETQImagem.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

using vero::rtl::Exception;
std::string Int(int64_t v) { return vero::rtl::IntToStr(v); }

std::string ConverterOrientacao(TVozuETQOrientacao o) {
  switch (o) {
    case TVozuETQOrientacao::or270: return "B";
    case TVozuETQOrientacao::or180: return "I";
    case TVozuETQOrientacao::or90: return "R";
    default: return "N";
  }
}

std::string ConverterExibeCodigo(TVozuETQBarraExibeCodigo e) {
  return e == TVozuETQBarraExibeCodigo::becSIM ? "Y" : "N";
}

// The two ends differ: values below 1 quietly become 1, while values above 10 throw.
int32_t ConverterMultiplicadorImagem(int32_t v) {
  if (v < 1) v = 1;
  if (v > 10) throw Exception("Multiplicador Imagem deve ser de 1 a 10");
  return v;
}

bool DigitoOuMaiuscula(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// Two upper-case digits per byte, high half first: byte 0x2F becomes "2F".
std::string Hex(const std::string& bytes) {
  static const char* kHex = "0123456789ABCDEF";
  std::string r;
  r.reserve(bytes.size() * 2);
  for (char ch : bytes) {
    // The cast matters because char may be signed: without it, a byte of 0x80 or more could give a
    // negative index into the digit table.
    r += kHex[uint8_t(ch) >> 4];
    r += kHex[uint8_t(ch) & 0xF];
  }
  return r;
}

}  // namespace

TVozuETQZplII::TVozuETQZplII(TVozuETQ* AOwner) : TVozuETQClass(AOwner) {
  ModeloStr = "ZPLII";
  MaxCopias = 999;
}

std::string TVozuETQZplII::ComandoBackFeed() {
  switch (BackFeed) {
    case TVozuETQBackFeed::bfOn: return "~JSA";
    case TVozuETQBackFeed::bfOff: return "~JSO";
    // Without an explicit choice nothing is emitted, and the printer keeps its present setting.
    default: return "";
  }
}

// Both states emit a command, so turning the cutter off actively puts the printer back in tear-off
// mode.
std::string TVozuETQZplII::ComandoGuilhotina() { return Guilhotina ? "^MMC" : "^MMT"; }

std::string TVozuETQZplII::ComandoTemperatura() {
  if (Temperatura < 0 || Temperatura > 30) throw Exception("Temperatura deve ser de 0 a 30");
  char b[8];
  // Padded to two digits: 5 gives "~SD05". The range check above keeps the number within two
  // digits and the small buffer.
  std::snprintf(b, sizeof b, "%02d", int(Temperatura));
  return std::string("~SD") + b;
}

std::string TVozuETQZplII::ComandoPaginaDeCodigo() {
  const std::string c = ConverterPaginaDeCodigo(PaginaDeCodigo);
  // A page without a ^CI number produces no command, not a bare ^CI.
  return c.empty() ? "" : "^CI" + c;
}

std::string TVozuETQZplII::ConverterPaginaDeCodigo(TVozuETQPaginaCodigo p) {
  switch (p) {
    case TVozuETQPaginaCodigo::pce437: return "0";
    case TVozuETQPaginaCodigo::pce850:
    case TVozuETQPaginaCodigo::pce852:
    case TVozuETQPaginaCodigo::pce860: return "13";
    case TVozuETQPaginaCodigo::pce1250:
    case TVozuETQPaginaCodigo::pce1252: return "27";
    default: return "";
  }
}

// The normal orientation is sent as well, because an earlier ^POI would otherwise stay in force.
std::string TVozuETQZplII::ComandoOrigemCoordenadas() { return Origem == TVozuETQOrigem::ogBottom ? "^POI" : "^PON"; }

// Zero or less omits the command, 1 is raised to 2, and anything above 12 throws.
std::string TVozuETQZplII::ComandoVelocidade() {
  if (Velocidade > 12) throw Exception("Velocidade deve ser de 2 a 12 ");
  if (Velocidade <= 0) return "";
  return "^PR" + Int(std::max(Velocidade, 2));
}

std::string TVozuETQZplII::TratarComandoAntesDeEnviar(const std::string& aCmd) {
  return vero::foundation::ChangeLineBreak(aCmd, "\r\n");
}

std::string TVozuETQZplII::ComandoCopias(int32_t NumCopias) {
  VerificarLimiteCopias(NumCopias);
  return "^PQ" + Int(NumCopias);
}

// The amount does not reach the printer: 1 and 50 both produce the same single ^PH.
std::string TVozuETQZplII::ComandoAvancarEtiqueta(int32_t aAvancoEtq) { return aAvancoEtq > 0 ? "^PH" : ""; }

// Opens a field, so it must come first in each field's text. The arguments are vertical then
// horizontal, but ^FO is written as x,y. Negative positions throw.
std::string TVozuETQZplII::ComandoCoordenadas(int32_t aVertical, int32_t aHorizontal) {
  if (aVertical < 0 || aVertical > 32000) throw Exception("Vertical deve estar entre 0 e 32000");
  if (aHorizontal < 0 || aHorizontal > 32000) throw Exception("Horizontal deve estar entre 0 e 32000");
  return "^FO" + Int(Dots(aHorizontal)) + "," + Int(Dots(aVertical));
}

// Writes ^A, the font character, the rotation letter, then height and width: font "0", unrotated,
// 30 high and 20 wide gives "^A0N,30,20". An empty font name selects "A", a lower-case letter
// throws, and sizes below 1 are raised to 1.
std::string TVozuETQZplII::ComandoFonte(const std::string& aFonte, int32_t aMultVertical, int32_t aMultHorizontal,
                                        TVozuETQOrientacao aOrientacao) {
  const char letra = aFonte.empty() ? 'A' : aFonte[0];
  if (!DigitoOuMaiuscula(letra)) throw Exception("Fonte deve \"0\" a \"9\" e \"A\" a \"Z\"");
  if (aMultVertical > 32000) throw Exception("Multiplicador Vertical deve estar entre 10 e 32000");
  if (aMultHorizontal > 32000) throw Exception("Multiplicador Horizontal deve estar entre 10 e 32000");
  return std::string("^A") + letra + ConverterOrientacao(aOrientacao) + "," + Int(std::max(aMultVertical, 1)) + "," +
         Int(std::max(aMultHorizontal, 1));
}

std::string TVozuETQZplII::ComandoReverso(bool aImprimirReverso) { return aImprimirReverso ? "^FR" : ""; }

// Builds the field data and closes the field. Caret and tilde would start a command inside the
// text, so they are written as a backslash and two hex digits, as are control bytes, bytes above
// 127 and the backslash itself. "A^B" becomes "^FH\^FDA\5EB^FS".
std::string TVozuETQZplII::ComandoCampo(const std::string& aTexto) {
  static const char* kHex = "0123456789ABCDEF";
  std::string t;
  for (char ch : aTexto) {
    const uint8_t b = uint8_t(ch);
    if (ch == '\\' || ch == '^' || ch == '~' || b < 32 || b > 127) {
      t += '\\';
      t += kHex[b >> 4];
      t += kHex[b & 0xF];
    } else {
      t += ch;
    }
  }
  // ^FH switches hex decoding on for this field and must precede ^FD. It is added only if
  // something was escaped; plain text goes out unchanged.
  return (t != aTexto ? "^FH\\" : "") + std::string("^FD") + t + "^FS";
}

std::string TVozuETQZplII::ComandoTamanhoBarras(int32_t aBarraFina, int32_t, int32_t aAlturaBarra) {
  return "^BY" + Int(aBarraFina) + ",," + Int(aAlturaBarra);
}

// An empty type is read as a blank, which fails the test and throws. Type "C", unrotated, with a
// height of 80 dots and the text shown gives "^BCN,80,Y,N"; the final N keeps the text below the
// bars.
std::string TVozuETQZplII::ComandoBarras(const std::string& aTipo, TVozuETQOrientacao aOrientacao,
                                         int32_t aAlturaBarras, TVozuETQBarraExibeCodigo aExibeCodigo) {
  const char c = aTipo.empty() ? ' ' : aTipo[0];
  if (!DigitoOuMaiuscula(c)) throw Exception("Tipo Cod.Barras deve estar \"0\" a \"9\" ou \"A\" a \"Z\"");
  return "^B" + aTipo + ConverterOrientacao(aOrientacao) + "," + Int(Dots(aAlturaBarras)) + "," +
         ConverterExibeCodigo(aExibeCodigo) + ",N";
}

// ^GB takes width before height, the reverse of the parameters here. Thickness is at least 1 dot,
// and the corner value is clamped to 0 to 8, the range ^GB accepts. The result already carries the
// closing ^FS.
std::string TVozuETQZplII::ComandoLinhaCaixa(int32_t aAltura, int32_t aLargura, int32_t Espessura, int32_t aCanto) {
  return "^GB" + Int(Dots(aLargura)) + "," + Int(Dots(aAltura)) + "," + Int(std::max(Dots(Espessura), 1)) + ",B," +
         Int(std::clamp(aCanto, 0, 8)) + "^FS";
}

// Four upper-case hex digits, zero-padded, because the :B64: form ends in a checksum of fixed
// width. The polynomial 0x1021 is the CCITT one.
std::string TVozuETQZplII::CrcZB64(const std::string& AString) {
  char b[8];
  std::snprintf(b, sizeof b, "%04X", unsigned(vero::foundation::CalcularCRC16MSB(AString, 0, 0x1021)));
  return b;
}

std::string TVozuETQZplII::ConverterTipoBarras(TVozuTipoCodBarra TipoBarras) {
  static constexpr const char* kCodigos[] = {"E", "8", "J", "2", "C", "3", "A", "U", "K", "M", "1"};
  // The ordinal indexes the table, so its order must follow the enum; anything beyond it gives an
  // empty string.
  const auto i = std::size_t(TipoBarras);
  return i < std::size(kCodigos) ? kCodigos[i] : "";
}

std::string TVozuETQZplII::ComandoImprimirTexto(TVozuETQOrientacao aOrientacao, const std::string& aFonte,
                                                int32_t aMultHorizontal, int32_t aMultVertical, int32_t aVertical,
                                                int32_t aHorizontal, const std::string& aTexto, int32_t,
                                                bool aImprimirReverso) {
  // The limit counts bytes before escaping, so an accented letter in UTF-8 uses two of the 255.
  if (aTexto.size() > 255) throw Exception("Tamanho máximo para o texto 255 caracteres");
  return ComandoCoordenadas(aVertical, aHorizontal) + ComandoFonte(aFonte, aMultVertical, aMultHorizontal, aOrientacao) +
         ComandoReverso(aImprimirReverso) + ComandoCor() + ComandoCampo(aTexto);
}

std::string TVozuETQZplII::ComandoImprimirBarras(TVozuETQOrientacao aOrientacao, const std::string& aTipoBarras,
                                                 int32_t aBarraLarga, int32_t aBarraFina, int32_t aVertical,
                                                 int32_t aHorizontal, const std::string& aTexto, int32_t aAlturaBarras,
                                                 TVozuETQBarraExibeCodigo aExibeCodigo) {
  return ComandoCoordenadas(aVertical, aHorizontal) + ComandoCor() +
         ComandoTamanhoBarras(aBarraFina, aBarraLarga, aAlturaBarras) +
         ComandoBarras(aTipoBarras, aOrientacao, aAlturaBarras, aExibeCodigo) + ComandoCampo(aTexto);
}

std::string TVozuETQZplII::ComandoImprimirQRCode(int32_t aVertical, int32_t aHorizontal, const std::string& aTexto,
                                                 int32_t aLarguraModulo, int32_t aErrorLevel, int32_t aTipo) {
  // The QR data starts with the error-correction level and "A," for automatic input mode: level M
  // with text "abc" gives "^FDMA,abc^FS". The prefix goes through ComandoCampo with the text, as
  // it must sit inside the same field.
  return ComandoCoordenadas(aVertical, aHorizontal) + ComandoCor() + "^BQ" + "N," + Int(aTipo) + "," +
         Int(aLarguraModulo) + "," + ComandoCampo(ConverterQRCodeErrorLevel(aErrorLevel) + "A," + aTexto);
}

std::string TVozuETQZplII::ComandoImprimirLinha(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                                int32_t aAltura) {
  // A line is a box whose border is as thick as its shorter side, which fills it completely: 100
  // wide and 2 high is drawn with thickness 2.
  return ComandoCoordenadas(aVertical, aHorizontal) + ComandoCor() +
         ComandoLinhaCaixa(aAltura, aLargura, std::min(aAltura, aLargura), 0);
}

std::string TVozuETQZplII::ComandoImprimirCaixa(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                                int32_t aAltura, int32_t aEspVertical, int32_t aEspHorizontal,
                                                int32_t aCanto) {
  return ComandoCoordenadas(aVertical, aHorizontal) + ComandoCor() +
         ComandoLinhaCaixa(aAltura, aLargura, std::max(aEspVertical, aEspHorizontal), aCanto) + "^FS";
}

// Returns NAME.EXT with at most eight characters before the dot, and writes the extension to
// aTipo. An extension in the name wins over aTipo: "my logo.bmp" gives "MYLOGO.GRF". Without a
// dot, aTipo is used, or GRF if that is empty.
std::string TVozuETQZplII::AjustarNomeArquivoImagem(const std::string& aNomeImagem, std::string& aTipo) {
  std::string base;
  std::string tipo;
  const auto ponto = aNomeImagem.rfind('.');
  if (ponto != std::string::npos) {
    tipo = vero::rtl::UpperCase(aNomeImagem.substr(ponto + 1, 3));
    base = aNomeImagem.substr(0, ponto);
  } else {
    base = aNomeImagem;
    tipo = aTipo.empty() ? "GRF" : vero::rtl::UpperCase(vero::foundation::OnlyAlphaNum(aTipo).substr(0, 3));
  }
  // BMP images are stored as GRF, so the name changes here for load, print and delete alike.
  if (tipo == "BMP") tipo = "GRF";
  aTipo = tipo;
  return vero::rtl::UpperCase(vero::foundation::OnlyAlphaNum(base).substr(0, 8)) + "." + tipo;
}

std::string TVozuETQZplII::ComandoImprimirImagem(int32_t aMultImagem, int32_t aVertical, int32_t aHorizontal,
                                                 const std::string& aNomeImagem) {
  // Left empty, so a name without an extension is looked up as GRF. For a stored PNG or PCX, pass
  // the full name that ComandoCarregarImagem gave back.
  std::string tipo;
  const std::string nome = AjustarNomeArquivoImagem(aNomeImagem, tipo);
  const std::string m = Int(ConverterMultiplicadorImagem(aMultImagem));
  // The same factor is used for x and y, so the image keeps its proportions.
  return ComandoCoordenadas(aVertical, aHorizontal) + "^XG" + GetDriverImagens() + nome + "," + m + "," + m + "^FS";
}

std::string TVozuETQZplII::ComandoBMP2GRF(const std::string& aStream, const std::string& aNomeImagem, bool Inverter) {
  int32_t largura = 0, altura = 0;
  std::string raster;
  BMPMonocromaticoParaRaster(aStream, Inverter, largura, altura, raster);
  // ~DG needs the total byte count and the bytes per row, then the data in hex. Rows are rounded
  // up to whole bytes: a width of 100 gives (100 + 7) / 8 = 13. Both counts refer to the raster
  // bytes, not to the hex digits.
  return "~DG" + GetDriverImagens() + aNomeImagem + "," + Int(int64_t(raster.size())) + "," + Int((largura + 7) / 8) +
         "," + Hex(raster);
}

std::string TVozuETQZplII::ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool,
                                                 const std::string& aTipo) {
  std::string tipo = aTipo;
  const std::string nome = AjustarNomeArquivoImagem(aNomeImagem, tipo);
  // The empty test is needed because find("") succeeds at position 0. A name ending in a dot, such
  // as "logo.", leads to this case and throws.
  if (tipo.empty() || std::string("PCX,BMP,GRF,PNG").find(tipo) == std::string::npos)
    throw Exception("Formato de Imagem deve ser: PNG, BMP, GRF ou PCX e Monocromática");
  VerificarImagemMonocromatica(aStream, tipo);
  std::string corpo;
  // This branch also serves BMP, whose type has become GRF by now; the stream itself is read as a
  // BMP.
  if (tipo == "GRF") {
    corpo = ComandoBMP2GRF(aStream, nome, true);
  } else if (tipo == "PNG") {
    // The checksum is taken over the Base64 text, not over the PNG bytes, because that text is
    // what the printer receives.
    const std::string b64 = vero::foundation::EncodeBase64(aStream);
    corpo = "~DY" + GetDriverImagens() + nome + ",P,P," + Int(int64_t(aStream.size()) + 6) + ",0," + ":B64:" + b64 +
            ":" + CrcZB64(b64);
  } else {
    // PCX goes out as raw binary, so the byte count tells the printer where the data ends.
    corpo = "~DY" + GetDriverImagens() + nome + ",B,X," + Int(int64_t(aStream.size())) + ",0," + aStream;
  }
  // Assigned only after the checks have passed, so a rejected image leaves the caller's name
  // untouched.
  aNomeImagem = nome;
  // Deletes an older object of the same name before the download replaces it.
  return "^ID" + GetDriverImagens() + nome + "^FS" + corpo;
}

std::string TVozuETQZplII::ComandoApagarImagem(const std::string& NomeImagem) {
  std::string r;
  if (NomeImagem == "*") {
    r = "^ID" + GetDriverImagens() + "*.*^FS";
  } else {
    std::string tipo;
    r = "^ID" + GetDriverImagens() + AjustarNomeArquivoImagem(NomeImagem, tipo) + "^FS";
  }
  // ^ID works inside a label format, so outside an open label the command brings its own frame:
  // with drive E: and "*" the result is "^XA^IDE:*.*^FS^XZ". Inside one, a second ^XA and ^XZ
  // would cut the current label short.
  if (!Owner().EtiquetaIniciada()) r = ComandoAbertura() + r + ComandoImprimir();
  return r;
}

std::string TVozuETQZplII::ComandoGravaRFIDHexaDecimal(const std::string& aValue) {
  // The value goes straight into ^FD without ComandoCampo, so the caller must supply plain hex
  // digits.
  return "^RFW,H^FD" + aValue + "^FS";
}

std::string TVozuETQZplII::ComandoGravaRFIDASCII(const std::string& aValue) { return "^RFW,A^FD" + aValue + "^FS"; }

}  // namespace vero::devices
