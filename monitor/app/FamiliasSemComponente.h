#pragma once
// The command objects of the document families whose components are not
// built yet. Each knows the names its family's table lists, in order: the
// generic names run on the generic object, as for every family; the
// family's own commands answer that their class has no Execute of its own,
// except the few that need no component. The EFD-Reinf object refuses
// every command while the identifiers its component would hold are empty
// in the configuration.

#include <memory>

#include "monitor/command/VozuObjeto.h"

namespace vero::monitor {

class TMonitorConfig;

std::unique_ptr<TVozuObjeto> ObjetoBPe(TMonitorConfig* config, void* componente);
std::unique_ptr<TVozuObjeto> ObjetoGNRe(TMonitorConfig* config, void* componente);
std::unique_ptr<TVozuObjeto> ObjetoReinf(TMonitorConfig* config, void* componente);

}  // namespace vero::monitor
