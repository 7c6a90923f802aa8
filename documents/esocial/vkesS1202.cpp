/*
 * Writes the evtRmnRPPS event to XML and fills it from an INI, both driven by the same constexpr
 * field tables. A table row joins the XML tag and its limits with the INI key and its conversion.
 * Writing walks the model from the worker to statements, periods, establishments and pay items,
 * opening and closing groups in pairs. Reading walks numbered sections in the same nesting. The
 * reader makes some optional parts without data behind them, so the writer tests a name or a flag
 * there as well as existence.
 */
#include "documents/esocial/vkesS1202.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposFolha.h"

namespace vero::documents::esocial::s1202 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

constexpr F T = F::fcTexto;
constexpr F N = F::fcInteiro;
constexpr F D = F::fcData;

// Every row is a key of its group's section too; dates in the INI
// document's own dd/mm/yyyy, anything else is no date.

inline constexpr TDescricaoCampo<TideTrabalhador> kIdeTrabalhadorIni[] = {
    ComIni(kIdeTrabalhador[0], I::Texto),
};

// Read from the section "ideTrabalhador".
using IC = TInfoComplem;
inline constexpr TDescricaoCampo<IC> kInfoComplem[] = {
    ComIni(Linha<IC>("nmTrab", T, 2, 70, M, Membro<&IC::nmTrab>()), I::Texto),
    ComIni(Linha<IC>("dtNascto", D, 10, 10, M, Data<&IC::dtNascto>()), I::DataOuZero),
};

using SV = TSucessaoVinc3;
// Read from a section of its own, sucessaoVinc, while the complement above shares the worker's
// section.
inline constexpr TDescricaoCampo<SV> kSucessaoVinc[] = {
    ComIni(Linha<SV>("cnpjOrgaoAnt", T, 14, 14, M, Membro<&SV::cnpjOrgaoAnt>()), I::Texto),
    ComIni(Linha<SV>("matricAnt", T, 1, 30, O, Membro<&SV::matricAnt>()), I::Texto),
    ComIni(Linha<SV>("dtExercicio", D, 10, 10, M, Data<&SV::dtExercicio>()), I::DataOuZero),
    ComIni(Linha<SV>("observacao", T, 1, 255, O, Membro<&SV::observacao>()), I::Texto),
};

using DM = TDMDevCollectionItem;
// Row order matters: GerarDmDev writes the run from ideDmDev to codCateg and asks for indRRA
// separately. A row put between the first two would be written with them; one put after indRRA
// would be read but not written.
inline constexpr TDescricaoCampo<DM> kDmDev[] = {
    ComIni(Linha<DM>("ideDmDev", T, 1, 30, M, Membro<&DM::ideDmDev>()), I::Texto),
    ComIni(Linha<DM>("codCateg", N, 1, 3, M, Membro<&DM::codCateg>()), I::Inteiro, "0"),
    ComIni(Linha<DM>("indRRA", T, 1, 1, M, Cod<&DM::indRRA, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           I::Codigo),
};

using ES = TIdeEstabCollectionItem;
// The "1" is the default text for tpInsc. It can matter for the current period, whose loop is
// keyed on nrInsc; under an earlier period the loop is keyed on tpInsc itself.
inline constexpr TDescricaoCampo<ES> kIdeEstab[] = {
    ComIni(Linha<ES>("tpInsc", N, 1, 1, M, Cod<&ES::tpInsc, TpInscToStr, StrToTpInsc>()), I::Codigo, "1"),
    ComIni(Linha<ES>("nrInsc", T, 1, 15, M, Membro<&ES::nrInsc>()), I::Texto),
};

using RP = TRemunPerCollectionItem;
inline constexpr TDescricaoCampo<RP> kRemunPer[] = {
    ComIni(Linha<RP>("matricula", T, 1, 30, O, Membro<&RP::matricula>()), I::Texto),
};

// An empty remunOrgSuc reads as "N".
using PA = TInfoPerAnt;
inline constexpr TDescricaoCampo<PA> kInfoPerAnt[] = {
    ComIni(Linha<PA>("remunOrgSuc", T, 1, 1, M, Cod<&PA::remunOrgSuc, SimNaoToStr, StrToSimNao>()), I::Codigo),
};

using PR = TIdePeriodoCollectionItem;
inline constexpr TDescricaoCampo<PR> kIdePeriodo[] = {
    ComIni(Linha<PR>("perRef", T, 7, 7, M, Membro<&PR::perRef>()), I::Texto),
};

}  // namespace

// ---- XML ----

void TEvtRmnRPPS::GerarDados(TGruposeSocial &AGrupos) {
  // The order of the calls is the order of the groups in the XML.
  GerarIdeTrabalhador(AGrupos);
  GerarDmDev(AGrupos);
}

void TEvtRmnRPPS::GerarIdeTrabalhador(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideTrabalhador");
  // The table is typed on the base TideTrabalhador, so the derived object is viewed as that base;
  // the cast makes a reference, not a copy.
  GerarCampos(g, static_cast<const TideTrabalhador &>(ideTrabalhador), kIdeTrabalhadorIni);
  // The reader always makes the complement: a name decides.
  if (ideTrabalhador.infoComplemInst() && !ideTrabalhador.infoComplem().nmTrab.empty())
    GerarInfoComplem(AGrupos, ideTrabalhador.infoComplem());
  g.GerarGrupo("/ideTrabalhador");
}

