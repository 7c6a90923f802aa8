/*
 * Reads the batch send answer through the shared header reader alone.
 */
#include "documents/esocial/webservices/vkesRetEnvioLote.h"

namespace vero::documents::esocial::retorno {

bool TRetEnvioLote::LerXml() { return LerCabecalho("retornoEnvioLoteEventos", false); }

}  // namespace vero::documents::esocial::retorno
