/*
 * Writes the sales of one rural establishment as nested XML elements and reads them back from
 * numbered INI sections. Each list has its own writing method, which opens an item's group, writes
 * its table rows, calls the methods for its children and closes the group. Reading uses the same
 * tables, and LerListaIni hands each item the counters from which its children's section names are
 * built. The invoices are written here too, from a table that serves both directions.
 */
#include "documents/esocial/vkesS1260.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s1260 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

constexpr F T = F::fcTexto;
constexpr F N = F::fcInteiro;
constexpr F D2 = F::fcDecimal2;

// The shared process record holds the suspension code as text; here it is
// an integer, a text that is no number counting as 0.
using PJ = TInfoProcJudItem;
// Returns a number rather than text, to suit the integer format of its row. Conversion happens
// only on writing: the setter stores the INI text unchanged, so a code that is no number stays
// visible in the item.
constexpr TMembroCampo<PJ> CodSuspInteiro() {
  return {[](const PJ &p) { return TVariant(vero::rtl::StrToIntDef(p.codSusp, 0)); },
          [](PJ &p, const TVariant &v) { p.codSusp = v.AsString(); }};
}

// ---- rows: the XML element and, where the INI has it, the key ----

using ES = TIdeEstabel;
inline constexpr TDescricaoCampo<ES> kIdeEstabel[] = {
    ComIni(Linha<ES>("nrInscEstabRural", T, 1, 15, M, Membro<&ES::nrInscEstabRural>()), I::Texto),
};

using TC = TTpComercItem;
// Covers only the item's own fields. GerarTpComerc writes the acquirers and processes after these
// rows, so a row added here lands before both lists.
inline constexpr TDescricaoCampo<TC> kTpComerc[] = {
    ComIni(Linha<TC>("indComerc", T, 1, 1, M, Cod<&TC::indComerc, IndComercToStr, StrToIndComerc>()), I::Codigo),
    ComIni(Linha<TC>("vrTotCom", D2, 1, 14, M, Membro<&TC::vrTotCom>()), I::Numero),
};

using AQ = TIdeAdquirItem;
inline constexpr TDescricaoCampo<AQ> kIdeAdquir[] = {
    ComIni(Linha<AQ>("tpInsc", T, 1, 1, M, Cod<&AQ::tpInsc, TpInscToStr, StrToTpInsc>()), I::Codigo),
    ComIni(Linha<AQ>("nrInsc", T, 1, 15, M, Membro<&AQ::nrInsc>()), I::Texto),
    ComIni(Linha<AQ>("vrComerc", D2, 1, 14, M, Membro<&AQ::vrComerc>()), I::Numero),
};

// The invoice as elements, not as the attributes of the shared writer.
using NF = TNfsItem;
// The order of the rows is the order of the elements. dtEmisNF goes through the Data accessor and
// has a fixed length of 10, and its INI default is "0".
inline constexpr TDescricaoCampo<NF> kNfs[] = {
    ComIni(Linha<NF>("serie", T, 1, 5, O, Membro<&NF::serie>()), I::Texto),
    ComIni(Linha<NF>("nrDocto", T, 1, 20, M, Membro<&NF::nrDocto>()), I::Texto),
    ComIni(Linha<NF>("dtEmisNF", F::fcData, 10, 10, M, Data<&NF::dtEmisNF>()), I::Data, "0"),
    ComIni(Linha<NF>("vlrBruto", D2, 1, 14, M, Membro<&NF::vlrBruto>()), I::Numero),
    ComIni(Linha<NF>("vrCPDescPR", D2, 1, 14, M, Membro<&NF::vrCPDescPR>()), I::Numero),
    ComIni(Linha<NF>("vrRatDescPR", D2, 1, 14, M, Membro<&NF::vrRatDescPR>()), I::Numero),
    ComIni(Linha<NF>("vrSenarDesc", D2, 1, 14, M, Membro<&NF::vrSenarDesc>()), I::Numero),
};

// Uses other fields of the shared record than the S-1250 table does: the amounts here are
// vrCPSusp, vrRatSusp and vrSenarSusp, and the process number's key is nrProc, not nrProcJud. A
// caller filling items for one event cannot reuse them unchanged for the other.
inline constexpr TDescricaoCampo<PJ> kInfoProcJud[] = {
    ComIni(Linha<PJ>("tpProc", T, 1, 1, M, Cod<&PJ::tpProc, TpProcToStr, StrToTpProc>()), I::Codigo, "1"),
    ComIni(Linha<PJ>("nrProc", T, 1, 20, M, Membro<&PJ::nrProc>()), I::Texto),
    ComIni(Linha<PJ>("codSusp", N, 1, 14, M, CodSuspInteiro()), I::Inteiro, "0"),
    ComIni(Linha<PJ>("vrCPSusp", D2, 1, 14, O, Membro<&PJ::vrCPSusp>()), I::Numero),
    ComIni(Linha<PJ>("vrRatSusp", D2, 1, 14, O, Membro<&PJ::vrRatSusp>()), I::Numero),
    ComIni(Linha<PJ>("vrSenarSusp", D2, 1, 14, O, Membro<&PJ::vrSenarSusp>()), I::Numero),
};

