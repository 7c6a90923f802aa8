#pragma once
// The element table of the Betha instalment, in document order; the
// writer and the reader walk the same rows.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"

namespace vero::documents::nfse::betha {

using F = TFormatoCampo;
using Pa = TParcelasCollectionItem;

inline constexpr TDescricaoCampo<Pa> kParcela[] = {
    {"Parcela", "#55", F::fcTexto, 1, 3, 1, {}, Membro<&Pa::Parcela>(), "Numero da Parcela"},
    {"DataVencimento", "#56", F::fcDataBr, 10, 10, 1, {}, Data<&Pa::DataVencimento>(), "Data de vencimento"},
    {"Valor", "#57", F::fcDecimal2, 1, 18, 1, {}, Membro<&Pa::Valor>(), "Valor da Parcela"},
};

// An instalment's INI section ("Parcelas01", ...): a due date missing or
// unreadable is the moment of reading, an amount that is no number is 0.
inline constexpr TCampoIniNFSe<Pa> kIniParcela[] = {
    IniTexto<&Pa::Parcela>("Parcela"),
    IniDataOuAgora<&Pa::DataVencimento>("DataVencimento"),
    IniNumeroOuZero<&Pa::Valor>("Valor"),
};

// Most instalments the provider takes.
inline constexpr int kMaximoParcelas = 10;

}  // namespace vero::documents::nfse::betha
