/*
 * Writes the payments and the income-tax complement of one beneficiary to XML and reads them from
 * an INI. Field tables drive both directions: ComIni rows serve both, bare Linha rows the writing,
 * SoIni rows the reading. The Gerar methods descend one group at a time, mostly through
 * GerarLista. LerDadosIni reads beneficiary, payments and complement in turn, building section
 * names from the digits of the enclosing items. Optional parts stay unmade when nothing is found
 * for them, infoPgtoExt excepted, so the writers can go by existence.
 */
#include "documents/esocial/vkesS1210.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s1210 {

using namespace grupos;

namespace {

using I = TTipoIni;
using Ini = vero::rtl::TCustomIniFile;

constexpr F T = F::fcTexto;
constexpr F D = F::fcData;
constexpr F N2 = F::fcDecimal2;
constexpr F INT = F::fcInteiro;

// Makes a row with an INI key and no XML side, for keys that are spelt, converted or defaulted
// differently from their tag, or whose value is only read.
template <typename G>
constexpr TDescricaoCampo<G> SoIni(std::string_view chave, TMembroCampo<G> membro, TTipoIni tipo,
                                   std::string_view padrao = {}) {
  return CampoIni<G>(chave, tipo, membro, padrao);
}

// ---- the payment, as written ----

inline constexpr TDescricaoCampo<TIdeBenef> kIdeBenef[] = {
    ComIni(Linha<TIdeBenef>("cpfBenef", T, 11, 11, M, Membro<&TIdeBenef::cpfBenef>()), I::Texto),
};
inline constexpr TDescricaoCampo<TDeps> kDepsIni[] = {
    SoIni<TDeps>("vrDedDep", Membro<&TDeps::vrDedDep>(), I::Numero),
};

// The integer is written in its digits, 0 included.
constexpr TMembroCampo<TInfoPgtoExt> FrmTribut() {
  // Handing over text and not a number lets 0 arrive as "0" like any other value. The second
  // function is null, so this row cannot read; kInfoPgtoExtIni does that.
  return {[](const TInfoPgtoExt &g) { return TVariant(std::to_string(g.frmTribut)); }, nullptr};
}

using PG = TInfoPgtoItem;
// Written for each payment. The country stands apart in kPaisResidExt because it goes out only
// under the condition in GerarInfoPgto.
inline constexpr TDescricaoCampo<PG> kInfoPgto[] = {
    Linha<PG>("dtPgto", D, 10, 10, M, Data<&PG::dtPgto>()),
    Linha<PG>("tpPgto", T, 1, 2, M, Cod<&PG::tpPgto, TpPgtoToStr, StrToTpPgto>()),
    Linha<PG>("perRef", T, 7, 7, O, Membro<&PG::perRef>()),
    Linha<PG>("ideDmDev", T, 1, 30, M, Membro<&PG::ideDmDev>()),
    Linha<PG>("vrLiq", N2, 1, 14, M, Membro<&PG::vrLiq>()),
};
inline constexpr TDescricaoCampo<PG> kPaisResidExt[] = {
    Linha<PG>("paisResidExt", T, 1, 3, M, Membro<&PG::paisResidExt>()),
};
// The payment's keys; two of them are spelt with a capital.
inline constexpr TDescricaoCampo<PG> kInfoPgtoIni[] = {
    SoIni<PG>("dtPgto", Data<&PG::dtPgto>(), I::Data, "0"),
    SoIni<PG>("tpPgto", Cod<&PG::tpPgto, TpPgtoToStr, StrToTpPgto>(), I::Codigo, "1"),
    SoIni<PG>("indResBr", Cod<&PG::indResBr, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    SoIni<PG>("PerRef", Membro<&PG::perRef>(), I::Texto),
    SoIni<PG>("IdeDmDev", Membro<&PG::ideDmDev>(), I::Texto),
    SoIni<PG>("vrLiq", Membro<&PG::vrLiq>(), I::Numero),
    SoIni<PG>("paisResidExt", Membro<&PG::paisResidExt>(), I::Texto),
};

using PE = TInfoPgtoExt;
// The first two rows are read as well; frmTribut is a bare Linha, since its getter has no
// counterpart for reading.
inline constexpr TDescricaoCampo<PE> kInfoPgtoExt[] = {
    ComIni(Linha<PE>("indNIF", T, 1, 1, M, Cod<&PE::indNIF, IndNIFToStr, StrToIndNIF>()), I::Codigo, "1"),
    ComIni(Linha<PE>("nifBenef", T, 1, 30, O, Membro<&PE::nifBenef>()), I::Texto),
    Linha<PE>("frmTribut", T, 1, 2, M, FrmTribut()),
};
inline constexpr TDescricaoCampo<PE> kInfoPgtoExtIni[] = {
    SoIni<PE>("frmTribut", Membro<&PE::frmTribut>(), I::Inteiro, "0"),
};

using EE = TEndExtV110;
// The rows are optional one by one, but GerarInfoPgtoExt opens the group only when endDscLograd
// has text.
inline constexpr TDescricaoCampo<EE> kEndExt[] = {
    ComIni(Linha<EE>("endDscLograd", T, 1, 80, O, Membro<&EE::endDscLograd>()), I::Texto),
    ComIni(Linha<EE>("endNrLograd", T, 1, 10, O, Membro<&EE::endNrLograd>()), I::Texto),
    ComIni(Linha<EE>("endComplem", T, 1, 30, O, Membro<&EE::endComplem>()), I::Texto),
    ComIni(Linha<EE>("endBairro", T, 1, 60, O, Membro<&EE::endBairro>()), I::Texto),
    ComIni(Linha<EE>("endCidade", T, 1, 40, O, Membro<&EE::endCidade>()), I::Texto),
    ComIni(Linha<EE>("endEstado", T, 1, 40, O, Membro<&EE::endEstado>()), I::Texto),
    ComIni(Linha<EE>("endCodPostal", T, 1, 12, O, Membro<&EE::endCodPostal>()), I::Texto),
    ComIni(Linha<EE>("telef", T, 1, 15, O, Membro<&EE::telef>()), I::Texto),
};

// ---- the payment details, read only ----

using FL = TdetPgtoFlItem;
// perRef needs no default: the loop over these sections has already found the key, though it may
// be empty.
inline constexpr TDescricaoCampo<FL> kDetPgtoFlIni[] = {
    SoIni<FL>("perRef", Membro<&FL::perRef>(), I::Texto),
    SoIni<FL>("ideDmDev", Membro<&FL::ideDmDev>(), I::Texto),
    SoIni<FL>("indPagtoTt", Cod<&FL::indPagtoTt, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    SoIni<FL>("vrLiq", Membro<&FL::vrLiq>(), I::Numero),
    SoIni<FL>("nrRecArq", Membro<&FL::nrRecArq>(), I::Texto),
};

// A pay item of a detail: the rows with matricula only where the key is
// read.
template <typename RB>
inline constexpr TDescricaoCampo<RB> kRubricaIni[] = {
    SoIni<RB>("codRubr", DaBase<RB, &TRubricaCollectionItem::codRubr>(), I::Texto),
    SoIni<RB>("ideTabRubr", DaBase<RB, &TRubricaCollectionItem::ideTabRubr>(), I::Texto),
    SoIni<RB>("qtdRubr", DaBase<RB, &TRubricaCollectionItem::qtdRubr>(), I::Numero),
    SoIni<RB>("fatorRubr", DaBase<RB, &TRubricaCollectionItem::fatorRubr>(), I::Numero),
    SoIni<RB>("vrUnit", DaBase<RB, &TRubricaCollectionItem::vrUnit>(), I::Numero),
    SoIni<RB>("vrRubr", DaBase<RB, &TRubricaCollectionItem::vrRubr>(), I::Numero),
};
using RB = TRubricaCollectionItem;
// Carries matricula, which kRubricaIni lacks. Only the instalments below a detPgtoFl use this
// table; those of detPgtoBenPr go through LerRubricaIni.
inline constexpr TDescricaoCampo<RB> kInfoPgtoParcIni[] = {
    SoIni<RB>("codRubr", Membro<&RB::codRubr>(), I::Texto),
    SoIni<RB>("matricula", Membro<&RB::matricula>(), I::Texto),
    SoIni<RB>("ideTabRubr", Membro<&RB::ideTabRubr>(), I::Texto),
    SoIni<RB>("qtdRubr", Membro<&RB::qtdRubr>(), I::Numero),
    SoIni<RB>("fatorRubr", Membro<&RB::fatorRubr>(), I::Numero),
    SoIni<RB>("vrUnit", Membro<&RB::vrUnit>(), I::Numero),
    SoIni<RB>("vrRubr", Membro<&RB::vrRubr>(), I::Numero),
};

using PA = TPensaoAlimCollectionItem;
// Describes the beneficiaries below a pay item of a payment, whereas kPenAlim describes those of
// the income-tax complement. Both are read from sections whose base is penAlim.
inline constexpr TDescricaoCampo<PA> kPenAlimDetIni[] = {
    SoIni<PA>("cpfBenef", Membro<&PA::cpfBenef>(), I::Texto),
    SoIni<PA>("dtNasctoBenef", Data<&PA::dtNasctoBenef>(), I::Data, "0"),
    SoIni<PA>("nmBenefic", Membro<&PA::nmBenefic>(), I::Texto),
    SoIni<PA>("vlrPensao", Membro<&PA::vlrPensao>(), I::Numero),
};

inline constexpr TDescricaoCampo<TDetPgtoBenPr> kDetPgtoBenPrIni[] = {
    SoIni<TDetPgtoBenPr>("perRef", Membro<&TDetPgtoBenPr::perRef>(), I::Texto),
    SoIni<TDetPgtoBenPr>("ideDmDev", Membro<&TDetPgtoBenPr::ideDmDev>(), I::Texto),
    SoIni<TDetPgtoBenPr>("indPgtoTt", Cod<&TDetPgtoBenPr::indPgtoTt, SimNaoToStr, StrToSimNao>(), I::Codigo, "S"),
    SoIni<TDetPgtoBenPr>("vrLiq", Membro<&TDetPgtoBenPr::vrLiq>(), I::Numero),
};

// codCateg, the loop key, is converted by hand: it raises on a text that
// is no whole number.
using FE = TDetPgtoFerItem;
inline constexpr TDescricaoCampo<FE> kDetPgtoFerIni[] = {
    SoIni<FE>("matricula", Membro<&FE::matricula>(), I::Texto),
    SoIni<FE>("dtIniGoz", Data<&FE::dtIniGoz>(), I::Data, "0"),
    SoIni<FE>("qtDias", Membro<&FE::qtDias>(), I::Inteiro, "0"),
    SoIni<FE>("vrLiq", Membro<&FE::vrLiq>(), I::Numero),
};

using PN = TInfoPgtoAntItem;
// tpBcIRRF has no default because it is the loop's own key, and an empty one ends that list.
inline constexpr TDescricaoCampo<PN> kInfoPgtoAntIni[] = {
    SoIni<PN>("tpBcIRRF", Cod<&PN::tpBcIRRF, CodIncIRRFToStr, StrToCodIncIRRF>(), I::Codigo),
    SoIni<PN>("vrBcIRRF", Membro<&PN::vrBcIRRF>(), I::Numero),
};

// Shares its section with kEndExtPgtoIni; there are two tables because the values land in two
// different structs.
inline constexpr TDescricaoCampo<TIdePais> kIdePaisIni[] = {
    SoIni<TIdePais>("codPais", Membro<&TIdePais::codPais>(), I::Texto),
    SoIni<TIdePais>("indNIF", Cod<&TIdePais::indNIF, IndNIFToStr, StrToIndNIF>(), I::Codigo, "1"),
    SoIni<TIdePais>("nifBenef", Membro<&TIdePais::nifBenef>(), I::Texto),
};
inline constexpr TDescricaoCampo<TEndExt> kEndExtPgtoIni[] = {
    SoIni<TEndExt>("dscLograd", Membro<&TEndExt::dscLograd>(), I::Texto),
    SoIni<TEndExt>("nrLograd", Membro<&TEndExt::nrLograd>(), I::Texto),
    SoIni<TEndExt>("complem", Membro<&TEndExt::complem>(), I::Texto),
    SoIni<TEndExt>("bairro", Membro<&TEndExt::bairro>(), I::Texto),
    SoIni<TEndExt>("nmCid", Membro<&TEndExt::nmCid>(), I::Texto),
    SoIni<TEndExt>("codPostal", Membro<&TEndExt::codPostal>(), I::Texto),
};

// ---- income-tax complement ----

using IR = TinfoIRComplemCollectionItem;
// A missing date falls back on "0", and GerarInfoIRComplem writes the row only for a date above 0.
inline constexpr TDescricaoCampo<IR> kInfoIRComplem[] = {
    ComIni(Linha<IR>("dtLaudo", D, 10, 10, M, Data<&IR::dtLaudo>()), I::Data, "0"),
};
inline constexpr TDescricaoCampo<TperAnt> kPerAntIni[] = {
    SoIni<TperAnt>("perRefAjuste", Membro<&TperAnt::perRefAjuste>(), I::Texto),
    SoIni<TperAnt>("nrRec1210Orig", Membro<&TperAnt::nrRec1210Orig>(), I::Texto),
};

// tpDep is written as the number of its code.
constexpr TMembroCampo<TinfoDepCollectionItem> TpDepNumero() {
  // Goes through the code's text: "03" becomes 3, and a text that is no number becomes 0. The null
  // second function leaves the reading to the other tpDep row of kInfoDep.
  return {[](const TinfoDepCollectionItem &g) { return TVariant(vero::rtl::StrToIntDef(TpDepToStr(g.tpDep), 0)); },
          nullptr};
}
using DP = TinfoDepCollectionItem;
// tpDep has two rows, one per direction: the number going out and the code coming in, with "01" as
// default. Which rows a given dependant really gets is settled by the predicate in GerarInfoDep.
inline constexpr TDescricaoCampo<DP> kInfoDep[] = {
    ComIni(Linha<DP>("cpfDep", T, 11, 11, M, Membro<&DP::cpfDep>()), I::Texto),
    ComIni(Linha<DP>("dtNascto", D, 10, 10, M, Data<&DP::dtNascto>()), I::Data, "0"),
    ComIni(Linha<DP>("nome", T, 0, 70, O, Membro<&DP::nome>()), I::Texto),
    ComIni(Linha<DP>("depIRRF", T, 1, 1, M, Cod<&DP::depIRRF, SimNaoFacultativoToStr, StrToSimNaoFacultativo>()),
           I::Codigo),
    Linha<DP>("tpDep", INT, 2, 2, O, TpDepNumero()),
    SoIni<DP>("tpDep", Cod<&DP::tpDep, TpDepToStr, StrToTpDep>(), I::Codigo, "01"),
    ComIni(Linha<DP>("descrDep", T, 0, 100, O, Membro<&DP::descrDep>()), I::Texto),
};

inline constexpr TDescricaoCampo<TinfoIRCRCollectionItem> kInfoIRCR[] = {
    ComIni(Linha<TinfoIRCRCollectionItem>("tpCR", T, 6, 6, M, Membro<&TinfoIRCRCollectionItem::tpCR>()), I::Texto),
};

// tpRend, the loop key, is read by hand: 1 for a text that is no number.
using DD = TdedDepenCollectionItem;
// tpRend has no INI side, so applying this table after the loop key was converted does not
// overwrite the result.
inline constexpr TDescricaoCampo<DD> kDedDepen[] = {
    Linha<DD>("tpRend", INT, 2, 2, M, Membro<&DD::tpRend>()),
    ComIni(Linha<DD>("cpfDep", T, 11, 11, M, Membro<&DD::cpfDep>()), I::Texto),
    ComIni(Linha<DD>("vlrDedDep", N2, 1, 14, M, Membro<&DD::vlrDedDep>()), I::Numero),
};
using PL = TpenAlimCollectionItem;
inline constexpr TDescricaoCampo<PL> kPenAlim[] = {
    Linha<PL>("tpRend", INT, 2, 2, M, Membro<&PL::tpRend>()),
    ComIni(Linha<PL>("cpfDep", T, 11, 11, M, Membro<&PL::cpfDep>()), I::Texto),
    ComIni(Linha<PL>("vlrDedPenAlim", N2, 1, 14, M, Membro<&PL::vlrDedPenAlim>()), I::Numero),
};

// The two deductions: each is required only while the other is 0.
using PC = TprevidComplCollectionItem;
// Each deduction has two rows that differ only in being required or optional. Unfiltered, the
// table would offer both to the writer, so GerarPrevidCompl lets one through per tag and the
// reader asks for single rows.
inline constexpr TDescricaoCampo<PC> kPrevidCompl[] = {
    ComIni(Linha<PC>("tpPrev", T, 1, 1, M, Cod<&PC::tpPrev, TpPrevToStr, StrToTpPrev>()), I::Codigo),
    ComIni(Linha<PC>("cnpjEntidPC", T, 14, 14, M, Membro<&PC::cnpjEntidPC>()), I::Texto),
    ComIni(Linha<PC>("vlrDedPC", N2, 1, 14, M, Membro<&PC::vlrDedPC>()), I::Numero),
    ComIni(Linha<PC>("vlrDedPC", N2, 1, 14, O, Membro<&PC::vlrDedPC>()), I::Numero),
    ComIni(Linha<PC>("vlrDedPC13", N2, 1, 14, M, Membro<&PC::vlrDedPC13>()), I::Numero),
    ComIni(Linha<PC>("vlrDedPC13", N2, 1, 14, O, Membro<&PC::vlrDedPC13>()), I::Numero),
    ComIni(Linha<PC>("vlrPatrocFunp", N2, 0, 14, O, Membro<&PC::vlrPatrocFunp>()), I::Numero),
    ComIni(Linha<PC>("vlrPatrocFunp13", N2, 0, 14, O, Membro<&PC::vlrPatrocFunp13>()), I::Numero),
};

// codSusp is a whole number of up to 14 digits; anything else is none.
constexpr TMembroCampo<TinfoProcRetCollectionItem> CodSusp() {
  return {[](const TinfoProcRetCollectionItem &g) {
            // Needs 64 bits because 14 digits do not fit a 32-bit integer, which ends at
            // 2147483647.
            int64_t n = 0;
            // Puts n back to 0 on failure, whatever the conversion left in it: "12A" and an empty
            // text both give 0.
            if (!vero::rtl::TryStrToInt64(g.codSusp, n)) n = 0;
            return TVariant(n);
          },
          nullptr};
}
using PR = TinfoProcRetCollectionItem;
// codSusp is read as text and written as a number, so the model keeps "00012" as typed while the
// value handed to the XML is 12.
inline constexpr TDescricaoCampo<PR> kInfoProcRet[] = {
    ComIni(Linha<PR>("tpProcRet", T, 1, 1, M, Cod<&PR::tpProcRet, TpProcRetToStr, StrToTpProcRet>()), I::Codigo),
    ComIni(Linha<PR>("nrProcRet", T, 1, 17, M, Membro<&PR::nrProcRet>()), I::Texto),
    Linha<PR>("codSusp", F::fcInteiro64, 0, 14, O, CodSusp()),
    SoIni<PR>("codSusp", Membro<&PR::codSusp>(), I::Texto),
};

using IV = TinfoValoresCollectionItem;
inline constexpr TDescricaoCampo<IV> kInfoValores[] = {
    ComIni(Linha<IV>("indApuracao", T, 1, 1, M, Cod<&IV::indApuracao, IndApuracaoToStr, StrToIndApuracao>()),
           I::Codigo),
    ComIni(Linha<IV>("vlrNRetido", N2, 0, 14, O, Membro<&IV::vlrNRetido>()), I::Numero),
    ComIni(Linha<IV>("vlrDepJud", N2, 0, 14, O, Membro<&IV::vlrDepJud>()), I::Numero),
    ComIni(Linha<IV>("vlrCmpAnoCal", N2, 0, 14, O, Membro<&IV::vlrCmpAnoCal>()), I::Numero),
    ComIni(Linha<IV>("vlrCmpAnoAnt", N2, 0, 14, O, Membro<&IV::vlrCmpAnoAnt>()), I::Numero),
    ComIni(Linha<IV>("vlrRendSusp", N2, 0, 14, O, Membro<&IV::vlrRendSusp>()), I::Numero),
};

using DS = TdedSuspCollectionItem;
inline constexpr TDescricaoCampo<DS> kDedSusp[] = {
    ComIni(Linha<DS>("indTpDeducao", T, 1, 1, M, Cod<&DS::indTpDeducao, IndTpDeducaoToStr, StrToIndTpDeducao>()),
           I::Codigo),
    ComIni(Linha<DS>("vlrDedSusp", N2, 0, 14, O, Membro<&DS::vlrDedSusp>()), I::Numero),
    ComIni(Linha<DS>("cnpjEntidPC", T, 0, 14, O, Membro<&DS::cnpjEntidPC>()), I::Texto),
    ComIni(Linha<DS>("vlrPatrocFunp", N2, 0, 14, O, Membro<&DS::vlrPatrocFunp>()), I::Numero),
};

using BP = TbenefPenCollectionItem;
inline constexpr TDescricaoCampo<BP> kBenefPen[] = {
    ComIni(Linha<BP>("cpfDep", T, 11, 11, M, Membro<&BP::cpfDep>()), I::Texto),
    ComIni(Linha<BP>("vlrDepenSusp", N2, 1, 14, M, Membro<&BP::vlrDepenSusp>()), I::Numero),
};

using PS = TplanSaudeCollectionItem;
inline constexpr TDescricaoCampo<PS> kPlanSaude[] = {
    ComIni(Linha<PS>("cnpjOper", T, 14, 14, M, Membro<&PS::cnpjOper>()), I::Texto),
    ComIni(Linha<PS>("regANS", T, 0, 6, O, Membro<&PS::regANS>()), I::Texto),
    ComIni(Linha<PS>("vlrSaudeTit", N2, 1, 14, M, Membro<&PS::vlrSaudeTit>()), I::Numero),
};

using DU = TinfoDepSauCollectionItem;
inline constexpr TDescricaoCampo<DU> kInfoDepSau[] = {
    ComIni(Linha<DU>("cpfDep", T, 11, 11, M, Membro<&DU::cpfDep>()), I::Texto),
    ComIni(Linha<DU>("vlrSaudeDep", N2, 1, 14, M, Membro<&DU::vlrSaudeDep>()), I::Numero),
};

using RM = TInfoReembMedCollectionItem;
// indOrgReemb is plain text and not an enum; GerarInfoReembMed compares it with "1" to decide on
// the other two rows.
inline constexpr TDescricaoCampo<RM> kInfoReembMed[] = {
    ComIni(Linha<RM>("indOrgReemb", T, 1, 1, M, Membro<&RM::indOrgReemb>()), I::Texto),
    ComIni(Linha<RM>("cnpjOper", T, 0, 14, O, Membro<&RM::cnpjOper>()), I::Texto),
    ComIni(Linha<RM>("regANS", T, 0, 6, O, Membro<&RM::regANS>()), I::Texto),
};

using DR = TdetReembItem;
// Serves detReembTit and detReembDep alike, so a change to a row reaches both groups, in the XML
// and in the INI.
inline constexpr TDescricaoCampo<DR> kDetReemb[] = {
    ComIni(Linha<DR>("tpInsc", T, 1, 1, M, Cod<&DR::tpInsc, TpInscToStr, StrToTpInsc>()), I::Codigo),
    ComIni(Linha<DR>("nrInsc", T, 1, 15, M, Membro<&DR::nrInsc>()), I::Texto),
    ComIni(Linha<DR>("vlrReemb", N2, 0, 14, O, Membro<&DR::vlrReemb>()), I::Numero),
    ComIni(Linha<DR>("vlrReembAnt", N2, 0, 14, O, Membro<&DR::vlrReembAnt>()), I::Numero),
};

inline constexpr TDescricaoCampo<TinfoReembDepCollectionItem> kInfoReembDep[] = {
    ComIni(Linha<TinfoReembDepCollectionItem>("cpfBenef", T, 11, 11, M,
                                              Membro<&TinfoReembDepCollectionItem::cpfBenef>()),
           I::Texto),
};

// ---- writing ----

// One group per item, its fields and children by `corpo`, then the
// list's alert.
template <typename L, typename FCorpo>
void GerarLista(TGruposeSocial &AGrupos, const L &AList, std::string_view ATag, int ALimite,
                std::string_view AAlerta, std::string_view ADescricao, FCorpo &&ACorpo) {
  // ACorpo runs between the opening and the closing tag and has to close any group it opens
  // itself. An empty list writes no group but still goes through the limit check with 0.
  TGerador &g = AGrupos.Gerador();
  for (const auto &item : AList) {
    g.GerarGrupo(ATag);
    ACorpo(item);
    g.GerarGrupo("/" + std::string(ATag));
  }
  // The list is not cut at ALimite, since its groups are already written here. AAlerta is separate
  // from ATag because previdCompl reports under a shorter name.
  AGrupos.AlertaLimite(AList.Count(), ALimite, AAlerta, ADescricao);
}

// "YYYY-MM" as YYYYMM; characters that are no number raise the platform's
// integer error.
int AnoMes(const std::string &APerApur) {
  // "2023-03" gives 2023 * 100 + 3 = 202303, so periods compare as plain integers. The length test
  // keeps substr from being asked for position 5 of a shorter text, which would throw; without a
  // month an empty text is converted and fails as no number.
  return vero::rtl::StrToInt(APerApur.substr(0, 4)) * 100 +
         vero::rtl::StrToInt(APerApur.size() > 5 ? APerApur.substr(5, 2) : std::string());
}

// ---- reading ----

// The positions a section's name carries after its base.
std::string Posicoes(const std::string &ASecao, std::string_view ABase) { return ASecao.substr(ABase.size()); }

// A list ending on "FIM" or an empty key (the frame's loop); the item gets
// its section, its positions and the loop key's text.
template <typename FItem>
void LerListaIni(const Ini &AIni, std::string_view ABase, const std::string &APosicoes, int ADigitos,
                 std::string_view AParada, FItem &&AItem) {
  // The search uses base plus parent digits, but the item gets its digits counted from the bare
  // base, parents included. With penAlim, positions 0100101 and number 2, the section is
  // penAlim010010102 and the positions are 010010102, ready to be handed to the next level.
  LerSecoesNumeradasIni(AIni, std::string(ABase) + APosicoes, ADigitos, AParada,
                        [&](const std::string &secao, const std::string &parada) {
                          AItem(secao, Posicoes(secao, ABase), parada);
                        });
}

// A list whose loop ends only on "FIM": an empty loop key still makes an
// item. The width caps it as the other lists.
template <typename FItem>
void LerListaAteFimIni(const Ini &AIni, std::string_view ABase, const std::string &APosicoes, int ADigitos,
                       std::string_view AParada, FItem &&AItem) {
  const std::string base = std::string(ABase) + APosicoes;
  // The greatest number the width can hold, 99 for two digits. Without this cap a list that has no
  // end mark would run into names of another width.
  const int64_t ultimo = MaiorContadorIni(ADigitos);
  for (int64_t n = 1; n <= ultimo; ++n) {
    const std::string secao = SecaoNumeradaIni(base, n, ADigitos);
    // FIM is also the default, so a missing key or section ends the list just as a written FIM
    // does. A key that is there but empty comes through as an empty text.
    const std::string parada = AIni.ReadString(secao, AParada, cFimListaIni);
    if (parada == cFimListaIni) break;
    // The key's text is handed on for the callers that convert it by hand, as is done for tpRend.
    AItem(secao, Posicoes(secao, ABase), parada);
  }
}

bool ComValor(const Ini &AIni, const std::string &ASecao, std::string_view AChave) {
  // Reading a missing key as FIM folds three cases into one answer: absent, FIM and empty count as
  // no value.
  const std::string v = AIni.ReadString(ASecao, AChave, cFimListaIni);
  return v != cFimListaIni && !v.empty();
}

// Whether an income-tax item at these positions has anything to read; the
// item's own section is not looked at.
bool TemInfoIRComplem(const Ini &AIni, const std::string &AI) {
  // Looks only at number one of each list, and at the single perAnt section; one hit is enough.
  // The width has to match the one used for reading: infoDep has three digits, so complement 01 is
  // tried at infoDep01001, while the other lists have two.
  return ComValor(AIni, "infoDep" + AI + "001", "cpfDep") || ComValor(AIni, "infoIRCR" + AI + "01", "tpCR") ||
         ComValor(AIni, "planSaude" + AI + "01", "cnpjOper") ||
         ComValor(AIni, "infoReembMed" + AI + "01", "indOrgReemb") ||
         ComValor(AIni, "perAnt" + AI, "perRefAjuste");
}

// A section that is there but holds no key counts as absent.
bool SecaoComChaves(const Ini &AIni, const std::string &ASecao) {
  vero::rtl::TStringList chaves;
  AIni.ReadSection(ASecao, chaves);
  return chaves.Count() > 0;
}

template <typename R>
void LerRubricaIni(const Ini &AIni, const std::string &ASecao, R &AItem) {
  // R is the plain pay item or the one with alimony. The table is instantiated for R itself and
  // reaches the base members through DaBase, so one set of rows fits both.
  LerCamposIni(AIni, ASecao, AItem, Tabela<R>(kRubricaIni<R>));
}

// A pay item with its alimony beneficiaries below it; the list is asked
// for only when an item is read, since it may be made on first use.
template <typename FLista>
void LerRubricasComPensaoIni(const Ini &AIni, std::string_view ABase, const std::string &APosicoes,
                             FLista &&ALista) {
  // The positions p of the pay item become the parent digits of the penAlim search, which ties the
  // beneficiaries to this item and not to its neighbours.
  LerListaIni(AIni, ABase, APosicoes, 2, "codRubr", [&](const std::string &secao, const std::string &p, auto &) {
    // ALista is called only now that an item is known to exist; calling it before the loop would
    // make the list for an owner that has no items.
    TRubricasComPensaoItem &r = ALista().New();
    LerRubricaIni(AIni, secao, r);
    LerListaIni(AIni, "penAlim", p, 2, "cpfBenef", [&](const std::string &pen, const std::string &, auto &) {
      LerCamposIni(AIni, pen, r.penAlim().New(), kPenAlimDetIni);
    });
  });
}

}  // namespace

// ---- XML ----

void TEvtPgtos::GerarIdeBenef(TGruposeSocial &AGrupos, const TIdeBenef &AIde) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("ideBenef");
  GerarCampos(g, AIde, kIdeBenef);
  // The order of these two calls fixes the order of the groups: payments first, then the
  // complement.
  GerarInfoPgto(AGrupos, AIde.infoPgto);
  GerarInfoIRComplem(AGrupos, AIde.infoIRComplem);
  g.GerarGrupo("/ideBenef");
}

void TEvtPgtos::GerarInfoPgto(TGruposeSocial &AGrupos, const TInfoPgtoCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoPgto", 60, "infoPgto", "Lista de Informações de Pagamento",
             [&](const TInfoPgtoItem &p) {
               GerarCampos(g, p, kInfoPgto);
               // Only a country above 105 from March 2023 on is abroad;
               // the period is looked at only then.
               const int pais = vero::rtl::StrToIntDef(p.paisResidExt, 0);
               // The tests run left to right, so AnoMes, which can raise, is reached only for a
               // country above 105. Country 106 passes with period 2023-03, which gives 202303,
               // and fails with 2023-02, which gives 202302. A blank or non-numeric country has
               // become 0 and fails at once.
               if (pais > 0 && pais > 105 && AnoMes(ideEvento.perApur) >= 202303) {
                 GerarCampos(g, p, kPaisResidExt);
                 // The reader makes infoPgtoExt for each payment, so for data from an INI the
                 // country test above is what keeps the group out.
                 if (p.infoPgtoExtInst()) GerarInfoPgtoExt(AGrupos, p.infoPgtoExt());
               }
             });
}

