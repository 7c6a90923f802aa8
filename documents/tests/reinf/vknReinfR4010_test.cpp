// R-4010 from the INI form to the signed event, judged by the official
// schemas of each layout (both revisions of 2.01.02) and by xmlsec1; then
// the writer's conditions and the reader's numbering, each against a
// variation of the same fixture.

#include <gtest/gtest.h>

#include <string>

#include "documents/reinf/events/vknReinfR4010.h"
#include "documents/tests/reinf/ReinfEventoTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// Returns the fixture's text, which the tests vary through Trocar before handing it to Ler.
std::string Fixture() { return teste::FixtureIni("r4010-pagamento-pf.ini"); }

using teste::Tem;
using teste::Trocar;

using ReinfR4010 = teste::TEventoTeste<r4010::TR4010Collection, &r4010::TR4010CollectionItem::evtRetPF>;

TEST_F(ReinfR4010, FixtureSignedPassesEachLayoutsSchema) {
  // A layout may be judged by up to two schemas. The unused place of the second row holds nullptr,
  // and the loop passes over it.
  struct {
    TVersaoReinf versao;
    const char* schemas[2];
  } layouts[] = {
      {TVersaoReinf::v2_01_02, {"evt4010PagtoBeneficiarioPF-v2_01_02.xsd", "evt4010PagtoBeneficiarioPF-v2_01_02_C.xsd"}},
      {TVersaoReinf::v2_01_01, {"evt4010PagtoBeneficiarioPF-v2_01_01.xsd", nullptr}}};
  for (const auto& l : layouts) {
    // The layout goes first: both the reader and the writer depend on it for some fields, so an
    // event read under another layout would not be the one to judge.
    c.Configuracoes().Geral().SetVersaoDF(l.versao);
    r4010::TevtRetPF& e = Ler(Fixture());
    for (const char* schema : l.schemas)
      if (schema != nullptr) {
        EXPECT_EQ(teste::JulgarEvento(e.XML(), "evtRetPF", schema), "") << schema;
      }
    EXPECT_EQ(teste::Erro([&] { e.Validar(TReinfSchema::schevt4010PagtoBeneficiarioPF); }), "");
    EXPECT_EQ(Alertas(e), "");
    EXPECT_TRUE(Tem(e.XML(), "<evtRetPF id=\"" + e.Id + "\"><ideEvento><indRetif>1</indRetif><perApur>2024-03"
                                "</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"))
        << e.XML();
    // The establishment follows the contributor directly, with no element in between.
    EXPECT_TRUE(Tem(e.XML(), "</ideContri><ideEstab>"));
  }
}

