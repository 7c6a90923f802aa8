#pragma once
// The Fisco 2.03 reader: the ABRASF 2.0x reader whose dates come day first
// (dd/mm/yyyy).

#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"

namespace vero::documents::nfse {

class TNFSeR_Fisco203 : public TNFSeR_ABRASFv2 {
 public:
  using TNFSeR_ABRASFv2::TNFSeR_ABRASFv2;

  std::string_view ClassName() const override { return "TNFSeR_Fisco203"; }

  TDateTime LerDataHoraCancelamento(const TVozuXmlNode* ANode) override;
  TDateTime LerDataHoraSubstituicao(const TVozuXmlNode* ANode) override;
  TDateTime LerDataEmissao(const TVozuXmlNode* ANode) override;
  TDateTime LerDataEmissaoRps(const TVozuXmlNode* ANode) override;
  TDateTime LerCompetencia(const TVozuXmlNode* ANode) override;
};

}  // namespace vero::documents::nfse
