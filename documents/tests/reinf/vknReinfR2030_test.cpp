// R-2030 from the INI form to the signed event, judged by the official
// schemas of each layout and by xmlsec1; then the event's own rules, each
// against a variation of the same fixture.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR2030.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

std::string Fixture() { return teste::FixtureIni("r2030.ini"); }

using teste::Trocar;

// The second resource identified only as a source abroad.
std::string SoExterior() {
  // The CNPJ's line gives way to two lines, so the second resource has no CNPJ at all. The accent
  // in the name is deliberate input for the check of the written text further down.
  return Trocar(Fixture(), "cnpjOrigRecurso=44555666000190", "recEmprExt=S\nnmEmprExt=Club Atlético Exterior");
}

using ReinfR2030 = teste::TEventoTeste<r2030::TR2030Collection, &r2030::TR2030CollectionItem::evtAssocDespRec>;

// Each layout has its own schema file, and the version must be set before Ler, which builds the
// XML at once.
TEST_F(ReinfR2030, FixtureSignedPassesEachLayoutsSchema) {
  struct {
    TVersaoReinf versao;
    const char* schema;
  } layouts[] = {{TVersaoReinf::v2_01_02, "evtRecursoRecebidoAssociacao-v2_01_02.xsd"},
                 {TVersaoReinf::v2_01_01, "evtRecursoRecebidoAssociacao-v2_01_01.xsd"},
                 {TVersaoReinf::v1_05_01, "evtRecursoRecebidoAssociacao-v1_05_01.xsd"}};
  for (const auto& l : layouts) {
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r2030::TevtAssocDespRec& e = Ler(Fixture());
    EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtAssocDespRec", l.schema), "") << l.schema;
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevtRecursoRecebidoAssociacao); }), "") << l.schema;
    EXPECT_EQ(e.Id.size(), 36u);
  }
  // A source abroad without a CNPJ is what 2.01.02 allows.
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_02);
  // The loop ended on 1.05.01, so the version had to be set again before this reading.
  r2030::TevtAssocDespRec& e = Ler(SoExterior());
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtAssocDespRec", "evtRecursoRecebidoAssociacao-v2_01_02.xsd"), "");
}

