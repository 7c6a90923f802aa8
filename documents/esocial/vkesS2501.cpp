/*
 * Writes one labour-process event as XML and fills the same event from an INI file. Writing walks
 * down the tree from process to worker to tax items; tables of attribute names and getters decide
 * what an element carries in the layout version held in VersaoDF, and a getter that yields nothing
 * drops its attribute. Reading mirrors that tree: each level hands the counter digits of its
 * section down as a suffix, so a child section is found by a name built from its ancestors'
 * counters. The reader fills fields whatever the version, and version choices are made only while
 * writing.
 */
#include "documents/esocial/vkesS2501.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::esocial::s2501 {

using namespace grupos;

namespace {

using Ini = vero::rtl::TCustomIniFile;
using V = TVersaoeSocial;
using Valor = std::optional<std::string>;

constexpr F T = F::fcTexto;

// ---- attribute values ----

std::string Montante(double v) { return vero::foundation::FloatToString(v, '.', vero::foundation::FloatMask(2, false)); }
// Zero, negative and not-a-number leave the attribute out.
Valor Positivo(double v) { return v > 0 ? Valor(Montante(v)) : std::nullopt; }
// A zero date stands for "not given" in this event but would still be formatted here, so the
// getters that use this test for > 0 first.
std::string Dia(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
std::string SemAcento(const std::string &s) { return vero::foundation::TiraAcentos(s); }

// The stored texts go into attribute values: markup in them must not
// break the element.
std::string EscaparAtributo(std::string_view s) {
  // Each source character is handled once, so an ampersand just inserted is not escaped again.
  // Text that arrives already escaped is: an incoming &lt; comes out as &amp;lt;. The apostrophe
  // passes through because Abertura delimits values with double quotes.
  std::string r;
  r.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      case '"': r += "&quot;"; break;
      default: r += c;
    }
  }
  return r;
}

// One attribute of an element: its name and its value in a layout, none
// when the attribute is left out.
template <typename G>
struct TAtributo {
  std::string_view Nome;
  // A plain function pointer, so a getter cannot capture anything and the tables can be constexpr.
  // An empty optional means "leave the attribute out", while an empty string still writes the
  // attribute with an empty value.
  Valor (*Obter)(const G &, V);
};

// These tests compare enumerators, so they depend on the versions being declared in ascending
// order. Ate11 and Desde12 are exact complements; S13 implies Desde12.
constexpr bool Ate11(V v) { return v < V::veS01_02_00; }
constexpr bool Desde12(V v) { return v >= V::veS01_02_00; }
constexpr bool S13(V v) { return v >= V::veS01_03_00; }

// Builds the group name with its attributes inside, without angle brackets, for example ideTrab
// cpfTrab="1". Attributes come out in table order, so reordering a table reorders the XML. Only
// the value is escaped; the tag and attribute names are constants from this source.
template <typename G>
std::string Abertura(std::string_view ATag, const G &AItem, std::span<const TAtributo<G>> AAtributos, V AVersao) {
  std::string texto(ATag);
  for (const TAtributo<G> &a : AAtributos) {
    const Valor v = a.Obter(AItem, AVersao);
    if (!v) continue;
    texto += ' ';
    texto += a.Nome;
    texto += "=\"";
    texto += EscaparAtributo(*v);
    texto += '"';
  }
  return texto;
}

// Callers with an attribute array must name G explicitly, as in Abrir<CT>, because a span
// parameter cannot be deduced from an array. Each call needs a matching Fechar with the bare tag,
// without the attributes.
template <typename G>
void Abrir(TGerador &g, std::string_view ATag, const G &AItem, std::span<const TAtributo<G>> AAtributos, V AVersao) {
  g.GerarGrupo(Abertura(ATag, AItem, AAtributos, AVersao));
}
void Fechar(TGerador &g, std::string_view ATag) { g.GerarGrupo("/" + std::string(ATag)); }
// For elements that hold attributes only: the group is opened and closed at once, with nothing
// between.
template <typename G>
void Elemento(TGerador &g, std::string_view ATag, const G &AItem, std::span<const TAtributo<G>> AAtributos, V AVersao) {
  Abrir(g, ATag, AItem, AAtributos, AVersao);
  Fechar(g, ATag);
}

// Inside expr, x is the item and v the layout version. The cast to void silences the
// unused-parameter warning for the getters that ignore the version. Both arms of a conditional
// must agree on a type, hence the Valor(...) wrapped around text that is paired with nullopt.
#define VERO_ATR(G, nome, expr) TAtributo<G>{nome, [](const G &x, V v) -> Valor { (void)v; return expr; }}

inline constexpr TAtributo<TIdeTrabCollectionItem> kIdeTrab[] = {
    VERO_ATR(TIdeTrabCollectionItem, "cpfTrab", x.cpfTrab),
};