void TEvtPgtos::GerarInfoPgtoExt(TGruposeSocial &AGrupos, const TInfoPgtoExt &AInfo) {
  TGerador &g = AGrupos.Gerador();
  g.GerarGrupo("infoPgtoExt");
  GerarCampos(g, AInfo, kInfoPgtoExt);
  // The street alone decides on the address: without endDscLograd the group is left out, whatever
  // the other fields hold.
  if (!AInfo.endExt.endDscLograd.empty()) {
    g.GerarGrupo("endExt");
    GerarCampos(g, AInfo.endExt, kEndExt);
    g.GerarGrupo("/endExt");
  }
  g.GerarGrupo("/infoPgtoExt");
}

void TEvtPgtos::GerarInfoIRComplem(TGruposeSocial &AGrupos, const TinfoIRComplemCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoIRComplem", 13, "infoIRComplem", "Lista de infoIRComplem", [&](const IR &ir) {
    // A date of 0 means none and is left out. The child groups below depend on existence alone,
    // and their calls stand in the order of the XML.
    if (ir.dtLaudo > 0) GerarCampos(g, ir, kInfoIRComplem);
    if (ir.perAntInst()) AGrupos.GerarPerAnt(ir.perAnt());
    if (ir.infoDepInst()) GerarInfoDep(AGrupos, ir.infoDep());
    if (ir.infoIRCRInst()) GerarInfoIRCR(AGrupos, ir.infoIRCR());
    if (ir.planSaudeInst()) GerarPlanSaude(AGrupos, ir.planSaude());
    if (ir.infoReembMedInst()) GerarInfoReembMed(AGrupos, ir.infoReembMed());
  });
}

