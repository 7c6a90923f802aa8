#pragma once
// The NFE commands that change a setting of the component or of the
// monitor's configuration, and those that answer a folder or the
// certificate's CNPJ.

#include "monitor/nfe/MetodoNFe.h"

namespace vero::monitor::nfe {

#define VERO_METODO_NFE(Nome)                \
  class Nome : public TMetodoNFe {           \
   public:                                   \
    using TMetodoNFe::TMetodoNFe;            \
    void Execute() override;                 \
  };

VERO_METODO_NFE(TMetodoSetAmbiente)
VERO_METODO_NFE(TMetodoSetLogoMarca)
VERO_METODO_NFE(TMetodoSetformaEmissao)
VERO_METODO_NFE(TMetodoSetVersaoDF)
VERO_METODO_NFE(TMetodoSetModeloDF)
VERO_METODO_NFE(TMetodoSetToken)
VERO_METODO_NFE(TMetodoSetIdToken)
VERO_METODO_NFE(TMetodoCNPJCertificado)
VERO_METODO_NFE(TMetodoGetPathNFe)
VERO_METODO_NFE(TMetodoGetPathCCe)
VERO_METODO_NFE(TMetodoGetPathCan)
VERO_METODO_NFE(TMetodoGetPathEvento)
VERO_METODO_NFE(TMetodoGetPathInu)
VERO_METODO_NFE(TMetodoSetRespTecnico)
VERO_METODO_NFE(TMetodoSetTipoImpressao)

}  // namespace vero::monitor::nfe
