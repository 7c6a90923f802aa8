// The end of work without a bond: INI text in, signed XML out, judged by
// xmllint against both layouts' schemas and by xmlsec1; the writing rules,
// the nested section names and the raising conversions as case tables.

#include "documents/esocial/vkesS2399.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <string>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2399;

using teste::Entre;

// The shared head of the short INIs. It ends in a line break, so a test can append a section name
// directly. It has no Id, tpAmb or procEmi, which leaves those to the event. The 14-digit nrInsc
// reaches ideEmpregador in the XML as its first 8 digits, 06157250, while the same number under
// ideAdv and ideEstabLot is written whole.
const std::string kCabecalho = R"([ideEvento]
indRetif=1
verProc=1

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
)";

// notAFT and descFolha are of S-1.3 alone: the S-1.2 fixture leaves them
// out. No layout of this event has infoAgNocivo: the fixture has none.
const std::string kDmDev = R"(
[dmDev01]
ideDmDev=DM-1
indRRA=S

[infoRRA01]
tpProcRRA=2
nrProcRRA=12345678901234567
descRRA=Acordo homologado
qtdMesesRRA=3,5

[despProcJud01]
vlrDespCustas=100
vlrDespAdvogados=200.5

[ideAdv0101]
tpInsc=1
nrInsc=06157250000116
vlrAdv=200,50

[ideEstabLot0101]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT-1

[detVerbas0101001]
codRubr=R100
ideTabRubr=TAB1
qtdRubr=2
fatorRubr=1,5
vrUnit=3
vrRubr=1000,25
indApurIR=0

[detOper010100101]
cnpjOper=11222333000181
regANS=123456
vrPgTit=10

[detPlano01010010101]
nmDep=Filho
tpDep=03
dtNascto=01/02/2010
vlrPgDep=5

[infoSimples0101]
indSimples=3

[procJudTrab01]
tpTrib=2
nrProcJud=12345678901234567890
codSusp=12

[infoMV]
indMV=2

[remunOutrEmpr001]
tpInsc=1
nrInsc=11222333000181
codCateg=201
vlrRemunOE=500
)";

// The text with `mais` put after `apos`.
std::string Com(std::string texto, const std::string& apos, const std::string& mais) {
  // `apos` must occur in `texto`, and its first occurrence is the one used. A missing one makes
  // find return npos, and adding the size wraps round to a small position, so the text would land
  // in the wrong place without an error.
  texto.insert(texto.find(apos) + apos.size(), mais);
  return texto;
}
// The S-1.2 fixture: the full one without what only S-1.3 has.
std::string SemS13(std::string texto) {
  // Cuts the text from this section to its end, so descFolha has to stay the last section of the
  // full fixture. A section added after it would vanish from the S-1.2 text as well.
  texto.resize(texto.find("[descFolha0101001]"));
  // 17 is the length of the line with its break: 7 for "notAFT=", 9 for the value and 1 for the
  // break. A change to the value in the fixture needs the same change here, in both the searched
  // text and the count.
  texto.erase(texto.find("notAFT=ABC123456\n"), 17);
  return texto;
}

// Built when the program starts, from kDmDev, which therefore has to be defined above it in this
// file. Com puts notAFT inside [dmDev01], right after indRRA, because a key belongs to the section
// it stands under. Decimals are given with a comma in some keys and a point in others, so both
// forms are read.
const std::string kIniCompleto = R"([evtTSVTermino]
Id=ID1061572500000002024053112000000001
Sequencial=1

[ideEvento]
indRetif=1
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideTrabSemVinculo]
cpfTrab=12345678909
nisTrab=12345678901
codCateg=201

[infoTSVTermino]
dtTerm=31/05/2024
mtvDesligTSV=01
pensAlim=3
percAliment=12,5
vrAlim=1500.40
nrProcTrab=12345678901234567890

[remunAposTerm]
indRemun=1
dtFimRemun=30/06/2024
)" + Com(kDmDev, "indRRA=S\n", "notAFT=ABC123456\n") + R"(
[descFolha0101001]
tpDesc=1
instFinanc=001
nrDoc=CT-77
observacao=Consignado
)";

// Has a matricula and no codCateg, the opposite of the full fixture, so the two together cover
// both ways of identifying the worker. It also gives no Id, which makes the event supply one.
const std::string kIniMinimo = kCabecalho + R"(
[ideTrabSemVinculo]
cpfTrab=12345678909
matricula=TSV-1

[infoTSVTermino]
dtTerm=31/05/2024
)";

// The INI read alone, without signing, for the rules the schema does not see.
struct TEvtLido : TEvtTSVTermino {
  using TEvtTSVTermino::LerIni;
  using TEvtTSVTermino::TEvtTSVTermino;
};

