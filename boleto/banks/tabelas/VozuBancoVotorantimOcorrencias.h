#pragma once
// Banco Votorantim's return occurrences, remittance codes and rejection
// reasons (CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasVotorantim;
// The codes the detail writes, which are not the ones read back.
extern const std::span<const TCodigoRemessaCNAB> kCodigosDetalheVotorantim;
// Reasons of the refused instruction (16) and the refused entry (03).
extern const TTabelaMotivosCNAB kMotivosVotorantim;

}  // namespace vero::boleto
