// The command parser on any line a client may send: it either raises the
// run time's exception or gives a permitted object in upper case and a
// method in lower case, and it never reads outside the line.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/command/VozuCmd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string linha(reinterpret_cast<const char*>(data), size);
  vero::monitor::TVozuCmd cmd;
  try {
    cmd.SetComando(linha);
  } catch (const vero::rtl::Exception&) {
    return 0;
  }
  if (cmd.Comando() != linha) std::abort();
  if (!vero::monitor::ObjetoPermitido(cmd.Objeto())) std::abort();
  if (cmd.Metodo().empty() || vero::rtl::LowerCase(cmd.Metodo()) != cmd.Metodo()) std::abort();
  // Parameters past the last one read as empty.
  if (!cmd.Params(cmd.Params().Count()).empty() || !cmd.Params(-1).empty()) std::abort();
  return 0;
}
