#pragma once
// The ISSSalvador system: ABRASF 1.00 over SOAP 1.1, the message in a CDATA
// section, actions named by service interface, no cancellation, and a
// batch receipt dated day first.

#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// Its service namespace (the published service descriptions'), the same
// in both environments.
inline constexpr std::string_view kNameSpaceISSSalvador = "http://tempuri.org/";

extern const TDefinicaoProvedor kDefinicaoISSSalvador;
using TVozuNFSeProviderISSSalvadorBase =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoISSSalvador>;

class TVozuNFSeProviderISSSalvador : public TVozuNFSeProviderISSSalvadorBase {
 public:
  using TVozuNFSeProviderISSSalvadorBase::TVozuNFSeProviderISSSalvadorBase;

 protected:
  // The system cancels nothing: "X001", and the component idle again.
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // The receipt date day first; protocol and errors as the family's.
  void TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) override;
};

}  // namespace vero::documents::nfse
