#include "documents/core/xml/FormatoCampo.h"

#include <cmath>

#include "foundation/runtime/Aparado.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

using R = TRegraFormato;

// By code, 0 to 25.
constexpr TRegrasCampo kRegrasXmlWriter = {{
    {R::rfTexto, 0},             // fcTexto
    {R::rfInteiro, 0},           // fcInteiro
    {R::rfInteiro64, 0},         // fcInteiro64
    {R::rfData, 0},              // fcData
    {R::rfDataHora, 0},          // fcDataHora
    {R::rfEspecial, 0},          // fcEspecial
    {R::rfNenhuma, 0},           // fcDecimal1
    {R::rfDecimal, 2},           // fcDecimal2
    {R::rfDecimal, 3},           // fcDecimal3
    {R::rfDecimal, 4},           // fcDecimal4
    {R::rfDecimal, 5},           // fcDecimal5
    {R::rfDecimal, 6},           // fcDecimal6
    {R::rfDecimal, 7},           // fcDecimal7
    {R::rfDecimal, 8},           // fcDecimal8
    {R::rfDecimal, 10},          // fcDecimal10
    {R::rfHora, 0},              // fcHora
    {R::rfDataCompacta, 0},      // fcDataCompacta
    {R::rfHoraCompacta, 0},      // fcHoraCompacta
    {R::rfDataBr, 0},            // fcDataBr
    {R::rfNenhuma, 0},           // fcDataHoraCompacta
    {R::rfBooleano, 0},          // fcBooleano
    {R::rfTextoOriginal, 0},     // fcTextoOriginal
    {R::rfTextoNumerico, 0},     // fcTextoNumerico
    {R::rfNenhuma, 0},           // fcDataEUA
    {R::rfNenhuma, 0},           // fcLogico
    {R::rfNenhuma, 0},           // fcDataBrCompacta
}};

constexpr TRegrasCampo kRegrasGerador = {{
    {R::rfTexto, 0},             // fcTexto
    {R::rfInteiro, 0},           // fcInteiro
    {R::rfInteiro64, 0},         // fcInteiro64
    {R::rfData, 0},              // fcData
    {R::rfDataHora, 0},          // fcDataHora
    {R::rfEspecial, 0},          // fcEspecial
    {R::rfDecimal, 1},           // fcDecimal1
    {R::rfDecimal, 2},           // fcDecimal2
    {R::rfDecimal, 3},           // fcDecimal3
    {R::rfDecimal, 4},           // fcDecimal4
    {R::rfDecimal, 5},           // fcDecimal5
    {R::rfDecimal, 6},           // fcDecimal6
    {R::rfNenhuma, 0},           // fcDecimal7
    {R::rfDecimal, 8},           // fcDecimal8
    {R::rfDecimal, 10},          // fcDecimal10
    {R::rfHora, 0},              // fcHora
    {R::rfDataCompacta, 0},      // fcDataCompacta
    {R::rfHoraCompacta, 0},      // fcHoraCompacta
    {R::rfDataBr, 0},            // fcDataBr
    {R::rfDataHoraCompacta, 0},  // fcDataHoraCompacta
    {R::rfNenhuma, 0},           // fcBooleano
    {R::rfTextoOriginal, 0},     // fcTextoOriginal
    {R::rfTextoNumerico, 0},     // fcTextoNumerico
    {R::rfNenhuma, 0},           // fcDataEUA
    {R::rfBooleano, 0},          // fcLogico
    {R::rfNenhuma, 0},           // fcDataBrCompacta
}};

using vero::rtl::Aparado;

// The value's text, trimmed or not, with one copy at most.
std::string TextoDoValor(const TVariant& Valor, bool aparar) {
  std::string_view t;
  if (Valor.VerTexto(t)) return std::string(aparar ? Aparado(t) : t);
  return aparar ? vero::rtl::Trim(Valor.AsString()) : Valor.AsString();
}

std::string Zeros(std::string texto, int minimo) {
  const int falta = minimo - TamanhoCampo(texto);
  if (falta > 0) texto.insert(0, static_cast<size_t>(falta), '0');
  return texto;
}

// Zero-padded to at least `digitos`, as "%.Nd" writes it; the usual
// non-negative values digit by digit, as every date field of a document
// passes here.
void Digitos(std::string& r, int v, int digitos) {
  if (v < 0 || (digitos == 2 && v > 99) || v > 9999) {
    r += vero::rtl::Format(digitos == 2 ? "%.2d" : "%.4d", {v});
    return;
  }
  if (digitos == 4) {
    r += static_cast<char>('0' + v / 1000);
    r += static_cast<char>('0' + v / 100 % 10);
  }
  r += static_cast<char>('0' + v / 10 % 10);
  r += static_cast<char>('0' + v % 10);
}

void AnexarData(std::string& r, vero::rtl::TDateTime v, std::string_view sep, bool br) {
  int a, m, d;
  vero::rtl::DecodeDate(v, a, m, d);
  Digitos(r, br ? d : a, br ? 2 : 4);
  r += sep;
  Digitos(r, m, 2);
  r += sep;
  Digitos(r, br ? a : d, br ? 4 : 2);
}

