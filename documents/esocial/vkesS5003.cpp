/*
 * Reads the FGTS totaliser from the document into the model. Constant tables pair a tag with its
 * format and the member that receives it, and the LerGrupoTot, LerListaTot and LerCamposTot
 * helpers apply them. LerGrupos drives the descent by nesting level: infoFGTS at 2, establishments
 * at 3, allocations at 4, contracts at 5, and LerContrato and LerSuspensas go on from there. All
 * steps share the one reader L, so a group's children are read from inside the callback of that
 * group.
 */
#include "documents/esocial/vkesS5003.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s5003 {

namespace {

using F = TFormatoCampo;
using V = TVersaoeSocial;

// The tables below rely on this pairing being right: a tag string set against the wrong member of
// a matching type still compiles.
template <typename G>
using C = TCampoTotalizador<G>;

// Typed on the base TideTrabalhador, not on the event's TideTrabalhador2; LerGrupos casts to fit.
constexpr C<TideTrabalhador> kIdeTrabalhador[] = {
    CampoTot<TideTrabalhador>("cpfTrab", F::fcTexto, Membro<&TideTrabalhador::cpfTrab>()),
};
// classTrib carries a version argument, which dtVenc does without, so it depends on the document's
// version.
constexpr C<TInfoFGTS> kInfoFGTS[] = {
    CampoTot<TInfoFGTS>("dtVenc", F::fcData, Data<&TInfoFGTS::dtVenc>()),
    CampoTot<TInfoFGTS>("classTrib", F::fcTexto, CodigoLido<&TInfoFGTS::classTrib, StrToClassTrib>(), V::veS01_00_00),
};
constexpr C<TIdeEstabCollectionItem> kIdeEstab[] = {
    CampoTot<TIdeEstabCollectionItem>("tpInsc", F::fcTexto, CodigoLido<&TIdeEstabCollectionItem::tpInsc, StrToTpInsc>()),
    CampoTot<TIdeEstabCollectionItem>("nrInsc", F::fcTexto, Membro<&TIdeEstabCollectionItem::nrInsc>()),
};
using TLot = TideLotacaoCollectionItem;
constexpr C<TLot> kIdeLotacao[] = {
    CampoTot<TLot>("codLotacao", F::fcTexto, Membro<&TLot::codLotacao>()),
    CampoTot<TLot>("tpLotacao", F::fcTexto, Membro<&TLot::tpLotacao>()),
};
// Kept apart from kIdeLotacao, though both fill the same record, because LerGrupos applies this
// one just for some allocation types.
constexpr C<TLot> kInscLotacao[] = {
    CampoTot<TLot>("tpInsc", F::fcTexto, CodigoLido<&TLot::tpInsc, StrToTpInsc>()),
    CampoTot<TLot>("nrInsc", F::fcTexto, Membro<&TLot::nrInsc>()),
};
using TTrab = TInfoTrabFGTSCollectionItem;
constexpr C<TTrab> kInfoTrabFGTS[] = {
    CampoTot<TTrab>("matricula", F::fcTexto, Membro<&TTrab::matricula>()),
    CampoTot<TTrab>("codCateg", F::fcInteiro, Membro<&TTrab::codCateg>()),
    CampoTot<TTrab>("categOrig", F::fcInteiro, Membro<&TTrab::categOrig>()),
    CampoTot<TTrab>("tpRegTrab", F::fcTexto, CodigoLido<&TTrab::tpRegTrab, StrToTpRegTrab>()),
    CampoTot<TTrab>("remunSuc", F::fcTexto, CodigoLido<&TTrab::remunSuc, StrToSimNaoFacultativo>()),
    CampoTot<TTrab>("dtDeslig", F::fcData, Data<&TTrab::dtDeslig>()),
    CampoTot<TTrab>("mtvDeslig", F::fcTexto, Membro<&TTrab::mtvDeslig>()),
    CampoTot<TTrab>("dtTerm", F::fcData, Data<&TTrab::dtTerm>()),
    CampoTot<TTrab>("mtvDesligTSV", F::fcTexto, Membro<&TTrab::mtvDesligTSV>()),
};
constexpr C<TSucessaoVinc> kSucessaoVinc[] = {
    CampoTot<TSucessaoVinc>("tpInsc", F::fcTexto, CodigoLido<&TSucessaoVinc::tpInsc, StrToTpInsc>()),
    CampoTot<TSucessaoVinc>("nrInsc", F::fcTexto, Membro<&TSucessaoVinc::nrInsc>()),
    CampoTot<TSucessaoVinc>("matricAnt", F::fcTexto, Membro<&TSucessaoVinc::matricAnt>()),
    CampoTot<TSucessaoVinc>("dtAdm", F::fcData, Data<&TSucessaoVinc::dtAdm>()),
};
using TApur = TBasePerApurCollectionItem;
constexpr C<TApur> kBasePerApur[] = {
    CampoTot<TApur>("tpValor", F::fcInteiro, Membro<&TApur::tpValor>()),
    CampoTot<TApur>("indIncid", F::fcInteiro, Membro<&TApur::indIncid>()),
    CampoTot<TApur>("remFGTS", F::fcDecimal2, Membro<&TApur::remFGTS>()),
    CampoTot<TApur>("dpsFGTS", F::fcDecimal2, Membro<&TApur::dpsFGTS>()),
    CampoTot<TApur>("notAFT", F::fcTexto, Membro<&TApur::notAFT>()),
    CampoTot<TApur>("natRubr", F::fcTexto, Membro<&TApur::natRubr>()),
};
using TSusp = TdetRubrSuspCollectionItem;
constexpr C<TSusp> kDetRubrSusp[] = {
    CampoTot<TSusp>("codRubr", F::fcTexto, Membro<&TSusp::codRubr>()),
    CampoTot<TSusp>("ideTabRubr", F::fcTexto, Membro<&TSusp::ideTabRubr>()),
    CampoTot<TSusp>("vrRubr", F::fcDecimal2, Membro<&TSusp::vrRubr>()),
};
constexpr C<TideProcessoFGTSCollectionItem> kIdeProcessoFGTS[] = {
    CampoTot<TideProcessoFGTSCollectionItem>("nrProc", F::fcTexto, Membro<&TideProcessoFGTSCollectionItem::nrProc>()),
};
constexpr C<TinfoBasePerAntECollectionItem> kInfoBasePerAntE[] = {
    CampoTot<TinfoBasePerAntECollectionItem>("perRef", F::fcTexto, Membro<&TinfoBasePerAntECollectionItem::perRef>()),
    CampoTot<TinfoBasePerAntECollectionItem>("tpAcConv", F::fcTexto, Membro<&TinfoBasePerAntECollectionItem::tpAcConv>()),
};
using TAntE = TBasePerAntECollectionItem;
// Parallel to the first four entries of kBasePerApur, but the tags end in E and the members belong
// to another struct, so the tables cannot be shared.
constexpr C<TAntE> kBasePerAntE[] = {
    CampoTot<TAntE>("tpValorE", F::fcInteiro, Membro<&TAntE::tpValorE>()),
    CampoTot<TAntE>("indIncidE", F::fcInteiro, Membro<&TAntE::indIncidE>()),
    CampoTot<TAntE>("remFGTSE", F::fcDecimal2, Membro<&TAntE::remFGTSE>()),
    CampoTot<TAntE>("dpsFGTSE", F::fcDecimal2, Membro<&TAntE::dpsFGTSE>()),
};
constexpr C<TProcCS> kProcCS[] = {
    CampoTot<TProcCS>("nrProcJud", F::fcTexto, Membro<&TProcCS::nrProcJud>()),
};
constexpr C<TeConsignadoCollectionItem> kEConsignado[] = {
    CampoTot<TeConsignadoCollectionItem>("instFinanc", F::fcTexto, Membro<&TeConsignadoCollectionItem::instFinanc>()),
    CampoTot<TeConsignadoCollectionItem>("nrContrato", F::fcTexto, Membro<&TeConsignadoCollectionItem::nrContrato>()),
    CampoTot<TeConsignadoCollectionItem>("vreConsignado", F::fcDecimal2,
                                         Membro<&TeConsignadoCollectionItem::vreConsignado>()),
};

// The suspended items of a base and their processes, below the base at nivel.
template <typename TBase>
void LerSuspensas(TLeitor& L, V v, int nivel, TBase& base) {
  // The list is passed as a lambda, so detRubrSusp() is called inside LerListaTot and not here;
  // that leaves the helper to decide when the list is needed. TBase can be any type with such an
  // accessor.
  LerListaTot(L, nivel, "detRubrSusp", v, [&]() -> auto& { return base.detRubrSusp(); }, kDetRubrSusp,
              [&](TSusp& s) {
                // With a basePerApur at level 7, nivel is 8 and the processes are at 9. With a
                // basePerAntE at level 8, they are at 10.
                LerListaTot(L, nivel + 1, "ideProcessoFGTS", v, [&]() -> auto& { return s.ideProcessoFGTS(); },
                            kIdeProcessoFGTS);
              });
}

// The contract is at level 5.
void LerContrato(TLeitor& L, V v, TTrab& t) {
  LerGrupoTot(L, 6, "sucessaoVinc", v, t.sucessaoVinc, kSucessaoVinc);
  // Opened by hand because TInfoBaseFGTS has no fields of its own and so no table. An empty result
  // means that the contract has no such group, and both base lists are then left unread.
  if (!L.LerGrupo(6, "infoBaseFGTS").empty()) {
    TInfoBaseFGTS& base = t.infoBaseFGTS;
    LerListaTot(L, 7, "basePerApur", v, [&]() -> auto& { return base.basePerApur(); }, kBasePerApur,
                [&](TApur& a) { LerSuspensas(L, v, 8, a); });
    // One level deeper than basePerApur: the bases here are grouped by perRef first, so they sit
    // at 8 and their suspended items at 9.
    LerListaTot(L, 7, "infoBasePerAntE", v, [&]() -> auto& { return base.infoBasePerAntE(); }, kInfoBasePerAntE,
                [&](TinfoBasePerAntECollectionItem& ant) {
                  LerListaTot(L, 8, "basePerAntE", v, [&]() -> auto& { return ant.basePerAntE(); }, kBasePerAntE,
                              [&](TAntE& e) { LerSuspensas(L, v, 9, e); });
                });
    LerGrupoTot(L, 6, "procCS", v, t.procCS, kProcCS);
  }
  LerListaTot(L, 6, "eConsignado", v, [&]() -> auto& { return t.eConsignado; }, kEConsignado);
}

}  // namespace

