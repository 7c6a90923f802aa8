#pragma once
// Banco Industrial do Brasil's return occurrences with their texts, the
// instruction codes its detail writes and the reasons of the refused entry,
// write-off and instruction (CNAB 400).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

// Read by the layout's own lookups: the base's code of a kind stays empty.
extern const TTabelaOcorrenciasCNAB kRetornoIndustrialBrasil;
extern const std::span<const TCodigoRemessaCNAB> kCodigosDetalheIndustrialBrasil;
extern const TTabelaMotivosCNAB kMotivosIndustrialBrasil;

}  // namespace vero::boleto
