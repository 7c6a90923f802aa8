/*
 * Describes three Publica groups as compile-time tables: foreign trade, the PIS/COFINS values and
 * the instalments. Each row binds an element name to a message number, a format, the smallest and
 * largest size, the minimum occurrence and the member that holds the value. The writer walks a
 * table from top to bottom, so the order of the rows is the order of the elements in the document.
 * The instalment table also serves the reader, so a change there alters both directions.
 */
#pragma once
// The Publica groups in document order.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXPaises.h"

namespace vero::documents::nfse::publica {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

// The ISO 4217 number of the central bank's currency code.
inline constexpr TMembroCampo<TComExterior> MoedaISO() {
  // Gives only the way out of the note, from the stored currency to its ISO number, such as 840
  // for the US dollar. The null in the second place means there is no conversion back, so this row
  // can write the currency but not read it. The lambda captures nothing, which lets it stand in a
  // constexpr table.
  return {[](const TComExterior& c) { return TVariant(CodigoMoedaToISONumerico(c.tpMoeda)); }, nullptr};
}

// The writer uses this table only when a currency is set. The enumerated fields carry a pair of
// conversions, so the document gets the code text and not the enum's ordinal. Only nDI and nRE
// have a minimum occurrence of 0; the other eight rows have 1.
inline constexpr TDescricaoCampo<TComExterior> kComExt[] = {
    {"mdPrestacao",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::mdPrestacao, conv::mdPrestacaoToStr, conv::StrTomdPrestacao>()},
    {"vincPrest",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::vincPrest, conv::vincPrestToStr, conv::StrTovincPrest>()},
    {"tpMoeda", "#1", F::fcInteiro, 3, 3, 1, {}, MoedaISO()},
    {"vServMoeda", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TComExterior::vServMoeda>()},
    {"mecAFComexP",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexP, conv::mecAFComexPToStr, conv::StrTomecAFComexP>()},
    {"mecAFComexT",
     "#1",
     F::fcTexto,
     2,
     2,
     1,
     {},
     Codigo<&TComExterior::mecAFComexT, conv::mecAFComexTToStr, conv::StrTomecAFComexT>()},
    {"movTempBens",
     "#1",
     F::fcTexto,
     1,
     1,
     1,
     {},
     Codigo<&TComExterior::movTempBens, conv::MovTempBensToStr, conv::StrToMovTempBens>()},
    {"nDI", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&TComExterior::nDI>()},
    {"nRE", "#1", F::fcTexto, 1, 12, 0, {}, Membro<&TComExterior::nRE>()},
    {"mdic", "#1", F::fcInteiro, 1, 1, 1, {}, Membro<&TComExterior::mdic>()},
};

// PisCofins after CST (Comum/PisCofins.h).
inline constexpr TDescricaoCampo<TtribFed> kPisCofins[] = {
    {"ValorBaseCalculoPisCofins", "#1", F::fcDecimal2, 1, 15, 0, {}, Membro<&TtribFed::vBCPisCofins>()},
    {"PercentualAliquotaPis", "#1", F::fcDecimal2, 1, 5, 0, {}, Membro<&TtribFed::pAliqPis>()},
    {"PercentualAliquotaCofins", "#1", F::fcDecimal2, 1, 5, 0, {}, Membro<&TtribFed::pAliqCofins>()},
};

// Shared by GerarParcelas and LerCondicaoPagamento. The element "Condicao", which comes first in
// each instalment, is not listed because its text depends on the provider's own conversion, which
// a static table cannot reach; both methods handle it by hand.
inline constexpr TDescricaoCampo<TParcelasCollectionItem> kParcela[] = {
    {"Parcela", "#54", F::fcTexto, 1, 3, 1, {}, Membro<&TParcelasCollectionItem::Parcela>(), "Numero da Parcela"},
    {"Valor", "#55", F::fcDecimal2, 1, 18, 1, {}, Membro<&TParcelasCollectionItem::Valor>(), "Valor da Parcela"},
    {"DataVencimento",
     "#56",
     F::fcData,
     10,
     10,
     1,
     {},
     Data<&TParcelasCollectionItem::DataVencimento>(),
     "Data de vencimento"},
};

}  // namespace vero::documents::nfse::publica
