// The own-regime servant remuneration: INI text in, signed XML out, judged
// by xmllint against the S-1.3 and S-1.2 schemas and by xmlsec1; the
// element paths against the schema walk; the writing rules, the INI
// defaults and the list bounds as case tables.

#include "documents/esocial/vkesS1202.h"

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
using namespace vero::documents::esocial::s1202;

using teste::Entre;

// Fills each optional group, so one text can be held against the whole schema tree. The digits
// after a section name are the counters of its parents and then its own: itensRemun0010011002 is
// statement 001, establishment 001, registration 1, pay item 002. Registrations take one digit,
// the other levels three. Pay items of an earlier period carry one more level, so
// itensRemun0010010011001 reads 001, 001 (period), 001, 1, 001. A wrong digit count detaches the
// section from its parent.
const char* const kIniCompleto = R"([evtRmnRPPS]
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

[ideTrabalhador]
cpfTrab=12345678909
nmTrab=Maria da Silva
dtNascto=01/02/1980

[sucessaoVinc]
cnpjOrgaoAnt=11222333000181
matricAnt=M-9
dtExercicio=01/03/2020
observacao=Sucessao

[dmDev001]
ideDmDev=DM1
codCateg=301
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

[remunPerApur0010011]
matricula=MAT-001

[itensRemun0010011001]
codRubr=R001
ideTabRubr=TAB1
qtdRubr=1
fatorRubr=2
vrRubr=1500,25
indApurIR=1

[descFolha0010011001]
tpDesc=1
instFinanc=001
nrDoc=DOC01
observacao=Consignado

[itensRemun0010011002]
codRubr=R002
ideTabRubr=TAB1
vrRubr=10

[infoPerAnt001]
remunOrgSuc=S

[idePeriodo001001]
perRef=2023-12

[ideEstab001001001]
tpInsc=1
nrInsc=06157250000116

[remunPerAnt0010010011]
matricula=MAT-002

[itensRemun0010010011001]
codRubr=R003
ideTabRubr=TAB1
qtdRubr=2
fatorRubr=1,5
vrRubr=20
)";

// The exact text expected for kIniCompleto, without white space between elements. It shows the
// conversions: 01/02/1980 becomes 1980-02-01, 100,5 becomes 100.50, while qtdMesesRRA keeps one
// decimal (3.5). The employer's nrInsc is cut to its first eight digits, 06157250, yet the
// establishments keep all fourteen. tpAmb has no key in the INI, and the items without indApurIR
// still write 0. Elements follow the schema's order, so tpInsc comes first even where the INI
// gives nrInsc first.
const char* const kEsperadoCompleto =
    "<evtRmnRPPS Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>2</indRetif>"
    "<nrRecibo>1.2.0000000000000000009</nrRecibo><indApuracao>1</indApuracao><perApur>2024-01</perApur>"
    "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
    "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
    "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><infoComplem><nmTrab>Maria da Silva</nmTrab>"
    "<dtNascto>1980-02-01</dtNascto><sucessaoVinc><cnpjOrgaoAnt>11222333000181</cnpjOrgaoAnt>"
    "<matricAnt>M-9</matricAnt><dtExercicio>2020-03-01</dtExercicio><observacao>Sucessao</observacao>"
    "</sucessaoVinc></infoComplem></ideTrabalhador>"
    "<dmDev><ideDmDev>DM1</ideDmDev><codCateg>301</codCateg><indRRA>S</indRRA>"
    "<infoRRA><tpProcRRA>2</tpProcRRA><nrProcRRA>12345678901234567</nrProcRRA><descRRA>Acordo</descRRA>"
    "<qtdMesesRRA>3.5</qtdMesesRRA><despProcJud><vlrDespCustas>100.50</vlrDespCustas>"
    "<vlrDespAdvogados>200.00</vlrDespAdvogados></despProcJud><ideAdv><tpInsc>1</tpInsc>"
    "<nrInsc>06157250000116</nrInsc><vlrAdv>200.00</vlrAdv></ideAdv></infoRRA>"
    "<infoPerApur><ideEstab><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><remunPerApur>"
    "<matricula>MAT-001</matricula><itensRemun><codRubr>R001</codRubr><ideTabRubr>TAB1</ideTabRubr>"
    "<qtdRubr>1.00</qtdRubr><fatorRubr>2.00</fatorRubr><vrRubr>1500.25</vrRubr><indApurIR>1</indApurIR>"
    "<descFolha><tpDesc>1</tpDesc><instFinanc>001</instFinanc><nrDoc>DOC01</nrDoc>"
    "<observacao>Consignado</observacao></descFolha></itensRemun><itensRemun><codRubr>R002</codRubr>"
    "<ideTabRubr>TAB1</ideTabRubr><vrRubr>10.00</vrRubr><indApurIR>0</indApurIR></itensRemun></remunPerApur>"
    "</ideEstab></infoPerApur>"
    "<infoPerAnt><remunOrgSuc>S</remunOrgSuc><idePeriodo><perRef>2023-12</perRef><ideEstab><tpInsc>1</tpInsc>"
    "<nrInsc>06157250000116</nrInsc><remunPerAnt><matricula>MAT-002</matricula><itensRemun>"
    "<codRubr>R003</codRubr><ideTabRubr>TAB1</ideTabRubr><qtdRubr>2.00</qtdRubr><fatorRubr>1.50</fatorRubr>"
    "<vrRubr>20.00</vrRubr><indApurIR>0</indApurIR></itensRemun></remunPerAnt></ideEstab></idePeriodo>"
    "</infoPerAnt></dmDev></evtRmnRPPS>";

