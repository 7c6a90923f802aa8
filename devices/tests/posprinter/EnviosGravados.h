#pragma once
// A POS printer whose sends are kept instead of written, for the tests of
// what prints on it.

#include <string>
#include <vector>

#include "devices/posprinter/VozuPosPrinter.h"

namespace vero::devices::test {

// On the null port, every send recorded in AEnviados and taken as written.
inline void GravarEnvios(TVozuPosPrinter& APrinter, std::vector<std::string>& AEnviados) {
  APrinter.SetPorta("NULL");
  APrinter.OnEnviarStringDevice = [&AEnviados](const std::string& s, bool& tratado) {
    AEnviados.push_back(s);
    tratado = true;
  };
}

// Whether any of the lines holds ATrecho.
inline bool Contem(const std::vector<std::string>& ALinhas, const std::string& ATrecho) {
  for (const auto& l : ALinhas)
    if (l.find(ATrecho) != std::string::npos) return true;
  return false;
}

}  // namespace vero::devices::test
