#pragma once
// Banese's return occurrences (four codes of CNAB 240 only) and the reason
// texts of rejections, settlements, write-offs and fees.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBanese;
// The instruction codes its CNAB 400 detail writes; CNAB 240 always registers.
extern const std::span<const TCodigoRemessaCNAB> kCodigosRemessa400Banese;

}  // namespace vero::boleto