using CT = TCalcTribCollectionItem;
// The two contribution bases are written even when zero. The two income-tax bases belong to
// layouts before S-1.2 only, and there they too are written when zero.
inline constexpr TAtributo<CT> kCalcTrib[] = {
    VERO_ATR(CT, "perRef", x.perRef),
    VERO_ATR(CT, "vrBcCpMensal", Montante(x.vrBcCpMensal)),
    VERO_ATR(CT, "vrBcCp13", Montante(x.vrBcCp13)),
    VERO_ATR(CT, "vrRendIRRF", Ate11(v) ? Valor(Montante(x.vrRendIRRF)) : std::nullopt),
    VERO_ATR(CT, "vrRendIRRF13", Ate11(v) ? Valor(Montante(x.vrRendIRRF13)) : std::nullopt),
};

using CC = TInfoCRContribCollectionItem;
inline constexpr TAtributo<CC> kInfoCRContrib[] = {
    VERO_ATR(CC, "tpCR", x.tpCR),
    VERO_ATR(CC, "vrCR", Montante(x.vrCR)),
};

using CI = TInfoCRIRRFCollectionItem;
// vrCR is written even at zero, but vrCR13 needs both layout S-1.3 and a positive amount.
inline constexpr TAtributo<CI> kInfoCRIRRF[] = {
    VERO_ATR(CI, "tpCR", x.tpCR),
    VERO_ATR(CI, "vrCR", Montante(x.vrCR)),
    VERO_ATR(CI, "vrCR13", S13(v) ? Positivo(x.vrCR13) : std::nullopt),
};

// The S-1.2 form has eight attributes, S-1.3 adds the four 13th-salary
// and decimal ones in between.
using IR = TinfoIRCollectionItem;
// Amounts here appear only when positive, so an item with just vrRendTrib = 100 yields a single
// attribute. The description is tested for emptiness before its accents are stripped.
inline constexpr TAtributo<IR> kInfoIR[] = {
    VERO_ATR(IR, "vrRendTrib", Positivo(x.vrRendTrib)),
    VERO_ATR(IR, "vrRendTrib13", Positivo(x.vrRendTrib13)),
    VERO_ATR(IR, "vrRendMoleGrave", Positivo(x.vrRendMoleGrave)),
    VERO_ATR(IR, "vrRendMoleGrave13", S13(v) ? Positivo(x.vrRendMoleGrave13) : std::nullopt),
    VERO_ATR(IR, "vrRendIsen65", Positivo(x.vrRendIsen65)),
    VERO_ATR(IR, "vrRendIsen65Dec", S13(v) ? Positivo(x.vrRendIsen65Dec) : std::nullopt),
    VERO_ATR(IR, "vrJurosMora", Positivo(x.vrJurosMora)),
    VERO_ATR(IR, "vrJurosMora13", S13(v) ? Positivo(x.vrJurosMora13) : std::nullopt),
    VERO_ATR(IR, "vrRendIsenNTrib", Positivo(x.vrRendIsenNTrib)),
    VERO_ATR(IR, "descIsenNTrib", x.descIsenNTrib.empty() ? std::nullopt : Valor(SemAcento(x.descIsenNTrib))),
    VERO_ATR(IR, "vrPrevOficial", Positivo(x.vrPrevOficial)),
    VERO_ATR(IR, "vrPrevOficial13", S13(v) ? Positivo(x.vrPrevOficial13) : std::nullopt),
};

using RI = TrendIsen0561;
// No amount is mandatory, so with none positive the element would have no attributes;
// GerarInfoCRIRRF checks RendIsenInformado before writing it.
inline constexpr TAtributo<RI> kRendIsen0561[] = {
    VERO_ATR(RI, "vlrDiarias", Positivo(x.vlrDiarias)),
    VERO_ATR(RI, "vlrAjudaCusto", Positivo(x.vlrAjudaCusto)),
    VERO_ATR(RI, "vlrIndResContrato", Positivo(x.vlrIndResContrato)),
    VERO_ATR(RI, "vlrAbonoPec", Positivo(x.vlrAbonoPec)),
    VERO_ATR(RI, "vlrAuxMoradia", Positivo(x.vlrAuxMoradia)),
};

// Both attributes are written unconditionally, so an empty description gives descRRA="". The month
// count uses a mask of 1 rather than the 2 used for money.
inline constexpr TAtributo<TInfoRRA> kInfoRRA[] = {
    VERO_ATR(TInfoRRA, "descRRA", SemAcento(x.descRRA)),
    VERO_ATR(TInfoRRA, "qtdMesesRRA",
             vero::foundation::FloatToString(x.qtdMesesRRA, '.', vero::foundation::FloatMask(1, false))),
};
inline constexpr TAtributo<TDespProcJud> kDespProcJud[] = {
    VERO_ATR(TDespProcJud, "vlrDespCustas", Montante(x.vlrDespCustas)),
    VERO_ATR(TDespProcJud, "vlrDespAdvogados", Montante(x.vlrDespAdvogados)),
};
using AD = TIdeAdvCollectionItem;
// vlrAdv has no test of its own because GerarInfoCRIRRF already skips lawyers whose amount is not
// above zero.
inline constexpr TAtributo<AD> kIdeAdv[] = {
    VERO_ATR(AD, "tpInsc", TpInscToStr(x.tpInsc)),
    VERO_ATR(AD, "nrInsc", x.nrInsc),
    VERO_ATR(AD, "vlrAdv", Montante(x.vlrAdv)),
};

