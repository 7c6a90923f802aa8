#pragma once
// Infisc's own code texts: yes/no as "S"/"N", any other text no; and the
// web-service versions its two own layouts write as the document version.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::infisc {

using SN = TnfseSimNao;
inline constexpr std::array<std::string_view, 2> kCodigosSimNao{"N", "S"};
inline constexpr std::array<int, 2> kValoresSimNao{static_cast<int>(SN::snNao), static_cast<int>(SN::snSim)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::SimNao, {kCodigosSimNao, kValoresSimNao}},
};

inline constexpr std::string_view kVersaoDados100 = "1.00";
inline constexpr std::string_view kVersaoDados101 = "1.1";

}  // namespace vero::documents::nfse::infisc
