#pragma once
// Banco da Amazônia's remittance codes, return occurrences of both layouts and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasAmazonia;

}  // namespace vero::boleto
