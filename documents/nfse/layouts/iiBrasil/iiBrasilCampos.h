#pragma once
// The element table of the iiBrasil room, in document order.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse::iibrasil {

using F = TFormatoCampo;
using Qu = TQuartoCollectionItem;

inline constexpr TDescricaoCampo<Qu> kQuarto[] = {
    {"CodigoInternoQuarto", "#1", F::fcInteiro, 1, 9, 1, {}, Membro<&Qu::CodigoInternoQuarto>(),
     "Codigo Interno do Quarto"},
    {"QtdHospedes", "#2", F::fcInteiro, 1, 9, 1, {}, Membro<&Qu::QtdHospedes>(), "Quantidade de Hospedes"},
    {"CheckIn", "#3", F::fcData, 10, 10, 1, {}, Data<&Qu::CheckIn>(), "Chechin"},
    {"QtdDiaria", "#3", F::fcInteiro, 1, 9, 1, {}, Membro<&Qu::QtdDiarias>(), "Quantidade de Diarias"},
    {"ValorDiaria", "#3", F::fcDecimal2, 1, 15, 1, {}, Membro<&Qu::ValorDiaria>(), "Valor da Diaria"},
};

// Most rooms the provider takes.
inline constexpr int kMaximoQuartos = 999;

}  // namespace vero::documents::nfse::iibrasil
