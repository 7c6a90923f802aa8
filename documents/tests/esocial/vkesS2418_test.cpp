// The reactivation of a benefit: INI text in, signed XML out, judged by
// xmllint against the layout's schemas and by xmlsec1; missing dates and a
// short number as a case table.

#include "documents/esocial/vkesS2418.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2418;

using teste::Entre;

// Ends inside ideBeneficio, so the text a test appends starts with the key nrBeneficio and only
// then opens infoReativ. indRetif=2 comes with a nrRecibo, which the XML must carry.
const char* const kCabecalho = R"([evtReativBen]
Id=ID1061572500000002024010112000000003
Sequencial=3

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000001
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideBeneficio]
cpfBenef=12345678909
)";

// Paired with the layout version in the test table; a mismatched pair would judge the XML by the
// wrong rules.
const char* const kSchema13 = "v_S_01_03_00/evtReativBen-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtReativBen-v_S_01_02_00.xsd";

// Opens LerIni to the tests, so that alerts can be examined on XML that was never signed or
// judged.
struct TEvtReativBenLida : TEvtReativBen {
  using TEvtReativBen::LerIni;
  using TEvtReativBen::TEvtReativBen;
};

// dono must stay above lista, which is built with its address.
struct eSocialS2418 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2418Collection lista{&dono};
};

// The expected XML is the same for both layouts, so only the version and the schema vary.
TEST_F(eSocialS2418, IniGivesSignedEventValidAgainstBothSchemas) {
  struct {
    TVersaoeSocial versao;
    const char* schema;
  } casos[] = {{TVersaoeSocial::veS01_03_00, kSchema13}, {TVersaoeSocial::veS01_02_00, kSchema12}};
  for (const auto& c : casos) {
    // Goes before New and LerArqIni, so the event works under this layout from the start.
    dono.conf.VersaoDF = c.versao;
    TS2418CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2418);
    TEvtReativBen& e = item.EvtReativBen();
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) +
                            "nrBeneficio=20240000000000000001\n[infoReativ]\ndtEfetReativ=10/07/2024\n"
                            "dtEfeito=01/07/2024\n"))
        << c.schema;
    // nrRecibo is expected between indRetif and tpAmb, not at the end of ideEvento. The two dates
    // change form as well: 10/07/2024 becomes 2024-07-10.
    EXPECT_EQ(Entre(e.XML(), "<evtReativBen ", "</evtReativBen>"),
              "<evtReativBen Id=\"ID1061572500000002024010112000000003\"><ideEvento><indRetif>2</indRetif>"
              "<nrRecibo>1.2.0000000000000000001</nrRecibo><tpAmb>2</tpAmb><procEmi>1</procEmi>"
              "<verProc>Vero 1.0</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<ideBeneficio><cpfBenef>12345678909</cpfBenef><nrBeneficio>20240000000000000001</nrBeneficio>"
              "</ideBeneficio><infoReativ><dtEfetReativ>2024-07-10</dtEfetReativ><dtEfeito>2024-07-01</dtEfeito>"
              "</infoReativ></evtReativBen>")
        << c.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // Judges the signed XML, not the text compared above; an empty answer is a pass.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReativBen", c.schema), "") << c.schema;
  }
}

TEST_F(eSocialS2418, MinimalIniFileIsValid) {
  vero::testsupport::TToolSandbox pasta("esocial-s2418-ini");
  // The employer's section stands before ideEvento here, which must make no difference to the
  // result.
  const std::string arquivo = pasta.Write("s2418.ini", R"([ideEmpregador]
nrInsc=06157250000116

[ideEvento]
verProc=1

[ideBeneficio]
cpfBenef=12345678909
nrBeneficio=20240000000000000001

[infoReativ]
dtEfetReativ=10/07/2024
dtEfeito=01/07/2024
)");
  TEvtReativBen& e = lista.New().EvtReativBen();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // Without keys, indRetif and procEmi both default to 1, and no nrRecibo element appears.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEvento>"),
            "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReativBen", kSchema13), "");
}

// Alerts do not stop generation: GerarXML still returns true, and the faulty field is written as
// it stands or left empty.
TEST_F(eSocialS2418, MissingDatesAndShortNumbersAreAlerts) {
  struct {
    const char* caso;
    const char* ini;
    const char* esperado;
    // The exact number of alerts, while alerta names just one of them. In the last case the 2 is
    // made up of the short nrBeneficio and of dtEfeito=0, which is not a readable date and counts
    // as missing.
    int alertas;
    const char* alerta;
  } casos[] = {
      {"no infoReativ section", "nrBeneficio=20240000000000000001\n",
       "<ideBeneficio><cpfBenef>12345678909</cpfBenef><nrBeneficio>20240000000000000001</nrBeneficio></ideBeneficio>"
       "<infoReativ><dtEfetReativ/><dtEfeito/></infoReativ>",
       2, "dtEfeito: Nenhum valor informado"},
      {"only the effective date", "nrBeneficio=20240000000000000001\n[infoReativ]\ndtEfetReativ=10/07/2024\n",
       "<ideBeneficio><cpfBenef>12345678909</cpfBenef><nrBeneficio>20240000000000000001</nrBeneficio></ideBeneficio>"
       "<infoReativ><dtEfetReativ>2024-07-10</dtEfetReativ><dtEfeito/></infoReativ>",
       1, "dtEfeito: Nenhum valor informado"},
      {"a number of ten characters", "nrBeneficio=2024000001\n[infoReativ]\ndtEfetReativ=10/07/2024\ndtEfeito=0\n",
       "<ideBeneficio><cpfBenef>12345678909</cpfBenef><nrBeneficio>2024000001</nrBeneficio></ideBeneficio>"
       "<infoReativ><dtEfetReativ>2024-07-10</dtEfetReativ><dtEfeito/></infoReativ>",
       2, "nrBeneficio: Tamanho menor que o mínimo permitido"},
  };
  for (const auto& c : casos) {
    // Built anew for each case, so the counted alerts come from this INI text alone.
    TEvtReativBenLida e(&dono);
    const auto ini = CarregarIniEvento(std::string(kCabecalho) + c.ini);
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    // The ten-character number is still written unchanged, so a value that is too short shows only
    // in the alerts.
    EXPECT_EQ(Entre(e.XML(), "<ideBeneficio>", "</infoReativ>"), c.esperado) << c.caso;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), c.alertas) << c.caso << ": " << alertas;
    EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.caso << ": " << alertas;
  }
}

}  // namespace