// The least text that still gives a valid event. It leaves out Id, indRetif, indApuracao, procEmi
// and each tpInsc, which the reader has to supply. Adding one of those keys here would take its
// default out of the tests that use this text.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-01
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideTrabalhador]
cpfTrab=12345678909

[dmDev001]
ideDmDev=DM1
codCateg=301

[ideEstab001001]
nrInsc=06157250000116

[remunPerApur0010011]
matricula=M1

[itensRemun0010011001]
codRubr=R001
ideTabRubr=TAB1
vrRubr=100
)";

// Binds the event name to the shared helper, so the tests choose a schema by layout version alone.
std::string Schema(TVersaoeSocial v) { return teste::Schema(v, "evtRmnRPPS"); }

using TEvtLido = teste::TLido<TEvtRmnRPPS>;
using teste::Contar;
using teste::Sem;

using eSocialS1202 = teste::TTesteTabela<TS1202Collection>;

// Takes the whole path in one call: LerArqIni reads the text, writes the XML and signs it, so both
// XML() and XMLAssinado can be checked straight afterwards.
TEST_F(eSocialS1202, FullIniGivesSignedEventValidUnderS13) {
  TS1202CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1202);
  // Pins the number behind the enumerator, so that inserting or reordering entries in TTipoEvento
  // is noticed here.
  EXPECT_EQ(static_cast<int>(item.TipoEvento), 13);
  EXPECT_EQ(&lista.GetItem(0), &item);
  TEvtRmnRPPS& e = item.EvtRmnRPPS();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  EXPECT_EQ(Entre(e.XML(), "<evtRmnRPPS ", "</evtRmnRPPS>"), kEsperadoCompleto);
  // A full event must raise no alert at all; the streamed text shows which one appeared when the
  // count is not zero.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  // No version is set in this test, so it also fixes S-1.3 as the version the fixture starts with.
  // The version shows up in the namespace, as v_S_01_03_00.
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRmnRPPS/v_S_01_03_00\""),
            std::string::npos);
  // The judge returns its complaints as text, so an empty string is the passing result. It gets
  // the signed document, because the signature is judged along with the structure.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtRmnRPPS", Schema(TVersaoeSocial::veS01_03_00)), "");
}

