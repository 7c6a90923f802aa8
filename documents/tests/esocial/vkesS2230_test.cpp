// The temporary leave: INI text in, signed XML out, judged by xmllint
// against the layout's schemas and by xmlsec1; the conditions between the
// reason and its fields, the guarded sections and the numbered medical
// certificates as case tables.

#include "documents/esocial/vkesS2230.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialFixturasNaoPeriodicos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteNaoPeriodicos.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2230;

using teste::Entre;

// Ends in a line break and inside [ideVinculo]. A case added to it must begin with a section
// header, or its first keys would be read as the worker's.
const char* const kCabecalho = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
)";

const std::string kIniCompleto = teste::CabecalhoIni("evtAfastTemp") + teste::kS2230Corpo;

// Being a plain pointer, it has to be wrapped in std::string before a test can add sections to it.
// Those sections follow directly, so the text must end in a line break.
const char* const kIniMinimo = teste::kS2230Minimo;

// The INI read alone, without signing, for the cases the schema refuses.
using TEvtAfastTempLido = teste::TLidoDoIni<TEvtAfastTemp>;

struct eSocialS2230 : teste::TTesteNaoPeriodico<TS2230Collection> {
  // Runs one case from INI text to the infoAfastamento element, with the common header in front
  // and no signing. Each call builds its own event, so cases cannot influence one another.
  std::string Afastamento(const std::string& ini) {
    TEvtAfastTempLido e(&dono);
    // Returns a text that no expected value equals, so a failed reading shows up as a failed
    // comparison under the case's name. An ASSERT cannot be used in a function that returns a
    // value.
    if (!teste::LerSemAssinar(e, kCabecalho + ini)) return "(sem XML)";
    return Entre(e.XML(), "<infoAfastamento>", "</infoAfastamento>");
  }
};

// Fills the start, the rectification and the end together, which fixes the order in which the
// writer puts them. The same XML is expected under both layout versions.
TEST_F(eSocialS2230, FullIniGivesSignedEventValidAgainstBothSchemas) {
  const teste::TLayoutSchema versoes[] = {
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtAfastTemp-v_S_01_03_00.xsd"},
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtAfastTemp-v_S_01_02_00.xsd"},
  };
  for (const auto& v : versoes) {
    // Set before the reading, since LerArqIni generates and validates in the same call.
    dono.conf.VersaoDF = v.versao;
    TS2230CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2230);
    TEvtAfastTemp& e = item.EvtAfastTemp();
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << v.schema;
    // Reason 01 is one that lets infoMesmoMtv and tpAcidTransito through, so both are seen here
    // with the values read, N and 2. With reason 05 neither would be written.
    EXPECT_EQ(Entre(e.XML(), "<evtAfastTemp ", "</evtAfastTemp>"),
              "<evtAfastTemp Id=\"ID1061572500000002024010112000000001\"><ideEvento><indRetif>1</indRetif>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador>"
              "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><ideVinculo><cpfTrab>12345678909</cpfTrab>"
              "<matricula>MAT-001</matricula><codCateg>101</codCateg></ideVinculo><infoAfastamento><iniAfastamento>"
              "<dtIniAfast>2024-03-10</dtIniAfast><codMotAfast>01</codMotAfast><infoMesmoMtv>N</infoMesmoMtv>"
              "<tpAcidTransito>2</tpAcidTransito><observacao>Queda na escada</observacao><perAquis>"
              "<dtInicio>2023-01-01</dtInicio><dtFim>2023-12-31</dtFim></perAquis><infoCessao>"
              "<cnpjCess>11222333000181</cnpjCess><infOnus>2</infOnus></infoCessao><infoMandSind>"
              "<cnpjSind>11222333000181</cnpjSind><infOnusRemun>3</infOnusRemun></infoMandSind></iniAfastamento>"
              "<infoRetif><origRetif>2</origRetif><tpProc>2</tpProc><nrProc>12345678901234567890</nrProc>"
              "</infoRetif><fimAfastamento><dtTermAfast>2024-04-20</dtTermAfast></fimAfastamento></infoAfastamento>"
              "</evtAfastTemp>")
        << v.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // The worker's NIS and the certificates reach the model only.
    EXPECT_EQ(e.ideVinculo.nisTrab, "12345678901");
    tiniAfastamento& ini = e.infoAfastamento.iniAfastamento;
    // The ASSERTs stop the test before Items(0) is asked of a list that is missing or has another
    // size.
    ASSERT_TRUE(ini.infoAtestadoInst());
    ASSERT_EQ(ini.infoAtestado().Count(), 1);
    TinfoAtestadoItem& at = ini.infoAtestado().Items(0);
    EXPECT_EQ(at.codCID, "S821");
    EXPECT_EQ(at.qtdDiasAfast, 15);
    EXPECT_EQ(at.emitente().nmEmit, "Ana Lima");
    EXPECT_EQ(at.emitente().ideOC, tpIdeOC::idCRM);
    EXPECT_EQ(at.emitente().nrOC, "654321");
    EXPECT_EQ(at.emitente().ufOC, "MG");
    EXPECT_EQ(e.XML().find("S821"), std::string::npos);
    // The "<" is needed: nrProc is 12345678901234567890 and begins with the same eleven digits as
    // the NIS. Without it the search would find the process number and fail.
    EXPECT_EQ(e.XML().find("12345678901<"), std::string::npos);
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAfastTemp", v.schema), "") << v.schema;
  }
}

