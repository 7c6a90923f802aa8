#pragma once
// Uniprime's return occurrences, remittance codes read back and reason texts.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasUniprime;

}  // namespace vero::boleto
