/*
 * Writes the contribution on gross revenue as XML and fills it from an INI file, using one field
 * table per level for both directions. The levels are the establishment, its activity codes and,
 * side by side under each code, the adjustments and the processes. The writing methods follow that
 * nesting, each called before its parent group closes. LerDadosIni rebuilds it from flat sections,
 * where the number of the code is part of the names of its nested sections.
 */
#include "documents/reinf/events/vknReinfR2060.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::reinf::r2060 {

namespace {

using namespace campos;

// Each row serves as element and as INI key, so a new name changes both forms. The totals are
// written as they were set or read, without being checked against tipoCod.
inline constexpr TDescricaoCampo<TideEstab> kIdeEstab[] = {
    Linha<TideEstab>("tpInscEstab", F::fcTexto, 1, 1, M,
                     Codigo<&TideEstab::tpInscEstab, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideEstab>("nrInscEstab", F::fcTexto, 1, 14, M, Membro<&TideEstab::nrInscEstab>()),
    Linha<TideEstab>("vlrRecBrutaTotal", F::fcDecimal2, 1, 14, M, Membro<&TideEstab::vlrRecBrutaTotal>(), I::Numero),
    Linha<TideEstab>("vlrCPApurTotal", F::fcDecimal2, 1, 14, M, Membro<&TideEstab::vlrCPApurTotal>(), I::Numero),
    Linha<TideEstab>("vlrCPRBSuspTotal", F::fcDecimal2, 1, 14, O, Membro<&TideEstab::vlrCPRBSuspTotal>(), I::Numero),
};

using TCod = TtipoCodCollectionItem;
// The base vlrBcCPRB is a plain field: it is not worked out here from the revenue, exclusions and
// additions above it. The two nested lists have no rows and are handled by their own calls.
inline constexpr TDescricaoCampo<TCod> kTipoCod[] = {
    Linha<TCod>("codAtivEcon", F::fcTexto, 1, 8, M, Membro<&TCod::codAtivEcon>()),
    Linha<TCod>("vlrRecBrutaAtiv", F::fcDecimal2, 1, 14, M, Membro<&TCod::vlrRecBrutaAtiv>(), I::Numero),
    Linha<TCod>("vlrExcRecBruta", F::fcDecimal2, 1, 14, M, Membro<&TCod::vlrExcRecBruta>(), I::Numero),
    Linha<TCod>("vlrAdicRecBruta", F::fcDecimal2, 1, 14, M, Membro<&TCod::vlrAdicRecBruta>(), I::Numero),
    Linha<TCod>("vlrBcCPRB", F::fcDecimal2, 1, 14, M, Membro<&TCod::vlrBcCPRB>(), I::Numero),
    Linha<TCod>("vlrCPRBapur", F::fcDecimal2, 1, 14, O, Membro<&TCod::vlrCPRBapur>(), I::Numero),
};
// Counted per establishment; 999 is also the highest number that three digits can give a section.
constexpr int cLimiteTipoCod = 999;
constexpr int cDigitosTipoCod = 3;

using TAjuste = TtipoAjusteCollectionItem;
// tpAjuste is the end key of the adjustment sections as well. dtAjuste has 7 as both shortest and
// longest length, so a shorter or longer period does not fit the row.
inline constexpr TDescricaoCampo<TAjuste> kTipoAjuste[] = {
    Linha<TAjuste>("tpAjuste", F::fcTexto, 1, 1, M,
                   Codigo<&TAjuste::tpAjuste, TpAjusteReinfToStr, StrToTpAjusteReinf>(), I::Codigo),
    // A missing key converts the empty text: the first code.
    Linha<TAjuste>("codAjuste", F::fcTexto, 1, 2, M,
                   Codigo<&TAjuste::codAjuste, CodAjusteReinfToStr, StrToCodAjusteReinf>(), I::Codigo),
    Linha<TAjuste>("vlrAjuste", F::fcDecimal2, 1, 14, M, Membro<&TAjuste::vlrAjuste>(), I::Numero),
    Linha<TAjuste>("descAjuste", F::fcTexto, 1, 20, M, Membro<&TAjuste::descAjuste>()),
    Linha<TAjuste>("dtAjuste", F::fcTexto, 7, 7, M, Membro<&TAjuste::dtAjuste>()),
};
// Counted per activity code, as is the limit of the processes below.
constexpr int cLimiteTipoAjuste = 999;
constexpr int cDigitosTipoAjuste = 3;

using TProc = TinfoProcCollectionItem;
// The suspended amount is marked M here while codSusp is O, so the two rows do not go by the same
// rule.
inline constexpr TDescricaoCampo<TProc> kInfoProc[] = {
    Linha<TProc>("tpProc", F::fcTexto, 1, 1, M, Codigo<&TProc::tpProc, TpProcReinfToStr, StrToTpProcReinf>(),
                 I::Codigo),
    Linha<TProc>("nrProc", F::fcTexto, 1, 21, M, Membro<&TProc::nrProc>()),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("vlrCPRBSusp", F::fcDecimal2, 1, 14, M, Membro<&TProc::vlrCPRBSusp>(), I::Numero),
};
constexpr int cLimiteInfoProc = 50;
constexpr int cDigitosInfoProc = 2;

}  // namespace

void TevtCPRB::GerarInfo() { GerarIdeEstab(infoCPRB.ideEstab); }

void TevtCPRB::GerarIdeEstab(const TideEstab& AEstab) {
  Gerador().GerarGrupo("ideEstab");
  GerarCampos(Gerador(), AEstab, kIdeEstab);
  // Called before the closing tag because the codes nest in ideEstab.
  GerarTipoCod(AEstab.tipoCod);
  Gerador().GerarGrupo("/ideEstab");
}

void TevtCPRB::GerarTipoCod(const TtipoCodCollection& ALista) {
  GerarListaReinf(*this, "tipoCod", ALista.Count(), cLimiteTipoCod, "Lista de Tipos de Códigos de Atividade",
                  [&](int i) {
                    const TCod& cod = *ALista.GetItem(i);
                    GerarCampos(Gerador(), cod, kTipoCod);
                    // Adjustments first, then processes, both inside the group of their code;
                    // LerDadosIni takes them in the same order.
                    GerarTipoAjuste(cod.tipoAjuste);
                    GerarInfoProc(cod.infoProc);
                  });
}

void TevtCPRB::GerarTipoAjuste(const TtipoAjusteCollection& ALista) {
  GerarListaReinf(*this, "tipoAjuste", ALista.Count(), cLimiteTipoAjuste, "Lista de Tipos de Ajustes",
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kTipoAjuste); });
}