TEST_F(eSocialS2230, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s2230", kIniMinimo);
  TEvtAfastTemp& e = lista.New().EvtAfastTemp();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  // "00" is no reason: the first, "01", which writes infoMesmoMtv "S".
  EXPECT_EQ(Entre(e.XML(), "<ideVinculo>", "</infoAfastamento>"),
            "<ideVinculo><cpfTrab>12345678909</cpfTrab></ideVinculo><infoAfastamento><iniAfastamento>"
            "<dtIniAfast>2024-02-05</dtIniAfast><codMotAfast>01</codMotAfast><infoMesmoMtv>S</infoMesmoMtv>"
            "</iniAfastamento></infoAfastamento>");
  // With no certificate in the INI the list must not exist, which is not the same as existing and
  // being empty.
  EXPECT_FALSE(e.infoAfastamento.iniAfastamento.infoAtestadoInst());
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtAfastTemp", "v_S_01_03_00/evtAfastTemp-v_S_01_03_00.xsd"), "");
}

// Some groups depend on one key of their own: the start on dtIniAfast, the acquisition period on
// dtInicio, the cession and the mandates on their CNPJ. When that key is missing or empty, the
// rest of the section leaves no trace in the XML. Codes outside their table do not fail but take
// the first value, as with reason 99, written as 01, and infOnus 9, written as 1.
TEST_F(eSocialS2230, IniSectionsAndConditionsBetweenFields) {
  // Common beginning of the cases that have a start. It leaves both elements open, so each of
  // those cases has to close them itself.
  const std::string inicio = "<infoAfastamento><iniAfastamento><dtIniAfast>2024-03-10</dtIniAfast>";
  struct {
    const char* caso;
    const char* ini;
    // A std::string and not a pointer, because many of the values are built by adding to inicio at
    // run time.
    std::string esperado;
  } casos[] = {
      {"end alone", "[fimAfastamento]\ndtTermAfast=01/04/2024\n",
       "<infoAfastamento><fimAfastamento><dtTermAfast>2024-04-01</dtTermAfast></fimAfastamento></infoAfastamento>"},
      {"nothing at all", "", "<infoAfastamento></infoAfastamento>"},
      {"start section without its date", "[iniAfastamento]\ncodMotAfast=05\nobservacao=x\n",
       "<infoAfastamento></infoAfastamento>"},
      {"reason 01, infoMesmoMtv absent", "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=01\n",
       inicio + "<codMotAfast>01</codMotAfast><infoMesmoMtv>S</infoMesmoMtv></iniAfastamento></infoAfastamento>"},
      {"reason 01, infoMesmoMtv empty", "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=01\ninfoMesmoMtv=\n",
       inicio + "<codMotAfast>01</codMotAfast><infoMesmoMtv>S</infoMesmoMtv></iniAfastamento></infoAfastamento>"},
      {"reason 05 writes neither", "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=05\ninfoMesmoMtv=N\n"
       "tpAcidTransito=1\n",
       inicio + "<codMotAfast>05</codMotAfast></iniAfastamento></infoAfastamento>"},
      {"reason 03, accident 4", "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=03\ntpAcidTransito=4\n",
       inicio + "<codMotAfast>03</codMotAfast><infoMesmoMtv>S</infoMesmoMtv></iniAfastamento></infoAfastamento>"},
      {"reason 03, accident 3", "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=03\ntpAcidTransito=3\n",
       inicio + "<codMotAfast>03</codMotAfast><infoMesmoMtv>S</infoMesmoMtv><tpAcidTransito>3</tpAcidTransito>"
                "</iniAfastamento></infoAfastamento>"},
      {"unknown reason is the first", "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=99\n",
       inicio + "<codMotAfast>01</codMotAfast><infoMesmoMtv>S</infoMesmoMtv></iniAfastamento></infoAfastamento>"},
      {"acquisition period with only its end",
       "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=15\n[perAquis]\ndtFim=31/12/2023\n",
       inicio + "<codMotAfast>15</codMotAfast></iniAfastamento></infoAfastamento>"},
      {"acquisition period with only its start",
       "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=15\n[perAquis]\ndtInicio=01/01/2023\n",
       inicio + "<codMotAfast>15</codMotAfast><perAquis><dtInicio>2023-01-01</dtInicio></perAquis>"
                "</iniAfastamento></infoAfastamento>"},
      // The elected mandate comes before the cession here, after it in the
      // layout's schema (see ElectedMandateWithCessionIsRefusedByTheSchema).
      {"elected mandate, empty indRemunCargo, and cession",
       "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=22\n[infoMandElet]\ncnpjMandElet=11222333000181\n"
       "indRemunCargo=\n[infoCessao]\ncnpjCess=11222333000181\ninfOnus=9\n",
       inicio + "<codMotAfast>22</codMotAfast><infoMandElet><cnpjMandElet>11222333000181</cnpjMandElet>"
                "<indRemunCargo>S</indRemunCargo></infoMandElet><infoCessao><cnpjCess>11222333000181</cnpjCess>"
                "<infOnus>1</infOnus></infoCessao></iniAfastamento></infoAfastamento>"},
      {"guards with empty values", "[iniAfastamento]\ndtIniAfast=10/03/2024\ncodMotAfast=15\n[infoCessao]\n"
       "cnpjCess=\ninfOnus=2\n[infoMandSind]\ninfOnusRemun=2\n[infoMandElet]\nindRemunCargo=N\n"
       "[infoRetif]\ntpProc=2\n[fimAfastamento]\ndtTermAfast=\n",
       inicio + "<codMotAfast>15</codMotAfast></iniAfastamento></infoAfastamento>"},
      {"rectification with origin 0 is read, not written", "[infoRetif]\norigRetif=0\nnrProc=1\n",
       "<infoAfastamento></infoAfastamento>"},
      {"rectification takes the process type 1", "[infoRetif]\norigRetif=1\n",
       "<infoAfastamento><infoRetif><origRetif>1</origRetif><tpProc>1</tpProc></infoRetif></infoAfastamento>"},
  };
  // The whole element is compared, so a field that should have been left out fails the case just
  // as a wrong value does. Accident type 4 under reason 03, for example, must leave nothing
  // between infoMesmoMtv and the closing tag.
  for (const auto& c : casos) EXPECT_EQ(Afastamento(c.ini), c.esperado) << c.caso;
}

