#pragma once
// Caixa's SICOB collection: return occurrences of both layouts, instruction
// codes and reasons.

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasCaixaSICOB;

// The code each writer puts for a kind: the CNAB 240 movement, the CNAB 400 instruction.
extern const std::span<const TCodigoRemessaCNAB> kCodigosRemessaCaixaSICOB;

}  // namespace vero::boleto
