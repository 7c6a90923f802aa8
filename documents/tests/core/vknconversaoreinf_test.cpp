/*
 * Checks that the Reinf enumerations convert to and from texts, numbers, element names and schemas
 * exactly as the tables written out here say. The readers return a value and report success
 * through a bool passed by reference; text they do not know gives the first listed value and a
 * false flag. That fallback is also a legitimate result, so only the flag tells a match from a
 * miss, and many checks preset it to the opposite of what they expect. Plain code lists all go
 * through ConfereCodigos, which ties each code to its position in the enumeration, while schemas,
 * versions and events have tables of their own. The tests share nothing but constant data, so they
 * can run in any order.
 */
#include "documents/core/vknConversaoReinf.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "foundation/runtime/SysUtils.h"

#include "ConfereConversores.h"

namespace vero::documents::vknConversaoReinf {
namespace {

using teste::ConfereLista;

// ---- layouts, versions, schemas, event types ----

TEST(vknConversaoReinf, LayoutsAndSchemas) {
  using L = TLayOutReinf;
  using S = TReinfSchema;
  ConfereLista<L>(LayOutReinfToServico, ServicoToLayOutReinf,
                  {{L::LayEnvioLoteEventos, "EnviarLoteEventos"}, {L::LayConsultaLoteEventos, "ConsultarLoteEventos"}},
                  L::LayEnvioLoteEventos, "servico");
  EXPECT_EQ(LayOutReinfToSchema(L::LayEnvioLoteEventos), S::schEnvioLoteEventos);
  bool ok = false;
  // The service name is matched without regard to case. The result is then carried on through the
  // schema to its name, which differs from the service name by one letter: "ConsultarLoteEventos"
  // ends as "ConsultaLoteEventos".
  const L consulta = ServicoToLayOutReinf(ok, "consultarloteeventos");
  EXPECT_TRUE(ok);
  EXPECT_EQ(LayOutReinfToSchema(consulta), S::schConsultaLoteEventos);
  EXPECT_EQ(SchemaReinfToStr(LayOutReinfToSchema(consulta)), "ConsultaLoteEventos");
  // The cast makes a layout that is neither of the two above. This lookup has no success flag, so
  // schErro is how it reports a miss.
  EXPECT_EQ(LayOutReinfToSchema(static_cast<L>(2)), S::schErro);
}

TEST(vknConversaoReinf, SchemaNames) {
  using S = TReinfSchema;
  // Rows stand in declaration order, because the loop below compares each row's index with the
  // enumerator's number. schErro is therefore an ordinary row at index 16, neither the zero value
  // nor the last one.
  const std::pair<S, const char*> nomes[] = {
      {S::schevtInfoContribuinte, "evtInfoContribuinte"},
      {S::schevtFechamento, "evtFechamento"},
      {S::schevtTabProcesso, "evtTabProcesso"},
      {S::schevtTomadorServicos, "evtTomadorServicos"},
      {S::schevtPrestadorServicos, "evtPrestadorServicos"},
      {S::schevtRecursoRecebidoAssociacao, "evtRecursoRecebidoAssociacao"},
      {S::schevtRecursoRepassadoAssociacao, "evtRecursoRepassadoAssociacao"},
      {S::schevtInfoProdRural, "evtInfoProdRural"},
      {S::schevtAquisicaoProdRural, "evtAquisicaoProdRural"},
      {S::schevtInfoCPRB, "evtInfoCPRB"},
      {S::schevtPgtosDivs, "evtPgtosDivs"},
      {S::schevtReabreEvPer, "evtReabreEvPer"},
      {S::schevtEspDesportivo, "evtEspDesportivo"},
      {S::schevtTotalv1, "evtTotalv1"},
      {S::schevtTotalConsolidv1, "evtTotalConsolidv1"},
      {S::schevtExclusao, "evtExclusao"},
      {S::schErro, "Erro"},
      {S::schConsultaLoteEventos, "ConsultaLoteEventos"},
      {S::schEnvioLoteEventos, "EnvioLoteEventos"},
      {S::schevt1050TabLig, "evt1050TabLig"},
      {S::schevt4010PagtoBeneficiarioPF, "evt4010PagtoBeneficiarioPF"},
      {S::schevt4020PagtoBeneficiarioPJ, "evt4020PagtoBeneficiarioPJ"},
      {S::schevt4040PagtoBenefNaoIdentificado, "evt4040PagtoBenefNaoIdentificado"},
      {S::schevt4080RetencaoRecebimento, "evt4080RetencaoRecebimento"},
      {S::schevt4099FechamentoDirf, "evt4099FechamentoDirf"},
      {S::schevtTotal, "evtTotal"},
      {S::schevtRet, "evtRet"},
      {S::schevtTotalConsolid, "evtTotalConsolid"},
      {S::schevtRetConsolid, "evtRetConsolid"},
  };
  // The loop can only check the rows it is given, so a row lost by mistake has to stop the build
  // here. A new schema needs both its row and a higher count.
  static_assert(std::size(nomes) == 29);
  for (std::size_t i = 0; i < std::size(nomes); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(nomes[i].first), i);
    EXPECT_EQ(SchemaReinfToStr(nomes[i].first), nomes[i].second);
  }
}

TEST(vknConversaoReinf, VersionsFromAFixedTable) {
  using V = TVersaoReinf;
  // The number cannot be worked out from the text by one rule: 1_05_01 gives 1.51, but 2_01_01
  // gives 2.21 and not 2.11. Each version therefore needs its three parts spelled out.
  const std::tuple<V, const char*, double> versoes[] = {
      {V::v1_03_00, "1_03_00", 1.3},  {V::v1_03_02, "1_03_02", 1.32}, {V::v1_04_00, "1_04_00", 1.4},
      {V::v1_05_00, "1_05_00", 1.5},  {V::v1_05_01, "1_05_01", 1.51}, {V::v2_01_01, "2_01_01", 2.21},
      {V::v2_01_02, "2_01_02", 2.22}};
  for (const auto& [valor, texto, numero] : versoes) {
    EXPECT_EQ(VersaoReinfToStr(valor), texto);
    // The doubles are compared exactly, with no tolerance. The converter has to return the same
    // double as the literal in the row; a sum that is off in the last bit would fail.
    EXPECT_EQ(VersaoReinfToDbl(valor), numero) << texto;
    // A fresh false for each row keeps the success of one row from hiding a reader that leaves the
    // flag alone on the next.
    bool ok = false;
    EXPECT_EQ(StrToVersaoReinf(ok, texto), valor);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  // Dots do not stand in for underscores. The text is refused and the oldest version in the table
  // comes back with the flag cleared.
  EXPECT_EQ(StrToVersaoReinf(ok, "1.05.01"), V::v1_03_00);
  EXPECT_FALSE(ok);
  // The number 7 belongs to none of the versions above. Without a flag to clear, the converter
  // answers 0.0, which no real version uses.
  EXPECT_EQ(VersaoReinfToDbl(static_cast<V>(7)), 0.0);
}

// One event type with what the converters derive from it. Codigo has to be unique because it is
// read back to Valor; Elemento and Schema may repeat, as evtTotal and schevtTotal do for R-5001
// and R-9001.
struct TLinhaEvento {
  TTipoEventoReinf Valor;
  const char* Codigo;
  const char* Elemento;
  TReinfSchema Schema;
};

using TE = TTipoEventoReinf;
using SC = TReinfSchema;
// The order is that of the enumeration, not of the event codes: R-2099 sits at index 1 and R-1050
// at 16. Sorting the rows by code would break the index check in the test below.
constexpr TLinhaEvento kEventos[] = {
    {TE::teR1000, "R-1000", "evtInfoContri", SC::schevtInfoContribuinte},
    {TE::teR2099, "R-2099", "evtFechaEvPer", SC::schevtFechamento},
    {TE::teR1070, "R-1070", "evtTabProcesso", SC::schevtTabProcesso},
    {TE::teR2010, "R-2010", "evtServTom", SC::schevtTomadorServicos},
    {TE::teR2020, "R-2020", "evtServPrest", SC::schevtPrestadorServicos},
    {TE::teR2030, "R-2030", "evtAssocDespRec", SC::schevtRecursoRecebidoAssociacao},
    {TE::teR2040, "R-2040", "evtAssocDespRep", SC::schevtRecursoRepassadoAssociacao},
    {TE::teR2050, "R-2050", "evtComProd", SC::schevtInfoProdRural},
    {TE::teR2055, "R-2055", "evtAqProd", SC::schevtAquisicaoProdRural},
    {TE::teR2060, "R-2060", "evtCPRB", SC::schevtInfoCPRB},
    {TE::teR2070, "R-2070", "evtPgtosDivs", SC::schevtPgtosDivs},
    {TE::teR2098, "R-2098", "evtReabreEvPer", SC::schevtReabreEvPer},
    {TE::teR3010, "R-3010", "evtEspDesportivo", SC::schevtEspDesportivo},
    {TE::teR5001, "R-5001", "evtTotal", SC::schevtTotal},
    {TE::teR5011, "R-5011", "evtTotalContrib", SC::schevtTotalConsolid},
    {TE::teR9000, "R-9000", "evtExclusao", SC::schevtExclusao},
    {TE::teR1050, "R-1050", "evtTabLig", SC::schevt1050TabLig},
    {TE::teR4010, "R-4010", "evtRetPF", SC::schevt4010PagtoBeneficiarioPF},
    {TE::teR4020, "R-4020", "evtRetPJ", SC::schevt4020PagtoBeneficiarioPJ},
    {TE::teR4040, "R-4040", "evtBenefNId", SC::schevt4040PagtoBenefNaoIdentificado},
    {TE::teR4080, "R-4080", "evtRetRec", SC::schevt4080RetencaoRecebimento},
    {TE::teR4099, "R-4099", "evtFech", SC::schevt4099FechamentoDirf},
    {TE::teR9001, "R-9001", "evtTotal", SC::schevtTotal},
    {TE::teR9005, "R-9005", "evtRet", SC::schevtRet},
    {TE::teR9011, "R-9011", "evtTotalContrib", SC::schevtTotalConsolid},
    {TE::teR9015, "R-9015", "evtRetConsolid", SC::schevtRetConsolid},
};

TEST(vknConversaoReinf, EventTypes) {
  static_assert(std::size(kEventos) == 26);
  for (std::size_t i = 0; i < std::size(kEventos); ++i) {
    const auto& e = kEventos[i];
    // Adds the event code to any failure in this pass of the loop, since the comparisons
    // themselves do not say which row they belong to.
    SCOPED_TRACE(e.Codigo);
    EXPECT_EQ(static_cast<std::size_t>(e.Valor), i);
    EXPECT_EQ(TipoEventoReinfToStr(e.Valor), e.Codigo);
    EXPECT_EQ(TipoEventoReinfToTag(e.Valor), e.Elemento);
    EXPECT_EQ(TipoEventoReinfToSchema(e.Valor), e.Schema);
    bool ok = false;
    EXPECT_EQ(StrToTipoEventoReinf(ok, e.Codigo), e.Valor);
    EXPECT_TRUE(ok);
  }
  bool ok = false;
  EXPECT_EQ(StrToTipoEventoReinf(ok, "R-2099"), TE::teR2099);
  // Codes are read without regard to case, and R-4010 is row 17 of kEventos counting from 0. The
  // bare number pins the position independently of the table.
  EXPECT_EQ(static_cast<int>(StrToTipoEventoReinf(ok, "r-4010")), 17);
  EXPECT_TRUE(ok);
  // Spaces are not trimmed, so one trailing space turns a known code into an unknown one. The
  // answer teR1000 is then only the fallback.
  EXPECT_EQ(StrToTipoEventoReinf(ok, "R-2010 "), TE::teR1000);
  EXPECT_FALSE(ok);
  EXPECT_EQ(TipoEventoReinfToSchema(TE::teR9001), SC::schevtTotal);  // shared with R-5001
  EXPECT_EQ(TipoEventoReinfToSchema(TE::teR1050), SC::schevt1050TabLig);
}

// A document of the event: the element inside the root, as the batches
// carry it.
std::string XmlDoEvento(const std::string& elemento) {
  // The element name appears three times, but only the opening tag has "<" directly before it: the
  // namespace has "/" there and the closing tag "</". The text therefore offers a single place
  // where the element begins.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/" +
         elemento + "/v2_01_02\"><" + elemento + " id=\"ID1\"><ideEvento><tpAmb>2</tpAmb></ideEvento></" + elemento +
         "></Reinf>";
}

TEST(vknConversaoReinf, EventTypeOfAnXmlText) {
  // Each event's own document and the type it is reported as: the first
  // element name of the table that begins one in the text wins, so the
  // returns sharing or extending an earlier name are never reported.
  const std::pair<const char*, TE> documentos[] = {
      {"evtInfoContri", TE::teR1000},    {"evtFechaEvPer", TE::teR2099},   {"evtTabProcesso", TE::teR1070},
      {"evtServTom", TE::teR2010},       {"evtServPrest", TE::teR2020},    {"evtAssocDespRec", TE::teR2030},
      {"evtAssocDespRep", TE::teR2040},  {"evtComProd", TE::teR2050},      {"evtAqProd", TE::teR2055},
      {"evtCPRB", TE::teR2060},          {"evtPgtosDivs", TE::teR2070},    {"evtReabreEvPer", TE::teR2098},
      {"evtEspDesportivo", TE::teR3010}, {"evtTotal", TE::teR5001},        {"evtTotalContrib", TE::teR5001},
      {"evtExclusao", TE::teR9000},      {"evtTabLig", TE::teR1050},       {"evtRetPF", TE::teR4010},
      {"evtRetPJ", TE::teR4020},         {"evtBenefNId", TE::teR4040},     {"evtRetRec", TE::teR4080},
      {"evtFech", TE::teR4099},          {"evtRet", TE::teR9005},          {"evtRetConsolid", TE::teR9005},
  };
  // Names are matched as prefixes, so table order decides. A document with evtTotalContrib also
  // contains "<evtTotal", whose row 13 comes before row 14, and gives teR5001. In the same way
  // evtRetConsolid gives teR9005. By contrast evtRetPF is found at row 17, before evtRet at 23,
  // and evtFechaEvPer at row 1, before evtFech at 21; moving the shorter names up would misreport
  // those events.
  for (const auto& [elemento, esperado] : documentos) {
    SCOPED_TRACE(elemento);
    bool ok = false;
    EXPECT_EQ(StrXmlToTipoEventoReinf(ok, XmlDoEvento(elemento)), esperado);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(StrXmlToTipoEventoReinf(ok, "<Reinf><evtDesconhecido/></Reinf>"), TE::teR1000);
  EXPECT_FALSE(ok);
  // The call before left the flag false, so it is raised again; otherwise the next check would
  // pass even if the reader never touched it.
  ok = true;
  EXPECT_EQ(StrXmlToTipoEventoReinf(ok, "<Reinf><EVTSERVTOM/></Reinf>"), TE::teR1000);  // case counts
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(StrXmlToTipoEventoReinf(ok, ""), TE::teR1000);
  EXPECT_FALSE(ok);
  // The element name without its "<" is not an element.
  EXPECT_EQ(StrXmlToTipoEventoReinf(ok, "[evtServTom]\nevtServTom=1"), TE::teR1000);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoReinf, EventTypeOfAnIniText) {
  bool ok = false;
  EXPECT_EQ(StrIniToTipoEventoReinf(ok, "[evtTabLig]\nModoLancamento=inclusao\n"), TE::teR1050);
  EXPECT_TRUE(ok);
  // The event's section need not come first: the [ideEvento] section ahead of it is passed over.
  EXPECT_EQ(StrIniToTipoEventoReinf(ok, "[ideEvento]\ntpAmb=2\n[evtFech]\n"), TE::teR4099);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrIniToTipoEventoReinf(ok, "[evtRetPF]\n"), TE::teR4010);  // the brackets close the name
  EXPECT_TRUE(ok);
  // The same name in XML gives teR5001. Here the closing bracket is part of the match, so
  // "[evtTotal]" is not found in "[evtTotalContrib]" and the right row is reached. R-9011 has this
  // name too, but its row comes later, so R-5011 wins.
  EXPECT_EQ(StrIniToTipoEventoReinf(ok, "[evtTotalContrib]\n"), TE::teR5011);
  EXPECT_TRUE(ok);
  ok = true;
  // A name standing as a key's value is not a section heading and does not identify the event.
  EXPECT_EQ(StrIniToTipoEventoReinf(ok, "evento=evtTabLig\n"), TE::teR1000);
  EXPECT_FALSE(ok);
  ok = true;
  // The XML form is not accepted by the INI reader, so a caller has to know which kind of text it
  // holds before choosing the reader.
  EXPECT_EQ(StrIniToTipoEventoReinf(ok, "<evtTabLig>"), TE::teR1000);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoReinf, TaxpayerAndLaunchMode) {
  using C = TContribuinte;
  // Writing and reading use different texts: tcOrgaoPublico is written as its own name but read
  // from "1". Each row therefore holds the code for reading and the name for writing.
  const std::tuple<C, const char*, const char*> contribuintes[] = {{C::tcPessoaJuridica, "0", "tcPessoaJuridica"},
                                                                   {C::tcOrgaoPublico, "1", "tcOrgaoPublico"},
                                                                   {C::tcPessoaFisica, "2", "tcPessoaFisica"}};
  for (const auto& [valor, codigo, nome] : contribuintes) {
    EXPECT_EQ(ContribuinteToStr(valor), nome);
    bool ok = false;
    EXPECT_EQ(StrToContribuinte(ok, codigo), valor);
    EXPECT_TRUE(ok);
    // The written name does not read back.
    ok = true;
    // The fallback equals the value that "0" stands for, so a caller ignoring the flag would take
    // any unreadable text for tcPessoaJuridica.
    EXPECT_EQ(StrToContribuinte(ok, nome), C::tcPessoaJuridica);
    EXPECT_FALSE(ok);
  }
  using M = TModoLancamentoReinf;
  // The last row repeats a mode in capitals to show that case is ignored.
  const std::pair<const char*, M> modos[] = {
      {"inclusao", M::mlInclusao}, {"alteracao", M::mlAlteracao}, {"exclusao", M::mlExclusao}, {"ALTERACAO", M::mlAlteracao}};
  for (const auto& [texto, valor] : modos) {
    bool ok = false;
    EXPECT_EQ(StrToModoLancamentoReinf(ok, texto), valor) << texto;
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  // Accented letters are not folded to plain ones, so the word in its usual spelling is refused
  // and only the unaccented form is read.
  EXPECT_EQ(StrToModoLancamentoReinf(ok, "alteração"), M::mlInclusao);
  EXPECT_FALSE(ok);
  ok = true;
  EXPECT_EQ(StrToModoLancamentoReinf(ok, "exclusão"), M::mlInclusao);
  EXPECT_FALSE(ok);
}

// ---- field codes ----

// Every value of an index-list type in declaration order with its code: the
// rows are the whole list, the first row the default.
template <typename E>
void ConfereCodigos(std::string (*toStr)(E), E (*strTo)(bool&, std::string_view),
                    std::initializer_list<const char*> codigos, const char* nome) {
  // Values are made by casting the position in the list, so the enumeration must count up from 0
  // without gaps even where its codes skip. For indCom, with codes 1, 7, 8 and 9, the code "7" is
  // paired with the value 1.
  std::vector<std::pair<E, const char*>> linhas;
  int i = 0;
  for (const char* c : codigos) linhas.emplace_back(static_cast<E>(i++), c);
  SCOPED_TRACE(nome);
  for (const auto& [valor, codigo] : linhas) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(toStr(valor), codigo);
    bool ok = false;
    EXPECT_EQ(strTo(ok, codigo), valor);
    EXPECT_TRUE(ok);
    ok = false;
    // Lower case changes something only for codes with letters, which among the lists passed here
    // means "S" and "N"; for digits this simply repeats the read.
    EXPECT_EQ(strTo(ok, vero::rtl::LowerCase(codigo)), valor);
    EXPECT_TRUE(ok);
    // The empty code, which opens the isenImun list, is left out: with the space added it would be
    // a lone space, and no expectation is set for that.
    if (*codigo != '\0') {
      ok = true;
      // Trailing spaces make a code unknown. On the first row the fallback equals the row's own
      // value, so there the flag is what shows the refusal.
      EXPECT_EQ(strTo(ok, std::string(codigo) + " "), static_cast<E>(0));
      EXPECT_FALSE(ok);
    }
  }
  bool ok = true;
  // A question mark is in none of the lists, so this tries a plain miss for every type, including
  // one whose empty code skipped the check above.
  EXPECT_EQ(strTo(ok, "?"), static_cast<E>(0));
  EXPECT_FALSE(ok);
}

TEST(vknConversaoReinf, HeaderTaxpayerProcessAndReturnCodes) {
  ConfereCodigos<TtpInscReinf>(TpInscReinfToStr, StrToTpInscReinf, {"1", "2", "3", "4"}, "tpInsc");
  ConfereCodigos<TprocEmiReinf>(ProcEmiReinfToStr, StrToProcEmiReinf, {"0", "1", "2"}, "procEmi");
  ConfereCodigos<TindRetifReinf>(IndRetifReinfToStr, StrToIndRetifReinf, {"1", "2"}, "indRetif");
  // Codes are texts with a leading zero, and the list has gaps at "05" and "12". Past a gap, code
  // and position drift apart: "06" is the value 5.
  ConfereCodigos<TclassTribReinf>(ClassTribReinfToStr, StrToClassTribReinf,
                                  {"00", "01", "02", "03", "04", "06", "07", "08", "09", "10", "11", "13", "14", "21",
                                   "22", "60", "70", "80", "85", "99"},
                                  "classTrib");
  ConfereCodigos<TindEscrituracaoReinf>(IndEscrituracaoReinfToStr, StrToIndEscrituracaoReinf, {"0", "1"},
                                        "indEscrituracao");
  ConfereCodigos<TindDesoneracaoReinf>(IndDesoneracaoReinfToStr, StrToIndDesoneracaoReinf, {"0", "1"},
                                       "indDesoneracao");
  ConfereCodigos<TindAcordoIsenMultaReinf>(IndAcordoIsenMultaReinfToStr, StrToIndAcordoIsenMultaReinf, {"0", "1"},
                                           "indAcordoIsenMulta");
  ConfereCodigos<TindSitPJReinf>(IndSitPJReinfToStr, StrToIndSitPJReinf, {"0", "1", "2", "3", "4"}, "indSitPJ");
  // "S" comes first and so is also the fallback: text that cannot be read comes back as S, and
  // only the flag shows that nobody wrote it.
  ConfereCodigos<TSimNaoReinf>(SimNaoReinfToStr, StrToSimNaoReinf, {"S", "N"}, "S/N");
  ConfereCodigos<TtpEntLigReinf>(TpEntLigReinfToStr, StrToTpEntLigReinf, {"1", "2", "3", "4"}, "tpEntLig");
  ConfereCodigos<TtpProcReinf>(TpProcReinfToStr, StrToTpProcReinf, {"1", "2", "3"}, "tpProc");
  ConfereCodigos<TindAutoriaReinf>(IndAutoriaReinfToStr, StrToIndAutoriaReinf, {"1", "2"}, "indAutoria");
  ConfereCodigos<TindSuspReinf>(IndSuspReinfToStr, StrToIndSuspReinf,
                                {"01", "02", "03", "04", "05", "08", "09", "10", "11", "12", "13", "90", "92"},
                                "indSusp");
  ConfereCodigos<TindExistInfoReinf>(IndExistInfoReinfToStr, StrToIndExistInfoReinf, {"1", "2", "3"},
                                     "indExistInfo");
  ConfereCodigos<TfechRetReinf>(FechRetReinfToStr, StrToFechRetReinf, {"0", "1"}, "fechRet");
  ConfereCodigos<TperApurQuiReinf>(PerApurQuiReinfToStr, StrToPerApurQuiReinf, {"1", "2"}, "perApurQui");
  ConfereCodigos<TperApurDecReinf>(PerApurDecReinfToStr, StrToPerApurDecReinf, {"1", "2", "3"}, "perApurDec");
  ConfereCodigos<TperApurSemReinf>(PerApurSemReinfToStr, StrToPerApurSemReinf, {"1", "2", "3", "4", "5"},
                                   "perApurSem");
}

// ConfereCodigos works with positions and never mentions an enumerator by name. These checks tie
// names such as c99 to their codes, so swapping two names in a declaration can be noticed.
TEST(vknConversaoReinf, HeaderEdgeCases) {
  bool ok = false;
  EXPECT_EQ(StrToProcEmiReinf(ok, "0"), TprocEmiReinf::c0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(ProcEmiReinfToStr(TprocEmiReinf::c1), "1");
  EXPECT_EQ(StrToSimNaoReinf(ok, "n"), TSimNaoReinf::cN);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToSimNaoReinf(ok, "X"), TSimNaoReinf::cS);
  EXPECT_FALSE(ok);
  // Codes are compared as text, not as numbers: "8" is refused although "08" is in the list.
  EXPECT_EQ(StrToIndSuspReinf(ok, "8"), TindSuspReinf::c01);
  EXPECT_FALSE(ok);
  // Five codes, "01" to "05", come before "08", which puts it at position 5.
  EXPECT_EQ(static_cast<int>(StrToIndSuspReinf(ok, "08")), 5);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToClassTribReinf(ok, "99"), TclassTribReinf::c99);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToClassTribReinf(ok, "05"), TclassTribReinf::c00);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpInscReinf(ok, "5"), TtpInscReinf::c1);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToPerApurSemReinf(ok, "5"), TperApurSemReinf::c5);
  EXPECT_TRUE(ok);
  EXPECT_EQ(PerApurDecReinfToStr(TperApurDecReinf::c3), "3");
  EXPECT_EQ(StrToFechRetReinf(ok, "1"), TfechRetReinf::c1);
  EXPECT_TRUE(ok);
  // Empty text is an error for this type, unlike isenImun, where it is a code of its own.
  EXPECT_EQ(StrToFechRetReinf(ok, ""), TfechRetReinf::c0);
  EXPECT_FALSE(ok);
}

