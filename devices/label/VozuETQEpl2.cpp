/*
 * Builds EPL2 printer commands as strings, from settings held by the base class and from call
 * arguments; the strings are returned, not sent. Helpers in the unnamed namespace check ranges and
 * throw, so a caller gets a complete command or an exception. Positions and sizes pass through
 * Dots, and printed data passes through FormatarTexto, which quotes and escapes it. Image names go
 * through one shared adjustment, so storing, printing and deleting a single image agree on its
 * name.
 */
#include "devices/label/VozuETQEpl2.h"

#include <algorithm>

#include "devices/label/VozuETQImagem.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::devices {

namespace {

using vero::rtl::Exception;
std::string Int(int64_t v) { return vero::rtl::IntToStr(v); }

std::string ConverterOrientacao(TVozuETQOrientacao o) {
  switch (o) {
    case TVozuETQOrientacao::or270: return "3";
    case TVozuETQOrientacao::or180: return "2";
    case TVozuETQOrientacao::or90: return "1";
    default: return "0";
  }
}

std::string ConverterMultiplicador(int32_t v) {
  if (v < 1 || v > 24) throw Exception("Multiplicador deve ser de 1 a 24");
  return Int(v);
}

// Looks at the first character alone; an empty name and "0" both give font 3. Font 5 changes
// aTexto to upper case in place, so this must run before the text is quoted.
std::string ConverterFonte(const std::string& aFonte, std::string& aTexto) {
  const char f = aFonte.empty() ? '3' : aFonte[0];
  if (f < '0' || f > '5') throw Exception("Fonte deve ser de \"0\" a \"5\"");
  if (f == '5') aTexto = vero::rtl::UpperCase(aTexto);
  return f == '0' ? "3" : std::string(1, f);
}

// The thin bar is written first although it is the second parameter: wide 4 and thin 2 give "2,4".
// Equal widths pass.
std::string ConverterLarguraBarras(int32_t aBarraLarga, int32_t aBarraFina) {
  if (aBarraFina < 1 || aBarraFina > 10) throw Exception("Barra Fina deve ser de 1 a 10");
  if (aBarraLarga < 2 || aBarraLarga > 30) throw Exception("Barra Larga deve ser de 2 a 30");
  if (aBarraFina > aBarraLarga) throw Exception("Barra Fina deve ser inferior ou Igual a Barra Larga");
  return Int(aBarraFina) + "," + Int(aBarraLarga);
}

void VerificarLimiteBarraFina(const std::string& aTipoBarras, int32_t aBarraFina) {
  int32_t min = 1, max = 10;
  // The empty type is ruled out first because a search for an empty string succeeds at position 0
  // and would narrow the range.
  if (!aTipoBarras.empty() &&
      std::string("E80;E82;E85;E30;E32;E35;UA0;UA2;UA5;UE0;UE2;UE5;2G").find(aTipoBarras) != std::string::npos) {
    // For 2G the range becomes 3 to 4, for E30 it becomes 2 to 4, so a thin bar of 5 fails for
    // both although the general limit is 10.
    min = aTipoBarras == "2G" ? 3 : 2;
    max = 4;
  }
  if (aBarraFina < min || aBarraFina > max)
    throw Exception(vero::rtl::Format("Barra Fina para o Cod.Barras %s deve ser de %d a %d", {aTipoBarras, min, max}));
}

std::string AjustarNomeArquivoImagem(const std::string& aNome) {
  // Cleaning comes before the cut, so characters that are removed do not use up any of the eight
  // positions.
  return vero::rtl::UpperCase(vero::foundation::OnlyAlphaNum(aNome).substr(0, 8));
}

// A text already quoted is whole when it ends in its own closing quote and
// every quote between is escaped.
bool JaEntreAspas(const std::string& t) {
  // A lone quote is both first and last character, hence the length test.
  if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
  for (std::size_t i = 1; i + 1 < t.size(); ++i) {
    if (t[i] == '\\') {
      // Steps over the escaped character. In "a\" the step lands on the final quote, which is then
      // data and closes nothing, so the text counts as unquoted.
      ++i;
      if (i + 1 >= t.size()) return false;  // the escape would eat the closing quote
    } else if (t[i] == '"') {
      return false;
    }
  }
  return true;
}

}  // namespace