// `dono` is declared before `lista` because the list takes its address: it is built first and
// destroyed last. Its conf.VersaoDF picks the layout for the events made under it, and a test may
// change it halfway. gtest builds a new fixture for each test, so such a change does not leak into
// the next one, and tests that set nothing run under S-1.3.
struct eSocialS2399 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2399Collection lista{&dono};

  // Reads and generates but does not sign, so the result is what e.XML() holds. The check is an
  // EXPECT because an ASSERT returns nothing and cannot stand in a function with a return value.
  // The event is the caller's, which can go on to look at its fields.
  std::string Gerado(TEvtLido& e, const std::string& ini) {
    const auto doc = CarregarIniEvento(ini);
    e.LerIni(*doc);
    EXPECT_TRUE(e.GerarXML());
    return e.XML();
  }
};

TEST_F(eSocialS2399, FullIniGivesSignedEventValidUnderBothLayouts) {
  TS2399CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2399);
  TEvtTSVTermino& e = item.EvtTSVTermino();
  // The item hands out the same event under its own type and as the general base, so work done
  // through either reference is seen by the other.
  EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  // Reading fills the existing item in place: the reference taken before LerArqIni still names the
  // first entry of the list.
  EXPECT_EQ(&lista.GetItem(0), &item);
  EXPECT_EQ(e.Id, "ID1061572500000002024053112000000001");
  // nisTrab is read into its field, yet the expected ideTrabSemVinculo just below has no such
  // element. The field check is the one place where its reading shows.
  EXPECT_EQ(e.ideTrabSemVinculo.nisTrab, "12345678901");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();

  const std::string& xml = e.XML();
  // The INI has no tpAmb, so the 2 comes from the event's setup. codCateg is written here because
  // the worker has no matricula.
  EXPECT_EQ(Entre(xml, "<ideEvento>", "</ideTrabSemVinculo>"),
            "<ideEvento><indRetif>1</indRetif><indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador><ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><codCateg>201</codCateg>"
            "</ideTrabSemVinculo>");
  // Dates turn from 31/05/2024 into 2024-05-31, and amounts get two decimals with a point: "12,5"
  // becomes 12.50. Text codes such as 01 keep their leading zero.
  EXPECT_EQ(Entre(xml, "<infoTSVTermino>", "<verbasResc>"),
            "<infoTSVTermino><dtTerm>2024-05-31</dtTerm><mtvDesligTSV>01</mtvDesligTSV><pensAlim>3</pensAlim>"
            "<percAliment>12.50</percAliment><vrAlim>1500.40</vrAlim>"
            "<nrProcTrab>12345678901234567890</nrProcTrab><verbasResc>");
  // The order of the elements counts as much as their values. qtdMesesRRA has one decimal (3,5
  // gives 3.5), unlike the amounts and quantities around it, which have two (2 gives 2.00).
  EXPECT_EQ(Entre(xml, "<dmDev>", "</dmDev>"),
            "<dmDev><ideDmDev>DM-1</ideDmDev><indRRA>S</indRRA><notAFT>ABC123456</notAFT><infoRRA><tpProcRRA>2</tpProcRRA>"
            "<nrProcRRA>12345678901234567</nrProcRRA><descRRA>Acordo homologado</descRRA>"
            "<qtdMesesRRA>3.5</qtdMesesRRA><despProcJud><vlrDespCustas>100.00</vlrDespCustas>"
            "<vlrDespAdvogados>200.50</vlrDespAdvogados></despProcJud><ideAdv><tpInsc>1</tpInsc>"
            "<nrInsc>06157250000116</nrInsc><vlrAdv>200.50</vlrAdv></ideAdv></infoRRA>"
            "<ideEstabLot><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><codLotacao>LOT-1</codLotacao>"
            "<detVerbas><codRubr>R100</codRubr><ideTabRubr>TAB1</ideTabRubr><qtdRubr>2.00</qtdRubr>"
            "<fatorRubr>1.50</fatorRubr><vrRubr>1000.25</vrRubr><indApurIR>0</indApurIR><descFolha><tpDesc>1</tpDesc>"
            "<instFinanc>001</instFinanc><nrDoc>CT-77</nrDoc><observacao>Consignado</observacao></descFolha>"
            "</detVerbas><infoSimples><indSimples>3</indSimples>"
            "</infoSimples></ideEstabLot></dmDev>");
  EXPECT_EQ(Entre(xml, "<procJudTrab>", "</infoTSVTermino>"),
            "<procJudTrab><tpTrib>2</tpTrib><nrProcJud>12345678901234567890</nrProcJud><codSusp>12</codSusp>"
            "</procJudTrab><infoMV><indMV>2</indMV><remunOutrEmpr><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc>"
            "<codCateg>201</codCateg><vlrRemunOE>500.00</vlrRemunOE></remunOutrEmpr></infoMV></verbasResc>"
            "<remunAposTerm><indRemun>1</indRemun><dtFimRemun>2024-06-30</dtFimRemun></remunAposTerm>"
            "</infoTSVTermino>");
  // Operators and plan dependants are read and kept, never written.
  const TideEstabLotItem& estab = e.infoTSVTermino.verbasResc.dmDev.GetItem(0).ideEstabLot.Items(0);
  // The [detOper010100101] section is what brings this group into being. An ASSERT is used so that
  // the test stops here, before the next lines take the first item of a list that would be
  // missing.
  ASSERT_TRUE(estab.infoSaudeColetInst());
  EXPECT_EQ(estab.infoSaudeColet().detOper.Items(0).detPlano.Items(0).nmDep, "Filho");
  EXPECT_DOUBLE_EQ(estab.detVerbas.Items(0).vrUnit, 3);
  EXPECT_EQ(xml.find("detOper"), std::string::npos);
  EXPECT_EQ(xml.find("vrUnit"), std::string::npos);
  // An empty string from the judge means that it has nothing to report. It gets XMLAssinado, the
  // signed text, while the comparisons above look at XML.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTSVTermino", "v_S_01_03_00/evtTSVTermino-v_S_01_03_00.xsd"), "");

  // S-1.2 has neither notAFT nor descFolha.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  // A second event is needed because the first was generated and signed under S-1.3. This one is
  // made after the version changes and so comes out in the S-1.2 layout.
  TEvtTSVTermino& v12 = lista.New().EvtTSVTermino();
  ASSERT_TRUE(v12.LerArqIni(SemS13(kIniCompleto)));
  // The namespace is checked apart from the schema, to show that the version set in the owner
  // reached the root of the signed document.
  EXPECT_NE(v12.XMLAssinado.find("http://www.esocial.gov.br/schema/evt/evtTSVTermino/v_S_01_02_00"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(v12.XMLAssinado, "evtTSVTermino", "v_S_01_02_00/evtTSVTermino-v_S_01_02_00.xsd"), "");
}

