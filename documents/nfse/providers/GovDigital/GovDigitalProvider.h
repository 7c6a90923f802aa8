#pragma once
// The GovDigital system: ABRASF 2.00 over SOAP 1.1 in the standard request
// wrapper. Its cancellation always carries the reason, as "XMotivo", and
// the code as "CMotivo" (2.00) or as both "CodigoCancelamento" and
// "CMotivo" (2.01).

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoGovDigital200;
extern const TDefinicaoProvedor kDefinicaoGovDigital201;

// The two variants differ only in the code elements of the cancellation.
template <const TDefinicaoProvedor& ADefinicao, bool AComCodigoCancelamento>
class TVozuNFSeProviderGovDigital : public TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, ADefinicao> {
 public:
  using TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, ADefinicao>::TVozuNFSeProviderDefinido;

 protected:
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

extern template class TVozuNFSeProviderGovDigital<kDefinicaoGovDigital200, false>;
extern template class TVozuNFSeProviderGovDigital<kDefinicaoGovDigital201, true>;
using TVozuNFSeProviderGovDigital200 = TVozuNFSeProviderGovDigital<kDefinicaoGovDigital200, false>;
using TVozuNFSeProviderGovDigital201 = TVozuNFSeProviderGovDigital<kDefinicaoGovDigital201, true>;

}  // namespace vero::documents::nfse
