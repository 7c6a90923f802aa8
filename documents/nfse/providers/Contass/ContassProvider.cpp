#include "documents/nfse/providers/Contass/ContassProvider.h"

namespace vero::documents::nfse {

// Everything else is the DBSeller definition's.
extern const TDefinicaoProvedor kDefinicaoContass{
    .Escritor = "TNFSeW_Contass",
    .Leitor = "TNFSeR_Contass",
};

}  // namespace vero::documents::nfse
