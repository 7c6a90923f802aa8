/*
 * Writes a beneficiary's payments and withheld tax as XML and fills the same data from an INI
 * file. Field tables describe the groups for both directions, and a second set of constants
 * carries the limits of the lists. GerarInfo descends from the beneficiary to the establishments,
 * their payments and the processes behind them, leaving out several optional groups when they hold
 * no values. LerDadosIni follows the same tree through flat sections, whose names end in the
 * numbers of all their parents. Expenses and court processes occur in more than one place and
 * share one writer and one reader.
 */
#include "documents/reinf/events/vknReinfR2070.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"

namespace vero::documents::reinf::r2070 {

namespace {

using namespace campos;

// A row whose INI key is spelled otherwise than its element.
template <typename G>
constexpr TDescricaoCampo<G> ComChave(TDescricaoCampo<G> c, std::string_view chave) {
  // Works on a copy of the row, so the element name is untouched. The view must refer to text that
  // outlives the table, such as a literal.
  c.Ini.Chaves = chave;
  return c;
}

// Describes only the beneficiary's own fields; the address, tax data, illness and establishments
// have tables of their own below.
inline constexpr TDescricaoCampo<TideBenef> kIdeBenef[] = {
    Linha<TideBenef>("codPgto", F::fcTexto, 1, 4, M, Membro<&TideBenef::codPgto>()),
    Linha<TideBenef>("tpInscBenef", F::fcTexto, 1, 1, O,
                     Codigo<&TideBenef::tpInscBenef, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo, "1"),
    Linha<TideBenef>("nrInscBenef", F::fcTexto, 1, 14, O, Membro<&TideBenef::nrInscBenef>()),
    Linha<TideBenef>("nmRazaoBenef", F::fcTexto, 1, 150, M, Membro<&TideBenef::nmRazaoBenef>()),
};

// paisResid is also the key that LerDadosIni looks for before it reads any of the residence
// abroad.
inline constexpr TDescricaoCampo<TinfoEnder> kInfoEnder[] = {
    Linha<TinfoEnder>("paisResid", F::fcTexto, 1, 3, M, Membro<&TinfoEnder::paisResid>()),
    Linha<TinfoEnder>("dscLograd", F::fcTexto, 1, 80, M, Membro<&TinfoEnder::dscLograd>()),
    Linha<TinfoEnder>("nrLograd", F::fcTexto, 1, 10, O, Membro<&TinfoEnder::nrLograd>()),
    Linha<TinfoEnder>("complem", F::fcTexto, 1, 30, O, Membro<&TinfoEnder::complem>()),
    Linha<TinfoEnder>("bairro", F::fcTexto, 1, 60, O, Membro<&TinfoEnder::bairro>()),
    Linha<TinfoEnder>("cidade", F::fcTexto, 1, 30, O, Membro<&TinfoEnder::cidade>()),
    Linha<TinfoEnder>("codPostal", F::fcTexto, 1, 12, O, Membro<&TinfoEnder::codPostal>()),
};

inline constexpr TDescricaoCampo<TinfoFiscal> kInfoFiscal[] = {
    Linha<TinfoFiscal>("indNIF", F::fcTexto, 1, 1, M,
                       Codigo<&TinfoFiscal::indNIF, IndNIFReinfToStr, StrToIndNIFReinf>(), I::Codigo, "1"),
    Linha<TinfoFiscal>("nifBenef", F::fcTexto, 1, 20, O, Membro<&TinfoFiscal::nifBenef>()),
    Linha<TinfoFiscal>("relFontePagad", F::fcTexto, 1, 3, O, Membro<&TinfoFiscal::relFontePagad>()),
};

// A date of 0 stands for no report, and GerarInfo leaves the whole group out for it.
inline constexpr TDescricaoCampo<TinfoMolestia> kInfoMolestia[] = {
    Linha<TinfoMolestia>("dtLaudo", F::fcData, 10, 10, M, Data<&TinfoMolestia::dtLaudo>(), I::Data, "0"),
};

// tpInsc is the end key of the ideEstab sections too, so its name and the one in LerDadosIni go
// together.
inline constexpr TDescricaoCampo<TideEstabCollectionItem> kIdeEstab[] = {
    Linha<TideEstabCollectionItem>("tpInsc", F::fcTexto, 1, 1, M,
                                   Codigo<&TideEstabCollectionItem::tpInsc, TpInscReinfToStr, StrToTpInscReinf>(),
                                   I::Codigo),
    Linha<TideEstabCollectionItem>("nrInsc", F::fcTexto, 1, 14, M, Membro<&TideEstabCollectionItem::nrInsc>()),
};

using TPF = TpgtoPFCollectionItem;
// The date is dtPgto here but dtPagto for legal entities and residents abroad. LerIdeEstabIni uses
// these names to find the sections, so they cannot be made alike in one place alone.
inline constexpr TDescricaoCampo<TPF> kPgtoPF[] = {
    Linha<TPF>("dtPgto", F::fcData, 10, 10, M, Data<&TPF::dtPgto>(), I::Data, "0"),
    Linha<TPF>("indSuspExig", F::fcTexto, 1, 1, M, Codigo<&TPF::indSuspExig, SimNaoReinfToStr, StrToSimNaoReinf>(),
               I::Codigo, "S"),
    Linha<TPF>("indDecTerceiro", F::fcTexto, 1, 1, M,
               Codigo<&TPF::indDecTerceiro, SimNaoReinfToStr, StrToSimNaoReinf>(), I::Codigo, "S"),
    Linha<TPF>("vlrRendTributavel", F::fcDecimal2, 1, 14, M, Membro<&TPF::vlrRendTributavel>(), I::Numero),
    Linha<TPF>("vlrIRRF", F::fcDecimal2, 1, 14, M, Membro<&TPF::vlrIRRF>(), I::Numero),
};

using TDed = TdetDeducaoCollectionItem;
inline constexpr TDescricaoCampo<TDed> kDetDeducao[] = {
    Linha<TDed>("indTpDeducao", F::fcTexto, 1, 1, M,
                Codigo<&TDed::indTpDeducao, IndTpDeducaoReinfToStr, StrToIndTpDeducaoReinf>(), I::Codigo),
    Linha<TDed>("vlrDeducao", F::fcDecimal2, 1, 14, M, Membro<&TDed::vlrDeducao>(), I::Numero),
};

using TIsento = TrendIsentoCollectionItem;
// tpIsencao allows two characters, unlike the one-character codes of the neighbouring tables.
inline constexpr TDescricaoCampo<TIsento> kRendIsento[] = {
    Linha<TIsento>("tpIsencao", F::fcTexto, 1, 2, M,
                   Codigo<&TIsento::tpIsencao, TpIsencaoReinfToStr, StrToTpIsencaoReinf>(), I::Codigo),
    Linha<TIsento>("vlrIsento", F::fcDecimal2, 1, 14, M, Membro<&TIsento::vlrIsento>(), I::Numero),
    Linha<TIsento>("descRendimento", F::fcTexto, 1, 100, O, Membro<&TIsento::descRendimento>()),
};

using TCompet = TdetCompetCollectionItem;
// perRefPagto is a text of exactly 7 characters, not a date, so it does not go through the Data
// accessor.
inline constexpr TDescricaoCampo<TCompet> kDetCompet[] = {
    Linha<TCompet>("indPerReferencia", F::fcTexto, 1, 1, M,
                   Codigo<&TCompet::indPerReferencia, IndPerReferenciaReinfToStr, StrToIndPerReferenciaReinf>(),
                   I::Codigo),
    Linha<TCompet>("perRefPagto", F::fcTexto, 7, 7, M, Membro<&TCompet::perRefPagto>()),
    Linha<TCompet>("vlrRendTributavel", F::fcDecimal2, 1, 14, M, Membro<&TCompet::vlrRendTributavel>(), I::Numero),
};

inline constexpr TDescricaoCampo<TcompJud> kCompJud[] = {
    Linha<TcompJud>("vlrCompAnoCalend", F::fcDecimal2, 1, 14, O, Membro<&TcompJud::vlrCompAnoCalend>(), I::Numero),
    Linha<TcompJud>("vlrCompAnoAnt", F::fcDecimal2, 1, 14, O, Membro<&TcompJud::vlrCompAnoAnt>(), I::Numero),
};

using TRRA = TinfoRRACollectionItem;
// The rows are marked O, yet tpProcRRA is the end key of the infoRRA sections: an entry needs it
// to be read from the INI form.
inline constexpr TDescricaoCampo<TRRA> kInfoRRA[] = {
    Linha<TRRA>("tpProcRRA", F::fcTexto, 1, 1, O, Codigo<&TRRA::tpProcRRA, TpProcReinfToStr, StrToTpProcReinf>(),
                I::Codigo),
    Linha<TRRA>("nrProcRRA", F::fcTexto, 1, 21, O, Membro<&TRRA::nrProcRRA>()),
    Linha<TRRA>("codSusp", F::fcTexto, 1, 14, O, Membro<&TRRA::codSusp>()),
    Linha<TRRA>("natRRA", F::fcTexto, 1, 50, O, Membro<&TRRA::natRRA>()),
    Linha<TRRA>("qtdMesesRRA", F::fcInteiro, 1, 5, O, Membro<&TRRA::qtdMesesRRA>(), I::Inteiro, "0"),
};

// Serves the expenses under infoRRA and those under infoProcJud alike, so a change reaches both.
inline constexpr TDescricaoCampo<TdespProcJud> kDespProcJud[] = {
    Linha<TdespProcJud>("vlrDespCustas", F::fcDecimal2, 1, 14, M, Membro<&TdespProcJud::vlrDespCustas>(), I::Numero),
    Linha<TdespProcJud>("vlrDespAdvogados", F::fcDecimal2, 1, 14, M, Membro<&TdespProcJud::vlrDespAdvogados>(),
                        I::Numero),
};

using TAdv = TideAdvogadoCollectionItem;
inline constexpr TDescricaoCampo<TAdv> kIdeAdvogado[] = {
    Linha<TAdv>("tpInscAdvogado", F::fcTexto, 1, 1, M,
                Codigo<&TAdv::tpInscAdvogado, TpInscReinfToStr, StrToTpInscReinf>(), I::Codigo),
    // INI names are case-blind, so "nrInscAdvogado" reads too.
    ComChave(Linha<TAdv>("nrInscAdvogado", F::fcTexto, 1, 14, M, Membro<&TAdv::nrInscAdvogado>()), "nrinscAdvogado"),
    Linha<TAdv>("vlrAdvogado", F::fcDecimal2, 1, 14, M, Membro<&TAdv::vlrAdvogado>(), I::Numero),
};

using TProc = TinfoProcJudCollectionItem;
// The expenses and the origin of the resources are groups of their own, written after these fields
// by GerarInfoProcJud.
inline constexpr TDescricaoCampo<TProc> kInfoProcJud[] = {
    Linha<TProc>("nrProcJud", F::fcTexto, 1, 21, M, Membro<&TProc::nrProcJud>()),
    Linha<TProc>("codSusp", F::fcTexto, 1, 14, O, Membro<&TProc::codSusp>()),
    Linha<TProc>("indOrigemRecursos", F::fcTexto, 1, 1, M,
                 Codigo<&TProc::indOrigemRecursos, IndOrigemRecursosReinfToStr, StrToIndOrigemRecursosReinf>(),
                 I::Codigo),
};

// Shortest and longest length are both 14, the full length of a CNPJ.
inline constexpr TDescricaoCampo<TorigemRecursos> kOrigemRecursos[] = {
    Linha<TorigemRecursos>("cnpjOrigemRecursos", F::fcTexto, 14, 14, M,
                           Membro<&TorigemRecursos::cnpjOrigemRecursos>()),
};

inline constexpr TDescricaoCampo<TdepJudicial> kDepJudicial[] = {
    Linha<TdepJudicial>("vlrDepJudicial", F::fcDecimal2, 1, 14, O, Membro<&TdepJudicial::vlrDepJudicial>(),
                        I::Numero),
};

using TPJ = TpgtoPJCollectionItem;
inline constexpr TDescricaoCampo<TPJ> kPgtoPJ[] = {
    Linha<TPJ>("dtPagto", F::fcData, 10, 10, M, Data<&TPJ::dtPagto>(), I::Data, "0"),
    Linha<TPJ>("vlrRendTributavel", F::fcDecimal2, 1, 14, M, Membro<&TPJ::vlrRendTributavel>(), I::Numero),
    Linha<TPJ>("vlrRet", F::fcDecimal2, 1, 14, M, Membro<&TPJ::vlrRet>(), I::Numero),
};

// A single group per establishment, so its section carries the number of the establishment and
// none of its own.
inline constexpr TDescricaoCampo<TpgtoResidExt> kPgtoResidExt[] = {
    Linha<TpgtoResidExt>("dtPagto", F::fcData, 10, 10, M, Data<&TpgtoResidExt::dtPagto>(), I::Data, "0"),
    Linha<TpgtoResidExt>("tpRendimento", F::fcTexto, 1, 3, M, Membro<&TpgtoResidExt::tpRendimento>()),
    Linha<TpgtoResidExt>("formaTributacao", F::fcTexto, 1, 2, M, Membro<&TpgtoResidExt::formaTributacao>()),
    Linha<TpgtoResidExt>("vlrPgto", F::fcDecimal2, 1, 14, M, Membro<&TpgtoResidExt::vlrPgto>(), I::Numero),
    Linha<TpgtoResidExt>("vlrRet", F::fcDecimal2, 1, 14, M, Membro<&TpgtoResidExt::vlrRet>(), I::Numero),
};

// The lists' limits and descriptions in the alerts.
struct TLimite {
  // Names the group that is opened around each item.
  std::string_view Tag;
  // The highest count allowed under one parent, not over the whole event.
  int Maximo;
  std::string_view Descricao;
};
// These constants also keep the tag in one place for writing. A limit of 999 agrees with the three
// digits of the section numbers; raising it would call for a wider number in the INI form.
constexpr TLimite cIdeEstab{"ideEstab", 999, "Lista de Estabelecimentos"};
constexpr TLimite cPgtoPF{"pgtoPF", 999, "Lista de Beneficiários PF"};
// The one list with a limit below 999: up to 6 deductions per payment, which is why one digit
// numbers their sections.
constexpr TLimite cDetDeducao{"detDeducao", 6, "Lista de Detalhamento de Deduções"};
constexpr TLimite cRendIsento{"rendIsento", 999, "Lista de Rendimentos Isentos"};
constexpr TLimite cDetCompet{"detCompet", 999, "Lista de Detalhamento de Competências"};
constexpr TLimite cInfoRRA{"infoRRA", 999, "Lista de Informações RRA"};
// Used for the advocates of infoRRA and of infoProcJud, counted separately for each group of
// expenses.
constexpr TLimite cIdeAdvogado{"ideAdvogado", 999, "Lista de Identificação de Advogados"};
// Used under both pgtoPF and pgtoPJ, counted separately for each payment.
constexpr TLimite cInfoProcJud{"infoProcJud", 999, "Lista de Informações de Processos"};
constexpr TLimite cPgtoPJ{"pgtoPJ", 999, "Lista de Beneficiarios PJ"};

// Each list's item in its own group, then the alert of a list too long.
template <typename T, typename F>
void GerarLista(TReinfEvento& AEvento, const TLimite& ALimite, const TListaReinf<T>& ALista, F&& AItem) {
  // Turns the index that GerarListaReinf passes into a reference to the item, so the callers'
  // callbacks deal with items alone. The callback may write nested lists, which then fall inside
  // the item's group.
  GerarListaReinf(AEvento, ALimite.Tag, ALista.Count(), ALimite.Maximo, ALimite.Descricao,
                  [&](int i) { AItem(*ALista.GetItem(i)); });
}

// A group of its table's fields alone.
template <typename G>
void GerarGrupoCampos(TGerador& AGerador, std::string_view ATag, const G& AGrupo, Tabela<G> ACampos) {
  AGerador.GerarGrupo(ATag);
  GerarCampos(AGerador, AGrupo, ACampos);
  // The tag is a view, which cannot be joined directly to a literal, hence the temporary string.
  AGerador.GerarGrupo("/" + std::string(ATag));
}

// Section numbers of the INI form: 3 digits, 1 for the deductions.
constexpr int cDigitos = 3;
// One digit reaches 9, above the limit of 6 in cDetDeducao.
constexpr int cDigitosDeducao = 1;

// An empty prefix leaves just the padded number: Num(2) gives 002. The callers chain these, so
// establishment 1 and payment 2 make 001002, and the fixed width keeps the boundary between the
// two numbers clear.
std::string Num(int n, int digitos = cDigitos) { return SecaoNumeradaIni("", n, digitos); }

using vero::rtl::TCustomIniFile;

// The advocates of a despProcJud are read only with it.
void LerDespProcJudIni(const TCustomIniFile& AIni, const std::string& ASecao, const std::string& ABaseAdvogados,
                       TdespProcJud& ADesp) {
  // The test is on vlrDespCustas, so a section that gives only vlrDespAdvogados counts as absent.
  // ADesp then keeps its values and the advocates are not looked for.
  if (!SecaoIniPresente(AIni, ASecao, "vlrDespCustas")) return;
  LerCamposIni(AIni, ASecao, ADesp, kDespProcJud);
  // ABaseAdvogados already holds the numbers of all the parents; the three digits added here
  // number the advocate.
  LerListaIni(AIni, ABaseAdvogados, cDigitos, "tpInscAdvogado",
              [&](const std::string& secao) { LerCamposIni(AIni, secao, *ADesp.ideAdvogado.New(), kIdeAdvogado); });
}

// The court processes of a payment; APrefixo "pgtoPF" or "pgtoPJ", ANumeros
// the establishment's and the payment's numbers.
void LerInfoProcJudIni(const TCustomIniFile& AIni, const std::string& APrefixo, const std::string& ANumeros,
                       TinfoProcJudCollection& ALista) {
  // The prefix keeps the two kinds of payment apart. The first payment to an individual and the
  // first to a legal entity of establishment 1 both have the numbers 001001, so without it they
  // would share their processes.
  const std::string base = APrefixo + "_infoProcJud";
  int k = 0;
  // The list's own name has the numbers of the parents at its end, while the nested names below
  // put their group before the numbers.
  LerListaIni(AIni, base + ANumeros, cDigitos, "nrProcJud", [&](const std::string& secao) {
    TinfoProcJudCollectionItem& proc = *ALista.New();
    LerCamposIni(AIni, secao, proc, kInfoProcJud);
    // Adds the number of the process. For establishment 1, payment 2 and process 3 it gives
    // 001002003, so the expenses of a payment to an individual are in
    // pgtoPF_infoProcJud_despProcJud001002003.
    const std::string numeros = ANumeros + Num(++k);
    LerDespProcJudIni(AIni, base + "_despProcJud" + numeros, base + "_ideAdvogado" + numeros, proc.despProcJud);
    const std::string origem = base + "_origemRecursos" + numeros;
    // Without the CNPJ the group is not read, and GerarInfoProcJud makes the same condition for
    // writing it.
    if (SecaoIniPresente(AIni, origem, "cnpjOrigemRecursos"))
      LerCamposIni(AIni, origem, proc.origemRecursos, kOrigemRecursos);
  });
}

void LerPgtoPFIni(const TCustomIniFile& AIni, const std::string& ASecao, const std::string& ANumeros,
                  TpgtoPFCollectionItem& APgto) {
  // ASecao is the section of the payment itself, while ANumeros is the tail shared by the sections
  // of its details. Both must refer to the same payment.
  LerCamposIni(AIni, ASecao, APgto, kPgtoPF);
  // For establishment 1 and payment 2 the base is detDeducao001002, to which a single digit is
  // added for the deduction.
  LerListaIni(AIni, "detDeducao" + ANumeros, cDigitosDeducao, "indTpDeducao",
              [&](const std::string& secao) { LerCamposIni(AIni, secao, *APgto.detDeducao.New(), kDetDeducao); });
  // The three plain lists need no counter, as their items have no sections nested under them.
  LerListaIni(AIni, "rendIsento" + ANumeros, cDigitos, "tpIsencao",
              [&](const std::string& secao) { LerCamposIni(AIni, secao, *APgto.rendIsento.New(), kRendIsento); });
  LerListaIni(AIni, "detCompet" + ANumeros, cDigitos, "indPerReferencia",
              [&](const std::string& secao) { LerCamposIni(AIni, secao, *APgto.detCompet.New(), kDetCompet); });
  // Presence hangs on vlrCompAnoCalend, so vlrCompAnoAnt is read only from a section that gives
  // the other key as well.
  if (SecaoIniPresente(AIni, "compJud" + ANumeros, "vlrCompAnoCalend"))
    LerCamposIni(AIni, "compJud" + ANumeros, APgto.compJud, kCompJud);
  int k = 0;
  LerListaIni(AIni, "infoRRA" + ANumeros, cDigitos, "tpProcRRA", [&](const std::string& secao) {
    TinfoRRACollectionItem& rra = *APgto.infoRRA.New();
    LerCamposIni(AIni, secao, rra, kInfoRRA);
    // Built from the parents' numbers and that of this entry, before either nested section is
    // read.
    const std::string numeros = ANumeros + Num(++k);
    // The names start with infoRRA, which separates these expenses from those of the payment's
    // court processes, which have the same depth of numbering.
    LerDespProcJudIni(AIni, "infoRRA_despProcJud" + numeros, "infoRRA_ideAdvogado" + numeros, rra.despProcJud);
  });
  LerInfoProcJudIni(AIni, "pgtoPF", ANumeros, APgto.infoProcJud);
  // A single group, so the numbers of establishment and payment are enough to name it.
  if (SecaoIniPresente(AIni, "depJudicial" + ANumeros, "vlrDepJudicial"))
    LerCamposIni(AIni, "depJudicial" + ANumeros, APgto.depJudicial, kDepJudicial);
}

void LerIdeEstabIni(const TCustomIniFile& AIni, const std::string& ASecao, const std::string& AEstab,
                    TideEstabCollectionItem& AItem) {
  // AEstab is the padded number of the establishment, the start of the name tail for everything
  // read below.
  LerCamposIni(AIni, ASecao, AItem, kIdeEstab);
  int j = 0;
  LerListaIni(AIni, "pgtoPF" + AEstab, cDigitos, "dtPgto", [&](const std::string& secao) {
    // The order in which the arguments are evaluated is not fixed, so the number comes from j,
    // which does not depend on New(). Taking it from the list's Count() in this call could give
    // the number before or after the item is added.
    LerPgtoPFIni(AIni, secao, AEstab + Num(++j), *AItem.pgtoPF.New());
  });
  // Payments to legal entities are numbered from 1 again, independently of those to individuals.
  j = 0;
  LerListaIni(AIni, "pgtoPJ" + AEstab, cDigitos, "dtPagto", [&](const std::string& secao) {
    TpgtoPJCollectionItem& pj = *AItem.pgtoPJ.New();
    LerCamposIni(AIni, secao, pj, kPgtoPJ);
    // The item was added in a statement of its own above, so its processes go into that item and j
    // gives the matching number: for the second payment of establishment 1 the tail is 001002.
    LerInfoProcJudIni(AIni, "pgtoPJ", AEstab + Num(++j), pj.infoProcJud);
  });
  // dtPagto decides whether the group is read; the amounts on their own do not.
  if (SecaoIniPresente(AIni, "pgtoResidExt" + AEstab, "dtPagto"))
    LerCamposIni(AIni, "pgtoResidExt" + AEstab, AItem.pgtoResidExt, kPgtoResidExt);
}

}  // namespace

// The beneficiary's fields come first, then residence, illness and payments, each as a group
// beside the others. The writing goes through one generator, so the order of these calls is the
// order of the output and an opened group must be closed before the next begins.
void TevtPgtosDivs::GerarInfo() {
  TGerador& g = Gerador();
  GerarCampos(g, ideBenef, kIdeBenef);
  g.GerarGrupo("infoResidExt");
  // infoEnder and infoFiscal are both closed before infoResidExt is, as they are its children.
  GerarGrupoCampos(g, "infoEnder", ideBenef.infoResidExt.infoEnder, kInfoEnder);
  GerarGrupoCampos(g, "infoFiscal", ideBenef.infoResidExt.infoFiscal, kInfoFiscal);
  g.GerarGrupo("/infoResidExt");
  // A: only with the report's date.
  if (ideBenef.infoMolestia.dtLaudo != 0) GerarGrupoCampos(g, "infoMolestia", ideBenef.infoMolestia, kInfoMolestia);
  g.GerarGrupo("infoPgto");
  // The callback only passes the item on to the member; the group ideEstab itself is opened by the
  // list writer, not by GerarIdeEstab.
  GerarLista(*this, cIdeEstab, ideBenef.ideEstab, [this](const TideEstabCollectionItem& e) { GerarIdeEstab(e); });
  g.GerarGrupo("/infoPgto");
}

// Writes what belongs inside an ideEstab group: the registration, the payments to residents in
// Brazil and the payment abroad. The last has its own condition, so it can go out for an
// establishment without payments to individuals.
void TevtPgtosDivs::GerarIdeEstab(const TideEstabCollectionItem& AEstab) {
  TGerador& g = Gerador();
  GerarCampos(g, AEstab, kIdeEstab);
  // B: payments to legal entities go out only beside some to individuals.
  if (AEstab.pgtoPF.Count() > 0) {
    // Holds both lists, individuals before legal entities, so it is closed after the second.
    g.GerarGrupo("pgtoResidBR");
    GerarLista(*this, cPgtoPF, AEstab.pgtoPF, [this](const TpgtoPFCollectionItem& p) { GerarPgtoPF(p); });
    GerarLista(*this, cPgtoPJ, AEstab.pgtoPJ, [&](const TpgtoPJCollectionItem& p) {
      GerarCampos(g, p, kPgtoPJ);
      // Payments to legal entities have court processes but none of the other details written by
      // GerarPgtoPF.
      GerarInfoProcJud(p.infoProcJud);
    });
    g.GerarGrupo("/pgtoResidBR");
  }
  // G: any of its values set.
  const TpgtoResidExt& ext = AEstab.pgtoResidExt;
  // Amounts are compared with exactly 0, the unset value, so a negative one counts as set. One
  // value is enough: a group with nothing but vlrRet 10 is written with its whole table.
  if (ext.dtPagto != 0 || !ext.tpRendimento.empty() || !ext.formaTributacao.empty() || ext.vlrPgto != 0 ||
      ext.vlrRet != 0)
    GerarGrupoCampos(g, "pgtoResidExt", ext, kPgtoResidExt);
}

// Writes the inside of one pgtoPF group. The lists go out by count, whereas compJud and
// depJudicial are single groups that always exist in memory, so their values decide whether they
// appear.
void TevtPgtosDivs::GerarPgtoPF(const TpgtoPFCollectionItem& APgto) {
  TGerador& g = Gerador();
  GerarCampos(g, APgto, kPgtoPF);
  GerarLista(*this, cDetDeducao, APgto.detDeducao, [&](const TdetDeducaoCollectionItem& d) {
    GerarCampos(g, d, kDetDeducao);
  });
  GerarLista(*this, cRendIsento, APgto.rendIsento, [&](const TrendIsentoCollectionItem& r) {
    GerarCampos(g, r, kRendIsento);
  });
  GerarLista(*this, cDetCompet, APgto.detCompet, [&](const TdetCompetCollectionItem& d) {
    GerarCampos(g, d, kDetCompet);
  });
  // C: some compensation.
  if (APgto.compJud.vlrCompAnoCalend != 0 || APgto.compJud.vlrCompAnoAnt != 0)
    GerarGrupoCampos(g, "compJud", APgto.compJud, kCompJud);
  GerarLista(*this, cInfoRRA, APgto.infoRRA, [&](const TinfoRRACollectionItem& r) {
    GerarCampos(g, r, kInfoRRA);
    // Written within the entry's own group, after its fields. The same method serves the court
    // processes, so the condition on the expenses is the same in both places.
    GerarDespProcJud(r.despProcJud);
  });
  // Comes after all infoRRA entries and before the deposit; LerPgtoPFIni reads in the same order.
  GerarInfoProcJud(APgto.infoProcJud);
  // F: a deposit.
  if (APgto.depJudicial.vlrDepJudicial != 0) GerarGrupoCampos(g, "depJudicial", APgto.depJudicial, kDepJudicial);
}

// Shared by the two kinds of payment. The list writer opens infoProcJud for each item, so this
// must be called while the group of the payment is still open.
void TevtPgtosDivs::GerarInfoProcJud(const TinfoProcJudCollection& ALista) {
  TGerador& g = Gerador();
  GerarLista(*this, cInfoProcJud, ALista, [&](const TinfoProcJudCollectionItem& p) {
    GerarCampos(g, p, kInfoProcJud);
    GerarDespProcJud(p.despProcJud);
    // E: the resources' origin only with its CNPJ.
    if (!p.origemRecursos.cnpjOrigemRecursos.empty())
      GerarGrupoCampos(g, "origemRecursos", p.origemRecursos, kOrigemRecursos);
  });
}

// D: some expense; the advocates go out only inside it.
void TevtPgtosDivs::GerarDespProcJud(const TdespProcJud& ADesp) {
  // Either amount is enough: 0 in costs and 150 for advocates opens the group. The amounts of the
  // single advocates are not looked at, so they alone do not open it.
  if (ADesp.vlrDespCustas == 0 && ADesp.vlrDespAdvogados == 0) return;
  TGerador& g = Gerador();
  g.GerarGrupo("despProcJud");
  GerarCampos(g, ADesp, kDespProcJud);
  // Placed before the closing tag, since ideAdvogado nests in despProcJud.
  GerarLista(*this, cIdeAdvogado, ADesp.ideAdvogado, [&](const TideAdvogadoCollectionItem& a) {
    GerarCampos(g, a, kIdeAdvogado);
  });
  g.GerarGrupo("/despProcJud");
}

// Fills ideBenef from the top down, leaving a single group as it was when its deciding key is
// absent. List items are added with New() and nothing is cleared first, so the event should be
// empty before the read.
void TevtPgtosDivs::LerDadosIni(const vero::rtl::TCustomIniFile& AIni) {
  LerCamposIni(AIni, "ideBenef", ideBenef, kIdeBenef);
  // Residence abroad only with its country; infoFiscal goes with it.
  if (SecaoIniPresente(AIni, "infoEnder", "paisResid")) {
    LerCamposIni(AIni, "infoEnder", ideBenef.infoResidExt.infoEnder, kInfoEnder);
    // infoFiscal is read without a test of its own, because the country in infoEnder already
    // settled that there is a residence abroad.
    LerCamposIni(AIni, "infoFiscal", ideBenef.infoResidExt.infoFiscal, kInfoFiscal);
  }
  // Reading needs the key dtLaudo, and writing needs a date other than 0.
  if (SecaoIniPresente(AIni, "infoMolestia", "dtLaudo"))
    LerCamposIni(AIni, "infoMolestia", ideBenef.infoMolestia, kInfoMolestia);
  int i = 0;
  LerListaIni(AIni, "ideEstab", cDigitos, "tpInsc", [&](const std::string& secao) {
    // The counter starts the chain of numbers: the second establishment passes 002, so its
    // payments to individuals are looked for under pgtoPF002 and three more digits. It rises for
    // every establishment, with or without payments.
    LerIdeEstabIni(AIni, secao, Num(++i), *ideBenef.ideEstab.New());
  });
}

}  // namespace vero::documents::reinf::r2070