void TEvtRmnRPPS::GerarInfoComplem(TGruposeSocial &AGrupos, const TInfoComplem &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoComplem");
  GerarCampos(g, AInfo, kInfoComplem);
  // Here existence alone decides, unlike the complement, whose name is also tested by the caller.
  if (AInfo.sucessaoVincInst()) {
    g.GerarGrupo("sucessaoVinc");
    GerarCampos(g, AInfo.sucessaoVinc(), kSucessaoVinc);
    g.GerarGrupo("/sucessaoVinc");
  }
  g.GerarGrupo("/infoComplem");
}

void TEvtRmnRPPS::GerarDmDev(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (const TDMDevCollectionItem &dm : dmDev) {
    g.GerarGrupo("dmDev");
    // Only the first two rows go out here; indRRA follows under its own condition.
    GerarCampos(g, dm, Trecho(kDmDev, "ideDmDev", "codCateg"));
    // The reader makes infoRRA for each statement it reads, so existence says nothing about
    // content. The flag keeps the group out: a statement read with indRRA other than yes writes
    // neither the flag nor the group.
    if (dm.indRRA == tpSimNaoFacultativo::snfSim && dm.infoRRAInst()) {
      GerarCampo(g, CampoDe(kDmDev, "indRRA"), dm);
      AGrupos.GerarInfoRRA(dm.infoRRA());
    }
    // The reader makes infoPerApur with the first establishment it finds and infoPerAnt once its
    // section exists, so for these two existence does reflect the input.
    if (dm.infoPerApurInst()) GerarInfoPerApur(AGrupos, dm.infoPerApur());
    if (dm.infoPerAntInst()) GerarInfoPerAnt(AGrupos, dm.infoPerAnt());
    g.GerarGrupo("/dmDev");
  }
  // Runs after the loop with the full count, so the list is not cut: with 1000 statements the 1000
  // groups are already written when the count meets the limit of 999.
  AGrupos.AlertaLimite(dmDev.Count(), 999, "dmDev", "Lista de Identificação de Demostrativos");
}

void TEvtRmnRPPS::GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo) {
  AGrupos.Gerador().GerarGrupo("infoPerApur");
  GerarIdeEstab(AGrupos, AInfo.ideEstab, "remunPerApur");
  AGrupos.Gerador().GerarGrupo("/infoPerApur");
}

void TEvtRmnRPPS::GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoPerAnt");
  GerarCampos(g, AInfo, kInfoPerAnt);
  GerarIdePeriodo(AGrupos, AInfo.idePeriodo);
  g.GerarGrupo("/infoPerAnt");
}

void TEvtRmnRPPS::GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdePeriodoCollectionItem &per : AList) {
    g.GerarGrupo("idePeriodo");
    GerarCampos(g, per, kIdePeriodo);
    GerarIdeEstab(AGrupos, per.ideEstab, "remunPerAnt");
    g.GerarGrupo("/idePeriodo");
  }
  AGrupos.AlertaLimite(AList.Count(), 200, "idePeriodo", "Lista de Periodos");
}

void TEvtRmnRPPS::GerarIdeEstab(TGruposeSocial &AGrupos, const TIdeEstabCollection &AList, std::string_view ATag) {
  TGerador &g = AGrupos.Gerador();
  // ATag does two jobs: it names the group and picks the list. Any tag other than remunPerApur
  // selects remunPerAnt.
  const bool apur = ATag == "remunPerApur";
  for (const TIdeEstabCollectionItem &e : AList) {
    g.GerarGrupo("ideEstab");
    GerarCampos(g, e, kIdeEstab);
    // Both branches are lvalues of one type, so the chosen list is bound by reference and not
    // copied.
    GerarRemunPer(AGrupos, apur ? e.remunPerApur : e.remunPerAnt, ATag);
    g.GerarGrupo("/ideEstab");
  }
  AGrupos.AlertaLimite(AList.Count(), 24, "ideEstab", "Lista de " + std::string(ATag));
}

void TEvtRmnRPPS::GerarRemunPer(TGruposeSocial &AGrupos, const TRemunPerApur1202Collection &AList,
                                std::string_view ATag) {
  TGerador &g = AGrupos.Gerador();
  // Built once before the loop, since the closing name is the same for the whole list.
  const std::string fecha = "/" + std::string(ATag);
  for (const TRemunPerCollectionItem &r : AList) {
    g.GerarGrupo(ATag);
    GerarCampos(g, r, kRemunPer);
    AGrupos.GerarItensRemun(r.itensRemun, "itensRemun");
    g.GerarGrupo(fecha);
  }
  AGrupos.AlertaLimite(AList.Count(), 8, ATag, "Lista de " + std::string(ATag));
}

// ---- INI ----