// The name in [emitenteN] decides how many items there are, counting from 1 and stopping at the
// first name that is missing or empty. An [infoAtestado2] without its [emitente2] adds nothing,
// and after an empty second name the third issuer is not reached.
TEST_F(eSocialS2230, NumberedMedicalCertificates) {
  std::string dez;
  // Pass n writes issuer n and a certificate of n days, so a wrong pairing of the two sections
  // shows in the numbers. Ten passes are needed to reach a counter of two digits.
  for (int n = 1; n <= 10; ++n)
    dez += "[emitente" + std::to_string(n) + "]\nnmEmit=Med " + std::to_string(n) + "\n[infoAtestado" +
           std::to_string(n) + "]\nqtdDiasAfast=" + std::to_string(n) + "\n";
  struct {
    const char* caso;
    std::string ini;
    int itens;
    const char* ultimo;  // nmEmit of the last item
  } casos[] = {
      {"one", "[emitente1]\nnmEmit=Ana\n[infoAtestado1]\ncodCID=A00\n[infoAtestado2]\ncodCID=B00\n", 1, "Ana"},
      {"first missing", "[emitente2]\nnmEmit=Ana\n", 0, ""},
      {"two digits are no counter here", "[emitente01]\nnmEmit=Ana\n", 0, ""},
      {"empty name ends", "[emitente1]\nnmEmit=Ana\n[emitente2]\nnmEmit=\n[emitente3]\nnmEmit=Rui\n", 1, "Ana"},
      {"the counter grows past one digit", dez, 10, "Med 10"},
  };
  for (const auto& c : casos) {
    TEvtAfastTempLido e(&dono);
    // Reading is enough here: the certificates stay in the model, so there is no XML to generate
    // or compare.
    e.LerIni(*CarregarIniEvento(kCabecalho + c.ini));
    tiniAfastamento& ini = e.infoAfastamento.iniAfastamento;
    // Asked before infoAtestado() is used, so the answer reflects what the reading did and not the
    // access made further down.
    EXPECT_EQ(ini.infoAtestadoInst(), c.itens > 0) << c.caso;
    // Without items the index used below would be 0 - 1 = -1.
    if (c.itens == 0) continue;
    // An ASSERT, since the last item is fetched by the expected count and a shorter list would not
    // have it.
    ASSERT_EQ(ini.infoAtestado().Count(), c.itens) << c.caso;
    TinfoAtestadoItem& ultimo = ini.infoAtestado().Items(c.itens - 1);
    EXPECT_EQ(ultimo.emitente().nmEmit, c.ultimo) << c.caso;
    // The defaults of the issuer's council.
    EXPECT_EQ(ultimo.emitente().ideOC, tpIdeOC::idCRM) << c.caso;
    EXPECT_EQ(ultimo.emitente().ufOC, "SP") << c.caso;
  }
  TEvtAfastTempLido e(&dono);
  e.LerIni(*CarregarIniEvento(kCabecalho + dez));
  // Index 9 is the tenth item. Its 10 days show that [infoAtestado10] was paired with
  // [emitente10], while the table above compares just the issuer's fields.
  EXPECT_EQ(e.infoAfastamento.iniAfastamento.infoAtestado().Items(9).qtdDiasAfast, 10);
}