void TEvtPgtos::GerarInfoDep(TGruposeSocial &AGrupos, const TinfoDepCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoDep", 999, "infoDep", "Informações de dependentes não cadastrados pelos eventos",
             [&](const DP &d) {
               // The predicate is asked row by row, and false leaves the row out. A birth date of
               // 0 is therefore not offered at all, even though its row is marked like the
               // required ones.
               GerarCampos(g, d, kInfoDep, {}, [&](const TDescricaoCampo<DP> &c) {
                 if (c.Tag == "dtNascto") return d.dtNascto > 0;
                 // Only yes is written; no and unset both leave the tag out.
                 if (c.Tag == "depIRRF") return d.depIRRF == tpSimNaoFacultativo::snfSim;
                 // Without this test tdepNenhum would go through TpDepNumero and be written as a
                 // number.
                 if (c.Tag == "tpDep") return d.tpDep != tpTpDep::tdepNenhum;
                 return true;
               });
             });
}

void TEvtPgtos::GerarInfoIRCR(TGruposeSocial &AGrupos, const TinfoIRCRCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoIRCR", 99, "infoIRCR",
             "Informações de Imposto de Renda, por Código de Receita - CR", [&](const TinfoIRCRCollectionItem &cr) {
               // The code's own field comes first; the four lists follow, each only if it was
               // made.
               GerarCampos(g, cr, kInfoIRCR);
               if (cr.dedDepenInst()) GerarDedDepen(AGrupos, cr.dedDepen());
               if (cr.penAlimInst()) GerarPenAlim(AGrupos, cr.penAlim());
               if (cr.previdComplInst()) GerarPrevidCompl(AGrupos, cr.previdCompl());
               if (cr.infoProcRetInst()) GerarInfoProcRet(AGrupos, cr.infoProcRet());
             });
}

