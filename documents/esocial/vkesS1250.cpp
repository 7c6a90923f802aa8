/*
 * Writes the purchase data of one event to XML and fills it back from an INI file, both driven by
 * constant tables that pair a field's name with its accessors and INI type. Writing goes down from
 * the establishment to its purchases and their producers, with a callback at each level that emits
 * the children before the parent closes. Reading follows the same path and names a child's section
 * from the counters of its parents. The invoices differ: a shared writer emits them, so their
 * table here serves reading alone.
 */
#include "documents/esocial/vkesS1250.h"

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::esocial::s1250 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

constexpr F T = F::fcTexto;
// ValorAtributo compares a row's format with this constant to choose the amount branch, so a money
// row given another format would be written as text.
constexpr F N2 = F::fcDecimal2;

// Reorders its arguments for CampoIni, which wants the type before the member, so that INI-only
// rows read like the others. Without padrao the default is an empty view.
template <typename G>
constexpr TDescricaoCampo<G> SoIni(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                                   std::string_view padrao = {}) {
  return CampoIni<G>(chave, tipo, membro, padrao);
}

inline constexpr TDescricaoCampo<TIdeEstabAdquir> kIdeEstabAdquir[] = {
    ComIni(Linha<TIdeEstabAdquir>("tpInscAdq", T, 1, 1, M,
                                  Cod<&TIdeEstabAdquir::tpInscAdq, TpInscToStr, StrToTpInsc>()),
           I::Codigo, "1"),
    ComIni(Linha<TIdeEstabAdquir>("nrInscAdq", T, 1, 15, O, Membro<&TIdeEstabAdquir::nrInscAdq>()), I::Texto),
};

// ---- the elements written as attributes ----
// Each row is one attribute, always written, in the order of the table.

inline constexpr TDescricaoCampo<TTpAquisItem> kTpAquis[] = {
    ComIni(Linha<TTpAquisItem>("indAquis", T, 0, 0, M, Cod<&TTpAquisItem::indAquis, IndAquisToStr, StrToIndAquis>()),
           I::Codigo),
    ComIni(Linha<TTpAquisItem>("vlrTotAquis", N2, 0, 0, M, Membro<&TTpAquisItem::vlrTotAquis>()), I::Numero),
};

using PR = TIdeProdutorItem;
// The two zeros stand where element rows hold their minimum and maximum lengths. The attribute
// path uses only the tag, the format and the member, so it checks no length.
inline constexpr TDescricaoCampo<PR> kIdeProdutor[] = {
    ComIni(Linha<PR>("tpInscProd", T, 0, 0, M, Cod<&PR::tpInscProd, TpInscToStr, StrToTpInsc>()), I::Codigo),
    ComIni(Linha<PR>("nrInscProd", T, 0, 0, M, Membro<&PR::nrInscProd>()), I::Texto),
    ComIni(Linha<PR>("vlrBruto", N2, 0, 0, M, Membro<&PR::vlrBruto>()), I::Numero),
    ComIni(Linha<PR>("vrCPDescPR", N2, 0, 0, M, Membro<&PR::vrCPDescPR>()), I::Numero),
    ComIni(Linha<PR>("vrRatDescPR", N2, 0, 0, M, Membro<&PR::vrRatDescPR>()), I::Numero),
    ComIni(Linha<PR>("vrSenarDesc", N2, 0, 0, M, Membro<&PR::vrSenarDesc>()), I::Numero),
    // "0", no code, reads as the first one; an empty key as none.
    ComIni(Linha<PR>("indOpcCP", T, 0, 0, M, Cod<&PR::indOpcCP, IndOpcCPToStr, StrToIndOpcCP>()), I::Codigo, "0"),
};

// The suspension code is a whole number: written in its digits, 0 for
// none.
constexpr TMembroCampo<TInfoProcJudItem> CodSusp() {
  // The text is normalised only on writing: "0045" goes out as "45", and an empty or non-numeric
  // code as "0". The setter below keeps the text as it was read. The 64-bit conversion leaves room
  // for codes above 2147483647.
  return {[](const TInfoProcJudItem &g) { return TVariant(std::to_string(vero::rtl::StrToInt64Def(g.codSusp, 0))); },
          [](TInfoProcJudItem &g, const TVariant &v) { g.codSusp = v.AsString(); }};
}

