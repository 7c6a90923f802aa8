#pragma once
// The Tiplan 2.03 RPS: the declaration in the ABRASF namespace, the NBS
// code before the description, the IBS/CBS group inside Servico and the
// PIS/COFINS situation and rates at the end of Valores. Its 1.00 writer is
// its row of the settings table; its national variant the shared writer.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Tiplan203 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_Tiplan203"; }
  void Configuracao() override;
  std::string DefinirNameSpaceDeclaracao() override;
  TTabelaV2 LinhasServico() const override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
};

}  // namespace vero::documents::nfse
