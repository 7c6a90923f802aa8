// The own-regime benefits: INI text in, signed XML out, judged by xmllint
// against the S-1.3 and S-1.2 schemas and by xmlsec1; the element paths
// against the schema walk; the INI defaults, the conditions and the list
// bounds as case tables.

#include "documents/esocial/vkesS1207.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTestePeriodicos.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1207;

using teste::Entre;

// The digits after a section name are the counters of the lists above it, outermost first. Here
// [ideAdv00101] is statement 001, lawyer 01, and [itensRemun001001002] is statement 001,
// establishment 001, pay item 002. The same names carry one more counter below a period:
// [itensRemun001001001001] is statement, period, establishment, item. The number of digits is thus
// all that tells a current pay item from an earlier one, so a digit dropped here moves the data to
// another group. Decimals use a comma, as in 1500,25.
const char* const kIniCompleto = R"([evtBenPrRP]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
indApuracao=1
perApur=2024-01
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideBenef]
cpfBenef=12345678909

[dmDev001]
ideDmDev=DM1
nrBeneficio=BEN001
indRRA=S

[infoRRA001]
tpProcRRA=2
nrProcRRA=12345678901234567
descRRA=Acordo
qtdMesesRRA=3,5

[despProcJud001]
vlrDespCustas=100,5
vlrDespAdvogados=200

[ideAdv00101]
nrInsc=06157250000116
tpInsc=1
vlrAdv=200

[ideEstab001001]
nrInsc=06157250000116
tpInsc=1

[itensRemun001001001]
codRubr=R001
ideTabRubr=TAB1
qtdRubr=1
fatorRubr=2
vrRubr=1500,25
indApurIR=1

[descFolha001001001]
tpDesc=1
instFinanc=001
nrDoc=DOC01
observacao=Consignado

[itensRemun001001002]
codRubr=R002
ideTabRubr=TAB1
vrRubr=10

[idePeriodo001001]
perRef=2023-12

[ideEstab001001001]
nrInsc=06157250000116
tpInsc=1

[itensRemun001001001001]
codRubr=R003
ideTabRubr=TAB1
qtdRubr=2
fatorRubr=1,5
vrRubr=20
)";

// What the full text has to become, character for character. Elements stand in the order of the
// layout, not of the INI keys: the fixture gives nrInsc before tpInsc and the XML turns them
// round. The employer's nrInsc is cut to its first eight digits, 06157250, while the lawyer's and
// the establishment's keep all fourteen. Amounts get two decimals, 100,5 giving 100.50, but
// qtdMesesRRA stays 3.5. The second pay item has no qtdRubr or fatorRubr and writes neither, yet
// its missing indApurIR comes out as 0.
const char* const kEsperadoCompleto =
    "<evtBenPrRP Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>2</indRetif>"
    "<nrRecibo>1.2.0000000000000000009</nrRecibo><indApuracao>1</indApuracao><perApur>2024-01</perApur>"
    "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
    "<ideBenef><cpfBenef>12345678909</cpfBenef></ideBenef>"
    "<dmDev><ideDmDev>DM1</ideDmDev><nrBeneficio>BEN001</nrBeneficio><indRRA>S</indRRA>"
    "<infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>12345678901234567</nrProcRRA><descRRA>Acordo</descRRA>"
    "<qtdMesesRRA>3.5</qtdMesesRRA><despProcJud><vlrDespCustas>100.50</vlrDespCustas>"
    "<vlrDespAdvogados>200.00</vlrDespAdvogados></despProcJud><ideAdv><tpInsc>1</tpInsc>"
    "<nrInsc>06157250000116</nrInsc><vlrAdv>200.00</vlrAdv></ideAdv></infoRRA>"
    "<infoPerApur><ideEstab><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><itensRemun>"
    "<codRubr>R001</codRubr><ideTabRubr>TAB1</ideTabRubr><qtdRubr>1.00</qtdRubr><fatorRubr>2.00</fatorRubr>"
    "<vrRubr>1500.25</vrRubr><indApurIR>1</indApurIR><descFolha><tpDesc>1</tpDesc><instFinanc>001</instFinanc>"
    "<nrDoc>DOC01</nrDoc><observacao>Consignado</observacao></descFolha></itensRemun><itensRemun>"
    "<codRubr>R002</codRubr><ideTabRubr>TAB1</ideTabRubr><vrRubr>10.00</vrRubr><indApurIR>0</indApurIR>"
    "</itensRemun></ideEstab></infoPerApur>"
    "<infoPerAnt><idePeriodo><perRef>2023-12</perRef><ideEstab><tpInsc>1</tpInsc>"
    "<nrInsc>06157250000116</nrInsc><itensRemun><codRubr>R003</codRubr><ideTabRubr>TAB1</ideTabRubr>"
    "<qtdRubr>2.00</qtdRubr><fatorRubr>1.50</fatorRubr><vrRubr>20.00</vrRubr><indApurIR>0</indApurIR>"
    "</itensRemun></ideEstab></idePeriodo></infoPerAnt></dmDev></evtBenPrRP>";