TEST_F(eSocialS1202, S12LayoutIsValid) {
  // The S-1.2 layout has no payroll deduction; the event writes what it
  // is given, so the fixture leaves it out.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtRmnRPPS& e = lista.New().EvtRmnRPPS();
  // Dropping the tpDesc line alone is enough: the instFinanc, nrDoc and observacao keys of
  // descFolha do not make the group without it, as the search for descFolha below confirms.
  ASSERT_TRUE(e.LerArqIni(Sem(kIniCompleto, "tpDesc=1\n")));
  EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtRmnRPPS/v_S_01_02_00\""),
            std::string::npos);
  EXPECT_EQ(e.XML().find("<descFolha>"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtRmnRPPS", Schema(TVersaoeSocial::veS01_02_00)), "");
}

// The one test that reads from disk. The sandbox has to stay in scope until the last LerArqIni,
// since both rounds read the same file.
TEST_F(eSocialS1202, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s1202-ini");
  const std::string arquivo = pasta.Write("s1202.ini", kIniMinimo);
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    dono.conf.VersaoDF = versao;
    // Each round adds a new event to the same list, so nothing read under the first version can
    // carry over into the second.
    TEvtRmnRPPS& e = lista.New().EvtRmnRPPS();
    // LerArqIni gets a path here and the INI text itself in the tests above; it takes either.
    ASSERT_TRUE(e.LerArqIni(arquivo));
    // With no Id in the INI one is generated, and only its length is checked because its content
    // may vary. The 36 characters are ID, one digit for the registration type, 14 for the number,
    // 14 for date and time and 5 for the sequence.
    EXPECT_EQ(e.Id.size(), 36u);
    // The complement and the RRA data are made but not written; the pay
    // item reads indApurIR "0".
    EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtRmnRPPS>"),
              "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-01</perApur>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
              "<dmDev><ideDmDev>DM1</ideDmDev><codCateg>301</codCateg><infoPerApur><ideEstab><tpInsc>1</tpInsc>"
              "<nrInsc>06157250000116</nrInsc><remunPerApur><matricula>M1</matricula><itensRemun>"
              "<codRubr>R001</codRubr><ideTabRubr>TAB1</ideTabRubr><vrRubr>100.00</vrRubr>"
              "<indApurIR>0</indApurIR></itensRemun></remunPerApur></ideEstab></infoPerApur></dmDev></evtRmnRPPS>");
    EXPECT_TRUE(e.ideTrabalhador.infoComplemInst());
    EXPECT_TRUE(e.ideTrabalhador.infoComplem().sucessaoVincInst());
    EXPECT_TRUE(e.dmDev.Items(0).infoRRAInst());
    EXPECT_TRUE(e.dmDev.Items(0).infoRRA().despProcJudInst());
    // The earlier periods differ from the groups above: without an infoPerAnt001 section the
    // object is not even made, whereas the complement and the RRA data exist after any such
    // reading and are held back when writing.
    EXPECT_FALSE(e.dmDev.Items(0).infoPerAntInst());
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtRmnRPPS", Schema(versao)), "");
  }
}

// ---- the event against the schema's own element tree ----

TEST_F(eSocialS1202, FullEventWritesEveryPathOfTheSchemaInOrder) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    dono.conf.VersaoDF = versao;
    TEvtLido e(&dono);
    // TLido splits the work that LerArqIni does in one go: Ler only reads, and GerarXML is then
    // called by the test. These checks need the unsigned XML alone.
    e.Ler(versao == TVersaoeSocial::veS01_03_00 ? std::string(kIniCompleto) : Sem(kIniCompleto, "tpDesc=1\n"));
    ASSERT_TRUE(e.GerarXML());
    // Comparing the joined lists catches a missing path, an extra one and a wrong order together.
    // The last argument, false, asks for the optional paths as well, which is why the fixture must
    // fill each group the version has.
    EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(e.XML())),
              teste::Juntar(teste::CaminhosSchema(versao, "evtRmnRPPS", false)))
        << Schema(versao);
    EXPECT_EQ(teste::CompararComSchema(e.XML(), Schema(versao), "evtRmnRPPS"), "") << Schema(versao);
  }
}

TEST_F(eSocialS1202, MinimalEventWritesEveryRequiredPath) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_03_00, TVersaoeSocial::veS01_02_00}) {
    dono.conf.VersaoDF = versao;
    TEvtLido e(&dono);
    e.Ler(kIniMinimo);
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(teste::CompararComSchema(e.XML(), Schema(versao), "evtRmnRPPS"), "") << Schema(versao);
    const std::vector<std::string> escritos = teste::CaminhosEscritos(e.XML());
    // Here true narrows the schema's list to the required paths. The loop tests presence only, so
    // each missing path is reported by itself; optional paths that were written as well do no
    // harm.
    for (const std::string& c : teste::CaminhosSchema(versao, "evtRmnRPPS", true))
      EXPECT_NE(std::find(escritos.begin(), escritos.end(), c), escritos.end()) << Schema(versao) << ": " << c;
  }
}

// ---- the INI: defaults, sentinels, the conditions that make groups ----

