#pragma once
// The NFE commands that make a note from INI or TXT text: sign, validate
// and save it, send it, keep it in a batch folder and send the batch; the
// note read back as INI, the program's version and the certificate's CNPJ.

#include "monitor/nfe/MetodosConfigNFe.h"

namespace vero::monitor::nfe {

VERO_METODO_NFE(TMetodoCriarNFe)
VERO_METODO_NFE(TMetodoCriarEnviarNFe)
VERO_METODO_NFE(TMetodoAdicionarNFe)
VERO_METODO_NFE(TMetodoEnviarLoteNFe)
VERO_METODO_NFE(TMetodoCriarNFeSEFAZ)
VERO_METODO_NFE(TMetodoCriarEnviarNFeSEFAZ)
VERO_METODO_NFE(TMetodoAdicionarNFeSEFAZ)
VERO_METODO_NFE(TMetodoLerNFe)
VERO_METODO_NFE(TMetodoVersao)

}  // namespace vero::monitor::nfe
