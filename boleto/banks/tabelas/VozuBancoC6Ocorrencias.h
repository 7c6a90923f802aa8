#pragma once
// C6 Bank's return occurrences, remittance instruction codes and the two
// reason lists of its CNAB 400 return.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasC6;
// Reasons of a refused registration, looked up first for that kind.
extern const TTabelaMotivosCNAB kMotivosCadastroC6;
// Reasons of every kind.
extern const TTabelaMotivosCNAB kMotivosGeraisC6;

}  // namespace vero::boleto
