#pragma once
// Banco Original's return occurrences (code to kind, kind to text) and the
// rejection reasons of its CNAB 400 return.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

// Rows read by code; the text of a kind is its first written row.
extern const TTabelaOcorrenciasCNAB kRetornoOriginal;
// Reasons of the refused write-off, the refused instruction and the refused
// entry; numeric codes first, then the letter codes of each kind.
extern const TTabelaMotivosCNAB kMotivosOriginal;

}  // namespace vero::boleto
