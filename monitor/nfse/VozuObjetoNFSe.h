#pragma once
// The NFSE command object: the family's 46 own names, one constant table of
// name and command class, then the 16 generic names it hands to a
// temporary VOZU object. Its commands run against the NFS-e component the
// window owns.

#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::nfse {
class TVozuNFSeX;
}

namespace vero::monitor::nfse {

class TVozuObjetoNFSe : public TVozuObjetoDFe {
 public:
  TVozuObjetoNFSe(TMonitorConfig* config, vero::documents::nfse::TVozuNFSeX& nfse);

  vero::documents::nfse::TVozuNFSeX& VozuNFSeX() const { return *fVozuNFSeX; }

  // Adds the RPS of INI text or an INI file name to the note list; an INI
  // without any section of the RPS is refused, naming it.
  void LerIniNFSe(const std::string& ArqINI);

 private:
  vero::documents::nfse::TVozuNFSeX* fVozuNFSeX;
};

}  // namespace vero::monitor::nfse
