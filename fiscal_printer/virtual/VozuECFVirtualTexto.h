#pragma once
// The number and field forms of the software printer's memory file, shared
// by the coupon and the driver. Amounts are written with a point whatever
// the process's separator and read back with either, so a memory file
// survives a change of regional settings.

#include <string>
#include <vector>

#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer::virtual_ {

inline std::string NumeroTexto(double AValor) {
  return vero::rtl::FloatToStr(AValor, vero::rtl::TFormatSettings::Invariant());
}

// Raises the conversion error on a text that is no number.
inline double TextoNumero(const std::string& ATexto) {
  std::string t = ATexto;
  for (char& c : t)
    if (c == ',') c = '.';
  return vero::rtl::StrToFloat(t, vero::rtl::TFormatSettings::Invariant());
}

inline bool TentaTextoNumero(const std::string& ATexto, double& AValor) {
  std::string t = ATexto;
  for (char& c : t)
    if (c == ',') c = '.';
  return vero::rtl::TryStrToFloat(t, AValor, vero::rtl::TFormatSettings::Invariant());
}

// The fields of a record text: each field ends at a "|"; a last piece
// without its "|" counts only when it is not empty.
inline std::vector<std::string> CamposRegistro(const std::string& ATexto) {
  std::vector<std::string> campos;
  size_t inicio = 0;
  for (;;) {
    const size_t p = ATexto.find('|', inicio);
    if (p == std::string::npos) {
      if (inicio < ATexto.size()) campos.push_back(ATexto.substr(inicio));
      break;
    }
    campos.push_back(ATexto.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return campos;
}

// A section key: the position zero-padded to ALargura digits and never cut,
// so position 100 is "100" and does not fall on "10".
inline std::string ChaveINI(int APosicao, int ALargura) {
  std::string s = std::to_string(APosicao);
  if (static_cast<int>(s.size()) < ALargura) s.insert(0, static_cast<size_t>(ALargura) - s.size(), '0');
  return s;
}

inline std::string JuntaCampos(std::initializer_list<std::string> ACampos) {
  std::string s;
  for (const auto& c : ACampos) s += c + "|";
  return s;
}

}  // namespace vero::fiscal_printer::virtual_
