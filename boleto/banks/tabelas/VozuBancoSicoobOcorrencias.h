#pragma once
// Sicoob's remittance codes read back, return occurrences (read and written
// apart), occurrence texts by code, the reason lists of its three groups of
// kinds, and the movement and document codes its two writers use.

#include <span>
#include <string_view>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasSicoob;

// A code and its text (occurrence texts by code, reason lists).
struct TTextoCodigoSicoob {
  int Codigo;
  std::string_view Texto;
};
using TTextosSicoob = std::span<const TTextoCodigoSicoob>;

// The occurrence texts, looked up by the code a kind writes.
extern const TTextosSicoob kTextosOcorrenciaSicoob;
// Reasons of rejections and confirmations, of settlements and write-offs,
// and of tariffs.
extern const TTextosSicoob kMotivosRejeicaoSicoob;
extern const TTextosSicoob kMotivosLiquidacaoSicoob;
extern const TTextosSicoob kMotivosTarifaSicoob;

// Movement codes of the writers (CNAB 240, CNAB 400); a kind not listed writes "01".
extern const std::span<const TCodigoRemessaCNAB> kMovimentosSicoob;

// Document-kind codes: the CNAB 240 segment P compares the kind exactly
// (others "99"); the CNAB 400 detail trims it (others written as they are).
struct TEspecieSicoob {
  std::string_view Especie, Codigo;
};
extern const std::span<const TEspecieSicoob> kEspecies240Sicoob;
extern const std::span<const TEspecieSicoob> kEspecies400Sicoob;

}  // namespace vero::boleto
