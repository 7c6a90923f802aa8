#pragma once
// HSBC's return occurrences, remittance instructions and reasons.

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasHSBC;

// The instruction code the CNAB 400 detail writes for a kind.
extern const std::span<const TCodigoRemessaCNAB> kInstrucoesRemessaHSBC;

}  // namespace vero::boleto