TEST_F(eSocialS1202, IniSectionsDecideWhatIsWritten) {
  // The three prefixes end inside an open section, and the cases rely on it: a key appended to dm1
  // belongs to dmDev001, one appended to est to the registration, one appended to per to the
  // period. So dm1 + "indRRA=S\n" sets the flag on the statement. Adding a section to the end of a
  // prefix would move those keys elsewhere.
  const std::string dm1 = "[ideTrabalhador]\ncpfTrab=12345678909\n[dmDev001]\nideDmDev=D1\ncodCateg=301\n";
  const std::string est = dm1 + "[ideEstab001001]\nnrInsc=1\n[remunPerApur0010011]\nmatricula=M1\n";
  const std::string per = dm1 + "[infoPerAnt001]\nremunOrgSuc=S\n[idePeriodo001001]\nperRef=2023-01\n";
  // Most cases turn on how a list ends: counters run from 1 and reading stops at the first section
  // whose stop key is missing or empty. With dmDev001 and dmDev003 present, 002 is not found and
  // 003 is never reached. The stop key differs by list: ideDmDev for statements, nrInsc for
  // lawyers, matricula for registrations, but tpInsc for the establishments of an earlier period.
  struct {
    const char* nome;
    std::string ini;
    // The two markers cut out the part of the XML under test, and both are kept in the slice, so
    // the expected text starts and ends with them.
    std::string de, ate;
    // Compared character by character, so the form of an empty element counts: an empty field is
    // self-closed, as in descRRA, while an empty group is an opening and a closing tag, as in
    // despProcJud. A number that cannot be read becomes 0, and then an optional field such as
    // qtdRubr disappears while a required one such as vrRubr is written as 0.00.
    std::string esperado;
  } casos[] = {
      {"a name without a predecessor section writes an empty sucessaoVinc",
       "[ideTrabalhador]\ncpfTrab=12345678909\nnmTrab=Ana\ndtNascto=05/06/1990\n", "<ideTrabalhador>",
       "</ideTrabalhador>",
       "<ideTrabalhador><cpfTrab>12345678909</cpfTrab><infoComplem><nmTrab>Ana</nmTrab><dtNascto>1990-06-05"
       "</dtNascto><sucessaoVinc><cnpjOrgaoAnt/><dtExercicio/></sucessaoVinc></infoComplem></ideTrabalhador>"},
      {"an empty name writes no complement", "[ideTrabalhador]\ncpfTrab=12345678909\ndtNascto=05/06/1990\n"
                                             "[sucessaoVinc]\ncnpjOrgaoAnt=11222333000181\n",
       "<ideTrabalhador>", "</ideTrabalhador>", "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"},
      {"a date not in dd/mm/yyyy is no date",
       "[ideTrabalhador]\ncpfTrab=12345678909\nnmTrab=Ana\ndtNascto=1990-06-05\n[sucessaoVinc]\n"
       "cnpjOrgaoAnt=11222333000181\ndtExercicio=x\n",
       "<infoComplem>", "</infoComplem>",
       "<infoComplem><nmTrab>Ana</nmTrab><dtNascto/><sucessaoVinc><cnpjOrgaoAnt>11222333000181</cnpjOrgaoAnt>"
       "<dtExercicio/></sucessaoVinc></infoComplem>"},
      {"indRRA N writes neither indRRA nor infoRRA", dm1 + "indRRA=N\n[infoRRA001]\ndescRRA=R\n", "<dmDev>",
       "</dmDev>", "<dmDev><ideDmDev>D1</ideDmDev><codCateg>301</codCateg></dmDev>"},
      {"indRRA S alone writes the RRA group the reader made",
       dm1 + "indRRA=S\n", "<dmDev>", "</dmDev>",
       "<dmDev><ideDmDev>D1</ideDmDev><codCateg>301</codCateg><indRRA>S</indRRA><infoRRA><tpProcRRA>1</tpProcRRA>"
       "<descRRA/><qtdMesesRRA>0.0</qtdMesesRRA><despProcJud></despProcJud></infoRRA></dmDev>"},
      {"decimals in the system's own format, anything else 0; the lawyer stops at nrInsc",
       dm1 + "indRRA=S\n[infoRRA001]\ndescRRA=R\nqtdMesesRRA=2,5\n[despProcJud001]\nvlrDespCustas=abc\n"
             "vlrDespAdvogados=1234,5\n[ideAdv00101]\nnrInsc=12345678909\ntpInsc=2\nvlrAdv=7,25\n"
             "[ideAdv00102]\ntpInsc=1\n",
       "<infoRRA>", "</infoRRA>",
       "<infoRRA><tpProcRRA>1</tpProcRRA><descRRA>R</descRRA><qtdMesesRRA>2.5</qtdMesesRRA><despProcJud>"
       "<vlrDespAdvogados>1234.50</vlrDespAdvogados></despProcJud><ideAdv>"
       "<tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc><vlrAdv>7.25</vlrAdv></ideAdv></infoRRA>"},
      {"remunPerApur stops at an empty matricula",
       dm1 + "[ideEstab001001]\nnrInsc=1\n[remunPerApur0010011]\nmatricula=\n[itensRemun0010011001]\ncodRubr=R\n",
       "<dmDev>", "</dmDev>",
       "<dmDev><ideDmDev>D1</ideDmDev><codCateg>301</codCateg><infoPerApur><ideEstab><tpInsc>1</tpInsc>"
       "<nrInsc>1</nrInsc></ideEstab></infoPerApur></dmDev>"},
      {"itensRemun0010011002 and its descFolha; a pay item without indApurIR writes 0",
       est + "[itensRemun0010011001]\ncodRubr=R1\nideTabRubr=T\nvrRubr=1\n[itensRemun0010011002]\ncodRubr=R2\n"
             "ideTabRubr=T\nvrRubr=2,5\nqtdRubr=abc\n[descFolha0010011002]\ntpDesc=1\ninstFinanc=341\nnrDoc=D9\n",
       "<remunPerApur>", "</remunPerApur>",
       "<remunPerApur><matricula>M1</matricula><itensRemun><codRubr>R1</codRubr><ideTabRubr>T</ideTabRubr>"
       "<vrRubr>1.00</vrRubr><indApurIR>0</indApurIR></itensRemun><itensRemun><codRubr>R2</codRubr>"
       "<ideTabRubr>T</ideTabRubr><vrRubr>2.50</vrRubr><indApurIR>0</indApurIR><descFolha><tpDesc>1</tpDesc>"
       "<instFinanc>341</instFinanc><nrDoc>D9</nrDoc></descFolha></itensRemun></remunPerApur>"},
      {"the second establishment and the second registration carry their own counters",
       est + "[ideEstab001002]\nnrInsc=2\ntpInsc=3\n[remunPerApur0010021]\nmatricula=A\n[remunPerApur0010022]\n"
             "matricula=B\n[itensRemun0010022001]\ncodRubr=RB\n",
       "<infoPerApur>", "</infoPerApur>",
       "<infoPerApur><ideEstab><tpInsc>1</tpInsc><nrInsc>1</nrInsc><remunPerApur><matricula>M1</matricula>"
       "</remunPerApur></ideEstab><ideEstab><tpInsc>3</tpInsc><nrInsc>2</nrInsc><remunPerApur>"
       "<matricula>A</matricula></remunPerApur><remunPerApur><matricula>B</matricula><itensRemun>"
       "<codRubr>RB</codRubr><ideTabRubr/><vrRubr>0.00</vrRubr><indApurIR>0</indApurIR></itensRemun></remunPerApur>"
       "</ideEstab></infoPerApur>"},
      {"without infoPerAnt001 the periods are ignored",
       dm1 + "[idePeriodo001001]\nperRef=2023-01\n[ideEstab001001001]\ntpInsc=1\n", "<dmDev>", "</dmDev>",
       "<dmDev><ideDmDev>D1</ideDmDev><codCateg>301</codCateg></dmDev>"},
      {"infoPerAnt001 without remunOrgSuc writes N",
       dm1 + "[infoPerAnt001]\nx=1\n[idePeriodo001001]\nperRef=2023-01\n", "<infoPerAnt>", "</infoPerAnt>",
       "<infoPerAnt><remunOrgSuc>N</remunOrgSuc><idePeriodo><perRef>2023-01</perRef></idePeriodo></infoPerAnt>"},
      {"an earlier establishment stops at its tpInsc, not at its number",
       per + "[ideEstab001001001]\nnrInsc=9\n", "<infoPerAnt>", "</infoPerAnt>",
       "<infoPerAnt><remunOrgSuc>S</remunOrgSuc><idePeriodo><perRef>2023-01</perRef></idePeriodo></infoPerAnt>"},
      {"itensRemun0010010011002 of an earlier period: no descFolha read",
       per + "[ideEstab001001001]\ntpInsc=1\n[remunPerAnt0010010011]\nmatricula=MA\n[itensRemun0010010011001]\n"
             "codRubr=R1\n[itensRemun0010010011002]\ncodRubr=R2\nindApurIR=1\n[descFolha0010010011002]\ntpDesc=1\n"
             "[ideEstab001001002]\ntpInsc=3\nnrInsc=77\n",
       "<idePeriodo>", "</idePeriodo>",
       "<idePeriodo><perRef>2023-01</perRef><ideEstab><tpInsc>1</tpInsc><nrInsc/><remunPerAnt><matricula>MA"
       "</matricula><itensRemun><codRubr>R1</codRubr><ideTabRubr/><vrRubr>0.00</vrRubr><indApurIR>0</indApurIR></itensRemun>"
       "<itensRemun><codRubr>R2</codRubr><ideTabRubr/><vrRubr>0.00</vrRubr><indApurIR>1</indApurIR></itensRemun>"
       "</remunPerAnt></ideEstab><ideEstab><tpInsc>3</tpInsc><nrInsc>77</nrInsc></ideEstab></idePeriodo>"},
      {"a gap ends the statements", dm1 + "[dmDev003]\nideDmDev=D3\n", "<ideTrabalhador>", "</evtRmnRPPS>",
       "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador><dmDev><ideDmDev>D1</ideDmDev>"
       "<codCateg>301</codCateg></dmDev></evtRmnRPPS>"},
      {"an empty stop key ends the statements", dm1 + "[dmDev002]\nideDmDev=\n[dmDev003]\nideDmDev=D3\n",
       "</dmDev>", "</evtRmnRPPS>", "</dmDev></evtRmnRPPS>"},
  };
  // The results are compared as text and not judged by the schema, so a case may leave required
  // values empty. A new event for each case keeps one reading from leaking into the next.
  for (const auto& c : casos) {
    TEvtLido e(&dono);
    e.Ler(c.ini);
    ASSERT_TRUE(e.GerarXML()) << c.nome;
    EXPECT_EQ(Entre(e.XML(), c.de, c.ate), c.esperado) << c.nome;
  }
}

