#pragma once
// The PublicSoft system: ABRASF 2.03 (its messages still versioned 2.00)
// over REST, one path per service, the bare message as the body and the
// whole answer back. Every call carries the city code and a token in
// headers; the token comes from the system's own token request, whose
// result the later calls read from the component.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoPublicSoft203;
using TVozuNFSeProviderPublicSoft203Base =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoPublicSoft203>;

class TVozuNFSeProviderPublicSoft203 : public TVozuNFSeProviderPublicSoft203Base {
 public:
  using TVozuNFSeProviderPublicSoft203Base::TVozuNFSeProviderPublicSoft203Base;

  // The token request is never validated.
  void ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) override;

 protected:
  void Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  void TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) override;
  // The batch without namespace text, Id or version on LoteRps; the unit
  // message without namespace text.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) override;

 private:
  // No message: the request is its path and headers.
  void PrepararGerarToken(TNFSeGerarTokenResponse& AResposta);
  // The answer's Mensagem is the token unless it tells of an error.
  void TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta);
};

}  // namespace vero::documents::nfse