TVozuETQEpl2::TVozuETQEpl2(TVozuETQ* AOwner) : TVozuETQClass(AOwner) {
  Unidade = TVozuETQUnidade::etqDots;
  ModeloStr = "EPL2";
  MaxCopias = 65535;
}

std::string TVozuETQEpl2::ComandoBackFeed() {
  switch (BackFeed) {
    case TVozuETQBackFeed::bfOn: return "JF";
    case TVozuETQBackFeed::bfOff: return "JB";
    default: return "";
  }
}

std::string TVozuETQEpl2::ComandoTemperatura() {
  if (Temperatura < 0 || Temperatura > 15) throw Exception("Temperatura deve ser de 0 a 15");
  return "D" + Int(Temperatura);
}

std::string TVozuETQEpl2::ComandoPaginaDeCodigo() {
  // Indexed by the enum's ordinal: entries must keep the order and number of its values. The empty
  // first entry yields no command.
  static constexpr const char* kPaginas[] = {"", "8,0,001", "8,1,001", "8,2,001", "8,3,001", "8,B,001", "8,A,001"};
  const std::string c = kPaginas[std::size_t(PaginaDeCodigo)];
  return c.empty() ? "" : "I" + c;
}

std::string TVozuETQEpl2::ComandoVelocidade() {
  // A negative speed means no command, while 0 is a real speed and gives "S0".
  if (Velocidade < 0) return "";
  if (Velocidade > 6) throw Exception("Velocidade deve ser de 0 a 6");
  return "S" + Int(Velocidade);
}

std::string TVozuETQEpl2::ComandoCopias(int32_t NumCopias) {
  VerificarLimiteCopias(NumCopias);
  return "P" + Int(NumCopias);
}

std::string TVozuETQEpl2::FormatarTexto(const std::string& aTexto) {
  // A line break would end the command in the middle of its data.
  std::string t = aTexto;
  // Done before the quote test, so a quoted text followed by a line break is still recognised as
  // quoted.
  std::erase_if(t, [](char c) { return c == '\r' || c == '\n'; });
  // Text that is already quoted and escaped goes out as it is; quoting it again would print the
  // quotes and backslashes.
  if (JaEntreAspas(t)) return t;
  std::string r = "\"";
  for (char c : t) {
    if (c == '\\')
      r += "\\\\";
    else if (c == '"')
      r += "\\\"";
    else
      r += c;
  }
  return r + "\"";
}

// Horizontal comes first in the output, the reverse of the parameter order. Lines and boxes reuse
// this for sizes and corners, passing height as vertical and width as horizontal.
std::string TVozuETQEpl2::ConverterCoordenadas(int32_t aVertical, int32_t aHorizontal) {
  return Int(Dots(aHorizontal)) + "," + Int(Dots(aVertical));
}

std::string TVozuETQEpl2::ComandoImprimirTexto(TVozuETQOrientacao aOrientacao, const std::string& aFonte,
                                               int32_t aMultHorizontal, int32_t aMultVertical, int32_t aVertical,
                                               int32_t aHorizontal, const std::string& aTexto, int32_t,
                                               bool aImprimirReverso) {
  std::string texto = aTexto;
  // Must stay ahead of the return expression: it may turn texto to upper case, and FormatarTexto
  // has to see the result.
  const std::string fonte = ConverterFonte(aFonte, texto);
  return "A" + ConverterCoordenadas(aVertical, aHorizontal) + "," + ConverterOrientacao(aOrientacao) + "," + fonte +
         "," + ConverterMultiplicador(aMultHorizontal) + "," + ConverterMultiplicador(aMultVertical) + "," +
         (aImprimirReverso ? "R" : "N") + "," + FormatarTexto(texto);
}

std::string TVozuETQEpl2::ConverterTipoBarras(TVozuTipoCodBarra TipoBarras) {
  // Follows the enum's order. An empty entry marks a type without a code here, and an ordinal past
  // the table also gives an empty string.
  static constexpr const char* kCodigos[] = {"E30", "E80", "", "2", "1", "3", "9", "UA0", "K", "L", ""};
  const auto i = std::size_t(TipoBarras);
  return i < std::size(kCodigos) ? kCodigos[i] : "";
}

