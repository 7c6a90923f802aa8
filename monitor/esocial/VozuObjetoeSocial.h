#pragma once
// The eSocial command object: the family's sixteen names over the eSocial
// component, every one refused while the component has no employer or
// transmitter identifier, and the loader of event XML.

#include <cstdint>
#include <functional>
#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::esocial {
class TZarpeSocial;
}  // namespace vero::documents::esocial

namespace vero::monitor::esocial {

class TVozuObjetoeSocial : public TVozuObjetoDFe {
 public:
  TVozuObjetoeSocial(TMonitorConfig* config, vero::documents::esocial::TZarpeSocial& eSocial);

  void Executar(TVozuCmd& cmd) override;

  vero::documents::esocial::TZarpeSocial& eSocial() const { return *feSocial; }
  // The wait after a sending, handed to the component's calls; the
  // component's own sleep while empty.
  std::function<void(uint32_t milissegundos)> AguardarEnvio;

 private:
  vero::documents::esocial::TZarpeSocial* feSocial;
};

// Into the component's event list: an XML text as it is, else the file,
// else the name in the saving folder. Nothing loaded raises the names
// tried, one a line.
class TVozuCarregareSocial {
 public:
  TVozuCarregareSocial(vero::documents::esocial::TZarpeSocial& eSocial, const std::string& xmlOuArquivo);
};

}  // namespace vero::monitor::esocial
