#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "foundation/runtime/Modulo.h"
#include "monitor/app/Programa.h"
#include "monitor/window/ModuloJanela.h"

namespace {

bool Definida(const char* nome) {
  const char* valor = std::getenv(nome);
  return valor != nullptr && *valor != '\0';
}

// With a display named (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set)
// and no "--headless" among the arguments.
bool ModoJanela(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--headless") == 0) return false;
  }
  return Definida("DISPLAY") || Definida("WAYLAND_DISPLAY") || Definida("QT_QPA_PLATFORM");
}

std::atomic<VeroDesvioSaida> gDesvio{nullptr};

void Desviar(VeroDesvioSaida desvio) { gDesvio.store(desvio); }

[[noreturn]] void Sair(int codigo) {
  using TExit = void (*)(int);
  static const TExit real = reinterpret_cast<TExit>(::dlsym(RTLD_NEXT, "exit"));
  if (real != nullptr) real(codigo);
  std::_Exit(codigo);
}

}  // namespace

// The executable's exit, exported, is the one the libraries call too: a
// display toolkit ends the whole process when its display goes away, and
// the window layer keeps the program serving instead.
extern "C" [[noreturn]] void exit(int codigo) noexcept {
  if (VeroDesvioSaida desvio = gDesvio.load()) desvio(codigo);
  Sair(codigo);
}

int main(int argc, char** argv) {
  if (vero::monitor::AjudaPedida(argc, argv)) return vero::monitor::MostrarAjuda(true);
  if (!ModoJanela(argc, argv)) return vero::monitor::ExecutarMonitor();
  VeroJanelaExecutar executar = nullptr;
  try {
    executar = reinterpret_cast<VeroJanelaExecutar>(vero::rtl::SimboloDoModulo(VERO_JANELA_MODULO, VERO_JANELA_SIMBOLO));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "VeroRevaruz: %s\n", e.what());
    return 1;
  }
  static const VeroSaida saida{Desviar, Sair};
  return executar(argc, argv, &saida);
}