void TEvtPgtos::GerarDedDepen(TGruposeSocial &AGrupos, const TdedDepenCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "dedDepen", 999, "dedDepen", "Dedução do rendimento tributável relativa a dependentes",
             [&](const DD &d) { GerarCampos(g, d, kDedDepen); });
}

void TEvtPgtos::GerarPenAlim(TGruposeSocial &AGrupos, const TpenAlimCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "penAlim", 99, "penAlim", "Informação dos beneficiários da pensão alimentícia",
             [&](const PL &p) { GerarCampos(g, p, kPenAlim); });
}

void TEvtPgtos::GerarPrevidCompl(TGruposeSocial &AGrupos, const TprevidComplCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  // The list's alert carries the short tag.
  GerarLista(AGrupos, AList, "previdCompl", 99, "previd",
             "Informações relativas a planos de previdência complementar", [&](const PC &p) {
               // Lets exactly one of the two rows per tag through. With vlrDedPC 100 and
               // vlrDedPC13 0, the required row of vlrDedPC passes, since the other amount is 0,
               // and its optional row does not. For vlrDedPC13 the optional row passes, since
               // vlrDedPC is not 0. With both at 0 both are required; with both filled both are
               // optional.
               GerarCampos(g, p, kPrevidCompl, {}, [&](const TDescricaoCampo<PC> &c) {
                 if (c.Tag == "vlrDedPC") return (c.Ocorrencias == M) == (p.vlrDedPC13 == 0);
                 if (c.Tag == "vlrDedPC13") return (c.Ocorrencias == M) == (p.vlrDedPC == 0);
                 return true;
               });
             });
}