// No Id, indRetif, indApuracao, procEmi or tpInsc is given, so that the values found in the XML
// for them can only be defaults. The one establishment with one pay item makes infoPerApur appear
// without any infoPerAnt.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-01
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideBenef]
cpfBenef=12345678909

[dmDev001]
ideDmDev=DM1
nrBeneficio=BEN001

[ideEstab001001]
nrInsc=06157250000116

[itensRemun001001001]
codRubr=R001
ideTabRubr=TAB1
vrRubr=100
)";

// Ties the shared schema lookup to this event's name, so that a test states just the layout
// version.
std::string Schema(TVersaoeSocial v) { return teste::Schema(v, "evtBenPrRP"); }

using TEvtLido = teste::TLido<TEvtBenPrRP>;
using teste::Contar;
using teste::Sem;

using eSocialS1207 = teste::TTesteTabela<TS1207Collection>;

TEST_F(eSocialS1207, FullIniGivesSignedEventValidUnderS13) {
  TS1207CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1207);
  // Pins the number beside the name, so that inserting a value earlier in the enumeration shows up
  // here.
  EXPECT_EQ(static_cast<int>(item.TipoEvento), 14);
  // Compares addresses: New has to hand out the element the list holds, as a copy would take the
  // changes below away from the list.
  EXPECT_EQ(&lista.GetItem(0), &item);
  TEvtBenPrRP& e = item.EvtBenPrRP();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  // Entre returns its two markers along with the text between them, which is why the expected
  // string starts at the opening tag and ends with the closing one.
  EXPECT_EQ(Entre(e.XML(), "<evtBenPrRP ", "</evtBenPrRP>"), kEsperadoCompleto);
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBenPrRP/v_S_01_03_00\""),
            std::string::npos);
  // An empty string is the verdict for a signed document that passed; otherwise the text returned
  // shows up in the failure message.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtBenPrRP", Schema(TVersaoeSocial::veS01_03_00)), "");
}

TEST_F(eSocialS1207, S12LayoutIsValid) {
  // The S-1.2 layout has no payroll deduction: with a blank type the
  // fixture's deduction section is not read.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtBenPrRP& e = lista.New().EvtBenPrRP();
  std::string ini = kIniCompleto;
  // Only the type is blanked; the section and its other keys stay in the text. Had the fixture
  // lost "tpDesc=1", find would give npos and replace would throw out_of_range, so the test can't
  // go on with an unchanged text.
  ini.replace(ini.find("tpDesc=1"), 8, "tpDesc= ");
  ASSERT_TRUE(e.LerArqIni(ini));
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtBenPrRP/v_S_01_02_00\""),
            std::string::npos);
  EXPECT_EQ(e.XML().find("<descFolha>"), std::string::npos);
  // The model is asked as well as the XML. The text still holds instFinanc=001, so an empty field
  // here shows that the section was skipped on reading and not merely left out on writing.
  EXPECT_EQ(e.dmDev.Items(0).infoPerApur().ideEstab.Items(0).itensRemun.Items(0).descFolha.instFinanc, "");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtBenPrRP", Schema(TVersaoeSocial::veS01_02_00)), "");
}

