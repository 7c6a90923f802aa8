#pragma once
// The GestaoISS 2.02 RPS: the ABRASF 2.0x layout whose Aliquota is always
// written for a Simples Nacional optant, and whose declaration ends with
// the IBS/CBS group when the note has one.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_GestaoISS202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_GestaoISS202"; }

  void Configuracao() override;
  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
};

}  // namespace vero::documents::nfse
