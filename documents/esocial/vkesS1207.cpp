/*
 * Writes the evtBenPrRP event to XML and fills it from an INI through shared field tables. Writing
 * goes from the beneficiary to the statements, whose current and earlier periods end in the same
 * establishment group with its pay items. Reading follows the same levels through numbered
 * sections and makes the period parts only when an entry for them is found. The RRA part is made
 * regardless, so the writer relies on the indRRA flag for it.
 */
#include "documents/esocial/vkesS1207.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposFolha.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s1207 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

constexpr F T = F::fcTexto;
constexpr F N = F::fcInteiro;

// Every row is a key of its group's section too.

using BE = TIdeBenef;
inline constexpr TDescricaoCampo<BE> kIdeBenef[] = {
    ComIni(Linha<BE>("cpfBenef", T, 11, 11, M, Membro<&BE::cpfBenef>()), I::Texto),
};

using DM = TDMDevCollectionItem;
// GerarDmDev writes the run from ideDmDev to nrBeneficio and fetches indRRA by tag, while the
// reader uses the whole table. A new row's place therefore decides whether it is written.
inline constexpr TDescricaoCampo<DM> kDmDev[] = {
    ComIni(Linha<DM>("ideDmDev", T, 1, 30, M, Membro<&DM::ideDmDev>()), I::Texto),
    ComIni(Linha<DM>("nrBeneficio", T, 1, 20, M, Membro<&DM::nrBeneficio>()), I::Texto),
    ComIni(Linha<DM>("indRRA", T, 1, 1, M, Cod<&DM::indRRA, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           I::Codigo),
};

using ES = TIdeEstabCollectionItem;
inline constexpr TDescricaoCampo<ES> kIdeEstab[] = {
    ComIni(Linha<ES>("tpInsc", N, 1, 1, M, Cod<&ES::tpInsc, TpInscToStr, StrToTpInsc>()), I::Codigo, "1"),
    ComIni(Linha<ES>("nrInsc", T, 1, 15, M, Membro<&ES::nrInsc>()), I::Texto),
};

using PR = TIdePeriodoCollectionItem;
inline constexpr TDescricaoCampo<PR> kIdePeriodo[] = {
    ComIni(Linha<PR>("perRef", T, 7, 7, M, Membro<&PR::perRef>()), I::Texto),
};

}  // namespace

// ---- XML ----

void TEvtBenPrRP::GerarDados(TGruposeSocial &AGrupos) {
  // The beneficiary has to come first: the order of the calls is the order in the XML.
  GerarIdeBenef(AGrupos);
  GerarDmDev(AGrupos);
}

void TEvtBenPrRP::GerarIdeBenef(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideBenef");
  GerarCampos(g, ideBenef, kIdeBenef);
  g.GerarGrupo("/ideBenef");
}

void TEvtBenPrRP::GerarDmDev(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  for (const TDMDevCollectionItem &dm : dmDev) {
    g.GerarGrupo("dmDev");
    GerarCampos(g, dm, Trecho(kDmDev, "ideDmDev", "nrBeneficio"));
    // Both tests are needed. The reader makes infoRRA whether or not its section exists, and code
    // filling the model may set the flag without making the part.
    if (dm.indRRA == tpSimNaoFacultativo::snfSim && dm.infoRRAInst()) {
      GerarCampo(g, CampoDe(kDmDev, "indRRA"), dm);
      AGrupos.GerarInfoRRA(dm.infoRRA());
    }
    // The two period groups do not exclude each other; a statement may carry both.
    if (dm.infoPerApurInst()) GerarInfoPerApur(AGrupos, dm.infoPerApur());
    if (dm.infoPerAntInst()) GerarInfoPerAnt(AGrupos, dm.infoPerAnt());
    g.GerarGrupo("/dmDev");
  }
  AGrupos.AlertaLimite(dmDev.Count(), 999, "dmDev", "Lista de Demostrativos");
}

void TEvtBenPrRP::GerarInfoPerApur(TGruposeSocial &AGrupos, const TInfoPerApur &AInfo) {
  AGrupos.Gerador().GerarGrupo("infoPerApur");
  GerarIdeEstab(AGrupos, AInfo.ideEstab);
  AGrupos.Gerador().GerarGrupo("/infoPerApur");
}

void TEvtBenPrRP::GerarInfoPerAnt(TGruposeSocial &AGrupos, const TInfoPerAnt &AInfo) {
  AGrupos.Gerador().GerarGrupo("infoPerAnt");
  // The group has no field of its own, so the periods follow the opening tag directly.
  GerarIdePeriodo(AGrupos, AInfo.idePeriodo);
  AGrupos.Gerador().GerarGrupo("/infoPerAnt");
}

