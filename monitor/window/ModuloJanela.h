#pragma once
// The window layer in a module of its own (vero_janela.so), opened only when
// the program runs with a window: headless, Qt and the libraries it pulls in
// are never mapped. The module's code calls the program's own, which the
// executable exports to it.

extern "C" {

// The process's end as the executable holds it: its exit() is the one every
// library calls, and it asks desvio first while one is set. A desvio that
// takes the end over does not return; the C library's exit is sair.
typedef void (*VeroDesvioSaida)(int codigo);
struct VeroSaida {
  void (*desviar)(VeroDesvioSaida desvio);  // nullptr to stop
  void (*sair)(int codigo);                  // does not return
};

// Runs the monitor windowed until it is closed; the process's exit code.
typedef int (*VeroJanelaExecutar)(int argc, char** argv, const VeroSaida* saida);

}

#define VERO_JANELA_MODULO "vero_janela.so"
#define VERO_JANELA_SIMBOLO "vero_janela_executar"
