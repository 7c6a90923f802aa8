// The start of a benefit: INI text in, signed XML out, judged by xmllint
// against the layout's schemas and by xmlsec1; which optional groups are
// written, the raising codes and the INI's own date reading as case tables.

#include "documents/esocial/vkesS2410.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2410;

using teste::Entre;

// The text ends in a line break after nrInsc, so a test can append its own sections directly.
// nrInsc holds all 14 digits, while the expected XML has only the first eight: 06157250000116
// becomes 06157250.
const char* const kCabecalho = R"([evtCdBenIn]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
)";

// Holds a value for the optional groups common to both layouts. Dates are day first, so 01/03/2024
// must come out as 2024-03-01, and tpBeneficio=601 must come out padded as 0601. The end of the
// benefit is read from infoBemTermino, but its element is infoBenTermino.
const char* const kBeneficiarioCompleto = R"(
[beneficiario]
cpfBenef=12345678909
matricula=BEN-01
cnpjOrigem=12345678000195

[infoBenInicio]
cadIni=N
indSitBenef=1
nrBeneficio=20240000000000000001
dtIniBeneficio=01/03/2024
dtPublic=05/03/2024

[dadosBeneficio]
tpBeneficio=601
tpPlanRP=1
dsc=Pensao por morte
indDecJud=N

[infoPenMorte]
tpPenMorte=1

[sucessaoBenef]
cnpjOrgaoAnt=11222333000181
nrBeneficioAnt=20230000000000000009
dtTransf=15/01/2024
observacao=Transferido

[mudancaCPF]
cpfAnt=11144477735
nrBeneficioAnt=20230000000000000008
dtAltCPF=20/01/2024
observacao=CPF novo

[infoBemTermino]
dtTermBeneficio=31/12/2024
mtvTermino=01
)";

// The parts that only the S-1.3 layout has.
const char* const kInstituidor13 = R"(
[instPenMorte]
cpfInst=98765432100
dtInst=10/02/2024
tpDepInst=01
descrDepInst=Conjuge

[infoHomolog]
sitHomolog=1
dtHomolog=01/04/2024
)";
// The same institutor without the dependency keys and without infoHomolog, to match the shorter
// XML expected for S-1.2.
const char* const kInstituidor12 = R"(
[instPenMorte]
cpfInst=98765432100
dtInst=10/02/2024
)";

// Schema paths handed to JulgarEvento. The one used must belong to the layout in
// dono.conf.VersaoDF, or the XML is judged against the wrong layout.
const char* const kSchema13 = "v_S_01_03_00/evtCdBenIn-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtCdBenIn-v_S_01_02_00.xsd";

// Breaks off with instPenMorte, infoPenMorte, dadosBeneficio and infoBenInicio still open, because
// the two layouts part after dtInst. The case's meio closes the first three, and kFimCompleto
// closes the last.
const char* const kInicioCompleto =
    "<beneficiario><cpfBenef>12345678909</cpfBenef><matricula>BEN-01</matricula>"
    "<cnpjOrigem>12345678000195</cnpjOrigem></beneficiario>"
    "<infoBenInicio><cadIni>N</cadIni><indSitBenef>1</indSitBenef><nrBeneficio>20240000000000000001</nrBeneficio>"
    "<dtIniBeneficio>2024-03-01</dtIniBeneficio><dtPublic>2024-03-05</dtPublic><dadosBeneficio>"
    "<tpBeneficio>0601</tpBeneficio><tpPlanRP>1</tpPlanRP><dsc>Pensao por morte</dsc><indDecJud>N</indDecJud>"
    "<infoPenMorte><tpPenMorte>1</tpPenMorte><instPenMorte><cpfInst>98765432100</cpfInst><dtInst>2024-02-10</dtInst>";
