#pragma once
// The VOZU family: commands that belong to no component (the program's
// state, its window, files and programs of the monitor's machine, Base64,
// the shared document settings). Lines without an object run here, and the
// families hand the generic names they list to a temporary one.

#include <string_view>

#include "monitor/command/VozuObjetoDFe.h"
#include "monitor/vozu/VozuMonitorHost.h"

namespace vero::monitor {

class TVozuObjetoVozu : public TVozuObjetoDFe {
 public:
  // The host is the main window; it must outlive the object.
  TVozuObjetoVozu(TMonitorConfig* config, IVozuMonitorHost& host);

  // Refuses the file and program commands while remote commands are not
  // permitted, before anything else is done.
  void Executar(TVozuCmd& cmd) override;
  // Whether the method (any case) is one Executar refuses that way.
  static bool PedePermissaoRemota(std::string_view metodo);

  IVozuMonitorHost& Host() const { return fpHost; }
  // Bytes a file command reads at most (the store's TamanhoMaximoArquivo).
  size_t TamanhoMaximoArquivo() const;

 private:
  IVozuMonitorHost& fpHost;
};

// Called once at start: the VOZU object and the temporary objects of the
// families' generic names become TVozuObjetoVozu over this host, which must
// outlive every command object.
void RegistrarComandosGenericos(IVozuMonitorHost& host);

}  // namespace vero::monitor
