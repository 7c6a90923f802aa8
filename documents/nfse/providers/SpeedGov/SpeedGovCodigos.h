/*
 * Gives the SpeedGov provider definition its one conversion table, which ties the special tax
 * regime's enum values to the service's code texts.
 */
#pragma once
// SpeedGov's own code texts: the first seven special regimes as "0" to "6".

#include <array>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::speedgov {

using R = TnfseRegimeEspecialTributacao;

// Text and value are paired by position: "3" belongs to retSociedadeProfissionais, the fourth
// entry of both arrays. A new regime needs an entry at the same index in each, and both sizes
// raised together.
inline constexpr std::array<std::string_view, 7> kCodigosRegime{"0", "1", "2", "3", "4", "5", "6"};
inline constexpr std::array<int, 7> kValoresRegime{static_cast<int>(R::retNenhum),
                                                   static_cast<int>(R::retMicroempresaMunicipal),
                                                   static_cast<int>(R::retEstimativa),
                                                   static_cast<int>(R::retSociedadeProfissionais),
                                                   static_cast<int>(R::retCooperativa),
                                                   static_cast<int>(R::retMicroempresarioIndividual),
                                                   static_cast<int>(R::retMicroempresarioEmpresaPP)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}}};

}  // namespace vero::documents::nfse::speedgov
