/*
 * Builds TSPL label commands as text from the object's settings and the caller's arguments, and
 * returns them without sending anything. Values outside the accepted ranges throw Exception, so
 * the caller never receives half a command. Positions and sizes go through Dots(), and TSPL wants
 * the horizontal value first although the methods here take the vertical one first. Loading,
 * printing and deleting an image shorten its name through the same helper, which is what lets the
 * three refer to the same stored file.
 */
#include "devices/label/VozuETQTspl.h"

#include <algorithm>

#include "devices/label/VozuETQImagem.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

using vero::rtl::Exception;
std::string Int(int64_t v) { return vero::rtl::IntToStr(v); }

// The TSPL escape for a quote inside a quoted string: the four characters backslash, bracket,
// quote, bracket.
const std::string kEscapeAspas = "\\[\"]";

std::string ConverterOrientacao(TVozuETQOrientacao o) {
  switch (o) {
    case TVozuETQOrientacao::or270: return "270";
    case TVozuETQOrientacao::or180: return "180";
    case TVozuETQOrientacao::or90: return "90";
    default: return "0";
  }
}

// Throws instead of clamping, so a wrong size is reported to the caller and not printed at another
// scale.
std::string ConverterMultiplicador(int32_t v) {
  if (v < 1 || v > 10) throw Exception("Multiplicador deve ser de 1 a 10");
  return Int(v);
}

std::string ConverterFonte(const std::string& aFonte) {
  // An empty font name selects font 3.
  const char f = aFonte.empty() ? '3' : aFonte[0];
  if (f < '0' || f > '8') throw Exception("Fonte deve ser de \"0\" a \"8\"");
  return std::string(1, f);
}

// Returns narrow width first, the order BARCODE expects: wide 4 and narrow 2 give "2,4". Equal
// widths are accepted; a narrow bar above the wide one throws.
std::string ConverterLarguraBarras(int32_t aBarraLarga, int32_t aBarraFina) {
  if (aBarraFina < 1 || aBarraFina > 10) throw Exception("Barra Fina deve ser de 1 a 10");
  if (aBarraLarga < 2 || aBarraLarga > 30) throw Exception("Barra Larga deve ser de 2 a 30");
  if (aBarraFina > aBarraLarga) throw Exception("Barra Fina deve ser inferior ou Igual a Barra Larga");
  return Int(aBarraFina) + "," + Int(aBarraLarga);
}

// Tightens the narrow-bar range for the Code 128, 39 and 93 families; other types keep 1 to 10.
// Width 1 passes for "EAN13", but for "128" it throws, as the range there is 2 to 4.
void VerificarLimiteBarraFina(const std::string& aTipoBarras, int32_t aBarraFina) {
  int32_t min = 1, max = 10;
  // This is a substring search, so the short codes from ConverterTipoBarras match too: "128" is
  // found inside "CODE128" and "39" inside "CODE39". The empty string would match at position 0,
  // hence the separate test.
  if (!aTipoBarras.empty() &&
      std::string("CODE128;CODE128M;EAN128;CODE39;CODE39C;CODE39S;CODE93;CODE93EXT").find(aTipoBarras) !=
          std::string::npos) {
    min = aTipoBarras == "CODE128M" ? 3 : 2;
    max = 4;
  }
  if (aBarraFina < min || aBarraFina > max)
    throw Exception(vero::rtl::Format("Barra Fina para o Cod.Barras %s deve ser de %d a %d", {aTipoBarras, min, max}));
}

// Keeps at most eight upper-case alphanumeric characters, so "my logo-2024" becomes "MYLOGO20".
// Names that share their first eight such characters end up as the same printer file.
std::string AjustarNomeArquivoImagem(const std::string& aNome) {
  return vero::rtl::UpperCase(vero::foundation::OnlyAlphaNum(aNome).substr(0, 8));
}

// Widths and heights in dots of the printer's fonts 1 to 8.
struct TFonteTspl {
  int32_t Largura, Altura;
};
constexpr TFonteTspl kFontes[] = {{8, 12}, {12, 20}, {16, 24}, {24, 32}, {32, 48}, {8, 14}, {12, 21}, {16, 27}};

// The font's entry, or none for a font that is not a number from 1 to 8.
const TFonteTspl* Fonte(const std::string& aFonte) {
  int f = 0;
  if (!vero::rtl::TryStrToInt(aFonte, f) || f < 1 || f > 8) return nullptr;
  // The table starts with font 1, so font 2 is entry 1 (12 by 20 dots).
  return &kFontes[f - 1];
}

// Estimates the text height in dots for the reverse box. Font 2 at multiplier 1 gives 1 * 20 - 7 =
// 13; a font without a table entry falls back to a height of 24, giving 26.
int32_t CalcularAlturaTexto(const std::string& aFonte, int32_t aMultVertical) {
  const TFonteTspl* f = Fonte(aFonte);
  return f ? aMultVertical * f->Altura - 7 : aMultVertical * 24 + 2;
}

