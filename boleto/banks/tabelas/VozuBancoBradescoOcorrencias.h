#pragma once
// Bradesco's remittance codes, return occurrences of both layouts and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBradesco;
// Its reason texts, the base of the layouts that word theirs alike.
extern const TTabelaMotivosCNAB kMotivosBradesco;

}  // namespace vero::boleto
