#pragma once
// Banco ABC Brasil's return occurrences (CNAB 240 and CNAB 400 read some
// codes differently) and the texts of its rejection, fee and settlement
// reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasABCBrasil;

}  // namespace vero::boleto
