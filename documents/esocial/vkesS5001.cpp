/*
 * Fills the S-5001 model from a returned XML, group by group. The constexpr tables say which tags
 * a group has and which member takes each value; LerGrupos walks the nesting and applies them. The
 * number passed with a group name is its depth, one more than that of the group around it, so a
 * group moved in the tree needs new numbers all the way down. Versao decides which fields and
 * groups are looked for, so it must be set before these methods run.
 */
#include "documents/esocial/vkesS5001.h"

namespace vero::documents::esocial::s5001 {

namespace {

using F = TFormatoCampo;
using V = TVersaoeSocial;

// Short name for the row type, so that each table shows which struct its rows fill.
template <typename G>
using C = TCampoTotalizador<G>;

constexpr C<TideTrabalhador> kIdeTrabalhador[] = {
    CampoTot<TideTrabalhador>("cpfTrab", F::fcTexto, Membro<&TideTrabalhador::cpfTrab>()),
};
// CodigoLido takes just the text-to-enumeration function, since these rows are never used for
// writing.
constexpr C<TSucessaoVinc> kSucessaoVinc[] = {
    CampoTot<TSucessaoVinc>("tpInsc", F::fcTexto, CodigoLido<&TSucessaoVinc::tpInsc, StrToTpInsc>()),
    CampoTot<TSucessaoVinc>("nrInsc", F::fcTexto, Membro<&TSucessaoVinc::nrInsc>()),
    CampoTot<TSucessaoVinc>("matricAnt", F::fcTexto, Membro<&TSucessaoVinc::matricAnt>()),
    CampoTot<TSucessaoVinc>("dtAdm", F::fcData, Data<&TSucessaoVinc::dtAdm>()),
};
// hrsTrab carries a first version and is looked for from S-1.3 on; dia has no such bound.
constexpr C<TinfoIntermCollectionItem> kInfoInterm[] = {
    CampoTot<TinfoIntermCollectionItem>("dia", F::fcInteiro, Membro<&TinfoIntermCollectionItem::dia>()),
    CampoTot<TinfoIntermCollectionItem>("hrsTrab", F::fcTexto, Membro<&TinfoIntermCollectionItem::hrsTrab>(),
                                        V::veS01_03_00),
};
constexpr C<TInfoComplContCollectionItem> kInfoComplCont[] = {
    CampoTot<TInfoComplContCollectionItem>("codCBO", F::fcTexto, Membro<&TInfoComplContCollectionItem::codCBO>()),
    CampoTot<TInfoComplContCollectionItem>(
        "natAtividade", F::fcTexto, CodigoLido<&TInfoComplContCollectionItem::natAtividade, StrToNatAtividade>()),
    CampoTot<TInfoComplContCollectionItem>("qtdDiasTrab", F::fcInteiro,
                                           Membro<&TInfoComplContCollectionItem::qtdDiasTrab>()),
};
constexpr C<TProcJudTrabCollectionItem> kProcJudTrab[] = {
    CampoTot<TProcJudTrabCollectionItem>("nrProcJud", F::fcTexto, Membro<&TProcJudTrabCollectionItem::nrProcJud>()),
    CampoTot<TProcJudTrabCollectionItem>("codSusp", F::fcTexto, Membro<&TProcJudTrabCollectionItem::codSusp>()),
};
constexpr C<TInfoCpCalcCollectionItem> kInfoCpCalc[] = {
    CampoTot<TInfoCpCalcCollectionItem>("tpCR", F::fcTexto, Membro<&TInfoCpCalcCollectionItem::tpCR>()),
    CampoTot<TInfoCpCalcCollectionItem>("vrCpSeg", F::fcDecimal2, Membro<&TInfoCpCalcCollectionItem::vrCpSeg>()),
    CampoTot<TInfoCpCalcCollectionItem>("vrDescSeg", F::fcDecimal2, Membro<&TInfoCpCalcCollectionItem::vrDescSeg>()),
};
// A row binds one simple value, so ideEstabLot is not listed here; LerGrupos reads that list
// itself.
constexpr C<TInfoCp> kInfoCp[] = {
    CampoTot<TInfoCp>("classTrib", F::fcTexto, CodigoLido<&TInfoCp::classTrib, StrToClassTrib>()),
};
constexpr C<TIdeEstabLotCollectionItem> kIdeEstabLot[] = {
    CampoTot<TIdeEstabLotCollectionItem>("tpInsc", F::fcTexto, CodigoLido<&TIdeEstabLotCollectionItem::tpInsc, StrToTpInsc>()),
    CampoTot<TIdeEstabLotCollectionItem>("nrInsc", F::fcTexto, Membro<&TIdeEstabLotCollectionItem::nrInsc>()),
    CampoTot<TIdeEstabLotCollectionItem>("codLotacao", F::fcTexto, Membro<&TIdeEstabLotCollectionItem::codLotacao>()),
};
// The three lists of this struct are filled by the callback that LerGrupos passes along with this
// table.
constexpr C<TInfoCategIncidCollectionItem> kInfoCategIncid[] = {
    CampoTot<TInfoCategIncidCollectionItem>("matricula", F::fcTexto, Membro<&TInfoCategIncidCollectionItem::matricula>()),
    CampoTot<TInfoCategIncidCollectionItem>("codCateg", F::fcInteiro, Membro<&TInfoCategIncidCollectionItem::codCateg>()),
    CampoTot<TInfoCategIncidCollectionItem>(
        "indSimples", F::fcTexto, CodigoLido<&TInfoCategIncidCollectionItem::indSimples, StrToIndSimples>()),
};
constexpr C<TInfoBaseCSCollectionItem> kInfoBaseCS[] = {
    CampoTot<TInfoBaseCSCollectionItem>("ind13", F::fcInteiro, Membro<&TInfoBaseCSCollectionItem::ind13>()),
    CampoTot<TInfoBaseCSCollectionItem>("tpValor", F::fcInteiro, Membro<&TInfoBaseCSCollectionItem::tpValor>()),
    CampoTot<TInfoBaseCSCollectionItem>("valor", F::fcDecimal2, Membro<&TInfoBaseCSCollectionItem::valor>()),
};
// The tag tpCR recurs with another type: an integer here, text in kInfoCpCalc. The two tables
// cannot share a row.
constexpr C<TCalcTercCollectionItem> kCalcTerc[] = {
    CampoTot<TCalcTercCollectionItem>("tpCR", F::fcInteiro, Membro<&TCalcTercCollectionItem::tpCR>()),
    CampoTot<TCalcTercCollectionItem>("vrCsSegTerc", F::fcDecimal2, Membro<&TCalcTercCollectionItem::vrCsSegTerc>()),
    CampoTot<TCalcTercCollectionItem>("vrDescTerc", F::fcDecimal2, Membro<&TCalcTercCollectionItem::vrDescTerc>()),
};
constexpr C<TInfoPerRefCollectionItem> kInfoPerRef[] = {
    CampoTot<TInfoPerRefCollectionItem>("perRef", F::fcTexto, Membro<&TInfoPerRefCollectionItem::perRef>()),
};
constexpr C<TIdeADCCollectionItem> kIdeADC[] = {
    CampoTot<TIdeADCCollectionItem>("dtAcConv", F::fcData, Data<&TIdeADCCollectionItem::dtAcConv>()),
    CampoTot<TIdeADCCollectionItem>("tpAcConv", F::fcTexto, CodigoLido<&TIdeADCCollectionItem::tpAcConv, StrToTpAcConv>()),
    CampoTot<TIdeADCCollectionItem>("dsc", F::fcTexto, Membro<&TIdeADCCollectionItem::dsc>()),
    CampoTot<TIdeADCCollectionItem>("remunSuc", F::fcTexto,
                                    CodigoLido<&TIdeADCCollectionItem::remunSuc, StrToSimNaoFacultativo>()),
};
// Rows bind by member and not by position: tpVrPerRef comes before vrPerRef here and after it in
// the struct.
constexpr C<TDetInfoPerRefCollectionItem> kDetInfoPerRef[] = {
    CampoTot<TDetInfoPerRefCollectionItem>("ind13", F::fcInteiro, Membro<&TDetInfoPerRefCollectionItem::ind13>()),
    CampoTot<TDetInfoPerRefCollectionItem>("tpVrPerRef", F::fcInteiro, Membro<&TDetInfoPerRefCollectionItem::tpVrPerRef>()),
    CampoTot<TDetInfoPerRefCollectionItem>("vrPerRef", F::fcDecimal2, Membro<&TDetInfoPerRefCollectionItem::vrPerRef>()),
};
// Close to kIdeEstabLot without codLotacao, but the structs are unrelated types, so each needs its
// own table.
constexpr C<TideEstabCollectionItem> kIdeEstab[] = {
    CampoTot<TideEstabCollectionItem>("tpInsc", F::fcTexto, CodigoLido<&TideEstabCollectionItem::tpInsc, StrToTpInsc>()),
    CampoTot<TideEstabCollectionItem>("nrInsc", F::fcTexto, Membro<&TideEstabCollectionItem::nrInsc>()),
};
constexpr C<TinfoCategPisPasepCollectionItem> kInfoCategPisPasep[] = {
    CampoTot<TinfoCategPisPasepCollectionItem>("matricula", F::fcTexto,
                                               Membro<&TinfoCategPisPasepCollectionItem::matricula>()),
    CampoTot<TinfoCategPisPasepCollectionItem>("codCateg", F::fcInteiro,
                                               Membro<&TinfoCategPisPasepCollectionItem::codCateg>()),
};
// tpValorPisPasep's converter raises on any code but "11" and "91".
constexpr C<TinfoBasePisPasepCollectionItem> kInfoBasePisPasep[] = {
    CampoTot<TinfoBasePisPasepCollectionItem>("ind13", F::fcInteiro, Membro<&TinfoBasePisPasepCollectionItem::ind13>()),
    CampoTot<TinfoBasePisPasepCollectionItem>(
        "tpValorPisPasep", F::fcTexto,
        CodigoLido<&TinfoBasePisPasepCollectionItem::tpValorPisPasep, StrToTpValorPisPasep>()),
    CampoTot<TinfoBasePisPasepCollectionItem>("valorPisPasep", F::fcDecimal2,
                                              Membro<&TinfoBasePisPasepCollectionItem::valorPisPasep>()),
};

}  // namespace

// Opens no group itself, so the reader must already stand on the event's header when this is
// called.
void TEvtBasesTrab::LerIdeEvento(TLeitor& L) { LerCamposTot(L, Versao, ideEvento, kIdeEventoReciboApuracaoPeriodo); }

// Depth 2 has four siblings: ideTrabalhador, infoCpCalc, infoCp and infoPisPasep. Each is tested
// on its own, so a missing one does not stop the reading of the next.
void TEvtBasesTrab::LerGrupos(TLeitor& L) {
  const V v = Versao;
  // The cast picks the base struct that kIdeTrabalhador is bound to. When the group is absent,
  // everything nested in it is skipped as well.
  if (LerGrupoTot(L, 2, "ideTrabalhador", v, static_cast<TideTrabalhador&>(ideTrabalhador), kIdeTrabalhador)) {
    TInfoCompl& compl_ = ideTrabalhador.infoCompl;
    // The version is tested first, so an older XML is not searched for this group. LerGrupo also
    // places the reader on the group, which the depth 4 reads below rely on.
    if (v >= V::veS01_00_00 && !L.LerGrupo(3, "infoCompl").empty()) {
      // The accessor is called only once the group is known to have content.
      if (!L.LerGrupo(4, "sucessaoVinc").empty()) LerCamposTot(L, v, compl_.sucessaoVinc(), kSucessaoVinc);
      // The lambda hands over the list by reference; without the "auto&" return type it would
      // yield a copy, and the items read would not reach the model. Being a callable, it also
      // leaves to LerListaTot when the accessor runs.
      LerListaTot(L, 4, "infoInterm", v, [&]() -> auto& { return compl_.infoInterm(); }, kInfoInterm);
      LerListaTot(L, 4, "infoComplCont", v, [&]() -> auto& { return compl_.infoComplCont(); }, kInfoComplCont);
    }
    // Stands beside infoCompl at depth 3 and outside its version test, so these items are read in
    // every version that has the worker group.
    LerListaTot(L, 3, "procJudTrab", v, [&]() -> auto& { return ideTrabalhador.procJudTrab; }, kProcJudTrab);
  }

  LerListaTot(L, 2, "infoCpCalc", v, [&]() -> auto& { return infoCpCalc; }, kInfoCpCalc);

  // The deepest branch: infoCp at 2, ideEstabLot at 3, infoCategIncid at 4, its three lists at 5
  // and the lists of infoPerRef at 6.
  if (LerGrupoTot(L, 2, "infoCp", v, infoCp, kInfoCp)) {
    LerListaTot(L, 3, "ideEstabLot", v, [&]() -> auto& { return infoCp.ideEstabLot; }, kIdeEstabLot,
                [&](TIdeEstabLotCollectionItem& estab) {
                  // Each callback receives the item being filled and reads the child lists into
                  // that item, which keeps a category under its own establishment.
                  LerListaTot(L, 4, "infoCategIncid", v, [&]() -> auto& { return estab.infoCategIncid; },
                              kInfoCategIncid, [&](TInfoCategIncidCollectionItem& categ) {
                                LerListaTot(L, 5, "infoBaseCS", v, [&]() -> auto& { return categ.infoBaseCS; },
                                            kInfoBaseCS);
                                LerListaTot(L, 5, "calcTerc", v, [&]() -> auto& { return categ.calcTerc; }, kCalcTerc);
                                // The only one of the three depth 5 lists with children, hence the
                                // further callback.
                                LerListaTot(L, 5, "infoPerRef", v, [&]() -> auto& { return categ.infoPerRef; },
                                            kInfoPerRef, [&](TInfoPerRefCollectionItem& per) {
                                              LerListaTot(L, 6, "ideADC", v, [&]() -> auto& { return per.ideADC(); },
                                                          kIdeADC);
                                              LerListaTot(L, 6, "detInfoPerRef", v,
                                                          [&]() -> auto& { return per.detInfoPerRef(); },
                                                          kDetInfoPerRef);
                                            });
                              });
                });
  }

  // The test is for equality, so S-1.3 alone reads this group, while infoCompl above is read from
  // S-1.0 on. A version added later has to be considered at both places.
  if (v == V::veS01_03_00 && !L.LerGrupo(2, "infoPisPasep").empty()) {
    LerListaTot(L, 3, "ideEstab", v, [&]() -> auto& { return infoPisPasep().ideEstab; }, kIdeEstab,
                [&](TideEstabCollectionItem& estab) {
                  LerListaTot(L, 4, "infoCategPisPasep", v, [&]() -> auto& { return estab.infoCategPisPasep; },
                              kInfoCategPisPasep, [&](TinfoCategPisPasepCollectionItem& categ) {
                                LerListaTot(L, 5, "infoBasePisPasep", v,
                                            [&]() -> auto& { return categ.infoBasePisPasep(); }, kInfoBasePisPasep);
                              });
                });
  }
}

}  // namespace vero::documents::esocial::s5001
