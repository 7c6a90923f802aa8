#pragma once
// Agili's own code texts: negative numbers for the regime, the withholding
// party, the exigibility and the RPS type, "1"/"0" for yes/no. An unknown
// text reads as the first value of its table (yes, no regime, the taker,
// exigible, the first RPS type).

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::agili {

inline constexpr std::array<std::string_view, 2> kCodigosSimNao{"1", "0"};
inline constexpr std::array<int, 2> kValoresSimNao{static_cast<int>(TnfseSimNao::snSim),
                                                   static_cast<int>(TnfseSimNao::snNao)};

// "-1" reads as no regime, which is written with no code at all: its last
// position holds the empty code.
using R = TnfseRegimeEspecialTributacao;
inline constexpr std::array<std::string_view, 6> kCodigosRegime{"-1", "-2", "-4", "-5", "-6", ""};
inline constexpr std::array<int, 6> kValoresRegime{
    static_cast<int>(R::retNenhum),    static_cast<int>(R::retEstimativa),
    static_cast<int>(R::retCooperativa), static_cast<int>(R::retMicroempresarioIndividual),
    static_cast<int>(R::retMicroempresarioEmpresaPP), static_cast<int>(R::retNenhum)};

using RR = TnfseResponsavelRetencao;
inline constexpr std::array<std::string_view, 3> kCodigosResponsavel{"-1", "-2", "-3"};
// The framework's own numbers negated: the taker 1, the intermediary 2, the
// provider 3.
inline constexpr std::array<int, 3> kValoresResponsavel{static_cast<int>(RR::rtTomador),
                                                        static_cast<int>(RR::rtIntermediario),
                                                        static_cast<int>(RR::rtPrestador)};

// The fixed ISS is written "-8" but not read back: reading knows only the
// first seven, so the two directions have a table each.
using E = TnfseExigibilidadeISS;
inline constexpr std::array<std::string_view, 8> kCodigosExigibilidade{"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8"};
inline constexpr std::array<int, 8> kValoresExigibilidade{
    static_cast<int>(E::exiExigivel),  static_cast<int>(E::exiNaoIncidencia),
    static_cast<int>(E::exiIsencao),   static_cast<int>(E::exiExportacao),
    static_cast<int>(E::exiImunidade), static_cast<int>(E::exiSuspensaDecisaoJudicial),
    static_cast<int>(E::exiSuspensaProcessoAdministrativo), static_cast<int>(E::exiISSFixo)};
inline constexpr std::span<const std::string_view> kCodigosExigibilidadeLidos{kCodigosExigibilidade.data(), 7};
inline constexpr std::span<const int> kValoresExigibilidadeLidos{kValoresExigibilidade.data(), 7};

using T = TTipoRPS;
inline constexpr std::array<std::string_view, 3> kCodigosTipoRPS{"-2", "-4", "-5"};
inline constexpr std::array<int, 3> kValoresTipoRPS{static_cast<int>(T::trRPS), static_cast<int>(T::trNFConjugada),
                                                    static_cast<int>(T::trCupom)};

// The tables a provider hands over whole (the exigibility read through
// kCodigosExigibilidadeLidos is the provider's own step).
inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::SimNao, {kCodigosSimNao, kValoresSimNao}},
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}},
    {TConversaoNFSe::ResponsavelRetencao, {kCodigosResponsavel, kValoresResponsavel}},
    {TConversaoNFSe::ExigibilidadeISS, {kCodigosExigibilidade, kValoresExigibilidade}},
    {TConversaoNFSe::TipoRPS, {kCodigosTipoRPS, kValoresTipoRPS}},
};

}  // namespace vero::documents::nfse::agili