// Compares the whole establishment as one string, so a group out of place or an extra element
// fails even where the schema would accept it. The second payment shows the short form: the keys
// it does not give leave no element behind, although vlrDespAdvogados in infoProcJud is written at
// 0,00. The percentage and the number of months carry one decimal place, 50,5 and 12,0, where
// amounts carry two.
TEST_F(ReinfR4010, WritesEveryGroupInTheLayoutsOrder) {
  r4010::TevtRetPF& e = Ler(Fixture());
  EXPECT_EQ(
      teste::Entre(e.XML(), "<ideEstab>", "</ideEstab>"),
      "<ideEstab><tpInscEstab>1</tpInscEstab><nrInscEstab>06157250000116</nrInscEstab><ideBenef>"
      "<cpfBenef>12345678909</cpfBenef><nmBenef>Jose da Silva</nmBenef><ideEvtAdic>ADIC01</ideEvtAdic>"
      "<ideDep><cpfDep>98765432100</cpfDep><relDep>10</relDep><descrDep>Enteado</descrDep></ideDep>"
      "<idePgto><natRend>10001</natRend><observ>Salario de marco</observ><infoPgto><dtFG>2024-03-20</dtFG>"
      "<compFP>2024-03</compFP><vlrRendBruto>10000,00</vlrRendBruto><vlrRendTrib>8000,50</vlrRendTrib>"
      "<vlrIR>1234,56</vlrIR><indRRA>S</indRRA><indFciScp>1</indFciScp><nrInscFciScp>11222333000181</nrInscFciScp>"
      "<percSCP>50,5</percSCP><indJud>N</indJud><paisResidExt>105</paisResidExt><dtEscrCont>2024-03-21</dtEscrCont>"
      "<observ>Pagamento mensal</observ>"
      "<detDed><indTpDeducao>1</indTpDeducao><vlrDeducao>500,00</vlrDeducao><infoEntid>N</infoEntid>"
      "<nrInscPrevComp>11222333000181</nrInscPrevComp><vlrPatrocFunp>10,00</vlrPatrocFunp>"
      "<benefPen><cpfDep>98765432100</cpfDep><vlrDepen>300,00</vlrDepen></benefPen></detDed>"
      "<rendIsento><tpIsencao>6</tpIsencao><vlrIsento>150,00</vlrIsento><descRendimento>Molestia grave"
      "</descRendimento><dtLaudo>2020-01-10</dtLaudo></rendIsento>"
      "<infoProcRet><tpProcRet>1</tpProcRet><nrProcRet>12345678901234567890</nrProcRet><codSusp>123</codSusp>"
      "<vlrNRetido>100,00</vlrNRetido><vlrDepJud>20,00</vlrDepJud><dedSusp><indTpDeducao>2</indTpDeducao>"
      "<vlrDedSusp>40,00</vlrDedSusp><benefPen><cpfDep>98765432100</cpfDep><vlrDepenSusp>40,00</vlrDepenSusp>"
      "</benefPen></dedSusp></infoProcRet>"
      "<infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>555</nrProcRRA><indOrigRec>1</indOrigRec>"
      "<descRRA>Acao trabalhista</descRRA><qtdMesesRRA>12,0</qtdMesesRRA><cnpjOrigRecurso>11222333000181"
      "</cnpjOrigRecurso><despProcJud><vlrDespCustas>200,00</vlrDespCustas><vlrDespAdvogados>300,00"
      "</vlrDespAdvogados><ideAdv><tpInscAdv>2</tpInscAdv><nrInscAdv>11122233344</nrInscAdv><vlrAdv>300,00"
      "</vlrAdv></ideAdv></despProcJud></infoRRA>"
      "<infoProcJud><nrProc>777</nrProc><indOrigRec>2</indOrigRec><cnpjOrigRecurso>44555666000190"
      "</cnpjOrigRecurso><desc>Processo judicial</desc><despProcJud><vlrDespCustas>50,00</vlrDespCustas>"
      "<vlrDespAdvogados>0,00</vlrDespAdvogados></despProcJud></infoProcJud>"
      "<infoPgtoExt><indNIF>1</indNIF><nifBenef>NIF123</nifBenef><frmTribut>10</frmTribut><endExt>"
      "<dscLograd>Rua Externa</dscLograd><nrLograd>100</nrLograd><cidade>Lisboa</cidade><codPostal>1000001"
      "</codPostal><telef>351210000000</telef></endExt></infoPgtoExt></infoPgto></idePgto>"
      "<idePgto><natRend>10002</natRend><infoPgto><dtFG>2024-03-25</dtFG><compFP>2024</compFP>"
      "<indDecTerc>S</indDecTerc><vlrRendBruto>2000,00</vlrRendBruto><detDed><indTpDeducao>7</indTpDeducao>"
      "<vlrDeducao>80,00</vlrDeducao><benefPen><cpfDep>98765432100</cpfDep><vlrDepen>80,00</vlrDepen></benefPen>"
      "</detDed></infoPgto></idePgto>"
      "<ideOpSaude><nrInsc>11222333000181</nrInsc><regANS>123456</regANS><vlrSaude>450,00</vlrSaude>"
      "<infoReemb><tpInsc>2</tpInsc><nrInsc>11122233344</nrInsc><vlrReemb>30,00</vlrReemb></infoReemb>"
      "<infoDependPl><cpfDep>98765432100</cpfDep><vlrSaude>150,00</vlrSaude><infoReembDep><tpInsc>1</tpInsc>"
      "<nrInsc>11222333000181</nrInsc><vlrReembAnt>15,00</vlrReembAnt></infoReembDep></infoDependPl></ideOpSaude>"
      "</ideBenef></ideEstab>");
}

