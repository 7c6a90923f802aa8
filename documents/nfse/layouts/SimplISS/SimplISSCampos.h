#pragma once
// The SimplISS 1.00 service item, in document order.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"

namespace vero::documents::nfse::simpliss {

using F = TFormatoCampo;
using It = TItemServicoCollectionItem;

inline constexpr TDescricaoCampo<It> kItemServico[] = {
    {"Descricao", "#33", F::fcTexto, 1, 100, 1, {}, Membro<&It::Descricao>(), "Descrição do serviço"},
    {"Quantidade", "#34", F::fcDecimal2, 1, 15, 1, {}, Membro<&It::Quantidade>(), "Quantidade"},
    {"ValorUnitario", "#35", F::fcDecimal2, 1, 15, 1, {}, Membro<&It::ValorUnitario>(), "Valor Unitário"},
};

// An item's INI section ("Itens001", ...): three keys, amounts that are no
// number read as 0.
inline constexpr TCampoIniNFSe<It> kIniItem[] = {
    IniMarcador<&It::Descricao>("Descricao"),
    IniNumeroOuZero<&It::Quantidade>("Quantidade"),
    IniNumeroOuZero<&It::ValorUnitario>("ValorUnitario"),
};

// Most items the provider takes.
inline constexpr int kMaximoItens = 999;

}  // namespace vero::documents::nfse::simpliss
