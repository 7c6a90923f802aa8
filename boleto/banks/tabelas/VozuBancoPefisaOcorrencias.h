#pragma once
// Pefisa's return occurrences, remittance codes and rejection reasons
// (CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasPefisa;
// Reasons filed under an occurrence kind, and the ones any kind may give
// (filed under no kind).
extern const TTabelaMotivosCNAB kMotivosPefisa;
extern const TTabelaMotivosCNAB kMotivosGeraisPefisa;

}  // namespace vero::boleto
