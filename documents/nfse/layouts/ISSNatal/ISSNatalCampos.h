/*
 * Lists the fields of the ISSNatal totals as constant tables, one for each structure the values
 * live in. Each row points directly at a member, so nothing is calculated or converted here: the
 * structures must be complete before the tables are used. Percentages are limited to 7 characters
 * and amounts to 15, both with two decimals.
 */
#pragma once
// The "resumo" group of the ISSNatal IBS/CBS group, in document order:
// every element always written.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"

namespace vero::documents::nfse::issnatal {

using F = TFormatoCampo;

// The municipality code is the only integer in these tables, and both its limits are 7.
inline constexpr TDescricaoCampo<TIBSCBSNfse> kResumo[] = {
    {"cLocalidadeIncid", "#1", F::fcInteiro, 7, 7, 1, {}, Membro<&TIBSCBSNfse::cLocalidadeIncid>(), ""},
    {"xLocalidadeIncid", "#1", F::fcTexto, 1, 150, 1, {}, Membro<&TIBSCBSNfse::xLocalidadeIncid>(), ""},
    {"pRedutor", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TIBSCBSNfse::pRedutor>(), ""},
};
// The isslencois namespace has a table of the same name, so code that opens both namespaces has to
// qualify it.
inline constexpr TDescricaoCampo<TvaloresIBSCBS> kValores[] = {
    {"vBC", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TvaloresIBSCBS::vBC>(), ""},
};
// The effective rate is its own stored member. It is not derived from the two rows above it, so a
// change to either leaves it as it was.
inline constexpr TDescricaoCampo<TUF> kUF[] = {
    {"pIBSUF", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TUF::pIBSUF>(), ""},
    {"pRedAliqUF", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TUF::pRedAliqUF>(), ""},
    {"pAliqEfetUF", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TUF::pAliqEfetUF>(), ""},
};
// Follows the same pattern as kUF: rate, reduction, effective rate.
inline constexpr TDescricaoCampo<TMun> kMun[] = {
    {"pIBSMun", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TMun::pIBSMun>(), ""},
    {"pRedAliqMun", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TMun::pRedAliqMun>(), ""},
    {"pAliqEfetMun", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TMun::pAliqEfetMun>(), ""},
};
inline constexpr TDescricaoCampo<TFed> kFed[] = {
    {"pCBS", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TFed::pCBS>(), ""},
    {"pRedAliqCBS", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TFed::pRedAliqCBS>(), ""},
    {"pAliqEfetCBS", "#1", F::fcDecimal2, 1, 7, 1, {}, Membro<&TFed::pAliqEfetCBS>(), ""},
};
inline constexpr TDescricaoCampo<TtotCIBS> kTotCIBS[] = {
    {"vTotNF", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TtotCIBS::vTotNF>(), ""},
};
// Holds only the overall IBS total; the state and municipal shares have their own structures and
// so their own tables below.
inline constexpr TDescricaoCampo<TgIBS> kGIBS[] = {
    {"vIBSTot", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBS::vIBSTot>(), ""},
};
inline constexpr TDescricaoCampo<TgIBSUFTot> kGIBSUFTot[] = {
    {"vDifUF", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSUFTot::vDifUF>(), ""},
    {"vIBSUF", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSUFTot::vIBSUF>(), ""},
};
inline constexpr TDescricaoCampo<TgIBSMunTot> kGIBSMunTot[] = {
    {"vDifMun", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSMunTot::vDifMun>(), ""},
    {"vIBSMun", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSMunTot::vIBSMun>(), ""},
};
// CBS has no such split, so the deferred amount and the total sit together in one table.
inline constexpr TDescricaoCampo<TgCBS> kGCBS[] = {
    {"vDifCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCBS::vDifCBS>(), ""},
    {"vCBS", "#1", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCBS::vCBS>(), ""},
};

}  // namespace vero::documents::nfse::issnatal
