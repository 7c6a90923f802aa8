#pragma once
// Unicred's tables (bank 091, and the layout issued on bank 237 that keeps
// them): remittance codes per layout, return occurrences and the reason
// texts of each layout.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasUnicredRS;

}  // namespace vero::boleto