TEST_F(eSocialS2399, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s2399-ini");
  const std::string arquivo = pasta.Write("s2399.ini", kIniMinimo);
  TEvtTSVTermino& e = lista.New().EvtTSVTermino();
  // LerArqIni takes a path here and the INI text itself in the test above; both lead to the same
  // reading, generation and signing.
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // The INI names no Id, so the event makes one. The check is on its length, 36, the same as that
  // of the Id written out in kIniCompleto.
  EXPECT_EQ(e.Id.size(), 36u);
  // tpAmb 2 and procEmi 1 appear though the INI gives neither. With a matricula present codCateg
  // is left out, and optional keys that are missing produce no empty elements.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoTSVTermino>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
            "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><matricula>TSV-1</matricula></ideTrabSemVinculo>"
            "<infoTSVTermino><dtTerm>2024-05-31</dtTerm></infoTSVTermino>");
  // The order matters: `e` was signed under S-1.3 and is judged first, and the switch to S-1.2
  // comes in the second pass, with a new event read under it.
  for (const char* versao : {"v_S_01_03_00", "v_S_01_02_00"}) {
    if (std::string(versao) == "v_S_01_02_00") {
      dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
      TEvtTSVTermino& v12 = lista.New().EvtTSVTermino();
      ASSERT_TRUE(v12.LerArqIni(kIniMinimo));
      EXPECT_EQ(teste::JulgarEvento(v12.XMLAssinado, "evtTSVTermino",
                                    std::string(versao) + "/evtTSVTermino-" + versao + ".xsd"),
                "");
    } else {
      EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtTSVTermino",
                                    std::string(versao) + "/evtTSVTermino-" + versao + ".xsd"),
                "");
    }
  }
}