std::string TVozuETQEpl2::ComandoImprimirBarras(TVozuETQOrientacao aOrientacao, const std::string& aTipoBarras,
                                                int32_t aBarraLarga, int32_t aBarraFina, int32_t aVertical,
                                                int32_t aHorizontal, const std::string& aTexto, int32_t aAlturaBarras,
                                                TVozuETQBarraExibeCodigo aExibeCodigo) {
  // Limits that depend on the type come first; ConverterLarguraBarras then checks the wide bar and
  // the relation between the two.
  VerificarLimiteBarraFina(aTipoBarras, aBarraFina);
  return "B" + ConverterCoordenadas(aVertical, aHorizontal) + "," + ConverterOrientacao(aOrientacao) + "," +
         aTipoBarras + "," + ConverterLarguraBarras(aBarraLarga, aBarraFina) + "," + Int(Dots(aAlturaBarras)) + "," +
         (aExibeCodigo == TVozuETQBarraExibeCodigo::becSIM ? "B" : "N") + "," + FormatarTexto(aTexto);
}

std::string TVozuETQEpl2::ComandoImprimirQRCode(int32_t aVertical, int32_t aHorizontal, const std::string& aTexto,
                                                int32_t aLarguraModulo, int32_t aErrorLevel, int32_t aTipo) {
  // With positions already in dots, vertical 10, horizontal 20, type 2 and module 4 start the
  // command as "b20,10,Q,m2,s4,e".
  return "b" + ConverterCoordenadas(aVertical, aHorizontal) + ",Q,m" + Int(aTipo) + ",s" + Int(aLarguraModulo) +
         ",e" + ConverterQRCodeErrorLevel(aErrorLevel) + ",iA," + FormatarTexto(aTexto);
}

std::string TVozuETQEpl2::ComandoImprimirLinha(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                               int32_t aAltura) {
  return "LO" + ConverterCoordenadas(aVertical, aHorizontal) + "," + ConverterCoordenadas(aAltura, aLargura);
}

std::string TVozuETQEpl2::ComandoImprimirCaixa(int32_t aVertical, int32_t aHorizontal, int32_t aLargura,
                                               int32_t aAltura, int32_t aEspVertical, int32_t aEspHorizontal,
                                               int32_t) {
  // The command has one thickness, so the larger of the two is used, raised to 1 dot if it
  // converts to less. It also wants the opposite corner, not a size: top 10 with height 50 ends at
  // 60. The sums are made in the caller's unit, before conversion.
  return "X" + ConverterCoordenadas(aVertical, aHorizontal) + "," +
         Int(std::max(Dots(std::max(aEspVertical, aEspHorizontal)), 1)) + "," +
         ConverterCoordenadas(aVertical + aAltura, aHorizontal + aLargura);
}

std::string TVozuETQEpl2::ComandoImprimirImagem(int32_t, int32_t aVertical, int32_t aHorizontal,
                                                const std::string& aNomeImagem) {
  return "GG" + ConverterCoordenadas(aVertical, aHorizontal) + ",\"" + AjustarNomeArquivoImagem(aNomeImagem) + "\"";
}

std::string TVozuETQEpl2::ComandoCarregarImagem(const std::string& aStream, std::string& aNomeImagem, bool,
                                                const std::string& aTipo) {
  // Keeps the last three characters, so "pcx", ".pcx" and "image/pcx" all become "PCX"; an empty
  // type counts as PCX.
  const std::string tipo =
      aTipo.empty() ? "PCX" : vero::rtl::UpperCase(aTipo.size() > 3 ? aTipo.substr(aTipo.size() - 3) : aTipo);
  if (tipo != "PCX" || !ImagemEhPCX(aStream, true)) throw Exception("Imagem não é PCX Monocromática");
  // Changed in the caller's variable, after the format check, so a refused image leaves the name
  // as it was.
  aNomeImagem = AjustarNomeArquivoImagem(aNomeImagem);
  const std::string apaga = "GK\"" + aNomeImagem + "\"\n";
  // The old image is deleted before the new one is stored under its name. The number is the byte
  // count of the data that follows the line break, so those bytes must go out unaltered.
  return apaga + apaga + "GM\"" + aNomeImagem + "\"" + Int(int64_t(aStream.size())) + "\n" + aStream;
}

std::string TVozuETQEpl2::ComandoApagarImagem(const std::string& NomeImagem) {
  // Tested on the raw name, because the star is not alphanumeric and would not survive the name
  // adjustment.
  if (NomeImagem == "*") return "GK\"*\"\n";
  const std::string apaga = "GK\"" + AjustarNomeArquivoImagem(NomeImagem) + "\"\n";
  return apaga + apaga;
}

}  // namespace vero::devices
