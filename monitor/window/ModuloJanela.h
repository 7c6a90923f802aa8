#pragma once
// The window layer in a module of its own (vero_janela.so), opened only when
// the program runs with a window: headless, Qt and the libraries it pulls in
// are never mapped. The module's code calls the program's own, which the
// executable exports to it.

extern "C" {

// Runs the monitor windowed until it is closed; the process's exit code.
typedef int (*VeroJanelaExecutar)(int argc, char** argv);

}

#define VERO_JANELA_MODULO "vero_janela.so"
#define VERO_JANELA_SIMBOLO "vero_janela_executar"
