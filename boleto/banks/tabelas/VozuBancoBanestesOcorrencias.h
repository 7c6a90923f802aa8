#pragma once
// Banestes's remittance codes, return occurrences (the same in both layouts) and reasons.

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBanestes;

// Which reason list a kind reads (the list is kept under one kind).
struct TListaMotivosBanestes {
  TVozuTipoOcorrencia Tipo;
  TVozuTipoOcorrencia Lista;
  // A code without a text reads "nn - Outros Motivos" rather than nothing.
  bool OutrosMotivos;
};
extern const std::span<const TListaMotivosBanestes> kListasMotivosBanestes;

}  // namespace vero::boleto
