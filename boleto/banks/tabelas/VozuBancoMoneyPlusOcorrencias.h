#pragma once
// MoneyPlus's remittance codes, return occurrences of both layouts and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasMoneyPlus;

}  // namespace vero::boleto
