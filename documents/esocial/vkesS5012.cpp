/*
 * Fills a TEvtIrrf from XML by means of constant tables, each entry pairing a tag with a format
 * and the member that receives it. LerIdeEvento reads the period, then LerGrupos reads infoIRRF
 * and its monthly and daily lists. Both pass Versao on to the helpers, so it has to be set before
 * either runs.
 */
#include "documents/esocial/vkesS5012.h"

namespace vero::documents::esocial::s5012 {

namespace {

using F = TFormatoCampo;
using V = TVersaoeSocial;

// The suspended values left the layout in S-1.2.
constexpr V kAteSusp = V::veS01_01_00;

constexpr TCampoTotalizador<TIdeEvento5> kIdeEvento[] = {
    CampoTot<TIdeEvento5>("perApur", F::fcTexto, Membro<&TIdeEvento5::perApur>()),
};
constexpr TCampoTotalizador<TInfoIRRF> kInfoIRRF[] = {
    CampoTot<TInfoIRRF>("nrRecArqBase", F::fcTexto, Membro<&TInfoIRRF::nrRecArqBase>()),
    CampoTot<TInfoIRRF>("indExistInfo", F::fcInteiro, Membro<&TInfoIRRF::indExistInfo>()),
};
using TMen = TInfoCRMenCollectionItem;
// The last two arguments bound the versions that carry the tag. Under S-1.1 vrCRMenSusp is read;
// under S-1.2 it is skipped and stays 0, which then does not mean that a zero was reported.
constexpr TCampoTotalizador<TMen> kInfoCRMen[] = {
    CampoTot<TMen>("CRMen", F::fcTexto, Membro<&TMen::CRMen>()),
    CampoTot<TMen>("vrCRMen", F::fcDecimal2, Membro<&TMen::vrCRMen>()),
    CampoTot<TMen>("vrCRMenSusp", F::fcDecimal2, Membro<&TMen::vrCRMenSusp>(), kPrimeiraVersao, kAteSusp),
};
using TDia = TInfoCRDiaCollectionItem;
constexpr TCampoTotalizador<TDia> kInfoCRDia[] = {
    CampoTot<TDia>("perApurDia", F::fcInteiro, Membro<&TDia::perApurDia>()),
    CampoTot<TDia>("CRDia", F::fcTexto, Membro<&TDia::CRDia>()),
    CampoTot<TDia>("vrCRDia", F::fcDecimal2, Membro<&TDia::vrCRDia>()),
    CampoTot<TDia>("vrCRDiaSusp", F::fcDecimal2, Membro<&TDia::vrCRDiaSusp>(), kPrimeiraVersao, kAteSusp),
};

}  // namespace

void TEvtIrrf::LerIdeEvento(TLeitor& L) { LerCamposTot(L, Versao, ideEvento, kIdeEvento); }

void TEvtIrrf::LerGrupos(TLeitor& L) {
  const V v = Versao;
  TInfoIRRF& info = infoIRRF;
  if (!LerGrupoTot(L, 2, "infoIRRF", v, info, kInfoIRRF)) return;
  // The explicit auto& is needed: a plain lambda would return the list by value, and the items
  // would be added to a copy and lost.
  LerListaTot(L, 3, "infoCRMen", v, [&]() -> auto& { return info.infoCRMen(); }, kInfoCRMen);
  LerListaTot(L, 3, "infoCRDia", v, [&]() -> auto& { return info.infoCRDia(); }, kInfoCRDia);
}

}  // namespace vero::documents::esocial::s5012