TEST_F(eSocialS2399, WritingRules) {
  // Each row gives pieces of INI and the two stretches of XML they must produce. A piece that is
  // not empty must end in a line break, since the next one follows directly. The 701 row proves
  // that pensAlim is skipped and not just left unwritten: a code such as xyz would raise if it
  // were converted, as the test of raising conversions shows for 4.
  struct {
    const char* caso;
    std::string trab;     // keys of ideTrabSemVinculo
    std::string info;     // keys of infoTSVTermino
    std::string secoes;   // other sections
    std::string codCateg;  // what ideTrabSemVinculo holds after cpfTrab
    std::string esperado;  // infoTSVTermino after dtTerm
  } casos[] = {
      {"no registration and category 0: the category is written as 0", "", "", "", "<codCateg>0</codCateg>",
       "</dtTerm></infoTSVTermino>"},
      {"a registration leaves the category out", "matricula=M1\ncodCateg=701\n", "", "",
       "<matricula>M1</matricula>", "</dtTerm></infoTSVTermino>"},
      {"reason 07: no pay statements, the new CPF", "", "mtvDesligTSV=07\n",
       "[mudancaCPF]\nnovoCPF=98765432100\n" + kDmDev, "<codCateg>0</codCateg>",
       "</dtTerm><mtvDesligTSV>07</mtvDesligTSV><mudancaCPF><novoCPF>98765432100</novoCPF></mudancaCPF>"
       "</infoTSVTermino>"},
      {"a new CPF without reason 07 is not written", "", "", "[mudancaCPF]\nnovoCPF=98765432100\n",
       "<codCateg>0</codCateg>", "</dtTerm></infoTSVTermino>"},
      {"category 701: pensAlim is not read and no alimony is written", "codCateg=701\n",
       "pensAlim=xyz\npercAliment=10\nnrProcTrab=1\n", "", "<codCateg>701</codCateg>",
       "</dtTerm></infoTSVTermino>"},
      {"category 202 with code 0: the amounts are not read", "codCateg=202\n", "pensAlim=0\npercAliment=10\nvrAlim=5\n",
       "", "<codCateg>202</codCateg>", "</dtTerm><pensAlim>0</pensAlim></infoTSVTermino>"},
      {"category 721 without pensAlim: no code, the amounts are read", "codCateg=721\n", "percAliment=10\nvrAlim=5\n",
       "", "<codCateg>721</codCateg>",
       "</dtTerm><percAliment>10.00</percAliment><vrAlim>5.00</vrAlim></infoTSVTermino>"},
      {"indRRA N: neither indRRA nor infoRRA", "", "",
       "[dmDev01]\nideDmDev=D1\nindRRA=N\n[infoRRA01]\ntpProcRRA=1\ndescRRA=x\nqtdMesesRRA=1\n",
       "<codCateg>0</codCateg>",
       "</dtTerm><verbasResc><dmDev><ideDmDev>D1</ideDmDev></dmDev></verbasResc></infoTSVTermino>"},
      {"notAFT before infoRRA", "", "",
       "[dmDev01]\nideDmDev=D1\nindRRA=S\nnotAFT=ABC123456\n[infoRRA01]\ntpProcRRA=1\ndescRRA=x\nqtdMesesRRA=1\n"
       "[despProcJud01]\nvlrDespCustas=1\nvlrDespAdvogados=2\n",
       "<codCateg>0</codCateg>",
       "</dtTerm><verbasResc><dmDev><ideDmDev>D1</ideDmDev><indRRA>S</indRRA><notAFT>ABC123456</notAFT><infoRRA>"
       "<tpProcRRA>1</tpProcRRA><descRRA>x</descRRA><qtdMesesRRA>1.0</qtdMesesRRA><despProcJud>"
       "<vlrDespCustas>1.00</vlrDespCustas><vlrDespAdvogados>2.00</vlrDespAdvogados></despProcJud></infoRRA>"
       "</dmDev></verbasResc></infoTSVTermino>"},
      {"a court process alone opens verbasResc", "", "",
       "[procJudTrab01]\ntpTrib=1\nnrProcJud=12345678901234567890\ncodSusp=3\n", "<codCateg>0</codCateg>",
       "</dtTerm><verbasResc><procJudTrab><tpTrib>1</tpTrib><nrProcJud>12345678901234567890</nrProcJud>"
       "<codSusp>3</codSusp></procJudTrab></verbasResc></infoTSVTermino>"},
      {"multiple employment alone does not open verbasResc", "", "",
       "[infoMV]\nindMV=1\n[remunOutrEmpr001]\ntpInsc=1\nnrInsc=1\nvlrRemunOE=1\n", "<codCateg>0</codCateg>",
       "</dtTerm></infoTSVTermino>"},
      // Written as the shared establishment group writes it, though neither
      // S-1.2 nor S-1.3 has it here.
      {"an exposure degree is written after the pay items", "matricula=M1\n", "",
       "[dmDev01]\nideDmDev=D1\n[ideEstabLot0101]\nnrInsc=E1\ncodLotacao=L\n[detVerbas0101001]\ncodRubr=R\n"
       "ideTabRubr=T\nvrRubr=1\n[infoAgNocivo0101001]\ngrauExp=2\n",
       "<matricula>M1</matricula>",
       "</dtTerm><verbasResc><dmDev><ideDmDev>D1</ideDmDev><ideEstabLot><tpInsc>1</tpInsc><nrInsc>E1</nrInsc>"
       "<codLotacao>L</codLotacao><detVerbas><codRubr>R</codRubr><ideTabRubr>T</ideTabRubr><vrRubr>1.00</vrRubr>"
       "</detVerbas><infoAgNocivo><grauExp>2</grauExp></infoAgNocivo></ideEstabLot></dmDev></verbasResc>"
       "</infoTSVTermino>"},
      {"indRemun 0 writes no remunAposTerm", "", "", "[remunAposTerm]\nindRemun=0\ndtFimRemun=30/06/2024\n",
       "<codCateg>0</codCateg>", "</dtTerm></infoTSVTermino>"},
  };
  // The event is new for each row, so no field set by one row can reach the next. `trab` and
  // `info` extend sections that are already open and must come before `secoes`, which opens
  // others; keys placed after those would belong to the wrong section.
  for (const auto& c : casos) {
    TEvtLido e(&dono);
    const std::string xml = Gerado(e, kCabecalho + "[ideTrabSemVinculo]\ncpfTrab=12345678909\n" + c.trab +
                                          "[infoTSVTermino]\ndtTerm=31/05/2024\n" + c.info + c.secoes);
    EXPECT_EQ(Entre(xml, "<ideTrabSemVinculo>", "</ideTrabSemVinculo>"),
              "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab>" + c.codCateg + "</ideTrabSemVinculo>")
        << c.caso;
    // The comparison starts at the closing dtTerm and runs to the end of the group, so an
    // unexpected element anywhere after the date fails the row as well as a missing one.
    EXPECT_EQ(Entre(xml, "</dtTerm>", "</infoTSVTermino>"), c.esperado) << c.caso;
  }
}