// Estimates the text width in dots. "ABCD" in font 2 at multiplier 1 gives 4 * 12 * 1 + 12 + 7 =
// 67; the length counts bytes, not displayed characters.
int32_t CalcularLarguraTexto(const std::string& aTexto, const std::string& aFonte, int32_t aMultHorizontal) {
  const TFonteTspl* f = Fonte(aFonte);
  const int32_t n = int32_t(aTexto.size());
  return f ? n * f->Largura * aMultHorizontal + f->Largura + 7 : n * 12 * aMultHorizontal + 6;
}

}  // namespace

TVozuETQTspl::TVozuETQTspl(TVozuETQ* AOwner) : TVozuETQClass(AOwner) {
  Unidade = TVozuETQUnidade::etqMilimetros;
  ModeloStr = "TSPL";
  MaxCopias = 65535;
}

std::string TVozuETQTspl::ComandoBackFeed() {
  switch (BackFeed) {
    case TVozuETQBackFeed::bfOn: return "SET BACK ON";
    case TVozuETQBackFeed::bfOff: return "SET BACK OFF";
    // With no explicit choice nothing is emitted, so the printer keeps its present back-feed
    // setting.
    default: return "";
  }
}

std::string TVozuETQTspl::ComandoTemperatura() {
  if (Temperatura < 0 || Temperatura > 15) throw Exception("Temperatura deve ser de 0 a 15");
  return "DENSITY " + Int(Temperatura);
}

std::string TVozuETQTspl::ComandoPaginaDeCodigo() {
  // Indexed by the enum's ordinal, so the entries must stay in the enum's order and a new
  // enumerator needs an entry here.
  static constexpr const char* kPaginas[] = {"437", "437", "850", "852", "860", "1250", "1252"};
  return std::string("CODEPAGE ") + kPaginas[std::size_t(PaginaDeCodigo)];
}

std::string TVozuETQTspl::ComandoVelocidade() {
  // Zero or less means no speed was chosen: the command is left out and the printer keeps its own
  // speed. Values such as 7, 9 and 11 are missing from the list below and throw.
  if (Velocidade <= 0) return "";
  static constexpr int32_t kPermitidas[] = {1, 2, 3, 4, 5, 6, 8, 10, 12};
  if (std::find(std::begin(kPermitidas), std::end(kPermitidas), Velocidade) == std::end(kPermitidas))
    throw Exception("Velocidade inválida. Valores permitidos: 1,2,3,4,5,6,8,10,12");
  return "SPEED " + Int(Velocidade);
}

std::string TVozuETQTspl::ComandoCopias(int32_t NumCopias) {
  VerificarLimiteCopias(NumCopias);
  return "PRINT " + Int(NumCopias);
}

// Wraps the text in quotes and escapes inner ones: a"b becomes "a\["]b". Empty text gives a pair
// of quotes.
std::string TVozuETQTspl::FormatarTexto(const std::string& aTexto) {
  // Line breaks end the command; every quote not already escaped is escaped.
  std::string r = "\"";
  for (std::size_t i = 0; i < aTexto.size(); ++i) {
    const char c = aTexto[i];
    if (c == '\r' || c == '\n') continue;
    // An escape already present is copied whole; otherwise the quote inside it would be escaped a
    // second time.
    if (aTexto.compare(i, kEscapeAspas.size(), kEscapeAspas) == 0) {
      r += kEscapeAspas;
      // One less than the length, because the loop's own increment moves past the last character.
      i += kEscapeAspas.size() - 1;
    } else if (c == '"') {
      r += kEscapeAspas;
    } else {
      r += c;
    }
  }
  return r + "\"";
}

// Takes vertical first but writes horizontal first, since TSPL coordinates are x,y.
std::string TVozuETQTspl::ConverterCoordenadas(int32_t aVertical, int32_t aHorizontal) {
  return Int(Dots(aHorizontal)) + "," + Int(Dots(aVertical));
}

std::string TVozuETQTspl::ComandoImprimirTexto(TVozuETQOrientacao aOrientacao, const std::string& aFonte,
                                               int32_t aMultHorizontal, int32_t aMultVertical, int32_t aVertical,
                                               int32_t aHorizontal, const std::string& aTexto, int32_t,
                                               bool aImprimirReverso) {
  const int32_t x = Dots(aHorizontal);
  const int32_t y = Dots(aVertical);
  std::string r = "TEXT " + Int(x) + "," + Int(y) + ",\"" + ConverterFonte(aFonte) + "\"," +
                  ConverterOrientacao(aOrientacao) + "," + ConverterMultiplicador(aMultHorizontal) + "," +
                  ConverterMultiplicador(aMultVertical) + "," + FormatarTexto(aTexto);
  // TSPL reverses an area already drawn, so REVERSE must follow TEXT. The box starts slightly left
  // of and above the text and is larger than the estimate: "ABCD" in font 2 at x=100, y=50 gives
  // REVERSE 97,49,75,16.
  if (aImprimirReverso) {
    const int32_t w = CalcularLarguraTexto(aTexto, aFonte, aMultHorizontal) + 8;
    const int32_t h = CalcularAlturaTexto(aFonte, aMultVertical) + 3;
    r += "\nREVERSE " + Int(x - 3) + "," + Int(y - 1) + "," + Int(w) + "," + Int(h);
  }
  return r;
}

