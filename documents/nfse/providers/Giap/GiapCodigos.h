#pragma once
// The Giap provider's withheld-ISS codes: "1" withheld, "0" not. Substitution
// has no code (written empty), and a code outside the table, an empty one
// too, reads as not withheld: the table's first value.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::giap {

using IR = TnfseIssRetido;

inline constexpr std::array<std::string_view, 2> kCodigosIssRetido{"0", "1"};
inline constexpr std::array<int, 2> kValoresIssRetido{static_cast<int>(IR::stNormal), static_cast<int>(IR::stRetencao)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::IssRetido, {kCodigosIssRetido, kValoresIssRetido}},
};

}  // namespace vero::documents::nfse::giap
