#pragma once
// The ISSBarueri provider's own code texts: the four taxation kinds of its
// return file; any other code reads as taxed in the municipality.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::issbarueri {

inline constexpr std::array<std::string_view, 4> kCodigosTipoTributacaoRPS{"1", "2", "3", "4"};
inline constexpr std::array<int, 4> kValoresTipoTributacaoRPS{
    static_cast<int>(TTipoTributacaoRPS::ttTribnoMun), static_cast<int>(TTipoTributacaoRPS::ttTribforaMun),
    static_cast<int>(TTipoTributacaoRPS::ttTribnoMunIsento),
    static_cast<int>(TTipoTributacaoRPS::ttTribnoMunSuspensa)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoTributacaoRPS, {kCodigosTipoTributacaoRPS, kValoresTipoTributacaoRPS}},
};

}  // namespace vero::documents::nfse::issbarueri
