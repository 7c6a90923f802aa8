#pragma once
// Banco do Brasil-Sicoob's remittance codes, return occurrences and reasons
// (the same in every layout).

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBrasilSicoob;

// The movement code the CNAB 240 remittance writes for a kind; a kind not
// listed writes "01".
extern const std::span<const TCodigoRemessaCNAB> kMovimentosRemessaBrasilSicoob;

}  // namespace vero::boleto
