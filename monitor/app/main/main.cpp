#include "monitor/app/Programa.h"

int main() { return vero::monitor::ExecutarMonitor(); }
