#pragma once
// The set of the NF-e services: one instance of each, made with the component
// and freed with it; each keeps the fields of its last call.

#include <memory>

#include "documents/nfe/AdministrarCSCNFCe.h"
#include "documents/nfe/DistribuicaoDFe.h"
#include "documents/nfe/NFeConsultaCadastro.h"
#include "documents/nfe/NFeStatusServico.h"

namespace vero::documents::nfe {

class TVozuNFe;

class TWebServices {
 public:
  explicit TWebServices(TVozuNFe* AOwner);
  ~TWebServices();
  TWebServices(const TWebServices&) = delete;
  TWebServices& operator=(const TWebServices&) = delete;

  TNFeStatusServico& StatusServico() { return *fStatusServico; }
  TNFeConsultaCadastro& ConsultaCadastro() { return *fConsultaCadastro; }
  TAdministrarCSCNFCe& AdministrarCSCNFCe() { return *fAdministrarCSCNFCe; }
  TDistribuicaoDFe& DistribuicaoDFe() { return *fDistribuicaoDFe; }

 private:
  TVozuNFe* fOwner;
  std::unique_ptr<TNFeStatusServico> fStatusServico;
  std::unique_ptr<TNFeConsultaCadastro> fConsultaCadastro;
  std::unique_ptr<TAdministrarCSCNFCe> fAdministrarCSCNFCe;
  std::unique_ptr<TDistribuicaoDFe> fDistribuicaoDFe;
};

}  // namespace vero::documents::nfe