void TEvtPgtos::GerarInfoProcRet(TGruposeSocial &AGrupos, const TinfoProcRetCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoProcRet", 50, "infoProcRet",
             "Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais",
             [&](const PR &p) {
               GerarCampos(g, p, kInfoProcRet);
               // From here the chain goes on one method per level: amounts, suspended deductions,
               // then the beneficiaries of those deductions.
               if (p.infoValoresInst()) GerarInfoValores(AGrupos, p.infoValores());
             });
}

void TEvtPgtos::GerarInfoValores(TGruposeSocial &AGrupos, const TinfoValoresCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoValores", 2, "infoValores",
             "Informações de valores relacionados a não retenção de tributos ou a depósitos judiciais",
             [&](const IV &v) {
               GerarCampos(g, v, kInfoValores);
               if (v.dedSuspInst()) GerarDedSusp(AGrupos, v.dedSusp());
             });
}

void TEvtPgtos::GerarDedSusp(TGruposeSocial &AGrupos, const TdedSuspCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "dedSusp", 25, "dedSusp", "Detalhamento das deduções com exigibilidade suspensa",
             [&](const DS &d) {
               GerarCampos(g, d, kDedSusp);
               if (d.benefPenInst()) GerarBenefPen(AGrupos, d.benefPen());
             });
}

