#pragma once
// Bradesco's remittance codes, return occurrences of both layouts and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBradesco;

}  // namespace vero::boleto
