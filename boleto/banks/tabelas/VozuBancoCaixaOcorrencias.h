#pragma once
// Caixa's remittance codes, return occurrences of both layouts and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasCaixa;

// The CNAB 400 detail's own instruction codes; any other kind enters the title.
extern const TTabelaOcorrenciasCNAB kInstrucao400Caixa;

// Reason texts by code (the kind is unused): rejections, settlement
// channels and fees of each layout.
struct TMotivosCaixa {
  TTabelaOcorrenciasCNAB Rejeicao240, Canal240, Tarifa240;
  TTabelaOcorrenciasCNAB Rejeicao400, Canal400, Tarifa400;
};
extern const TMotivosCaixa kMotivosCaixa;

}  // namespace vero::boleto
