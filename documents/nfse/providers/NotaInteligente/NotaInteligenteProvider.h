#pragma once
// The NotaInteligente system: ABRASF 2.00 over SOAP 1.1, unprefixed
// operation elements whose "Body" child holds the escaped message, in the
// city's namespace of the environment (declared on the envelope); the bare
// operation name as action and the whole answer body as the reply. Only
// batches, the batch query, the unit emission, cancellation and
// substitution are offered. Rows only.

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoNotaInteligente200;
using TVozuNFSeProviderNotaInteligente200 =
    TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoNotaInteligente200>;

}  // namespace vero::documents::nfse