TEST_F(eSocialS1202, EmptyPredecessorFieldsAlert) {
  TEvtLido e(&dono);
  e.Ler("[ideTrabalhador]\ncpfTrab=12345678909\nnmTrab=Ana\ndtNascto=05/06/1990\n");
  // An empty required field does not make the writing fail: GerarXML still returns true, the empty
  // tags are written, and the gap is told only through the alerts.
  ASSERT_TRUE(e.GerarXML());
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(alertas.find("cnpjOrgaoAnt: Nenhum valor informado"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("dtExercicio: Nenhum valor informado"), std::string::npos) << alertas;
}

// Each list of the event over its maximum: every item written, one alert
// with the list's description; at the maximum none.
TEST_F(eSocialS1202, ListsOverTheirMaximumAlertOnce) {
  // This format puts the tag and the list's description into each alert. The description is needed
  // to tell the two ideEstab lists apart, since both have the tag ideEstab and the maximum 24.
  teste::TDonoEventoDeTeste descr("%TAG% %DESCRICAO%: %MSG%");
  using Encher = std::function<void(TEvtRmnRPPS&, int)>;
  // Returns the first statement and makes it only when there is none. The ideEstab case calls this
  // on each turn of its loop; making a statement every time would spread 25 establishments over 25
  // statements, and no list would pass its bound.
  auto dm = [](TEvtRmnRPPS& e) -> TDMDevCollectionItem& {
    if (e.dmDev.Count() == 0) e.dmDev.New().ideDmDev = "D";
    return e.dmDev.Items(0);
  };
  // Unlike dm, this adds a new period on each call. The idePeriodo case loops over it for that
  // reason, while the cases for the lists inside a period call it once and keep the reference.
  auto periodo = [&](TEvtRmnRPPS& e) -> TIdePeriodoCollectionItem& {
    return dm(e).infoPerAnt().idePeriodo.New();
  };
  const std::string msg = ": Número de ocorrências maior que o máximo permitido - Máximo ";
  struct {
    // The tag is what gets counted in the XML, to show that items beyond the maximum are still
    // written.
    const char* tag;
    int maximo;
    // Takes the number of items as an argument, so the same filler serves both at the maximum and
    // above it.
    Encher encher;
    std::string alerta;
  } casos[] = {
      {"<dmDev>", 999,
       [](TEvtRmnRPPS& e, int n) {
         for (int i = 0; i < n; ++i) e.dmDev.New().ideDmDev = "D";
       },
       "dmDev Lista de Identificação de Demostrativos" + msg + "999"},
      {"<ideEstab>", 24,
       [&](TEvtRmnRPPS& e, int n) {
         for (int i = 0; i < n; ++i) dm(e).infoPerApur().ideEstab.New();
       },
       "ideEstab Lista de remunPerApur" + msg + "24"},
      {"<remunPerApur>", 8,
       [&](TEvtRmnRPPS& e, int n) {
         // Made once, outside the loop, so that all the registrations land in one establishment;
         // the bound of 8 holds for each establishment, not for the event.
         auto& es = dm(e).infoPerApur().ideEstab.New();
         for (int i = 0; i < n; ++i) es.remunPerApur.New();
       },
       "remunPerApur Lista de remunPerApur" + msg + "8"},
      {"<idePeriodo>", 200,
       [&](TEvtRmnRPPS& e, int n) {
         for (int i = 0; i < n; ++i) periodo(e);
       },
       "idePeriodo Lista de Periodos" + msg + "200"},
      {"<ideEstab>", 24,
       [&](TEvtRmnRPPS& e, int n) {
         auto& p = periodo(e);
         for (int i = 0; i < n; ++i) p.ideEstab.New();
       },
       "ideEstab Lista de remunPerAnt" + msg + "24"},
      {"<remunPerAnt>", 8,
       [&](TEvtRmnRPPS& e, int n) {
         // One period and one establishment hold all the items here, for the same reason as in the
         // remunPerApur case.
         auto& es = periodo(e).ideEstab.New();
         for (int i = 0; i < n; ++i) es.remunPerAnt.New();
       },
       "remunPerAnt Lista de remunPerAnt" + msg + "8"},
  };
  teste::ConferirLimites<TEvtRmnRPPS>(descr, casos);
}

// The keys that stop LerIni, with what was read before kept.
TEST_F(eSocialS1202, RaisingKeysStopTheReading) {
  // Leads down to an open pay item, because descFolha is read only beneath one:
  // descFolha0010011001 shares its counters with itensRemun0010011001.
  const std::string est = "[dmDev001]\nideDmDev=D1\n[ideEstab001001]\nnrInsc=1\n[remunPerApur0010011]\n"
                          "matricula=M\n[itensRemun0010011001]\ncodRubr=R1\n";
  struct {
    const char* nome;
    std::string ini;
    std::string mensagem;
  } casos[] = {
      {"tpDesc 2", est + "[descFolha0010011001]\ntpDesc=2\n", "Valor string inválido para TtpDesc: 2"},
      {"tpDesc X", est + "[descFolha0010011001]\ntpDesc=X\n", "Valor string inválido para TtpDesc: X"},
  };
  for (const auto& c : casos) {
    // The list owns the event, so the reference is still good after the exception and the
    // half-read state can be examined.
    TEvtRmnRPPS& e = lista.New().EvtRmnRPPS();
    try {
      e.LerArqIni("[ideTrabalhador]\ncpfTrab=12345678909\n" + c.ini);
      // Reached only if the reading did not raise. It records the failure without leaving the
      // loop, so the checks below still run.
      ADD_FAILURE() << c.nome << ": no exception";
    } catch (const std::exception& erro) {
      EXPECT_EQ(std::string(erro.what()), c.mensagem) << c.nome;
    }
    // The exception undoes nothing: the worker and the statement read before the bad key remain.
    // XML() is empty because the error comes before any writing.
    EXPECT_EQ(e.ideTrabalhador.cpfTrab, "12345678909") << c.nome;
    ASSERT_EQ(e.dmDev.Count(), 1) << c.nome;
    EXPECT_EQ(e.XML(), "") << c.nome;
  }
}

// The same INI is read under both employer types, so the flag can only come from the owner's
// configuration. It is already set after Ler, before any XML is generated.
TEST_F(eSocialS1202, PublicBodyFlagFollowsTheEmployerType) {
  for (TEmpregador tipo : {TEmpregador::teOrgaoPublico, TEmpregador::tePessoaJuridica}) {
    dono.conf.TipoEmpregador = tipo;
    TEvtLido e(&dono);
    e.Ler("[ideEmpregador]\nnrInsc=06157250000116\n");
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, tipo == TEmpregador::teOrgaoPublico);
  }
}

}  // namespace
