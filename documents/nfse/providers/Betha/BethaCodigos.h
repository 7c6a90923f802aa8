#pragma once
// The Betha provider's own code texts: the payment condition by name. A
// text outside the list reads as the first condition.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::betha {

using CP = TnfseCondicaoPagamento;
inline constexpr std::array<std::string_view, 5> kCodigosCondicaoPagamento{
    "A_VISTA", "NA_APRESENTACAO", "A_PRAZO", "CARTAO_CREDITO", "CARTAO_DEBITO"};
inline constexpr std::array<int, 5> kValoresCondicaoPagamento{
    static_cast<int>(CP::cpAVista), static_cast<int>(CP::cpNaApresentacao), static_cast<int>(CP::cpAPrazo),
    static_cast<int>(CP::cpCartaoCredito), static_cast<int>(CP::cpCartaoDebito)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::CondicaoPagamento, {kCodigosCondicaoPagamento, kValoresCondicaoPagamento}},
};

}  // namespace vero::documents::nfse::betha
