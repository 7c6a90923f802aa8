#pragma once
// Bradesco-Sicoob's return occurrences, remittance codes read back and the
// rejection, write-off and tariff reasons of its CNAB 400 return.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBradescoSICOOB;
// Reasons by kind and code; a pair without a row reads "<code> - Outros Motivos".
extern const TTabelaMotivosCNAB kMotivosBradescoSICOOB;

}  // namespace vero::boleto
