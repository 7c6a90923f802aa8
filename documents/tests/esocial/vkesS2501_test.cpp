// Contributions of a labour process: INI text in, signed XML out, judged by
// xmllint against the S-1.2 and S-1.3 schemas and by xmlsec1; the layout
// differences, the attribute values (markup, accents, amounts) and the INI
// rules (numbered sections, "FIM"-only loops, the income test, the three
// amount readings) as tables.

#include "documents/esocial/vkesS2501.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2501;

using teste::Entre;

// Schema paths for the two layouts judged here. Each must be paired with the matching VersaoDF,
// because the layouts write different attributes: the XML of one version is only ever checked
// against the schema of that same version.
const std::string kSchema13 = "v_S_01_03_00/evtContProc-v_S_01_03_00.xsd";
const std::string kSchema12 = "v_S_01_02_00/evtContProc-v_S_01_02_00.xsd";

// The digits after a section name are the indexes of its parents followed by its own, each with a
// fixed width. For example, benefPen0001010110101 splits into worker 0001, tax code 01, process
// 01, value 1, deduction 01 and beneficiary 01. Changing one index means changing it in the
// children too, or they are no longer found under that parent. The amounts deliberately mix
// 3500,25 with 291.69 and 1.234,56, so that both decimal separators pass through one reading.
const char* const kIniCompleto = R"([evtContProc]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideProc]
nrProcTrab=000123420245010
perApurPgto=2024-03
ideSeqProc=5
obs=Acordo

[ideTrab0001]
cpfTrab=12345678909

[calcTrib0001001]
perRef=2023-01
vrBcCpMensal=3500,25
vrBcCp13=291.69
vrRendIRRF=10
vrRendIRRF13=11

[infoCRContrib000100101]
tpCR=113851
vrCR=700.05

[infoCRIRRF000101]
tpCR=593656
vrCR=150.10
vrCR13=10.5

[infoIR0001011]
vrRendTrib=1.234,56
vrRendMoleGrave=100
vrRendMoleGrave13=50
descIsenNTrib=Indenização
vrPrevOficial13=5

[rendISen05610001011]
vlrAbonoPec=100

[infoRRA000101]
descRRA=Ação trabalhista
qtdMesesRRA=12
vlrDespCustas=300,5
vlrDespAdvogados=1000

[ideAdv00010101]
tpInsc=1
nrInsc=11222333000181
vlrAdv=1000

[ideAdv00010102]
tpInsc=2
nrInsc=12345678909
vlrAdv=0

[dedDepen000101001]
tpRend=11
cpfDep=98765432100
vlrDeducao=189,59

[penAlim00010101]
tpRend=11
cpfDep=98765432100
vlrPensao=500

[infoProcRet00010101]
tpProcRet=2
nrProcRet=00012342024501000001
codSusp=12345678901234

[infoValores000101011]
indApuracao=1
vlrNRetido=20
vlrDepJud=0

[dedSusp00010101101]
indTpDeducao=5
vlrDedSusp=30

[benefPen0001010110101]
cpfDep=98765432100
vlrDepenSusp=30

[infoIRComplem0001]
dtLaudo=10/01/2020

[infoDep0001001]
cpfDep=98765432100
dtNascto=01/05/2010
nome=João
depIRRF=S
tpDep=99
descrDep=Sobrinho
)";

// Leaves out Id, indRetif, procEmi and both tpInsc, so the model's defaults have to supply them.
// The text ends with a line break, and several tests append a section header directly after it;
// without that break the header would become part of the cpfTrab value.
const char* const kIniMinimo = R"([evtContProc]
Sequencial=1

[ideEvento]
verProc=V1

[ideEmpregador]
nrInsc=06157250000116

[ideProc]
nrProcTrab=000123420245010
perApurPgto=2024-03

[ideTrab0001]
cpfTrab=12345678909
)";

// The INI read into the model alone, without generating or signing.
struct TEvtContProcLida : TEvtContProc {
  using TEvtContProc::TEvtContProc;
  // Returns nothing and catches nothing, so an exception raised while an amount or a date is being
  // read reaches the calling test. The test of the strict readings depends on that.
  void Ler(const std::string& AIni) {
    const auto doc = CarregarIniEvento(AIni);
    LerIni(*doc);
  }
};

