#pragma once
// Banco Inter's return occurrences, the instruction codes it reads back and
// its rejection reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasInter;

}  // namespace vero::boleto