// Takes up right after dadosBeneficio, where both layouts agree again, and closes infoBenInicio
// and the event.
const char* const kFimCompleto =
    "<sucessaoBenef><cnpjOrgaoAnt>11222333000181</cnpjOrgaoAnt><nrBeneficioAnt>20230000000000000009</nrBeneficioAnt>"
    "<dtTransf>2024-01-15</dtTransf><observacao>Transferido</observacao></sucessaoBenef>"
    "<mudancaCPF><cpfAnt>11144477735</cpfAnt><nrBeneficioAnt>20230000000000000008</nrBeneficioAnt>"
    "<dtAltCPF>2024-01-20</dtAltCPF><observacao>CPF novo</observacao></mudancaCPF>"
    "<infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio><mtvTermino>01</mtvTermino></infoBenTermino>"
    "</infoBenInicio></evtCdBenIn>";

// The INI read alone, without signing.
struct TEvtCdBenInLida : TEvtCdBenIn {
  using TEvtCdBenIn::LerIni;
  using TEvtCdBenIn::TEvtCdBenIn;
};

// GoogleTest builds a new fixture for each test, so a change to dono.conf in one test does not
// reach the next.
struct eSocialS2410 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  // The list keeps to the owner's address, so dono has to be declared first: members are built in
  // order of declaration and destroyed in reverse.
  TS2410Collection lista{&dono};

  // Reads the text and generates; the XML is not signed.
  void Gerar(TEvtCdBenInLida& e, const std::string& ini) {
    const auto doc = CarregarIniEvento(ini);
    e.LerIni(*doc);
    // A failed ASSERT leaves only this helper. The calling test goes on, and its XML checks then
    // fail as well.
    ASSERT_TRUE(e.GerarXML());
  }
};

// Takes the whole path once for each layout: read, generate, compare the text, then judge the
// signed XML. The text comparison pins the values and their order, which a schema alone would not
// do.
TEST_F(eSocialS2410, FullIniGivesSignedEventValidAgainstBothSchemas) {
  struct {
    TVersaoeSocial versao;
    const char* schema;
    const char* instituidor;
    // Differs by layout: S-1.3 adds the dependency and the homologation, while S-1.2 only closes
    // the open elements.
    const char* meio;  // from the institutor's dependency to the end of dadosBeneficio
  } casos[] = {
      {TVersaoeSocial::veS01_03_00, kSchema13, kInstituidor13,
       "<tpDepInst>01</tpDepInst><descrDepInst>Conjuge</descrDepInst></instPenMorte></infoPenMorte>"
       "<infoHomolog><sitHomolog>1</sitHomolog><dtHomolog>2024-04-01</dtHomolog></infoHomolog></dadosBeneficio>"},
      {TVersaoeSocial::veS01_02_00, kSchema12, kInstituidor12, "</instPenMorte></infoPenMorte></dadosBeneficio>"},
  };
  for (const auto& c : casos) {
    // Set before the item is made, so the event finds the right layout at whatever point it reads
    // the configuration.
    dono.conf.VersaoDF = c.versao;
    TS2410CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2410);
    TEvtCdBenIn& e = item.EvtCdBenIn();
    // LerArqIni is given the INI text itself here, not a file name. The one call reads, generates
    // and signs, which is why both XML() and XMLAssinado can be checked afterwards.
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kBeneficiarioCompleto + c.instituidor)) << c.schema;
    // Entre returns the text with both markers included, so the expected string starts with the
    // opening tag and ends with the closing one. The INI has no tpAmb key, so the 2 is not taken
    // from the text.
    EXPECT_EQ(Entre(e.XML(), "<evtCdBenIn ", "</evtCdBenIn>"),
              std::string("<evtCdBenIn Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
                          "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
                          "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>") +
                  kInicioCompleto + c.meio + kFimCompleto)
        << c.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // JulgarEvento returns what the tools object to, so an empty string is a pass.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenIn", c.schema), "") << c.schema;
  }
}