using PJ = TInfoProcJudItem;
// Serves two lists, the producer's infoProcJud and the purchase's infoProcJ. The name nrProcJud
// maps to the shared record's field nrProc, and it is also the stop key when the INI sections are
// read.
inline constexpr TDescricaoCampo<PJ> kInfoProcJud[] = {
    ComIni(Linha<PJ>("nrProcJud", T, 0, 0, M, Membro<&PJ::nrProc>()), I::Texto),
    ComIni(Linha<PJ>("codSusp", T, 0, 0, M, CodSusp()), I::Inteiro, "0"),
    ComIni(Linha<PJ>("vrCPNRet", N2, 0, 0, M, Membro<&PJ::vrCPNRet>()), I::Numero),
    ComIni(Linha<PJ>("vrRatNRet", N2, 0, 0, M, Membro<&PJ::vrRatNRet>()), I::Numero),
    ComIni(Linha<PJ>("vrSenarNRet", N2, 0, 0, M, Membro<&PJ::vrSenarNRet>()), I::Numero),
};

// The invoices are written by the shared writer; these are their keys.
inline constexpr TDescricaoCampo<TNfsItem> kNfsIni[] = {
    SoIni<TNfsItem>("serie", Membro<&TNfsItem::serie>(), I::Texto),
    SoIni<TNfsItem>("nrDocto", Membro<&TNfsItem::nrDocto>(), I::Texto),
    SoIni<TNfsItem>("dtEmisNF", Data<&TNfsItem::dtEmisNF>(), I::Data, "0"),
    SoIni<TNfsItem>("vlrBruto", Membro<&TNfsItem::vlrBruto>(), I::Numero),
    SoIni<TNfsItem>("vrCPDescPR", Membro<&TNfsItem::vrCPDescPR>(), I::Numero),
    SoIni<TNfsItem>("vrRatDescPR", Membro<&TNfsItem::vrRatDescPR>(), I::Numero),
    SoIni<TNfsItem>("vrSenarDesc", Membro<&TNfsItem::vrSenarDesc>(), I::Numero),
};

// An attribute's value: amounts with "." and two places, texts without
// accents and with the characters markup would take escaped.
template <typename G>
std::string ValorAtributo(const TDescricaoCampo<G> &c, const G &AItem) {
  const TVariant v = c.Membro.Valor(AItem);
  if (c.Formato == N2) return vero::foundation::FloatToString(v.AsDouble(), '.', vero::foundation::FloatMask(2, false));
  // The value is spliced into a hand-built tag, where a bare quote would end the attribute early,
  // so escaping is needed here. It comes last so that it works on the text TiraAcentos leaves.
  return vero::foundation::ParseText(vero::foundation::TiraAcentos(v.AsString()), false);
}

template <typename G>
void AbrirComAtributos(TGerador &g, std::string_view ATag, const G &AItem, Tabela<G> ALinhas) {
  std::string texto(ATag);
  for (const TDescricaoCampo<G> &c : ALinhas) {
    texto += ' ';
    texto += c.Tag;
    texto += "=\"";
    texto += ValorAtributo(c, AItem);
    texto += '"';
  }
  // The whole string, tag and attributes together, is passed as the group name. The caller must
  // therefore close with the bare tag.
  g.GerarGrupo(texto);
}

// One element per item, its children by `corpo`, then the list's alert.
template <typename G, typename FCorpo>
void GerarElementos(TGruposeSocial &AGrupos, const TListaeSocial<G> &AList, std::string_view ATag, Tabela<G> ALinhas,
                    int ALimite, std::string_view ADescricao, FCorpo &&ACorpo) {
  TGerador &g = AGrupos.Gerador();
  for (const G &item : AList) {
    AbrirComAtributos(g, ATag, item, ALinhas);
    ACorpo(item);
    g.GerarGrupo("/" + std::string(ATag));
  }
  // Checked once after the loop against the full count: items past the limit are still written,
  // and an empty list writes no element.
  AGrupos.AlertaLimite(AList.Count(), ALimite, ATag, ADescricao);
}

