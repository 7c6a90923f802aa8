#pragma once
// The ISSNatal RPS: the ABRASF 1.00 layout with the NBS code and the
// IBS/CBS group inside Servico; the group ends with a summary ("resumo")
// of the NFS-e's IBS/CBS values.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_ISSNatal : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_ISSNatal"; }
  std::unique_ptr<TVozuXmlNode> GerarXMLIBSCBS(const TIBSCBSDPS& IBSCBS) override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
};

}  // namespace vero::documents::nfse
