#include "documents/core/xml/FormatoCampo.h"

#include <cmath>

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

std::string Zeros(std::string texto, int minimo) {
  const int falta = minimo - TamanhoCampo(texto);
  if (falta > 0) texto.insert(0, static_cast<size_t>(falta), '0');
  return texto;
}

std::string Dois(int v) { return vero::rtl::Format("%.2d", {v}); }

std::string TextoData(vero::rtl::TDateTime v, std::string_view sep, bool br) {
  int a, m, d;
  vero::rtl::DecodeDate(v, a, m, d);
  const std::string ano = vero::rtl::Format("%.4d", {a});
  if (br) return Dois(d) + std::string(sep) + Dois(m) + std::string(sep) + ano;
  return ano + std::string(sep) + Dois(m) + std::string(sep) + Dois(d);
}

std::string TextoHora(vero::rtl::TDateTime v, std::string_view sep) {
  int h, n, s, z;
  vero::rtl::DecodeTime(v, h, n, s, z);
  return Dois(h) + std::string(sep) + Dois(n) + std::string(sep) + Dois(s);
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
      r.Texto = vero::rtl::Trim(Valor.AsString());
      r.Vazio = r.Texto.empty();
      break;
    case R::rfTextoOriginal:
      r.Texto = Valor.AsString();
      r.Vazio = r.Texto.empty();
      break;
    case R::rfTextoNumerico:
      r.Texto = vero::rtl::Trim(Valor.AsString());
      r.Vazio = r.Texto.empty();
      r.Texto = Zeros(r.Texto, Minimo);
      break;
    case R::rfEspecial:
      r.Texto = vero::rtl::Trim(Valor.AsString());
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
      r.Texto = Regra.Regra == R::rfDataHora ? TextoData(v, "-", false) + "T" + TextoHora(v, ":")
                                             : TextoData(v, "", false) + TextoHora(v, "");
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