// Id, indRetif, procEmi and tpInsc are left out of the file, so the values the event puts in their
// place must satisfy the schema too.
TEST_F(eSocialS2410, MinimalIniFileIsValid) {
  vero::testsupport::TToolSandbox pasta("esocial-s2410-ini");
  // Write returns the path of the new file, so this test covers the other use of LerArqIni, by
  // file name.
  const std::string arquivo = pasta.Write("s2410.ini", R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[beneficiario]
cpfBenef=12345678909

[infoBenInicio]
cadIni=S
nrBeneficio=B1
dtIniBeneficio=01/03/2024

[dadosBeneficio]
tpBeneficio=101
tpPlanRP=0
)");
  TEvtCdBenIn& e = lista.New().EvtCdBenIn();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // Optional fields without a key, such as matricula, dtPublic and indDecJud, leave no element at
  // all, not an empty one. 101 is padded to 0101.
  EXPECT_EQ(Entre(e.XML(), "<beneficiario>", "</infoBenInicio>"),
            "<beneficiario><cpfBenef>12345678909</cpfBenef></beneficiario><infoBenInicio><cadIni>S</cadIni>"
            "<nrBeneficio>B1</nrBeneficio><dtIniBeneficio>2024-03-01</dtIniBeneficio><dadosBeneficio>"
            "<tpBeneficio>0101</tpBeneficio><tpPlanRP>0</tpPlanRP></dadosBeneficio></infoBenInicio>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenIn", kSchema13), "");
}

// Shows that an optional part may exist in memory without being written: the writer decides by
// content, not by existence.
TEST_F(eSocialS2410, OnlyTheFrameSectionsMakeEveryPartAndWriteNone) {
  TEvtCdBenInLida e(&dono);
  Gerar(e, kCabecalho);
  EXPECT_EQ(Entre(e.XML(), "<infoBenInicio>", "</infoBenInicio>"),
            "<infoBenInicio><cadIni>N</cadIni><nrBeneficio/><dtIniBeneficio/>"
            "<dadosBeneficio><tpBeneficio>0000</tpBeneficio><tpPlanRP/></dadosBeneficio></infoBenInicio>");
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  // A required integer writes its zero padded and raises nothing.
  for (const char* a : {"cpfBenef: Nenhum valor informado", "nrBeneficio: Nenhum valor informado",
                        "dtIniBeneficio: Nenhum valor informado", "tpPlanRP: Nenhum valor informado"})
    EXPECT_NE(alertas.find(a), std::string::npos) << a << "\n" << alertas;
  // The exact count shows that nothing else complains, tpBeneficio with its 0000 included. The
  // cpfBenef alert belongs to beneficiario, which lies outside the XML compared above.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 4) << alertas;
  const TInfoBenInicio& ib = e.infoBenInicio;
  // The Inst methods tell whether a part has been created, without creating it. All six exist here
  // although their sections are absent from the INI.
  EXPECT_TRUE(ib.dadosBeneficio.infoPenMorteInst());
  EXPECT_TRUE(ib.dadosBeneficio.infoHomologInst());
  EXPECT_TRUE(ib.dadosBeneficio.infoPenMorte().instPenMorteInst());
  EXPECT_TRUE(ib.sucessaoBenefInst());
  EXPECT_TRUE(ib.mudancaCPFInst());
  EXPECT_TRUE(ib.infoBenTerminoInst());
}

