// R-2070 from the INI form to the signed event. No official schema has the
// event, so the signed text is judged by xmlsec1 and by a schema written by
// hand from the event's element tree (testdata/xsd-reinf/r2070-tabelas.xsd),
// in every layout; then the writer's conditions and limits and the reader's
// numbered sections.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2070.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// The path is kept apart from the text because Ler takes either of them, and the last test passes
// the path itself.
const std::string kFixture = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r2070.ini";

// Reads the file again on each call and returns its text, which the tests change with Trocar or
// extend by adding sections at the end.
std::string Fixture() { return vero::testsupport::ReadWholeFile(kFixture); }

using teste::Trocar;

// The hand-written schema has a namespace of its own: the root's is put
// in its place (the signature's stays).
std::string NoNamespaceDoTeste(std::string xml) {
  // The searched text ends with the opening quote, so the namespace starts right after it and runs
  // to the next quote. Only this first stretch is replaced.
  const std::string marca = "<Reinf xmlns=\"";
  const size_t i = xml.find(marca);
  // Text without such a root is returned as it came, and the schema judge then decides on it.
  if (i == std::string::npos) return xml;
  const size_t f = xml.find('"', i + marca.size());
  xml.replace(i + marca.size(), f - i - marca.size(), "urn:vero:teste:evtPgtosDivs");
  return xml;
}

// Adds two helpers to the common test class. Tests that change the model after reading need Gerar,
// because the XML from Ler does not follow those changes.
struct ReinfR2070 : teste::TEventoTeste<r2070::TR2070Collection, &r2070::TR2070CollectionItem::evtPgtosDivs> {
  // Written again from the model, alerts cleared first.
  const std::string& Gerar(r2070::TevtPgtosDivs& e) {
    e.Gerador().ListaDeAlertas().Clear();
    e.GerarXML();
    return e.XML();
  }
  // The alerts of the list limits alone, one a line.
  std::string AlertasDeLista(const r2070::TevtPgtosDivs& e) const {
    // Filtering by the message keeps the limit checks apart from other alerts, such as those for
    // required values that the added, nearly empty items lack.
    const vero::rtl::TStringList& todos = e.Gerador().ListaDeAlertas();
    std::string r;
    for (int i = 0; i < todos.Count(); ++i)
      if (todos[i].find("Número de ocorrências") != std::string::npos) r += todos[i] + "\n";
    return r;
  }
};

// JulgarEvento gets no schema name here, so the tree is judged in a separate step with the
// hand-written schema.
TEST_F(ReinfR2070, FixtureSignedPassesTheEventsTreeInEveryLayout) {
  const TVersaoReinf layouts[] = {TVersaoReinf::v1_03_00, TVersaoReinf::v1_03_02, TVersaoReinf::v1_04_00,
                                  TVersaoReinf::v1_05_00, TVersaoReinf::v1_05_01, TVersaoReinf::v2_01_01,
                                  TVersaoReinf::v2_01_02};
  for (TVersaoReinf versao : layouts) {
    // Set before reading, since the version decides the namespace written by Ler.
    c.Configuracoes().Geral().SetVersaoDF(versao);
    r2070::TevtPgtosDivs& e = Ler(Fixture());
    const std::string nome = VersaoReinfToStr(versao);
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtPgtosDivs"), "") << nome;
    EXPECT_NE(e.XML().find("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtPgtosDivs/v" + nome + "\">"),
              std::string::npos)
        << nome;
    // The namespace is changed only after the signature has been judged, because changing signed
    // text would break it. The function works on a copy, so the event keeps its own XML.
    EXPECT_EQ(teste::JulgarSchema(NoNamespaceDoTeste(e.XML()), "r2070-tabelas.xsd"), "") << nome;
    EXPECT_EQ(Alertas(e), "") << nome;
    EXPECT_EQ(e.Id.size(), 36u);
  }
  // The judge refuses what the tree does not allow: two fields swapped.
  std::string trocado = NoNamespaceDoTeste(Ler(Fixture()).XML());
  trocado = Trocar(trocado, "<indSuspExig>N</indSuspExig><indDecTerceiro>S</indDecTerceiro>",
                   "<indDecTerceiro>S</indDecTerceiro><indSuspExig>N</indSuspExig>");
  // Without this refusal, the empty results in the loop above could also come from a schema that
  // accepts anything.
  EXPECT_NE(teste::JulgarSchema(trocado, "r2070-tabelas.xsd"), "");
}

