#pragma once
// Sulcredi's remittance codes, return occurrences and rejection reasons,
// the same for both layouts.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSulcredi;

}  // namespace vero::boleto
