#pragma once
// The CTA provider's own code texts: the RPS taxation kind, several kinds
// sharing a code (the last kind of a code is the one a code reads back as);
// export of services has none.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::cta {

using TT = TTipoTributacaoRPS;

inline constexpr std::array<std::string_view, 10> kCodigosTipoTributacaoRPS{"0", "1", "2", "2", "2",
                                                                           "2", "3", "3", "4", "5"};
inline constexpr std::array<int, 10> kValoresTipoTributacaoRPS{
    static_cast<int>(TT::ttTribnoMun),         static_cast<int>(TT::ttTribforaMun),
    static_cast<int>(TT::ttTribnoMunIsento),   static_cast<int>(TT::ttTribforaMunIsento),
    static_cast<int>(TT::ttTribnoMunImune),    static_cast<int>(TT::ttTribforaMunImune),
    static_cast<int>(TT::ttTribnoMunSuspensa), static_cast<int>(TT::ttTribforaMunSuspensa),
    static_cast<int>(TT::ttSimplesNacional),   static_cast<int>(TT::ttRetidonoMun)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoTributacaoRPS, {kCodigosTipoTributacaoRPS, kValoresTipoTributacaoRPS}},
};

}  // namespace vero::documents::nfse::cta