// Plain, case-sensitive search. An empty trecho is found in every text, so a table row must not
// pass an empty string here and expect it to prove something.
bool Tem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

// GoogleTest builds a new fixture for each test, so a VersaoDF set in one does not carry over to
// the next. The owner is declared before the list because the list receives its address on
// construction; this order also destroys the list first.
struct eSocialS2501 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2501Collection lista{&dono};

  // The INI read in a version, then generated; the XML text.
  std::string Gerar(TEvtContProcLida& e, const std::string& ini) {
    e.Ler(ini);
    // The result of GerarXML is dropped, so a caller sees a failure only through the text. That
    // text is returned by value and stays usable after the event is gone.
    e.GerarXML();
    return e.XML();
  }
};

// Here LerArqIni receives the INI content itself, while the next test gives it a file path. One
// call reads, generates and signs: both XML() and XMLAssinado are used afterwards with no further
// step.
TEST_F(eSocialS2501, FullIniGivesSignedEventValidAgainstItsSchema) {
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  TS2501CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2501);
  TEvtContProc& e = item.EvtContProc();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  const std::string& x = e.XML();
  // Entre returns the text with both markers included, so the expected strings start and end with
  // the tags passed to it.
  EXPECT_EQ(Entre(x, "<ideProc>", "</ideProc>"),
            "<ideProc><nrProcTrab>000123420245010</nrProcTrab><perApurPgto>2024-03</perApurPgto>"
            "<ideSeqProc>5</ideSeqProc><obs>Acordo</obs></ideProc>");
  // Compares the whole worker, so order and omissions count as well as values. 1.234,56 becomes
  // 1234.56, 12 months becomes 12.0, 10/01/2020 becomes 2020-01-10 and accents are dropped. Some
  // input must leave no trace: vlrDepJud=0, the second lawyer with vlrAdv=0, and vrRendIRRF with
  // vrRendIRRF13, which this layout does not write.
  EXPECT_EQ(Entre(x, "<ideTrab ", "</ideTrab>"),
            "<ideTrab cpfTrab=\"12345678909\">"
            "<calcTrib perRef=\"2023-01\" vrBcCpMensal=\"3500.25\" vrBcCp13=\"291.69\">"
            "<infoCRContrib tpCR=\"113851\" vrCR=\"700.05\"></infoCRContrib></calcTrib>"
            "<infoCRIRRF tpCR=\"593656\" vrCR=\"150.10\" vrCR13=\"10.50\">"
            "<infoIR vrRendTrib=\"1234.56\" vrRendMoleGrave=\"100.00\" vrRendMoleGrave13=\"50.00\""
            " descIsenNTrib=\"Indenizacao\" vrPrevOficial13=\"5.00\">"
            "<rendIsen0561 vlrAbonoPec=\"100.00\"></rendIsen0561></infoIR>"
            "<infoRRA descRRA=\"Acao trabalhista\" qtdMesesRRA=\"12.0\">"
            "<despProcJud vlrDespCustas=\"300.50\" vlrDespAdvogados=\"1000.00\"></despProcJud>"
            "<ideAdv tpInsc=\"1\" nrInsc=\"11222333000181\" vlrAdv=\"1000.00\"></ideAdv></infoRRA>"
            "<dedDepen tpRend=\"11\" cpfDep=\"98765432100\" vlrDeducao=\"189.59\"></dedDepen>"
            "<penAlim tpRend=\"11\" cpfDep=\"98765432100\" vlrPensao=\"500.00\"></penAlim>"
            "<infoProcRet tpProcRet=\"2\" nrProcRet=\"00012342024501000001\" codSusp=\"12345678901234\">"
            "<infoValores indApuracao=\"1\" vlrNRetido=\"20.00\">"
            "<dedSusp indTpDeducao=\"5\" vlrDedSusp=\"30.00\">"
            "<benefPen cpfDep=\"98765432100\" vlrDepenSusp=\"30.00\"></benefPen></dedSusp></infoValores>"
            "</infoProcRet></infoCRIRRF>"
            "<infoIRComplem dtLaudo=\"2020-01-10\">"
            "<infoDep cpfDep=\"98765432100\" dtNascto=\"2010-05-01\" nome=\"Joao\" depIRRF=\"S\" tpDep=\"99\""
            " descrDep=\"Sobrinho\"></infoDep></infoIRComplem></ideTrab>");
  ASSERT_TRUE(Tem(e.XMLAssinado, "<Signature"));
  // JulgarEvento gives an empty string when nothing is wrong. Comparing with "" instead of testing
  // a flag makes a failure print what it returned.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtContProc", kSchema13), "");
}

