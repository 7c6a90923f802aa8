#pragma once
// The SigCorp readers: 2.03 reads its three dates in the order of day,
// month and year the city's "FormatoData" names; 2.04 reads the access
// key, the NFS-e IBS/CBS group, its own Servico and the works as "Obra".

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_SigCorp203 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_SigCorp203"; }

  TDateTime LerDataHoraCancelamento(const TVozuXmlNode* ANode) override;
  TDateTime LerDataEmissao(const TVozuXmlNode* ANode) override;
  TDateTime LerDataEmissaoRps(const TVozuXmlNode* ANode) override;

 private:
  // The child's text through the mask its words of "FormatoData" choose.
  TDateTime LerDataComFormato(const TVozuXmlNode* ANode, std::string_view Filho, std::string_view PalavraDMA,
                              std::string_view PalavraMDA);
};

class TNFSeR_SigCorp204 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_SigCorp204"; }

  void LerInfNfse(const TVozuXmlNode* ANode) override;
  void LerInfDeclaracaoPrestacaoServico(const TVozuXmlNode* ANode) override;
  void LerServico(const TVozuXmlNode* ANode) override;
  void LerConstrucaoCivil(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
