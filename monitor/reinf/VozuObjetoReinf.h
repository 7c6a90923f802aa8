#pragma once
// The EFD-Reinf command object: the family's thirteen names over the
// EFD-Reinf component, every one refused while the component has no
// contributor or transmitter identifier, and the loader of event XML.

#include <memory>
#include <string>

#include "monitor/command/VozuObjetoDFe.h"

namespace vero::documents::reinf {
class TVozuReinf;
class IReinfServicos;
}  // namespace vero::documents::reinf

namespace vero::monitor::reinf {

class TVozuObjetoReinf : public TVozuObjetoDFe {
 public:
  TVozuObjetoReinf(TMonitorConfig* config, vero::documents::reinf::TVozuReinf& reinf);

  void Executar(TVozuCmd& cmd) override;

  vero::documents::reinf::TVozuReinf& Reinf() const { return *fReinf; }

 private:
  vero::documents::reinf::TVozuReinf* fReinf;
};

// Into the component's event list, adding to what is there: an XML text as
// it is, else the file, else the name in the saving folder. Nothing loaded
// raises the names tried, one a line.
class TVozuCarregarReinf {
 public:
  TVozuCarregarReinf(vero::documents::reinf::TVozuReinf& reinf, const std::string& xmlOuArquivo);
};

// The holder of the component's calls lives in a library above this one;
// the program registers the function that makes it. Without one the
// component answers every call "Serviços do Reinf não associados.".
using TFabricaServicosReinf =
    std::unique_ptr<vero::documents::reinf::IReinfServicos> (*)(vero::documents::reinf::TVozuReinf& reinf);
void RegistrarServicosReinf(TFabricaServicosReinf fabrica);
TFabricaServicosReinf FabricaServicosReinf();
// The monitor's one component, given the holder of the registered factory.
std::shared_ptr<vero::documents::reinf::TVozuReinf> CriarComponenteReinf();

}  // namespace vero::monitor::reinf