// The same INI goes through five versions. The limit lies between S-1.0, which still writes
// quarentena, and S-1.1, which drops it without failing; both sides of it are in the table.
TEST_F(eSocialS2399, QuarantineOnlyUpToS10) {
  struct {
    TVersaoeSocial versao;
    bool escrita;
  } casos[] = {{TVersaoeSocial::ve02_05_00, true},
               {TVersaoeSocial::veS01_00_00, true},
               {TVersaoeSocial::veS01_01_00, false},
               {TVersaoeSocial::veS01_02_00, false},
               {TVersaoeSocial::veS01_03_00, false}};
  for (const auto& c : casos) {
    // The version has to be set before the event is made and generated, because the choice to
    // write the group depends on it.
    dono.conf.VersaoDF = c.versao;
    TEvtLido e(&dono);
    const std::string xml = Gerado(e, kCabecalho + "[ideTrabSemVinculo]\ncpfTrab=12345678909\n"
                                                   "[infoTSVTermino]\ndtTerm=31/05/2024\n"
                                                   "[quarentena]\ndtFimQuar=30/09/2024\n");
    EXPECT_EQ(Entre(xml, "</dtTerm>", "</infoTSVTermino>"),
              c.escrita ? "</dtTerm><quarentena><dtFimQuar>2024-09-30</dtFimQuar></quarentena></infoTSVTermino>"
                        : "</dtTerm></infoTSVTermino>")
        << static_cast<int>(c.versao);
  }
}

