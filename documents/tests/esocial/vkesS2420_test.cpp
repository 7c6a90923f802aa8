// The end of a benefit: INI text in, signed XML out, judged by xmllint
// against the layout's schemas and by xmlsec1; the reason, the successor
// and the new CPF as a case table.

#include "documents/esocial/vkesS2420.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2420;

using teste::Entre;

// The text has no infoBenTermino section, so a test appends its own, and the last line break lets
// that section's header start a line. nrInsc holds all 14 digits, though the event writes the
// first eight for this employer: 06157250000116 becomes 06157250.
const char* const kCabecalho = R"([evtCdBenTerm]
Id=ID1061572500000002024010112000000004
Sequencial=4

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideBeneficio]
cpfBenef=12345678909
nrBeneficio=20240000000000000001
)";

const char* const kSchema13 = "v_S_01_03_00/evtCdBenTerm-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtCdBenTerm-v_S_01_02_00.xsd";

// Republishes LerIni and inherits the constructors, so a test can build an event outside the list
// and fill the model from an INI without the signing that LerArqIni also does.
struct TEvtCdBenTermLida : TEvtCdBenTerm {
  using TEvtCdBenTerm::LerIni;
  using TEvtCdBenTerm::TEvtCdBenTerm;
};

// dono is declared before lista because lista takes its address, and members are built in
// declaration order and destroyed in reverse.
struct eSocialS2420 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2420Collection lista{&dono};
};

TEST_F(eSocialS2420, FullIniGivesSignedEventValidAgainstBothSchemas) {
  struct {
    TVersaoeSocial versao;
    const char* schema;
  } casos[] = {{TVersaoeSocial::veS01_03_00, kSchema13}, {TVersaoeSocial::veS01_02_00, kSchema12}};
  for (const auto& c : casos) {
    // The version is set before the item is created, so creation, reading and generation all run
    // under the same layout.
    dono.conf.VersaoDF = c.versao;
    TS2420CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2420);
    TEvtCdBenTerm& e = item.EvtCdBenTerm();
    // One call reads the text, generates the XML and signs it, which is why XML() and XMLAssinado
    // can both be checked right after it. It takes the INI text itself here and a file path in the
    // next test.
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) +
                            "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=09\n"
                            "cnpjOrgaoSuc=11222333000181\nnovoCPF=11144477735\n"))
        << c.schema;
    // The expected text also fixes the conversions: 31/12/2024 becomes 2024-12-31, and mtvTermino
    // keeps its leading zero. tpAmb is written although the INI has no such key, while Sequencial
    // is read but gets no element.
    EXPECT_EQ(Entre(e.XML(), "<evtCdBenTerm ", "</evtCdBenTerm>"),
              "<evtCdBenTerm Id=\"ID1061572500000002024010112000000004\"><ideEvento><indRetif>1</indRetif>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<ideBeneficio><cpfBenef>12345678909</cpfBenef><nrBeneficio>20240000000000000001</nrBeneficio>"
              "</ideBeneficio><infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio>"
              "<mtvTermino>09</mtvTermino><cnpjOrgaoSuc>11222333000181</cnpjOrgaoSuc><novoCPF>11144477735</novoCPF>"
              "</infoBenTermino></evtCdBenTerm>")
        << c.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenTerm", c.schema), "") << c.schema;
  }
}

// Leaves out Id, Sequencial, indRetif, procEmi and tpInsc. The signed event still has to pass the
// schema, so the event must supply usable values for what the text omits.
TEST_F(eSocialS2420, MinimalIniFileIsValid) {
  vero::testsupport::TToolSandbox pasta("esocial-s2420-ini");
  const std::string arquivo = pasta.Write("s2420.ini", R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideBeneficio]
cpfBenef=12345678909
nrBeneficio=20240000000000000001

[infoBenTermino]
dtTermBeneficio=31/12/2024
mtvTermino=01
)");
  TEvtCdBenTerm& e = lista.New().EvtCdBenTerm();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  EXPECT_EQ(Entre(e.XML(), "<infoBenTermino>", "</infoBenTermino>"),
            "<infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio><mtvTermino>01</mtvTermino>"
            "</infoBenTermino>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenTerm", kSchema13), "");
}

TEST_F(eSocialS2420, IniContentOfTheEnd) {
  // A missing reason is not an error for the reader: it gives an empty element and an alert. A
  // successor one character short is likewise written as given, with an alert. An empty novoCPF
  // gives neither an element nor an alert, even for reason 10.
  struct {
    const char* caso;
    const char* secao;
    const char* esperado;
    const char* alerta;  // a text the alerts must hold, or empty for none
  } casos[] = {
      {"no reason is an empty element", "[infoBenTermino]\ndtTermBeneficio=31/12/2024\n",
       "<infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio><mtvTermino/></infoBenTermino>",
       "mtvTermino: Nenhum valor informado"},
      {"change of CPF with the new CPF", "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=10\nnovoCPF=11144477735\n",
       "<infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio><mtvTermino>10</mtvTermino>"
       "<novoCPF>11144477735</novoCPF></infoBenTermino>",
       ""},
      {"change of CPF without the new CPF", "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=10\nnovoCPF=\n",
       "<infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio><mtvTermino>10</mtvTermino></infoBenTermino>",
       ""},
      {"a successor of 13 characters",
       "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=01\ncnpjOrgaoSuc=1122233300018\n",
       "<infoBenTermino><dtTermBeneficio>2024-12-31</dtTermBeneficio><mtvTermino>01</mtvTermino>"
       "<cnpjOrgaoSuc>1122233300018</cnpjOrgaoSuc></infoBenTermino>",
       "cnpjOrgaoSuc: Tamanho menor que o mínimo permitido"},
      {"no section at all", "",
       "<infoBenTermino><dtTermBeneficio/><mtvTermino/></infoBenTermino>", "dtTermBeneficio: Nenhum valor informado"},
  };
  for (const auto& c : casos) {
    TEvtCdBenTermLida e(&dono);
    const auto ini = CarregarIniEvento(std::string(kCabecalho) + c.secao);
    e.LerIni(*ini);
    // GerarXML returns true even in the cases that expect an alert, so a true result does not mean
    // the content is complete.
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<infoBenTermino>", "</infoBenTermino>"), c.esperado) << c.caso;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // With no expected alert the list must be empty. Otherwise the text is searched, since other
    // alerts may stand beside the expected one: without a section, both the date and the reason
    // are empty.
    if (*c.alerta == '\0')
      EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.caso << ": " << alertas;
    else
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.caso << ": " << alertas;
  }
}

// The reason must match a table entry exactly: "1" is not padded to "01", and "00" is refused just
// as "13" is.
TEST_F(eSocialS2420, ReasonsOutsideTheTableStopTheReading) {
  for (const char* mtv : {"1", "13", "00"}) {
    // A new event for each value, so the empty XML checked below cannot be confused with the state
    // of an earlier pass.
    TEvtCdBenTerm& e = lista.New().EvtCdBenTerm();
    try {
      e.LerArqIni(std::string(kCabecalho) + "[infoBenTermino]\ndtTermBeneficio=31/12/2024\nmtvTermino=" + mtv + "\n");
      ADD_FAILURE() << "no exception for " << mtv;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), std::string("Valor string inválido para tpMotCessBenef: ") + mtv);
    }
    // The benefit number is already in the model when the reason fails, so an exception leaves a
    // partly filled event. Generation never started, hence the empty XML.
    EXPECT_EQ(e.ideBeneficio.nrBeneficio, "20240000000000000001");
    EXPECT_EQ(e.XML(), "");
  }
}

}  // namespace
