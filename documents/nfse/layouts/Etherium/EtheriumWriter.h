#pragma once
// The Etherium 2.04 RPS: the ABRASF 2.0x layout with cNBS closing Servico
// and the note's IBS/CBS values closing the declaration.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Etherium204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Etherium204"; }

  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

}  // namespace vero::documents::nfse
