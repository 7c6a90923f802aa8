#pragma once
// Sisprime's return occurrences (per layout, then the rows both layouts
// share), remittance codes read back and reason texts per occurrence kind.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSisprime;

}  // namespace vero::boleto
