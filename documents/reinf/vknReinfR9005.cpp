/*
 * Fills a TevtRet from the text its Leitor holds, going down from evtRet to its groups and then to
 * their lists. Each LerGrupo makes the group it finds the reader's current one, and the constexpr
 * tables then copy that group's fields into the members. The lists under ideEstab pass through
 * LerTotApur, which reads two tables for each item by way of LerListaNaPosicao. The current group
 * is state shared by these calls, so a group's own fields and attributes must be read before an
 * inner group is opened.
 */
#include "documents/reinf/vknReinfR9005.h"

#include "documents/reinf/vknReinfLeitor.h"

namespace vero::documents::reinf::r9005 {

namespace {

using namespace leitura;

template <typename G>
using C = TDescricaoCampo<G>;

// After tpInsc and nrInsc.
constexpr C<TideEstab> kIdeEstab[] = {
    Campo<TideEstab>("nrInscBenef", F::fcTexto, Membro<&TideEstab::nrInscBenef>()),
    Campo<TideEstab>("nmBenef", F::fcTexto, Membro<&TideEstab::nmBenef>()),
    Campo<TideEstab>("ideEvtAdic", F::fcTexto, Membro<&TideEstab::ideEvtAdic>()),
};

// ideEstab is a group and not a field, so it has no row here; LerXml opens it one level further
// down.
constexpr C<TinfoTotal> kInfoTotal[] = {
    Campo<TinfoTotal>("nrRecArqBase", F::fcTexto, Membro<&TinfoTotal::nrRecArqBase>()),
};

using TMen = TtotApurMenCollectionItem;
using TQui = TtotApurQuiCollectionItem;
using TDec = TtotApurDecCollectionItem;
using TSem = TtotApurSemCollectionItem;
using TDia = TtotApurDiaCollectionItem;

// The one list of the five whose items carry no perApur field.
constexpr C<TMen> kTotApurMen[] = {
    Campo<TMen>("CRMen", F::fcTexto, Membro<&TMen::CRMen>()),
    Campo<TMen>("vlrBaseCRMen", F::fcDecimal2, Membro<&TMen::vlrBaseCRMen>()),
    Campo<TMen>("vlrBaseCRMenSusp", F::fcDecimal2, Membro<&TMen::vlrBaseCRMenSusp>()),
    Campo<TMen>("natRend", F::fcTexto, Membro<&TMen::natRend>()),
};
// Separate from kTotApurMen because a table's rows all write to one struct, and these values live
// in the nested totApurTribMen.
constexpr C<TtotApurTribMen> kTotApurTribMen[] = {
    Campo<TtotApurTribMen>("vlrCRMenInf", F::fcDecimal2, Membro<&TtotApurTribMen::vlrCRMenInf>()),
    Campo<TtotApurTribMen>("vlrCRMenCalc", F::fcDecimal2, Membro<&TtotApurTribMen::vlrCRMenCalc>()),
    Campo<TtotApurTribMen>("vlrCRMenSuspInf", F::fcDecimal2, Membro<&TtotApurTribMen::vlrCRMenSuspInf>()),
    Campo<TtotApurTribMen>("vlrCRMenSuspCalc", F::fcDecimal2, Membro<&TtotApurTribMen::vlrCRMenSuspCalc>()),
};

constexpr C<TQui> kTotApurQui[] = {
    Campo<TQui>("perApurQui", F::fcTexto, Convertido<&TQui::perApurQui, StrToPerApurQuiReinf>()),
    Campo<TQui>("CRQui", F::fcTexto, Membro<&TQui::CRQui>()),
    Campo<TQui>("vlrBaseCRQui", F::fcDecimal2, Membro<&TQui::vlrBaseCRQui>()),
    Campo<TQui>("vlrBaseCRQuiSusp", F::fcDecimal2, Membro<&TQui::vlrBaseCRQuiSusp>()),
    Campo<TQui>("natRend", F::fcTexto, Membro<&TQui::natRend>()),
};
constexpr C<TtotApurTribQui> kTotApurTribQui[] = {
    Campo<TtotApurTribQui>("vlrCRQuiInf", F::fcDecimal2, Membro<&TtotApurTribQui::vlrCRQuiInf>()),
    Campo<TtotApurTribQui>("vlrCRQuiCalc", F::fcDecimal2, Membro<&TtotApurTribQui::vlrCRQuiCalc>()),
    Campo<TtotApurTribQui>("vlrCRQuiSuspInf", F::fcDecimal2, Membro<&TtotApurTribQui::vlrCRQuiSuspInf>()),
    Campo<TtotApurTribQui>("vlrCRQuiSuspCalc", F::fcDecimal2, Membro<&TtotApurTribQui::vlrCRQuiSuspCalc>()),
};

constexpr C<TDec> kTotApurDec[] = {
    Campo<TDec>("perApurDec", F::fcTexto, Convertido<&TDec::perApurDec, StrToPerApurDecReinf>()),
    Campo<TDec>("CRDec", F::fcTexto, Membro<&TDec::CRDec>()),
    Campo<TDec>("vlrBaseCRDec", F::fcDecimal2, Membro<&TDec::vlrBaseCRDec>()),
    Campo<TDec>("vlrBaseCRDecSusp", F::fcDecimal2, Membro<&TDec::vlrBaseCRDecSusp>()),
    Campo<TDec>("natRend", F::fcTexto, Membro<&TDec::natRend>()),
};
constexpr C<TtotApurTribDec> kTotApurTribDec[] = {
    Campo<TtotApurTribDec>("vlrCRDecInf", F::fcDecimal2, Membro<&TtotApurTribDec::vlrCRDecInf>()),
    Campo<TtotApurTribDec>("vlrCRDecCalc", F::fcDecimal2, Membro<&TtotApurTribDec::vlrCRDecCalc>()),
    Campo<TtotApurTribDec>("vlrCRDecSuspInf", F::fcDecimal2, Membro<&TtotApurTribDec::vlrCRDecSuspInf>()),
    Campo<TtotApurTribDec>("vlrCRDecSuspCalc", F::fcDecimal2, Membro<&TtotApurTribDec::vlrCRDecSuspCalc>()),
};

constexpr C<TSem> kTotApurSem[] = {
    Campo<TSem>("perApurSem", F::fcTexto, Convertido<&TSem::perApurSem, StrToPerApurSemReinf>()),
    Campo<TSem>("CRSem", F::fcTexto, Membro<&TSem::CRSem>()),
    Campo<TSem>("vlrBaseCRSem", F::fcDecimal2, Membro<&TSem::vlrBaseCRSem>()),
    Campo<TSem>("vlrBaseCRSemSusp", F::fcDecimal2, Membro<&TSem::vlrBaseCRSemSusp>()),
    Campo<TSem>("natRend", F::fcTexto, Membro<&TSem::natRend>()),
};
constexpr C<TtotApurTribSem> kTotApurTribSem[] = {
    Campo<TtotApurTribSem>("vlrCRSemInf", F::fcDecimal2, Membro<&TtotApurTribSem::vlrCRSemInf>()),
    Campo<TtotApurTribSem>("vlrCRSemCalc", F::fcDecimal2, Membro<&TtotApurTribSem::vlrCRSemCalc>()),
    Campo<TtotApurTribSem>("vlrCRSemSuspInf", F::fcDecimal2, Membro<&TtotApurTribSem::vlrCRSemSuspInf>()),
    Campo<TtotApurTribSem>("vlrCRSemSuspCalc", F::fcDecimal2, Membro<&TtotApurTribSem::vlrCRSemSuspCalc>()),
};

// Unlike the Qui, Dec and Sem periods, perApurDia has no converter, since its member is a string
// and not an enum.
constexpr C<TDia> kTotApurDia[] = {
    Campo<TDia>("perApurDia", F::fcTexto, Membro<&TDia::perApurDia>()),
    Campo<TDia>("CRDia", F::fcTexto, Membro<&TDia::CRDia>()),
    Campo<TDia>("vlrBaseCRDia", F::fcDecimal2, Membro<&TDia::vlrBaseCRDia>()),
    Campo<TDia>("vlrBaseCRDiaSusp", F::fcDecimal2, Membro<&TDia::vlrBaseCRDiaSusp>()),
    Campo<TDia>("natRend", F::fcTexto, Membro<&TDia::natRend>()),
};
constexpr C<TtotApurTribDia> kTotApurTribDia[] = {
    Campo<TtotApurTribDia>("vlrCRDiaInf", F::fcDecimal2, Membro<&TtotApurTribDia::vlrCRDiaInf>()),
    Campo<TtotApurTribDia>("vlrCRDiaCalc", F::fcDecimal2, Membro<&TtotApurTribDia::vlrCRDiaCalc>()),
    Campo<TtotApurTribDia>("vlrCRDiaSuspInf", F::fcDecimal2, Membro<&TtotApurTribDia::vlrCRDiaSuspInf>()),
    Campo<TtotApurTribDia>("vlrCRDiaSuspCalc", F::fcDecimal2, Membro<&TtotApurTribDia::vlrCRDiaSuspCalc>()),
};

// Occurrences 1, 2 ... of the tag: each appends an item and fills the one
// at the occurrence's position, which a list already holding items from an
// earlier reading makes an older item.
template <typename TLista, typename G = std::remove_pointer_t<decltype(std::declval<TLista&>().New())>,
          typename FDepois>
void LerListaNaPosicao(TLeitor& L, int nivel, std::string_view tag, TLista& lista, Tabela<G> campos,
                       FDepois depois) {
  // The condition also opens the group: LerGrupo makes the n-th one current, and Ler and depois
  // read from it. A tag that is missing from the start adds nothing.
  for (int n = 1; !L.LerGrupo(nivel, tag, "", n).empty(); ++n) {
    // With two items left from an earlier reading and two groups in the text, n = 1 appends a
    // third item but fills index 0, n = 2 appends a fourth and fills index 1, and indexes 2 and 3
    // keep their defaults. On an empty list the appended and the filled item are the same.
    lista.New();
    // Occurrences count from 1 and positions from 0. New has run n times by now, so position n - 1
    // exists whatever the list held before.
    G& item = *lista.GetItem(n - 1);
    Ler(L, item, campos);
    depois(item);
  }
}

// The tax values are read from the period's own group, so they are found
// with or without the totApurTrib wrapper.
template <typename TLista, typename G, typename T>
void LerTotApur(TLeitor& L, std::string_view tag, TLista& lista, Tabela<G> campos, T G::*trib,
                Tabela<T> camposTrib) {
  // Level 4 lies inside the ideEstab that LerXml opened at level 3. trib is a pointer to member,
  // so item.*trib picks the nested struct of the item just filled, and one routine serves the five
  // list types.
  LerListaNaPosicao(L, 4, tag, lista, campos, [&](G& item) { Ler(L, item.*trib, camposTrib); });
}

}  // namespace

// A missing ideRecRetorno, infoRecEv or infoTotal leaves its members as they were and does not
// stop the groups after it. Nothing is caught here, so a conversion error reaches the caller.
bool TevtRet::LerXml() {
  TLeitor& L = Leitor;
  // Stored before any group is looked for, so XML holds the new text even when there is no evtRet
  // or a later field raises.
  XML = L.Arquivo();
  // A text without evtRet still counts as read; Id, the groups and the lists keep what they held
  // before.
  if (L.LerGrupo(1, "evtRet").empty()) return true;
  // The attribute belongs to evtRet, so it must be taken before LerIdentificacao makes an inner
  // group current.
  Id = Atributo(L, "id");
  LerIdentificacao(L, 2, ideEvento, ideContri);
  // ideStatus is looked for at level 3 only once ideRecRetorno is open at level 2. LerIdeStatus
  // would act differently on a second reading, as it fills the appended item and not the one at
  // the occurrence's position.
  if (!L.LerGrupo(2, "ideRecRetorno").empty() && LerGrupo(L, 3, "ideStatus", ideStatus, kIdeStatus))
    LerListaNaPosicao(L, 4, "regOcorrs", ideStatus.regOcorrs, kRegOcorrs, [](TregOcorrsCollectionItem&) {});
  // fechRet has no row in this table, so it keeps its c0 default.
  LerGrupo(L, 2, "infoRecEv", infoRecEv, kInfoRecEvProtLote);
  if (LerGrupo(L, 2, "infoTotal", infoTotal, kInfoTotal)) {
    TideEstab& estab = infoTotal.ideEstab;
    // The cast makes the target match kInscricao, whose rows write to the TInscricao base, so
    // tpInsc and nrInsc land in estab itself.
    if (LerGrupo(L, 3, "ideEstab", static_cast<TInscricao&>(estab), kInscricao)) {
      // ideEstab is still the current group, so its other fields need no new search. This has to
      // come before the lists, which move the reader on to their own groups.
      Ler(L, estab, kIdeEstab);
      // Each of these calls starts again at occurrence 1 of its own tag, so a list absent from the
      // text does not affect the others.
      LerTotApur(L, "totApurMen", estab.totApurMen, kTotApurMen, &TMen::totApurTribMen, kTotApurTribMen);
      LerTotApur(L, "totApurQui", estab.totApurQui, kTotApurQui, &TQui::totApurTribQui, kTotApurTribQui);
      LerTotApur(L, "totApurDec", estab.totApurDec, kTotApurDec, &TDec::totApurTribDec, kTotApurTribDec);
      LerTotApur(L, "totApurSem", estab.totApurSem, kTotApurSem, &TSem::totApurTribSem, kTotApurTribSem);
      LerTotApur(L, "totApurDia", estab.totApurDia, kTotApurDia, &TDia::totApurTribDia, kTotApurTribDia);
    }
  }
  return true;
}

}  // namespace vero::documents::reinf::r9005