// In each case one group or field is varied around the same valid core, and the XML shows whether
// it was written. A group that is left out must go without an alert.
TEST_F(eSocialS2410, IniContentChoosesTheGroups) {
  // Stops after cadIni because indSitBenef, when written, stands between cadIni and nrBeneficio,
  // as the case of situation 3 shows.
  const std::string pre = "<infoBenInicio><cadIni>N</cadIni>";
  const std::string meio =
      "<nrBeneficio>20240000000000000001</nrBeneficio><dtIniBeneficio>2024-03-01</dtIniBeneficio>"
      "<dadosBeneficio><tpBeneficio>0601</tpBeneficio><tpPlanRP>1</tpPlanRP>";
  const std::string pos = "</infoBenInicio>";
  // Groups hang on one deciding field: tpPenMorte for the pension, cnpjOrgaoAnt for the
  // succession, cpfAnt for the change of CPF. dtHomolog is written only with sitHomolog=1. Reasons
  // 09 and 10 suppress the end of the benefit, whereas 12 is written. An unknown indSitBenef is
  // dropped quietly, unlike the codes that raise in CodesOutsideTheirTablesStopTheReading.
  struct {
    const char* caso;
    // Inserted before the [dadosBeneficio] header, so these must be bare keys; a section header
    // here would cut infoBenInicio short.
    const char* chavesInicio;  // more keys of infoBenInicio
    const char* secoes;        // more sections
    std::string esperado;
  } casos[] = {
      {"death pension without the institutor's CPF", "", "[infoPenMorte]\ntpPenMorte=1\n",
       pre + meio + "<infoPenMorte><tpPenMorte>1</tpPenMorte></infoPenMorte></dadosBeneficio>" + pos},
      {"institutor without a pension type is not written", "",
       "[instPenMorte]\ncpfInst=98765432100\ndtInst=10/02/2024\n", pre + meio + "</dadosBeneficio>" + pos},
      {"homologation not required has no date", "", "[infoHomolog]\nsitHomolog=2\ndtHomolog=01/04/2024\n",
       pre + meio + "<infoHomolog><sitHomolog>2</sitHomolog></infoHomolog></dadosBeneficio>" + pos},
      {"not homologated has no date", "", "[infoHomolog]\nsitHomolog=0\ndtHomolog=01/04/2024\n",
       pre + meio + "<infoHomolog><sitHomolog>0</sitHomolog></infoHomolog></dadosBeneficio>" + pos},
      {"end by transfer is not written", "", "[infoBemTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=09\n",
       pre + meio + "</dadosBeneficio>" + pos},
      {"end by change of CPF is not written", "", "[infoBemTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=10\n",
       pre + meio + "</dadosBeneficio>" + pos},
      {"end by the last reason", "", "[infoBemTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=12\n",
       pre + meio +
           "</dadosBeneficio><infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio>"
           "<mtvTermino>12</mtvTermino></infoBenTermino>" +
           pos},
      {"the section spelt as the tag is not read", "", "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=01\n",
       pre + meio + "</dadosBeneficio>" + pos},
      {"succession without the former body is not written", "",
       "[sucessaoBenef]\nnrBeneficioAnt=20230000000000000009\ndtTransf=15/01/2024\n",
       pre + meio + "</dadosBeneficio>" + pos},
      {"change of CPF without the former CPF is not written", "",
       "[mudancaCPF]\nnrBeneficioAnt=20230000000000000008\ndtAltCPF=20/01/2024\n",
       pre + meio + "</dadosBeneficio>" + pos},
      {"an unknown situation writes none", "indSitBenef=4\n", "", pre + meio + "</dadosBeneficio>" + pos},
      {"situation 3", "indSitBenef=3\n", "", pre + "<indSitBenef>3</indSitBenef>" + meio + "</dadosBeneficio>" + pos},
      {"a date not in the INI's form is none", "dtPublic=2024-03-05\n", "", pre + meio + "</dadosBeneficio>" + pos},
  };
  for (const auto& c : casos) {
    // A new event for each case, so that a group read in one cannot show up in the next.
    TEvtCdBenInLida e(&dono);
    Gerar(e, std::string(kCabecalho) +
                 "[beneficiario]\ncpfBenef=12345678909\n[infoBenInicio]\ncadIni=N\nnrBeneficio=20240000000000000001\n"
                 "dtIniBeneficio=01/03/2024\n" +
                 c.chavesInicio + "[dadosBeneficio]\ntpBeneficio=601\ntpPlanRP=1\n" + c.secoes);
    EXPECT_EQ(Entre(e.XML(), "<infoBenInicio>", "</infoBenInicio>"), c.esperado) << c.caso;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.caso << ": " << e.Gerador().ListaDeAlertas().Text();
  }
}