TEST_F(ReinfR2070, WritesTheWholeTreeInOrder) {
  r2070::TevtPgtosDivs& e = Ler(Fixture());
  // The contributor's number has eight digits, 06157250, while the establishment further down has
  // all fourteen, 06157250000116.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "</ideContri>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-03</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>VeroRevaruz 1.0</verProc></ideEvento><ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideContri>");
  // Dates are read as day, month and year and written the other way round: 10/01/2024 becomes
  // 2024-01-10. The date element is dtPgto for individuals but dtPagto in the other two kinds of
  // payment. Zero optional amounts are left out, such as vlrCompAnoCalend beside vlrCompAnoAnt.
  EXPECT_EQ(
      teste::Entre(e.XML(), "<ideBenef>", "</ideBenef>"),
      "<ideBenef><codPgto>0561</codPgto><tpInscBenef>2</tpInscBenef><nrInscBenef>12345678909</nrInscBenef>"
      "<nmRazaoBenef>Maria da Silva</nmRazaoBenef><infoResidExt><infoEnder><paisResid>105</paisResid>"
      "<dscLograd>Rua das Flores</dscLograd><nrLograd>100</nrLograd><cidade>Lisboa</cidade></infoEnder>"
      "<infoFiscal><indNIF>2</indNIF><nifBenef>PT123456789</nifBenef></infoFiscal></infoResidExt>"
      "<infoMolestia><dtLaudo>2024-01-10</dtLaudo></infoMolestia><infoPgto><ideEstab><tpInsc>1</tpInsc>"
      "<nrInsc>06157250000116</nrInsc><pgtoResidBR><pgtoPF><dtPgto>2024-03-20</dtPgto>"
      "<indSuspExig>N</indSuspExig><indDecTerceiro>S</indDecTerceiro>"
      "<vlrRendTributavel>1234,56</vlrRendTributavel><vlrIRRF>100,50</vlrIRRF>"
      "<detDeducao><indTpDeducao>7</indTpDeducao><vlrDeducao>50,00</vlrDeducao></detDeducao>"
      "<rendIsento><tpIsencao>99</tpIsencao><vlrIsento>20,00</vlrIsento><descRendimento>Outros</descRendimento>"
      "</rendIsento><detCompet><indPerReferencia>2</indPerReferencia><perRefPagto>2024-02</perRefPagto>"
      "<vlrRendTributavel>300,00</vlrRendTributavel></detCompet>"
      "<compJud><vlrCompAnoAnt>10,50</vlrCompAnoAnt></compJud>"
      "<infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>12345678901234567890</nrProcRRA><natRRA>Trabalhista</natRRA>"
      "<qtdMesesRRA>12</qtdMesesRRA><despProcJud><vlrDespCustas>5,00</vlrDespCustas>"
      "<vlrDespAdvogados>15,00</vlrDespAdvogados><ideAdvogado><tpInscAdvogado>2</tpInscAdvogado>"
      "<nrInscAdvogado>98765432100</nrInscAdvogado><vlrAdvogado>15,00</vlrAdvogado></ideAdvogado>"
      "</despProcJud></infoRRA>"
      "<infoProcJud><nrProcJud>00011122233344455566</nrProcJud><codSusp>77</codSusp>"
      "<indOrigemRecursos>2</indOrigemRecursos><despProcJud><vlrDespCustas>1,00</vlrDespCustas>"
      "<vlrDespAdvogados>0,00</vlrDespAdvogados><ideAdvogado><tpInscAdvogado>1</tpInscAdvogado>"
      "<nrInscAdvogado>11222333000181</nrInscAdvogado><vlrAdvogado>1,00</vlrAdvogado></ideAdvogado>"
      "</despProcJud><origemRecursos><cnpjOrigemRecursos>44555666000190</cnpjOrigemRecursos></origemRecursos>"
      "</infoProcJud><depJudicial><vlrDepJudicial>8,00</vlrDepJudicial></depJudicial></pgtoPF>"
      "<pgtoPJ><dtPagto>2024-03-21</dtPagto><vlrRendTributavel>500,00</vlrRendTributavel><vlrRet>7,50</vlrRet>"
      "<infoProcJud><nrProcJud>99988877766655544433</nrProcJud><indOrigemRecursos>1</indOrigemRecursos>"
      "</infoProcJud></pgtoPJ></pgtoResidBR><pgtoResidExt><dtPagto>2024-03-22</dtPagto>"
      "<tpRendimento>123</tpRendimento><formaTributacao>40</formaTributacao><vlrPgto>900,00</vlrPgto>"
      "<vlrRet>135,00</vlrRet></pgtoResidExt></ideEstab></infoPgto></ideBenef>");
}

