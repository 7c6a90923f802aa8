/*
 * Turns the XML of one consolidated withholding return into the TevtRetCons model. The constexpr
 * tables pair XML element names with struct members, and the shared leitura helpers walk them, so
 * the layout lives in data rather than in parsing code. LerXml picks one of two roots, then works
 * down by level: a level 2 group is selected first, and LerTotApur reads the level 3 lists inside
 * it. The same item types are filled from a full table under infoCR_CNR and from a short DCTF
 * table under infoTotalCR.
 */
#include "documents/reinf/vknReinfRetConsulta_R9015.h"

#include "documents/reinf/vknReinfLeitor.h"

namespace vero::documents::reinf::r9015 {

namespace {

using namespace leitura;

// The struct is part of the table type, so a row written for one item type does not compile in
// another type's table.
template <typename G>
using C = TDescricaoCampo<G>;

using TRet = TRetornoEventosCollectionItem;

// Holds the plain elements of infoCR_CNR; its five lists are nested groups and are read afterwards
// by LerTotApur. indExistInfo arrives as text and passes through StrToIndExistInfoReinf to become
// the enum.
constexpr C<TinfoCR_CNR> kInfoCR_CNR[] = {
    Campo<TinfoCR_CNR>("nrRecArqBase", F::fcTexto, Membro<&TinfoCR_CNR::nrRecArqBase>()),
    Campo<TinfoCR_CNR>("indExistInfo", F::fcTexto, Convertido<&TinfoCR_CNR::indExistInfo, StrToIndExistInfoReinf>()),
    Campo<TinfoCR_CNR>("identEscritDCTF", F::fcTexto, Membro<&TinfoCR_CNR::identEscritDCTF>()),
};


using TMen = TtotApurMenCollectionItem;

// Unlike the other four kinds, a month item has no period element of its own, neither here nor in
// its struct. A new row must use the exact XML element name, since that string is what ties the
// element to the member.
constexpr C<TMen> kTotApurMen[] = {
    Campo<TMen>("CRMen", F::fcTexto, Membro<&TMen::CRMen>()),
    Campo<TMen>("vlrCRMenInf", F::fcDecimal2, Membro<&TMen::vlrCRMenInf>()),
    Campo<TMen>("vlrCRMenCalc", F::fcDecimal2, Membro<&TMen::vlrCRMenCalc>()),
    Campo<TMen>("vlrCRMenDCTF", F::fcDecimal2, Membro<&TMen::vlrCRMenDCTF>()),
    Campo<TMen>("vlrCRMenSuspInf", F::fcDecimal2, Membro<&TMen::vlrCRMenSuspInf>()),
    Campo<TMen>("vlrCRMenSuspCalc", F::fcDecimal2, Membro<&TMen::vlrCRMenSuspCalc>()),
    Campo<TMen>("vlrCRMenSuspDCTF", F::fcDecimal2, Membro<&TMen::vlrCRMenSuspDCTF>()),
    Campo<TMen>("natRend", F::fcTexto, Membro<&TMen::natRend>()),
};
// Under infoTotalCR: the period, the code and the declared amounts.
constexpr C<TMen> kTotApurMenDCTF[] = {
    Campo<TMen>("CRMen", F::fcTexto, Membro<&TMen::CRMen>()),
    Campo<TMen>("vlrCRMenDCTF", F::fcDecimal2, Membro<&TMen::vlrCRMenDCTF>()),
    Campo<TMen>("vlrCRMenSuspDCTF", F::fcDecimal2, Membro<&TMen::vlrCRMenSuspDCTF>()),
};

using TQui = TtotApurQuiCollectionItem;

// An item with vlrCRQuiInf 100.00 and vlrCRQuiDCTF 80.00 keeps both amounts through this table.
// Read through kTotApurQuiDCTF instead, it keeps 80.00, while vlrCRQuiInf stays at its initial 0
// and natRend stays empty.
constexpr C<TQui> kTotApurQui[] = {
    Campo<TQui>("perApurQui", F::fcTexto, Membro<&TQui::perApurQui>()),
    Campo<TQui>("CRQui", F::fcTexto, Membro<&TQui::CRQui>()),
    Campo<TQui>("vlrCRQuiInf", F::fcDecimal2, Membro<&TQui::vlrCRQuiInf>()),
    Campo<TQui>("vlrCRQuiCalc", F::fcDecimal2, Membro<&TQui::vlrCRQuiCalc>()),
    Campo<TQui>("vlrCRQuiDCTF", F::fcDecimal2, Membro<&TQui::vlrCRQuiDCTF>()),
    Campo<TQui>("vlrCRQuiSuspInf", F::fcDecimal2, Membro<&TQui::vlrCRQuiSuspInf>()),
    Campo<TQui>("vlrCRQuiSuspCalc", F::fcDecimal2, Membro<&TQui::vlrCRQuiSuspCalc>()),
    Campo<TQui>("vlrCRQuiSuspDCTF", F::fcDecimal2, Membro<&TQui::vlrCRQuiSuspDCTF>()),
    Campo<TQui>("natRend", F::fcTexto, Membro<&TQui::natRend>()),
};
// Under infoTotalCR: the period, the code and the declared amounts.
constexpr C<TQui> kTotApurQuiDCTF[] = {
    Campo<TQui>("perApurQui", F::fcTexto, Membro<&TQui::perApurQui>()),
    Campo<TQui>("CRQui", F::fcTexto, Membro<&TQui::CRQui>()),
    Campo<TQui>("vlrCRQuiDCTF", F::fcDecimal2, Membro<&TQui::vlrCRQuiDCTF>()),
    Campo<TQui>("vlrCRQuiSuspDCTF", F::fcDecimal2, Membro<&TQui::vlrCRQuiSuspDCTF>()),
};

using TDec = TtotApurDecCollectionItem;

// Amounts use fcDecimal2, while the income code and the period stay text, so leading zeros and the
// period's own notation survive.
constexpr C<TDec> kTotApurDec[] = {
    Campo<TDec>("perApurDec", F::fcTexto, Membro<&TDec::perApurDec>()),
    Campo<TDec>("CRDec", F::fcTexto, Membro<&TDec::CRDec>()),
    Campo<TDec>("vlrCRDecInf", F::fcDecimal2, Membro<&TDec::vlrCRDecInf>()),
    Campo<TDec>("vlrCRDecCalc", F::fcDecimal2, Membro<&TDec::vlrCRDecCalc>()),
    Campo<TDec>("vlrCRDecDCTF", F::fcDecimal2, Membro<&TDec::vlrCRDecDCTF>()),
    Campo<TDec>("vlrCRDecSuspInf", F::fcDecimal2, Membro<&TDec::vlrCRDecSuspInf>()),
    Campo<TDec>("vlrCRDecSuspCalc", F::fcDecimal2, Membro<&TDec::vlrCRDecSuspCalc>()),
    Campo<TDec>("vlrCRDecSuspDCTF", F::fcDecimal2, Membro<&TDec::vlrCRDecSuspDCTF>()),
    Campo<TDec>("natRend", F::fcTexto, Membro<&TDec::natRend>()),
};
// Under infoTotalCR: the period, the code and the declared amounts.
constexpr C<TDec> kTotApurDecDCTF[] = {
    Campo<TDec>("perApurDec", F::fcTexto, Membro<&TDec::perApurDec>()),
    Campo<TDec>("CRDec", F::fcTexto, Membro<&TDec::CRDec>()),
    Campo<TDec>("vlrCRDecDCTF", F::fcDecimal2, Membro<&TDec::vlrCRDecDCTF>()),
    Campo<TDec>("vlrCRDecSuspDCTF", F::fcDecimal2, Membro<&TDec::vlrCRDecSuspDCTF>()),
};

using TSem = TtotApurSemCollectionItem;

// Repeats the pattern with the Sem names. The element names carry the period kind, which is why
// the five kinds cannot share one table.
constexpr C<TSem> kTotApurSem[] = {
    Campo<TSem>("perApurSem", F::fcTexto, Membro<&TSem::perApurSem>()),
    Campo<TSem>("CRSem", F::fcTexto, Membro<&TSem::CRSem>()),
    Campo<TSem>("vlrCRSemInf", F::fcDecimal2, Membro<&TSem::vlrCRSemInf>()),
    Campo<TSem>("vlrCRSemCalc", F::fcDecimal2, Membro<&TSem::vlrCRSemCalc>()),
    Campo<TSem>("vlrCRSemDCTF", F::fcDecimal2, Membro<&TSem::vlrCRSemDCTF>()),
    Campo<TSem>("vlrCRSemSuspInf", F::fcDecimal2, Membro<&TSem::vlrCRSemSuspInf>()),
    Campo<TSem>("vlrCRSemSuspCalc", F::fcDecimal2, Membro<&TSem::vlrCRSemSuspCalc>()),
    Campo<TSem>("vlrCRSemSuspDCTF", F::fcDecimal2, Membro<&TSem::vlrCRSemSuspDCTF>()),
    Campo<TSem>("natRend", F::fcTexto, Membro<&TSem::natRend>()),
};
// Under infoTotalCR: the period, the code and the declared amounts.
constexpr C<TSem> kTotApurSemDCTF[] = {
    Campo<TSem>("perApurSem", F::fcTexto, Membro<&TSem::perApurSem>()),
    Campo<TSem>("CRSem", F::fcTexto, Membro<&TSem::CRSem>()),
    Campo<TSem>("vlrCRSemDCTF", F::fcDecimal2, Membro<&TSem::vlrCRSemDCTF>()),
    Campo<TSem>("vlrCRSemSuspDCTF", F::fcDecimal2, Membro<&TSem::vlrCRSemSuspDCTF>()),
};

using TDia = TtotApurDiaCollectionItem;

// The amounts run Inf, Calc, DCTF and then the same three suspended, as in the struct. A zero in
// the model may mean a zero in the XML or an element that was absent, because the members start at
// 0.
constexpr C<TDia> kTotApurDia[] = {
    Campo<TDia>("perApurDia", F::fcTexto, Membro<&TDia::perApurDia>()),
    Campo<TDia>("CRDia", F::fcTexto, Membro<&TDia::CRDia>()),
    Campo<TDia>("vlrCRDiaInf", F::fcDecimal2, Membro<&TDia::vlrCRDiaInf>()),
    Campo<TDia>("vlrCRDiaCalc", F::fcDecimal2, Membro<&TDia::vlrCRDiaCalc>()),
    Campo<TDia>("vlrCRDiaDCTF", F::fcDecimal2, Membro<&TDia::vlrCRDiaDCTF>()),
    Campo<TDia>("vlrCRDiaSuspInf", F::fcDecimal2, Membro<&TDia::vlrCRDiaSuspInf>()),
    Campo<TDia>("vlrCRDiaSuspCalc", F::fcDecimal2, Membro<&TDia::vlrCRDiaSuspCalc>()),
    Campo<TDia>("vlrCRDiaSuspDCTF", F::fcDecimal2, Membro<&TDia::vlrCRDiaSuspDCTF>()),
    Campo<TDia>("natRend", F::fcTexto, Membro<&TDia::natRend>()),
};
// Under infoTotalCR: the period, the code and the declared amounts.
constexpr C<TDia> kTotApurDiaDCTF[] = {
    Campo<TDia>("perApurDia", F::fcTexto, Membro<&TDia::perApurDia>()),
    Campo<TDia>("CRDia", F::fcTexto, Membro<&TDia::CRDia>()),
    Campo<TDia>("vlrCRDiaDCTF", F::fcDecimal2, Membro<&TDia::vlrCRDiaDCTF>()),
    Campo<TDia>("vlrCRDiaSuspDCTF", F::fcDecimal2, Membro<&TDia::vlrCRDiaSuspDCTF>()),
};

// Rows for an evento below a Reinf root. The reception time is kept as text, not converted to a
// date, and Id has no row because it is an attribute, which LerXml fetches in its item callback.
constexpr C<TRet> kRetornoEvento[] = {
    Campo<TRet>("iniValid", F::fcTexto, Membro<&TRet::iniValid>()),
    Campo<TRet>("fimValid", F::fcTexto, Membro<&TRet::fimValid>()),
    Campo<TRet>("dtHoraRecebimento", F::fcTexto, Membro<&TRet::dtHoraRecebimento>()),
    Campo<TRet>("nrProtocolo", F::fcTexto, Membro<&TRet::nrProtocolo>()),
    Campo<TRet>("nrRecibo", F::fcTexto, Membro<&TRet::nrRecibo>()),
    Campo<TRet>("situacaoEvento", F::fcTexto, Membro<&TRet::situacaoEvento>()),
    Campo<TRet>("aplicacaoRecepcao", F::fcTexto, Membro<&TRet::aplicacaoRecepcao>()),
};

// The five period lists of a group, level 3, each item from its table.
template <typename TGrupo>
void LerTotApur(TLeitor& L, TGrupo& g, Tabela<TMen> men, Tabela<TQui> qui, Tabela<TDec> dec, Tabela<TSem> sem,
                Tabela<TDia> dia) {
  // The caller must have selected the level 2 group just before this. Both infoCR_CNR and
  // infoTotalCR hold lists with these names, so the selected group decides which amounts land in
  // g. TGrupo can be any struct that has the five list members under these names.
  LerLista(L, 3, "totApurMen", g.totApurMen, men);
  LerLista(L, 3, "totApurQui", g.totApurQui, qui);
  LerLista(L, 3, "totApurDec", g.totApurDec, dec);
  LerLista(L, 3, "totApurSem", g.totApurSem, sem);
  LerLista(L, 3, "totApurDia", g.totApurDia, dia);
}

}  // namespace

// The work is a chain of level-based reads on one shared reader, so the order of calls matters: a
// level 3 read belongs to the level 2 group selected last.
bool TRetConsulta_R9015::LerXml() {
  TLeitor& L = Leitor;
  TevtRetCons& evt = EvtRetCons;
  try {
    // Copied before any parsing, so the text is available to the caller even when the reading then
    // fails or finds no known root.
    XML = L.Arquivo();
    // evtRetCons is tried first; the Reinf root is looked at just when this group comes back
    // empty.
    if (!L.LerGrupo(1, "evtRetCons").empty()) {
      // Must follow the selection of evtRetCons at once, since the attribute is taken from the
      // reader's current group.
      evt.Id = Atributo(L, "id");
      LerIdentificacao(L, 2, evt.ideEvento, evt.ideContri);
      LerIdeRecRetorno(L, 2, evt.ideStatus);
      // Uses the FechRet row set, whereas the evtTotal of a batch answer is read with
      // kInfoRecEvProtEntr; the two fill different protocol members of the same struct.
      LerGrupo(L, 2, "infoRecEv", evt.infoRecEv, kInfoRecEvFechRet);
      // The lists are read while infoCR_CNR is still the selected group. Moving this below the
      // infoTotalCR selection would read the wrong group's lists.
      if (LerGrupo(L, 2, "infoCR_CNR", evt.infoCR_CNR, kInfoCR_CNR))
        LerTotApur(L, evt.infoCR_CNR, kTotApurMen, kTotApurQui, kTotApurDec, kTotApurSem, kTotApurDia);
      // infoTotalCR has no plain elements of its own, so it is just selected, without a table.
      if (!L.LerGrupo(2, "infoTotalCR").empty())
        LerTotApur(L, evt.infoTotalCR, kTotApurMenDCTF, kTotApurQuiDCTF, kTotApurDecDCTF, kTotApurSemDCTF,
                   kTotApurDiaDCTF);
    } else if (!L.LerGrupo(1, "Reinf").empty()) {
      // In this shape ideStatus sits directly below the root, without the ideRecRetorno level, yet
      // it fills the same member as the other branch.
      LerIdeStatus(L, 2, evt.ideStatus);
      if (!L.LerGrupo(2, "retornoEventos").empty())
        LerLista(L, 3, "evento", evt.retornoEventos, kRetornoEvento,
                 [&](TRet& ret) { ret.Id = Atributo(L, "id"); });
    }
    return true;
  } catch (...) {
    // Whatever was read before the error stays in EvtRetCons, so false means a partial model, not
    // an empty one.
    return false;
  }
}

}  // namespace vero::documents::reinf::r9015
