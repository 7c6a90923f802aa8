#pragma once
// The GTIN look-up: an electronic-document component asking the tax
// authorities' GTIN registry for a barcode's product data.

#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFe.h"
#include "services/gtin/VozuGTINConfiguracoes.h"
#include "services/gtin/VozuGTINWebServices.h"

namespace vero::services {

// The NF-e portal's namespace, which the GTIN layouts share.
inline constexpr const char* kNameSpaceGTIN = "http://www.portalfiscal.inf.br/nfe";

class TVozuGTIN : public vero::documents::TVozuDFe {
 public:
  explicit TVozuGTIN(vero::rtl::TComponent* owner = nullptr);
  ~TVozuGTIN() override;

  TConfiguracoesGTIN& Configuracoes() {
    return static_cast<TConfiguracoesGTIN&>(vero::documents::TVozuDFe::Configuracoes());
  }
  TWebServicesGTIN& WebServices() { return *fWebServices; }
  TStatusGTIN Status() const { return fStatus; }
  void SetStatus(TStatusGTIN valor);

  // Every failure is an exception.
  bool Consultar(const std::string& gtin);
  void LerServicoDeParams(TLayOutGTIN layout, double& versao, std::string& url);

  std::string ObterNomeSchema(const std::string& nomeServico) override;
  std::string ObterNomeModeloDFe() override { return "GTIN"; }
  std::string ObterNameSpaceURI() override { return kNameSpaceGTIN; }

 protected:
  std::unique_ptr<vero::documents::TConfiguracoes> CreateConfiguracoes() override;

 private:
  std::unique_ptr<TWebServicesGTIN> fWebServices;
  TStatusGTIN fStatus = TStatusGTIN::stGTINIdle;
};

}  // namespace vero::services
