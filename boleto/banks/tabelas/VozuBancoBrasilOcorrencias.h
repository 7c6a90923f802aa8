#pragma once
// Banco do Brasil's remittance codes, return occurrences of both layouts and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBrasil;

// CNAB 240 reasons read after the layout's list, whose text wins when found:
// write-offs, then entries.
extern const TTabelaMotivosCNAB kMotivosBaixa240Brasil;
extern const TTabelaMotivosCNAB kMotivosEntrada240Brasil;

}  // namespace vero::boleto
