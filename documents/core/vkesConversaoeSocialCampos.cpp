// Field codes of the eSocial events. Each type is one line: its index list
// (sized by its last value, so a missing or extra code fails the build) and
// the converters it has. Lists whose codes are all different behave alike as
// index and parallel lists, so every non-raising list here is an index list.
#include "documents/core/vkesConversaoeSocial.h"

#include <algorithm>

#include "documents/core/ConversaoEnumerado.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::vkesConversaoeSocial {

// Builds the list k##Nome, in which a code's position is the ordinal of its enum value.
// Ordinal(ultimo) + 1 fixes the size: ClassTrib has 20 codes, so ct99 must have ordinal 19. Too
// many codes cannot initialise the array. Too few would compile and leave empty views at the end,
// which is why the static_assert follows. The count cannot reveal two swapped codes, so keep them
// in the order of the enum. A written "" is a real entry, as in TmpParc, where it is the last
// code.
#define VERO_LISTA(Tipo, Nome, ultimo, ...)                                                                  \
  namespace {                                                                                                \
  constexpr std::array<std::string_view, std::size_t(Ordinal(Tipo::ultimo)) + 1> k##Nome = {__VA_ARGS__}; \
  static_assert(ListaCompleta(k##Nome), "k" #Nome " is short of codes");                                     \
  }
// The same positional rule as VERO_LISTA, but the codes sit in a TTabelaTipada next to a type
// name. That name is a separate string and need not match Tipo: tpSitHomolog passes "TpSitHomolog"
// and tpTPDepInst passes "TpDepInst". Renaming the enum therefore leaves the string as it was.
#define VERO_TABELA(Tipo, Nome, nomeTipo, ultimo, ...)                                                        \
  namespace {                                                                                                 \
  constexpr TTabelaTipada<Tipo, std::size_t(Ordinal(Tipo::ultimo)) + 1> k##Nome = {nomeTipo, {__VA_ARGS__}}; \
  static_assert(ListaCompleta(k##Nome), "k" #Nome " is short of codes");                                      \
  }

// Uses the value's ordinal as the index into k##Nome, so the code and the ordinal are unrelated
// numbers: ms99 has ordinal 2 and is written "99". Nome, not Tipo, gives the function its name,
// and the two can differ, as with tpTpDia and Dia. The function lies outside the unnamed namespace
// that holds the list, so other files can link to it.
#define VERO_CONV_PARA_TEXTO(Tipo, Nome) \
  std::string Nome##ToStr(Tipo valor) { return EnumeradoIndiceToStr(valor, k##Nome); }
// The reverse of the ToStr macro: the position found in k##Nome is cast straight to the enum. For
// ProcEmiESocial, "22" is at position 6 and gives the value with ordinal 6. The cast is right only
// while the list follows the enum order. The outcome of the lookup comes back through ok, so
// callers must test it before they use the value.
#define VERO_CONV_DO_TEXTO(Tipo, Nome)                                       \
  Tipo StrTo##Nome(bool& ok, std::string_view texto) {                     \
    return static_cast<Tipo>(StrToEnumeradoIndice(ok, texto, k##Nome));     \
  }

// Both directions, to text only, from text only.
#define VERO_PAR(Tipo, Nome, ultimo, ...) \
  VERO_LISTA(Tipo, Nome, ultimo, __VA_ARGS__) VERO_CONV_PARA_TEXTO(Tipo, Nome) VERO_CONV_DO_TEXTO(Tipo, Nome)
// To give such a type the other direction later, add the matching VERO_CONV macro or change the
// line to VERO_PAR. A second macro that includes VERO_LISTA would define k##Nome twice.
#define VERO_PARA_TEXTO(Tipo, Nome, ultimo, ...) VERO_LISTA(Tipo, Nome, ultimo, __VA_ARGS__) VERO_CONV_PARA_TEXTO(Tipo, Nome)
// The list has to expand before the converter, which refers to k##Nome. Reading "exclusao" for
// ModoLancamento finds position 2, the ordinal of mlExclusao.
#define VERO_DO_TEXTO(Tipo, Nome, ultimo, ...) VERO_LISTA(Tipo, Nome, ultimo, __VA_ARGS__) VERO_CONV_DO_TEXTO(Tipo, Nome)

// Typed tables: exact and raising from text.
#define VERO_TIPADO(Tipo, Nome, nomeTipo, ultimo, ...)                                               \
  VERO_TABELA(Tipo, Nome, nomeTipo, ultimo, __VA_ARGS__)                                             \
  std::string Nome##ToStr(Tipo valor) { return EnumeradoTipadoToStr(valor, k##Nome); }            \
  Tipo StrTo##Nome(std::string_view texto) { return StrToEnumeradoTipado(texto, k##Nome); }
// The reader has no ok parameter, so a caller has to be ready for the exception instead of testing
// a flag. Where "" stands in the table decides which value it means: PensaoAlim has it last, at
// position 4 for paNenhum, while the tables with "" in front give it to the first value.
#define VERO_TIPADO_DO_TEXTO(Tipo, Nome, nomeTipo, ultimo, ...) \
  VERO_TABELA(Tipo, Nome, nomeTipo, ultimo, __VA_ARGS__)        \
  Tipo StrTo##Nome(std::string_view texto) { return StrToEnumeradoTipado(texto, k##Nome); }

namespace {

// Trims a copy only to decide whether anything is left. The caller's text is not changed, so
// surrounding spaces are still there in a later lookup.
bool EmBranco(std::string_view texto) { return vero::rtl::Trim(texto).empty(); }

// The trimming readers: a blank text is a value of its own, any other text
// is looked up as it stands.
template <typename E, std::size_t N>
E DoTextoOuBranco(bool& ok, std::string_view texto, const std::array<std::string_view, N>& lista, E branco) {
  // Blank text has to be caught before the lookup, because none of the lists passed here (SimNao,
  // IndOpcCP, TpCaepf, IndSubstPatrObra) holds a "" code.
  if (EmBranco(texto)) {
    // The lookup that would set ok is skipped on this path. Without this line the caller would see
    // whatever the flag held before.
    ok = true;
    // The caller chooses the value because blank has no common position: it is the last value for
    // SimNao, and for IndOpcCP a value outside the list.
    return branco;
  }
  // E is deduced from branco, and the position found becomes its ordinal: "3" in kTpCaepf is at
  // position 3, which is tcSeguradoEspecial. Here ok is left to the lookup.
  return static_cast<E>(StrToEnumeradoIndice(ok, texto, lista));
}

// For the types whose first value, not informed, is written as nothing
// although its code "0" still reads.
template <typename E, std::size_t N>
std::string ParaTextoSemOPrimeiro(E valor, const std::array<std::string_view, N>& lista) {
  // Tests the ordinal, not a name, so the value for not informed must stay first in the enum. With
  // kTpCaepf, ordinal 0 gives an empty string and ordinal 3 gives "3". A text "0" that was read in
  // is therefore written back as nothing.
  return Ordinal(valor) == 0 ? std::string() : EnumeradoIndiceToStr(valor, lista);
}

}  // namespace

// ======== header, registration and employer codes ========

VERO_PAR(tpProcEmi, ProcEmiESocial, peAplicGovMovelDomestico, "1", "2", "3", "4", "8", "9", "22")
VERO_PAR(tpTpInsc, TpInsc, tiCEI, "1", "2", "3", "4", "5", "6")
VERO_PAR(tpIndRetificacao, IndRetif, ireRetificacao, "1", "2")
VERO_PAR(tpIndApuracao, IndApuracao, iapuAnual, "1", "2")
VERO_DO_TEXTO(tpModoLancamento, ModoLancamento, mlExclusao, "inclusao", "alteracao", "exclusao")
VERO_LISTA(tpSimNao, SimNao, tpNao, "S", "N")
VERO_PAR(tpSimNaoFacultativo, SimNaoFacultativo, snfNao, "", "S", "N")
VERO_PARA_TEXTO(tpSimFacultativo, SimFacultativo, sfSim, "", "S")
VERO_PAR(tpClassTrib, ClassTrib, ct99, "00", "01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "13", "14",
         "21", "22", "60", "70", "80", "85", "99")
VERO_PAR(tpIndCoop, IndCoop, icOutrasCooperativas, "0", "1", "2", "3")
VERO_PAR(tpIndConstr, IndConstr, iconConstrutora, "0", "1")
VERO_PAR(tpIndDesFolha, IndDesFolha, idfMunicipioEnquadrado, "0", "1", "2")
VERO_PAR(tpIndOptRegEletron, IndOptRegEletron, iorOptou, "0", "1")
// icpNenhum has no code of its own.
VERO_LISTA(tpIndOpcCP, IndOpcCP, icpFolhaPagamento, "1", "2")
VERO_PAR(tpAliqRat, AliqRat, arat3, "1", "2", "3")
VERO_PAR(tpTpProc, TpProc, tpFAP, "1", "2", "3", "4")
VERO_PAR(tpIndAcordoIsenMulta, IndAcordoIsenMulta, iaimComAcordo, "0", "1")
VERO_PAR(tpIndSubstPatr, IndSubstPatr, ispParcialmenteSubstituida, "0", "1", "2")
VERO_LISTA(tpTpCaepf, TpCaepf, tcSeguradoEspecial, "0", "1", "2", "3")
VERO_LISTA(tpIndSubstPatrObra, IndSubstPatrObra, ispoNaoSubstituida, "0", "1", "2")
VERO_PAR(tpTpInscContratante, TpInscContrat, ticCPF, "1", "2")
VERO_PAR(tpTpInscProprietario, TpInscProp, tipCPF, "1", "2")
VERO_PAR(tpTpRubr, TpRubr, trInformativaDedutora, "1", "2", "3", "4")

VERO_CONV_PARA_TEXTO(tpSimNao, SimNao)
tpSimNao StrToSimNao(bool& ok, std::string_view texto) {
  // Blank counts as a successful tpNao, so the caller cannot tell an absent answer from "N", and
  // ToStr later writes "N" for both. Where that difference matters, tpSimNaoFacultativo keeps it
  // with a "" code of its own.
  return DoTextoOuBranco(ok, texto, kSimNao, tpSimNao::tpNao);
}

// Written by hand, not with VERO_PAR, because one value of the enum has no entry in the list.
std::string IndOpcCPToStr(tpIndOpcCP valor) {
  // icpNenhum must be filtered out before the lookup, since kIndOpcCP has just two entries and
  // neither belongs to it.
  return valor == tpIndOpcCP::icpNenhum ? std::string() : EnumeradoIndiceToStr(valor, kIndOpcCP);
}
// Mirrors IndOpcCPToStr: the empty string written for icpNenhum reads back as icpNenhum.
tpIndOpcCP StrToIndOpcCP(bool& ok, std::string_view texto) {
  // Only blank leads to icpNenhum here. The list has no "0", unlike those of TpCaepf and
  // IndSubstPatrObra.
  return DoTextoOuBranco(ok, texto, kIndOpcCP, tpIndOpcCP::icpNenhum);
}

// VERO_PAR would not do here, as it would write "0" for the first value where this writes nothing.
std::string TpCaepfToStr(tpTpCaepf valor) { return ParaTextoSemOPrimeiro(valor, kTpCaepf); }
// Accepts two spellings of not informed, blank and "0", although TpCaepfToStr produces only the
// blank one.
tpTpCaepf StrToTpCaepf(bool& ok, std::string_view texto) {
  // tcNenhum has to be the enum's first value, the one written as nothing, or a value would change
  // when written and read back.
  return DoTextoOuBranco(ok, texto, kTpCaepf, tpTpCaepf::tcNenhum);
}
// Differs on purpose from IndSubstPatrToStr, whose similar list "0", "1", "2" does write "0" for
// its first value. The two are not interchangeable.
std::string IndSubstPatrObraToStr(tpIndSubstPatrObra valor) { return ParaTextoSemOPrimeiro(valor, kIndSubstPatrObra); }
// "1" and "2" go through the list, and "0" finds the first position.
tpIndSubstPatrObra StrToIndSubstPatrObra(bool& ok, std::string_view texto) {
  // Blank gives ispoNenhum with ok true, so an absent field is not reported as an error.
  return DoTextoOuBranco(ok, texto, kIndSubstPatrObra, tpIndSubstPatrObra::ispoNenhum);
}

// ======== worker, contract and working-time codes ========

VERO_PAR(tpTpPlanRP, TpPlanRP, prpNenhum, "0", "1", "2", "3", "")
VERO_PAR(tpTpRegTrab, TpRegTrab, trtEstatutario, "0", "1", "2")
VERO_PAR(tpTpRegPrev, TpRegPrev, rpExterior, "0", "1", "2", "3")
VERO_PAR(tpTpRegPrevTSV, TpRegPrevTSV, rptExterior, "0", "1", "2", "3")
VERO_PAR(tpIndAdmissao, IndAdmissao, iadDecisaoJudicial, "1", "2", "3")
VERO_PAR(tpTpAdmissao, TpAdmissao, tadm7, "1", "2", "3", "4", "5", "6", "7")
VERO_PAR(tpTpRegJor, TpRegJor, rjTeletrabalho, "1", "2", "3", "4")
VERO_PAR(tpNatAtividade, NatAtividade, navRural, "0", "1", "2")
VERO_DO_TEXTO(tpOpcFGTS, OpcFGTS, ofNaoOptante, "1", "2")
VERO_DO_TEXTO(tpIndProvim, IndProvim, ipv2, "1", "2")
VERO_PAR(tpTpProv, TpProv, tpv99, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "99")
VERO_PAR(tpUndSalFixo, UndSalFixo, usfNaoAplicavel, "1", "2", "3", "4", "5", "6", "7")
VERO_PAR(tpTpContr, TpContr, tpc4, "1", "2", "3", "4")
VERO_PAR(tpTpJornada, TpJornada, tj9, "1", "2", "3", "4", "5", "6", "7", "9")
VERO_DO_TEXTO(tpTpDia, Dia, diVariavel, "1", "2", "3", "4", "5", "6", "7", "8")
VERO_PAR(tpTmpParc, TmpParc, tmpNenhum, "0", "1", "2", "3", "")
VERO_PAR(tpNatEstagio, NatEstagio, neNaoObrigatorio, "O", "N")
VERO_PAR(tpNivEstagio, NivEstagio, nv9, "1", "2", "3", "4", "8", "9")
VERO_PAR(tpTpDep, TpDep, tdepNenhum, "01", "02", "03", "04", "06", "07", "09", "10", "11", "12", "99", "")
VERO_DO_TEXTO(tpCategoriaCnh, CategoriaCnh, ccAE, "A", "B", "C", "D", "E", "AB", "AC", "AD", "AE")
VERO_DO_TEXTO(tpClassTrabEstrang, ClassTrabEstrang, cte99, "01", "02", "03", "04", "05", "06", "07", "08", "09",
              "10", "11", "12", "99")
VERO_PAR(tpTmpResid, TmpResid, tmrDeterminado, "0", "1", "2")
VERO_PAR(tpCondIng, CondIng, cing7, "0", "1", "2", "3", "4", "5", "6", "7")
VERO_PAR(tpIndAprend, IndAprend, iapContratacaoIndireta, "1", "2")
VERO_PAR(tpAcumCargo, AcumCargo, acTecnicoCientifico, "1", "2", "3", "4")
VERO_PAR(tpContagemEsp, ContagemEsp, cesp4, "1", "2", "3", "4")
VERO_PAR(tpInfOnus, InfOnus, ioAmbos, "1", "2", "3")
VERO_PAR(tpInfOnusRemun, InfOnusRemun, ior3, "1", "2", "3")

const std::array<int, 28> kCategoriasTSV = {201, 202, 304, 305, 308, 311, 313, 401, 410, 501, 701, 711, 712, 721,
                                            722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904};

// True when the category is one of the 28 listed: 721 is, 720 is not. No static_assert guards this
// array. If a number is removed and the size stays 28, the free place is filled with 0 and
// category 0 starts to match. An added number needs a larger size.
bool EhCategoriaTSV(int categoria) {
  // A linear search, so the numbers need not stay sorted. An unlisted number, zero and negatives
  // included, reaches end() and gives false.
  return std::find(kCategoriasTSV.begin(), kCategoriasTSV.end(), categoria) != kCategoriasTSV.end();
}

// ======== remuneration, income-tax, production and benefit codes ========

VERO_PAR(tpCodIncCP, CodIncCP, cicIncidExclusivaEmpregadorSalMaternidade13oSalario, "00", "01", "11", "12", "13",
         "14", "15", "16", "21", "22", "23", "24", "25", "26", "31", "32", "34", "35", "51", "61", "91", "92", "93",
         "94", "95", "96", "97", "98")
VERO_PAR(tpCodIncIRRF, CodIncIRRF, ciiCompensacaoJudicialAnosAnteriores,
         "00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35", "41", "42", "43", "44",
         "46", "47", "48", "51", "52", "53", "54", "55", "61", "62", "63", "64", "65", "66", "67", "68", "70",
         "71", "72", "73", "74", "75", "76", "77", "78", "79", "81", "82", "83", "91", "92", "93", "94", "95",
         "700", "701", "702", "703", "704",
         "9011", "9012", "9013", "9014", "9031", "9032", "9033", "9034", "9831", "9832", "9833", "9834",
         "9041", "9042", "9043", "9046", "9047", "9048", "9051", "9052", "9053", "9054",
         "9061", "9062", "9063", "9064", "9065", "9066", "9067", "9082", "9083")
VERO_PAR(tpCodIncFGTS, CodIncFGTS, cdfIncidenciadecisaoJudicial, "00", "11", "12", "21", "31", "91", "92", "93")
VERO_PAR(tpCodIncCPRP, CodIncCPRP, cicpNenhum, "00", "11", "12", "31", "32", "91", "92", "99")
VERO_PAR(tpCodIncPISPASEP, CodIncPisPasep, ciPISPASEPNenhum, "00", "11", "12", "91", "92", "99")
VERO_PAR(tpIndApurIR, IndApurIR, iaiSituacaoEspecial, "", "0", "1")
VERO_PAR(tpIndMV, IndMV, imvSemRetencao, "1", "2", "3")
VERO_PAR(tpIndSimples, IndSimples, idsSubstituidaConcomitante, "0", "1", "2", "3")
VERO_PAR(tpTpAcConv, TpAcConv, tacJ, "A", "B", "C", "D", "E", "F", "G", "H", "I", "J")
VERO_PAR(tpTpPgto, TpPgto, tpg5, "1", "2", "3", "4", "5")
VERO_PAR(tpIndNIF, IndNIF, inifNaoExigido, "1", "2", "3")
VERO_PAR(tpTpProcRRA, TpProcRRA, tprraJudicial, "1", "2")
VERO_PAR(tpTpProcRet, TpProcRet, tprJudicial, "1", "2")
VERO_PAR(tpTpPrev, TpPrev, tprvFunpresp, "1", "2", "3")
VERO_PAR(tpIndTpDeducao, IndTpDeducao, itd7, "1", "2", "3", "4", "5", "7")
VERO_PAR(tpIndTpDeducaoProcesso, IndTpDeducaoProcesso, itdp7, "1", "5", "7")
VERO_PARA_TEXTO(tpRelDep, RelDep, rd99, "01", "02", "03", "04", "05", "06", "07", "99")
VERO_PAR(tpIndAquis, IndAquis, iaq6, "1", "2", "3", "4", "5", "6")
VERO_PAR(tpIndComerc, IndComerc, icm9, "2", "3", "7", "8", "9")
VERO_DO_TEXTO(tpPercTransf, PercTransf, pt5, "1", "2", "3", "4", "5")
VERO_DO_TEXTO(tpIndSitBenef, IndSitBenef, isb3, "0", "1", "2", "3")
VERO_PAR(tpMtvSuspensao, MtvSuspensao, ms99, "00", "01", "99")
VERO_TIPADO_DO_TEXTO(tpPensaoAlim, PensaoAlim, "tpPensaoAlim", paNenhum, "0", "1", "2", "3", "")
VERO_TIPADO(tpTpPenMorte, TpPenMorte, "tpTpPenMorte", pmTemporaria, "", "1", "2")
VERO_TIPADO(tpSitHomolog, SitHomolog, "TpSitHomolog", tshNaoRequerHomologacao, "", "0", "1", "2")
VERO_TIPADO(tpTPDepInst, TpDepInst, "TpDepInst", tdiAgregadoEOutros, "", "01", "02", "03", "04", "05", "06", "07",
            "08", "09", "10", "11", "12", "13", "14", "15", "16", "17", "99")
VERO_TIPADO(tpMotCessBenef, MotCessBenef, "tpMotCessBenef", tmcbRevisaoReformaMilitar, "", "01", "02", "03", "04",
            "05", "06", "07", "08", "09", "10", "11", "12")
VERO_TIPADO_DO_TEXTO(TtpValorPisPasep, TpValorPisPasep, "TtpValorPisPasep", tpvIncidenciaSuspensaPISPASEP, "11",
                     "91")
VERO_TIPADO(TtpDesc, TpDesc, "TtpDesc", tpdeConsignado, "", "1")

// ======== health, safety, leave and training codes ========

VERO_PAR(tpTpExameOcup, TpExameOcup, teoDemissional, "0", "1", "2", "3", "4", "9")
VERO_PAR(tpResAso, ResAso, raInapto, "1", "2")
VERO_PAR(tpOrdExame, OrdExame, oeSequencial, "1", "2")
VERO_PAR(tpIndResult, IndResult, irAgravamento, "1", "2", "3", "4")
VERO_PAR(tpTpCat, TpCat, tcatComunicacaoObito, "1", "2", "3")
VERO_PAR(tpIniciatCAT, IniciatCAT, icatDeterminacaoOrgaoPublico, "1", "2", "3")
VERO_PAR(tpLateralidade, Lateralidade, latAmbas, "0", "1", "2", "3")
VERO_PAR(tpTpLocal, TpLocal, tlOutros, "1", "2", "3", "4", "5", "6", "9")
VERO_PAR(tpTpAcidTransito, TpAcidTransito, tat4, "1", "2", "3", "4")
VERO_PAR(tpGrauExp, GrauExp, geAposentadoria25, "1", "2", "3", "4")
VERO_PAR(tpTpAval, TpAval, tavQualitativo, "1", "2")
VERO_PAR(tpUtilizEPC, UtilizEPC, uEPCUtilizado, "0", "1", "2")
VERO_PAR(tpUtilizEPI, UtilizEPI, uEPIUtilizado, "0", "1", "2")
VERO_PAR(tpLocalAmb, LocalAmb, lamb3, "1", "2", "3")
VERO_PAR(tpCodMotAfast, CodMotAfast, mtv45, "01", "03", "05", "06", "07", "08", "10", "11", "12", "13", "14", "15",
         "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "33", "34",
         "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45")
VERO_PAR(tpModTreiCap, ModTreiCap, mtcSemipresencial, "1", "2", "3")
VERO_PAR(tpTpTreiCap, TpTreiCap, ttc5, "1", "2", "3", "4", "5")
VERO_PAR(tpTpProf, TpProf, tpfSemVinculo, "1", "2")
VERO_PAR(tpNacProf, NacProf, npEstrangeiro, "1", "2")
VERO_TIPADO(tpIdeOC, IdeOC, "tpIdeOC", idOutros, "0", "1", "2", "3", "4", "9")

// ======== process and termination codes ========

VERO_PAR(tpIndMatProc, IndMatProc, imp99, "1", "2", "3", "4", "5", "6", "7", "8", "99")
VERO_PAR(tpIndSusp, IndSusp, isu92, "01", "02", "03", "04", "05", "08", "09", "10", "11", "12", "13", "14", "90",
         "92")
VERO_PAR(tpExtDecisao, ExtDecisao, edContribPatronaisSegurados, "1", "2")
VERO_PAR(tpIndAutoria, IndAutoria, iauTerceiros, "1", "2")
VERO_PAR(tpTpTrib, TpTrib, ttContribSindical, "1", "2", "3", "4")
VERO_PAR(tpTpReint, TpReint, tri9, "1", "2", "3", "4", "5", "6", "9")
VERO_DO_TEXTO(tpIndCumprParc, IndCumprParc, icprAvisoIndenizado, "0", "1", "2", "3", "4")
VERO_PAR(tpIndRemun, IndRemun, irm3, "0", "1", "2", "3")
VERO_PAR(tpTpCCP, TpCCP, tccpNINTER, "1", "2", "3")
VERO_PAR(tpOrigem, Origem, orDemandaCCPNinter, "1", "2")
VERO_PAR(tpTpContrProcesso, TpContrProcesso, tcp9, "1", "2", "3", "4", "5", "6", "7", "8", "9")
VERO_PAR(tpRepercProc, RepercProc, rpr2, "1", "2")
VERO_PARA_TEXTO(tpIndReperc, IndReperc, irp5, "1", "2", "3", "4", "5")
VERO_PAR(tpPensAlimProcesso, PensAlimProcesso, papPercentualEValor, "0", "1", "2", "3")

}  // namespace vero::documents::vkesConversaoeSocial