void TEvtPgtos::GerarBenefPen(TGruposeSocial &AGrupos, const TbenefPenCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "benefPen", 99, "benefPen",
             "Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia",
             [&](const BP &b) { GerarCampos(g, b, kBenefPen); });
}

void TEvtPgtos::GerarPlanSaude(TGruposeSocial &AGrupos, const TplanSaudeCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "planSaude", 99, "planSaude", "Plano de saúde coletivo", [&](const PS &p) {
    // The holder's plan data come before the dependants, who are nested inside the same planSaude
    // group.
    GerarCampos(g, p, kPlanSaude);
    if (p.infoDepSauInst()) GerarInfoDepSau(AGrupos, p.infoDepSau());
  });
}

void TEvtPgtos::GerarInfoDepSau(TGruposeSocial &AGrupos, const TinfoDepSauCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoDepSau", 99, "infoDepSau",
             "Informações de dependente de plano de saúde coletivo empresarial",
             [&](const DU &d) { GerarCampos(g, d, kInfoDepSau); });
}

void TEvtPgtos::GerarInfoReembMed(TGruposeSocial &AGrupos, const TInfoReembMedCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoReembMed", 99, "infoReembMed",
             "Informações relativas a reembolsos efetuados no período de apuração (perApur) pelo empregador ao "
             "trabalhador referente a despesas médicas ou odontológicas",
             [&](const RM &r) {
               // The operator is named only when the reimbursement came
               // through it.
               GerarCampos(g, r, kInfoReembMed, {}, [&](const TDescricaoCampo<RM> &c) {
                 // For any indOrgReemb other than "1" only that row is written, and cnpjOper and
                 // regANS stay out even if the model holds them. The two lists below do not depend
                 // on it.
                 return c.Tag == "indOrgReemb" || r.indOrgReemb == "1";
               });
               if (r.detReembTitInst()) GerarDetReembTit(AGrupos, r.detReembTit());
               if (r.infoReembDepInst()) GerarInfoReembDep(AGrupos, r.infoReembDep());
             });
}

void TEvtPgtos::GerarDetReembTit(TGruposeSocial &AGrupos, const TdetReembTitCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "detReembTit", 99, "detReembTit",
             "Informação de reembolso do titular do plano de saúde coletivo empresarial.",
             [&](const DR &d) { GerarCampos(g, d, kDetReemb); });
}

void TEvtPgtos::GerarInfoReembDep(TGruposeSocial &AGrupos, const TinfoReembDepCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "infoReembDep", 99, "infoReembDep",
             "Informação de reembolso do dependente do plano de saúde coletivo empresarial.",
             [&](const TinfoReembDepCollectionItem &d) {
               GerarCampos(g, d, kInfoReembDep);
               // The details hang from the dependant here, whereas those of the holder hang from
               // the reimbursement itself.
               if (d.detReembDepInst()) GerarDetReembDep(AGrupos, d.detReembDep());
             });
}

