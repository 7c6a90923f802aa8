#include "documents/nfse/RecursosNFSe.h"

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/nfse/VozuNFSeXConfiguracoes.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

// Made by the build: the table from recursos/VozuNFSeXServicos.ini, the
// text of recursos/TabServicos.ini (both UTF-8).
extern const vero::rtl::TTabelaIni kTabelaServicosNFSe;
extern const char* const cTextoTabServicos;

const vero::rtl::TTabelaIni& TabelaServicosNFSe() { return kTabelaServicosNFSe; }

void RegistrarRecursosNFSe() {
  // The table's own text: registering it copies nothing.
  if (!RecursoExiste(cNomeRecursoServicosNFSe))
    RegistrarRecursoFixo(cNomeRecursoServicosNFSe, kTabelaServicosNFSe.Texto());
  if (!RecursoExiste(cNomeRecursoTabServicos))
    RegistrarRecurso(cNomeRecursoTabServicos, vero::foundation::VozuStrToAnsi(cTextoTabServicos));
}

}  // namespace vero::documents::nfse
