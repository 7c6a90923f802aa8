#include "monitor/app/Programa.h"
#include "monitor/window/ProgramaJanela.h"

int main(int argc, char** argv) {
  if (vero::monitor::janela::ModoJanela(argc, argv)) return vero::monitor::janela::ExecutarMonitorJanela(argc, argv);
  return vero::monitor::ExecutarMonitor();
}