// Each nested section name reaches its item: every level's position in its
// width, inner lists starting again at 1, gaps and stop values ending a list.
TEST_F(eSocialS2399, NestedSectionNamesReachTheirItems) {
  // The digits after a name are one position per level: detPlano01010010102 is statement 01,
  // establishment 01, pay item 001, operator 01, plan 02. Pay items take three digits and the
  // other levels here two. Values reading "nunca" stand behind a gap or a stop value and must not
  // be reached; "FIM" in nrInsc is itself a stop value, like an empty key.
  const std::string ini = kCabecalho + R"(
[dmDev01]
ideDmDev=D1
[ideAdv0101]
tpInsc=2
nrInsc=A11
[ideAdv0102]
tpInsc=1
nrInsc=A12
[ideAdv0103]
tpInsc=
nrInsc=nunca
[ideEstabLot0101]
nrInsc=E11
[detVerbas0101001]
codRubr=R111
[detVerbas0101002]
codRubr=R112
[descFolha0101002]
instFinanc=341
[detOper010100101]
cnpjOper=O1111
[detPlano01010010101]
nmDep=P11111
[detPlano01010010102]
nmDep=P11112
[detOper010100201]
cnpjOper=O1121
[infoAgNocivo0101001]
grauExp=3
[infoAgNocivo0101002]
grauExp=4
[detVerbas0101004]
codRubr=nunca
[ideEstabLot0102]
nrInsc=E12
[detVerbas0102001]
codRubr=R121
[infoSimples0102]
indSimples=2
[ideEstabLot0103]
nrInsc=FIM
[dmDev02]
ideDmDev=D2
[ideEstabLot0201]
nrInsc=E21
[detVerbas0201001]
codRubr=R211
[dmDev03]
ideDmDev=
[dmDev04]
ideDmDev=nunca
[procJudTrab01]
tpTrib=2
nrProcJud=J1
[procJudTrab03]
tpTrib=1
nrProcJud=nunca
[infoMV]
indMV=3
[remunOutrEmpr001]
tpInsc=2
nrInsc=M1
)";
  TEvtLido e(&dono);
  const auto doc = CarregarIniEvento(ini);
  e.LerIni(*doc);
  // These references point into `e` and its lists, so the event must outlive the table below and
  // no item may be added while they are in use.
  TVerbasRescS2399& vr = e.infoTSVTermino.verbasResc;
  auto& d1 = vr.dmDev.GetItem(0);
  auto& e11 = d1.ideEstabLot.Items(0);
  // Each row keeps its reading as a function, run in the loop at the end, so a failure can be
  // reported with its section name. Two rows show how repeats under one establishment differ: the
  // operators of pay items 001 and 002 join a single list, O1111 then O1121, while infoAgNocivo is
  // one object, where the degree 3 of item 001 is replaced by the 4 of item 002.
  struct {
    const char* secao;
    std::function<std::string()> lido;
    std::string esperado;
  } casos[] = {
      {"dmDev: 03 empty ends the list", [&] { return std::to_string(vr.dmDev.Count()); }, "2"},
      {"dmDev02", [&] { return vr.dmDev.GetItem(1).ideDmDev; }, "D2"},
      {"ideAdv0102", [&] { return d1.infoRRA().ideAdv().Items(1).nrInsc; }, "A12"},
      {"ideAdv0101 tpInsc", [&] { return TpInscToStr(d1.infoRRA().ideAdv().Items(0).tpInsc); }, "2"},
      {"ideAdv: 0103 empty stop", [&] { return std::to_string(d1.infoRRA().ideAdv().Count()); }, "2"},
      {"ideEstabLot: 0103 FIM", [&] { return std::to_string(d1.ideEstabLot.Count()); }, "2"},
      {"detVerbas0101002", [&] { return e11.detVerbas.Items(1).codRubr; }, "R112"},
      {"detVerbas: gap after 002", [&] { return std::to_string(e11.detVerbas.Count()); }, "2"},
      {"descFolha0101002", [&] { return e11.detVerbas.Items(1).descFolha.instFinanc; }, "341"},
      {"no descFolha0101001", [&] { return e11.detVerbas.Items(0).descFolha.instFinanc; }, ""},
      {"detOper of both pay items in one list",
       [&] { return e11.infoSaudeColet().detOper.Items(0).cnpjOper + "," + e11.infoSaudeColet().detOper.Items(1).cnpjOper; },
       "O1111,O1121"},
      {"detPlano01010010102", [&] { return e11.infoSaudeColet().detOper.Items(0).detPlano.Items(1).nmDep; }, "P11112"},
      {"infoAgNocivo0101002 overwrites 001", [&] { return GrauExpToStr(e11.infoAgNocivo().grauExp); }, "4"},
      {"infoSimples0102", [&] { return IndSimplesToStr(d1.ideEstabLot.Items(1).infoSimples().indSimples); }, "2"},
      {"no infoSimples0101", [&] { return std::string(e11.infoSimplesInst() ? "criado" : "ausente"); }, "ausente"},
      {"detVerbas0102001 starts again at 1", [&] { return d1.ideEstabLot.Items(1).detVerbas.Items(0).codRubr; }, "R121"},
      {"detVerbas0201001", [&] { return vr.dmDev.GetItem(1).ideEstabLot.Items(0).detVerbas.Items(0).codRubr; }, "R211"},
      {"infoRRA made for every statement", [&] { return std::string(vr.dmDev.GetItem(1).infoRRAInst() ? "criado" : "ausente"); },
       "criado"},
      {"procJudTrab: gap after 01", [&] { return std::to_string(vr.procJudTrab().Count()); }, "1"},
      {"remunOutrEmpr001", [&] { return vr.infoMV().remunOutrEmpr.Items(0).nrInsc; }, "M1"},
  };
  for (const auto& c : casos) EXPECT_EQ(c.lido(), c.esperado) << c.secao;
}