TEST_F(eSocialS1207, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s1207-ini");
  // LerArqIni gets a path here, where the full test hands it the text itself. Both ways in have to
  // lead to the same reading.
  const std::string arquivo = pasta.Write("s1207.ini", kIniMinimo);
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    dono.conf.VersaoDF = versao;
    TEvtBenPrRP& e = lista.New().EvtBenPrRP();
    ASSERT_TRUE(e.LerArqIni(arquivo));
    EXPECT_EQ(e.Id.size(), 36u);
    // The comparison starts at ideEvento, past the opening tag, because the Id is generated in
    // this case and has no fixed text; above, its length alone is checked. One expected string
    // serves both layout versions.
    EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtBenPrRP>"),
              "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<ideBenef><cpfBenef>12345678909</cpfBenef></ideBenef>"
              "<dmDev><ideDmDev>DM1</ideDmDev><nrBeneficio>BEN001</nrBeneficio><infoPerApur><ideEstab>"
              "<tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><itensRemun><codRubr>R001</codRubr>"
              "<ideTabRubr>TAB1</ideTabRubr><vrRubr>100.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"
              "</ideEstab></infoPerApur></dmDev></evtBenPrRP>");
    // The RRA data and its costs are made for every statement read.
    EXPECT_TRUE(e.dmDev.Items(0).infoRRAInst());
    EXPECT_TRUE(e.dmDev.Items(0).infoRRA().despProcJudInst());
    // The earlier periods behave differently from infoRRA: without an [idePeriodo001001] section
    // the group isn't made at all.
    EXPECT_FALSE(e.dmDev.Items(0).infoPerAntInst());
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtBenPrRP", Schema(versao)), "");
  }
}

// ---- the event against the schema's own element tree ----

TEST_F(eSocialS1207, EventsWriteThePathsOfTheSchemaInOrder) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    dono.conf.VersaoDF = versao;
    std::string completo = kIniCompleto;
    // Here the key is removed, not blanked. With no tpDesc the deduction section gives no
    // descFolha, and the paths written can then equal those of a schema that doesn't have that
    // group.
    if (versao == TVersaoeSocial::veS01_02_00) completo = Sem(completo, "tpDesc=1\n");
    TEvtLido cheio(&dono);
    cheio.Ler(completo);
    ASSERT_TRUE(cheio.GerarXML());
    // The fixture fills the optional elements too, so the paths written have to equal the schema's
    // whole list. An element the writer forgot and one it put in the wrong place both break the
    // equality.
    EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(cheio.XML())),
              teste::Juntar(teste::CaminhosSchema(versao, "evtBenPrRP", false)))
        << Schema(versao);
    EXPECT_EQ(teste::CompararComSchema(cheio.XML(), Schema(versao), "evtBenPrRP"), "") << Schema(versao);

    TEvtLido minimo(&dono);
    minimo.Ler(kIniMinimo);
    ASSERT_TRUE(minimo.GerarXML());
    const std::vector<std::string> escritos = teste::CaminhosEscritos(minimo.XML());
    // Containment only: this loop finds a required path that is missing, but says nothing of extra
    // elements or of their order. The comparison with the schema after it covers those.
    for (const std::string& c : teste::CaminhosSchema(versao, "evtBenPrRP", true))
      EXPECT_NE(std::find(escritos.begin(), escritos.end(), c), escritos.end()) << Schema(versao) << ": " << c;
    EXPECT_EQ(teste::CompararComSchema(minimo.XML(), Schema(versao), "evtBenPrRP"), "") << Schema(versao);
  }
}

// ---- the INI: defaults, sentinels, the conditions that make groups ----

