#pragma once
// The iiBrasil RPS, an ABRASF 2.04 declaration for hotel services: its
// own Servico and Valores (with CBS and IBS values and rates), the list of
// rooms at the end of the declaration and an Id of its own. The rooms'
// INI sections are the common writer's.

#include <memory>
#include <string_view>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_iiBrasil204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_iiBrasil204"; }

  void Configuracao() override;
  void DefinirIDRps() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  TTabelaV2 LinhasValores() const override;
  std::unique_ptr<TVozuXmlNode> GerarQuartos() override;
  // One "Quarto" per room, appended to the list given.
  virtual void GerarQuarto(std::vector<std::unique_ptr<TVozuXmlNode>>& Quartos);
};

}  // namespace vero::documents::nfse
