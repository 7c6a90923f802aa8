#include "documents/nfse/providers/FGMaiss/FGMaissProvider.h"

namespace vero::documents::nfse {

namespace {

// The implementer's own base of the FGMaiss service; the service names its
// port in the action as well.
constexpr TDefinicaoClienteSoap kCliente = webfisco::Cliente("https://www.fgmaiss.com.br:443/issqn/wservice/");

}  // namespace

extern const TDefinicaoProvedor kDefinicaoFGMaiss = webfisco::Definicao(kCliente, "TNFSeW_FGMaiss", "TNFSeR_FGMaiss");
extern const TDefinicaoProvedor kDefinicaoFGMaiss101 =
    webfisco::Definicao(kCliente, "TNFSeW_FGMaiss101", "TNFSeR_FGMaiss101");

}  // namespace vero::documents::nfse