void TEvtBasesFGTS::LerIdeEvento(TLeitor& L) {
  // No tag or level is given, so the fields come from wherever the reader stands when this is
  // called.
  LerCamposTot(L, Versao, ideEvento, kIdeEventoReciboApuracaoPeriodo);
}

void TEvtBasesFGTS::LerGrupos(TLeitor& L) {
  const V v = Versao;
  // The cast makes the record's type agree with the table's, which is written for the base.
  LerGrupoTot(L, 2, "ideTrabalhador", v, static_cast<TideTrabalhador&>(ideTrabalhador), kIdeTrabalhador);
  TInfoFGTS& info = infoFGTS;
  // Without infoFGTS there is nothing below to look for; the model keeps its starting values.
  if (!LerGrupoTot(L, 2, "infoFGTS", v, info, kInfoFGTS)) return;
  LerListaTot(L, 3, "ideEstab", v, [&]() -> auto& { return info.ideEstab(); }, kIdeEstab,
              [&](TIdeEstabCollectionItem& estab) {
                LerListaTot(L, 4, "ideLotacao", v, [&]() -> auto& { return estab.ideLotacao(); }, kIdeLotacao,
                            [&](TLot& lot) {
                              // Converted only when present: a non-numeric type ends the read.
                              if (!lot.tpLotacao.empty()) {
                                const int tipo = vero::rtl::StrToInt(lot.tpLotacao);
                                // For example 05 gives 5 and the registration is read, while 01
                                // gives 1 and 21 gives 21, and it is not. This call names no
                                // group, so it needs the reader still at the allocation: keep it
                                // ahead of the contract list.
                                if (tipo >= 2 && tipo <= 9) LerCamposTot(L, v, lot, kInscLotacao);
                              }
                              // Contracts are read whatever the allocation type; the test above
                              // governs the registration alone.
                              LerListaTot(L, 5, "infoTrabFGTS", v, [&]() -> auto& { return lot.infoTrabFGTS(); },
                                          kInfoTrabFGTS, [&](TTrab& t) { LerContrato(L, v, t); });
                            });
              });
}

}  // namespace vero::documents::esocial::s5003