void GerarProcessos(TGruposeSocial &AGrupos, const TListaeSocial<PJ> &AList, std::string_view ATag) {
  GerarElementos(AGrupos, AList, ATag, kInfoProcJud, 10, "Lista de Processos Judiciais", [](const PJ &) {});
}

}  // namespace

// The establishment group is written even when it has no purchases. The limits apply per parent: 3
// purchases in the establishment, 14999 producers in each purchase. Within a producer the invoices
// precede the processes, and the purchase's own processes follow all its producers.
void TEvtAqProd::GerarInfoAquisProd(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TIdeEstabAdquir &e = infoAquisProd.ideEstabAdquir;
  g.GerarGrupo("infoAquisProd");
  g.GerarGrupo("ideEstabAdquir");
  GerarCampos(g, e, kIdeEstabAdquir);
  GerarElementos(AGrupos, e.tpAquis, "tpAquis", kTpAquis, 3, "Lista de Aquisições",
                 [&](const TTpAquisItem &a) {
                   GerarElementos(AGrupos, a.ideProdutor, "ideProdutor", kIdeProdutor, 14999,
                                  "Lista de Produtores", [&](const PR &p) {
                                    AGrupos.GerarNfs(p.nfs);
                                    GerarProcessos(AGrupos, p.infoProcJud, "infoProcJud");
                                  });
                   GerarProcessos(AGrupos, a.infoProcJ, "infoProcJ");
                 });
  g.GerarGrupo("/ideEstabAdquir");
  g.GerarGrupo("/infoAquisProd");
}

void TEvtAqProd::LerDadosIni(const Ini &AIni) {
  // Nothing is cleared here, so the sections read are added to whatever lists the event already
  // holds.
  TIdeEstabAdquir &e = infoAquisProd.ideEstabAdquir;
  LerCamposIni(AIni, "ideEstabAdquir", e, kIdeEstabAdquir);
  LerSecoesNumeradasIni(AIni, "tpAquis", 1, "indAquis", [&](const std::string &secao, const std::string &) {
    // This reference is used until the callback ends; the nested reads add only to the lists
    // inside this item, not to e.tpAquis itself.
    TTpAquisItem &a = e.tpAquis.New();
    LerCamposIni(AIni, secao, a, kTpAquis);
    // Cutting the base name leaves the counter: "tpAquis1" gives "1", so its first producer is
    // "ideProdutor" + "1" + "00001".
    const std::string i = secao.substr(std::string_view("tpAquis").size());
    LerSecoesNumeradasIni(AIni, "ideProdutor" + i, 5, "tpInscProd", [&](const std::string &sp, const std::string &) {
      PR &p = a.ideProdutor.New();
      LerCamposIni(AIni, sp, p, kIdeProdutor);
      // Holds both counters: "ideProdutor100001" gives "100001". The first invoice is then
      // "nfs1000010001" and the first process "infoProcJud10000101". The counter widths (1, 5, 4
      // and 2 digits) are part of the INI format; changing one would make existing sections
      // unreachable.
      const std::string ij = sp.substr(std::string_view("ideProdutor").size());
      LerSecoesNumeradasIni(AIni, "nfs" + ij, 4, "serie", [&](const std::string &sn, const std::string &) {
        LerCamposIni(AIni, sn, p.nfs.New(), kNfsIni);
      });
      LerSecoesNumeradasIni(AIni, "infoProcJud" + ij, 2, "nrProcJud", [&](const std::string &sj, const std::string &) {
        LerCamposIni(AIni, sj, p.infoProcJud.New(), kInfoProcJud);
      });
    });
  });
}

}  // namespace vero::documents::esocial::s1250
