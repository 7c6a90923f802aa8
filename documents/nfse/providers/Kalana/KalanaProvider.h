#pragma once
// The Kalana system: ABRASF 1.00 over SOAP 1.1 with the access key in
// place of the certificate. Batch and three queries send their message's
// inner elements under the service's own root with the key; the NFS-e
// query and the cancellation the escaped header and message. Rows only.
//
// No published service description is here: the service namespace is the
// services INI's "NameSpace" of the city or of the provider's section.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoKalana;
using TVozuNFSeProviderKalana = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoKalana>;

}  // namespace vero::documents::nfse
