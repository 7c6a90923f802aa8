#include "documents/nfse/providers/PriMax/PriMaxProvider.h"

namespace vero::documents::nfse {

namespace {

// The implementer's own base of the PriMax service, where the city names none.
constexpr TDefinicaoClienteSoap kCliente = webfisco::Cliente("https://www.primaxonline.com.br/issqn/wservice/", true);

}  // namespace

extern const TDefinicaoProvedor kDefinicaoPriMax = webfisco::Definicao(kCliente, "TNFSeW_PriMax", "TNFSeR_PriMax");
extern const TDefinicaoProvedor kDefinicaoPriMax101 =
    webfisco::Definicao(kCliente, "TNFSeW_PriMax101", "TNFSeR_PriMax101");

}  // namespace vero::documents::nfse
