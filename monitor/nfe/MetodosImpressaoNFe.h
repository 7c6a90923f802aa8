#pragma once
// The NFE commands that print or save as PDF a note, an event or a number
// voiding, and the free report of the receipt printer.

#include "monitor/nfe/MetodosConfigNFe.h"

namespace vero::monitor::nfe {

VERO_METODO_NFE(TMetodoImprimirDaNFe)
VERO_METODO_NFE(TMetodoImprimirDaNFePDF)
VERO_METODO_NFE(TMetodoImprimirEvento)
VERO_METODO_NFE(TMetodoImprimirEventoPDF)
VERO_METODO_NFE(TMetodoImprimirInutilizacao)
VERO_METODO_NFE(TMetodoImprimirInutilizacaoPDF)
VERO_METODO_NFE(TMetodoImprimirRelatorio)

}  // namespace vero::monitor::nfe