// The steps build on each other, because the same event is changed further and written again each
// time. A value removed early stays removed in the later checks.
TEST_F(ReinfR2070, ConditionsOfTheOptionalGroups) {
  r2070::TevtPgtosDivs& e = Ler(Fixture());
  // This reference and pf point to items inside the lists, so neither is used after its own list
  // has been cleared further down.
  r2070::TideEstabCollectionItem& estab = *e.ideBenef.ideEstab.GetItem(0);
  r2070::TpgtoPFCollectionItem& pf = *estab.pgtoPF.GetItem(0);
  // C, D, E, F: each group goes with its values.
  pf.compJud = {};
  // Both expenses have to be zero for the group to go. The advocate is still in the model but is
  // not written without them.
  pf.infoRRA.GetItem(0)->despProcJud.vlrDespCustas = 0;
  pf.infoRRA.GetItem(0)->despProcJud.vlrDespAdvogados = 0;
  // Zero months are left out too, so natRRA becomes the last element of infoRRA in the check
  // below.
  pf.infoRRA.GetItem(0)->qtdMesesRRA = 0;
  pf.infoProcJud.GetItem(0)->origemRecursos.cnpjOrigemRecursos.clear();
  pf.depJudicial.vlrDepJudicial = 0;
  // A reference and not a copy, so the checks on xml come before the next call of Gerar.
  const std::string& xml = Gerar(e);
  EXPECT_EQ(xml.find("<compJud>"), std::string::npos);
  EXPECT_NE(xml.find("<natRRA>Trabalhista</natRRA></infoRRA>"), std::string::npos) << xml;
  // The one left belongs to infoProcJud, whose expenses were not changed. The advocate of infoRRA
  // went with its group.
  EXPECT_EQ(teste::Ocorrencias(xml, "<ideAdvogado>"), 1);
  EXPECT_EQ(xml.find("<origemRecursos>"), std::string::npos);
  // The judicial deposit used to stand between these two tags, so their meeting shows that the
  // zero amount removed the whole group.
  EXPECT_NE(xml.find("</infoProcJud></pgtoPF>"), std::string::npos);
  // A: a zero date writes no illness.
  e.ideBenef.infoMolestia.dtLaudo = 0;
  EXPECT_EQ(Gerar(e).find("<infoMolestia>"), std::string::npos);
  // G: one value is enough, the rest written empty or as zeros.
  estab.pgtoResidExt = {};
  // With all its fields reset the group is not written, although the item is still in the model.
  EXPECT_EQ(Gerar(e).find("<pgtoResidExt>"), std::string::npos);
  // A single filled field brings back the whole group, including its required fields that have no
  // value.
  estab.pgtoResidExt.tpRendimento = "123";
  // Unsigned, the generator writes empty elements in their short form.
  EXPECT_NE(Gerar(e).find("<pgtoResidExt><dtPagto/><tpRendimento>123</tpRendimento><formaTributacao/>"
                          "<vlrPgto>0,00</vlrPgto><vlrRet>0,00</vlrRet></pgtoResidExt>"),
            std::string::npos)
      << teste::Entre(e.XML(), "<pgtoResidExt>", "</pgtoResidExt>");
  // One alert for each of the two empty elements, dtPagto and formaTributacao. The amounts written
  // as 0,00 raise none.
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Nenhum valor informado"), 2) << Alertas(e);
  // B: without payments to individuals the legal entities' go too.
  estab.pgtoPF.Clear();
  EXPECT_NE(Gerar(e).find("<ideEstab><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><pgtoResidExt>"),
            std::string::npos);
  // The legal entity's payment is still in the model. Only the writer passes over it, because it
  // depends on the list for individuals.
  EXPECT_EQ(e.XML().find("<pgtoPJ>"), std::string::npos);
  // No establishment: the payments group stays, empty.
  e.ideBenef.ideEstab.Clear();
  // The illness is missing here as well, since its date was set to zero above, so infoPgto follows
  // infoResidExt directly.
  EXPECT_NE(Gerar(e).find("</infoResidExt><infoPgto></infoPgto></ideBenef>"), std::string::npos);
}