// The layout is checked twice, once when reading and once when writing, and the test takes each
// check in turn.
TEST_F(ReinfR4010, FieldsOf20102NeitherReadNorWrittenBefore) {
  c.Configuracoes().Geral().SetVersaoDF(TVersaoReinf::v2_01_01);
  r4010::TevtRetPF& e = Ler(Fixture());
  // The fixture holds values for these fields, so empty text and a zero date mean that the reader
  // passed over them.
  EXPECT_EQ(e.ideEstab.ideBenef.ideEvtAdic, "");
  const r4010::TinfoPgtoCollectionItem& info = *e.ideEstab.ideBenef.idePgto.GetItem(0)->infoPgto.GetItem(0);
  EXPECT_EQ(info.dtEscrCont, 0);
  EXPECT_EQ(info.observ, "");
  // Set by hand, they are still left out.
  e.ideEstab.ideBenef.ideEvtAdic = "X";
  // Setting the field by hand gets round the reader, so only the writer's own condition can keep
  // the tag out of the new XML.
  e.GerarXML();
  for (const char* tag : {"<ideEvtAdic>", "<dtEscrCont>", "<observ>Pagamento"}) EXPECT_FALSE(Tem(e.XML(), tag)) << tag;
  // There are two observ elements. The one of the payment is written in this layout too; only the
  // one inside infoPgto is held back, which is why the loop searches for that tag with its text.
  EXPECT_TRUE(Tem(e.XML(), "<observ>Salario de marco</observ>"));
}

// compFP is held as the first day of its month. The thirteenth-payment flag indDecTerc does not
// change how it is read, only whether the month is written.
TEST_F(ReinfR4010, CompetenceReadAsAMonthAndWrittenAsMonthOrYear) {
  // "03/2024" becomes 1 March 2024 and is written as 2024-03, or as 2024 with indDecTerc=S. A bare
  // "2024" is read as January and so comes out as 2024-01. A year of 0 marks the row in which no
  // date is expected.
  struct {
    const char* texto;
    const char* decTerc;
    int ano, mes;
    const char* escrito;
  } casos[] = {{"03/2024", "", 2024, 3, "<compFP>2024-03</compFP>"},
               {"03/2024", "S", 2024, 3, "<compFP>2024</compFP>"},
               {"2024", "", 2024, 1, "<compFP>2024-01</compFP>"},
               {"11/2023", "", 2023, 11, "<compFP>2023-11</compFP>"},
               {"", "", 0, 0, ""}};
  for (const auto& caso : casos) {
    const std::string ini = Trocar(Fixture(), "compFP=03/2024\n",
                                   std::string("compFP=") + caso.texto + "\nindDecTerc=" + caso.decTerc + "\n");
    r4010::TevtRetPF& e = Ler(ini);
    const r4010::TinfoPgtoCollectionItem& info = *e.ideEstab.ideBenef.idePgto.GetItem(0)->infoPgto.GetItem(0);
    // The window covers only the first payment. The second one always writes compFP as 2024, which
    // would satisfy the S row by itself and spoil the row that expects no competence.
    const std::string primeiro = teste::Entre(e.XML(), "<dtFG>2024-03-20</dtFG>", "<vlrRendBruto>");
    if (caso.ano == 0) {
      EXPECT_EQ(info.compFP, 0);
      EXPECT_FALSE(Tem(primeiro, "<compFP>")) << primeiro;
    } else {
      EXPECT_EQ(info.compFP, vero::rtl::EncodeDate(caso.ano, caso.mes, 1)) << caso.texto;
      EXPECT_TRUE(Tem(primeiro, caso.escrito)) << primeiro;
    }
    // An empty competence is simply left out, and raises no alert.
    EXPECT_EQ(Alertas(e), "") << caso.texto;
  }
  // Text that is neither a month nor a year raises and is not taken as a missing date.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "compFP=03/2024", "compFP=marco")); }), "");
}

