#include "documents/nfse/RecursosNFSe.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/nfse/VozuNFSeXConfiguracoes.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

// Made by the build from recursos/VozuNFSeXServicos.ini and
// recursos/TabServicos.ini (both UTF-8).
extern const char* const cTextoServicosNFSe;
extern const char* const cTextoTabServicos;

void RegistrarRecursosNFSe() {
  if (!RecursoExiste(cNomeRecursoServicosNFSe)) RegistrarRecurso(cNomeRecursoServicosNFSe, cTextoServicosNFSe);
  if (!RecursoExiste(cNomeRecursoTabServicos))
    RegistrarRecurso(cNomeRecursoTabServicos, vero::foundation::VozuStrToAnsi(cTextoTabServicos));
}

}  // namespace vero::documents::nfse