// Reads the INI from a real file and runs the same text through both layouts. Each round takes a
// new item from the list, because reading twice into one event would append a second worker.
TEST_F(eSocialS2501, MinimalIniFileIsValidInBothSchemas) {
  vero::testsupport::TToolSandbox pasta("esocial-s2501-ini");
  const std::string arquivo = pasta.Write("s2501.ini", kIniMinimo);
  for (const auto& [versao, schema] : {std::pair{TVersaoeSocial::veS01_02_00, kSchema12},
                                        std::pair{TVersaoeSocial::veS01_03_00, kSchema13}}) {
    // Set on the shared owner before the item is created, so the version is already in force for
    // reading, generating and signing.
    dono.conf.VersaoDF = versao;
    TEvtContProc& e = lista.New().EvtContProc();
    ASSERT_TRUE(e.LerArqIni(arquivo)) << schema;
    // The INI has no indRetif, so the 1 comes from the default.
    EXPECT_TRUE(Tem(e.XML(), "<ideEvento><indRetif>1</indRetif>")) << schema;
    // With no further sections the worker is written as an empty element pair, without empty child
    // groups.
    EXPECT_TRUE(Tem(e.XML(), "<ideTrab cpfTrab=\"12345678909\"></ideTrab>")) << schema;
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtContProc", schema), "") << schema;
  }
}

TEST_F(eSocialS2501, FullIniIsValidInTheS12Schema) {
  // S-1.2 drops what only S-1.3 knows: ideSeqProc, vrCR13, the 13th-salary
  // income values and rendIsen0561.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtContProc& e = lista.New().EvtContProc();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  // The INI does carry ideSeqProc=5, so its absence comes from the layout and not from the input.
  EXPECT_FALSE(Tem(e.XML(), "ideSeqProc"));
  // One unbroken fragment, so anything written in between makes it fail: vrCR13 after vrCR,
  // vrRendMoleGrave13 after vrRendMoleGrave, or rendIsen0561 before the closing infoIR.
  EXPECT_TRUE(Tem(e.XML(), "<infoCRIRRF tpCR=\"593656\" vrCR=\"150.10\"><infoIR vrRendTrib=\"1234.56\""
                           " vrRendMoleGrave=\"100.00\" descIsenNTrib=\"Indenizacao\"></infoIR>"));
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtContProc", kSchema12), "");
}