// A list ends at the last number its width names, even when the next
// section is there.
TEST_F(eSocialS2399, ListsEndAtTheirWidthsLastNumber) {
  // `base` is the section name with the parents' positions already in it, `digitos` the width of
  // the last number, and `chave` the key that must hold a value for the section to count as
  // present.
  struct {
    const char* base;
    int digitos;
    const char* chave;
    std::function<int(TEvtLido&)> contar;
  } casos[] = {
      {"dmDev", 2, "ideDmDev", [](TEvtLido& e) { return e.infoTSVTermino.verbasResc.dmDev.Count(); }},
      {"ideEstabLot01", 2, "nrInsc",
       [](TEvtLido& e) { return e.infoTSVTermino.verbasResc.dmDev.GetItem(0).ideEstabLot.Count(); }},
      {"detVerbas0101", 3, "codRubr",
       [](TEvtLido& e) {
         // Goes through the first statement and the first establishment, the ones the digits 0101
         // in the base name.
         return e.infoTSVTermino.verbasResc.dmDev.GetItem(0).ideEstabLot.Items(0).detVerbas.Count();
       }},
      {"remunOutrEmpr", 3, "tpInsc",
       [](TEvtLido& e) { return e.infoTSVTermino.verbasResc.infoMV().remunOutrEmpr.Count(); }},
  };
  for (const auto& c : casos) {
    // The parents come first, as a nested list is reached only through them, and infoMV stands
    // ready for its own list. In the dmDev and ideEstabLot rows the loop names section 01 a second
    // time; both copies carry a value that does not stop the list, so the count is the same.
    std::string ini = kCabecalho + "[infoMV]\nindMV=1\n[dmDev01]\nideDmDev=D\n[ideEstabLot0101]\nnrInsc=E\n";
    const int ultimo = c.digitos == 2 ? 99 : 999;
    // Goes one past the last number, so that the section after the limit really exists. Without it
    // the list would end at a missing section and the test would prove nothing about the width.
    for (int n = 1; n <= ultimo + 1; ++n) {
      std::string num = std::to_string(n);
      // Pads with zeros to the width: 7 becomes 07 for two digits and 007 for three. The number
      // past the limit is left as it is, 100 or 1000, one digit wider than the names the list
      // uses.
      if (n <= ultimo) num = std::string(static_cast<size_t>(c.digitos) - std::min<size_t>(num.size(), c.digitos), '0') + num;
      ini += "[" + std::string(c.base) + num + "]\n" + c.chave + "=1\n";
    }
    TEvtLido e(&dono);
    const auto doc = CarregarIniEvento(ini);
    e.LerIni(*doc);
    // 100 sections give 99 items, and 1000 give 999: the extra one is ignored without an error.
    EXPECT_EQ(c.contar(e), ultimo) << c.base;
  }
}

TEST_F(eSocialS2399, RaisingConversionsStopTheReading) {
  // The rows with pensAlim also give codCateg 201, because the code is not read for every
  // category: under 701 the bad value would be passed over and nothing would raise. "dez" likewise
  // needs a pensAlim other than 0 for percAliment to be read at all.
  struct {
    std::string ini;
    std::string erro;
  } falhas[] = {
      {"[ideTrabSemVinculo]\ncodCateg=201\n[infoTSVTermino]\ndtTerm=31/05/2024\npensAlim=4\n",
       "Valor string inválido para tpPensaoAlim: 4"},
      {"[infoTSVTermino]\ndtTerm=31/05/2024\n[dmDev01]\nideDmDev=D\n[ideEstabLot0101]\nnrInsc=E\n"
       "[detVerbas0101001]\ncodRubr=R\n[descFolha0101001]\ntpDesc=2\n",
       "Valor string inválido para TtpDesc: 2"},
      {"[ideTrabSemVinculo]\ncodCateg=201\n[infoTSVTermino]\ndtTerm=31/05/2024\npensAlim=1\npercAliment=dez\n",
       "\"dez\" is an invalid float"},
  };
  for (const auto& f : falhas) {
    TEvtTSVTermino& e = lista.New().EvtTSVTermino();
    try {
      // The line after this call is reached only when nothing was raised. Without the failure
      // recorded there, a conversion that accepted the bad value would go unnoticed.
      e.LerArqIni(kCabecalho + f.ini);
      ADD_FAILURE() << "no exception for " << f.erro;
    } catch (const std::exception& err) {
      // The whole message is compared, accents included, so a change to its wording or encoding
      // has to be made here too.
      EXPECT_EQ(std::string(err.what()), f.erro);
    }
    // What was read before the failure keeps its new value; nothing was generated.
    EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250000116");
    // dtTerm is read before the point where each of the three rows fails, so it already holds the
    // new date.
    EXPECT_DOUBLE_EQ(e.infoTSVTermino.dtTerm, vero::rtl::EncodeDate(2024, 5, 31));
    // The exception leaves LerArqIni during the reading, ahead of generation, so a caller that
    // catches it finds a partly filled event and an empty XML.
    EXPECT_EQ(e.XML(), "");
  }
}

TEST_F(eSocialS2399, UnreadableEndDateRaises) {
  TEvtTSVTermino& e = lista.New().EvtTSVTermino();
  try {
    // The date has the right form but does not exist, as April has 30 days. It is refused with a
    // message naming key and section; it is neither moved to 1 May nor taken as empty.
    e.LerArqIni(kCabecalho + "[ideTrabSemVinculo]\ncpfTrab=12345678909\n[infoTSVTermino]\ndtTerm=31/04/2024\n");
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& err) {
    EXPECT_EQ(std::string(err.what()),
              "Erro ao ler a chave dtTerm da seção infoTSVTermino: esperada uma data. Conteúdo inválido = 31/04/2024");
  }
  // The worker's section is read before infoTSVTermino, so its value survives the failure.
  EXPECT_EQ(e.ideTrabSemVinculo.cpfTrab, "12345678909");
  EXPECT_EQ(e.XML(), "");
}

