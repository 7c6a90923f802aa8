#pragma once
// Santander's remittance codes, return occurrences of both layouts and
// rejection reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSantander;

// The DDA texts of each layout, keyed by the kind: the codes these kinds
// write (35-37 in CNAB 240, 51-53 in CNAB 400) carry no text of their own.
extern const TTabelaOcorrenciasCNAB kTextosDDASantander240;
extern const TTabelaOcorrenciasCNAB kTextosDDASantander400;

}  // namespace vero::boleto