using DD = TdedDepenCollectionItem;
inline constexpr TAtributo<DD> kDedDepen[] = {
    VERO_ATR(DD, "tpRend", std::to_string(x.tpRend)),
    VERO_ATR(DD, "cpfDep", x.cpfDep),
    VERO_ATR(DD, "vlrDeducao", Montante(x.vlrDeducao)),
};
using PA = TpenAlimCollectionItem;
inline constexpr TAtributo<PA> kPenAlim[] = {
    VERO_ATR(PA, "tpRend", std::to_string(x.tpRend)),
    VERO_ATR(PA, "cpfDep", x.cpfDep),
    VERO_ATR(PA, "vlrPensao", Montante(x.vlrPensao)),
};

using PR = TinfoProcRetCollectionItem;
// The type and number are unconditional; codSusp disappears when empty instead of being written as
// an empty attribute.
inline constexpr TAtributo<PR> kInfoProcRet[] = {
    VERO_ATR(PR, "tpProcRet", TpProcRetToStr(x.tpProcRet)),
    VERO_ATR(PR, "nrProcRet", x.nrProcRet),
    VERO_ATR(PR, "codSusp", x.codSusp.empty() ? std::nullopt : Valor(x.codSusp)),
};
using VA = TinfoValoresCollectionItem;
// indApuracao is unconditional, so it says nothing about whether the item has content. That is why
// ValoresInformados looks at the five amounts alone.
inline constexpr TAtributo<VA> kInfoValores[] = {
    VERO_ATR(VA, "indApuracao", IndApuracaoToStr(x.indApuracao)),
    VERO_ATR(VA, "vlrNRetido", Positivo(x.vlrNRetido)),
    VERO_ATR(VA, "vlrDepJud", Positivo(x.vlrDepJud)),
    VERO_ATR(VA, "vlrCmpAnoCal", Positivo(x.vlrCmpAnoCal)),
    VERO_ATR(VA, "vlrCmpAnoAnt", Positivo(x.vlrCmpAnoAnt)),
    VERO_ATR(VA, "vlrRendSusp", Positivo(x.vlrRendSusp)),
};
using DS = TdedSuspCollectionItem;
inline constexpr TAtributo<DS> kDedSusp[] = {
    VERO_ATR(DS, "indTpDeducao", IndTpDeducaoProcessoToStr(x.indTpDeducao)),
    VERO_ATR(DS, "vlrDedSusp", Positivo(x.vlrDedSusp)),
};
using BP = TbenefPenCollectionItem;
inline constexpr TAtributo<BP> kBenefPen[] = {
    VERO_ATR(BP, "cpfDep", x.cpfDep),
    VERO_ATR(BP, "vlrDepenSusp", Montante(x.vlrDepenSusp)),
};

// With dependants but no report date the element is opened without attributes, which is valid
// because its children carry the data.
inline constexpr TAtributo<TinfoIRComplem> kInfoIRComplem[] = {
    VERO_ATR(TinfoIRComplem, "dtLaudo", x.dtLaudo > 0 ? Valor(Dia(x.dtLaudo)) : std::nullopt),
};
using DE = TinfoDepCollectionItem;
// depIRRF is written only for "yes"; a "no" and an unset value both leave it out. tpDep is left
// out only for the explicit none value, so an item with the default of its struct still writes a
// type.
inline constexpr TAtributo<DE> kInfoDep[] = {
    VERO_ATR(DE, "cpfDep", x.cpfDep),
    VERO_ATR(DE, "dtNascto", x.dtNascto > 0 ? Valor(Dia(x.dtNascto)) : std::nullopt),
    VERO_ATR(DE, "nome", SemAcento(x.nome)),
    VERO_ATR(DE, "depIRRF", x.depIRRF == tpSimNaoFacultativo::snfSim ? Valor(SimNaoFacultativoToStr(x.depIRRF))
                                                                     : std::nullopt),
    VERO_ATR(DE, "tpDep", x.tpDep == tpTpDep::tdepNenhum ? std::nullopt : Valor(TpDepToStr(x.tpDep))),
    VERO_ATR(DE, "descrDep", x.descrDep.empty() ? std::nullopt : Valor(SemAcento(x.descrDep))),
};

#undef VERO_ATR

// ---- ideProc, as elements ----
using IP = TIdeProc;
// One table serves both directions: GerarIdeProc writes from it and LerDadosIni reads with it, so
// a changed row affects both. The tags ideSeqProc and obs are also compared by name in the filter
// of GerarIdeProc and must be renamed there too.
inline constexpr TDescricaoCampo<IP> kIdeProc[] = {
    ComIni(Linha<IP>("nrProcTrab", T, 15, 20, M, Membro<&IP::nrProcTrab>()), TTipoIni::Texto),
    ComIni(Linha<IP>("perApurPgto", T, 7, 7, M, Membro<&IP::perApurPgto>()), TTipoIni::Texto),
    ComIni(Linha<IP>("ideSeqProc", T, 1, 3, O, Membro<&IP::ideSeqProc>()), TTipoIni::Inteiro, "0"),
    ComIni(Linha<IP>("obs", T, 0, 999, O, Membro<&IP::obs>()), TTipoIni::Texto),
};