void AnexarHora(std::string& r, vero::rtl::TDateTime v, std::string_view sep) {
  int h, n, s, z;
  vero::rtl::DecodeTime(v, h, n, s, z);
  Digitos(r, h, 2);
  r += sep;
  Digitos(r, n, 2);
  r += sep;
  Digitos(r, s, 2);
}

std::string TextoData(vero::rtl::TDateTime v, std::string_view sep, bool br) {
  std::string r;
  r.reserve(10);
  AnexarData(r, v, sep, br);
  return r;
}

std::string TextoHora(vero::rtl::TDateTime v, std::string_view sep) {
  std::string r;
  r.reserve(8);
  AnexarHora(r, v, sep);
  return r;
}

bool DataZero(vero::rtl::TDateTime v) { return std::trunc(v) == 0; }

bool HoraZero(vero::rtl::TDateTime v) {
  int h, n, s, z;
  vero::rtl::DecodeTime(v, h, n, s, z);
  return h == 0 && n == 0 && s == 0;
}

}  // namespace

bool FormatoDecimal(TFormatoCampo Tipo) {
  return Tipo >= TFormatoCampo::fcDecimal1 && Tipo <= TFormatoCampo::fcDecimal10;
}

int DecimaisDoFormato(TFormatoCampo Tipo) {
  static constexpr int kDecimais[] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
  return FormatoDecimal(Tipo) ? kDecimais[static_cast<int>(Tipo) - static_cast<int>(TFormatoCampo::fcDecimal1)] : 0;
}

const TRegrasCampo& RegrasXmlWriter() { return kRegrasXmlWriter; }

const TRegrasCampo& RegrasGerador() { return kRegrasGerador; }

int TamanhoCampo(std::string_view Texto) { return vero::foundation::LengthNativeString(Texto); }

TCampoFormatado FormatarCampo(const TRegraCampo& Regra, const TVariant& Valor, int Minimo, int Maximo,
                              int Ocorrencias, char DecimalChar, bool SuprimirDecimais) {
  TCampoFormatado r;
  r.Minimo = Minimo;
  r.Maximo = Maximo;
  switch (Regra.Regra) {
    case R::rfNenhuma: break;
    case R::rfTexto:
      r.Texto = TextoDoValor(Valor, true);
      r.Vazio = r.Texto.empty();
      break;
    case R::rfTextoOriginal:
      r.Texto = TextoDoValor(Valor, false);
      r.Vazio = r.Texto.empty();
      break;
    case R::rfTextoNumerico:
      r.Texto = TextoDoValor(Valor, true);
      r.Vazio = r.Texto.empty();
      r.Texto = Zeros(r.Texto, Minimo);
      break;
    case R::rfEspecial:
      r.Texto = TextoDoValor(Valor, true);
      r.Vazio = r.Texto.empty();
      r.Invalido = !vero::foundation::TextoSoDigitos(r.Texto);
      break;
    case R::rfInteiro:
    case R::rfInteiro64:
      r.Texto = vero::rtl::IntToStr(Regra.Regra == R::rfInteiro ? Valor.AsInteger() : Valor.AsInt64());
      r.Vazio = r.Texto == "0" && Ocorrencias == 0;
      r.Texto = Zeros(r.Texto, Minimo);
      break;
    case R::rfData:
    case R::rfDataCompacta:
    case R::rfDataBr: {
      const auto v = Valor.AsDateTime();
      r.Texto = Regra.Regra == R::rfData         ? TextoData(v, "-", false)
                : Regra.Regra == R::rfDataCompacta ? TextoData(v, "", false)
                                                   : TextoData(v, "/", true);
      r.Vazio = DataZero(v);
      break;
    }
    case R::rfDataHora:
    case R::rfDataHoraCompacta: {
      const auto v = Valor.AsDateTime();
      r.Texto.reserve(19);
      AnexarData(r.Texto, v, Regra.Regra == R::rfDataHora ? "-" : "", false);
      if (Regra.Regra == R::rfDataHora) r.Texto += 'T';
      AnexarHora(r.Texto, v, Regra.Regra == R::rfDataHora ? ":" : "");
      r.Vazio = DataZero(v);
      break;
    }
    case R::rfHora:
    case R::rfHoraCompacta: {
      const auto v = Valor.AsDateTime();
      r.Texto = TextoHora(v, Regra.Regra == R::rfHora ? ":" : "");
      r.Vazio = HoraZero(v);
      break;
    }
    case R::rfDecimal: {
      const double v = Valor.AsDouble();
      r.Vazio = v == 0 && Ocorrencias == 0;
      if (!SuprimirDecimais) {
        ++r.Minimo;
        ++r.Maximo;
      }
      if (SuprimirDecimais && v == std::trunc(v))
        r.Texto = vero::rtl::IntToStr(static_cast<int64_t>(std::nearbyint(v)));
      else
        r.Texto = vero::foundation::FloatToString(v, DecimalChar, "0." + std::string(Regra.Decimais, '0'));
      r.Texto = Zeros(r.Texto, r.Minimo);
      break;
    }
    case R::rfBooleano: r.Texto = Valor.AsBoolean() ? "true" : "false"; break;
  }
  return r;
}

}  // namespace vero::documents
