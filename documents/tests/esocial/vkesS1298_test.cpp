// The reopening of the periodic events: INI text in, signed XML out,
// judged by xmllint against the S-1.2 and S-1.3 schemas and by xmlsec1;
// the published S-1.2 sample signed and validated as the event list loads
// a ready XML.

#include "documents/esocial/vkesS1298.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1298;

using teste::Entre;

// Holds values that differ from the defaults, such as procEmi=2 and indApuracao=2 with a year
// alone as period, so the test shows they were read. The refusal cases replace the texts
// "indGuia=1" and "perApur=2023", which must stay in it as written.
const char* const kIniCompleto = R"([evtReabreEvPer]
Id=ID1061572500000002021010112000000001
Sequencial=1

[ideEvento]
indApuracao=2
perApur=2023
indGuia=1
procEmi=2
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
)";

std::string Schema(TVersaoeSocial v) {
  return v == TVersaoeSocial::veS01_02_00 ? "v_S_01_02_00/evtReabreEvper-v_S_01_02_00.xsd"
                                          : "v_S_01_03_00/evtReabreEvper-v_S_01_03_00.xsd";
}

// Tests that leave conf.VersaoDF alone are judged against S-1.3, so they rely on dono starting
// with that version.
struct eSocialS1298 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS1298Collection lista{&dono};
};

TEST_F(eSocialS1298, FullIniGivesSignedEventValidInBothVersions) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    // Must come before the reading: both the namespace and the schema used by LerArqIni follow
    // from it.
    dono.conf.VersaoDF = versao;
    TS1298CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1298);
    TEvtReabreEvPer& e = item.EvtReabreEvPer();
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    // One call reads, generates, signs and validates; XML() and XMLAssinado below are both its
    // results.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << Schema(versao);
    // The list is kept across the loop, so the second round has two items; New must put its item
    // at the end, at index Count() - 1.
    EXPECT_EQ(&lista.GetItem(lista.Count() - 1), &item);
    EXPECT_EQ(Entre(e.XML(), "<evtReabreEvPer ", "</evtReabreEvPer>"),
              "<evtReabreEvPer Id=\"ID1061572500000002021010112000000001\"><ideEvento><indApuracao>2</indApuracao>"
              "<perApur>2023</perApur><indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>2</procEmi>"
              "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
              "</ideEmpregador></evtReabreEvPer>");
    const std::string ns = versao == TVersaoeSocial::veS01_02_00
                               ? "http://www.esocial.gov.br/schema/evt/evtReabreEvPer/v_S_01_02_00"
                               : "http://www.esocial.gov.br/schema/evt/evtReabreEvPer/v_S_01_03_00";
    // The event's body is the same in both versions; only the namespace shows which one was used.
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"" + ns + "\""), std::string::npos);
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReabreEvPer", Schema(versao)), "") << Schema(versao);
  }
}

TEST_F(eSocialS1298, IniWithOnlyTheIdentificationWritesACompleteEvent) {
  vero::testsupport::TToolSandbox pasta("esocial-s1298-ini");
  // Here LerArqIni gets the path of a file, while the other tests hand it the INI text itself.
  const std::string arquivo =
      pasta.Write("s1298.ini", "[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n");
  TEvtReabreEvPer& e = lista.New().EvtReabreEvPer();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  ASSERT_EQ(e.Id.size(), 36u);
  // The part that the INI decides: "ID", the digit 1 and 06157250 filled with zeros to fourteen
  // digits. The other nineteen characters are not fixed by it.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // The generated Id is put into the expected text. The missing indApuracao and procEmi come out
  // as 1, and the missing indGuia has no tag.
  EXPECT_EQ(Entre(e.XML(), "<evtReabreEvPer ", "</evtReabreEvPer>"),
            "<evtReabreEvPer Id=\"" + e.Id +
                "\"><ideEvento><indApuracao>1</indApuracao><perApur>2024-05</perApur><tpAmb>2</tpAmb>"
                "<procEmi>1</procEmi><verProc>1</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                "<nrInsc>06157250</nrInsc></ideEmpregador></evtReabreEvPer>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReabreEvPer", Schema(TVersaoeSocial::veS01_03_00)), "");
}

TEST_F(eSocialS1298, PublicBodyFlagComesFromTheEmployerType) {
  // Set before the event is created and read, since the flag is taken from the configuration and
  // not from the INI.
  dono.conf.TipoEmpregador = TEmpregador::teOrgaoPublico;
  TEvtReabreEvPer& e = lista.New().EvtReabreEvPer();
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  EXPECT_TRUE(e.ideEmpregador.OrgaoPublico);
  EXPECT_NE(e.XML().find("<nrInsc>06157250</nrInsc>"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReabreEvPer", Schema(TVersaoeSocial::veS01_03_00)), "");
}

// Bad text stops the event in S-1.2 and S-1.3 alike; the schema names it.
TEST_F(eSocialS1298, SchemaRefusesWhatTheLayoutDoesNotAllow) {
  struct {
    const char* caso;
    const char* de;
    const char* para;
  } casos[] = {
      {"guide code other than 1", "indGuia=1", "indGuia=2"},
      {"period with a thirteenth month", "perApur=2023", "perApur=2023-13"},
  };
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    for (const auto& c : casos) {
      // Each case starts from an unchanged copy, so only one value is wrong at a time.
      std::string ini = kIniCompleto;
      // Stands outside the try block on purpose: if the text were no longer in the INI, replace
      // would throw and fail the test, instead of passing for the expected refusal.
      ini.replace(ini.find(c.de), std::string(c.de).size(), c.para);
      TEvtReabreEvPer& e = lista.New().EvtReabreEvPer();
      try {
        e.LerArqIni(ini);
        ADD_FAILURE() << c.caso;
      } catch (const std::exception& x) {
        // rfind with position 0 tests for a prefix. The prefix stops at the hyphen before the
        // version, so it holds for both schemas.
        EXPECT_EQ(std::string(x.what()).rfind("Falha na validação dos dados do evento: evtReabreEvper-", 0), 0u)
            << x.what();
      }
    }
  }
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, which the first assertion of the test below catches.
std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The published S-1.2 text, unsigned: signed with the test certificate and
// validated against the S-1.2 schema as any ready XML given to an event.
TEST_F(eSocialS1298, PublishedSampleIsSignedAndValidated) {
  const std::string amostra = LerArquivo(std::string(VERO_TESTDATA_DIR) +
                                         "/xsd-esocial/Unimake+DFe/source/Unimake.DFe.Test/ESocial/Resources/"
                                         "1298_evtReabreEvPer-esocial-evt.xml");
  ASSERT_NE(amostra.find("<evtReabreEvPer"), std::string::npos);
  // Must match the namespace of the sample before SetXML, which validates at once.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TS1298CollectionItem& item = lista.New();
  item.Evento().SetXML(amostra);
  TEvtReabreEvPer& e = item.EvtReabreEvPer();
  // The Id comes from the sample's own text; none is generated in its place.
  EXPECT_EQ(e.Id, "ID1000000000000002017102608080800001");
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  // After SetXML, XML() gives the signed text too, not the unsigned one handed in.
  EXPECT_EQ(e.XML(), e.XMLAssinado);
  EXPECT_NE(e.XMLAssinado.find("<perApur>2017-10</perApur>"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtReabreEvPer", Schema(TVersaoeSocial::veS01_02_00)), "");
  // The same text under S-1.3 is another namespace: its schema refuses it.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_03_00;
  TEvtReabreEvPer& outro = lista.New().EvtReabreEvPer();
  EXPECT_THROW(outro.SetXML(amostra), std::exception);
}

}  // namespace
