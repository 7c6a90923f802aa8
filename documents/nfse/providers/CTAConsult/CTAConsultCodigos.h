/*
 * Maps nine taxation codes to TTributacao values and to display texts through three parallel
 * arrays, where the same index means the same row. The table at the end ties them to the taxation
 * conversion, and the provider's definition takes it from there.
 */
#pragma once
// The CTAConsult provider's own code texts: the taxation of the service,
// "1" to "9", each with the text the system shows for it.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::ctaconsult {

using TR = TTributacao;

inline constexpr std::array<std::string_view, 9> kCodigosTributacao{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Rows pair by position: index 3 holds code "4", ttTributavel and "4 - Tributável", so a row added
// or moved has to change in all three arrays.
inline constexpr std::array<int, 9> kValoresTributacao{
    static_cast<int>(TR::ttIsentaISS),          static_cast<int>(TR::ttImune),
    static_cast<int>(TR::ttExigibilidadeSusp),  static_cast<int>(TR::ttTributavel),
    static_cast<int>(TR::ttNaoIncidencianoMunic), static_cast<int>(TR::ttTributavelSN),
    static_cast<int>(TR::ttTributavelFixo),     static_cast<int>(TR::ttNaoTributavel),
    static_cast<int>(TR::ttMEI)};

inline constexpr std::array<std::string_view, 9> kDescricoesTributacao{
    "1 - Isenta de ISS",         "2 - Imune",           "3 - Exigibilidade Susp.Dec.J/Proc.A",
    "4 - Tributável",            "5 - Não Incidência no Município", "6 - Tributável S.N.",
    "7 - Tributável Fixo",       "8 - Não Tributável",  "9 - Micro Empreendedor Individual(MEI)"};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::Tributacao, {kCodigosTributacao, kValoresTributacao, kDescricoesTributacao}},
};

}  // namespace vero::documents::nfse::ctaconsult
