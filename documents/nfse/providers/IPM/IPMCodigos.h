#pragma once
// IPM's own code texts. Yes/no and "address informed" take "1"/"0" and
// also "S"/"N" on the way in; any other text reads as no. The payment
// condition is numbered in the provider's own order.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::ipm {

// The letter codes come first: a value is written with the code of its
// last position, and an unknown text reads as the first value (no).
inline constexpr std::array<std::string_view, 4> kCodigosSimNao{"N", "0", "S", "1"};
inline constexpr std::array<int, 4> kValoresSimNao{
    static_cast<int>(TnfseSimNao::snNao), static_cast<int>(TnfseSimNao::snNao), static_cast<int>(TnfseSimNao::snSim),
    static_cast<int>(TnfseSimNao::snSim)};

using EI = TEnderecoInformado;
inline constexpr std::array<std::string_view, 5> kCodigosEnderecoInformado{"N", "0", "S", "1", ""};
inline constexpr std::array<int, 5> kValoresEnderecoInformado{static_cast<int>(EI::eiNao), static_cast<int>(EI::eiNao),
                                                              static_cast<int>(EI::eiSim), static_cast<int>(EI::eiSim),
                                                              static_cast<int>(EI::eiVazio)};

using CP = TnfseCondicaoPagamento;
inline constexpr std::array<std::string_view, 8> kCodigosCondicaoPagamento{"1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr std::array<int, 8> kValoresCondicaoPagamento{
    static_cast<int>(CP::cpAVista),        static_cast<int>(CP::cpAPrazo),    static_cast<int>(CP::cpCheque),
    static_cast<int>(CP::cpNaApresentacao), static_cast<int>(CP::cpCartaoDebito), static_cast<int>(CP::cpCartaoCredito),
    static_cast<int>(CP::cpDeposito),      static_cast<int>(CP::cpOutros)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::SimNao, {kCodigosSimNao, kValoresSimNao}},
    {TConversaoNFSe::EnderecoInformado, {kCodigosEnderecoInformado, kValoresEnderecoInformado}},
    {TConversaoNFSe::CondicaoPagamento, {kCodigosCondicaoPagamento, kValoresCondicaoPagamento}},
};

}  // namespace vero::documents::nfse::ipm