// The CPF decides what else is required. With it, the name may be missing without an alert.
// Without it, an empty name is written as an empty element and reported, and ideEvtAdic disappears
// as well, since nmBenef is then followed directly by ideDep.
TEST_F(ReinfR4010, BeneficiaryWithOrWithoutCPF) {
  struct {
    const char* cpf;
    const char* nome;
    const char* escrito;
    bool alerta;
  } casos[] = {
      {"12345678909", "", "<ideBenef><cpfBenef>12345678909</cpfBenef><ideEvtAdic>ADIC01</ideEvtAdic><ideDep>", false},
      {"", "", "<ideBenef><nmBenef></nmBenef><ideDep>", true},
      {"", "Jose", "<ideBenef><nmBenef>Jose</nmBenef><ideDep>", false},
  };
  for (const auto& caso : casos) {
    const std::string ini = Trocar(Trocar(Fixture(), "cpfBenef=12345678909", std::string("cpfBenef=") + caso.cpf),
                                   "nmBenef=Jose da Silva", std::string("nmBenef=") + caso.nome);
    r4010::TevtRetPF& e = Ler(ini);
    // The expected text starts at ideBenef and runs on to ideDep, so it fixes what is absent
    // between them as well as what is present.
    EXPECT_TRUE(Tem(e.XML(), caso.escrito)) << teste::Entre(e.XML(), "<ideBenef>", "<ideDep>");
    EXPECT_EQ(Tem(Alertas(e), "nmBenef: Nenhum valor informado"), caso.alerta) << Alertas(e);
  }
}

TEST_F(ReinfR4010, GroupsLeftOutByTheirConditions) {
  // Each row makes one change and names a tag that must go and a text that must stay. The second
  // keeps a row from passing because the XML came out empty or lost more than the group in
  // question.
  struct {
    const char* de;
    const char* por;
    const char* ausente;
    const char* presente;
  } casos[] = {
      // The report date belongs to exemption 6 alone.
      {"tpIsencao=6", "tpIsencao=7", "<dtLaudo>", "<tpIsencao>7</tpIsencao>"},
      // No months: no RRA at all, its expenses and lawyer with it.
      {"qtdMesesRRA=12", "qtdMesesRRA=0", "<infoRRA>", "</infoProcRet><infoProcJud>"},
      {"[infoRRA.despProcJud001001]\nvlrDespCustas=200,00", "[infoRRA.despProcJud001001]\nvlrDespCustas=0",
       "<tpInscAdv>", "<infoRRA>"},
      {"nrProc=777", "nrProc=", "<infoProcJud>", "<infoPgtoExt>"},
      {"frmTribut=10", "frmTribut=", "<infoPgtoExt>", "<infoProcJud>"},
      {"dscLograd=Rua Externa", "dscLograd=", "<dscLograd>", "<endExt><nrLograd>100</nrLograd>"},
      {"dscLograd=Rua Externa\nnrLograd=100\ncidade=Lisboa\ncodPostal=1000001", "cidade=Lisboa", "<endExt>",
       "</frmTribut></infoPgtoExt>"},
  };
  // In the row with vlrDespCustas=0 the lawyer goes while infoRRA stays. Without a street, endExt
  // still stands and opens with nrLograd; left with the city but no street, number or postal code,
  // the whole address goes.
  for (const auto& caso : casos) {
    r4010::TevtRetPF& e = Ler(Trocar(Fixture(), caso.de, caso.por));
    EXPECT_FALSE(Tem(e.XML(), caso.ausente)) << caso.por;
    EXPECT_TRUE(Tem(e.XML(), caso.presente)) << caso.por;
  }
}