// One model written in the three layouts.
TEST_F(eSocialS2501, LayoutVersionsWriteTheirOwnAttributes) {
  // The expected fragments for one layout. An empty complem means that infoIRComplem must not
  // appear at all.
  struct Caso {
    TVersaoeSocial versao;
    std::string ideProc, calcTrib, infoCRIRRF, complem;
  };
  // S-1.1 keeps the two vrRendIRRF amounts in calcTrib and writes no children below calcTrib or
  // infoCRIRRF. S-1.2 drops those amounts and adds the children. S-1.3 also writes ideSeqProc,
  // vrCR13, vrRendIsen65Dec and vrJurosMora13.
  const std::vector<Caso> casos = {
      {TVersaoeSocial::veS01_01_00, "<perApurPgto>2024-03</perApurPgto></ideProc>",
       "<calcTrib perRef=\"2023-01\" vrBcCpMensal=\"1.00\" vrBcCp13=\"2.00\" vrRendIRRF=\"3.00\""
       " vrRendIRRF13=\"4.00\"></calcTrib>",
       "<infoCRIRRF tpCR=\"593656\" vrCR=\"6.00\"></infoCRIRRF>", ""},
      {TVersaoeSocial::veS01_02_00, "<perApurPgto>2024-03</perApurPgto></ideProc>",
       "<calcTrib perRef=\"2023-01\" vrBcCpMensal=\"1.00\" vrBcCp13=\"2.00\">"
       "<infoCRContrib tpCR=\"113851\" vrCR=\"5.00\"></infoCRContrib></calcTrib>",
       "<infoCRIRRF tpCR=\"593656\" vrCR=\"6.00\"><infoIR vrRendTrib=\"8.00\" vrJurosMora=\"9.00\"></infoIR>"
       "<infoRRA descRRA=\"RRA\" qtdMesesRRA=\"2.0\"></infoRRA>"
       "<dedDepen tpRend=\"11\" cpfDep=\"98765432100\" vlrDeducao=\"3.00\"></dedDepen>"
       "<penAlim tpRend=\"11\" cpfDep=\"98765432100\" vlrPensao=\"4.00\"></penAlim></infoCRIRRF>",
       "<infoIRComplem dtLaudo=\"2020-01-10\"></infoIRComplem>"},
      {TVersaoeSocial::veS01_03_00, "<perApurPgto>2024-03</perApurPgto><ideSeqProc>5</ideSeqProc></ideProc>",
       "<calcTrib perRef=\"2023-01\" vrBcCpMensal=\"1.00\" vrBcCp13=\"2.00\">"
       "<infoCRContrib tpCR=\"113851\" vrCR=\"5.00\"></infoCRContrib></calcTrib>",
       "<infoCRIRRF tpCR=\"593656\" vrCR=\"6.00\" vrCR13=\"7.00\"><infoIR vrRendTrib=\"8.00\""
       " vrRendIsen65Dec=\"1.50\" vrJurosMora=\"9.00\" vrJurosMora13=\"5.00\"></infoIR>"
       "<infoRRA descRRA=\"RRA\" qtdMesesRRA=\"2.0\"></infoRRA>"
       "<dedDepen tpRend=\"11\" cpfDep=\"98765432100\" vlrDeducao=\"3.00\"></dedDepen>"
       "<penAlim tpRend=\"11\" cpfDep=\"98765432100\" vlrPensao=\"4.00\"></penAlim></infoCRIRRF>",
       "<infoIRComplem dtLaudo=\"2020-01-10\"></infoIRComplem>"},
  };
  // The model is filled identically in each round, including fields the current layout has no
  // place for, so every difference in the XML is the generator's choice.
  for (const Caso& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TEvtContProc& e = lista.New().EvtContProc();
    // The values follow the member order: process number, period, ideSeqProc, obs. The empty obs
    // produces no tag, which is why the S-1.3 row closes ideProc right after ideSeqProc.
    e.ideProc = {"000123420245010", "2024-03", 5, ""};
    TIdeTrabCollectionItem& t = e.ideTrab.New();
    t.cpfTrab = "12345678909";
    TCalcTribCollectionItem& ct = t.calcTrib().New();
    ct.perRef = "2023-01";
    ct.vrBcCpMensal = 1;
    ct.vrBcCp13 = 2;
    ct.vrRendIRRF = 3;
    ct.vrRendIRRF13 = 4;
    ct.infoCRContrib().New() = {"113851", 5};
    TInfoCRIRRFCollectionItem& ir = t.infoCRIRRF().New();
    ir.tpCR = "593656";
    ir.vrCR = 6;
    ir.vrCR13 = 7;
    TinfoIRCollectionItem& r = ir.infoIR().New();
    r.vrRendTrib = 8;
    r.vrJurosMora = 9;
    r.vrJurosMora13 = 5;
    r.vrRendIsen65Dec = 1.5;
    // Children of the tax code that only S-1.2 and later write.
    ir.infoRRA().descRRA = "RRA";
    // The costs are not touched here, so the expected infoRRA has no despProcJud. An event read
    // from an INI differs: there the reader creates the costs even when the section is absent.
    ir.infoRRA().qtdMesesRRA = 2;
    ir.dedDepen().New() = {11, "98765432100", 3};
    ir.penAlim().New() = {11, "98765432100", 4};
    // Dates are day counts from 1899-12-30, so 43840 is written as 2020-01-10.
    t.infoIRComplem().dtLaudo = 43840;  // 2020-01-10
    // Generates without signing, so only XML() is looked at in this test.
    ASSERT_TRUE(e.GerarXML());
    const std::string& x = e.XML();
    EXPECT_EQ(Entre(x, "<perApurPgto>", "</ideProc>"), c.ideProc) << static_cast<int>(c.versao);
    EXPECT_EQ(Entre(x, "<calcTrib ", "</calcTrib>"), c.calcTrib) << static_cast<int>(c.versao);
    EXPECT_EQ(Entre(x, "<infoCRIRRF ", "</infoCRIRRF>"), c.infoCRIRRF) << static_cast<int>(c.versao);
    if (c.complem.empty()) {
      EXPECT_FALSE(Tem(x, "infoIRComplem"));
    } else {
      EXPECT_EQ(Entre(x, "<infoIRComplem", "</infoIRComplem>"), c.complem);
    }
  }
}

