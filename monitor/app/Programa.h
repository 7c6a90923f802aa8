#pragma once
// The program's entry: the single-instance guard, the main window and its
// message loop, headless or on a desktop layer. SIGTERM and SIGINT end the
// program as the tray's "Encerrar" does.

#include <functional>
#include <memory>

namespace vero::monitor {

class TFrmVeroRevaruz;
class TUiHost;

// A desktop the program runs on instead of headless: its host draws what a
// person sees, and its loop drives the program's event loop on the main
// thread until that one is terminated.
class TAmbienteJanela {
 public:
  virtual ~TAmbienteJanela() = default;
  virtual TUiHost& Host() = 0;
  // The window is made: drawn from here on.
  virtual void Exibir(TFrmVeroRevaruz& janela) = 0;
  // Returns once EventLoop::Main() is terminated. A desktop that goes away
  // before turns its host to semTela and calls continuar, which serves the
  // program without a window to its end (as headless) and returns the
  // process's exit code; the desktop then ends the process itself.
  virtual void Executar(TUiHost& semTela, const std::function<int()>& continuar) = 0;
  // Before the window is freed: nothing may show it any longer.
  virtual void Liberar() = 0;
};

// Made once the stop signals are blocked, so that the desktop's own
// threads never take them.
using TCriarAmbienteJanela = std::function<std::unique_ptr<TAmbienteJanela>()>;

// Whether the command line asks for the options ("--help").
bool AjudaPedida(int argc, char** argv);

// Prints the options and the environment the program reads on standard
// output; the exit code. Touches no file: nothing of the monitor starts.
// comJanela: the program was built with its window layer.
int MostrarAjuda(bool comJanela);

// Runs the monitor until it is closed; the process's exit code. Without a
// desktop it runs headless, and ends at start-up when no command channel
// opened.
int ExecutarMonitor(const TCriarAmbienteJanela& criarAmbiente = {});

}  // namespace vero::monitor
