#pragma once
// Banco Alfa's return occurrences, remittance codes and reason texts.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasAlfa;

}  // namespace vero::boleto
