#pragma once
// The monitor's command families as one table: a row per family with its
// name, the component the window owns for it, how the store's settings
// reach that component, the command object over it, the place of the
// object in the order the window frees them, and whether a queued line of
// the family carries a whole document. The window walks the rows: it names
// no family of its own. A family whose commands have not come yet is served
// by a command object with no commands of its own, so a line of that family
// is refused with "Comando inválido (...)" rather than lost.

#include <memory>
#include <span>
#include <string_view>

#include "monitor/command/VozuObjeto.h"

namespace vero::fiscal_printer {
class EcfVirtual;
class TVozuRFD;
}

namespace vero::monitor {

class TMonitorConfig;
class TFrmVeroRevaruz;

// A family's component as the window holds it; its row knows the type.
using TComponenteFamilia = std::shared_ptr<void>;

struct TFamiliaComando {
  std::string_view Nome;
  // The component, made when the window is built; nullptr for a family
  // without one.
  TComponenteFamilia (*CriarComponente)(TFrmVeroRevaruz& janela) = nullptr;
  // The store's settings into the component, at every configuration load.
  void (*Configurar)(void* componente, TFrmVeroRevaruz& janela) = nullptr;
  // The device let go when the window closes.
  void (*Desativar)(void* componente) = nullptr;
  // The command object over the component (nullptr for none).
  std::unique_ptr<TVozuObjeto> (*CriarObjeto)(TMonitorConfig* config, void* componente) = nullptr;
  // Position in the order the window frees the command objects.
  int OrdemLiberacao = 0;
  // Commands carrying whole documents: a queue whose first item begins
  // with the name (any case) is one command.
  bool Documento = false;
};

// The 28 families in the order the window creates them.
std::span<const TFamiliaComando> FamiliasComando();

// Whether the text begins with the name of a document family.
bool IniciaComFamiliaDocumento(std::string_view texto);

// The RFD the fiscal-printer family's component feeds (the component as
// its row made it).
vero::fiscal_printer::TVozuRFD& RFDDaFamiliaECF(void* componente);
// The software printer the same component drives under ecfECFVirtual.
vero::fiscal_printer::EcfVirtual& VirtualDaFamiliaECF(void* componente);

}  // namespace vero::monitor
