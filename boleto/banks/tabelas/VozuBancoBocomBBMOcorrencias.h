#pragma once
// BOCOM BBM's remittance codes, return occurrences and reasons (CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBocomBBM;

}  // namespace vero::boleto