TEST_F(eSocialS1207, IniSectionsDecideWhatIsWritten) {
  // The prefixes build on each other: est opens the current-period branch below dm1, per the
  // earlier-period branch. Text appended to a prefix falls into its last section, so dm1 +
  // "indRRA=N" sets a key of [dmDev001], whereas after est the same line would land in
  // [ideEstab001001].
  const std::string dm1 = "[ideBenef]\ncpfBenef=12345678909\n[dmDev001]\nideDmDev=D1\nnrBeneficio=B1\n";
  const std::string est = dm1 + "[ideEstab001001]\nnrInsc=1\n";
  const std::string per = dm1 + "[idePeriodo001001]\nperRef=2023-01\n";
  // Each case gives a text, a slice of the XML and what that slice must be. In the decimals case
  // vlrDespCustas=abc reads as 0 and its element is left out, while 1234,5 becomes 1234.50.
  // [ideAdv00102] has a tpInsc but no nrInsc, so the lawyers end after the first. In the empty-key
  // case perRef= in period 002 ends the loop, and period 003 isn't reached although it has a
  // month.
  struct {
    const char* nome;
    std::string ini;
    // The start marker also picks the occurrence: the second-establishment case includes nrInsc 2
    // in it, so that the slice skips the first establishment.
    std::string de, ate;
    std::string esperado;
  } casos[] = {
      {"no establishment and no period write neither group", dm1, "<dmDev>", "</dmDev>",
       "<dmDev><ideDmDev>D1</ideDmDev><nrBeneficio>B1</nrBeneficio></dmDev>"},
      {"indRRA N writes neither indRRA nor infoRRA", dm1 + "indRRA=N\n[infoRRA001]\ndescRRA=R\n", "<dmDev>",
       "</dmDev>", "<dmDev><ideDmDev>D1</ideDmDev><nrBeneficio>B1</nrBeneficio></dmDev>"},
      {"decimals in the system's own format, anything else 0; the lawyer stops at nrInsc, tpInsc 1",
       dm1 + "indRRA=S\n[infoRRA001]\ndescRRA=R\nqtdMesesRRA=2,5\n[despProcJud001]\nvlrDespCustas=abc\n"
             "vlrDespAdvogados=1234,5\n[ideAdv00101]\nnrInsc=12345678909\nvlrAdv=7,25\n[ideAdv00102]\ntpInsc=2\n",
       "<infoRRA>", "</infoRRA>",
       "<infoRRA><tpProcRRA>1</tpProcRRA><descRRA>R</descRRA><qtdMesesRRA>2.5</qtdMesesRRA><despProcJud>"
       "<vlrDespAdvogados>1234.50</vlrDespAdvogados></despProcJud><ideAdv>"
       "<tpInsc>1</tpInsc><nrInsc>12345678909</nrInsc><vlrAdv>7.25</vlrAdv></ideAdv></infoRRA>"},
      {"itensRemun001002003 and descFolha001002003: the third pay item of the second establishment",
       est + "[ideEstab001002]\nnrInsc=2\n[itensRemun001002001]\ncodRubr=A\n[itensRemun001002002]\ncodRubr=B\n"
             "[itensRemun001002003]\ncodRubr=C\nindApurIR=1\n[descFolha001002003]\ntpDesc=1\ninstFinanc=341\n"
             "nrDoc=D9\n",
       "<ideEstab><tpInsc>1</tpInsc><nrInsc>2</nrInsc>", "</infoPerApur>",
       "<ideEstab><tpInsc>1</tpInsc><nrInsc>2</nrInsc><itensRemun><codRubr>A</codRubr><ideTabRubr/><vrRubr>0.00</vrRubr>"
       "<indApurIR>0</indApurIR></itensRemun><itensRemun><codRubr>B</codRubr><ideTabRubr/><vrRubr>0.00</vrRubr>"
       "<indApurIR>0</indApurIR></itensRemun><itensRemun><codRubr>C</codRubr><ideTabRubr/><vrRubr>0.00</vrRubr>"
       "<indApurIR>1</indApurIR><descFolha><tpDesc>1</tpDesc><instFinanc>341</instFinanc><nrDoc>D9</nrDoc>"
       "</descFolha></itensRemun></ideEstab></infoPerApur>"},
      {"itensRemun001001001001: the first pay item of the first period; no deduction read there",
       per + "[ideEstab001001001]\nnrInsc=9\ntpInsc=2\n[itensRemun001001001001]\ncodRubr=RA\n"
             "[descFolha001001001001]\ntpDesc=1\ninstFinanc=341\nnrDoc=D9\n[ideEstab001001002]\nnrInsc=8\n",
       "<infoPerAnt>", "</infoPerAnt>",
       "<infoPerAnt><idePeriodo><perRef>2023-01</perRef><ideEstab><tpInsc>2</tpInsc><nrInsc>9</nrInsc>"
       "<itensRemun><codRubr>RA</codRubr><ideTabRubr/><vrRubr>0.00</vrRubr><indApurIR>0</indApurIR></itensRemun></ideEstab>"
       "<ideEstab><tpInsc>1</tpInsc><nrInsc>8</nrInsc></ideEstab></idePeriodo></infoPerAnt>"},
      {"the second period and a statement's own counters",
       per + "[idePeriodo001002]\nperRef=2023-02\n[dmDev002]\nideDmDev=D2\n[idePeriodo002001]\nperRef=2022-12\n",
       "</dmDev>", "</evtBenPrRP>",
       "</dmDev><dmDev><ideDmDev>D2</ideDmDev><nrBeneficio/><infoPerAnt><idePeriodo><perRef>2022-12</perRef>"
       "</idePeriodo></infoPerAnt></dmDev></evtBenPrRP>"},
      {"an empty stop key ends the periods",
       per + "[idePeriodo001002]\nperRef=\n[idePeriodo001003]\nperRef=2023-03\n", "<infoPerAnt>", "</infoPerAnt>",
       "<infoPerAnt><idePeriodo><perRef>2023-01</perRef></idePeriodo></infoPerAnt>"},
      {"a gap ends the statements", dm1 + "[dmDev003]\nideDmDev=D3\n", "</ideBenef>", "</evtBenPrRP>",
       "</ideBenef><dmDev><ideDmDev>D1</ideDmDev><nrBeneficio>B1</nrBeneficio></dmDev></evtBenPrRP>"},
  };
  for (const auto& c : casos) {
    // These texts lack data a valid event needs, so they are read and generated without signing or
    // schema validation, and a fresh event per case keeps the lists of one case out of the next.
    TEvtLido e(&dono);
    e.Ler(c.ini);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    EXPECT_EQ(Entre(e.XML(), c.de, c.ate), c.esperado) << c.nome;
  }
}

