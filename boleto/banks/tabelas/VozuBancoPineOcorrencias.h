#pragma once
// Banco Pine's return occurrences and rejection reasons (also read by the
// layout collected through Bradesco), and the movement codes its CNAB 400
// detail writes.

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasPine;
// The detail's movement code of a kind; a kind not listed registers ("01").
extern const std::span<const TCodigoRemessaCNAB> kMovimentosRemessaPine;

}  // namespace vero::boleto
