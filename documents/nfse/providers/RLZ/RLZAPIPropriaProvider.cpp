#include "documents/nfse/providers/RLZ/RLZAPIPropriaProvider.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoRLZAPIPropria{
    .Escritor = "TNFSeW_RLZAPIPropria",
    .Leitor = "TNFSeR_RLZAPIPropria",
};

}  // namespace vero::documents::nfse