// Each list of the event over its maximum: every item written, one alert
// with the list's tag and description; at the maximum none.
TEST_F(eSocialS1207, ListsOverTheirMaximumAlertOnce) {
  // The alert format puts tag, description and message in one line, so a single string comparison
  // covers all three.
  teste::TDonoEventoDeTeste descr("%TAG% %DESCRICAO%: %MSG%");
  using Encher = std::function<void(TEvtBenPrRP&, int)>;
  // Gives the one statement that the nested lists hang on, making it at the first call and
  // returning the same one afterwards. Calling it inside a filling loop therefore adds to one list
  // and not to a new statement each time.
  auto dm = [](TEvtBenPrRP& e) -> TDMDevCollectionItem& {
    if (e.dmDev.Count() == 0) e.dmDev.New().ideDmDev = "D";
    return e.dmDev.Items(0);
  };
  const std::string msg = ": Número de ocorrências maior que o máximo permitido - Máximo ";
  struct {
    const char* tag;
    int maximo;
    Encher encher;
    std::string alerta;
  } casos[] = {
      {"<dmDev>", 999,
       [](TEvtBenPrRP& e, int n) {
         // Goes to the list directly, since dm would stop at one statement and the maximum of 999
         // could not be passed.
         for (int i = 0; i < n; ++i) e.dmDev.New().ideDmDev = "D";
       },
       "dmDev Lista de Demostrativos" + msg + "999"},
      {"<ideEstab>", 500,
       [&](TEvtBenPrRP& e, int n) {
         for (int i = 0; i < n; ++i) dm(e).infoPerApur().ideEstab.New();
       },
       "ideEstab Lista de itensRemun" + msg + "500"},
      {"<itensRemun>", 200,
       [&](TEvtBenPrRP& e, int n) {
         // Kept as a reference. With a plain auto the items would go into a copy and the event
         // would be left with an empty establishment.
         auto& es = dm(e).infoPerApur().ideEstab.New();
         for (int i = 0; i < n; ++i) es.itensRemun.New().codRubr = "R";
       },
       "itensRemun Lista de itensRemun" + msg + "200"},
      {"<idePeriodo>", 180,
       [&](TEvtBenPrRP& e, int n) {
         for (int i = 0; i < n; ++i) dm(e).infoPerAnt().idePeriodo.New();
       },
       "idePeriodo Lista de Periodos" + msg + "180"},
      {"<ideEstab>", 500,
       [&](TEvtBenPrRP& e, int n) {
         auto& p = dm(e).infoPerAnt().idePeriodo.New();
         for (int i = 0; i < n; ++i) p.ideEstab.New();
       },
       "ideEstab Lista de itensRemun" + msg + "500"},
  };
  teste::ConferirLimites<TEvtBenPrRP>(descr, casos);
}

