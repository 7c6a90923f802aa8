#pragma once
// Bic's remittance codes, return occurrences and rejection reasons (CNAB 400).

#include <cstddef>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasBic;

// The reason texts by kind; Banco do Nordeste and HSBC publish the same list.
inline constexpr std::size_t kQuantidadeMotivosBic = 267;
extern const TMotivoCNAB kMotivosBic[kQuantidadeMotivosBic];

}  // namespace vero::boleto
