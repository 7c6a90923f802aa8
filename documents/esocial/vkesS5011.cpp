/*
 * Reads the totaliser of an employer's social-security contributions into TEvtCS. Constant tables
 * bind tags to members, with a format and, for some, version limits. LerGrupos starts at infoCS
 * and hands establishments to LerEstab, which hands allocations to LerLotacao, each working at
 * fixed nesting levels. The three share one reader and one version value, and a parent group has
 * to be found before its children are looked for.
 */
#include "documents/esocial/vkesS5011.h"

namespace vero::documents::esocial::s5011 {

namespace {

using F = TFormatoCampo;
using V = TVersaoeSocial;

// Shortens the table declarations below. Their array bounds are deduced, so an entry can be added
// without touching a count.
template <typename G>
using C = TCampoTotalizador<G>;

// Passed as a version argument for cnoObra and for the VA amounts of basesCp.
constexpr V k10 = V::veS01_00_00;
// Used in two places that belong together: the indTribFolhaPisPasep entry and the test in LerEstab
// for basesPisPasep.
constexpr V k13 = V::veS01_03_00;

// The tag is indApuracao but the member is IndApuracao. The string is what has to match the
// document, and XML names are case-sensitive, so the two spellings must not be unified in the
// string.
constexpr C<TIdeEvento5> kIdeEvento[] = {
    CampoTot<TIdeEvento5>("indApuracao", F::fcTexto, CodigoLido<&TIdeEvento5::IndApuracao, StrToIndApuracao>()),
    CampoTot<TIdeEvento5>("perApur", F::fcTexto, Membro<&TIdeEvento5::perApur>()),
};
constexpr C<TInfoCS> kInfoCS[] = {
    CampoTot<TInfoCS>("nrRecArqBase", F::fcTexto, Membro<&TInfoCS::nrRecArqBase>()),
    CampoTot<TInfoCS>("indExistInfo", F::fcInteiro, Membro<&TInfoCS::indExistInfo>()),
};
constexpr C<TInfoCPSeg> kInfoCPSeg[] = {
    CampoTot<TInfoCPSeg>("vrDescCP", F::fcDecimal2, Membro<&TInfoCPSeg::vrDescCP>()),
    CampoTot<TInfoCPSeg>("vrCpSeg", F::fcDecimal2, Membro<&TInfoCPSeg::vrCpSeg>()),
};
// Stored as read, with no code converter, so an unexpected class is kept as text.
constexpr C<TInfoContrib> kInfoContrib[] = {
    CampoTot<TInfoContrib>("classTrib", F::fcTexto, Membro<&TInfoContrib::classTrib>()),
};
// The integer indicators are stored as they come, while percTransf and indTribFolhaPisPasep go
// through converters into their own types. The latter is the one entry here with two version
// arguments, both k13.
constexpr C<TInfoPJ> kInfoPJ[] = {
    CampoTot<TInfoPJ>("indCoop", F::fcInteiro, Membro<&TInfoPJ::indCoop>()),
    CampoTot<TInfoPJ>("indConstr", F::fcInteiro, Membro<&TInfoPJ::indConstr>()),
    CampoTot<TInfoPJ>("indSubstPatr", F::fcInteiro, Membro<&TInfoPJ::indSubstPatr>()),
    CampoTot<TInfoPJ>("percRedContrib", F::fcDecimal2, Membro<&TInfoPJ::percRedContrib>()),
    CampoTot<TInfoPJ>("percTransf", F::fcTexto, CodigoLido<&TInfoPJ::percTransf, StrToPercTransf>()),
    CampoTot<TInfoPJ>("indTribFolhaPisPasep", F::fcTexto, CodigoLido<&TInfoPJ::indTribFolhaPisPasep, StrToSimNaoFacultativo>(), k13, k13),
};
constexpr C<TInfoAtConc> kInfoAtConc[] = {
    CampoTot<TInfoAtConc>("fatorMes", F::fcDecimal2, Membro<&TInfoAtConc::fatorMes>()),
    CampoTot<TInfoAtConc>("fator13", F::fcDecimal2, Membro<&TInfoAtConc::fator13>()),
};
constexpr C<TideEstabCollectionItem> kIdeEstab[] = {
    CampoTot<TideEstabCollectionItem>("tpInsc", F::fcTexto, CodigoLido<&TideEstabCollectionItem::tpInsc, StrToTpInsc>()),
    CampoTot<TideEstabCollectionItem>("nrInsc", F::fcTexto, Membro<&TideEstabCollectionItem::nrInsc>()),
};
// aliqRat is converted from its text code, while fap and aliqRatAjust are read as decimals. The
// same split holds in kInfoEstabRef and kDadosOpPort, so a change to how the rate is read has to
// be made in all three.
constexpr C<TInfoEstab> kInfoEstab[] = {
    CampoTot<TInfoEstab>("cnaePrep", F::fcTexto, Membro<&TInfoEstab::cnaePrep>()),
    CampoTot<TInfoEstab>("cnpjResp", F::fcTexto, Membro<&TInfoEstab::cnpjResp>()),
    CampoTot<TInfoEstab>("aliqRat", F::fcTexto, CodigoLido<&TInfoEstab::aliqRat, StrToAliqRat>()),
    CampoTot<TInfoEstab>("fap", F::fcDecimal2, Membro<&TInfoEstab::fap>()),
    CampoTot<TInfoEstab>("aliqRatAjust", F::fcDecimal2, Membro<&TInfoEstab::aliqRatAjust>()),
};
// The same tags as the last three of kInfoEstab, but a table of its own because the members belong
// to TInfoEstabRef.
constexpr C<TInfoEstabRef> kInfoEstabRef[] = {
    CampoTot<TInfoEstabRef>("aliqRat", F::fcTexto, CodigoLido<&TInfoEstabRef::aliqRat, StrToAliqRat>()),
    CampoTot<TInfoEstabRef>("fap", F::fcDecimal2, Membro<&TInfoEstabRef::fap>()),
    CampoTot<TInfoEstabRef>("aliqRatAjust", F::fcDecimal2, Membro<&TInfoEstabRef::aliqRatAjust>()),
};
constexpr C<TInfoComplObra> kInfoComplObra[] = {
    CampoTot<TInfoComplObra>("indSubstPatrObra", F::fcInteiro, Membro<&TInfoComplObra::indSubstPatrObra>()),
};
// fpas is a number, but codTercs and codTercsSusp are text, which keeps leading zeros: 0079 stays
// 0079 and does not become 79.
constexpr C<TideLotacaoCollectionItem> kIdeLotacao[] = {
    CampoTot<TideLotacaoCollectionItem>("codLotacao", F::fcTexto, Membro<&TideLotacaoCollectionItem::codLotacao>()),
    CampoTot<TideLotacaoCollectionItem>("fpas", F::fcInteiro, Membro<&TideLotacaoCollectionItem::fpas>()),
    CampoTot<TideLotacaoCollectionItem>("codTercs", F::fcTexto, Membro<&TideLotacaoCollectionItem::codTercs>()),
    CampoTot<TideLotacaoCollectionItem>("codTercsSusp", F::fcTexto, Membro<&TideLotacaoCollectionItem::codTercsSusp>()),
};
constexpr C<TinfoTercSuspCollectionItem> kInfoTercSusp[] = {
    CampoTot<TinfoTercSuspCollectionItem>("codTerc", F::fcTexto, Membro<&TinfoTercSuspCollectionItem::codTerc>()),
};
// The registration types are plain integers here, not run through StrToTpInsc as in kIdeEstab, so
// the two cannot be compared without a conversion.
constexpr C<TInfoEmprParcial> kInfoEmprParcial[] = {
    CampoTot<TInfoEmprParcial>("tpInscContrat", F::fcInteiro, Membro<&TInfoEmprParcial::tpInscContrat>()),
    CampoTot<TInfoEmprParcial>("nrInscContrat", F::fcTexto, Membro<&TInfoEmprParcial::nrInscContrat>()),
    CampoTot<TInfoEmprParcial>("tpInscProp", F::fcInteiro, Membro<&TInfoEmprParcial::tpInscProp>()),
    CampoTot<TInfoEmprParcial>("nrInscProp", F::fcTexto, Membro<&TInfoEmprParcial::nrInscProp>()),
    CampoTot<TInfoEmprParcial>("cnoObra", F::fcTexto, Membro<&TInfoEmprParcial::cnoObra>(), k10),
};
constexpr C<TdadosOpPort> kDadosOpPort[] = {
    CampoTot<TdadosOpPort>("cnpjOpPortuario", F::fcTexto, Membro<&TdadosOpPort::cnpjOpPortuario>()),
    CampoTot<TdadosOpPort>("aliqRat", F::fcTexto, CodigoLido<&TdadosOpPort::aliqRat, StrToAliqRat>()),
    CampoTot<TdadosOpPort>("fap", F::fcDecimal2, Membro<&TdadosOpPort::fap>()),
    CampoTot<TdadosOpPort>("aliqRatAjust", F::fcDecimal2, Membro<&TdadosOpPort::aliqRatAjust>()),
};
// Holds just the two fields that classify a base; the amounts are in basesCp and basesCp13, read
// one level down by LerLotacao.
constexpr C<TbasesRemunCollectionItem> kBasesRemun[] = {
    CampoTot<TbasesRemunCollectionItem>("indIncid", F::fcInteiro, Membro<&TbasesRemunCollectionItem::indIncid>()),
    CampoTot<TbasesRemunCollectionItem>("codCateg", F::fcInteiro, Membro<&TbasesRemunCollectionItem::codCateg>()),
};
// The amounts come in families by suffix 00, 15, 20 and 25, once plain and once as vrSusp, and
// both families repeat with the ending VA. Only the VA entries carry k10, so a new amount of that
// kind needs it too.
constexpr C<TbasesCp> kBasesCp[] = {
    CampoTot<TbasesCp>("vrBcCp00", F::fcDecimal2, Membro<&TbasesCp::vrBcCp00>()),
    CampoTot<TbasesCp>("vrBcCp15", F::fcDecimal2, Membro<&TbasesCp::vrBcCp15>()),
    CampoTot<TbasesCp>("vrBcCp20", F::fcDecimal2, Membro<&TbasesCp::vrBcCp20>()),
    CampoTot<TbasesCp>("vrBcCp25", F::fcDecimal2, Membro<&TbasesCp::vrBcCp25>()),
    CampoTot<TbasesCp>("vrSuspBcCp00", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp00>()),
    CampoTot<TbasesCp>("vrSuspBcCp15", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp15>()),
    CampoTot<TbasesCp>("vrSuspBcCp20", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp20>()),
    CampoTot<TbasesCp>("vrSuspBcCp25", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp25>()),
    CampoTot<TbasesCp>("vrDescSest", F::fcDecimal2, Membro<&TbasesCp::vrDescSest>()),
    CampoTot<TbasesCp>("vrCalcSest", F::fcDecimal2, Membro<&TbasesCp::vrCalcSest>()),
    CampoTot<TbasesCp>("vrDescSenat", F::fcDecimal2, Membro<&TbasesCp::vrDescSenat>()),
    CampoTot<TbasesCp>("vrCalcSenat", F::fcDecimal2, Membro<&TbasesCp::vrCalcSenat>()),
    CampoTot<TbasesCp>("vrSalFam", F::fcDecimal2, Membro<&TbasesCp::vrSalFam>()),
    CampoTot<TbasesCp>("vrSalMat", F::fcDecimal2, Membro<&TbasesCp::vrSalMat>()),
    CampoTot<TbasesCp>("vrBcCp00VA", F::fcDecimal2, Membro<&TbasesCp::vrBcCp00VA>(), k10),
    CampoTot<TbasesCp>("vrBcCp15VA", F::fcDecimal2, Membro<&TbasesCp::vrBcCp15VA>(), k10),
    CampoTot<TbasesCp>("vrBcCp20VA", F::fcDecimal2, Membro<&TbasesCp::vrBcCp20VA>(), k10),
    CampoTot<TbasesCp>("vrBcCp25VA", F::fcDecimal2, Membro<&TbasesCp::vrBcCp25VA>(), k10),
    CampoTot<TbasesCp>("vrSuspBcCp00VA", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp00VA>(), k10),
    CampoTot<TbasesCp>("vrSuspBcCp15VA", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp15VA>(), k10),
    CampoTot<TbasesCp>("vrSuspBcCp20VA", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp20VA>(), k10),
    CampoTot<TbasesCp>("vrSuspBcCp25VA", F::fcDecimal2, Membro<&TbasesCp::vrSuspBcCp25VA>(), k10),
};
// Repeats the first eight tags of kBasesCp. The two groups are told apart by the name under which
// LerLotacao opens them, not by their fields.
constexpr C<TbasesCp13> kBasesCp13[] = {
    CampoTot<TbasesCp13>("vrBcCp00", F::fcDecimal2, Membro<&TbasesCp13::vrBcCp00>()),
    CampoTot<TbasesCp13>("vrBcCp15", F::fcDecimal2, Membro<&TbasesCp13::vrBcCp15>()),
    CampoTot<TbasesCp13>("vrBcCp20", F::fcDecimal2, Membro<&TbasesCp13::vrBcCp20>()),
    CampoTot<TbasesCp13>("vrBcCp25", F::fcDecimal2, Membro<&TbasesCp13::vrBcCp25>()),
    CampoTot<TbasesCp13>("vrSuspBcCp00", F::fcDecimal2, Membro<&TbasesCp13::vrSuspBcCp00>()),
    CampoTot<TbasesCp13>("vrSuspBcCp15", F::fcDecimal2, Membro<&TbasesCp13::vrSuspBcCp15>()),
    CampoTot<TbasesCp13>("vrSuspBcCp20", F::fcDecimal2, Membro<&TbasesCp13::vrSuspBcCp20>()),
    CampoTot<TbasesCp13>("vrSuspBcCp25", F::fcDecimal2, Membro<&TbasesCp13::vrSuspBcCp25>()),
};
// The type is spelled TbasesAvNport, but the group's tag in LerLotacao is basesAvNPort; the tag's
// capital P is the one that counts for matching.
constexpr C<TbasesAvNport> kBasesAvNPort[] = {
    CampoTot<TbasesAvNport>("vrBcCp00", F::fcDecimal2, Membro<&TbasesAvNport::vrBcCp00>()),
    CampoTot<TbasesAvNport>("vrBcCp15", F::fcDecimal2, Membro<&TbasesAvNport::vrBcCp15>()),
    CampoTot<TbasesAvNport>("vrBcCp20", F::fcDecimal2, Membro<&TbasesAvNport::vrBcCp20>()),
    CampoTot<TbasesAvNport>("vrBcCp25", F::fcDecimal2, Membro<&TbasesAvNport::vrBcCp25>()),
    CampoTot<TbasesAvNport>("vrBcCp13", F::fcDecimal2, Membro<&TbasesAvNport::vrBcCp13>()),
    CampoTot<TbasesAvNport>("vrDescCP", F::fcDecimal2, Membro<&TbasesAvNport::vrDescCP>()),
};
constexpr C<TinfoSubstPatrOpPortCollectionItem> kInfoSubstPatrOpPort[] = {
    CampoTot<TinfoSubstPatrOpPortCollectionItem>("cnpjOpPortuario", F::fcTexto, Membro<&TinfoSubstPatrOpPortCollectionItem::cnpjOpPortuario>()),
};
// The tags are close to one another, such as vrCPDescPR and vrCPCalcPR or vrRatDescPR and
// vrRatCalcPR, and all the amounts take the same format, so a swapped pair would compile and show
// up just as wrong figures.
constexpr C<TbasesAquisCollectionItem> kBasesAquis[] = {
    CampoTot<TbasesAquisCollectionItem>("indAquis", F::fcInteiro, Membro<&TbasesAquisCollectionItem::indAquis>()),
    CampoTot<TbasesAquisCollectionItem>("vlrAquis", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vlrAquis>()),
    CampoTot<TbasesAquisCollectionItem>("vrCPDescPR", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrCPDescPR>()),
    CampoTot<TbasesAquisCollectionItem>("vrCPNRet", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrCPNRet>()),
    CampoTot<TbasesAquisCollectionItem>("vrRatNRet", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrRatNRet>()),
    CampoTot<TbasesAquisCollectionItem>("vrSenarNRet", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrSenarNRet>()),
    CampoTot<TbasesAquisCollectionItem>("vrCPCalcPR", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrCPCalcPR>()),
    CampoTot<TbasesAquisCollectionItem>("vrRatDescPR", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrRatDescPR>()),
    CampoTot<TbasesAquisCollectionItem>("vrRatCalcPR", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrRatCalcPR>()),
    CampoTot<TbasesAquisCollectionItem>("vrSenarDesc", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrSenarDesc>()),
    CampoTot<TbasesAquisCollectionItem>("vrSenarCalc", F::fcDecimal2, Membro<&TbasesAquisCollectionItem::vrSenarCalc>()),
};
constexpr C<TbasesComercCollectionItem> kBasesComerc[] = {
    CampoTot<TbasesComercCollectionItem>("indComerc", F::fcInteiro, Membro<&TbasesComercCollectionItem::indComerc>()),
    CampoTot<TbasesComercCollectionItem>("vrBcComPr", F::fcDecimal2, Membro<&TbasesComercCollectionItem::vrBcComPr>()),
    CampoTot<TbasesComercCollectionItem>("vrCPSusp", F::fcDecimal2, Membro<&TbasesComercCollectionItem::vrCPSusp>()),
    CampoTot<TbasesComercCollectionItem>("vrRatSusp", F::fcDecimal2, Membro<&TbasesComercCollectionItem::vrRatSusp>()),
    CampoTot<TbasesComercCollectionItem>("vrSenarSusp", F::fcDecimal2, Membro<&TbasesComercCollectionItem::vrSenarSusp>()),
};
// The suspended amount is vrSuspCR here but vrCRSusp in kInfoCRContrib. Both spellings are
// deliberate tag text, so neither table can stand in for the other.
constexpr C<TinfoCREstabCollectionItem> kInfoCREstab[] = {
    CampoTot<TinfoCREstabCollectionItem>("tpCR", F::fcTexto, Membro<&TinfoCREstabCollectionItem::tpCR>()),
    CampoTot<TinfoCREstabCollectionItem>("vrCR", F::fcDecimal2, Membro<&TinfoCREstabCollectionItem::vrCR>()),
    CampoTot<TinfoCREstabCollectionItem>("vrSuspCR", F::fcDecimal2, Membro<&TinfoCREstabCollectionItem::vrSuspCR>()),
};
// Applied by LerEstab for one version alone, which is why the entries need no version arguments
// themselves.
constexpr C<TbasesPisPasep> kBasesPisPasep[] = {
    CampoTot<TbasesPisPasep>("vrBcPisPasep", F::fcDecimal2, Membro<&TbasesPisPasep::vrBcPisPasep>()),
    CampoTot<TbasesPisPasep>("vrBcPisPasepSusp", F::fcDecimal2, Membro<&TbasesPisPasep::vrBcPisPasepSusp>()),
};
constexpr C<TInfoCRContribCollectionItem> kInfoCRContrib[] = {
    CampoTot<TInfoCRContribCollectionItem>("tpCR", F::fcTexto, Membro<&TInfoCRContribCollectionItem::tpCR>()),
    CampoTot<TInfoCRContribCollectionItem>("vrCR", F::fcDecimal2, Membro<&TInfoCRContribCollectionItem::vrCR>()),
    CampoTot<TInfoCRContribCollectionItem>("vrCRSusp", F::fcDecimal2, Membro<&TInfoCRContribCollectionItem::vrCRSusp>()),
};

// The allocation is at level 4.
void LerLotacao(TLeitor& L, V v, TideLotacaoCollectionItem& lot) {
  // The lambda gives the helper the list to fill. infoTercSusp is a plain member here, so it
  // exists even when the document has no such group.
  LerListaTot(L, 5, "infoTercSusp", v, [&]() -> auto& { return lot.infoTercSusp; }, kInfoTercSusp);
  LerGrupoTot(L, 5, "infoEmprParcial", v, lot.infoEmprParcial, kInfoEmprParcial);
  LerGrupoTot(L, 5, "dadosOpPort", v, lot.dadosOpPort, kDadosOpPort);
  // The callback runs for a base that was read, and its two groups at level 6 are looked for
  // inside that base. Moved out of the callback, they would no longer be tied to the base they
  // belong to.
  LerListaTot(L, 5, "basesRemun", v, [&]() -> auto& { return lot.basesRemun; }, kBasesRemun,
              [&](TbasesRemunCollectionItem& r) {
                LerGrupoTot(L, 6, "basesCp", v, r.basesCp, kBasesCp);
                LerGrupoTot(L, 6, "basesCp13", v, r.basesCp13, kBasesCp13);
              });
  LerGrupoTot(L, 5, "basesAvNPort", v, lot.basesAvNPort, kBasesAvNPort);
  LerListaTot(L, 5, "infoSubstPatrOpPort", v, [&]() -> auto& { return lot.infoSubstPatrOpPort; },
              kInfoSubstPatrOpPort);
}

// The establishment is at level 3.
void LerEstab(TLeitor& L, V v, TideEstabCollectionItem& e) {
  // infoEstabRef and infoComplObra are children of infoEstab, so they are tried just when it was
  // found. Otherwise both keep their starting values.
  if (LerGrupoTot(L, 4, "infoEstab", v, e.infoEstab, kInfoEstab)) {
    LerGrupoTot(L, 5, "infoEstabRef", v, e.infoEstab.infoEstabRef, kInfoEstabRef);
    LerGrupoTot(L, 5, "infoComplObra", v, e.infoEstab.infoComplObra, kInfoComplObra);
  }
  // Allocations, purchases, sales and revenue codes are siblings at level 4, outside the test
  // above: an establishment without infoEstab still has them read.
  LerListaTot(L, 4, "ideLotacao", v, [&]() -> auto& { return e.ideLotacao; }, kIdeLotacao,
              [&](TideLotacaoCollectionItem& lot) { LerLotacao(L, v, lot); });
  LerListaTot(L, 4, "basesAquis", v, [&]() -> auto& { return e.basesAquis; }, kBasesAquis);
  LerListaTot(L, 4, "basesComerc", v, [&]() -> auto& { return e.basesComerc; }, kBasesComerc);
  LerListaTot(L, 4, "infoCREstab", v, [&]() -> auto& { return e.infoCREstab; }, kInfoCREstab);
  // An equality, not a lower limit: with veS01_00_00, or any version other than veS01_03_00, the
  // group is not looked for and basesPisPasep keeps its starting values.
  if (v == k13) LerGrupoTot(L, 4, "basesPisPasep", v, e.basesPisPasep, kBasesPisPasep);
}

}  // namespace

// Runs apart from LerGrupos and names no group, so it depends on where the reader stands at the
// call.
void TEvtCS::LerIdeEvento(TLeitor& L) { LerCamposTot(L, Versao, ideEvento, kIdeEvento); }

void TEvtCS::LerGrupos(TLeitor& L) {
  const V v = Versao;
  // The alias is what the lambdas below capture by reference; they run during this call, so it
  // outlives them.
  TInfoCS& info = infoCS;
  // Everything that follows lies inside infoCS, so without it the read ends here and the model
  // keeps its starting values.
  if (!LerGrupoTot(L, 2, "infoCS", v, info, kInfoCS)) return;
  LerGrupoTot(L, 3, "infoCPSeg", v, info.infoCPSeg, kInfoCPSeg);
  // The && keeps the order of nesting, levels 3, 4 and 5. With infoContrib present but no infoPJ,
  // the first call fills classTrib, the second fails and infoAtConc is never tried. Swapping the
  // operands would look for infoPJ before its parent.
  if (LerGrupoTot(L, 3, "infoContrib", v, info.infoContrib, kInfoContrib) &&
      LerGrupoTot(L, 4, "infoPJ", v, info.infoContrib.infoPJ, kInfoPJ))
    LerGrupoTot(L, 5, "infoAtConc", v, info.infoContrib.infoPJ.infoAtConc, kInfoAtConc);
  // Establishments are read in full, with all their nested groups, before the next sibling list is
  // begun.
  LerListaTot(L, 3, "ideEstab", v, [&]() -> auto& { return info.ideEstab; }, kIdeEstab,
              [&](TideEstabCollectionItem& e) { LerEstab(L, v, e); });
  // Totals per revenue code for the whole event, at level 3 beside the establishments; the
  // per-establishment ones are read in LerEstab. Nothing here checks one against the other.
  LerListaTot(L, 3, "infoCRContrib", v, [&]() -> auto& { return info.infoCRContrib; }, kInfoCRContrib);
}

}  // namespace vero::documents::esocial::s5011