// A numbered list below the counters of its parents: each item's section
// and the counters that name its own children.
template <typename FItem>
void LerListaIni(const Ini &AIni, std::string_view ABase, const std::string &AContadores, int ADigitos,
                 std::string_view AParada, FItem &&AItem) {
  // Only the base name is cut off, so the parents' counters stay in front of the item's own. With
  // base "ideAdquir", counters "1" and 4 digits, the first section is "ideAdquir10001" and the
  // callback gets "10001"; that acquirer's first invoice is then "nfs10001001". Top-level lists
  // pass empty counters.
  LerSecoesNumeradasIni(AIni, std::string(ABase) + AContadores, ADigitos, AParada,
                        [&](const std::string &secao, const std::string &) { AItem(secao, secao.substr(ABase.size())); });
}

}  // namespace

// ---- XML ----

void TEvtComProd::GerarInfoComProd(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TIdeEstabel &e = infoComProd.ideEstabel;
  g.GerarGrupo("infoComProd");
  g.GerarGrupo("ideEstabel");
  GerarCampos(g, e, kIdeEstabel);
  GerarTpComerc(AGrupos, e.tpComerc);
  g.GerarGrupo("/ideEstabel");
  g.GerarGrupo("/infoComProd");
}

// Acquirers are written before processes, the order in which LerDadosIni reads them too. The limit
// of 5 is checked after the loop, so surplus items are still written.
void TEvtComProd::GerarTpComerc(TGruposeSocial &AGrupos, const TTpComercColecao &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TTpComercItem &t : AList) {
    g.GerarGrupo("tpComerc");
    GerarCampos(g, t, kTpComerc);
    GerarIdeAdquir(AGrupos, t.ideAdquir);
    GerarInfoProcJud(AGrupos, t.infoProcJud);
    g.GerarGrupo("/tpComerc");
  }
  AGrupos.AlertaLimite(AList.Count(), 5, "tpComerc", "Lista de Comercialização");
}

void TEvtComProd::GerarIdeAdquir(TGruposeSocial &AGrupos, const TIdeAdquirColecao &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TIdeAdquirItem &a : AList) {
    g.GerarGrupo("ideAdquir");
    GerarCampos(g, a, kIdeAdquir);
    // Asks whether the invoice list exists before touching it. An acquirer without the list skips
    // GerarNfs altogether, including its limit check.
    if (a.nfsInst()) GerarNfs(AGrupos, a.nfs());
    g.GerarGrupo("/ideAdquir");
  }
  AGrupos.AlertaLimite(AList.Count(), 9999, "ideAdquir", "Lista de Adquirentes de Produção");
}

// Called once per acquirer, so the limit of 9999 applies to each acquirer's invoices and not to
// their sum.
void TEvtComProd::GerarNfs(TGruposeSocial &AGrupos, const TNfsColecao &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TNfsItem &n : AList) {
    g.GerarGrupo("nfs");
    GerarCampos(g, n, kNfs);
    g.GerarGrupo("/nfs");
  }
  AGrupos.AlertaLimite(AList.Count(), 9999, "nfs", "Lista de Notas Fiscais");
}

void TEvtComProd::GerarInfoProcJud(TGruposeSocial &AGrupos, const TInfoProcJudCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const TInfoProcJudItem &p : AList) {
    g.GerarGrupo("infoProcJud");
    GerarCampos(g, p, kInfoProcJud);
    g.GerarGrupo("/infoProcJud");
  }
  AGrupos.AlertaLimite(AList.Count(), 10, "infoProcJud", "Lista de Informações de Processos");
}

// ---- INI ----

void TEvtComProd::LerDadosIni(const Ini &AIni) {
  // Sections are added to the lists already held; nothing is emptied first.
  TIdeEstabel &estab = infoComProd.ideEstabel;
  LerCamposIni(AIni, "ideEstabel", estab, kIdeEstabel);
  // Per sale its acquirers (each with its invoices) first, then its
  // processes; every inner counter starts again at 1.
  LerListaIni(AIni, "tpComerc", "", 1, "indComerc", [&](const std::string &secao, const std::string &ci) {
    TTpComercItem &t = estab.tpComerc.New();
    LerCamposIni(AIni, secao, t, kTpComerc);
    LerListaIni(AIni, "ideAdquir", ci, 4, "tpInsc", [&](const std::string &adq, const std::string &cj) {
      // The nfs() call in the innermost callback is what creates this acquirer's invoice list, so
      // without invoice sections nfsInst() stays false and GerarIdeAdquir writes no nfs.
      TIdeAdquirItem &a = t.ideAdquir.New();
      LerCamposIni(AIni, adq, a, kIdeAdquir);
      LerListaIni(AIni, "nfs", cj, 3, "serie", [&](const std::string &nf, const std::string &) {
        LerCamposIni(AIni, nf, a.nfs().New(), kNfs);
      });
    });
    // Built from ci, the sale's counter, because processes belong to the sale and not to an
    // acquirer: the first one of sale 1 is "infoProcJud101".
    LerListaIni(AIni, "infoProcJud", ci, 2, "nrProc", [&](const std::string &proc, const std::string &) {
      LerCamposIni(AIni, proc, t.infoProcJud.New(), kInfoProcJud);
    });
  });
}

}  // namespace vero::documents::esocial::s1260
