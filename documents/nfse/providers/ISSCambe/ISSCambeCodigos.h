#pragma once
// The ISSCambe provider's own code texts: the taker's kind and the tax
// situation ("5" serves exempt and immune; it reads back as exempt, the
// last row of a code being the one read). A code outside the table reads as
// the table's first value.

#include <array>
#include <string_view>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"

namespace vero::documents::nfse::isscambe {

using TP = TTipoPessoa;
using ST = TSituacaoTrib;

inline constexpr std::array<std::string_view, 5> kCodigosTipoPessoa{"1", "2", "3", "4", "5"};
inline constexpr std::array<int, 5> kValoresTipoPessoa{
    static_cast<int>(TP::tpPJdoMunicipio), static_cast<int>(TP::tpPJforaMunicipio), static_cast<int>(TP::tpPF),
    static_cast<int>(TP::tpPFNaoIdentificada), static_cast<int>(TP::tpPJforaPais)};

inline constexpr std::array<std::string_view, 7> kCodigosSituacaoTrib{"1", "2", "3", "4", "5", "5", "6"};
inline constexpr std::array<int, 7> kValoresSituacaoTrib{
    static_cast<int>(ST::tsTributadaNoPrestador), static_cast<int>(ST::tsFixo),
    static_cast<int>(ST::tsTibutadaNoTomador),    static_cast<int>(ST::tsOutroMunicipio),
    static_cast<int>(ST::tsImune),                static_cast<int>(ST::tsIsenta),
    static_cast<int>(ST::tsNaoTributada)};

inline constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoPessoa, {kCodigosTipoPessoa, kValoresTipoPessoa}},
    {TConversaoNFSe::SituacaoTrib, {kCodigosSituacaoTrib, kValoresSituacaoTrib}},
};

}  // namespace vero::documents::nfse::isscambe