// The event's body is compared as whole text, so a group out of place or an extra tag fails the
// test.
TEST_F(ReinfR2030, WritesTheEstablishmentInsideTheContributor) {
  r2030::TevtAssocDespRec& e = Ler(Fixture());
  // No version is set in this test, so the namespace also shows that 2.01.02 is the layout in use
  // by default here.
  EXPECT_NE(e.XML().find("<Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/evtRecursoRecebidoAssociacao/"
                         "v2_01_02\"><evtAssocDespRec id=\"" + e.Id + "\"><ideEvento>"),
            std::string::npos);
  EXPECT_EQ(teste::Entre(e.XML(), "<ideEvento>", "<ideContri>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>VeroRevaruz 1.0</verProc></ideEvento><ideContri>");
  // ideEstab lies inside ideContri, whose closing tag comes only at the very end. The second
  // resource has no vlrTotalNRet tag, while its required vlrTotalRet is written as 0,00. codSusp
  // keeps its leading zero, so it is handled as text and not as a number.
  EXPECT_EQ(teste::Entre(e.XML(), "<ideContri>", "</evtAssocDespRec>"),
            "<ideContri><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc><ideEstab><tpInscEstab>1</tpInscEstab>"
            "<nrInscEstab>06157250000116</nrInscEstab>"
            "<recursosRec><cnpjOrigRecurso>11222333000181</cnpjOrigRecurso><vlrTotalRec>1500,50</vlrTotalRec>"
            "<vlrTotalRet>75,03</vlrTotalRet><vlrTotalNRet>10,00</vlrTotalNRet>"
            "<infoRecurso><tpRepasse>1</tpRepasse><descRecurso>Patrocinio</descRecurso><vlrBruto>1000,00</vlrBruto>"
            "<vlrRetApur>50,00</vlrRetApur></infoRecurso>"
            "<infoRecurso><tpRepasse>3</tpRepasse><descRecurso>Bilheteria</descRecurso><vlrBruto>500,50</vlrBruto>"
            "<vlrRetApur>25,03</vlrRetApur></infoRecurso>"
            "<infoProc><tpProc>1</tpProc><nrProc>12345678901234567890</nrProc><codSusp>01</codSusp>"
            "<vlrNRet>10,00</vlrNRet></infoProc></recursosRec>"
            "<recursosRec><cnpjOrigRecurso>44555666000190</cnpjOrigRecurso><vlrTotalRec>200,00</vlrTotalRec>"
            "<vlrTotalRet>0,00</vlrTotalRet>"
            "<infoRecurso><tpRepasse>5</tpRepasse><descRecurso>Licenciamento</descRecurso><vlrBruto>200,00</vlrBruto>"
            "<vlrRetApur>0,00</vlrRetApur></infoRecurso></recursosRec>"
            "</ideEstab></ideContri></evtAssocDespRec>");
  EXPECT_EQ(Alertas(e), "");
}

TEST_F(ReinfR2030, SourceAbroadOnlyFrom20102) {
  // Before 2.01.02 the mark of a source abroad is no end key: the list stops.
  // With a CNPJ beside it the section is read, but not the two fields.
  const std::string ambos = Trocar(Fixture(), "cnpjOrigRecurso=44555666000190",
                                   "cnpjOrigRecurso=44555666000190\nrecEmprExt=S\nnmEmprExt=Outro");
  // Three older layouts are tried, on both sides of the change from 1.x to 2.x, since the rule
  // turns on 2.01.02 alone.
  for (TVersaoReinf versao : {TVersaoReinf::v1_03_00, TVersaoReinf::v1_05_00, TVersaoReinf::v2_01_01}) {
    c.Configuracoes().Geral().SetVersaoDF(versao);
    // Only the first resource is left: the second one's section exists, but has no key these
    // layouts accept.
    EXPECT_EQ(Ler(SoExterior()).ideEstab.recursosRec.Count(), 1);
    r2030::TevtAssocDespRec& antigo = Ler(ambos);
    EXPECT_EQ(antigo.ideEstab.recursosRec.GetItem(1)->recEmprExt, "");
    // The reader has left the fields empty, so they are filled by hand to test the writer by
    // itself. It too must hold them back in an older layout.
    antigo.ideEstab.recursosRec.GetItem(1)->recEmprExt = "S";
    antigo.ideEstab.recursosRec.GetItem(1)->nmEmprExt = "Outro";
    antigo.GerarXML();
    // This ending is common to recEmprExt and nmEmprExt, so one search covers both tags.
    EXPECT_EQ(antigo.XML().find("EmprExt>"), std::string::npos);
    // The amount follows the CNPJ directly, so nothing of the source abroad was written between
    // them.
    EXPECT_NE(antigo.XML().find("<cnpjOrigRecurso>44555666000190</cnpjOrigRecurso><vlrTotalRec>"), std::string::npos);
  }

  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_02);
  r2030::TevtAssocDespRec& e = Ler(SoExterior());
  ASSERT_EQ(e.ideEstab.recursosRec.Count(), 2);
  EXPECT_EQ(e.ideEstab.recursosRec.GetItem(1)->cnpjOrigRecurso, "");
  // No empty cnpjOrigRecurso tag precedes the mark of a source abroad. The name lost its accent on
  // the way: Atlético is written as Atletico.
  EXPECT_NE(e.XML().find("</recursosRec><recursosRec><recEmprExt>S</recEmprExt>"
                         "<nmEmprExt>Club Atletico Exterior</nmEmprExt><vlrTotalRec>200,00</vlrTotalRec>"),
            std::string::npos)
      << e.XML();
  // When both identifications are given, 2.01.02 writes both, the CNPJ first.
  EXPECT_NE(Ler(ambos).XML().find("<cnpjOrigRecurso>44555666000190</cnpjOrigRecurso><recEmprExt>S</recEmprExt>"
                                  "<nmEmprExt>Outro</nmEmprExt>"),
            std::string::npos);
}

TEST_F(ReinfR2030, NestedSectionsBelongToTheirResource) {
  // A process section is named by its resource in three digits and its own number in two:
  // infoProc00201 is process 1 of resource 002. The name infoProc0011 has only one digit for the
  // process, so it matches no resource and must be ignored.
  const std::string ini = Fixture() +
                          "\n[infoProc00201]\ntpProc=2\nnrProc=999\nvlrNRet=1\n"
                          "[infoProc0011]\ntpProc=3\nnrProc=888\nvlrNRet=1\n";
  r2030::TevtAssocDespRec& e = Ler(ini);
  ASSERT_EQ(e.ideEstab.recursosRec.Count(), 2);
  // The fixture's own process is the only one; the 888 from the badly numbered section was not
  // taken in.
  EXPECT_EQ(e.ideEstab.recursosRec.GetItem(0)->infoProc.Count(), 1);
  EXPECT_EQ(e.ideEstab.recursosRec.GetItem(0)->infoRecurso.Count(), 2);
  ASSERT_EQ(e.ideEstab.recursosRec.GetItem(1)->infoProc.Count(), 1);
  EXPECT_EQ(e.ideEstab.recursosRec.GetItem(1)->infoProc.GetItem(0)->nrProc, "999");
  EXPECT_EQ(e.ideEstab.recursosRec.GetItem(1)->infoProc.GetItem(0)->tpProc, TtpProcReinf::c2);
  // A resource section without its key ends the list, later ones unread.
  EXPECT_EQ(Ler(Trocar(Fixture(), "cnpjOrigRecurso=11222333000181", "cnpjOrigRecurso=")).ideEstab.recursosRec.Count(),
            0);
}

