#pragma once
// The names of the occurrence kinds, by ordinal: the return INI and the
// monitor's answers write them, ListaOcorrencias lists them.

#include <span>
#include <string>
#include <string_view>

#include "boleto/core/VidoZizaveTipos.h"

namespace vero::boleto {

// One name per kind, in ordinal order.
std::span<const std::string_view> NomesTipoOcorrencia();

// The enumeration name of an occurrence kind ("toRetornoLiquidado").
std::string NomeTipoOcorrencia(TVozuTipoOcorrencia tipo);

}  // namespace vero::boleto
