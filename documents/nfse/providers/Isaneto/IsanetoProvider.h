#pragma once
// The Isaneto system: ABRASF 2.03 over SOAP 1.1 without the header message.
// Each message goes unescaped as the content of its root, straight inside
// the operation element; the messages declare the signature prefix ns2 on
// their root beside the ABRASF namespace. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoIsaneto203;
using TVozuNFSeProviderIsaneto203 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoIsaneto203>;

}  // namespace vero::documents::nfse
