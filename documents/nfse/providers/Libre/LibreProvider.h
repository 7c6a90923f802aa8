#pragma once
// The Libre system: ABRASF 2.04 data in the ABRASF 1.00 namespace, sent in
// batches only; the escaped message in "xml" of operations in the prefix
// nfse bound to the city's service namespace, no SOAP action. Its error
// answer is turned into the standard message list before it is read.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoLibre204;
using TVozuNFSeProviderLibre204Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoLibre204>;

class TVozuNFSeProviderLibre204 : public TVozuNFSeProviderLibre204Base {
 public:
  using TVozuNFSeProviderLibre204Base::TVozuNFSeProviderLibre204Base;

 protected:
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

// An error answer ("CodigoErro" with an empty "ListaMensagemRetorno") as
// one message of the standard list under "EnviarLoteRpsResposta"; any
// other answer as it is.
std::string RetornoErroLibre(const std::string& ARetorno);

}  // namespace vero::documents::nfse
