#pragma once
// Helpers shared by the DataRegis driver's source files.

#include <cmath>
#include <string>

#include "fiscal_printer/base/VozuECFErro.h"

namespace vero::fiscal_printer::dataregis {

// Characters APos.. (1-based) of ATexto; what lies beyond its end is left out.
inline std::string Campo(const std::string& ATexto, size_t APos, size_t ATam) {
  if (APos < 1 || APos > ATexto.size()) return "";
  return ATexto.substr(APos - 1, ATam);
}

// The same, raising when the answer does not reach the field's end.
inline std::string CampoObrigatorio(const std::string& ATexto, size_t APos, size_t ATam) {
  if (APos < 1 || APos + ATam - 1 > ATexto.size())
    throw EVozuECFSemResposta("Resposta inválida");
  return ATexto.substr(APos - 1, ATam);
}

inline double ArredPar(double AValor, int ADecimais) {
  const double f = std::pow(10.0, ADecimais);
  return std::nearbyint(std::nearbyint(AValor * f * 1e6) / 1e6) / f;
}

}  // namespace vero::fiscal_printer::dataregis