TEST(vknConversaoReinf, ServiceAssociationRuralSportsAndPaymentCodes) {
  ConfereCodigos<TindObraReinf>(IndObraReinfToStr, StrToIndObraReinf, {"0", "1", "2"}, "indObra");
  ConfereCodigos<TindCPRBReinf>(IndCPRBReinfToStr, StrToIndCPRBReinf, {"0", "1"}, "indCPRB");
  ConfereCodigos<TtpRepasseReinf>(TpRepasseReinfToStr, StrToTpRepasseReinf, {"1", "2", "3", "4", "5"}, "tpRepasse");
  ConfereCodigos<TindComReinf>(IndComReinfToStr, StrToIndComReinf, {"1", "7", "8", "9"}, "indCom");
  ConfereCodigos<TindAquisReinf>(IndAquisReinfToStr, StrToIndAquisReinf, {"1", "2", "3", "4", "5", "6", "7"},
                                 "indAquis");
  ConfereCodigos<TtpAjusteReinf>(TpAjusteReinfToStr, StrToTpAjusteReinf, {"0", "1"}, "tpAjuste");
  ConfereCodigos<TcodAjusteReinf>(CodAjusteReinfToStr, StrToCodAjusteReinf,
                                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, "codAjuste");
  ConfereCodigos<TindNIFReinf>(IndNIFReinfToStr, StrToIndNIFReinf, {"1", "2", "3"}, "indNIF");
  // The list skips "6", so "7" is the value 5 and "8" the value 6.
  ConfereCodigos<TindTpDeducaoReinf>(IndTpDeducaoReinfToStr, StrToIndTpDeducaoReinf,
                                     {"1", "2", "3", "4", "5", "7", "8"}, "indTpDeducao");
  ConfereCodigos<TtpIsencaoReinf>(TpIsencaoReinfToStr, StrToTpIsencaoReinf,
                                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "99"}, "tpIsencao");
  ConfereCodigos<TindPerReferenciaReinf>(IndPerReferenciaReinfToStr, StrToIndPerReferenciaReinf, {"1", "2"},
                                         "indPerReferencia");
  ConfereCodigos<TindOrigemRecursosReinf>(IndOrigemRecursosReinfToStr, StrToIndOrigemRecursosReinf, {"1", "2"},
                                          "indOrigemRecursos");
  ConfereCodigos<TtpCompeticaoReinf>(TpCompeticaoReinfToStr, StrToTpCompeticaoReinf, {"1", "2"}, "tpCompeticao");
  ConfereCodigos<TcategEventoReinf>(CategEventoReinfToStr, StrToCategEventoReinf, {"1", "2", "3", "4"},
                                    "categEvento");
  ConfereCodigos<TtpIngressoReinf>(TpIngressoReinfToStr, StrToTpIngressoReinf, {"1", "2", "3", "4"}, "tpIngresso");
  ConfereCodigos<TtpReceitaReinf>(TpReceitaReinfToStr, StrToTpReceitaReinf, {"1", "2", "3", "4", "5"}, "tpReceita");
  // The gaps after "3" and "6" and the jump to "99" leave nine values, with "99" at position 8.
  ConfereCodigos<TrelDepReinf>(RelDepReinfToStr, StrToRelDepReinf, {"1", "2", "3", "6", "9", "10", "11", "12", "99"},
                               "relDep");
  // The empty text is a real code here and holds position 0, so it reads with success and is
  // written back as an empty string.
  ConfereCodigos<TisenImunReinf>(IsenImunReinfToStr, StrToIsenImunReinf, {"", "1", "2", "3"}, "isenImun");
}