// Tests the eight fields of the S-1.2 form, the same eight that LerInfoCRIRRFIni uses to decide
// whether an item exists. The reader accepts any non-zero amount, whereas this asks for a positive
// one: an item holding only -5 is read but not written.
bool InfoIRInformado(const IR &r) {
  return r.vrRendTrib > 0 || r.vrRendTrib13 > 0 || r.vrRendMoleGrave > 0 || r.vrRendIsen65 > 0 ||
         r.vrJurosMora > 0 || r.vrRendIsenNTrib > 0 || r.vrPrevOficial > 0 || !r.descIsenNTrib.empty();
}
bool RendIsenInformado(const RI &r) {
  return r.vlrDiarias > 0 || r.vlrAjudaCusto > 0 || r.vlrIndResContrato > 0 || r.vlrAbonoPec > 0 ||
         r.vlrAuxMoradia > 0;
}
// A false result drops the whole infoValores element, including the suspended deductions below it.
bool ValoresInformados(const VA &v) {
  return v.vlrNRetido > 0 || v.vlrDepJud > 0 || v.vlrCmpAnoCal > 0 || v.vlrCmpAnoAnt > 0 || v.vlrRendSusp > 0;
}

// ---- INI readings ----

// Missing reads 0; present but empty fails.
double FloatOuZero(const Ini &AIni, const std::string &ASecao, std::string_view AChave) {
  return vero::foundation::TextoParaFloat(AIni.ReadString(ASecao, AChave, "0"));
}
// Missing or empty reads 0.
double FloatOuVazio(const Ini &AIni, const std::string &ASecao, std::string_view AChave) {
  return vero::foundation::TextoParaFloatDef(AIni.ReadString(ASecao, AChave, ""), 0);
}
// Dates by text with the default "0" (the zero date).
inline constexpr TDescricaoCampo<TinfoIRComplem> kDtLaudoIni =
    CampoIni<TinfoIRComplem>("dtLaudo", TTipoIni::Data, Data<&TinfoIRComplem::dtLaudo>(), "0");
inline constexpr TDescricaoCampo<TinfoDepCollectionItem> kDtNasctoIni =
    CampoIni<TinfoDepCollectionItem>("dtNascto", TTipoIni::Data, Data<&TinfoDepCollectionItem::dtNascto>(), "0");
// Gives the bare counter text by using an empty base, for section names whose prefix is assembled
// by the caller.
std::string Zeros(int64_t n, int digitos) { return SecaoNumeradaIni("", n, digitos); }

// The loops that "FIM" alone ends: an empty key makes an item.
template <typename Fn>
void LerAteFim(const Ini &AIni, std::string_view ABase, int ADigitos, std::string_view AChave, Fn &&AItem) {
  const int64_t ultimo = MaiorContadorIni(ADigitos);
  for (int64_t n = 1; n <= ultimo; ++n) {
    const std::string secao = SecaoNumeradaIni(ABase, n, ADigitos);
    // The end mark is also the default, so a missing section or key stops the loop just as an
    // explicit mark does. A gap in the numbering therefore ends the list: with 01 and 03 present,
    // only 01 is read.
    const std::string valor = AIni.ReadString(secao, AChave, cFimListaIni);
    if (valor == cFimListaIni) break;
    AItem(secao, valor);
  }
}

// Text that is not an integer becomes 1. This includes the empty key, which LerAteFim lets through
// as an item.
int TpRend(const std::string &AValor) { return vero::rtl::StrToIntDef(AValor, 1); }

template <typename E>
E Codigo(E (*AConversao)(bool &, std::string_view), std::string_view ATexto) {
  // The converters require a success flag, but it is not passed on: for an unknown code the field
  // takes whatever the converter returns.
  bool ok = false;
  return AConversao(ok, ATexto);
}

}  // namespace

// ---- XML ----

void TEvtContProc::GerarDados(TGruposeSocial &AGrupos) {
  // The process identification has to come before the workers, since the calls write straight to
  // the generator in this order.
  GerarIdeProc(AGrupos);
  for (const TIdeTrabCollectionItem &t : ideTrab) GerarIdeTrab(AGrupos, t);
}

void TEvtContProc::GerarIdeProc(TGruposeSocial &AGrupos) {
  TGerador &g = AGrupos.Gerador();
  const TIdeProc &p = ideProc;
  g.GerarGrupo("ideProc");
  GerarCampos(g, p, kIdeProc, {}, [&](const TDescricaoCampo<IP> &c) {
    // The sequence number needs a positive value and layout S-1.3; in an older layout it is left
    // out even when filled.
    if (c.Tag == "ideSeqProc") return p.ideSeqProc > 0 && VersaoDF >= V::veS01_03_00;
    if (c.Tag == "obs") return !p.obs.empty();
    return true;
  });
  g.GerarGrupo("/ideProc");
}