// A discount type other than empty or "1" stops LerIni with what was read
// before kept.
TEST_F(eSocialS1207, RaisingKeysStopTheReading) {
  const std::string est = "[dmDev001]\nideDmDev=D1\n[ideEstab001001]\nnrInsc=1\n[itensRemun001001001]\ncodRubr=R1\n";
  struct {
    const char* nome;
    std::string ini;
    std::string mensagem;
  } casos[] = {
      {"tpDesc 2", est + "[descFolha001001001]\ntpDesc=2\n", "Valor string inválido para TtpDesc: 2"},
      {"tpDesc X", est + "[descFolha001001001]\ntpDesc=X\n", "Valor string inválido para TtpDesc: X"},
  };
  for (const auto& c : casos) {
    // Taken outside the try block, from the list that owns it, so that the half-read event can
    // still be inspected after the exception.
    TEvtBenPrRP& e = lista.New().EvtBenPrRP();
    try {
      e.LerArqIni("[ideBenef]\ncpfBenef=12345678909\n" + c.ini);
      // Reached only when LerArqIni returns; without it a type accepted by mistake would pass
      // unnoticed.
      ADD_FAILURE() << c.nome << ": no exception";
    } catch (const std::exception& erro) {
      EXPECT_EQ(std::string(erro.what()), c.mensagem) << c.nome;
    }
    EXPECT_EQ(e.ideBenef.cpfBenef, "12345678909") << c.nome;
    // The statement was added before its deduction was read, and the exception doesn't take it
    // back.
    ASSERT_EQ(e.dmDev.Count(), 1) << c.nome;
    // The exception leaves LerArqIni during the reading, before any XML is generated.
    EXPECT_EQ(e.XML(), "") << c.nome;
  }
}

TEST_F(eSocialS1207, PublicBodyFlagFollowsTheEmployerType) {
  // The employer type is set before the event is made and read. The INI text says nothing of a
  // public body, so the flag can come from the configuration alone, and going through both types
  // shows it is cleared as well as set.
  for (TEmpregador tipo : {TEmpregador::teOrgaoPublico, TEmpregador::tePessoaJuridica}) {
    dono.conf.TipoEmpregador = tipo;
    TEvtLido e(&dono);
    e.Ler("[ideEmpregador]\nnrInsc=06157250000116\n");
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, tipo == TEmpregador::teOrgaoPublico);
  }
}

}  // namespace
