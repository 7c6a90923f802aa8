#pragma once
// Banco Fibra's return occurrences and remittance instruction codes (CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasFibra;

}  // namespace vero::boleto
