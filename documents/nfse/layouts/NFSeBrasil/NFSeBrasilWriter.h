#pragma once
// The NFSeBrasil RPS: the ABRASF 1.00 document without a namespace on its
// root, with a reordered service group, an Observacoes element and the
// taker's e-mail and telephone in the taker group. Its NFS-e answers have
// their own names (NumeroRps, ValorPIS, AliquotaServicos, ...), day-first
// dates and thousands separators, which its reader reads.

#include <memory>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"

namespace vero::documents::nfse {

class TNFSeW_NFSeBrasil : public TNFSeW_ABRASFv1 {
 public:
  using TNFSeW_ABRASFv1::TNFSeW_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeW_NFSeBrasil"; }
  bool GerarXml() override;
  void DefinirIDRps() override;
  std::unique_ptr<TVozuXmlNode> GerarServico() override;
  std::unique_ptr<TVozuXmlNode> GerarTomador() override;
  std::unique_ptr<TVozuXmlNode> GerarEnderecoTomador() override;
};

class TNFSeR_NFSeBrasil : public TNFSeR_ABRASFv1 {
 public:
  using TNFSeR_ABRASFv1::TNFSeR_ABRASFv1;
  std::string_view ClassName() const override { return "TNFSeR_NFSeBrasil"; }
  bool LerXml() override;
  void LerInfNfse(const TVozuXmlNode* ANode) override;
  void LerServico(const TVozuXmlNode* ANode) override;
  void LerValores(const TVozuXmlNode* ANode) override;
  void LerTomadorServico(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