void TEvtContProc::GerarIdeTrab(TGruposeSocial &AGrupos, const TIdeTrabCollectionItem &ATrab) {
  TGerador &g = AGrupos.Gerador();
  Abrir<TIdeTrabCollectionItem>(g, "ideTrab", ATrab, kIdeTrab, VersaoDF);
  // Optional parts are tested with their Inst method before they are read, so a part that was
  // never set produces no element. The three calls also fix the order of the children.
  if (ATrab.calcTribInst()) GerarCalcTrib(AGrupos, ATrab.calcTrib());
  if (ATrab.infoCRIRRFInst()) GerarInfoCRIRRF(AGrupos, ATrab.infoCRIRRF());
  if (ATrab.infoIRComplemInst()) GerarInfoIRComplem(AGrupos, ATrab.infoIRComplem());
  Fechar(g, "ideTrab");
}

void TEvtContProc::GerarCalcTrib(TGruposeSocial &AGrupos, const TCalcTribCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  for (const CT &c : AList) {
    Abrir<CT>(g, "calcTrib", c, kCalcTrib, VersaoDF);
    // The contributions per revenue code exist from S-1.2 on; in earlier layouts calcTrib is
    // written with its attributes alone.
    if (Desde12(VersaoDF) && c.infoCRContribInst()) {
      for (const CC &i : c.infoCRContrib()) Elemento<CC>(g, "infoCRContrib", i, kInfoCRContrib, VersaoDF);
      // Limits are checked after the loop, so items over the maximum have already been written
      // when the alert is raised. The same order is used for the other lists.
      AGrupos.AlertaLimite(c.infoCRContrib().Count(), 99, "infoCRContrib",
                           "Informações das contribuições sociais devidas à Previdência Social e Outras Entidades e "
                           "Fundos");
    }
    Fechar(g, "calcTrib");
  }
  AGrupos.AlertaLimite(AList.Count(), 999, "calcTrib", "Identificação do período e da base de cálculo dos tributos");
}

void TEvtContProc::GerarInfoCRIRRF(TGruposeSocial &AGrupos, const TInfoCRIRRFCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  // Before S-1.2 the element carries only its own attributes, and each child block below is
  // skipped even when it is filled.
  const bool novo = Desde12(VersaoDF);
  for (const CI &c : AList) {
    Abrir<CI>(g, "infoCRIRRF", c, kInfoCRIRRF, VersaoDF);
    if (novo && c.infoIRInst()) {
      for (const IR &r : c.infoIR()) {
        if (!InfoIRInformado(r)) continue;
        Abrir<IR>(g, "infoIR", r, kInfoIR, VersaoDF);
        // This block sits inside infoIR, so its amounts are written only if the income item itself
        // passed InfoIRInformado.
        if (S13(VersaoDF) && RendIsenInformado(r.rendIsen0561))
          Elemento<RI>(g, "rendIsen0561", r.rendIsen0561, kRendIsen0561, VersaoDF);
        Fechar(g, "infoIR");
      }
    }
    if (novo && c.infoRRAInst()) {
      const TInfoRRA &rra = c.infoRRA();
      // Presence alone opens this element; its fields are not tested for content, unlike those of
      // infoIR.
      Abrir<TInfoRRA>(g, "infoRRA", rra, kInfoRRA, VersaoDF);
      if (rra.despProcJudInst()) Elemento<TDespProcJud>(g, "despProcJud", rra.despProcJud(), kDespProcJud, VersaoDF);
      if (rra.ideAdvInst()) {
        for (const AD &a : rra.ideAdv())
          if (a.vlrAdv > 0) Elemento<AD>(g, "ideAdv", a, kIdeAdv, VersaoDF);
        // The count is that of the list, including the lawyers skipped for having no positive
        // amount.
        AGrupos.AlertaLimite(rra.ideAdv().Count(), 99, "ideAdv", "Identificação dos advogados");
      }
      Fechar(g, "infoRRA");
    }
    if (novo && c.dedDepenInst()) {
      for (const DD &d : c.dedDepen()) Elemento<DD>(g, "dedDepen", d, kDedDepen, VersaoDF);
      AGrupos.AlertaLimite(c.dedDepen().Count(), 999, "dedDepen",
                           "Dedução do rendimento tributável relativa a dependentes");
    }
    if (novo && c.penAlimInst()) {
      for (const PA &p : c.penAlim()) Elemento<PA>(g, "penAlim", p, kPenAlim, VersaoDF);
      AGrupos.AlertaLimite(c.penAlim().Count(), 99, "penAlim",
                           "Informação dos beneficiários da pensão alimentícia");
    }
    if (novo && c.infoProcRetInst()) GerarInfoProcRet(AGrupos, c.infoProcRet());
    Fechar(g, "infoCRIRRF");
  }
}

