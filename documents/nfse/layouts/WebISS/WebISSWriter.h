#pragma once
// The WebISS 2.02 RPS: the rate always for a Simples Nacional optant and
// the national IBS/CBS group at the end of the declaration. Its 1.00
// writer is its row of the settings table.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_WebISS202 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_WebISS202"; }
  void Configuracao() override;
  bool GerarXml() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
};

// Reads back both IBS/CBS groups.
class TNFSeR_WebISS202 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeR_WebISS202"; }
  void LerInfNfse(const TVozuXmlNode* ANode) override;
  void LerInfDeclaracaoPrestacaoServico(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
