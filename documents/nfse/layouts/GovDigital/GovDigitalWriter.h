#pragma once
// The GovDigital RPS: 2.00 appends the place and country of the service,
// the NBS and reform codes to Servico and the PIS/COFINS situation to
// Valores; 2.01 adds the event group with its national or foreign address.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_GovDigital200 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_GovDigital200"; }

  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
};

class TNFSeW_GovDigital201 : public TNFSeW_GovDigital200 {
 public:
  using TNFSeW_GovDigital200::TNFSeW_GovDigital200;

  std::string_view ClassName() const override { return "TNFSeW_GovDigital201"; }

  std::unique_ptr<TVozuXmlNode> GerarEvento() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoEvento() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoExteriorEvento() override;
};

}  // namespace vero::documents::nfse
