#pragma once
// The RLZ document, a flat layout of its own: root "nota" with lower-case
// field names, the list "servicos" of the note's items and "tomador".

#include <memory>
#include <string_view>

#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

class TNFSeW_RLZ : public TNFSeWClass {
 public:
  using TNFSeWClass::TNFSeWClass;

  std::string_view ClassName() const override { return "TNFSeW_RLZ"; }

  bool GerarXml() override;

  std::unique_ptr<TVozuXmlNode> GerarServicos();
  std::unique_ptr<TVozuXmlNode> GerarServico(const TItemServicoCollectionItem& AItem);
  std::unique_ptr<TVozuXmlNode> GerarTomador();
};

}  // namespace vero::documents::nfse