using eSocialS2399Descricao = teste::TTesteTabela<TS2399Collection, teste::TDonoComDescricao>;

// The limit of 99 is checked when writing, not when adding: the list accepts 100 statements, all
// of them reach the XML, and the excess shows up as one alert for the whole list. The INI route
// could not show this, since two-digit section names end at 99.
TEST_F(eSocialS2399Descricao, MoreThan99StatementsAreWrittenWithOneAlert) {
  struct {
    int itens;
    int alertas;
  } casos[] = {{99, 0}, {100, 1}};
  for (const auto& c : casos) {
    TEvtTSVTermino& e = lista.New().EvtTSVTermino();
    // The fields are set directly, without an INI. They have to be filled well enough to raise no
    // alert of their own, or the row with 99 statements would not count 0.
    e.ideEmpregador.nrInsc = "06157250000116";
    e.ideEvento.verProc = "1";
    e.ideTrabSemVinculo.cpfTrab = "12345678909";
    e.ideTrabSemVinculo.matricula = "M";
    e.infoTSVTermino.dtTerm = vero::rtl::EncodeDate(2024, 5, 31);
    for (int i = 0; i < c.itens; ++i) e.infoTSVTermino.verbasResc.dmDev.New().ideDmDev = "D";
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<dmDev>"), static_cast<size_t>(c.itens));
    const auto& alertas = e.Gerador().ListaDeAlertas();
    // An ASSERT, so that Strings(0) below is not asked for when the list of alerts is empty.
    ASSERT_EQ(alertas.Count(), c.alertas) << alertas.Text();
    if (c.alertas == 1) {
      EXPECT_EQ(alertas.Strings(0),
                "dmDev|Lista de Demonstrativos|Número de ocorrências maior que o máximo permitido - Máximo 99");
    }
  }
}

// The walker's view: tags, order and occurrences of both layouts, with the
// differences the writing rules make.
TEST_F(eSocialS2399, WrittenElementsFollowTheSchemas) {
  // Taken once, before the table, so the row for S-1.2 without differences has a text free of
  // notAFT and descFolha.
  const std::string semS13 = SemS13(kIniCompleto);
  const std::string ramo = "evtTSVTermino/infoTSVTermino/verbasResc/dmDev";
  // `diferencas` holds one line per element the schema lacks, with its full path, in the order
  // they are written. The children of such an element are listed too: descFolha gives five lines,
  // one for itself and four for its fields. An empty string means that the two agree.
  struct {
    TVersaoeSocial versao;
    const char* schema;
    std::string ini;
    std::string diferencas;
  } casos[] = {
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtTSVTermino-v_S_01_03_00.xsd", kIniCompleto, ""},
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtTSVTermino-v_S_01_03_00.xsd", kIniMinimo, ""},
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtTSVTermino-v_S_01_02_00.xsd", semS13, ""},
      // notAFT and descFolha are written whatever the version.
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtTSVTermino-v_S_01_02_00.xsd", kIniCompleto,
       "fora do schema: " + ramo + "/notAFT\nfora do schema: " + ramo +
           "/ideEstabLot/detVerbas/descFolha\nfora do schema: " + ramo +
           "/ideEstabLot/detVerbas/descFolha/tpDesc\nfora do schema: " + ramo +
           "/ideEstabLot/detVerbas/descFolha/instFinanc\nfora do schema: " + ramo +
           "/ideEstabLot/detVerbas/descFolha/nrDoc\nfora do schema: " + ramo +
           "/ideEstabLot/detVerbas/descFolha/observacao\n"},
      // The shared establishment writer writes an exposure degree this event's layouts do not have.
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtTSVTermino-v_S_01_03_00.xsd",
       kIniCompleto + "\n[infoAgNocivo0101001]\ngrauExp=2\n",
       "fora do schema: " + ramo + "/ideEstabLot/infoAgNocivo\nfora do schema: " + ramo +
           "/ideEstabLot/infoAgNocivo/grauExp\n"},
  };
  for (const auto& c : casos) {
    // Set before the event is made, so that the text is generated for the same layout as the
    // schema it is compared with.
    dono.conf.VersaoDF = c.versao;
    TEvtLido e(&dono);
    EXPECT_EQ(teste::CompararComSchema(Gerado(e, c.ini), c.schema, "evtTSVTermino"), c.diferencas) << c.schema;
  }
}

}  // namespace
