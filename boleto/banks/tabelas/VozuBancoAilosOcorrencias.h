#pragma once
// Ailos's remittance movement codes, return occurrences of both layouts and
// reason lists.

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasAilos;

// The movement code the remittance writers put for a kind (CNAB 240 and
// CNAB 400 columns; a kind not listed writes "01"). Kept apart from the
// bank's remittance table: the facade's remittance-code lookup stays "01".
extern const std::span<const TCodigoRemessaCNAB> kMovimentosRemessaAilos;

// Reason lists of the CNAB 240 layout, each read for a group of kinds:
// rejections and entries, fees, settlements and write-offs, notary returns.
extern const TTabelaMotivosCNAB kMotivosRejeicao240Ailos;
extern const TTabelaMotivosCNAB kMotivosTarifa240Ailos;
extern const TTabelaMotivosCNAB kMotivosLiquidacao240Ailos;
extern const TTabelaMotivosCNAB kMotivosCartorio240Ailos;
// Reason lists of the CNAB 400 layout, under the kind that reads them.
extern const TTabelaMotivosCNAB kMotivos400Ailos;

}  // namespace vero::boleto
