#pragma once
// Sees the look-ups of the INI files of its thread while set: the
// reference generator lists what a document reader asks for this way.

#include <string_view>

namespace vero::rtl {

class IObservadorIni {
 public:
  virtual ~IObservadorIni() = default;
  virtual void ChaveLida(std::string_view section, std::string_view ident) = 0;
  virtual void SecaoConsultada(std::string_view section) = 0;
};
// The thread's observer, or none (null); gives the one it replaces.
IObservadorIni* DefinirObservadorIni(IObservadorIni* observador);

}  // namespace vero::rtl
