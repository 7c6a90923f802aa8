#include "monitor/app/Programa.h"

int main(int argc, char** argv) {
  if (vero::monitor::AjudaPedida(argc, argv)) return vero::monitor::MostrarAjuda(false);
  return vero::monitor::ExecutarMonitor();
}
