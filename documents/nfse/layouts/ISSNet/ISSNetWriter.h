#pragma once
// The ISSNet RPS in three generations: ABRASF 1.00 with its own provider
// and place-of-service elements, 2.04 with occurrence switches decided by
// the note and the city, and the national DPS with its own Id and a short
// provider group.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

class TNFSeW_ISSNet : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;

  std::string_view ClassName() const override { return "TNFSeW_ISSNet"; }

  std::unique_ptr<TVozuXmlNode> GerarPrestador() override;
  std::unique_ptr<TVozuXmlNode> GerarMunicipioPrestacaoServico() override;
  void GerarCodigoMunicipioTomador(TVozuXmlNode& Endereco) override;
};

class TNFSeW_ISSNet204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_ISSNet204"; }

  void Configuracao() override;
  bool GerarXml() override;
};

class TNFSeW_ISSNetAPIPropria : public TNFSeW_PadraoNacional {
 public:
  using TNFSeW_PadraoNacional::TNFSeW_PadraoNacional;

  std::string_view ClassName() const override { return "TNFSeW_ISSNetAPIPropria"; }

  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarPrestador() override;
};

}  // namespace vero::documents::nfse
