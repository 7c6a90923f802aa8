#pragma once
// The Equiplano RPS: "rps" in the provider's RPS namespace, the service list
// with the item and sub-item of the service code as numbers.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_Equiplano : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_Equiplano"; }

 protected:
  void DefinirID() override;
  std::string NomeRaiz() const override { return "rps"; }
  std::string NameSpaceRaiz() const override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

 private:
  std::unique_ptr<TVozuXmlNode> GerarTomador();
  std::unique_ptr<TVozuXmlNode> GerarServicos();
  // One "servico": the note's values, or an item's (null: the note's).
  std::unique_ptr<TVozuXmlNode> GerarServico(const TItemServicoCollectionItem* AItem);
  std::unique_ptr<TVozuXmlNode> GerarIBSCBS();
  // The description with the provider's line-break marker in place of the
  // writer's.
  std::string Discriminacao();
};

}  // namespace vero::documents::nfse