// An empty paisResid makes the reader skip both sections, so the fixture's street and NIF are
// lost. The group is still written: country and street are empty, indNIF takes its first value,
// and the optional fields are left out.
TEST_F(ReinfR2070, ResidenceAbroadIsAlwaysWritten) {
  r2070::TevtPgtosDivs& e = Ler(Trocar(Fixture(), "paisResid=105", "paisResid="));
  // Without its country neither section is read.
  EXPECT_EQ(teste::Entre(e.XML(), "<infoResidExt>", "</infoResidExt>"),
            "<infoResidExt><infoEnder><paisResid></paisResid><dscLograd></dscLograd></infoEnder><infoFiscal>"
            "<indNIF>1</indNIF></infoFiscal></infoResidExt>");
  // Only the required fields alert. They appear as empty elements, so the alert is what tells the
  // user about them.
  EXPECT_NE(Alertas(e).find("paisResid: Nenhum valor informado"), std::string::npos);
  EXPECT_NE(Alertas(e).find("dscLograd: Nenhum valor informado"), std::string::npos);
}

TEST_F(ReinfR2070, ListsOverTheirLimitsAreWrittenWholeWithOneAlert) {
  // The format is set before any writing, so that the alerts carry the description of the list,
  // which the comparisons below include.
  c.Configuracoes().Geral().SetFormatoAlerta("%TAG% (%DESCRICAO%): %MSG%");
  r2070::TevtPgtosDivs& e = Ler(Fixture());
  r2070::TpgtoPFCollectionItem& pf = *e.ideBenef.ideEstab.GetItem(0)->pgtoPF.GetItem(0);
  // With the fixture's one this makes 6, exactly the limit, which must not raise an alert yet.
  for (int i = 0; i < 5; ++i) pf.detDeducao.New()->vlrDeducao = 1;
  EXPECT_EQ(teste::Ocorrencias(Gerar(e), "<detDeducao>"), 6);
  EXPECT_EQ(AlertasDeLista(e), "");
  // The seventh item passes the limit. It is written like the others, and the list gets its one
  // alert.
  pf.detDeducao.New();
  EXPECT_EQ(teste::Ocorrencias(Gerar(e), "<detDeducao>"), 7);
  EXPECT_EQ(AlertasDeLista(e),
            "detDeducao (Lista de Detalhamento de Deduções): Número de ocorrências maior que o máximo permitido - "
            "Máximo 6\n");
  // Brings this list back below its limit, so the next comparison finds only the alert for pgtoPJ.
  pf.detDeducao.Clear();
  r2070::TideEstabCollectionItem& estab = *e.ideBenef.ideEstab.GetItem(0);
  // Together with the fixture's payment they make 1000, one above the limit. The payment to an
  // individual has to stay in the model, because without it no pgtoPJ is written.
  for (int i = 0; i < 999; ++i) estab.pgtoPJ.New()->vlrRet = 1;
  EXPECT_EQ(teste::Ocorrencias(Gerar(e), "<pgtoPJ>"), 1000);
  EXPECT_EQ(AlertasDeLista(e),
            "pgtoPJ (Lista de Beneficiarios PJ): Número de ocorrências maior que o máximo permitido - Máximo 999\n");
}

