#pragma once
// DBSeller 2.04: deduction documents after the declaration, its own
// service and values groups (the reform codes and the PIS/COFINS pair), the
// intermediary's address and contact, an event and a foreign taker's
// address in the national form. The national variant sends the whole
// NFS-e document instead of the DPS.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_DBSeller204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_DBSeller204"; }
  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
  TTabelaV2 LinhasServico() const override;
  TTabelaV2 LinhasValores() const override;
  std::unique_ptr<TVozuXmlNode> GerarIntermediarioServico() override;
  std::unique_ptr<TVozuXmlNode> GerarEvento() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoExterior() override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarDeducao(const TDocDeducaoCollectionItem& d);
};

class TNFSeW_DBSellerAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeW_DBSellerAPIPropria"; }
  bool GerarXml() override;
};

}  // namespace vero::documents::nfse
