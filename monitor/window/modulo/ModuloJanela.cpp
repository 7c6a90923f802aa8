#include "monitor/window/ModuloJanela.h"

#include "monitor/window/ProgramaJanela.h"

extern "C" __attribute__((visibility("default"))) int vero_janela_executar(int argc, char** argv,
                                                                           const VeroSaida* saida) {
  return vero::monitor::janela::ExecutarMonitorJanela(argc, argv, saida);
}