void TEvtRmnRPPS::LerDadosIni(const Ini &AIni) {
  LerIdeTrabalhadorIni(AIni);
  LerDmDevIni(AIni);
}

void TEvtRmnRPPS::LerIdeTrabalhadorIni(const Ini &AIni) {
  // The cast is to a reference, so the values land in the event's own worker.
  LerCamposIni(AIni, "ideTrabalhador", static_cast<TideTrabalhador &>(ideTrabalhador), kIdeTrabalhadorIni);
  // The complement and the predecessor are made whatever the keys hold.
  TInfoComplem &c = ideTrabalhador.infoComplem();
  // Reads the same section as the base fields, so nmTrab and dtNascto stand beside the worker's
  // own key. A complement left without a name is held back later by GerarIdeTrabalhador.
  LerCamposIni(AIni, "ideTrabalhador", c, kInfoComplem);
  LerCamposIni(AIni, "sucessaoVinc", c.sucessaoVinc(), kSucessaoVinc);
}

void TEvtRmnRPPS::LerDmDevIni(const Ini &AIni) {
  // The second text given to the callback holds the digits after the base name, and the lists
  // below append theirs to it. Statement 1, establishment 2, remuneration 1 and item 3 give
  // itensRemun0010021003, from widths 3, 3, 1 and 3.
  LerListaIni(AIni, "dmDev", "", 3, "ideDmDev", [&](const std::string &secao, const std::string &ci) {
    TDMDevCollectionItem &dm = dmDev.New();
    LerCamposIni(AIni, secao, dm, kDmDev);

    // Every statement read owns its RRA data and court costs, section or
    // not.
    TInfoRRA &rra = dm.infoRRA();
    // Sections that occur once per statement carry just its digits, such as infoRRA001.
    LerCamposIni(AIni, "infoRRA" + ci, rra, kInfoRRARealIni);
    LerCamposIni(AIni, "despProcJud" + ci, rra.despProcJud(), kDespProcJudIni);
    LerListaIni(AIni, "ideAdv", ci, 2, "nrInsc", [&](const std::string &adv, const std::string &) {
      LerCamposIni(AIni, adv, rra.ideAdv().New(), kIdeAdvIni);
    });

    LerListaIni(AIni, "ideEstab", ci, 3, "nrInsc", [&](const std::string &est, const std::string &cj) {
      // infoPerApur is asked for inside the loop, so a statement without current establishments
      // does not get the part.
      TIdeEstabCollectionItem &e = dm.infoPerApur().ideEstab.New();
      LerCamposIni(AIni, est, e, kIdeEstab);
      LerListaIni(AIni, "remunPerApur", cj, 1, "matricula", [&](const std::string &rem, const std::string &ck) {
        TRemunPerCollectionItem &r = e.remunPerApur.New();
        LerCamposIni(AIni, rem, r, kRemunPer);
        LerListaIni(AIni, "itensRemun", ck, 3, "codRubr", [&](const std::string &rub, const std::string &cl) {
          TRubricaCollectionItem &item = r.itensRemun.New();
          LerCamposIni(AIni, rub, item, kItensRemunRealIni);
          // The discount section repeats the digits of its pay item, as in descFolha0010021003.
          // Items of earlier periods are read without one.
          const std::string desc = "descFolha" + cl;
          if (AIni.SectionExists(desc)) LerCamposIni(AIni, desc, item.descFolha, kDescFolhaIni);
        });
      });
    });

    // Without its own section no earlier period is read.
    const std::string secaoAnt = "infoPerAnt" + ci;
    // Leaves the callback for this statement only; the following statements are still read.
    // Whatever has to be read for a statement without earlier periods must stand above this line.
    if (!AIni.SectionExists(secaoAnt)) return;
    TInfoPerAnt &ant = dm.infoPerAnt();
    LerCamposIni(AIni, secaoAnt, ant, kInfoPerAnt);
    LerListaIni(AIni, "idePeriodo", ci, 3, "perRef", [&](const std::string &per, const std::string &cj) {
      TIdePeriodoCollectionItem &p = ant.idePeriodo.New();
      LerCamposIni(AIni, per, p, kIdePeriodo);
      // These establishments stop at their tpInsc.
      LerListaIni(AIni, "ideEstab", cj, 3, "tpInsc", [&](const std::string &est, const std::string &ck) {
        // The period's digits are part of the name: ideEstab001001001 here against ideEstab001001
        // for the current period, so the two lists do not meet in one section.
        TIdeEstabCollectionItem &e = p.ideEstab.New();
        LerCamposIni(AIni, est, e, kIdeEstab);
        LerListaIni(AIni, "remunPerAnt", ck, 1, "matricula", [&](const std::string &rem, const std::string &cl) {
          TRemunPerCollectionItem &r = e.remunPerAnt.New();
          LerCamposIni(AIni, rem, r, kRemunPer);
          LerListaIni(AIni, "itensRemun", cl, 3, "codRubr", [&](const std::string &rub, const std::string &) {
            LerCamposIni(AIni, rub, r.itensRemun.New(), kItensRemunRealIni);
          });
        });
      });
    });
  });
}

}  // namespace vero::documents::esocial::s1202