TEST(vknConversaoReinf, PaymentEdgeCases) {
  bool ok = false;
  EXPECT_EQ(StrToIndComReinf(ok, "7"), TindComReinf::c7);
  EXPECT_EQ(static_cast<int>(StrToIndComReinf(ok, "7")), 1);
  EXPECT_TRUE(ok);
  // "2" falls in the gap between "1" and "7". It is refused rather than matched to the nearest
  // code.
  EXPECT_EQ(StrToIndComReinf(ok, "2"), TindComReinf::c1);
  EXPECT_FALSE(ok);
  EXPECT_EQ(static_cast<int>(StrToIndTpDeducaoReinf(ok, "7")), 5);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToIndTpDeducaoReinf(ok, "6"), TindTpDeducaoReinf::c1);
  EXPECT_FALSE(ok);
  EXPECT_EQ(static_cast<int>(StrToRelDepReinf(ok, "99")), 8);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToRelDepReinf(ok, "4"), TrelDepReinf::c1);
  EXPECT_FALSE(ok);
  // The value is the same one that unreadable text would give, so the true flag is what marks the
  // empty text as accepted.
  EXPECT_EQ(StrToIsenImunReinf(ok, ""), TisenImunReinf::cVazio);
  EXPECT_TRUE(ok);
  EXPECT_EQ(IsenImunReinfToStr(TisenImunReinf::cVazio), "");
  EXPECT_EQ(StrToCodAjusteReinf(ok, "11"), TcodAjusteReinf::c11);
  EXPECT_TRUE(ok);
  // An added leading zero is not dropped, so "011" does not read as "11".
  EXPECT_EQ(StrToCodAjusteReinf(ok, "011"), TcodAjusteReinf::c1);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTpAjusteReinf(ok, "0"), TtpAjusteReinf::c0);
  EXPECT_TRUE(ok);
  EXPECT_EQ(TpIsencaoReinfToStr(TtpIsencaoReinf::c99), "99");
}

}  // namespace
}  // namespace vero::documents::vknConversaoReinf
