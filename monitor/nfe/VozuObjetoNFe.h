#pragma once
// The NFE command object: the family's own names, one constant table of
// name and command class, then the generic names it hands to a temporary
// VOZU object. Its commands run against the NF-e component the window owns.

#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::nfe {
class TVozuNFe;
}

namespace vero::monitor::nfe {

class TVozuObjetoNFe : public TVozuObjetoDFe {
 public:
  TVozuObjetoNFe(TMonitorConfig* config, vero::documents::nfe::TVozuNFe& nfe);

  vero::documents::nfe::TVozuNFe& NFe() const { return *fNFe; }

  // Sends the loaded notes as the batch, queries the receipt of an
  // asynchronous sending and appends the combined sending record.
  void EnviarLote(const std::string& lote, bool sincrono);
  // CR LF and the text of the sending-and-receipt record.
  void RespostaEnvioRetorno();

 private:
  vero::documents::nfe::TVozuNFe* fNFe;
};

}  // namespace vero::monitor::nfe
