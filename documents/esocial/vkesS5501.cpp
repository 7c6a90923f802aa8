/*
 * Reads the tax totals of one labour process through constant tables of tags and members.
 * LerIdeEvento takes the base receipt, then LerGrupos takes the process and its two lists:
 * contributions grouped by reference period, and income tax directly under the process. Versao is
 * passed along, but no table entry sets a version limit.
 */
#include "documents/esocial/vkesS5501.h"

namespace vero::documents::esocial::s5501 {

namespace {

using F = TFormatoCampo;

// The base receipt is read into ideEvento here, while perApur belongs to ideProc and comes from
// kIdeProc.
constexpr TCampoTotalizador<TIdeEvento5> kIdeEvento[] = {
    CampoTot<TIdeEvento5>("nrRecArqBase", F::fcTexto, Membro<&TIdeEvento5::nrRecArqBase>()),
};
constexpr TCampoTotalizador<TIdeProc> kIdeProc[] = {
    CampoTot<TIdeProc>("nrProcTrab", F::fcTexto, Membro<&TIdeProc::nrProcTrab>()),
    CampoTot<TIdeProc>("perApur", F::fcTexto, Membro<&TIdeProc::perApur>()),
};
constexpr TCampoTotalizador<TInfoTributosCollectionItem> kInfoTributos[] = {
    CampoTot<TInfoTributosCollectionItem>("perRef", F::fcTexto, Membro<&TInfoTributosCollectionItem::perRef>()),
};
constexpr TCampoTotalizador<TInfoCRContribCollectionItem> kInfoCRContrib[] = {
    CampoTot<TInfoCRContribCollectionItem>("tpCR", F::fcTexto, Membro<&TInfoCRContribCollectionItem::tpCR>()),
    CampoTot<TInfoCRContribCollectionItem>("vrCR", F::fcDecimal2, Membro<&TInfoCRContribCollectionItem::vrCR>()),
};
constexpr TCampoTotalizador<TInfoCRIRRFCollectionItem> kInfoCRIRRF[] = {
    CampoTot<TInfoCRIRRFCollectionItem>("tpCR", F::fcTexto, Membro<&TInfoCRIRRFCollectionItem::tpCR>()),
    CampoTot<TInfoCRIRRFCollectionItem>("vrCR", F::fcDecimal2, Membro<&TInfoCRIRRFCollectionItem::vrCR>()),
};

}  // namespace

void TEvtTribProcTrab::LerIdeEvento(TLeitor& L) { LerCamposTot(L, Versao, ideEvento, kIdeEvento); }

void TEvtTribProcTrab::LerGrupos(TLeitor& L) {
  const TVersaoeSocial v = Versao;
  TIdeProc& proc = ideProc;
  // Without ideProc there is nothing to hang the lists on, so both are skipped.
  if (!LerGrupoTot(L, 2, "ideProc", v, proc, kIdeProc)) return;
  LerListaTot(L, 3, "infoTributos", v, [&]() -> auto& { return proc.infoTributos(); }, kInfoTributos,
              [&](TInfoTributosCollectionItem& t) {
                // Adds to the list of the period just read, so the same tpCR under two perRef
                // values gives two separate amounts.
                LerListaTot(L, 4, "infoCRContrib", v, [&]() -> auto& { return t.infoCRContrib(); }, kInfoCRContrib);
              });
  // Read at level 3, beside infoTributos, so these amounts carry no perRef and cover the process
  // as a whole.
  LerListaTot(L, 3, "infoCRIRRF", v, [&]() -> auto& { return proc.infoCRIRRF(); }, kInfoCRIRRF);
}

}  // namespace vero::documents::esocial::s5501