// Each row breaks a different list, and the calls below take the rows by index because each one
// expects a different count.
TEST_F(ReinfR4010, NumberedListsOfEachLevel) {
  struct {
    const char* de;
    const char* por;
  } casos[] = {{"[idePgto001]", "[ideDep003]\ncpfDep=11111111111\n\n[idePgto001]"},
               {"natRend=10002", "natRend=FIM"},
               {"[infoPgto002001]\ndtFG=25/03/2024", "[infoPgto002001]\ndtFG="}};
  r4010::TevtRetPF& gap = Ler(Trocar(Fixture(), casos[0].de, casos[0].por));
  // ideDep003 is given without an ideDep002, so the gap ends the list after the first dependant.
  EXPECT_EQ(gap.ideEstab.ideBenef.ideDep.Count(), 1);
  // FIM in the second payment's natRend ends the list there, and that payment is not added.
  EXPECT_EQ(Ler(Trocar(Fixture(), casos[1].de, casos[1].por)).ideEstab.ideBenef.idePgto.Count(), 1);
  r4010::TevtRetPF& vazio = Ler(Trocar(Fixture(), casos[2].de, casos[2].por));
  // An empty dtFG ends only the inner list: the second payment itself stays, with no infoPgto.
  ASSERT_EQ(vazio.ideEstab.ideBenef.idePgto.Count(), 2);
  EXPECT_EQ(vazio.ideEstab.ideBenef.idePgto.GetItem(1)->infoPgto.Count(), 0);
  // The second payment's items carry its number in front of their own.
  r4010::TevtRetPF& e = Ler(Fixture());
  const r4010::TinfoPgtoCollectionItem& segundo = *e.ideEstab.ideBenef.idePgto.GetItem(1)->infoPgto.GetItem(0);
  ASSERT_EQ(segundo.detDed.Count(), 1);
  EXPECT_EQ(segundo.detDed.GetItem(0)->indTpDeducao, TindTpDeducaoReinf::c7);
  ASSERT_EQ(segundo.detDed.GetItem(0)->benefPen.Count(), 1);
  EXPECT_DOUBLE_EQ(segundo.detDed.GetItem(0)->benefPen.GetItem(0)->vlrDepen, 80);
  // The first payment has exempt income and the second has none, so a count other than 0 would
  // mean that sections were read under the wrong payment.
  EXPECT_EQ(segundo.rendIsento.Count(), 0);
}

// Goes through the reader and the writer with one item more than the limit. The fixture already
// holds item 1, and the loop adds 2 to 100.
TEST_F(ReinfR4010, ListOverItsLimitIsWrittenWholeWithOneAlert) {
  std::string ini = Fixture();
  for (int i = 2; i <= 100; ++i) {
    // Pads the item's number to three digits: 7 gives "007", 42 gives "042" and 100 stays as it
    // is. It follows the numbers of the health operator and the dependant, both 001.
    const std::string n = std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
    ini += "\n[infoReembDep001001" + n + "]\ntpInsc=1\nnrInsc=11222333000181\nvlrReemb=1,00\n";
  }
  r4010::TevtRetPF& e = Ler(ini);
  // All 100 items are written, although the maximum is 99, and the excess is reported once and not
  // once per item.
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoReembDep>"), 100);
  EXPECT_EQ(teste::Ocorrencias(Alertas(e), "Número de ocorrências maior que o máximo permitido - Máximo 99"), 1)
      << Alertas(e);
  EXPECT_TRUE(Tem(Alertas(e), "infoReembDep")) << Alertas(e);
}

TEST_F(ReinfR4010, CodesAmountsAndIdAsRead) {
  // relDep=5 is not kept as it came: it falls back to the first value and is written as 1. The
  // Sequencial key gives way to a ready Id, which must pass through unchanged.
  r4010::TevtRetPF& e = Ler(Trocar(Trocar(Fixture(), "relDep=10", "relDep=5"), "Sequencial=1",
                                   "Id=ID1061572500000002024010112000000042"));
  EXPECT_TRUE(Tem(e.XML(), "<relDep>1</relDep>"));
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000042");
  const r4010::TinfoPgtoCollectionItem& info = *e.ideEstab.ideBenef.idePgto.GetItem(0)->infoPgto.GetItem(0);
  // Amounts are compared as numbers here because the XML shows them only after formatting, 8000.5
  // as 8000,50.
  EXPECT_DOUBLE_EQ(info.vlrRendBruto, 10000);
  EXPECT_DOUBLE_EQ(info.vlrRendTrib, 8000.5);
  // An amount or a date that cannot be read stops the reading with an error, so that no zero or
  // empty date takes its place unnoticed.
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "vlrIR=1234,56", "vlrIR=muito")); }), "");
  EXPECT_NE(teste::Erro([&] { Ler(Trocar(Fixture(), "dtFG=20/03/2024", "dtFG=ontem")); }), "");
}

}  // namespace