std::string TVozuETQTspl::ConverterTipoBarras(TVozuTipoCodBarra TipoBarras) {
  // Indexed by the enum's ordinal. An empty entry marks a type without a code here, and an ordinal
  // past the table also gives an empty string.
  static constexpr const char* kCodigos[] = {"EAN13", "EAN8", "", "25", "128", "39", "93", "UPCA", "CODA", "MSI", ""};
  const auto i = std::size_t(TipoBarras);
  return i < std::size(kCodigos) ? kCodigos[i] : "";
}

std::string TVozuETQTspl::ComandoImprimirBarras(TVozuETQOrientacao aOrientacao, const std::string& aTipoBarras,
                                                int32_t aBarraLarga, int32_t aBarraFina, int32_t aVertical,
                                                int32_t aHorizontal, const std::string& aTexto, int32_t aAlturaBarras,
                                                TVozuETQBarraExibeCodigo aExibeCodigo) {
  // Runs before the general check in ConverterLarguraBarras, so the type's narrower limits are
  // reported first.
  VerificarLimiteBarraFina(aTipoBarras, aBarraFina);
  return "BARCODE " + ConverterCoordenadas(aVertical, aHorizontal) + ",\"" + aTipoBarras + "\"," +
         Int(Dots(aAlturaBarras)) + "," + (aExibeCodigo == TVozuETQBarraExibeCodigo::becSIM ? "1" : "0") + "," +
         ConverterOrientacao(aOrientacao) + "," + ConverterLarguraBarras(aBarraLarga, aBarraFina) + "," +
         FormatarTexto(aTexto);
}

std::string TVozuETQTspl::ComandoImprimirQRCode(int32_t aVertical, int32_t aHorizontal, const std::string& aTexto,
                                                int32_t aLarguraModulo, int32_t aErrorLevel, int32_t) {
  // The error-correction position takes a level letter.
  return "QRCODE " + ConverterCoordenadas(aVertical, aHorizontal) + "," + ConverterQRCodeErrorLevel(aErrorLevel) + "," +
         Int(aLarguraModulo) + ",A,0," + FormatarTexto(aTexto);
}

std::string TVozuETQTspl::ComandoImprimirLinha(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                               int32_t aAltura) {
  // The size reuses the coordinate helper: passing height as vertical and width as horizontal
  // yields "width,height", the order BAR expects.
  return "BAR " + ConverterCoordenadas(aVertical, aHorizontal) + "," + ConverterCoordenadas(aAltura, aLargura);
}

std::string TVozuETQTspl::ComandoImprimirCaixa(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                               int32_t aAltura, int32_t aEspVertical, int32_t aEspHorizontal,
                                               int32_t) {
  // BOX takes the opposite corner, not a size, so the extents are added to the origin before
  // conversion. A single thickness is available: the larger of the two is used, and at least 1
  // dot, so a thin border cannot round down to nothing.
  return "BOX " + ConverterCoordenadas(aVertical, aHorizontal) + "," +
         ConverterCoordenadas(aVertical + aAltura, aHorizontal + aLargura) + "," +
         Int(std::max(Dots(std::max(aEspVertical, aEspHorizontal)), 1));
}

std::string TVozuETQTspl::ComandoImprimirImagem(int32_t, int32_t aVertical, int32_t aHorizontal,
                                                const std::string& aNomeImagem) {
  return "PUTPCX " + ConverterCoordenadas(aVertical, aHorizontal) + ",\"" + AjustarNomeArquivoImagem(aNomeImagem) +
         "\"";
}

std::string TVozuETQTspl::ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool,
                                                const std::string& aTipo) {
  // An empty type counts as PCX, and a longer one is cut to its last three characters, so ".pcx"
  // is accepted as "PCX".
  const std::string tipo =
      aTipo.empty() ? "PCX" : vero::rtl::UpperCase(aTipo.size() > 3 ? aTipo.substr(aTipo.size() - 3) : aTipo);
  if (tipo != "PCX" || !ImagemEhPCX(aStream, true)) throw Exception("Imagem não é PCX Monocromática");
  // The shortened name goes back to the caller through the reference, so it can see the name the
  // file has on the printer.
  aNomeImagem = AjustarNomeArquivoImagem(aNomeImagem);
  // KILL comes first so that an earlier file of that name is removed before the download. The byte
  // count tells the printer where the raw image data ends, as that data may itself contain line
  // breaks or quotes.
  return "KILL F,\"" + aNomeImagem + "\"\nDOWNLOAD F,\"" + aNomeImagem + "\"," + Int(int64_t(aStream.size())) + "," +
         aStream + "\n";
}

std::string TVozuETQTspl::ComandoApagarImagem(const std::string& NomeImagem) {
  // The wildcard is handled apart because the name helper keeps only alphanumeric characters and
  // would strip the asterisk.
  if (NomeImagem == "*") return "KILL F,\"*\"\n";
  return "KILL F,\"" + AjustarNomeArquivoImagem(NomeImagem) + "\"\n";
}

}  // namespace vero::devices
