#pragma once
// Banco Daycoval's return occurrences, remittance codes read back, the
// alphanumeric rejection reasons and the movement codes its CNAB 400
// detail writes.

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasDaycoval;
// The detail's movement code of a kind; a kind not listed registers ("01").
extern const std::span<const TCodigoRemessaCNAB> kMovimentosRemessaDaycoval;

}  // namespace vero::boleto