// Covers free text placed in attributes, where an unescaped quote would end the value early and an
// unescaped ampersand or less-than sign would make the XML malformed.
TEST_F(eSocialS2501, MarkupInAttributeValuesIsEscapedAndAccentsRemoved) {
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  const std::string ini = std::string(kIniMinimo) +
                          "\n[infoCRIRRF000101]\ntpCR=593656\nvrCR=1\n"
                          "\n[infoIR0001011]\ndescIsenNTrib=ção & <b> \"x\"\n"
                          "\n[infoRRA000101]\ndescRRA=R&D <\"a\">\nqtdMesesRRA=2\n"
                          "\n[infoDep0001001]\ncpfDep=98765432100\nnome=Zé & \"Cia\"\n";
  TEvtContProc& e = lista.New().EvtContProc();
  ASSERT_TRUE(e.LerArqIni(ini));
  const std::string& x = e.XML();
  EXPECT_TRUE(Tem(x, "<infoIR descIsenNTrib=\"cao &amp; &lt;b&gt; &quot;x&quot;\"></infoIR>")) << x;
  EXPECT_TRUE(Tem(x, "<infoRRA descRRA=\"R&amp;D &lt;&quot;a&quot;&gt;\" qtdMesesRRA=\"2.0\">")) << x;
  // The section has neither tpDep nor depIRRF: the first falls back to 01 and is written, the
  // second is left out.
  EXPECT_TRUE(Tem(x, "<infoDep cpfDep=\"98765432100\" nome=\"Ze &amp; &quot;Cia&quot;\" tpDep=\"01\">")) << x;
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtContProc", kSchema13), "");
  // An XML reader gets the stored texts back (accents aside).
  vero::testsupport::TToolSandbox pasta("esocial-s2501-atributos");
  pasta.Write("evento.xml", e.XMLAssinado);
  // Reads the signed file with a real parser, so a text escaped twice would show up here as a
  // literal &amp;. Matching on local-name() finds the elements whatever namespace they are in. The
  // single quotes keep the shell from touching the double quotes inside the XPath.
  const auto lido = pasta.Run(
      "xmllint --xpath 'string(//*[local-name()=\"infoRRA\"]/@descRRA)' evento.xml; "
      "xmllint --xpath 'string(//*[local-name()=\"infoIR\"]/@descIsenNTrib)' evento.xml");
  EXPECT_EQ(lido.output, "R&D <\"a\">\ncao & <b> \"x\"\n");
}