void TEvtContProc::GerarInfoProcRet(TGruposeSocial &AGrupos, const TinfoProcRetCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  // Opens and closes follow the nesting infoProcRet, infoValores, dedSusp, benefPen. A new child
  // must be written before the Fechar of its parent or it ends up one level too high.
  for (const PR &p : AList) {
    Abrir<PR>(g, "infoProcRet", p, kInfoProcRet, VersaoDF);
    if (p.infoValoresInst()) {
      for (const VA &v : p.infoValores()) {
        // Skipping happens before Abrir, so there is no open element left to close.
        if (!ValoresInformados(v)) continue;
        Abrir<VA>(g, "infoValores", v, kInfoValores, VersaoDF);
        if (v.dedSuspInst()) {
          for (const DS &d : v.dedSusp()) {
            Abrir<DS>(g, "dedSusp", d, kDedSusp, VersaoDF);
            if (d.benefPenInst()) {
              for (const BP &b : d.benefPen()) Elemento<BP>(g, "benefPen", b, kBenefPen, VersaoDF);
              AGrupos.AlertaLimite(d.benefPen().Count(), 99, "benefPen",
                                   "Informação das deduções suspensas por dependentes e beneficiários da pensão "
                                   "alimentícia");
            }
            Fechar(g, "dedSusp");
          }
          AGrupos.AlertaLimite(v.dedSusp().Count(), 25, "dedSusp",
                               "Detalhamento das deduções com exigibilidade suspensa");
        }
        Fechar(g, "infoValores");
      }
      AGrupos.AlertaLimite(p.infoValores().Count(), 2, "infoValores",
                           "Informações de valores relacionados a não retenção de tributos ou a depósitos judiciais");
    }
    Fechar(g, "infoProcRet");
  }
  AGrupos.AlertaLimite(AList.Count(), 50, "infoProcRet",
                       "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais");
}

void TEvtContProc::GerarInfoIRComplem(TGruposeSocial &AGrupos, const TinfoIRComplem &AComplem) {
  // Needs layout S-1.2 and at least a dependants list or a report date. The return comes before
  // anything is opened, so no empty element is left behind.
  if (!Desde12(VersaoDF) || (!AComplem.infoDepInst() && AComplem.dtLaudo <= 0)) return;
  TGerador &g = AGrupos.Gerador();
  Abrir<TinfoIRComplem>(g, "infoIRComplem", AComplem, kInfoIRComplem, VersaoDF);
  if (AComplem.infoDepInst()) {
    for (const DE &d : AComplem.infoDep()) Elemento<DE>(g, "infoDep", d, kInfoDep, VersaoDF);
    AGrupos.AlertaLimite(AComplem.infoDep().Count(), 999, "infoDep",
                         "Informações de dependentes não cadastrados pelos eventos");
  }
  Fechar(g, "infoIRComplem");
}

// ---- INI ----

void TEvtContProc::LerDadosIni(const Ini &AIni) {
  LerCamposIni(AIni, "ideProc", ideProc, kIdeProc);
  // The 4 is the width of the worker's counter and must equal the length cut off below: section
  // ideTrab0001 gives the suffix 0001 for everything that belongs to that worker.
  LerSecoesNumeradasIni(AIni, "ideTrab", 4, "cpfTrab", [&](const std::string &secao, const std::string &cpf) {
    TIdeTrabCollectionItem &t = ideTrab.New();
    t.cpfTrab = cpf;
    LerTrabalhadorIni(AIni, secao.substr(secao.size() - 4), t);
  });
}

