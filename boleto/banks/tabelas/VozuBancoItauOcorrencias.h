#pragma once
// Itaú's remittance codes, return occurrences of both layouts and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasItau;

}  // namespace vero::boleto
