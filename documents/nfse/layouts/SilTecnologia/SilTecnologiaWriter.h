#pragma once
// The SilTecnologia national variant: it sends the whole NFS-e document,
// and its national addresses may carry the country first.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_SilTecnologiaAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;
  std::string_view ClassName() const override { return "TNFSeW_SilTecnologiaAPIPropria"; }
  // Its row, then cPais when the city's "GerarTag" names it.
  void Configuracao() override;
  // The NFS-e document as the root.
  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoNacional(const TEndereco& Endereco) override;

  // Occurrence of endNac/cPais.
  int32_t OcorrCPaisEndNac = -1;
};

}  // namespace vero::documents::nfse
