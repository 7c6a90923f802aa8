#pragma once
// Banco Safra's remittance codes, return occurrences and rejection reasons
// (the same for CNAB 240 and CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSafra;

}  // namespace vero::boleto
