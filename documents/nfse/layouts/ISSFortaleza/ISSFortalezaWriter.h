#pragma once
// The ISSFortaleza RPS: the ABRASF 1.00 layout with an NBS code, the
// building site's address, events, export, and the IBS/CBS group under
// names of its own at the end of InfRps.

#include <memory>
#include <string_view>
#include <vector>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_ISSFortaleza : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeW_ISSFortaleza"; }

  std::unique_ptr<TVozuXmlNode> GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) override;
  std::unique_ptr<TVozuXmlNode> GerarXMLDestinatario(const TDadosdaPessoa& dest) override;
  std::unique_ptr<TVozuXmlNode> GerarXMLValores(const Tvalorestrib& valores) override;
  void GerarXMLDocumentos(std::vector<std::unique_ptr<TVozuXmlNode>>& nodes) override;
  std::unique_ptr<TVozuXmlNode> GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS) override;
  std::unique_ptr<TVozuXmlNode> GerarInfRps() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil() override;
  std::unique_ptr<TVozuXmlNode> GerarEventos() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoEvento() override;
  std::unique_ptr<TVozuXmlNode> GerarComercioExterior() override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarImovel(const TDadosimovel& imovel);
};

}  // namespace vero::documents::nfse