// This code is stricter than the reason or the infOnus value, which fall back to the first one.
// Leaving ideOC out gives idCRM, but a key that is present must match exactly: the empty value
// raises, and so does "01".
TEST_F(eSocialS2230, CouncilCodeOutsideItsTableRaisesAndNothingIsGenerated) {
  for (const char* codigo : {"7", "", "01"}) {
    TEvtAfastTemp& e = lista.New().EvtAfastTemp();
    try {
      e.LerArqIni(std::string(kIniMinimo) + "[emitente1]\nnmEmit=Ana\nideOC=" + codigo + "\n");
      ADD_FAILURE() << "no exception for ideOC " << codigo;
    } catch (const std::exception& err) {
      // The message ends with the rejected code, so for the empty one it stops right after the
      // colon and the space.
      EXPECT_EQ(std::string(err.what()), std::string("Valor string inválido para tpIdeOC: ") + codigo);
    }
    // Both texts must still be empty: the exception comes out of the reading, before anything is
    // generated or signed.
    EXPECT_EQ(e.XML(), "") << codigo;
    EXPECT_EQ(e.XMLAssinado, "") << codigo;
  }
}

// The writer's order of the two groups passes when the INI is read alone, as the table above
// shows, but LerArqIni also validates and raises.
TEST_F(eSocialS2230, ElectedMandateWithCessionIsRefusedByTheSchema) {
  TEvtAfastTemp& e = lista.New().EvtAfastTemp();
  try {
    e.LerArqIni(std::string(kIniMinimo) +
                "[infoMandElet]\ncnpjMandElet=11222333000181\n[infoCessao]\ncnpjCess=11222333000181\n");
    ADD_FAILURE() << "the schema accepted the elected mandate before the cession";
  } catch (const std::exception& err) {
    // Compares the start of the message, which names the event and the schema version; what
    // follows is free to vary.
    EXPECT_EQ(std::string(err.what()).rfind("Falha na validação dos dados do evento: evtAfastTemp-v_S_01_03_00", 0),
              0u)
        << err.what();
  }
  // Alone, the elected mandate passes.
  TEvtAfastTemp& so = lista.New().EvtAfastTemp();
  // The same text without [infoCessao]. Its success shows that the refusal above came from the two
  // groups together and not from the mandate's own fields.
  ASSERT_TRUE(so.LerArqIni(std::string(kIniMinimo) + "[infoMandElet]\ncnpjMandElet=11222333000181\n"));
  EXPECT_EQ(teste::JulgarEvento(so.XMLAssinado, "evtAfastTemp", "v_S_01_03_00/evtAfastTemp-v_S_01_03_00.xsd"), "");
}

}  // namespace
