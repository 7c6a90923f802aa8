#pragma once
// The Tecnos 2.01 RPS: the declaration wrapped in "tcDeclaracaoPrestacaoServico",
// the service data in "tcDadosServico" with six IBS/CBS amounts in Valores,
// a building site with its own address and the PIS/COFINS codes at the end.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_Tecnos201 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeW_Tecnos201"; }

  void Configuracao() override;
  void DefinirIDDeclaracao() override;
  std::string DefinirNameSpaceDeclaracao() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
  TTabelaV2 LinhasEnderecoTomador() const override;
  std::unique_ptr<TVozuXmlNode> GerarConstrucaoCivil() override;
  void PrepararIni(TNFSeIniWriter& AEscritor) override;
};

}  // namespace vero::documents::nfse