TEST_F(ReinfR2070, ReaderRules) {
  struct {
    // Piece of the fixture to replace. Where it ends in a line break and the replacement is empty,
    // the key disappears completely and does not just lose its value.
    const char* de;
    // Replacement text, also printed when a case fails.
    const char* por;
    // Piece of XML that must appear. Where a group should be missing, it joins the tags on both
    // sides of the gap, so finding it proves the absence.
    const char* trecho;
  } casos[] = {
      // indSuspExig and indDecTerceiro default to S; missing origin to 1.
      {"indSuspExig=N\n", "", "<indSuspExig>S</indSuspExig><indDecTerceiro>S</indDecTerceiro>"},
      {"indOrigemRecursos=2", "", "<codSusp>77</codSusp><indOrigemRecursos>1</indOrigemRecursos>"},
      // Unknown codes read as the first value.
      {"indNIF=2", "indNIF=9", "<infoFiscal><indNIF>1</indNIF>"},
      {"tpIsencao=99", "tpIsencao=13", "<rendIsento><tpIsencao>1</tpIsencao>"},
      // Either spelling of the advocate's number.
      {"nrinscAdvogado=98765432100", "NRINSCADVOGADO=98765432100", "<nrInscAdvogado>98765432100</nrInscAdvogado>"},
      // A zero or missing report date writes no illness.
      {"dtLaudo=10/01/2024", "dtLaudo=0", "</infoResidExt><infoPgto>"},
      {"dtLaudo=10/01/2024", "dtLaudo=", "</infoResidExt><infoPgto>"},
      // compJud is read only with vlrCompAnoCalend.
      {"vlrCompAnoCalend=0\n", "", "</detCompet><infoRRA>"},
      // The advocates only with their expenses.
      {"vlrDespCustas=5\n", "", "<qtdMesesRRA>12</qtdMesesRRA></infoRRA>"},
      {"[pgtoResidExt001]", "[pgtoResidExt002]", "</pgtoResidBR></ideEstab>"},
  };
  // Two cases depend on one key that opens a section. Without vlrCompAnoCalend, the 10,50 of the
  // previous year is lost as well, and without vlrDespCustas the 15,00 of the advocates goes too.
  // The last case leaves a list without its number 001, so nothing is read from it.
  for (const auto& caso : casos) {
    const std::string& xml = Ler(Trocar(Fixture(), caso.de, caso.por)).XML();
    EXPECT_NE(xml.find(caso.trecho), std::string::npos) << caso.por << "\n" << xml;
  }
}

