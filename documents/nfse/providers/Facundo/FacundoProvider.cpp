#include "documents/nfse/providers/Facundo/FacundoProvider.h"

namespace vero::documents::nfse {

namespace {

// The implementer's own base of the Facundo service.
constexpr TDefinicaoClienteSoap kCliente = webfisco::Cliente("https://www.facundo.com.br/issqn/wservice/");

}  // namespace

extern const TDefinicaoProvedor kDefinicaoFacundo = webfisco::Definicao(kCliente, "TNFSeW_Facundo", "TNFSeR_Facundo");
extern const TDefinicaoProvedor kDefinicaoFacundo101 =
    webfisco::Definicao(kCliente, "TNFSeW_Facundo101", "TNFSeR_Facundo101");

}  // namespace vero::documents::nfse