void TEvtBenPrRP::GerarIdePeriodo(TGruposeSocial &AGrupos, const TIdePeriodoCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdePeriodoCollectionItem &per : AList) {
    g.GerarGrupo("idePeriodo");
    GerarCampos(g, per, kIdePeriodo);
    GerarIdeEstab(AGrupos, per.ideEstab);
    g.GerarGrupo("/idePeriodo");
  }
  // Checks the count of this one statement's periods against 180, after they have been written.
  AGrupos.AlertaLimite(AList.Count(), 180, "idePeriodo", "Lista de Periodos");
}

// Serves both period groups without a tag parameter, because the establishment holds a single list
// of pay items wherever it stands.
void TEvtBenPrRP::GerarIdeEstab(TGruposeSocial &AGrupos, const TIdeEstabCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdeEstabCollectionItem &e : AList) {
    g.GerarGrupo("ideEstab");
    GerarCampos(g, e, kIdeEstab);
    AGrupos.GerarItensRemun(e.itensRemun, "itensRemun");
    g.GerarGrupo("/ideEstab");
  }
  AGrupos.AlertaLimite(AList.Count(), 500, "ideEstab", "Lista de itensRemun");
}

// ---- INI ----

void TEvtBenPrRP::LerDadosIni(const Ini &AIni) {
  LerCamposIni(AIni, "ideBenef", ideBenef, kIdeBenef);
  LerDmDevIni(AIni);
}

void TEvtBenPrRP::LerDmDevIni(const Ini &AIni) {
  // The digits of the enclosing items build up in the names: statement 1, establishment 2 and item
  // 3 give itensRemun001002003. Under an earlier period the period's three digits come in between,
  // which makes twelve digits and keeps the two kinds apart.
  LerListaIni(AIni, "dmDev", "", 3, "ideDmDev", [&](const std::string &secao, const std::string &ci) {
    TDMDevCollectionItem &dm = dmDev.New();
    LerCamposIni(AIni, secao, dm, kDmDev);

    // Every statement read owns its RRA data and court costs, section or
    // not.
    TInfoRRA &rra = dm.infoRRA();
    LerCamposIni(AIni, "infoRRA" + ci, rra, kInfoRRARealIni);
    LerCamposIni(AIni, "despProcJud" + ci, rra.despProcJud(), kDespProcJudIni);
    LerListaIni(AIni, "ideAdv", ci, 2, "nrInsc", [&](const std::string &adv, const std::string &) {
      LerCamposIni(AIni, adv, rra.ideAdv().New(), kIdeAdvIni);
    });

    LerListaIni(AIni, "ideEstab", ci, 3, "nrInsc", [&](const std::string &est, const std::string &cj) {
      // Asking for infoPerApur here, not before the loop, leaves the part unmade when the
      // statement has no current establishment.
      TIdeEstabCollectionItem &e = dm.infoPerApur().ideEstab.New();
      LerCamposIni(AIni, est, e, kIdeEstab);
      LerListaIni(AIni, "itensRemun", cj, 3, "codRubr", [&](const std::string &rub, const std::string &ck) {
        TRubricaCollectionItem &item = e.itensRemun.New();
        LerCamposIni(AIni, rub, item, kItensRemunRealIni);
        // A blank discount type leaves the section unread; the type itself
        // is converted as it stands.
        const std::string desc = "descFolha" + ck;
        // ReadString falls back on an empty text, so a missing section, a missing key and a tpDesc
        // of blanks are treated alike. Trim is applied for this test only.
        if (!vero::rtl::Trim(AIni.ReadString(desc, "tpDesc", "")).empty())
          LerCamposIni(AIni, desc, item.descFolha, kDescFolhaIni);
      });
    });

    LerListaIni(AIni, "idePeriodo", ci, 3, "perRef", [&](const std::string &per, const std::string &cj) {
      // The first period found makes infoPerAnt; no section named infoPerAnt is looked for.
      TIdePeriodoCollectionItem &p = dm.infoPerAnt().idePeriodo.New();
      LerCamposIni(AIni, per, p, kIdePeriodo);
      LerListaIni(AIni, "ideEstab", cj, 3, "nrInsc", [&](const std::string &est, const std::string &ck) {
        TIdeEstabCollectionItem &e = p.ideEstab.New();
        LerCamposIni(AIni, est, e, kIdeEstab);
        LerListaIni(AIni, "itensRemun", ck, 3, "codRubr", [&](const std::string &rub, const std::string &) {
          // Items of earlier periods are read without a discount section, unlike those of the
          // current period.
          LerCamposIni(AIni, rub, e.itensRemun.New(), kItensRemunRealIni);
        });
      });
    });
  });
}

}  // namespace vero::documents::esocial::s1207
