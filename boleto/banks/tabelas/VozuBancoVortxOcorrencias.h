#pragma once
// Vortx's return occurrences (CNAB 400); its instruction codes and reasons
// are the lists it shares with BS2.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasVortx;

}  // namespace vero::boleto
