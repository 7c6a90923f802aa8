#pragma once
// Credisan's return occurrences and remittance instruction codes (CNAB 400).

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasCredisan;
// The codes the detail writes (the remittance code lookup itself answers 01).
extern const std::span<const TCodigoRemessaCNAB> kCodigosDetalheCredisan;

}  // namespace vero::boleto
