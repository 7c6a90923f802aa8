#pragma once
// The VersaTecnologia writers with code of their own: 2.01 takes the
// withheld ISS as the ISS value when the note has none; 2.04 has its own
// service group and may append the IBS/CBS group. Versions 2.00 and 2.02
// are their rows of the settings table alone.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

class TNFSeW_VersaTecnologia201 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_VersaTecnologia201"; }
  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
};

class TNFSeW_VersaTecnologia204 : public TNFSeW_ABRASFv2 {
 public:
  using TNFSeW_ABRASFv2::TNFSeW_ABRASFv2;
  std::string_view ClassName() const override { return "TNFSeW_VersaTecnologia204"; }
  void Configuracao() override;
  std::unique_ptr<TVozuXmlNode> GerarInfDeclaracaoPrestacaoServico() override;
  TTabelaV2 LinhasServico() const override;
};

}  // namespace vero::documents::nfse
