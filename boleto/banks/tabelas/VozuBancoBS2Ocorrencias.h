#pragma once
// Banco BS2's return occurrences, instruction codes and rejection reasons
// (CNAB 400). Vortx answers with the same codes and reasons, so it reads
// the shared lists from here.

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBS2;
// The detail's own instruction code, which the codes read back do not match.
extern const std::span<const TCodigoRemessaCNAB> kCodigosDetalheBS2;

// Shared with Vortx: the kinds answered with a code but never read from
// one, the instruction codes read back and the rejection reasons.
extern const TTabelaOcorrenciasCNAB kTiposRetornoBS2Vortx;
extern const TTabelaOcorrenciasCNAB kRemessaDoCodigoBS2Vortx;
extern const TTabelaMotivosCNAB kMotivosBS2Vortx;
extern const std::span<const TMotivosDeCNAB> kMotivosCompartilhadosBS2Vortx;

}  // namespace vero::boleto