TEST_F(eSocialS2501, GroupsSkippedOrWrittenByTheirOwnRules) {
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  struct Caso {
    // deve must occur in the XML and naoDeve must not; nome only labels a failure.
    std::string nome, ini, deve, naoDeve;
  };
  // Base for the rows that test children of a tax code, since those sections are read only under
  // an existing infoCRIRRF.
  const std::string ir = "\n[infoCRIRRF000101]\ntpCR=593656\nvrCR=1\n";
  // An infoIR holding only vrRendIsen65Dec and vrRendMoleGrave13 does not pass the income test and
  // is dropped. An infoValores with an indApuracao but no amounts is dropped while its infoProcRet
  // stays. A tpDep that is present but empty is not written, unlike a missing one, which gives 01.
  // An empty cpfDep ends the dependants, and the complement goes with them in spite of its valid
  // date.
  const std::vector<Caso> casos = {
      // No infoRRA section: the reader still makes it with its costs.
      {"rra sempre", ir,
       "<infoRRA descRRA=\"\" qtdMesesRRA=\"0.0\"><despProcJud vlrDespCustas=\"0.00\" vlrDespAdvogados=\"0.00\">"
       "</despProcJud></infoRRA>",
       "<infoIR"},
      {"so 13 nao testa", ir + "[infoIR0001011]\nvrRendIsen65Dec=5\nvrRendMoleGrave13=4\n", "<infoRRA", "<infoIR"},
      {"valores zerados", ir + "[infoProcRet00010101]\ntpProcRet=1\nnrProcRet=1\n[infoValores000101011]\n"
                               "indApuracao=1\n[infoValores000101012]\nindApuracao=2\n",
       "<infoProcRet tpProcRet=\"1\" nrProcRet=\"1\"></infoProcRet>", "<infoValores"},
      {"advogado sem valor", ir + "[ideAdv00010101]\ntpInsc=1\nnrInsc=1\nvlrAdv=0\n", "</despProcJud></infoRRA>",
       "<ideAdv"},
      {"dependente vazio", "\n[infoDep0001001]\ncpfDep=98765432100\ntpDep=\ndepIRRF=N\n",
       "<infoIRComplem><infoDep cpfDep=\"98765432100\" nome=\"\"></infoDep></infoIRComplem>", "dtLaudo"},
      {"complemento sem dependente", "\n[infoIRComplem0001]\ndtLaudo=10/01/2020\n[infoDep0001001]\ncpfDep=\n", "",
       "infoIRComplem"},
  };
  for (const Caso& c : casos) {
    TEvtContProcLida e(&dono);
    const std::string x = Gerar(e, std::string(kIniMinimo) + c.ini);
    // An empty deve would match any text, so such a row relies on naoDeve alone.
    if (!c.deve.empty()) {
      EXPECT_TRUE(Tem(x, c.deve)) << c.nome << "\n" << x;
    }
    // The marker "<infoIR" is also the start of "<infoIRComplem", so the rows using it rule out
    // both groups.
    EXPECT_FALSE(Tem(x, c.naoDeve)) << c.nome << "\n" << x;
  }
}

// Each list goes one past its limit: 1000 against 999, 3 against 2 and 100 against 99. Exceeding a
// limit is only an alert: GerarXML still succeeds and nothing is cut off.
TEST_F(eSocialS2501, ListLimitsDrawOneAlertAfterTheWholeList) {
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  TEvtContProc& e = lista.New().EvtContProc();
  e.ideProc = {"000123420245010", "2024-03", 0, ""};
  e.ideEvento.verProc = "V1";
  e.ideEmpregador.nrInsc = "06157250000116";
  TIdeTrabCollectionItem& t = e.ideTrab.New();
  for (int i = 0; i < 1000; ++i) t.calcTrib().New().perRef = "2023-01";
  TInfoCRIRRFCollectionItem& ir = t.infoCRIRRF().New();
  TinfoProcRetCollectionItem& p = ir.infoProcRet().New();
  // These items hold no amounts, so none is written, yet the three of them still exceed the limit
  // of 2.
  for (int i = 0; i < 3; ++i) p.infoValores().New();
  // Lawyers without a value are not written but still count.
  for (int i = 0; i < 100; ++i) ir.infoRRA().ideAdv().New();
  ASSERT_TRUE(e.GerarXML());
  const std::string& x = e.XML();
  size_t n = 0;
  // The trailing space in the marker matches opening tags only. Moving on by one character from
  // each hit is enough, as the marker cannot overlap itself.
  for (size_t i = x.find("<calcTrib "); i != std::string::npos; i = x.find("<calcTrib ", i + 1)) ++n;
  EXPECT_EQ(n, 1000u);
  EXPECT_FALSE(Tem(x, "<infoValores"));
  EXPECT_FALSE(Tem(x, "<ideAdv"));
  // The whole text is compared, so a repeated or additional alert fails too. The alerts follow the
  // order of writing, with ideAdv before infoValores, although infoValores was filled first above.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(),
            "calcTrib: Número de ocorrências maior que o máximo permitido - Máximo 999\r\n"
            "ideAdv: Número de ocorrências maior que o máximo permitido - Máximo 99\r\n"
            "infoValores: Número de ocorrências maior que o máximo permitido - Máximo 2\r\n");
}

