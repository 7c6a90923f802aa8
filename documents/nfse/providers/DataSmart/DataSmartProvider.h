#pragma once
// The DataSmart system (ABRASF 2.02, one note at a time): user, password
// and the city's name beside the escaped header and message in an element
// the operation points to by "href"; its replies in wrappers of its own,
// read by its own steps.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Its service namespace (prefix dat, also the root of every action).
inline constexpr std::string_view kNameSpaceDataSmart = "urn:nfse-dat";

extern const TDefinicaoProvedor kDefinicaoDataSmart202;
using TVozuNFSeProviderDataSmart202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoDataSmart202>;

class TVozuNFSeProviderDataSmart202 : public TVozuNFSeProviderDataSmart202Base {
 public:
  using TVozuNFSeProviderDataSmart202Base::TVozuNFSeProviderDataSmart202Base;

 protected:
  // Each reads only the root's direct children; a "gerarNfseResponse"
  // among them carries the messages and nothing else is read.
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
  void TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) override;
  void TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;

 private:
  // The root of the reply, or nullptr after "X201" or the error branch.
  TVozuXmlNode* RaizDoRetorno(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta);
  // Each "CompNfse" child loaded into its note and saved; with ANumeros,
  // its number, code and date into the response. False without one.
  bool LerNotas(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, bool ANumeros, bool ASoPrimeira);
};

}  // namespace vero::documents::nfse