// An empty list passes a count of 0, so the callback has no item to fetch.
void TevtCPRB::GerarInfoProc(const TinfoProcCollection& ALista) {
  GerarListaReinf(*this, "infoProc", ALista.Count(), cLimiteInfoProc, "Lista de Informações de Processos",
                  [&](int i) { GerarCampos(Gerador(), *ALista.GetItem(i), kInfoProc); });
}

void TevtCPRB::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  TideEstab& estab = infoCPRB.ideEstab;
  LerCamposIni(AIni, "ideEstab", estab, kIdeEstab);
  // Local to the call, so numbering starts afresh with each file read. It has to rise once per
  // code, even for a code without nested sections, or the later codes would pick up their
  // neighbours' data.
  int n = 0;
  LerListaIni(AIni, "tipoCod", cDigitosTipoCod, "codAtivEcon", [&](const std::string& secao) {
    TCod& cod = *estab.tipoCod.New();
    LerCamposIni(AIni, secao, cod, kTipoCod);
    // The adjustments, then the processes, of code n carry its number.
    const std::string numero = vero::foundation::IntToStrZero(++n, cDigitosTipoCod);
    // For the second code, numero is 002 and the adjustments are looked for under tipoAjuste002,
    // followed by three digits of their own.
    LerListaIni(AIni, "tipoAjuste" + numero, cDigitosTipoAjuste, "tpAjuste",
                [&](const std::string& s) { LerCamposIni(AIni, s, *cod.tipoAjuste.New(), kTipoAjuste); });
    // Shares the number of the code but uses two digits for the process: the second code has the
    // base infoProc002.
    LerListaIni(AIni, "infoProc" + numero, cDigitosInfoProc, "tpProc",
                [&](const std::string& s) { LerCamposIni(AIni, s, *cod.infoProc.New(), kInfoProc); });
  });
}

}  // namespace vero::documents::reinf::r2060
