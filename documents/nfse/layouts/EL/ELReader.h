#pragma once
// The EL reader: the RPS the EL writer makes, or an NFS-e the provider
// returns (its list form or an "Nfse" element). Any text holding "<Nfse"
// is an NFS-e. EL's ABRASF 2.04 and national-standard readers are the
// shared ones under EL's names.

#include <string>
#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_EL : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_EL"; }


 protected:
  bool EhNFSe(const std::string& Texto) override;
  bool LerXmlNfse(const TVozuXmlNode& ARaiz) override;
  bool LerXmlRps(const TVozuXmlNode& ARaiz) override;

 private:
  // Id, dates, observation, status and the withheld flag of the note's element.
  void LerCabecalho(const TVozuXmlNode* ANode);
  void LerIdentificacaoNfse(const TVozuXmlNode* ANode);
  void LerIdentificacaoRps(const TVozuXmlNode* ANode);
  void LerDadosPrestador(const TVozuXmlNode* ANode);
  void LerDadosTomador(const TVozuXmlNode* ANode);
  void LerServicos(const TVozuXmlNode* ANode);
  void LerValores(const TVozuXmlNode* ANode);
  void LerObservacao(const TVozuXmlNode* ANode);
};

}  // namespace vero::documents::nfse
