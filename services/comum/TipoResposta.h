#pragma once
// The answer format the monitor's configuration chooses (INI without one).

#include "monitor/answer/VozuObjectSerializer.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::services {

inline vero::monitor::TVozuLibRespostaTipo TipoRespostaConfigurada(const vero::monitor::TMonitorConfig* config) {
  const int tipo = config ? config->VeroRevaruz.TipoResposta : 0;
  return tipo >= 0 && tipo <= 2 ? static_cast<vero::monitor::TVozuLibRespostaTipo>(tipo)
                                : vero::monitor::TVozuLibRespostaTipo::resINI;
}

}  // namespace vero::services
