#pragma once
// The element table of the Betha instalment, in document order; the
// writer and the reader walk the same rows.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse::betha {

using F = TFormatoCampo;
using Pa = TParcelasCollectionItem;

inline constexpr TDescricaoCampo<Pa> kParcela[] = {
    {"Parcela", "#55", F::fcTexto, 1, 3, 1, {}, Membro<&Pa::Parcela>(), "Numero da Parcela"},
    {"DataVencimento", "#56", F::fcDataBr, 10, 10, 1, {}, Data<&Pa::DataVencimento>(), "Data de vencimento"},
    {"Valor", "#57", F::fcDecimal2, 1, 18, 1, {}, Membro<&Pa::Valor>(), "Valor da Parcela"},
};

// Most instalments the provider takes.
inline constexpr int kMaximoParcelas = 10;

}  // namespace vero::documents::nfse::betha
