#pragma once
// The NFEletronica RPS: the ABRASF 1.00 document with narrower service and
// values groups, a flat taker identification and address, and the payment
// condition inside the taker. Its NFS-e answers come in a form of their own
// (root closed by "</NFSE>", lower-case names), which its reader reads;
// RPS documents read as the shared layout.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_NFEletronica : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_NFEletronica"; }
  void DefinirIDRps() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarValores() override;
  std::unique_ptr<TVozuXmlNode> GerarTomador() override;
  std::unique_ptr<TVozuXmlNode> GerarIdentificacaoTomador() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoTomador() override;
};

class TNFSeR_NFEletronica : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_NFEletronica"; }
  bool LerXml() override;

 private:
  void LerNFSe(const TVozuXmlNode* ARaiz);
};

}  // namespace vero::documents::nfse
