#pragma once
// The GeisWeb RPS ("Rps" in the batch's namespace). Version 1.01 adds the
// national codes, the taker's foreign identification and address items and
// a reduced IBS/CBS group of its own shape.

#include <memory>
#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

namespace vero::documents::nfse {

class TNFSeW_GeisWeb : public TNFSeWProprio {
 public:
  using TNFSeWProprio::TNFSeWProprio;

  std::string_view ClassName() const override { return "TNFSeW_GeisWeb"; }

 protected:
  std::string NomeRaiz() const override { return "Rps"; }
  std::string NameSpaceRaiz() const override;
  void GerarFilhos(TVozuXmlNode& ARaiz) override;

  std::unique_ptr<TVozuXmlNode> GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) override;
  std::unique_ptr<TVozuXmlNode> GerarXMLValores(const Tvalorestrib& valores) override;
  std::unique_ptr<TVozuXmlNode> GerarXMLgIBSCBS(const TgIBSCBS& gIBSCBS) override;
};

}  // namespace vero::documents::nfse