void TEvtPgtos::GerarDetReembDep(TGruposeSocial &AGrupos, const TdetReembDepCollection &AList) {
  TGerador &g = AGrupos.Gerador();
  GerarLista(AGrupos, AList, "detReembDep", 99, "detReembDep",
             "Detalhamento dos reembolsos efetuados em perApur pelo empregador ao trabalhador referente a despesas "
             "médicas ou odontológicas",
             [&](const DR &d) { GerarCampos(g, d, kDetReemb); });
}

// ---- INI ----

void TEvtPgtos::LerDadosIni(const Ini &AIni) {
  LerCamposIni(AIni, "ideBenef", ideBenef, kIdeBenef);
  // deps() is called only after the section was seen, since the call would make the part.
  if (SecaoIniPresente(AIni, "deps", "vrDedDep")) LerCamposIni(AIni, "deps", ideBenef.deps(), kDepsIni);
  LerInfoPgtoIni(AIni);
  LerInfoIRComplemIni(AIni);
}

void TEvtPgtos::LerInfoPgtoIni(const Ini &AIni) {
  // The payments are numbered in two digits when "infoPgto01" holds one,
  // in three otherwise.
  const int largura = ComValor(AIni, "infoPgto01", "dtPgto") ? 2 : 3;
  // The digits in i keep the width chosen above, and the sections below follow it: the first
  // detail of the first payment is detPgtoFl01001 with two digits and detPgtoFl001001 with three.
  LerListaIni(AIni, "infoPgto", "", largura, "dtPgto", [&](const std::string &secao, const std::string &i, auto &) {
    TInfoPgtoItem &p = ideBenef.infoPgto.New();
    LerCamposIni(AIni, secao, p, kInfoPgtoIni);
    LerDetalhesPgtoIni(AIni, i, p);
    // Makes the part for each payment, with or without a section; GerarInfoPgto later decides
    // whether it is written.
    TInfoPgtoExt &ext = p.infoPgtoExt();
    LerCamposIni(AIni, "infoPgtoExt" + i, ext, kInfoPgtoExt);
    // A second pass over the same section, for the one key whose row in kInfoPgtoExt cannot read.
    LerCamposIni(AIni, "infoPgtoExt" + i, ext, kInfoPgtoExtIni);
    LerCamposIni(AIni, "endExt" + i, ext.endExt, kEndExt);
  });
}

void TEvtPgtos::LerDetalhesPgtoIni(const Ini &AIni, const std::string &AI, TInfoPgtoItem &APgto) {
  // A detail whose perRef is empty is still read, together with the lists below it; only FIM or a
  // missing key ends this loop.
  LerListaAteFimIni(AIni, "detPgtoFl", AI, 3, "perRef", [&](const std::string &secao, const std::string &j, auto &) {
    TdetPgtoFlItem &fl = APgto.detPgtoFl.New();
    LerCamposIni(AIni, secao, fl, kDetPgtoFlIni);
    // The list comes in as a callable, so retPgtoTot is made by the first pay item and stays
    // unmade without one. The return type has to be a reference: plain auto would return a copy,
    // and the new item would be lost with it.
    LerRubricasComPensaoIni(AIni, "retPgtoTot", j, [&]() -> auto & { return fl.retPgtoTot(); });
    LerListaIni(AIni, "infoPgtoParc", j, 2, "codRubr", [&](const std::string &parc, const std::string &, auto &) {
      LerCamposIni(AIni, parc, fl.infoPgtoParc().New(), kInfoPgtoParcIni);
    });
  });
  // Reading the lists below a detail asks for their owner first.
  if (SecaoIniPresente(AIni, "detPgtoBenPr" + AI, "perRef"))
    LerCamposIni(AIni, "detPgtoBenPr" + AI, APgto.detPgtoBenPr(), kDetPgtoBenPrIni);
  // Uses the base name of the pay items of detPgtoFl, kept apart by length: with two-digit
  // payments retPgtoTot0101 belongs here and retPgtoTot0100101 to a detPgtoFl. An item found here
  // makes detPgtoBenPr even when that has no section of its own.
  LerListaIni(AIni, "retPgtoTot", AI, 2, "codRubr", [&](const std::string &secao, const std::string &, auto &) {
    LerRubricaIni(AIni, secao, APgto.detPgtoBenPr().retPgtoTot().New());
  });
  // Again told from the instalments of detPgtoFl by length, four digits against seven with
  // two-digit payments. This form takes no matricula.
  LerListaIni(AIni, "infoPgtoParc", AI, 2, "codRubr", [&](const std::string &secao, const std::string &, auto &) {
    LerRubricaIni(AIni, secao, APgto.detPgtoBenPr().infoPgtoParc().New());
  });
  // One digit numbers these sections, so a payment can have at most nine of them, and their pay
  // items carry the digits of payment, detail and item: detRubrFer01101 for the first of each.
  LerListaIni(AIni, "detPgtoFer", AI, 1, "codCateg",
              [&](const std::string &secao, const std::string &j, const std::string &cat) {
                // A category that is no whole number raises before its item exists.
                const int categoria = vero::rtl::StrToInt(cat);
                TDetPgtoFerItem &fer = APgto.detPgtoFer().New();
                // Taken from the text the loop has already read; kDetPgtoFerIni has no row for it,
                // so the next step leaves it alone.
                fer.codCateg = categoria;
                LerCamposIni(AIni, secao, fer, kDetPgtoFerIni);
                // detRubrFer is a plain member and not an optional part, so the callable merely
                // returns it in the form the helper expects.
                LerRubricasComPensaoIni(AIni, "detRubrFer", j, [&]() -> auto & { return fer.detRubrFer; });
              });
  // The section name is not used in the callback: the one value taken from the section, codCateg,
  // arrives as the loop key.
  LerListaIni(AIni, "detPgtoAnt", AI, 2, "codCateg",
              [&](const std::string &, const std::string &j, const std::string &cat) {
                // Converted before New, as for detPgtoFer, so a category that raises leaves no
                // half-filled item in the list.
                const int categoria = vero::rtl::StrToInt(cat);
                TDetPgtoAntItem &ant = APgto.detPgtoAnt().New();
                ant.codCateg = categoria;
                LerListaIni(AIni, "infoPgtoAnt", j, 2, "tpBcIRRF", [&](const std::string &s, const std::string &, auto &) {
                  LerCamposIni(AIni, s, ant.infoPgtoAnt.New(), kInfoPgtoAntIni);
                });
              });
  // This one test on codPais covers the address too, since both tables read the same section.
  if (SecaoIniPresente(AIni, "idePgtoExt" + AI, "codPais")) {
    LerCamposIni(AIni, "idePgtoExt" + AI, APgto.idePgtoExt.idePais, kIdePaisIni);
    LerCamposIni(AIni, "idePgtoExt" + AI, APgto.idePgtoExt.endExt, kEndExtPgtoIni);
  }
}

