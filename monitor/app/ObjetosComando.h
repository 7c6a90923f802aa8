#pragma once
// The monitor's command families as tables: which command objects the main
// window creates and in which order, where a parsed object name is sent,
// and in which order the objects are freed. A family whose commands have
// not come yet is served by a command object with no commands of its own
// (and, for NFE, the generic names it hands to the VOZU object), so a line
// of that family is refused with "Comando inválido (...)" rather than lost.

#include <memory>
#include <span>
#include <string_view>

#include "monitor/command/VozuObjeto.h"

namespace vero::devices {
class TVozuPosPrinter;
}
namespace vero::services {
class TVozuMail;
class TZaduZEV;
class TVozuIBGE;
class TVozuNCMs;
class TVozuSedex;
class TZevoDavoraduVUZ;
class TDudaRirurizaZEZI;
class TVozuGTIN;
}

namespace vero::monitor {

class TMonitorConfig;

// The window's components that command objects drive.
struct TComponentesJanela {
  vero::devices::TVozuPosPrinter* PosPrinter = nullptr;
  vero::services::TVozuMail* Mail = nullptr;
  vero::services::TZaduZEV* CEP = nullptr;
  vero::services::TVozuIBGE* IBGE = nullptr;
  vero::services::TVozuNCMs* NCM = nullptr;
  vero::services::TVozuSedex* Sedex = nullptr;
  vero::services::TZevoDavoraduVUZ* CPF = nullptr;
  vero::services::TDudaRirurizaZEZI* CNPJ = nullptr;
  vero::services::TVozuGTIN* GTIN = nullptr;
};

using TCriarObjetoComando = std::unique_ptr<TVozuObjeto> (*)(TMonitorConfig* config,
                                                              const TComponentesJanela& componentes);

struct TFamiliaComando {
  std::string_view Nome;
  TCriarObjetoComando Criar;
};

// The 28 families in the order the window creates them.
std::span<const TFamiliaComando> FamiliasComando();
// The parsed object names in the order the queue processor tests them.
std::span<const std::string_view> OrdemDespacho();
// The order in which the window frees the objects.
std::span<const std::string_view> OrdemLiberacao();

// Families whose commands carry whole documents: a queue whose first item
// begins with one of these names (any case) is one command.
std::span<const std::string_view> FamiliasDocumento();
bool IniciaComFamiliaDocumento(std::string_view texto);

}  // namespace vero::monitor