// The number has two digits, so the last name the reader can form is infoProc00199. The loop also
// adds infoProc001100, which must stay unread.
TEST_F(ReinfR2030, ProcessNumberingEndsAtItsWidth) {
  std::string ini = Fixture();
  for (int i = 2; i <= 100; ++i)
    ini += "\n[infoProc001" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "]\ntpProc=1\nnrProc=" +
           std::to_string(i) + "\nvlrNRet=1\n";
  r2030::TevtAssocDespRec& e = Ler(ini);
  const r2030::TinfoProcCollection& procs = e.ideEstab.recursosRec.GetItem(0)->infoProc;
  ASSERT_EQ(procs.Count(), 99);
  // Each added process carries its section's number, so item 98 holding 99 shows that the sections
  // were read in order and without a gap.
  EXPECT_EQ(procs.GetItem(98)->nrProc, "99");
  // The limit of 50 is separate from the numbering: all 99 processes are kept and written, with a
  // single alert for the excess.
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Máximo 50"), 1) << Alertas(e);
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoProc>"), 99);
}

TEST_F(ReinfR2030, LongListsAreWrittenWholeWithOneAlert) {
  r2030::TevtAssocDespRec& e = Ler(Fixture());
  // The loop adds 998 resources to the fixture's two, which makes 1000, one above the limit of
  // 999.
  for (int i = 2; i < 1000; ++i) {
    r2030::TrecursosRecCollectionItem& r = *e.ideEstab.recursosRec.New();
    r.cnpjOrigRecurso = "11222333000181";
    r.infoRecurso.New()->descRecurso = "x";
  }
  e.Gerador().ListaDeAlertas().Clear();
  // GerarXML returns true even with the list above its limit, so its result can't be used to
  // detect alerts.
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<recursosRec>"), 1000);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Lista de Recursos Recebidos"), 1) << Alertas(e);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Número de ocorrências maior que o máximo permitido - Máximo 999"), 1);
}

// This event ignores the component's generator settings: accents are still removed, the XML is
// still on one line and the alerts don't follow the configured format. R-2040 does take them.
TEST_F(ReinfR2030, KeepsTheGeneratorsOwnOptions) {
  auto& geral = c.Configuracoes().Geral();
  geral.SetRetirarAcentos(false);
  geral.SetIdentarXML(true);
  // Emptying a description provokes an alert, whose text is needed for the format checks below.
  r2030::TevtAssocDespRec& e = Ler(Trocar(Fixture(), "descRecurso=Bilheteria", "descRecurso="));
  EXPECT_NE(e.XML().find("<descRecurso>Patrocinio</descRecurso>"), std::string::npos);
  EXPECT_EQ(e.XML().find('\n'), std::string::npos);
  // The configured "%TAG%: %MSG%" is not the text of its alerts.
  EXPECT_NE(Alertas(e).find("Nenhum valor informado"), std::string::npos) << Alertas(e);
  // This is how the alert would read under the configured format, as R-2040's alerts do, so it
  // must not appear.
  EXPECT_EQ(Alertas(e).find("descRecurso: Nenhum valor informado"), std::string::npos) << Alertas(e);
  EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtAssocDespRec"), "");
}

// None of 7, 9 and x is a known code. The reader does not raise on them but silently takes the
// first value, so a wrong code in the INI ends up as a valid 1 in the XML.
TEST_F(ReinfR2030, UnknownCodesReadAsTheFirstValue) {
  const std::string ini =
      Trocar(Trocar(Trocar(Fixture(), "tpInscEstab=1", "tpInscEstab=7"), "tpRepasse=3", "tpRepasse=9"), "tpProc=1",
             "tpProc=x");
  r2030::TevtAssocDespRec& e = Ler(ini);
  EXPECT_NE(e.XML().find("<tpInscEstab>1</tpInscEstab>"), std::string::npos);
  EXPECT_NE(e.XML().find("<infoRecurso><tpRepasse>1</tpRepasse><descRecurso>Bilheteria"), std::string::npos);
  EXPECT_NE(e.XML().find("<infoProc><tpProc>1</tpProc>"), std::string::npos);
}

TEST_F(ReinfR2030, AmountThatIsNoNumberRaisesKeepingWhatWasRead) {
  // The event is made directly in the list, not through Ler, so that the reference is still at
  // hand after the reading raises.
  r2030::TevtAssocDespRec& e = lista.New().evtAssocDespRec();
  EXPECT_NE(teste::Erro([&] { e.LerArqIni(Trocar(Fixture(), "vlrBruto=500.5", "vlrBruto=quinhentos")); }), "");
  EXPECT_EQ(e.ideEstab.nrInscEstab, "06157250000116");
  // The bad amount belongs to the second detail of the first resource. The count is 2 because a
  // detail joins the list before its amounts are read, so a half-filled one stays behind.
  EXPECT_EQ(e.ideEstab.recursosRec.GetItem(0)->infoRecurso.Count(), 2);
}

}  // namespace