void TEvtPgtos::LerInfoIRComplemIni(const Ini &AIni) {
  // Counts by hand because a complement has no loop key of its own: whether it exists shows only
  // in the sections below it.
  for (int n = 1; n <= MaiorContadorIni(2); ++n) {
    // With an empty base just the digits remain, 01 for the first, to be appended to each base
    // name below.
    const std::string i = SecaoNumeradaIni("", n, 2);
    // The first number with nothing to read ends the loop, so the complements have to be numbered
    // without gaps.
    if (!TemInfoIRComplem(AIni, i)) break;
    IR &ir = ideBenef.infoIRComplem.New();
    LerCamposIni(AIni, "infoIRComplem" + i, ir, kInfoIRComplem);
    // The keys are checked first because perAnt() would make the part, and the writer goes by its
    // existence alone.
    if (SecaoComChaves(AIni, "perAnt" + i)) LerCamposIni(AIni, "perAnt" + i, ir.perAnt(), kPerAntIni);
    LerListaAteFimIni(AIni, "infoDep", i, 3, "cpfDep", [&](const std::string &secao, const std::string &, auto &) {
      LerCamposIni(AIni, secao, ir.infoDep().New(), kInfoDep);
    });
    // j holds the digits of complement and revenue code, 0101 for the first pair, and names the
    // four lists below.
    LerListaAteFimIni(AIni, "infoIRCR", i, 2, "tpCR", [&](const std::string &secao, const std::string &j, auto &) {
      TinfoIRCRCollectionItem &cr = ir.infoIRCR().New();
      LerCamposIni(AIni, secao, cr, kInfoIRCR);
      // Three digits here against two for the sibling lists: the first entry is dedDepen0101001.
      // It matches the larger limit of 999 that GerarDedDepen checks.
      LerListaAteFimIni(AIni, "dedDepen", j, 3, "tpRend",
                        [&](const std::string &s, const std::string &, const std::string &rend) {
                          DD &d = cr.dedDepen().New();
                          // This loop lets an empty key through, so the default also covers a
                          // tpRend left blank and not only one like "A".
                          d.tpRend = vero::rtl::StrToIntDef(rend, 1);
                          LerCamposIni(AIni, s, d, kDedDepen);
                        });
      // Payments use the base penAlim as well, and the number of digits keeps them apart: six
      // here, as in penAlim010101, against nine below retPgtoTot and seven below detRubrFer with
      // two-digit payments, or ten and eight with three-digit ones.
      LerListaAteFimIni(AIni, "penAlim", j, 2, "tpRend",
                        [&](const std::string &s, const std::string &, const std::string &rend) {
                          PL &p = cr.penAlim().New();
                          p.tpRend = vero::rtl::StrToIntDef(rend, 1);
                          LerCamposIni(AIni, s, p, kPenAlim);
                        });
      LerListaAteFimIni(AIni, "previdCompl", j, 2, "tpPrev", [&](const std::string &s, const std::string &, auto &) {
        PC &p = cr.previdCompl().New();
        // Taken row by row because the table lists each deduction twice. CampoDe gives one row per
        // tag, and as both rows share key and member it does not matter which.
        LerCampoIni(AIni, s, p, CampoDe(kPrevidCompl, "tpPrev"));
        LerCampoIni(AIni, s, p, CampoDe(kPrevidCompl, "cnpjEntidPC"));
        LerCampoIni(AIni, s, p, CampoDe(kPrevidCompl, "vlrDedPC"));
        LerCampoIni(AIni, s, p, CampoDe(kPrevidCompl, "vlrDedPC13"));
        LerCampoIni(AIni, s, p, CampoDe(kPrevidCompl, "vlrPatrocFunp"));
        LerCampoIni(AIni, s, p, CampoDe(kPrevidCompl, "vlrPatrocFunp13"));
      });
      LerListaAteFimIni(AIni, "infoProcRet", j, 2, "tpProcRet", [&](const std::string &s, const std::string &k, auto &) {
        PR &pr = cr.infoProcRet().New();
        LerCamposIni(AIni, s, pr, kInfoProcRet);
        // An empty indApuracao ends this list too, unlike the loops directly around it, which stop
        // only on FIM.
        LerListaIni(AIni, "infoValores", k, 2, "indApuracao", [&](const std::string &sv, const std::string &m, auto &) {
          IV &v = pr.infoValores().New();
          LerCamposIni(AIni, sv, v, kInfoValores);
          LerListaAteFimIni(AIni, "dedSusp", m, 2, "indTpDeducao",
                            [&](const std::string &sd, const std::string &nn, auto &) {
                              DS &d = v.dedSusp().New();
                              LerCamposIni(AIni, sd, d, kDedSusp);
                              // The deepest level, with six pairs of digits. Complement 1, code 1,
                              // process 2, amounts 1, deduction 3 and beneficiary 1 give
                              // benefPen010102010301. A changed width at any level above would
                              // rename the sections here.
                              LerListaAteFimIni(AIni, "benefPen", nn, 2, "cpfDep",
                                                [&](const std::string &sb, const std::string &, auto &) {
                                                  LerCamposIni(AIni, sb, d.benefPen().New(), kBenefPen);
                                                });
                            });
        });
      });
    });
    LerListaAteFimIni(AIni, "planSaude", i, 2, "cnpjOper", [&](const std::string &secao, const std::string &j, auto &) {
      PS &p = ir.planSaude().New();
      LerCamposIni(AIni, secao, p, kPlanSaude);
      // Continues the plan's digits: dependant 2 of plan 1 in complement 1 is infoDepSau010102.
      LerListaAteFimIni(AIni, "infoDepSau", j, 2, "cpfDep", [&](const std::string &s, const std::string &, auto &) {
        LerCamposIni(AIni, s, p.infoDepSau().New(), kInfoDepSau);
      });
    });
    LerListaAteFimIni(AIni, "infoReembMed", i, 2, "indOrgReemb",
                      [&](const std::string &secao, const std::string &j, auto &) {
                        RM &r = ir.infoReembMed().New();
                        // The operator's keys are read whatever indOrgReemb says; it is the writer
                        // that drops them.
                        LerCamposIni(AIni, secao, r, kInfoReembMed);
                        LerListaAteFimIni(AIni, "detReembTit", j, 2, "tpInsc",
                                          [&](const std::string &s, const std::string &, auto &) {
                                            LerCamposIni(AIni, s, r.detReembTit().New(), kDetReemb);
                                          });
                        LerListaAteFimIni(AIni, "infoReembDep", j, 2, "cpfBenef",
                                          [&](const std::string &s, const std::string &k, auto &) {
                                            TinfoReembDepCollectionItem &d = r.infoReembDep().New();
                                            LerCamposIni(AIni, s, d, kInfoReembDep);
                                            // One level deeper than the holder's details:
                                            // detReembTit010101 is the first of the holder,
                                            // detReembDep01010101 the first of the first
                                            // dependant.
                                            LerListaAteFimIni(AIni, "detReembDep", k, 2, "tpInsc",
                                                              [&](const std::string &sd, const std::string &, auto &) {
                                                                LerCamposIni(AIni, sd, d.detReembDep().New(),
                                                                             kDetReemb);
                                                              });
                                          });
                      });
  }
}

}  // namespace vero::documents::esocial::s1210
