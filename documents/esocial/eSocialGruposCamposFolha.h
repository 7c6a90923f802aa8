#pragma once
// The INI keys of the payroll groups the remuneration and benefit events
// read alike: the payroll deduction, the court costs and lawyers of the
// RRA data, and the RRA data and pay items as the own-regime events read
// them. Each event names its sections; the keys are these.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialModeloFolha.h"

namespace vero::documents::esocial::grupos {

inline constexpr TDescricaoCampo<TdescFolha> kDescFolhaIni[] = {
    CampoIni<TdescFolha>("tpDesc", TTipoIni::Codigo, Cod<&TdescFolha::tpDesc, TpDescToStr, StrToTpDesc>()),
    CampoIni<TdescFolha>("instFinanc", TTipoIni::Texto, Membro<&TdescFolha::instFinanc>()),
    CampoIni<TdescFolha>("nrDoc", TTipoIni::Texto, Membro<&TdescFolha::nrDoc>()),
    CampoIni<TdescFolha>("observacao", TTipoIni::Texto, Membro<&TdescFolha::observacao>()),
};

// The amounts of the costs and lawyers go through the INI object's own
// number reading: what is no number gives 0.
inline constexpr TDescricaoCampo<TDespProcJud> kDespProcJudIni[] = {
    CampoIni<TDespProcJud>("vlrDespCustas", TTipoIni::Real, Membro<&TDespProcJud::vlrDespCustas>(), "0"),
    CampoIni<TDespProcJud>("vlrDespAdvogados", TTipoIni::Real, Membro<&TDespProcJud::vlrDespAdvogados>(), "0"),
};

// An empty tpInsc reads as the first code, "1".
inline constexpr TDescricaoCampo<TIdeAdvCollectionItem> kIdeAdvIni[] = {
    CampoIni<TIdeAdvCollectionItem>("tpInsc", TTipoIni::Codigo,
                                    Cod<&TIdeAdvCollectionItem::tpInsc, TpInscToStr, StrToTpInsc>()),
    CampoIni<TIdeAdvCollectionItem>("nrInsc", TTipoIni::Texto, Membro<&TIdeAdvCollectionItem::nrInsc>()),
    CampoIni<TIdeAdvCollectionItem>("vlrAdv", TTipoIni::Real, Membro<&TIdeAdvCollectionItem::vlrAdv>(), "0"),
};

// The own-regime events read the months as a number of the INI object too.
inline constexpr TDescricaoCampo<TInfoRRA> kInfoRRARealIni[] = {
    CampoIni<TInfoRRA>("tpProcRRA", TTipoIni::Codigo, Cod<&TInfoRRA::tpProcRRA, TpProcRRAToStr, StrToTpProcRRA>()),
    CampoIni<TInfoRRA>("nrProcRRA", TTipoIni::Texto, Membro<&TInfoRRA::nrProcRRA>()),
    CampoIni<TInfoRRA>("descRRA", TTipoIni::Texto, Membro<&TInfoRRA::descRRA>()),
    CampoIni<TInfoRRA>("qtdMesesRRA", TTipoIni::Real, Membro<&TInfoRRA::qtdMesesRRA>(), "0"),
};

// Their pay items: no unit value, the amounts as numbers of the INI object,
// an absent indApurIR "0".
inline constexpr TDescricaoCampo<TRubricaCollectionItem> kItensRemunRealIni[] = {
    CampoIni<TRubricaCollectionItem>("codRubr", TTipoIni::Texto, Membro<&TRubricaCollectionItem::codRubr>()),
    CampoIni<TRubricaCollectionItem>("ideTabRubr", TTipoIni::Texto, Membro<&TRubricaCollectionItem::ideTabRubr>()),
    CampoIni<TRubricaCollectionItem>("qtdRubr", TTipoIni::Real, Membro<&TRubricaCollectionItem::qtdRubr>(), "0"),
    CampoIni<TRubricaCollectionItem>("fatorRubr", TTipoIni::Real, Membro<&TRubricaCollectionItem::fatorRubr>(), "0"),
    CampoIni<TRubricaCollectionItem>("vrRubr", TTipoIni::Real, Membro<&TRubricaCollectionItem::vrRubr>(), "0"),
    CampoIni<TRubricaCollectionItem>("indApurIR", TTipoIni::Codigo,
                                     Cod<&TRubricaCollectionItem::indApurIR, IndApurIRToStr, StrToIndApurIR>(), "0"),
};

// A list nested in numbered items: the section of each item is base + the
// enclosing counters + its own; the item gets its own counter run, to name
// its children with.
template <typename FItem>
void LerListaIni(const vero::rtl::TCustomIniFile &AIni, std::string_view ABase, const std::string &AContadores,
                 int ADigitos, std::string_view AParada, FItem &&AItem) {
  LerSecoesNumeradasIni(AIni, std::string(ABase) + AContadores, ADigitos, AParada,
                        [&](const std::string &secao, const std::string &) {
                          AItem(secao, secao.substr(ABase.size()));
                        });
}

}  // namespace vero::documents::esocial::grupos
