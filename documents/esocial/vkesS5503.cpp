/*
 * Fills a TevtFGTSProcTrab from the XML that an open TLeitor holds. Constant tables pair each tag
 * with a format and a way to store it. LerIdeEvento reads the identification block through a
 * shared table, and LerGrupos walks the remaining groups from the outside in, handing each table
 * to the group or list reader together with the record to fill.
 */
#include "documents/esocial/vkesS5503.h"

namespace vero::documents::esocial::s5503 {

namespace {

using F = TFormatoCampo;

template <typename G>
using C = TCampoTotalizador<G>;

// CodigoLido puts the text through StrToOrigem before storing the enum, whereas Membro names the
// member that takes the value directly.
constexpr C<TideProc> kIdeProc[] = {
    CampoTot<TideProc>("origem", F::fcTexto, CodigoLido<&TideProc::origem, StrToOrigem>()),
    CampoTot<TideProc>("nrProcTrab", F::fcTexto, Membro<&TideProc::nrProcTrab>()),
};
constexpr C<TideTrabalhador> kIdeTrabalhador[] = {
    CampoTot<TideTrabalhador>("cpfTrab", F::fcTexto, Membro<&TideTrabalhador::cpfTrab>()),
};
constexpr C<TInfoTrabFGTSCollectionItem> kInfoTrabFGTS[] = {
    CampoTot<TInfoTrabFGTSCollectionItem>("matricula", F::fcTexto, Membro<&TInfoTrabFGTSCollectionItem::matricula>()),
    CampoTot<TInfoTrabFGTSCollectionItem>("codCateg", F::fcInteiro, Membro<&TInfoTrabFGTSCollectionItem::codCateg>()),
    CampoTot<TInfoTrabFGTSCollectionItem>("categOrig", F::fcInteiro, Membro<&TInfoTrabFGTSCollectionItem::categOrig>()),
};
constexpr C<TinfoFGTSProcTrab> kInfoFGTSProcTrab[] = {
    CampoTot<TinfoFGTSProcTrab>("totalFGTS", F::fcDecimal2, Membro<&TinfoFGTSProcTrab::totalFGTS>()),
};
constexpr C<TideEstab> kIdeEstab[] = {
    CampoTot<TideEstab>("tpInsc", F::fcTexto, CodigoLido<&TideEstab::tpInsc, StrToTpInsc>()),
    CampoTot<TideEstab>("nrInsc", F::fcTexto, Membro<&TideEstab::nrInsc>()),
};
using TBase = TbasePerRefCollectionItem;
// The tag text must match the XML exactly, while the member pointer decides where the value lands;
// a new base needs both here and a member in the record.
constexpr C<TBase> kBasePerRef[] = {
    CampoTot<TBase>("perRef", F::fcTexto, Membro<&TBase::perRef>()),
    CampoTot<TBase>("codCateg", F::fcInteiro, Membro<&TBase::codCateg>()),
    CampoTot<TBase>("tpValorProcTrab", F::fcInteiro, Membro<&TBase::tpValorProcTrab>()),
    CampoTot<TBase>("remFGTSProcTrab", F::fcDecimal2, Membro<&TBase::remFGTSProcTrab>()),
    CampoTot<TBase>("dpsFGTSProcTrab", F::fcDecimal2, Membro<&TBase::dpsFGTSProcTrab>()),
    CampoTot<TBase>("remFGTSSefip", F::fcDecimal2, Membro<&TBase::remFGTSSefip>()),
    CampoTot<TBase>("dpsFGTSSefip", F::fcDecimal2, Membro<&TBase::dpsFGTSSefip>()),
    CampoTot<TBase>("remFGTSDecAnt", F::fcDecimal2, Membro<&TBase::remFGTSDecAnt>()),
    CampoTot<TBase>("dpsFGTSDecAnt", F::fcDecimal2, Membro<&TBase::dpsFGTSDecAnt>()),
};

}  // namespace

void TevtFGTSProcTrab::LerIdeEvento(TLeitor& L) { LerCamposTot(L, Versao, ideEvento, kIdeEventoReciboPeriodo); }

// The number given with each group is its nesting depth: 2 for the three outer groups, then 3, 4
// and 5 down to basePerRef.
void TevtFGTSProcTrab::LerGrupos(TLeitor& L) {
  const TVersaoeSocial v = Versao;
  LerGrupoTot(L, 2, "ideProc", v, ideProc, kIdeProc);
  LerGrupoTot(L, 2, "ideTrabalhador", v, ideTrabalhador, kIdeTrabalhador);
  LerListaTot(L, 2, "infoTrabFGTS", v, [&]() -> auto& { return infoTrabFGTS; }, kInfoTrabFGTS,
              [&](TInfoTrabFGTSCollectionItem& t) {
                // A reference, so the values land in the list item itself and not in a copy.
                TinfoFGTSProcTrab& info = t.infoFGTSProcTrab;
                // Without this group there is nothing deeper to read: the item keeps its zero
                // total and empty base list, and the list goes on.
                if (!LerGrupoTot(L, 3, "infoFGTSProcTrab", v, info, kInfoFGTSProcTrab)) return;
                if (!LerGrupoTot(L, 4, "ideEstab", v, info.ideEstab, kIdeEstab)) return;
                LerListaTot(L, 5, "basePerRef", v, [&]() -> auto& { return info.ideEstab.basePerRef; }, kBasePerRef);
              });
}

}  // namespace vero::documents::esocial::s5503
