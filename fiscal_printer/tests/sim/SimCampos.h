#pragma once
// Field helpers the simulated printers share when they build answers and
// read commands.

#include <cstdint>
#include <string>

namespace vero::fiscal_printer::sim {

// The last ATam digits of |AValor|, zero-padded on the left.
inline std::string Digitos(int64_t AValor, int ATam) {
  std::string s = std::to_string(AValor < 0 ? -AValor : AValor);
  if (static_cast<int>(s.size()) < ATam) s.insert(0, static_cast<size_t>(ATam) - s.size(), '0');
  return s.substr(s.size() - static_cast<size_t>(ATam));
}

// ATexto cut or blank-padded on the right to ATam characters.
inline std::string Preenche(const std::string& ATexto, size_t ATam) {
  std::string r = ATexto.substr(0, ATam);
  r.resize(ATam, ' ');
  return r;
}

// ATexto without its leading and trailing blanks.
inline std::string Apara(const std::string& ATexto) {
  const size_t a = ATexto.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return ATexto.substr(a, ATexto.find_last_not_of(' ') - a + 1);
}

// A digit field at APos (0-based) of ATam characters; a short command or a
// character that is no digit throws TCampoInvalido, which the codec answers
// with its printer's own code.
struct TCampoInvalido {};
inline int64_t NumCampo(const std::string& ATexto, size_t APos, size_t ATam) {
  if (ATexto.size() < APos + ATam) throw TCampoInvalido{};
  int64_t v = 0;
  for (size_t i = APos; i < APos + ATam; ++i) {
    if (ATexto[i] < '0' || ATexto[i] > '9') throw TCampoInvalido{};
    v = v * 10 + (ATexto[i] - '0');
  }
  return v;
}

}  // namespace vero::fiscal_printer::sim
