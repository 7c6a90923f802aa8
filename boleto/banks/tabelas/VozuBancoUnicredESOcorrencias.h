#pragma once
// Unicred do Brasil's tables (bank 136): remittance codes per layout,
// return occurrences, and the texts its descriptions and return readers
// use (remittance instructions, instruction origins, liquidation channels,
// occurrence complements).

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasUnicredES;
// Code and text only; the kind is not used.
extern const TTabelaOcorrenciasCNAB kTextosRemessaUnicredES;
extern const TTabelaOcorrenciasCNAB kOrigensInstrucaoUnicredES;
extern const TTabelaOcorrenciasCNAB kCanaisLiquidacaoUnicredES;
extern const TTabelaOcorrenciasCNAB kComplementosOcorrenciaUnicredES;

}  // namespace vero::boleto