void TEvtContProc::LerTrabalhadorIni(const Ini &AIni, const std::string &AI, TIdeTrabCollectionItem &ATrab) {
  // Nested reads append only to lists inside the item being filled, never to the list that holds
  // it. The references from New() rely on this if adding to a list can move its items.
  LerSecoesNumeradasIni(AIni, "calcTrib" + AI, 3, "perRef", [&](const std::string &secao, const std::string &per) {
    CT &c = ATrab.calcTrib().New();
    c.perRef = per;
    c.vrBcCpMensal = FloatOuZero(AIni, secao, "vrBcCpMensal");
    c.vrBcCp13 = FloatOuZero(AIni, secao, "vrBcCp13");
    c.vrRendIRRF = FloatOuZero(AIni, secao, "vrRendIRRF");
    c.vrRendIRRF13 = FloatOuZero(AIni, secao, "vrRendIRRF13");
    // Worker 0001 and period 001 give 0001001, so the first contribution is read from section
    // infoCRContrib000100101.
    const std::string ij = AI + secao.substr(secao.size() - 3);
    LerSecoesNumeradasIni(AIni, "infoCRContrib" + ij, 2, "tpCR", [&](const std::string &s, const std::string &tp) {
      CC &i = c.infoCRContrib().New();
      i.tpCR = tp;
      i.vrCR = FloatOuZero(AIni, s, "vrCR");
    });
  });

  LerSecoesNumeradasIni(AIni, "infoCRIRRF" + AI, 2, "tpCR", [&](const std::string &secao, const std::string &tp) {
    CI &c = ATrab.infoCRIRRF().New();
    c.tpCR = tp;
    c.vrCR = FloatOuZero(AIni, secao, "vrCR");
    c.vrCR13 = FloatOuZero(AIni, secao, "vrCR13");
    // Two digits here, matching the width of the infoCRIRRF counter: worker 0001 and tax code 01
    // give 000101.
    LerInfoCRIRRFIni(AIni, AI + secao.substr(secao.size() - 2), c);
  });

  // The complement exists only when its first dependant does.
  const std::string primeiro = "infoDep" + AI + "001";
  // For worker 0001 this is section infoDep0001001. Its cpfDep must be filled, while in later
  // sections an empty one still makes an item, because LerAteFim stops only at the end mark.
  const std::string cpf = AIni.ReadString(primeiro, "cpfDep", cFimListaIni);
  if (cpf == cFimListaIni || cpf.empty()) return;
  TinfoIRComplem &complem = ATrab.infoIRComplem();
  // Read after the check above, so a report date without a first dependant is not loaded.
  LerCampoIni(AIni, "infoIRComplem" + AI, complem, kDtLaudoIni);
  LerAteFim(AIni, "infoDep" + AI, 3, "cpfDep", [&](const std::string &s, const std::string &dep) {
    DE &d = complem.infoDep().New();
    d.cpfDep = dep;
    LerCampoIni(AIni, s, d, kDtNasctoIni);
    d.nome = AIni.ReadString(s, "nome", "");
    d.depIRRF = Codigo(StrToSimNaoFacultativo, AIni.ReadString(s, "depIRRF", ""));
    // The default applies only to a missing key; a key that is present but empty passes empty text
    // to the converter.
    d.tpDep = Codigo(StrToTpDep, AIni.ReadString(s, "tpDep", "01"));
    d.descrDep = AIni.ReadString(s, "descrDep", "");
  });
}

