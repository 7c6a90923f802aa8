#pragma once
// Banco Rendimento's return occurrences, remittance codes and rejection
// reasons (CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasRendimento;
// The codes the detail writes, which differ from the ones read back.
extern const std::span<const TCodigoRemessaCNAB> kCodigosDetalheRendimento;
// Rejection reasons of the refused entry, the refused write-off and the
// refused instruction.
extern const TTabelaMotivosCNAB kMotivosRendimento;

}  // namespace vero::boleto
