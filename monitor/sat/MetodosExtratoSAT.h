#pragma once
// The SAT commands that print a receipt, export it as PDF or set its logo.

#include "monitor/sat/MetodosSAT.h"

namespace vero::monitor::sat {

#define VERO_METODO_EXTRATO_SAT(Nome) \
  class Nome : public TMetodoSAT {    \
   public:                            \
    using TMetodoSAT::TMetodoSAT;     \
    void Execute() override;          \
  };

VERO_METODO_EXTRATO_SAT(TMetodoImprimirExtratoVenda)
VERO_METODO_EXTRATO_SAT(TMetodoImprimirExtratoResumido)
VERO_METODO_EXTRATO_SAT(TMetodoImprimirExtratoCancelamento)
VERO_METODO_EXTRATO_SAT(TMetodoGerarImpressaoFiscalMFe)
VERO_METODO_EXTRATO_SAT(TMetodoGerarPDFExtratoVenda)
VERO_METODO_EXTRATO_SAT(TMetodoSetLogoMarca)
VERO_METODO_EXTRATO_SAT(TMetodoGerarPDFExtratoCancelamento)

#undef VERO_METODO_EXTRATO_SAT

}  // namespace vero::monitor::sat