// The reader's rules, each on the minimal INI plus a few sections.
TEST_F(eSocialS2501, IniNumberedSectionsAndAmountReadings) {
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  const std::string ir = "\n[infoCRIRRF000101]\ntpCR=593656\nvrCR=1\n";
  {
    // Gap after 0001, and a worker literally "FIM" ends the list.
    TEvtContProcLida e(&dono);
    // Section 0002 is missing, so the loop stops there and never reaches 0003.
    e.Ler(std::string(kIniMinimo) + "[ideTrab0003]\ncpfTrab=1\n");
    EXPECT_EQ(e.ideTrab.Count(), 1);
    TEvtContProcLida f(&dono);
    f.Ler("[ideTrab0001]\ncpfTrab=FIM\n[ideTrab0002]\ncpfTrab=2\n");
    EXPECT_EQ(f.ideTrab.Count(), 0);
  }
  {
    // "FIM"-only loops: an empty or non-numeric tpRend makes an item of type 1.
    TEvtContProcLida e(&dono);
    // An empty vlrDeducao is read as 0 here, whereas an empty vrCR or vrBcCp13 raises. The lists
    // end at the first missing section, giving two deductions and one pension.
    e.Ler(std::string(kIniMinimo) + ir +
          "[dedDepen000101001]\ntpRend=\nvlrDeducao=\n[dedDepen000101002]\ntpRend=abc\nvlrDeducao=2\n"
          "[penAlim00010101]\ntpRend=12\n");
    const TInfoCRIRRFCollectionItem& c = e.ideTrab.Items(0).infoCRIRRF().Items(0);
    ASSERT_EQ(c.dedDepen().Count(), 2);
    EXPECT_EQ(c.dedDepen().Items(0).tpRend, 1);
    EXPECT_EQ(c.dedDepen().Items(0).vlrDeducao, 0.0);
    EXPECT_EQ(c.dedDepen().Items(1).tpRend, 1);
    EXPECT_EQ(c.dedDepen().Items(1).vlrDeducao, 2.0);
    ASSERT_EQ(c.penAlim().Count(), 1);
    EXPECT_EQ(c.penAlim().Items(0).tpRend, 12);
  }
  {
    // Both separators; the INI document's float reading for the costs;
    // the exempt income read into the item just made; tpDep defaults to "01".
    TEvtContProcLida e(&dono);
    // rendISen05610001011 carries the same digits as infoIR0001011, so its vlrDiarias lands in the
    // first income item. The second item has only vrPrevOficial, which is enough to pass the
    // income test. No infoIRComplem section is given: the dependant alone brings the complement
    // into being.
    e.Ler(std::string(kIniMinimo) + ir +
          "[infoIR0001011]\nvrRendTrib=1.234,56\nvrRendMoleGrave=100\nvrRendMoleGrave13=50\n"
          "[rendISen05610001011]\nvlrDiarias=7\n[infoIR0001012]\nvrPrevOficial=1234.56\n"
          "[infoRRA000101]\nvlrDespCustas=12,5\nvlrDespAdvogados=7.5\nqtdMesesRRA=3\n[infoDep0001001]\ncpfDep=1\n");
    const TInfoCRIRRFCollectionItem& c = e.ideTrab.Items(0).infoCRIRRF().Items(0);
    ASSERT_EQ(c.infoIR().Count(), 2);
    // 1234.56 has no exact binary form, so it is compared with a small tolerance; values such as
    // 100 and 12.5 are exact and can use plain equality.
    EXPECT_DOUBLE_EQ(c.infoIR().Items(0).vrRendTrib, 1234.56);
    EXPECT_EQ(c.infoIR().Items(0).vrRendMoleGrave, 100.0);
    EXPECT_EQ(c.infoIR().Items(0).vrRendMoleGrave13, 50.0);
    EXPECT_EQ(c.infoIR().Items(0).rendIsen0561.vlrDiarias, 7.0);
    EXPECT_DOUBLE_EQ(c.infoIR().Items(1).vrPrevOficial, 1234.56);
    EXPECT_EQ(c.infoRRA().despProcJud().vlrDespCustas, 12.5);
    // A point is no separator to that reading: the default 0.
    EXPECT_EQ(c.infoRRA().despProcJud().vlrDespAdvogados, 0.0);
    EXPECT_EQ(c.infoRRA().qtdMesesRRA, 3.0);
    const TinfoDepCollectionItem& d = e.ideTrab.Items(0).infoIRComplem().infoDep().Items(0);
    EXPECT_EQ(TpDepToStr(d.tpDep), "01");
  }
  {
    // An income index of width 1 ends at 9.
    std::string secoes;
    // The index is a single digit after worker 0001 and tax code 01. The section for a tenth item,
    // ending in 10, exists in the text but is never looked up, so nine items remain.
    for (int k = 1; k <= 9; ++k) secoes += "[infoIR000101" + std::to_string(k) + "]\nvrRendTrib=1\n";
    secoes += "[infoIR00010110]\nvrRendTrib=1\n";
    TEvtContProcLida e(&dono);
    e.Ler(std::string(kIniMinimo) + ir + secoes);
    EXPECT_EQ(e.ideTrab.Items(0).infoCRIRRF().Items(0).infoIR().Count(), 9);
  }
}

