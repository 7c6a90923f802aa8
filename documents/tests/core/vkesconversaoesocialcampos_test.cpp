/*
 * Checks the converters between the field enums of the eSocial layouts and their text codes. Each
 * enum becomes a table row holding its converters, wrapped to work on plain ordinals, and its
 * codes in declaration order, so a few shared helpers can test very different types. One table
 * covers the readers that report through an ok flag and fall back to the first value; a second
 * covers those that raise EVozuException. Macros build the rows from the converters' naming
 * pattern. Separate tests then handle readers that accept blank text, codes that do not survive a
 * round trip, selected named values and the list of worker categories.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "documents/core/ConversaoEnumerado.h"
#include "documents/core/vkesConversaoeSocial.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::vkesConversaoeSocial {
namespace {

// One type's converters seen through ordinals, with the layout's codes in
// declaration order (entry i is the code of ordinal i).
struct TPar {
  // The enum's name as text, taken from the macro argument and used only to label failures.
  const char* Tipo;
  std::function<std::string(int)> ParaTexto;            // empty: the type is only read
  std::function<int(bool&, std::string_view)> DoTexto;  // empty: the type is only written
  // The position is the ordinal, so for tpProcEmi "22" stands at index 6. An empty entry is a code
  // like the others and may sit anywhere: first in tpSimNaoFacultativo, last in tpIndOpcCP.
  std::vector<std::string> Codigos;
};

// Pastes the converter's name together: VERO_T(tpTpInsc, TpInsc) calls TpInscToStr on the ordinal
// cast to tpTpInsc. The type and the name are separate arguments because they do not always match,
// as with tpTpDia and Dia.
#define VERO_T(Tipo, Nome) [](int v) { return Nome##ToStr(static_cast<Tipo>(v)); }
// The counterpart for reading: it calls StrToTpInsc, passes the flag through and turns the
// resulting enum into its ordinal, so that all rows share one function type.
#define VERO_D(Tipo, Nome) [](bool& ok, std::string_view t) { return static_cast<int>(Ordinal(StrTo##Nome(ok, t))); }
// For types with both directions. The codes after the name fill the vector in the order written,
// which therefore has to be the enum's declaration order.
#define PAR(Tipo, Nome, ...) TPar{#Tipo, VERO_T(Tipo, Nome), VERO_D(Tipo, Nome), {__VA_ARGS__}}
// The nullptr leaves DoTexto empty. Calling an empty std::function throws, so the helpers test it
// before use.
#define PARA_TEXTO(Tipo, Nome, ...) TPar{#Tipo, VERO_T(Tipo, Nome), nullptr, {__VA_ARGS__}}
#define DO_TEXTO(Tipo, Nome, ...) TPar{#Tipo, nullptr, VERO_D(Tipo, Nome), {__VA_ARGS__}}

// The table is built on the first call and shared by both tests that walk it. Lists follow the
// enum and not numeric order: in tpCodIncIRRF "9831" stands before "9041". Gaps are deliberate
// entries of the layout tables, such as the absent "05" and "08" in tpTpDep. A new enumerator
// needs its code at the same position, otherwise the codes after it are compared with the wrong
// ordinals.
const std::vector<TPar>& Pares() {
  static const std::vector<TPar> pares = {
      // header, registration and employer
      PAR(tpProcEmi, ProcEmiESocial, "1", "2", "3", "4", "8", "9", "22"),
      PAR(tpTpInsc, TpInsc, "1", "2", "3", "4", "5", "6"),
      PAR(tpIndRetificacao, IndRetif, "1", "2"),
      PAR(tpIndApuracao, IndApuracao, "1", "2"),
      DO_TEXTO(tpModoLancamento, ModoLancamento, "inclusao", "alteracao", "exclusao"),
      PAR(tpSimNao, SimNao, "S", "N"),
      PAR(tpSimNaoFacultativo, SimNaoFacultativo, "", "S", "N"),
      PARA_TEXTO(tpSimFacultativo, SimFacultativo, "", "S"),
      PAR(tpClassTrib, ClassTrib, "00", "01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "13", "14",
          "21", "22", "60", "70", "80", "85", "99"),
      PAR(tpIndCoop, IndCoop, "0", "1", "2", "3"),
      PAR(tpIndConstr, IndConstr, "0", "1"),
      PAR(tpIndDesFolha, IndDesFolha, "0", "1", "2"),
      PAR(tpIndOptRegEletron, IndOptRegEletron, "0", "1"),
      PAR(tpIndOpcCP, IndOpcCP, "1", "2", ""),
      PAR(tpAliqRat, AliqRat, "1", "2", "3"),
      PAR(tpTpProc, TpProc, "1", "2", "3", "4"),
      PAR(tpIndAcordoIsenMulta, IndAcordoIsenMulta, "0", "1"),
      PAR(tpIndSubstPatr, IndSubstPatr, "0", "1", "2"),
      PAR(tpTpInscContratante, TpInscContrat, "1", "2"),
      PAR(tpTpInscProprietario, TpInscProp, "1", "2"),
      PAR(tpTpRubr, TpRubr, "1", "2", "3", "4"),
      // worker, contract and working time
      PAR(tpTpPlanRP, TpPlanRP, "0", "1", "2", "3", ""),
      PAR(tpTpRegTrab, TpRegTrab, "0", "1", "2"),
      PAR(tpTpRegPrev, TpRegPrev, "0", "1", "2", "3"),
      PAR(tpTpRegPrevTSV, TpRegPrevTSV, "0", "1", "2", "3"),
      PAR(tpIndAdmissao, IndAdmissao, "1", "2", "3"),
      PAR(tpTpAdmissao, TpAdmissao, "1", "2", "3", "4", "5", "6", "7"),
      PAR(tpTpRegJor, TpRegJor, "1", "2", "3", "4"),
      PAR(tpNatAtividade, NatAtividade, "0", "1", "2"),
      DO_TEXTO(tpOpcFGTS, OpcFGTS, "1", "2"),
      DO_TEXTO(tpIndProvim, IndProvim, "1", "2"),
      PAR(tpTpProv, TpProv, "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "99"),
      PAR(tpUndSalFixo, UndSalFixo, "1", "2", "3", "4", "5", "6", "7"),
      PAR(tpTpContr, TpContr, "1", "2", "3", "4"),
      PAR(tpTpJornada, TpJornada, "1", "2", "3", "4", "5", "6", "7", "9"),
      DO_TEXTO(tpTpDia, Dia, "1", "2", "3", "4", "5", "6", "7", "8"),
      PAR(tpTmpParc, TmpParc, "0", "1", "2", "3", ""),
      PAR(tpNatEstagio, NatEstagio, "O", "N"),
      PAR(tpNivEstagio, NivEstagio, "1", "2", "3", "4", "8", "9"),
      PAR(tpTpDep, TpDep, "01", "02", "03", "04", "06", "07", "09", "10", "11", "12", "99", ""),
      DO_TEXTO(tpCategoriaCnh, CategoriaCnh, "A", "B", "C", "D", "E", "AB", "AC", "AD", "AE"),
      DO_TEXTO(tpClassTrabEstrang, ClassTrabEstrang, "01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
               "11", "12", "99"),
      PAR(tpTmpResid, TmpResid, "0", "1", "2"),
      PAR(tpCondIng, CondIng, "0", "1", "2", "3", "4", "5", "6", "7"),
      PAR(tpIndAprend, IndAprend, "1", "2"),
      PAR(tpAcumCargo, AcumCargo, "1", "2", "3", "4"),
      PAR(tpContagemEsp, ContagemEsp, "1", "2", "3", "4"),
      PAR(tpInfOnus, InfOnus, "1", "2", "3"),
      PAR(tpInfOnusRemun, InfOnusRemun, "1", "2", "3"),
      // remuneration, income tax, production and benefits
      PAR(tpCodIncCP, CodIncCP, "00", "01", "11", "12", "13", "14", "15", "16", "21", "22", "23", "24", "25", "26",
          "31", "32", "34", "35", "51", "61", "91", "92", "93", "94", "95", "96", "97", "98"),
      PAR(tpCodIncIRRF, CodIncIRRF, "00", "01", "09", "11", "12", "13", "14", "15", "31", "32", "33", "34", "35",
          "41", "42", "43", "44", "46", "47", "48", "51", "52", "53", "54", "55", "61", "62", "63", "64", "65",
          "66", "67", "68", "70", "71", "72", "73", "74", "75", "76", "77", "78", "79", "81", "82", "83", "91",
          "92", "93", "94", "95", "700", "701", "702", "703", "704", "9011", "9012", "9013", "9014", "9031",
          "9032", "9033", "9034", "9831", "9832", "9833", "9834", "9041", "9042", "9043", "9046", "9047", "9048",
          "9051", "9052", "9053", "9054", "9061", "9062", "9063", "9064", "9065", "9066", "9067", "9082", "9083"),
      PAR(tpCodIncFGTS, CodIncFGTS, "00", "11", "12", "21", "31", "91", "92", "93"),
      PAR(tpCodIncCPRP, CodIncCPRP, "00", "11", "12", "31", "32", "91", "92", "99"),
      PAR(tpCodIncPISPASEP, CodIncPisPasep, "00", "11", "12", "91", "92", "99"),
      PAR(tpIndApurIR, IndApurIR, "", "0", "1"),
      PAR(tpIndMV, IndMV, "1", "2", "3"),
      PAR(tpIndSimples, IndSimples, "0", "1", "2", "3"),
      PAR(tpTpAcConv, TpAcConv, "A", "B", "C", "D", "E", "F", "G", "H", "I", "J"),
      PAR(tpTpPgto, TpPgto, "1", "2", "3", "4", "5"),
      PAR(tpIndNIF, IndNIF, "1", "2", "3"),
      PAR(tpTpProcRRA, TpProcRRA, "1", "2"),
      PAR(tpTpProcRet, TpProcRet, "1", "2"),
      PAR(tpTpPrev, TpPrev, "1", "2", "3"),
      PAR(tpIndTpDeducao, IndTpDeducao, "1", "2", "3", "4", "5", "7"),
      PAR(tpIndTpDeducaoProcesso, IndTpDeducaoProcesso, "1", "5", "7"),
      PARA_TEXTO(tpRelDep, RelDep, "01", "02", "03", "04", "05", "06", "07", "99"),
      PAR(tpIndAquis, IndAquis, "1", "2", "3", "4", "5", "6"),
      PAR(tpIndComerc, IndComerc, "2", "3", "7", "8", "9"),
      DO_TEXTO(tpPercTransf, PercTransf, "1", "2", "3", "4", "5"),
      DO_TEXTO(tpIndSitBenef, IndSitBenef, "0", "1", "2", "3"),
      PAR(tpMtvSuspensao, MtvSuspensao, "00", "01", "99"),
      // health, safety, leave and training
      PAR(tpTpExameOcup, TpExameOcup, "0", "1", "2", "3", "4", "9"),
      PAR(tpResAso, ResAso, "1", "2"),
      PAR(tpOrdExame, OrdExame, "1", "2"),
      PAR(tpIndResult, IndResult, "1", "2", "3", "4"),
      PAR(tpTpCat, TpCat, "1", "2", "3"),
      PAR(tpIniciatCAT, IniciatCAT, "1", "2", "3"),
      PAR(tpLateralidade, Lateralidade, "0", "1", "2", "3"),
      PAR(tpTpLocal, TpLocal, "1", "2", "3", "4", "5", "6", "9"),
      PAR(tpTpAcidTransito, TpAcidTransito, "1", "2", "3", "4"),
      PAR(tpGrauExp, GrauExp, "1", "2", "3", "4"),
      PAR(tpTpAval, TpAval, "1", "2"),
      PAR(tpUtilizEPC, UtilizEPC, "0", "1", "2"),
      PAR(tpUtilizEPI, UtilizEPI, "0", "1", "2"),
      PAR(tpLocalAmb, LocalAmb, "1", "2", "3"),
      PAR(tpCodMotAfast, CodMotAfast, "01", "03", "05", "06", "07", "08", "10", "11", "12", "13", "14", "15", "16",
          "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31", "33", "34",
          "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45"),
      PAR(tpModTreiCap, ModTreiCap, "1", "2", "3"),
      PAR(tpTpTreiCap, TpTreiCap, "1", "2", "3", "4", "5"),
      PAR(tpTpProf, TpProf, "1", "2"),
      PAR(tpNacProf, NacProf, "1", "2"),
      // processes and termination
      PAR(tpIndMatProc, IndMatProc, "1", "2", "3", "4", "5", "6", "7", "8", "99"),
      PAR(tpIndSusp, IndSusp, "01", "02", "03", "04", "05", "08", "09", "10", "11", "12", "13", "14", "90", "92"),
      PAR(tpExtDecisao, ExtDecisao, "1", "2"),
      PAR(tpIndAutoria, IndAutoria, "1", "2"),
      PAR(tpTpTrib, TpTrib, "1", "2", "3", "4"),
      PAR(tpTpReint, TpReint, "1", "2", "3", "4", "5", "6", "9"),
      DO_TEXTO(tpIndCumprParc, IndCumprParc, "0", "1", "2", "3", "4"),
      PAR(tpIndRemun, IndRemun, "0", "1", "2", "3"),
      PAR(tpTpCCP, TpCCP, "1", "2", "3"),
      PAR(tpOrigem, Origem, "1", "2"),
      PAR(tpTpContrProcesso, TpContrProcesso, "1", "2", "3", "4", "5", "6", "7", "8", "9"),
      PAR(tpRepercProc, RepercProc, "1", "2"),
      PARA_TEXTO(tpIndReperc, IndReperc, "1", "2", "3", "4", "5"),
      PAR(tpPensAlimProcesso, PensAlimProcesso, "0", "1", "2", "3"),
  };
  return pares;
}

// Walks the codes by ordinal, writing and then reading each one in the directions the type has.
// Two equal codes in one list could not both pass, since the reader returns a single ordinal for a
// given text.
void CodigosNosDoisSentidos(const TPar& p) {
  for (std::size_t i = 0; i < p.Codigos.size(); ++i) {
    const std::string& codigo = p.Codigos[i];
    if (p.ParaTexto) {
      EXPECT_EQ(p.ParaTexto(static_cast<int>(i)), codigo) << "ordinal " << i;
    }
    // For a type that is only written, the row ends here; going on would call an empty function.
    if (!p.DoTexto) continue;
    bool ok = false;
    EXPECT_EQ(p.DoTexto(ok, codigo), static_cast<int>(i)) << "[" << codigo << "]";
    EXPECT_TRUE(ok) << "[" << codigo << "]";
    // Digits have no lower case, so for numeric codes this equals the original and the second read
    // is skipped. It matters for lists such as tpCategoriaCnh, where "ab" must read like "AB".
    const std::string minusculo = vero::rtl::LowerCase(codigo);
    if (minusculo != codigo) {
      // Reset because the read above left it true; without this the check on the lower-case text
      // would prove nothing.
      ok = false;
      EXPECT_EQ(p.DoTexto(ok, minusculo), static_cast<int>(i)) << "[" << minusculo << "]";  // case ignored
      EXPECT_TRUE(ok);
    }
  }
}

// Builds texts close to the real codes and expects ordinal 0 with the flag cleared. The row must
// have a reader; the calling test filters out the types that are only written.
void DesconhecidoDaOPrimeiro(const TPar& p) {
  std::vector<std::string> recusados = {"?", "100000"};
  // Empty codes are left out: doubled they are still empty, and with a blank added they become a
  // blank text, which some readers accept, as StrToIndOpcCP does.
  for (const auto& codigo : p.Codigos)
    if (!codigo.empty()) {
      recusados.push_back(" " + codigo);  // nothing trimmed
      recusados.push_back(codigo + " ");
      // From "2" this makes "22", which catches a reader that matches only the beginning of the
      // text.
      recusados.push_back(codigo + codigo);  // whole texts only
    }
  for (const auto& texto : recusados) {
    bool codigo = false;  // "1" + "1" is a code of some lists
    // Some generated texts are real codes: in tpTpProv "1" doubled is "11", which is listed. They
    // are dropped with a comparison that ignores case, as the readers themselves do.
    for (const auto& c : p.Codigos) codigo |= vero::rtl::SameText(c, texto);
    if (codigo) continue;
    bool ok = true;
    // Ordinal 0 is often a meaningful value, for example tpSim in tpSimNao, so the result alone
    // cannot show that the text was refused. The flag starts true to prove that the reader clears
    // it.
    EXPECT_EQ(p.DoTexto(ok, texto), 0) << "[" << texto << "]";
    EXPECT_FALSE(ok) << "[" << texto << "]";
  }
}

TEST(eSocialCampos, EveryCodeBothWays) {
  for (const auto& p : Pares()) {
    // The same helper lines serve all the types, so without the trace a failure would not say
    // which type it belongs to.
    SCOPED_TRACE(p.Tipo);
    CodigosNosDoisSentidos(p);
  }
}

TEST(eSocialCampos, UnknownTextGivesTheFirstValueWithoutRaising) {
  for (const auto& p : Pares())
    if (p.DoTexto) {
      SCOPED_TRACE(p.Tipo);
      DesconhecidoDaOPrimeiro(p);
    }
}

// ---- exact readers ----

struct TTipado {
  const char* Tipo;
  // Kept apart from Tipo because the message does not always spell the enum's name: tpSitHomolog
  // is reported as "TpSitHomolog" and tpTPDepInst as "TpDepInst". It cannot be taken from the
  // macro's type argument.
  const char* NomeNaMensagem;
  std::function<std::string(int)> ParaTexto;  // empty: the type is only read
  // Has no flag: text outside the list raises, so a returned ordinal always stands for a
  // recognised code.
  std::function<int(std::string_view)> DoTexto;
  std::vector<std::string> Codigos;
};

// Like VERO_D but for readers that take only the text; an exception passes through the lambda to
// the helper that called it.
#define VERO_DT(Tipo, Nome) [](std::string_view t) { return static_cast<int>(Ordinal(StrTo##Nome(t))); }
// Reuses VERO_T for writing, since the writers of both tables have the same shape. The message
// name is a separate argument, for the reason given at the field.
#define TIPADO(Tipo, Nome, mensagem, ...) TTipado{#Tipo, mensagem, VERO_T(Tipo, Nome), VERO_DT(Tipo, Nome), {__VA_ARGS__}}
#define TIPADO_DO_TEXTO(Tipo, Nome, mensagem, ...) TTipado{#Tipo, mensagem, nullptr, VERO_DT(Tipo, Nome), {__VA_ARGS__}}

// Whether empty text is accepted depends on the list: tpPensaoAlim has an empty code at the end
// and tpTpPenMorte at the start, while tpIdeOC has none and must raise on it.
const std::vector<TTipado>& Tipados() {
  static const std::vector<TTipado> tipados = {
      TIPADO_DO_TEXTO(tpPensaoAlim, PensaoAlim, "tpPensaoAlim", "0", "1", "2", "3", ""),
      TIPADO(tpTpPenMorte, TpPenMorte, "tpTpPenMorte", "", "1", "2"),
      TIPADO(tpSitHomolog, SitHomolog, "TpSitHomolog", "", "0", "1", "2"),
      TIPADO(tpTPDepInst, TpDepInst, "TpDepInst", "", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
             "11", "12", "13", "14", "15", "16", "17", "99"),
      TIPADO(tpMotCessBenef, MotCessBenef, "tpMotCessBenef", "", "01", "02", "03", "04", "05", "06", "07", "08",
             "09", "10", "11", "12"),
      TIPADO_DO_TEXTO(TtpValorPisPasep, TpValorPisPasep, "TtpValorPisPasep", "11", "91"),
      TIPADO(TtpDesc, TpDesc, "TtpDesc", "", "1"),
      TIPADO(tpIdeOC, IdeOC, "tpIdeOC", "0", "1", "2", "3", "4", "9"),
  };
  return tipados;
}

// There is no pass in lower case, because the codes here are digits or empty. A code that is
// wrongly refused raises out of this helper and ends the test, with the trace naming the type.
void CodigosExatosNosDoisSentidos(const TTipado& t) {
  for (std::size_t i = 0; i < t.Codigos.size(); ++i) {
    if (t.ParaTexto) {
      EXPECT_EQ(t.ParaTexto(static_cast<int>(i)), t.Codigos[i]) << "ordinal " << i;
    }
    EXPECT_EQ(t.DoTexto(t.Codigos[i]), static_cast<int>(i)) << "[" << t.Codigos[i] << "]";
  }
}

void OutroTextoLevantaErro(const TTipado& t) {
  // Texts that no list contains. "%s" also checks that the refused text reaches the message
  // unchanged instead of being used as a format.
  std::vector<std::string> recusados = {"x", "100", "%s"};
  // Becomes true when the list contains an empty code; in that case empty text is valid and must
  // not be among the refused ones.
  bool temVazio = false;
  for (const auto& codigo : t.Codigos) {
    temVazio |= codigo.empty();
    if (codigo.empty()) continue;
    recusados.push_back(" " + codigo);
    recusados.push_back(codigo + " ");
    // From "1" this makes "01", which tpIdeOC must refuse even though both would be the same
    // number.
    recusados.push_back("0" + codigo);  // leading zeros count
  }
  // Applies to lists without an empty code, TtpValorPisPasep and tpIdeOC. The expected message
  // then ends right after the colon and blank.
  if (!temVazio) recusados.push_back("");
  for (const auto& texto : recusados) {
    bool aceito = false;
    for (const auto& codigo : t.Codigos) aceito |= codigo == texto;
    if (aceito) continue;  // "0" + "1" is a code of some lists
    // The returned value does not matter here, only that the call does not return. The message is
    // checked in full, with the type's reported name and the refused text.
    try {
      t.DoTexto(texto);
      ADD_FAILURE() << "no exception for [" << texto << "]";
    } catch (const vero::foundation::EVozuException& e) {
      EXPECT_EQ(e.Message(), std::string("Valor string inválido para ") + t.NomeNaMensagem + ": " + texto);
    }
  }
}

TEST(eSocialCamposExatos, EveryCodeBothWays) {
  for (const auto& t : Tipados()) {
    SCOPED_TRACE(t.Tipo);
    CodigosExatosNosDoisSentidos(t);
  }
}

TEST(eSocialCamposExatos, AnyOtherTextRaisesNamingTheType) {
  for (const auto& t : Tipados()) {
    SCOPED_TRACE(t.Tipo);
    OutroTextoLevantaErro(t);
  }
}

// ---- the readers that trim, and the writers that leave a code out ----

TEST(eSocialCamposEspeciais, SimNaoReadsABlankTextAsNo) {
  // Blanks are trimmed only to decide whether the text is empty: "  \t" counts as No, but "N " is
  // refused. A refused text gives tpSim, the opposite of what blank text gives, so ignoring the
  // flag would turn bad input into a Yes.
  struct Caso {
    const char* texto;
    bool ok;
    tpSimNao valor;
  } casos[] = {
      {"", true, tpSimNao::tpNao},     {"  \t", true, tpSimNao::tpNao}, {"N", true, tpSimNao::tpNao},
      {"s", true, tpSimNao::tpSim},    {"N ", false, tpSimNao::tpSim},  {" S", false, tpSimNao::tpSim},
      {"X", false, tpSimNao::tpSim},
  };
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(StrToSimNao(ok, c.texto), c.valor) << "[" << c.texto << "]";
    EXPECT_EQ(ok, c.ok) << "[" << c.texto << "]";
  }
}

// Three outcomes need telling apart: code "2", a blank text read as icpNenhum with ok true, and
// refused text, which gives icpComercializacao with ok false. As with tpSimNao, trimming does not
// rescue " 2".
TEST(eSocialCamposEspeciais, NotInformedOfIndOpcCPIsTheBlankText) {
  using I = tpIndOpcCP;
  EXPECT_EQ(IndOpcCPToStr(I::icpNenhum), "");
  EXPECT_EQ(IndOpcCPToStr(I::icpFolhaPagamento), "2");
  struct Caso {
    const char* texto;
    bool ok;
    I valor;
  } casos[] = {
      {"2", true, I::icpFolhaPagamento}, {"", true, I::icpNenhum},        {" ", true, I::icpNenhum},
      {" 2", false, I::icpComercializacao}, {"3", false, I::icpComercializacao},
  };
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(StrToIndOpcCP(ok, c.texto), c.valor) << "[" << c.texto << "]";
    EXPECT_EQ(ok, c.ok) << "[" << c.texto << "]";
  }
}

// tpTpCaepf and tpIndSubstPatrObra: "0" reads as not informed, which writes
// nothing, so that round trip does not come back to "0".
template <typename E>
void EsperaPrimeiroSemCodigo(std::string (*paraTexto)(E), E (*doTexto)(bool&, std::string_view),
                             const std::vector<std::string>& codigos) {
  // The first value writes nothing although its listed code is "0", so codigos[0] is not used and
  // the loops start at 1. The index still has to match the ordinal, which is why callers pass "0"
  // all the same.
  EXPECT_EQ(paraTexto(static_cast<E>(0)), "");
  for (std::size_t i = 1; i < codigos.size(); ++i) EXPECT_EQ(paraTexto(static_cast<E>(i)), codigos[i]);
  struct Caso {
    // An owned string, because the later cases are copied from the list of codes at run time.
    std::string texto;
    bool ok;
    int ordinal;
  };
  // All five cases give ordinal 0: "0", empty and blank text as valid reads, " 1" and "9" as
  // refusals. Only the flag separates "not informed" from a wrong text.
  std::vector<Caso> casos = {{"0", true, 0}, {"", true, 0}, {" \t ", true, 0}, {" 1", false, 0}, {"9", false, 0}};
  for (std::size_t i = 1; i < codigos.size(); ++i) casos.push_back({codigos[i], true, static_cast<int>(i)});
  for (const auto& c : casos) {
    bool ok = !c.ok;
    EXPECT_EQ(Ordinal(doTexto(ok, c.texto)), c.ordinal) << "[" << c.texto << "]";
    EXPECT_EQ(ok, c.ok) << "[" << c.texto << "]";
  }
}

TEST(eSocialCamposEspeciais, TpCaepfWritesNothingForNotInformed) {
  // The enum type is deduced from both function pointers, so a writer and a reader of different
  // enums would not compile together.
  EsperaPrimeiroSemCodigo(&TpCaepfToStr, &StrToTpCaepf, {"0", "1", "2", "3"});
}

TEST(eSocialCamposEspeciais, IndSubstPatrObraWritesNothingForNotInformed) {
  EsperaPrimeiroSemCodigo(&IndSubstPatrObraToStr, &StrToIndSubstPatrObra, {"0", "1", "2"});
}

// ---- the layout's own examples ----

TEST(eSocialCamposEspeciais, ListedCases) {
  // One flag is shared by the whole test and is not reset, so a check on it speaks of the latest
  // read that takes it. Moving or inserting a read between a pair of lines changes what the check
  // means.
  bool ok = false;
  EXPECT_EQ(StrToProcEmiESocial(ok, "22"), tpProcEmi::peAplicGovMovelDomestico);
  // The codes run 1, 2, 3, 4, 8, 9, 22, so "22" is the seventh and has ordinal 6. Ordinals and
  // codes are not interchangeable.
  EXPECT_EQ(Ordinal(StrToProcEmiESocial(ok, "22")), 6);
  EXPECT_EQ(StrToProcEmiESocial(ok, "5"), tpProcEmi::peAplicEmpregador);
  EXPECT_FALSE(ok);
  EXPECT_EQ(ClassTribToStr(tpClassTrib::ct00), "00");
  EXPECT_EQ(Ordinal(StrToClassTrib(ok, "99")), 19);
  EXPECT_EQ(StrToModoLancamento(ok, "exclusao"), tpModoLancamento::mlExclusao);
  EXPECT_TRUE(ok);

  // "0" and "4" both return rpNenhum, the first as a real code and the second as the fallback for
  // unknown text. The flag after each read shows the difference.
  EXPECT_EQ(StrToTpRegPrev(ok, "0"), tpTpRegPrev::rpNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTpRegPrev(ok, "4"), tpTpRegPrev::rpNenhum);
  EXPECT_FALSE(ok);
  // In this enum the "not informed" value is the last one and has an empty code, so it is reached
  // by empty text and not by the fallback, which would give the first value.
  EXPECT_EQ(TpPlanRPToStr(tpTpPlanRP::prpNenhum), "");
  EXPECT_EQ(StrToTpPlanRP(ok, ""), tpTpPlanRP::prpNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(TpDepToStr(tpTpDep::tdepNenhum), "");
  // Both numbers lie within the range of the codes but are gaps in the list, so they are treated
  // like any unknown text.
  for (const char* ausente : {"05", "08"}) {
    EXPECT_EQ(StrToTpDep(ok, ausente), tpTpDep::tdep01);
    EXPECT_FALSE(ok);
  }
  EXPECT_EQ(StrToTmpParc(ok, "3"), tpTmpParc::tmpLimitado26);
  EXPECT_EQ(Ordinal(tpTmpParc::tmpLimitado26), 3);
  EXPECT_EQ(StrToTmpParc(ok, ""), tpTmpParc::tmpNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Ordinal(StrToCategoriaCnh(ok, "AE")), 8);

  // Pins the size of the list at compile time: 87 codes, the last at ordinal 86. An enumerator
  // inserted before it stops the build here.
  static_assert(Ordinal(tpCodIncIRRF::ciiCompensacaoJudicialAnosAnteriores) + 1 == 87);
  EXPECT_EQ(CodIncIRRFToStr(tpCodIncIRRF::ciiCompensacaoJudicialAnosAnteriores), "9083");
  EXPECT_EQ(StrToCodIncIRRF(ok, "9083"), tpCodIncIRRF::ciiCompensacaoJudicialAnosAnteriores);
  EXPECT_TRUE(ok);
  // "83" and "9083" are separate codes with separate values, which holds only because whole texts
  // are compared.
  EXPECT_EQ(StrToCodIncIRRF(ok, "83"), tpCodIncIRRF::ciCompJudicialAnosAnteriores);
  // In these two enums the value named as none has the code "99", unlike tpTpPlanRP or tpTpDep,
  // where it is empty.
  EXPECT_EQ(StrToCodIncCPRP(ok, "99"), tpCodIncCPRP::cicpNenhum);
  EXPECT_EQ(StrToCodIncPisPasep(ok, "99"), tpCodIncPISPASEP::ciPISPASEPNenhum);
  EXPECT_EQ(StrToTpDesc(""), TtpDesc::tpdNaoInformado);
  // "0" and empty text mean different things here: not homologated against nothing informed.
  // Treating zero as blank would merge them.
  EXPECT_EQ(StrToSitHomolog("0"), tpSitHomolog::tshNaoHomologado);
  EXPECT_EQ(StrToSitHomolog(""), tpSitHomolog::tshNenhum);
  EXPECT_EQ(StrToIndApurIR(ok, ""), tpIndApurIR::iaiNenhum);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToMtvSuspensao(ok, "01"), tpMtvSuspensao::ms01);
  // The list jumps from "01" to "99", so "02" is unknown and falls back to ms00.
  EXPECT_EQ(StrToMtvSuspensao(ok, "02"), tpMtvSuspensao::ms00);
  EXPECT_FALSE(ok);

  EXPECT_EQ(StrToTpExameOcup(ok, "9"), tpTpExameOcup::teoDemissional);
  EXPECT_EQ(Ordinal(tpTpExameOcup::teoDemissional), 5);
  // Five is the ordinal of teoDemissional, whose code is "9". Read as text, "5" is not a code at
  // all and gives the first value, which shows that ordinals must not be written out as codes.
  EXPECT_EQ(StrToTpExameOcup(ok, "5"), tpTpExameOcup::teoAdmissional);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToIdeOC("9"), tpIdeOC::idOutros);
  EXPECT_EQ(CodMotAfastToStr(tpCodMotAfast::mtv03), "03");
  EXPECT_EQ(Ordinal(StrToTpLocal(ok, "9")), 6);

  // The list skips "06" and "07" and goes from "14" to "90", which makes "90" the thirteenth code,
  // ordinal 12.
  EXPECT_EQ(Ordinal(StrToIndSusp(ok, "90")), 12);
  EXPECT_EQ(StrToIndSusp(ok, "06"), tpIndSusp::isu01);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Ordinal(StrToTpReint(ok, "9")), 6);
  EXPECT_EQ(StrToIndCumprParc(ok, "4"), tpIndCumprParc::icprAvisoIndenizado);
  EXPECT_EQ(TpTribToStr(tpTpTrib::ttIRRF), "1");
}

TEST(eSocialCamposEspeciais, ExactMessagesOfTheLayoutExamples) {
  // The messages are spelled out in full instead of being assembled from the table, so a wrong
  // name in that table would not go unnoticed here. The cases include near misses in both
  // directions: "01" where the code is "1", and "1" where it is "01".
  const struct {
    std::function<void()> chamada;
    const char* mensagem;
  } casos[] = {
      {[] { StrToTpDesc("2"); }, "Valor string inválido para TtpDesc: 2"},
      {[] { StrToIdeOC(""); }, "Valor string inválido para tpIdeOC: "},
      {[] { StrToPensaoAlim("01"); }, "Valor string inválido para tpPensaoAlim: 01"},
      {[] { StrToSitHomolog("3"); }, "Valor string inválido para TpSitHomolog: 3"},
      {[] { StrToTpDepInst("1"); }, "Valor string inválido para TpDepInst: 1"},
  };
  for (const auto& c : casos) {
    try {
      c.chamada();
      // Reports a reader that accepted the text and lets the loop go on to the remaining cases.
      ADD_FAILURE() << "no exception: " << c.mensagem;
    } catch (const vero::foundation::EVozuException& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
}

TEST(eSocialCamposEspeciais, CategoriesWithoutEmploymentLink) {
  const int semVinculo[] = {201, 202, 304, 305, 308, 311, 313, 401, 410, 501, 701, 711, 712, 721,
                            722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904};
  // Stops the test if the sizes differ, since the loop indexes both lists with the same counter.
  ASSERT_EQ(kCategoriasTSV.size(), std::size(semVinculo));
  for (std::size_t i = 0; i < std::size(semVinculo); ++i) {
    // The order is part of the check, not just the contents: kCategoriasTSV has to hold the codes
    // in this ascending sequence.
    EXPECT_EQ(kCategoriasTSV[i], semVinculo[i]);
    EXPECT_TRUE(EhCategoriaTSV(semVinculo[i])) << semVinculo[i];
  }
  // Chosen around the listed codes: 200 and 905 lie just outside the ends, 306 falls in the gap
  // between 305 and 308, -201 differs from a member only by its sign, and 2010 begins with the
  // digits of one.
  for (int categoria : {101, 306, 0, -201, 200, 905, 2010}) EXPECT_FALSE(EhCategoriaTSV(categoria)) << categoria;
}

}  // namespace
}  // namespace vero::documents::vkesConversaoeSocial
