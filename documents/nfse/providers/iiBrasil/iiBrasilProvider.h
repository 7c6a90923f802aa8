#pragma once
// The iiBrasil system: ABRASF 2.04 over SOAP 1.1 in the standard request
// wrapper, one RPS at a time. Four of its messages end with an
// "Integridade" digest of their content and the issuer's access key; the
// unit emission and the query by RPS are answered in "InformacoesNfse".

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoiiBrasil204;
using TVozuNFSeProvideriiBrasil204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoiiBrasil204>;

class TVozuNFSeProvideriiBrasil204 : public TVozuNFSeProvideriiBrasil204Base {
 public:
  using TVozuNFSeProvideriiBrasil204Base::TVozuNFSeProvideriiBrasil204Base;

  // The integrity element, then the schema step.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;

 private:
  // The answer's messages and its "InformacoesNfse"; the verification code
  // goes to ACodigo.
  void LerInformacoesNfse(TNFSeWebserviceResponse& AResposta, std::string& ACodigo);
};

}  // namespace vero::documents::nfse
