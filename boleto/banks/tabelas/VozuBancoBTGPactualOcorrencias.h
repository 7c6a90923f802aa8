#pragma once
// BTG Pactual's CNAB 240 tables: the return movement codes (the standard's
// list and the bank's further codes), the movement codes the remittance
// writes, and the reasons of a registration or instruction, of a settlement
// or write-off and of a fee.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBTGPactual;
// Kinds whose reasons read from the registration and instruction list,
// where an unlisted code reads "XX-Outros motivos".
bool MotivosDeRegistroBTGPactual(TVozuTipoOcorrencia tipo);

}  // namespace vero::boleto
