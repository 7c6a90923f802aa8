#pragma once
// The SAT commands that load, build, send, cancel, test, query or mail a
// CF-e document.

#include "monitor/sat/MetodosSAT.h"

namespace vero::monitor::sat {

#define VERO_METODO_CFE_SAT(Nome)  \
  class Nome : public TMetodoSAT { \
   public:                         \
    using TMetodoSAT::TMetodoSAT;  \
    void Execute() override;       \
  };

VERO_METODO_CFE_SAT(TMetodoConsultarSessao)
VERO_METODO_CFE_SAT(TMetodoCarregarDadosVenda)
VERO_METODO_CFE_SAT(TMetodoCarregarDadosCancelamento)
VERO_METODO_CFE_SAT(TMetodoCriarCFe)
VERO_METODO_CFE_SAT(TMetodoCriarEnviarCFe)
VERO_METODO_CFE_SAT(TMetodoEnviarCFe)
VERO_METODO_CFE_SAT(TMetodoCancelarCFe)
VERO_METODO_CFE_SAT(TMetodoTesteFimaFim)
VERO_METODO_CFE_SAT(TMetodoEnviarEmailCFe)
VERO_METODO_CFE_SAT(TMetodoObterIniCFe)

#undef VERO_METODO_CFE_SAT

}  // namespace vero::monitor::sat
