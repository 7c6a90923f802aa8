#include "documents/nfse/providers/Sam/SamProvider.h"

namespace vero::documents::nfse {

namespace {

// The implementer's own base of the Sam service.
constexpr TDefinicaoClienteSoap kCliente = webfisco::Cliente("https://www.samsistemas.com.br/issqn/wservice/");

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSam = webfisco::Definicao(kCliente, "TNFSeW_Sam", "TNFSeR_Sam");
extern const TDefinicaoProvedor kDefinicaoSam101 = webfisco::Definicao(kCliente, "TNFSeW_Sam101", "TNFSeR_Sam101");

}  // namespace vero::documents::nfse
