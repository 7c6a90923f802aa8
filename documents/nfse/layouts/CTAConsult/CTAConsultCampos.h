#pragma once
// The CTAConsult RPS ("nfse") as field tables: the address group shared by
// the three parties, the items, the totals and the federal taxes. The
// person-type choice (cpf or cnpj), the TOM codes and the provider's code
// texts stay in the writer's code.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse::ctaconsult {

using F = TFormatoCampo;

inline constexpr TDescricaoCampo<TValores> kTotais[] = {
    {"valotTotalNota", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorLiquidoNfse>()},
    {"valorTotalServico", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorServicos>()},
    {"valorTotalDeducao", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorDeducoes>()},
    {"valorTotalISS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorIss>()},
    {"valorReducaoBC", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TValores::ValorDeducoes>()},
};

// An item after its yes/no code.
inline constexpr TDescricaoCampo<TItemServicoCollectionItem> kItem[] = {
    {"descricao", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TItemServicoCollectionItem::Descricao>()},
    {"quantidade", "#1", F::fcInteiro, 1, 4, 1, {}, Membro<&TItemServicoCollectionItem::Quantidade>()},
    {"valorUnitario", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TItemServicoCollectionItem::ValorUnitario>()},
    // As stored: this layout does not work the total out.
    {"valorTotal", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TItemServicoCollectionItem::ValorTotal>()},
};

inline constexpr TDescricaoCampo<TImpostoCollectionItem> kImposto[] = {
    {"codigoImposto", "#1", F::fcInteiro, 1, 4, 1, {}, Membro<&TImpostoCollectionItem::Codigo>()},
    {"descricaoImposto", "#1", F::fcTexto, 1, 60, 1, {}, Membro<&TImpostoCollectionItem::Descricao>()},
    {"aliquota", "#1", F::fcDecimal4, 1, 8, 1, {}, Membro<&TImpostoCollectionItem::Aliquota>()},
    {"valorImposto", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TImpostoCollectionItem::Valor>()},
};

}  // namespace vero::documents::nfse::ctaconsult
