#include "documents/nfe/VozuNFeWebServices.h"

namespace vero::documents::nfe {

// ---- TWebServices ----

TWebServices::TWebServices(TVozuNFe* AOwner) : fOwner(AOwner) {
  fStatusServico = std::make_unique<TNFeStatusServico>(fOwner);
  fConsultaCadastro = std::make_unique<TNFeConsultaCadastro>(fOwner);
  fAdministrarCSCNFCe = std::make_unique<TAdministrarCSCNFCe>(fOwner);
  fDistribuicaoDFe = std::make_unique<TDistribuicaoDFe>(fOwner);
}

// In the order of creation.
TWebServices::~TWebServices() {
  fStatusServico.reset();
  fConsultaCadastro.reset();
  fAdministrarCSCNFCe.reset();
  fDistribuicaoDFe.reset();
}

}  // namespace vero::documents::nfe
