#pragma once
// The XTRTecnologia system: the Bauhaus service's JSON over REST with its
// own rows (the access key inside the RPS, no substitution) and its own
// error form: a reply without "DadosNfse" is the service's error
// ("message" and "dados").

#include "documents/nfse/providers/Bauhaus/BauhausProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoXTRTecnologia;
using TVozuNFSeProviderXTRTecnologiaBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderBauhaus, kDefinicaoXTRTecnologia>;

class TVozuNFSeProviderXTRTecnologia : public TVozuNFSeProviderXTRTecnologiaBase {
 public:
  using TVozuNFSeProviderXTRTecnologiaBase::TVozuNFSeProviderXTRTecnologiaBase;

 protected:
  // An error reply (no "DadosNfse") adds its one error; true when it did.
  bool LerErroJson(vero::foundation::TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta) override;
  // Its query replies are read without a packed XML.
  void SalvarXmlCompactado(TNFSeWebserviceResponse&, TNotaFiscal&, vero::foundation::TVozuJSONObject&) override {}
};

}  // namespace vero::documents::nfse
