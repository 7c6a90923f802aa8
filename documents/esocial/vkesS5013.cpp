/*
 * Reads the FGTS event through constant tag-to-member tables and nested list reads that follow the
 * XML: establishment at level 3, allocation at 4, base group at 5, its lists at 6 and
 * earlier-period bases at 7. LerGrupos drives the descent and calls LerBases once per allocation.
 * The level numbers and the nesting of the callbacks have to agree, so a group added in between
 * shifts those below it.
 */
#include "documents/esocial/vkesS5013.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s5013 {

namespace {

using F = TFormatoCampo;
using V = TVersaoeSocial;

template <typename G>
using C = TCampoTotalizador<G>;

// indApuracao is read from S-1.0 onwards; for an earlier version IndApuracao keeps its starting
// value. perApur has no version limit.
constexpr C<TIdeEvento5> kIdeEvento[] = {
    CampoTot<TIdeEvento5>("indApuracao", F::fcTexto, CodigoLido<&TIdeEvento5::IndApuracao, StrToIndApuracao>(),
                          V::veS01_00_00),
    CampoTot<TIdeEvento5>("perApur", F::fcTexto, Membro<&TIdeEvento5::perApur>()),
};
constexpr C<TInfoFGTS> kInfoFGTS[] = {
    CampoTot<TInfoFGTS>("nrRecArqBase", F::fcTexto, Membro<&TInfoFGTS::nrRecArqBase>()),
    CampoTot<TInfoFGTS>("indExistInfo", F::fcInteiro, Membro<&TInfoFGTS::indExistInfo>()),
};
constexpr C<TIdeEstabCollectionItem> kIdeEstab[] = {
    CampoTot<TIdeEstabCollectionItem>("tpInsc", F::fcTexto, CodigoLido<&TIdeEstabCollectionItem::tpInsc, StrToTpInsc>()),
    CampoTot<TIdeEstabCollectionItem>("nrInsc", F::fcTexto, Membro<&TIdeEstabCollectionItem::nrInsc>()),
};
using TLot = TIdeLotacaoCollectionItem;
constexpr C<TLot> kIdeLotacao[] = {
    CampoTot<TLot>("codLotacao", F::fcTexto, Membro<&TLot::codLotacao>()),
    CampoTot<TLot>("tpLotacao", F::fcTexto, Membro<&TLot::tpLotacao>()),
};
// Kept apart from kIdeLotacao although both fill the same item, because these two fields are read
// only for some allocation types, and the type must be known first.
constexpr C<TLot> kInscLotacao[] = {
    CampoTot<TLot>("tpInsc", F::fcTexto, CodigoLido<&TLot::tpInsc, StrToTpInsc>()),
    CampoTot<TLot>("nrInsc", F::fcTexto, Membro<&TLot::nrInsc>()),
};
using TApur = TBasePerApurCollectionItem;
constexpr C<TApur> kBasePerApur[] = {
    CampoTot<TApur>("tpValor", F::fcInteiro, Membro<&TApur::tpValor>()),
    CampoTot<TApur>("indIncid", F::fcInteiro, Membro<&TApur::indIncid>()),
    CampoTot<TApur>("baseFGTS", F::fcDecimal2, Membro<&TApur::baseFGTS>()),
    CampoTot<TApur>("vrFGTS", F::fcDecimal2, Membro<&TApur::vrFGTS>()),
    CampoTot<TApur>("notAFT", F::fcTexto, Membro<&TApur::notAFT>()),
    CampoTot<TApur>("natRubr", F::fcTexto, Membro<&TApur::natRubr>()),
};
constexpr C<TInfoBasePerAntECollectionItem> kInfoBasePerAntE[] = {
    CampoTot<TInfoBasePerAntECollectionItem>("perRef", F::fcTexto, Membro<&TInfoBasePerAntECollectionItem::perRef>()),
    CampoTot<TInfoBasePerAntECollectionItem>("tpAcConv", F::fcTexto, Membro<&TInfoBasePerAntECollectionItem::tpAcConv>()),
};
using TAntE = TBasePerAntECollectionItem;
constexpr C<TAntE> kBasePerAntE[] = {
    CampoTot<TAntE>("tpValorE", F::fcInteiro, Membro<&TAntE::tpValorE>()),
    CampoTot<TAntE>("indIncidE", F::fcInteiro, Membro<&TAntE::indIncidE>()),
    CampoTot<TAntE>("baseFGTSE", F::fcDecimal2, Membro<&TAntE::baseFGTSE>()),
    CampoTot<TAntE>("vrFGTSE", F::fcDecimal2, Membro<&TAntE::vrFGTSE>()),
};

// Without an infoBaseFGTS group it returns before calling lot.infoBaseFGTS(), so the part is not
// touched for that allocation.
void LerBases(TLeitor& L, V v, TLot& lot) {
  if (L.LerGrupo(5, "infoBaseFGTS").empty()) return;
  TInfoBaseFGTS& base = lot.infoBaseFGTS();
  LerListaTot(L, 6, "basePerApur", v, [&]() -> auto& { return base.basePerApur(); }, kBasePerApur);
  LerListaTot(L, 6, "infoBasePerAntE", v, [&]() -> auto& { return base.infoBasePerAntE(); }, kInfoBasePerAntE,
              [&](TInfoBasePerAntECollectionItem& ant) {
                // Runs for each earlier period found, so the bases land in that period's own list,
                // ant.basePerAntE(), and do not mix with those of another.
                LerListaTot(L, 7, "basePerAntE", v, [&]() -> auto& { return ant.basePerAntE(); }, kBasePerAntE);
              });
}

}  // namespace

void TEvtFGTS::LerIdeEvento(TLeitor& L) { LerCamposTot(L, Versao, ideEvento, kIdeEvento); }

void TEvtFGTS::LerGrupos(TLeitor& L) {
  const V v = Versao;
  TInfoFGTS& info = infoFGTS;
  // Without infoFGTS nothing below is read, and the establishment list is left as it was.
  if (!LerGrupoTot(L, 2, "infoFGTS", v, info, kInfoFGTS)) return;
  LerListaTot(L, 3, "ideEstab", v, [&]() -> auto& { return info.ideEstab(); }, kIdeEstab,
              [&](TIdeEstabCollectionItem& estab) {
                // The callback depends on the item's own fields being read before it runs: it
                // tests lot.tpLotacao, which kIdeLotacao fills.
                LerListaTot(L, 4, "ideLotacao", v, [&]() -> auto& { return estab.ideLotacao(); }, kIdeLotacao,
                            [&](TLot& lot) {
                              // Always converted: an empty or non-numeric allocation type ends the read.
                              const int tipo = vero::rtl::StrToInt(lot.tpLotacao);
                              // "01" converts to 1, so the registration is skipped and tpInsc
                              // stays tiCNPJ with nrInsc empty. "02" converts to 2 and both are
                              // read; "10" is outside the range again. The bases are read in each
                              // of these cases.
                              if (tipo >= 2 && tipo <= 9) LerCamposTot(L, v, lot, kInscLotacao);
                              LerBases(L, v, lot);
                            });
              });
}

}  // namespace vero::documents::esocial::s5013
