#pragma once
// Banco Safra's tables on the bank-237 layout: remittance codes, return
// occurrences and rejection reasons of its CNAB 400 files.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSafraBradesco;

}  // namespace vero::boleto
