#include "documents/nfse/layouts/Fisco/FiscoReader.h"

#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents::nfse {

namespace {

TDateTime DataBr(const TVozuXmlNode* ANode, std::string_view ANome) {
  return LerConteudoTag(FilhoLocal(ANode, ANome), TFormatoCampo::fcDataBr).AsDateTime();
}

}  // namespace

TDateTime TNFSeR_Fisco203::LerDataHoraCancelamento(const TVozuXmlNode* ANode) { return DataBr(ANode, "DataHora"); }
TDateTime TNFSeR_Fisco203::LerDataHoraSubstituicao(const TVozuXmlNode* ANode) { return DataBr(ANode, "DataHora"); }
TDateTime TNFSeR_Fisco203::LerDataEmissao(const TVozuXmlNode* ANode) { return DataBr(ANode, "DataEmissao"); }
TDateTime TNFSeR_Fisco203::LerDataEmissaoRps(const TVozuXmlNode* ANode) { return DataBr(ANode, "DataEmissao"); }
TDateTime TNFSeR_Fisco203::LerCompetencia(const TVozuXmlNode* ANode) { return DataBr(ANode, "Competencia"); }

}  // namespace vero::documents::nfse
