/*
 * Supplies field tables for the total groups as variable templates over the item type, plus
 * LerListasTotais, which reads four of the lists in one call. Because rows name members through T,
 * any struct with the same member names can be filled, and one lacking a member fails to compile
 * when its table is used. Plain groups such as RTom are read by the caller, who applies the tables
 * directly.
 */
#pragma once
// The total groups the batch answer's evtTotal and the consolidated totals
// (evtTotalContrib) both carry. Each unit declares its own item types with
// the same fields, so the tables are written once over the item type.

#include "documents/reinf/vknReinfLeitor.h"

namespace vero::documents::reinf::leitura {

// Being inline constexpr, the table can sit in a header included by several source files without a
// duplicate definition.
template <typename T>
inline constexpr TDescricaoCampo<T> kInfoCRTom[] = {
    Campo<T>("CRTom", F::fcTexto, Membro<&T::CRTom>()),
    Campo<T>("vlrCRTom", F::fcDecimal2, Membro<&T::vlrCRTom>()),
    Campo<T>("vlrCRTomSusp", F::fcDecimal2, Membro<&T::vlrCRTomSusp>()),
};

// The five amounts that follow the provider in RTom and the taker in RPrest.
template <typename T>
inline constexpr TDescricaoCampo<T> kTotaisRetencao[] = {
    Campo<T>("vlrTotalBaseRet", F::fcDecimal2, Membro<&T::vlrTotalBaseRet>()),
    Campo<T>("vlrTotalRetPrinc", F::fcDecimal2, Membro<&T::vlrTotalRetPrinc>()),
    Campo<T>("vlrTotalRetAdic", F::fcDecimal2, Membro<&T::vlrTotalRetAdic>()),
    Campo<T>("vlrTotalNRetPrinc", F::fcDecimal2, Membro<&T::vlrTotalNRetPrinc>()),
    Campo<T>("vlrTotalNRetAdic", F::fcDecimal2, Membro<&T::vlrTotalNRetAdic>()),
};

// Holds just the taker's identification; the caller follows it with kTotaisRetencao on the same
// selected group. The registration type is converted from text to its enum.
template <typename T>
inline constexpr TDescricaoCampo<T> kRPrest[] = {
    Campo<T>("tpInscTomador", F::fcTexto, Convertido<&T::tpInscTomador, StrToTpInscReinf>()),
    Campo<T>("nrInscTomador", F::fcTexto, Membro<&T::nrInscTomador>()),
};

// The code CRRecRepAD stays text, while the amounts around it are read with two decimals.
template <typename T>
inline constexpr TDescricaoCampo<T> kRRecRepAD[] = {
    Campo<T>("cnpjAssocDesp", F::fcTexto, Membro<&T::cnpjAssocDesp>()),
    Campo<T>("vlrTotalRep", F::fcDecimal2, Membro<&T::vlrTotalRep>()),
    Campo<T>("vlrTotalRet", F::fcDecimal2, Membro<&T::vlrTotalRet>()),
    Campo<T>("vlrTotalNRet", F::fcDecimal2, Membro<&T::vlrTotalNRet>()),
    Campo<T>("CRRecRepAD", F::fcTexto, Membro<&T::CRRecRepAD>()),
    Campo<T>("vlrCRRecRepAD", F::fcDecimal2, Membro<&T::vlrCRRecRepAD>()),
    Campo<T>("vlrCRRecRepADSusp", F::fcDecimal2, Membro<&T::vlrCRRecRepADSusp>()),
};

// The first six rows are the three contributions, first assessed and then suspended; the last
// three belong to the income code.
template <typename T>
inline constexpr TDescricaoCampo<T> kRComl[] = {
    Campo<T>("vlrCPApur", F::fcDecimal2, Membro<&T::vlrCPApur>()),
    Campo<T>("vlrRatApur", F::fcDecimal2, Membro<&T::vlrRatApur>()),
    Campo<T>("vlrSenarApur", F::fcDecimal2, Membro<&T::vlrSenarApur>()),
    Campo<T>("vlrCPSusp", F::fcDecimal2, Membro<&T::vlrCPSusp>()),
    Campo<T>("vlrRatSusp", F::fcDecimal2, Membro<&T::vlrRatSusp>()),
    Campo<T>("vlrSenarSusp", F::fcDecimal2, Membro<&T::vlrSenarSusp>()),
    Campo<T>("CRComl", F::fcTexto, Membro<&T::CRComl>()),
    Campo<T>("vlrCRComl", F::fcDecimal2, Membro<&T::vlrCRComl>()),
    Campo<T>("vlrCRComlSusp", F::fcDecimal2, Membro<&T::vlrCRComlSusp>()),
};

// The shortest of the four list tables: a code, its amount and the suspended amount.
template <typename T>
inline constexpr TDescricaoCampo<T> kRAquis[] = {
    Campo<T>("CRAquis", F::fcTexto, Membro<&T::CRAquis>()),
    Campo<T>("vlrCRAquis", F::fcDecimal2, Membro<&T::vlrCRAquis>()),
    Campo<T>("vlrCRAquisSusp", F::fcDecimal2, Membro<&T::vlrCRAquisSusp>()),
};

// codRec is read as an integer, unlike the CR codes, so the member in T must be an integer type
// too.
template <typename T>
inline constexpr TDescricaoCampo<T> kRCPRB[] = {
    Campo<T>("codRec", F::fcInteiro, Membro<&T::codRec>()),
    Campo<T>("vlrCPApurTotal", F::fcDecimal2, Membro<&T::vlrCPApurTotal>()),
    Campo<T>("vlrCPRBSusp", F::fcDecimal2, Membro<&T::vlrCPRBSusp>()),
    Campo<T>("CRCPRB", F::fcTexto, Membro<&T::CRCPRB>()),
    Campo<T>("vlrCRCPRB", F::fcDecimal2, Membro<&T::vlrCRCPRB>()),
    Campo<T>("vlrCRCPRBSusp", F::fcDecimal2, Membro<&T::vlrCRCPRBSusp>()),
};

// Finds the item type from what the list's New returns: a New that returns TRAquisCollectionItem*
// gives TRAquisCollectionItem. declval is evaluated by the compiler alone, so no list is created.
template <typename TLista>
using ItemDe = std::remove_pointer_t<decltype(std::declval<TLista&>().New())>;

// RRecRepAD, RComl, RAquis and RCPRB at the level, in that order.
template <typename TRecRep, typename TComl, typename TAquis, typename TCPRB>
void LerListasTotais(TLeitor& L, int nivel, TRecRep& recRep, TComl& coml, TAquis& aquis, TCPRB& cprb) {
  // nivel is the level of the lists themselves, so the parent group must be the one selected at
  // nivel - 1. Batch totals pass 3, with infoTotal selected at level 2.
  LerLista(L, nivel, "RRecRepAD", recRep, kRRecRepAD<ItemDe<TRecRep>>);
  LerLista(L, nivel, "RComl", coml, kRComl<ItemDe<TComl>>);
  LerLista(L, nivel, "RAquis", aquis, kRAquis<ItemDe<TAquis>>);
  LerLista(L, nivel, "RCPRB", cprb, kRCPRB<ItemDe<TCPRB>>);
}

}  // namespace vero::documents::reinf::leitura
