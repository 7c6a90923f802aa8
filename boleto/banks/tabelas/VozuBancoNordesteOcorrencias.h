#pragma once
// Banco do Nordeste's remittance codes, return occurrences, rejection
// reasons and the texts of the error flags of its return detail (CNAB 400).

#include <string_view>

#include "boleto/core/VozuOcorrenciasBanco.h"

namespace vero::boleto {

extern const TOcorrenciasBanco kOcorrenciasNordeste;

// The one reason whose text differs from the list Bic publishes.
extern const TTabelaMotivosCNAB kMotivosProprioNordeste;

// The text of the flag at a position of the return detail, 280 to 356.
inline constexpr int kPrimeiraPosicaoErroNordeste = 280;
inline constexpr int kUltimaPosicaoErroNordeste = 356;
std::string_view TextoErroPosicaoNordeste(int posicao);

}  // namespace vero::boleto
