#pragma once
// The Siat system: the DSF own layout of ISSDSF (its messages, RPS
// signature and answers) sent as asynchronous batches, each message
// escaped in "mensagemXml" of four rpc operations, the answer's
// municipal element taken out of the return element.

#include "documents/nfse/providers/ISSDSF/ISSDSFProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoSiat;
using TVozuNFSeProviderSiat = TVozuNFSeProviderDefinido<TVozuNFSeProviderISSDSF, kDefinicaoSiat>;

}  // namespace vero::documents::nfse