void TEvtContProc::LerInfoCRIRRFIni(const Ini &AIni, const std::string &AIJ, TInfoCRIRRFCollectionItem &AIr) {
  // No loop key: an income item is read while one of its tested values
  // is filled.
  for (int64_t k = 1; k <= MaiorContadorIni(1); ++k) {
    const std::string secao = "infoIR" + AIJ + Zeros(k, 1);
    bool informado = false;
    // The first non-zero amount settles the question, and the remaining keys are not read in this
    // test. For tax code 000101 and k = 1 the section is infoIR0001011.
    for (std::string_view chave :
         {"vrRendTrib", "vrRendTrib13", "vrRendMoleGrave", "vrRendIsen65", "vrJurosMora", "vrRendIsenNTrib"}) {
      if (FloatOuZero(AIni, secao, chave) != 0) {
        informado = true;
        break;
      }
    }
    if (!informado) informado = !AIni.ReadString(secao, "descIsenNTrib", "").empty();
    if (!informado) informado = FloatOuZero(AIni, secao, "vrPrevOficial") != 0;
    // The first section with nothing filled ends the list, so later ones are not looked at.
    if (!informado) break;
    // The item is created only after the test, then all its fields are read, including those that
    // took no part in the test.
    IR &r = AIr.infoIR().New();
    r.vrRendTrib = FloatOuZero(AIni, secao, "vrRendTrib");
    r.vrRendTrib13 = FloatOuZero(AIni, secao, "vrRendTrib13");
    r.vrRendMoleGrave = FloatOuZero(AIni, secao, "vrRendMoleGrave");
    r.vrRendMoleGrave13 = FloatOuZero(AIni, secao, "vrRendMoleGrave13");
    r.vrRendIsen65 = FloatOuZero(AIni, secao, "vrRendIsen65");
    r.vrRendIsen65Dec = FloatOuZero(AIni, secao, "vrRendIsen65Dec");
    r.vrJurosMora = FloatOuZero(AIni, secao, "vrJurosMora");
    r.vrJurosMora13 = FloatOuZero(AIni, secao, "vrJurosMora13");
    r.vrRendIsenNTrib = FloatOuZero(AIni, secao, "vrRendIsenNTrib");
    r.descIsenNTrib = AIni.ReadString(secao, "descIsenNTrib", "");
    r.vrPrevOficial = FloatOuZero(AIni, secao, "vrPrevOficial");
    r.vrPrevOficial13 = FloatOuZero(AIni, secao, "vrPrevOficial13");
    // Shares suffix and counter with its income item: infoIR0001011 pairs with
    // rendISen05610001011. The capital S belongs to the section name only; the XML element is
    // rendIsen0561.
    const std::string isen = "rendISen0561" + AIJ + Zeros(k, 1);
    if (AIni.SectionExists(isen)) {
      RI &i = r.rendIsen0561;
      i.vlrDiarias = FloatOuZero(AIni, isen, "vlrDiarias");
      i.vlrAjudaCusto = FloatOuZero(AIni, isen, "vlrAjudaCusto");
      i.vlrIndResContrato = FloatOuZero(AIni, isen, "vlrIndResContrato");
      i.vlrAbonoPec = FloatOuZero(AIni, isen, "vlrAbonoPec");
      i.vlrAuxMoradia = FloatOuZero(AIni, isen, "vlrAuxMoradia");
    }
  }

  // Read for every tax code, present or not.
  const std::string secRRA = "infoRRA" + AIJ;
  TInfoRRA &rra = AIr.infoRRA();
  rra.descRRA = AIni.ReadString(secRRA, "descRRA", "");
  rra.qtdMesesRRA = AIni.ReadInteger(secRRA, "qtdMesesRRA", 0);
  rra.despProcJud().vlrDespCustas = AIni.ReadFloat(secRRA, "vlrDespCustas", 0);
  rra.despProcJud().vlrDespAdvogados = AIni.ReadFloat(secRRA, "vlrDespAdvogados", 0);
  // The lawyers hang directly off the tax code suffix, since a tax code has a single infoRRA
  // block: the first is ideAdv00010101.
  LerSecoesNumeradasIni(AIni, "ideAdv" + AIJ, 2, "tpInsc", [&](const std::string &s, const std::string &tp) {
    AD &a = rra.ideAdv().New();
    a.tpInsc = Codigo(StrToTpInsc, tp);
    a.nrInsc = AIni.ReadString(s, "nrInsc", "");
    a.vlrAdv = AIni.ReadFloat(s, "vlrAdv", 0);
  });

  // Three digits here against two for penAlim and infoProcRet, in line with the limits of 999 and
  // 99 that the writer checks for the first two.
  LerAteFim(AIni, "dedDepen" + AIJ, 3, "tpRend", [&](const std::string &s, const std::string &tp) {
    DD &d = AIr.dedDepen().New();
    d.tpRend = TpRend(tp);
    d.cpfDep = AIni.ReadString(s, "cpfDep", "");
    d.vlrDeducao = FloatOuVazio(AIni, s, "vlrDeducao");
  });
  LerAteFim(AIni, "penAlim" + AIJ, 2, "tpRend", [&](const std::string &s, const std::string &tp) {
    PA &p = AIr.penAlim().New();
    p.tpRend = TpRend(tp);
    p.cpfDep = AIni.ReadString(s, "cpfDep", "");
    p.vlrPensao = FloatOuVazio(AIni, s, "vlrPensao");
  });
  LerAteFim(AIni, "infoProcRet" + AIJ, 2, "tpProcRet", [&](const std::string &s, const std::string &tp) {
    PR &p = AIr.infoProcRet().New();
    p.tpProcRet = Codigo(StrToTpProcRet, tp);
    p.nrProcRet = AIni.ReadString(s, "nrProcRet", "");
    p.codSusp = AIni.ReadString(s, "codSusp", "");
    // Each level appends as many digits as its own counter has. Process 01 under 000101 gives
    // 00010101, and its first value section is infoValores000101011.
    const std::string ijk = AIJ + s.substr(s.size() - 2);
    LerSecoesNumeradasIni(AIni, "infoValores" + ijk, 1, "indApuracao", [&](const std::string &sv,
                                                                            const std::string &ind) {
      VA &v = p.infoValores().New();
      v.indApuracao = Codigo(StrToIndApuracao, ind);
      v.vlrNRetido = FloatOuVazio(AIni, sv, "vlrNRetido");
      v.vlrDepJud = FloatOuVazio(AIni, sv, "vlrDepJud");
      v.vlrCmpAnoCal = FloatOuVazio(AIni, sv, "vlrCmpAnoCal");
      v.vlrCmpAnoAnt = FloatOuVazio(AIni, sv, "vlrCmpAnoAnt");
      v.vlrRendSusp = FloatOuVazio(AIni, sv, "vlrRendSusp");
      // The value counter has a single digit, giving 000101011 and the section dedSusp00010101101.
      const std::string ijkl = ijk + sv.substr(sv.size() - 1);
      LerAteFim(AIni, "dedSusp" + ijkl, 2, "indTpDeducao", [&](const std::string &sd, const std::string &tpd) {
        DS &d = v.dedSusp().New();
        d.indTpDeducao = Codigo(StrToIndTpDeducaoProcesso, tpd);
        d.vlrDedSusp = FloatOuVazio(AIni, sd, "vlrDedSusp");
        // Continuing the same example, the suffix is 00010101101 and the first beneficiary is in
        // benefPen0001010110101.
        const std::string ijklm = ijkl + sd.substr(sd.size() - 2);
        LerAteFim(AIni, "benefPen" + ijklm, 2, "cpfDep", [&](const std::string &sb, const std::string &dep) {
          BP &b = d.benefPen().New();
          b.cpfDep = dep;
          b.vlrDepenSusp = FloatOuVazio(AIni, sb, "vlrDepenSusp");
        });
      });
    });
  });
}

}  // namespace vero::documents::esocial::s2501
