#pragma once
// Banco Mercantil's remittance codes and return occurrences (CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasMercantil;

}  // namespace vero::boleto
