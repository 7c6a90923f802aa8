#pragma once
// The Tinus system on layout 2.03: ABRASF 2.03 requests sent as the SOAP
// body itself, national-standard notes ("infNFSe") in the ABRASF replies,
// and the national elements of the cancellation.

#include <memory>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoTinus203;
using TVozuNFSeProviderTinus203Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoTinus203>;

class TVozuNFSeProviderTinus203 : public TVozuNFSeProviderTinus203Base {
 public:
  using TVozuNFSeProviderTinus203Base::TVozuNFSeProviderTinus203Base;

  // The notes come back in the national layout.
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override;

 protected:
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
  void TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
