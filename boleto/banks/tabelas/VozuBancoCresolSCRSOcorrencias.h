#pragma once
// Cresol's tables on the bank-237 layout, shared by both Cresol layouts:
// remittance codes, return occurrences per layout and the reason texts.

#include <span>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasCresolSCRS;

// Reason lists whose codes without a text read "NN - Motivos não
// identificados" rather than "NN - Outros Motivos".
extern const std::span<const TVozuTipoOcorrencia> kMotivosCresolNaoIdentificados;

}  // namespace vero::boleto