// Reading does not clear the lists: one worker from the first pass plus two from the second make
// three, the last being 0002 of the second text. Code that wants only the new content must read
// into a new event.
TEST_F(eSocialS2501, ReadingAgainAppendsToTheLists) {
  TEvtContProcLida e(&dono);
  e.Ler(kIniMinimo);
  e.Ler(std::string(kIniMinimo) + "[ideTrab0002]\ncpfTrab=98765432100\n");
  ASSERT_EQ(e.ideTrab.Count(), 3);
  EXPECT_EQ(e.ideTrab.Items(2).cpfTrab, "98765432100");
}

// Separates a missing key, which takes its default, from a key that is present but empty or not
// numeric, which raises under the strict reading.
TEST_F(eSocialS2501, KeyPresentButEmptyRaisesWhereTheStrictReadingApplies) {
  struct Caso {
    std::string secoes;
    bool falha;
  };
  // vrBcCp13, vrBcCpMensal and vrCR are read strictly, vlrDeducao is not. The two dtLaudo rows
  // differ only in the dependant: with one the invalid date is read and raises, without one it
  // goes unnoticed.
  const std::vector<Caso> casos = {
      {"[calcTrib0001001]\nperRef=2023-01\nvrBcCp13=\n", true},
      {"[calcTrib0001001]\nperRef=2023-01\n", false},
      {"[infoCRIRRF000101]\ntpCR=593656\nvrCR=\n", true},
      {"[infoCRIRRF000101]\ntpCR=593656\n[dedDepen000101001]\ntpRend=11\nvlrDeducao=\n", false},
      {"[calcTrib0001001]\nperRef=2023-01\nvrBcCpMensal=abc\n", true},
      {"[infoIRComplem0001]\ndtLaudo=abc\n[infoDep0001001]\ncpfDep=1\n", true},
      // No dependant: the complement and its date are never read.
      {"[infoIRComplem0001]\ndtLaudo=abc\n", false},
  };
  for (const Caso& c : casos) {
    TEvtContProcLida e(&dono);
    const std::string ini = std::string(kIniMinimo) + c.secoes;
    if (c.falha) {
      // Any exception type is accepted, so the test fixes that reading fails but not how the
      // failure is reported.
      EXPECT_ANY_THROW(e.Ler(ini)) << c.secoes;
    } else {
      EXPECT_NO_THROW(e.Ler(ini)) << c.secoes;
    }
  }
}

}  // namespace
