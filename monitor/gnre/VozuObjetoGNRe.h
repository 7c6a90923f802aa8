#pragma once
// The GNRE command object: the family's six names over the GNRE component,
// and the loader through which the print commands read a batch result.

#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::gnre {
class TVozuGNRE;
class TWebServices;
}  // namespace vero::documents::gnre

namespace vero::monitor::gnre {

class TVozuObjetoGNRe : public TVozuObjetoDFe {
 public:
  TVozuObjetoGNRe(TMonitorConfig* config, vero::documents::gnre::TVozuGNRE& gnre);

  vero::documents::gnre::TVozuGNRE& GNRE() const { return *fGNRE; }
  vero::documents::gnre::TWebServices& WebServices() const;

 private:
  vero::documents::gnre::TVozuGNRE* fGNRE;
};

// Into the returned-guide list: XML text as it is, else the file, else the
// name in the saving folder, else that name plus "-gnre.xml" there.
// Nothing loaded raises the names tried.
class TVozuCarregarGNRe {
 public:
  TVozuCarregarGNRe(vero::documents::gnre::TVozuGNRE& gnre, const std::string& xmlOuArquivo);
};

}  // namespace vero::monitor::gnre