// The counterpart of the dtPublic case in the table above: the same unreadable form is passed over
// in an optional date, but a required one keeps its empty element and raises the alert.
TEST_F(eSocialS2410, StartDateTheIniCannotReadIsEmptyWithAnAlert) {
  TEvtCdBenInLida e(&dono);
  Gerar(e, std::string(kCabecalho) + "[infoBenInicio]\ndtIniBeneficio=2024-03-01\n");
  EXPECT_NE(e.XML().find("<dtIniBeneficio/>"), std::string::npos) << e.XML();
  EXPECT_NE(e.Gerador().ListaDeAlertas().Text().find("dtIniBeneficio: Nenhum valor informado"), std::string::npos);
}

// These codes are matched as text: mtvTermino=1 is refused although 01 is a valid reason. The
// message is compared whole, so it must name the type and the offending value.
TEST_F(eSocialS2410, CodesOutsideTheirTablesStopTheReading) {
  struct {
    const char* secao;
    const char* erro;
  } casos[] = {
      {"[infoPenMorte]\ntpPenMorte=3\n", "Valor string inválido para tpTpPenMorte: 3"},
      {"[instPenMorte]\ntpDepInst=18\n", "Valor string inválido para TpDepInst: 18"},
      {"[infoHomolog]\nsitHomolog=3\n", "Valor string inválido para TpSitHomolog: 3"},
      {"[infoBemTermino]\nmtvTermino=1\n", "Valor string inválido para tpMotCessBenef: 1"},
  };
  for (const auto& c : casos) {
    // The event of a failed reading stays in the list, so each case takes a new one.
    TEvtCdBenIn& e = lista.New().EvtCdBenIn();
    try {
      e.LerArqIni(std::string(kCabecalho) + "[beneficiario]\ncpfBenef=12345678909\n" + c.secao);
      // Without this line a reading that raises nothing would go unnoticed. ADD_FAILURE does not
      // end the test, so the remaining cases still run.
      ADD_FAILURE() << "no exception for " << c.secao;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), c.erro);
    }
    // What was read before stays; nothing was generated.
    EXPECT_EQ(e.beneficiario.cpfBenef, "12345678909");
    // An empty XML shows that the exception left LerArqIni before generation began.
    EXPECT_EQ(e.XML(), "");
  }
}

TEST_F(eSocialS2410, PublicBodyFlagFollowsTheEmployerType) {
  // Set before the event is built and read, since OrgaoPublico is derived from this setting and
  // not from the INI.
  dono.conf.TipoEmpregador = TEmpregador::teOrgaoPublico;
  TEvtCdBenInLida e(&dono);
  Gerar(e, kCabecalho);
  EXPECT_TRUE(e.ideEmpregador.OrgaoPublico);
}

// Fills the event in code, without an INI, so only the parts touched through their getters exist
// at first.
TEST_F(eSocialS2410, FilledInCodeAsksForTheInstitutorThroughItsGetter) {
  TEvtCdBenIn e(&dono);
  e.infoBenInicio.dadosBeneficio.infoPenMorte().tpPenMorte = tpTpPenMorte::pmTemporaria;
  // Has to be checked before GerarXML, because the writer reaches the institutor through its
  // creating getter. The new part has no CPF and so is not written, while sucessaoBenef is not
  // even created.
  EXPECT_FALSE(e.infoBenInicio.dadosBeneficio.infoPenMorte().instPenMorteInst());
  ASSERT_TRUE(e.GerarXML());
  EXPECT_TRUE(e.infoBenInicio.dadosBeneficio.infoPenMorte().instPenMorteInst());
  EXPECT_FALSE(e.infoBenInicio.sucessaoBenefInst());
  EXPECT_NE(e.XML().find("<infoPenMorte><tpPenMorte>2</tpPenMorte></infoPenMorte>"), std::string::npos) << e.XML();
}

}  // namespace