TEST_F(ReinfR2070, NumberedListsEndAtAGapAStopValueOrTheWidth) {
  // Gives the first payment of the first establishment, so the event must have both.
  const auto pf = [](r2070::TevtPgtosDivs& e) -> r2070::TpgtoPFCollectionItem& {
    return *e.ideBenef.ideEstab.GetItem(0)->pgtoPF.GetItem(0);
  };
  // A gap ends the payments; a FIM ends the establishments.
  const std::string pf3 = "\n[pgtoPF001003]\ndtPgto=20/03/2024\n";
  // Number 002 is missing, so the reader stops there and 003 is not reached. The count stays at
  // the fixture's one.
  EXPECT_EQ(Ler(Fixture() + pf3).ideBenef.ideEstab.GetItem(0)->pgtoPF.Count(), 1);
  // Section 003 is valid but comes after the stop value. The next line has a valid 002 in its
  // place and therefore counts three.
  EXPECT_EQ(Ler(Fixture() + "\n[ideEstab002]\ntpInsc=FIM\n[ideEstab003]\ntpInsc=1\n").ideBenef.ideEstab.Count(), 1);
  EXPECT_EQ(Ler(Fixture() + "\n[ideEstab002]\ntpInsc=2\n[ideEstab003]\ntpInsc=1\n").ideBenef.ideEstab.Count(), 3);
  // With number 001 missing, the list is empty even though 002 exists.
  EXPECT_EQ(Ler(Trocar(Fixture(), "[ideEstab001]", "[ideEstab002]")).ideBenef.ideEstab.Count(), 0);
  // The deductions number in one digit: nine at most.
  std::string deducoes = Fixture();
  // Numbers 2 to 9 follow the fixture's first deduction and make nine. The first six digits,
  // 001001, name the establishment and the payment.
  for (int k = 2; k <= 9; ++k) deducoes += "\n[detDeducao001001" + std::to_string(k) + "]\nindTpDeducao=1\n";
  // The tenth needs two digits for its own number, and the reader does not look for such a name.
  deducoes += "\n[detDeducao00100110]\nindTpDeducao=1\n";
  r2070::TevtPgtosDivs& e = Ler(deducoes);
  EXPECT_EQ(pf(e).detDeducao.Count(), 9);
  // The reader's nine is above the writer's limit of 6, so a list can be read in full and still
  // raise an alert.
  EXPECT_NE(Alertas(e).find("Máximo 6"), std::string::npos);
  // Nested numbers carry every parent: a second payment's processes.
  const std::string segundo =
      "\n[pgtoPF001002]\ndtPgto=01/03/2024\n[pgtoPF_infoProcJud001002001]\nnrProcJud=1\n"
      "[pgtoPF_infoProcJud001002002]\nnrProcJud=2\n[pgtoPF_infoProcJud_ideAdvogado001002002001]\ntpInscAdvogado=1\n"
      "[pgtoPF_infoProcJud_despProcJud001002002]\nvlrDespCustas=3\n";
  // In 001002002001 the groups are establishment 1, payment 2, process 2 and advocate 1. Each
  // level adds its own three digits to the number of its parent.
  r2070::TevtPgtosDivs& n = Ler(Fixture() + segundo);
  const r2070::TpgtoPFCollectionItem& p2 = *n.ideBenef.ideEstab.GetItem(0)->pgtoPF.GetItem(1);
  ASSERT_EQ(p2.infoProcJud.Count(), 2);
  // The first process has no section for expenses, so it has no advocates, and those of the second
  // process do not slip into it.
  EXPECT_EQ(p2.infoProcJud.GetItem(0)->despProcJud.ideAdvogado.Count(), 0);
  EXPECT_EQ(p2.infoProcJud.GetItem(1)->despProcJud.ideAdvogado.Count(), 1);
  EXPECT_DOUBLE_EQ(p2.infoProcJud.GetItem(1)->despProcJud.vlrDespCustas, 3);
  // The first payment keeps its own single process, untouched by the sections of the second.
  EXPECT_EQ(pf(n).infoProcJud.Count(), 1);
}

TEST_F(ReinfR2070, ConversionErrorsRaiseAndKeepWhatWasRead) {
  // The event is created directly and not through Ler, because the test needs to look at it after
  // the reading has failed with an exception.
  r2070::TevtPgtosDivs& e = lista.New().evtPgtosDivs();
  EXPECT_NE(teste::Erro([&] { e.LerArqIni(Trocar(Fixture(), "vlrIRRF=100.5", "vlrIRRF=cem")); }), "");
  // The beneficiary is read before the payments, so the name is already in place when vlrIRRF
  // fails. Nothing is rolled back.
  EXPECT_EQ(e.ideBenef.nmRazaoBenef, "Maria da Silva");
  // Writing comes after the whole reading, so a failure on the way leaves the XML empty.
  EXPECT_EQ(e.XML(), "");
  // A date that cannot be converted raises as well, here in the legal entity's payment.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "dtPagto=21/03/2024", "dtPagto=ontem")); }), "");
  // An integer that is no number reads as 0, and 0 is left out.
  EXPECT_EQ(Ler(Trocar(Fixture(), "qtdMesesRRA=12", "qtdMesesRRA=doze")).XML().find("<qtdMesesRRA>"),
            std::string::npos);
}

// Ler accepts either INI text or a path. The first argument is rejected as INI text, the second is
// taken as a file that does not exist, and each has its own message.
TEST_F(ReinfR2070, BrokenIniTextAndMissingFileRaise) {
  EXPECT_EQ(teste::Erro([&] { Ler("<Reinf/>"); }), "String INI informada não é válida.");
  EXPECT_EQ(teste::Erro([&] { Ler("/nao/existe/r2070.ini"); }), "Arquivo: /nao/existe/r2070.ini não encontrado.");
  // The same call with a real path reads the file, which shows that the error above comes from the
  // missing file and not from passing a path.
  EXPECT_EQ(Ler(kFixture).ideBenef.codPgto, "0561");
}

}  // namespace
