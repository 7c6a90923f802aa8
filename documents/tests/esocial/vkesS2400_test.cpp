// The beneficiary registration: INI text in (its event section spelt with a
// lower-case l), signed XML out, judged by xmllint against both layouts'
// schemas and by xmlsec1; the INI and writing rules, the version rules of
// the dependants and the list limit as case tables.

#include "documents/esocial/vkesS2400.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2400;

using teste::Entre;

// A name of exactly 70 characters: shorter ones add an alert.
const std::string kNome70 = "Maria Aparecida dos Santos Oliveira Pereira da Silva Souza Lima Costas";

// The pieces join around kNome70, which must stay defined above this line because namespace-scope
// strings are initialised in the order they are written. The first section name ends in a
// lower-case l, the spelling the event reads. The beneficiary's flag key is incFiscMen, while the
// dependants use incFisMen.
const std::string kIniCompleto = R"([evtCdBenefln]
Id=ID1061572500000002024060112000000002
Sequencial=2

[ideEvento]
indRetif=1
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[beneficiario]
cpfBenef=12345678909
nmBenefic=)" + kNome70 + R"(
dtNascto=10/03/1960
dtInicio=01/06/2024
sexo=F
racaCor=1
estCiv=2
incFiscMen=S
dtIncFisMen=15/01/2020

[enderecoBrasil]
tpLograd=R
dscLograd=Rua das Flores
nrLograd=100
complemento=Apto 1
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP

[dependente01]
nmDep=Joao
tpDep=01
dtNascto=05/05/1962
cpfDep=98765432100
sexoDep=M
depIRRF=S
incFisMen=N
descrDep=Conjuge

[dependente02]
nmDep=Ana
tpDep=03
dtNascto=07/07/2010
depIRRF=N
incFisMen=S
)";

// This holds no Id, so events read from it must make their own, and no tpInsc, indRetif or
// procEmi, so those are left to their defaults. It stops before the beneficiary section so that
// each case can open that section itself and put its own keys first.
const std::string kCabecalho = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116
)";

// A case's keys go before these: the first of two equal keys is read.
const std::string kBeneficiarioMinimo = R"(
cpfBenef=12345678909
nmBenefic=Jo
dtNascto=10/03/1960
dtInicio=01/06/2024
sexo=M
racaCor=1
)";

// The raw string starts with a newline, so it can be appended to any text without gluing the
// section header to the last key. Keys added after it would fall into this section, so further
// text has to open a section of its own, as the enderecoExterior cases do.
const std::string kBrasil = R"(
[enderecoBrasil]
dscLograd=Rua A
nrLograd=1
cep=01001000
codMunic=3550308
uf=SP
)";

// The section header is written here and not inside kBeneficiarioMinimo, which leaves a place
// between the two for a case's overriding keys. The leading newline of kBeneficiarioMinimo ends
// the header line.
const std::string kIniMinimo = kCabecalho + "[beneficiario]" + kBeneficiarioMinimo + kBrasil;

// The using declarations in a struct make LerIni callable from the tests and bring in the base's
// constructors. A test can then run reading and generation as two separate steps on an event that
// stands outside any collection.
struct TEvtLido : TEvtCdBenefIn {
  using TEvtCdBenefIn::LerIni;
  using TEvtCdBenefIn::TEvtCdBenefIn;
};

// GoogleTest builds a new fixture for each test, so a change to dono.conf in one test does not
// reach the next. Within one test the configuration stays changed until it is set again.
struct eSocialS2400 : ::testing::Test {
  // Declared before the list, which keeps its address from construction: members are destroyed in
  // reverse order, so the owner outlives the list and its events.
  teste::TDonoEventoDeTeste dono;
  TS2400Collection lista{&dono};

  // Parses the text, fills the event and generates the unsigned XML, without going through
  // LerArqIni. The check is an EXPECT because the ASSERT macros return without a value and cannot
  // be used in a function that returns a string; after a failure the caller still compares
  // whatever XML there is.
  std::string Gerado(TEvtLido& e, const std::string& ini) {
    const auto doc = CarregarIniEvento(ini);
    e.LerIni(*doc);
    EXPECT_TRUE(e.GerarXML());
    return e.XML();
  }
};

// Builds the relative schema path with the version as both folder and suffix: v_S_01_03_00 gives
// v_S_01_03_00/evtCdBenefIn-v_S_01_03_00.xsd.
std::string Schema(const char* versao) {
  return std::string(versao) + "/evtCdBenefIn-" + versao + ".xsd";
}

TEST_F(eSocialS2400, FullIniGivesSignedEventValidUnderBothLayouts) {
  TS2400CollectionItem& item = lista.New();
  EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2400);
  TEvtCdBenefIn& e = item.EvtCdBenefIn();
  // Evento must hand out the very event the item holds, not a copy; the cast makes both sides the
  // same base pointer type for the comparison.
  EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
  // LerArqIni gets the INI text itself here and a file path in the next test, so both kinds of
  // argument are covered. A single call has to read, generate and sign, since XML and XMLAssinado
  // are both checked afterwards with no further step.
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));
  EXPECT_EQ(&lista.GetItem(0), &item);
  EXPECT_EQ(e.Id, "ID1061572500000002024060112000000002");
  EXPECT_EQ(e.Sequencial, 2);
  // indGuia is not this event's: not read, not written.
  EXPECT_EQ(e.ideEvento.indGuia, "");
  // Zero alerts is possible only because the name has its full 70 characters. The alert text is
  // streamed so that a failure shows which field complained.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  // The whole group is compared as one string, so order counts as much as content: nmDep stands
  // before tpDep in the INI but after it in the XML. Values change form too: 10/03/1960 becomes
  // 1960-03-10, nrInsc 06157250000116 is cut to 06157250, and incFiscMen is written as incFisMen.
  // The second dependant has no cpfDep, sexoDep or descrDep, and those elements are left out.
  EXPECT_EQ(Entre(e.XML(), "<evtCdBenefIn ", "</evtCdBenefIn>"),
            "<evtCdBenefIn Id=\"ID1061572500000002024060112000000002\"><ideEvento><indRetif>1</indRetif>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador>"
            "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><beneficiario><cpfBenef>12345678909</cpfBenef>"
            "<nmBenefic>" + kNome70 + "</nmBenefic><dtNascto>1960-03-10</dtNascto><dtInicio>2024-06-01</dtInicio>"
            "<sexo>F</sexo><racaCor>1</racaCor><estCiv>2</estCiv><incFisMen>S</incFisMen>"
            "<dtIncFisMen>2020-01-15</dtIncFisMen><endereco><brasil><tpLograd>R</tpLograd>"
            "<dscLograd>Rua das Flores</dscLograd><nrLograd>100</nrLograd><complemento>Apto 1</complemento>"
            "<bairro>Centro</bairro><cep>01001000</cep><codMunic>3550308</codMunic><uf>SP</uf></brasil></endereco>"
            "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto>"
            "<cpfDep>98765432100</cpfDep><sexoDep>M</sexoDep><depIRRF>S</depIRRF><incFisMen>N</incFisMen>"
            "<descrDep>Conjuge</descrDep></dependente><dependente><tpDep>03</tpDep><nmDep>Ana</nmDep>"
            "<dtNascto>2010-07-07</dtNascto><depIRRF>N</depIRRF><incFisMen>S</incFisMen></dependente>"
            "</beneficiario></evtCdBenefIn>");
  // An empty result means the judge has nothing to report. The version was not set before this
  // point, so this also shows that the test owner's starting version produces XML for the
  // v_S_01_03_00 layout.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenefIn", Schema("v_S_01_03_00")), "");

  // The version is changed before the second event is made and read, so its namespace and contents
  // follow the older layout. The first event has already been judged by then.
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtCdBenefIn& v12 = lista.New().EvtCdBenefIn();
  ASSERT_TRUE(v12.LerArqIni(kIniCompleto));
  EXPECT_NE(v12.XMLAssinado.find("http://www.esocial.gov.br/schema/evt/evtCdBenefIn/v_S_01_02_00"), std::string::npos);
  EXPECT_EQ(teste::JulgarEvento(v12.XMLAssinado, "evtCdBenefIn", Schema("v_S_01_02_00")), "");
}

TEST_F(eSocialS2400, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s2400-ini");
  const std::string arquivo = pasta.Write("s2400.ini", kIniMinimo);
  TEvtCdBenefIn& e = lista.New().EvtCdBenefIn();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // The INI gives no Id, so one is generated. Only its length is checked: 36 characters, the same
  // as the Id written out in kIniCompleto.
  EXPECT_EQ(e.Id.size(), 36u);
  // A missing estCiv and a missing dtIncFisMen leave no element behind, while a missing incFiscMen
  // is still written, as N. In the address, tpLograd, complemento and bairro disappear in the same
  // way.
  EXPECT_EQ(Entre(e.XML(), "<beneficiario>", "</beneficiario>"),
            "<beneficiario><cpfBenef>12345678909</cpfBenef><nmBenefic>Jo</nmBenefic><dtNascto>1960-03-10</dtNascto>"
            "<dtInicio>2024-06-01</dtInicio><sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen><endereco>"
            "<brasil><dscLograd>Rua A</dscLograd><nrLograd>1</nrLograd><cep>01001000</cep><codMunic>3550308</codMunic>"
            "<uf>SP</uf></brasil></endereco></beneficiario>");
  // The name's minimum of 70 is the only alert.
  const auto& alertas = e.Gerador().ListaDeAlertas();
  // This has to be an ASSERT, because the next line reads entry 0 and there must be one.
  ASSERT_EQ(alertas.Count(), 1) << alertas.Text();
  EXPECT_NE(alertas.Strings(0).find("Tamanho menor que o mínimo permitido"), std::string::npos) << alertas.Text();
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenefIn", Schema("v_S_01_03_00")), "");
  dono.conf.VersaoDF = TVersaoeSocial::veS01_02_00;
  TEvtCdBenefIn& v12 = lista.New().EvtCdBenefIn();
  ASSERT_TRUE(v12.LerArqIni(kIniMinimo));
  EXPECT_EQ(teste::JulgarEvento(v12.XMLAssinado, "evtCdBenefIn", Schema("v_S_01_02_00")), "");
}

TEST_F(eSocialS2400, IniAndWritingRules) {
  const std::string ate = "<endereco>";
  // Each row changes one thing against the minimal INI. An empty endereco means that the address
  // is not compared for that row, and an empty alerta means that only the alert for the short name
  // may appear.
  struct {
    const char* caso;
    std::string beneficiario;  // keys after the minimal ones
    std::string secoes;
    std::string esperado;  // from sexo to endereco
    std::string endereco;
    const char* alerta;  // the text one alert holds, or empty: no alert but the name's
  } casos[] = {
      {"estCiv 0 is not written", "estCiv=0\n", kBrasil, "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen>",
       "", ""},
      {"estCiv 6 is not written", "estCiv=6\n", kBrasil,
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen>", "", ""},
      {"estCiv 5 is written", "estCiv=5\n", kBrasil,
       "<sexo>M</sexo><racaCor>1</racaCor><estCiv>5</estCiv><incFisMen>N</incFisMen>", "", ""},
      {"racaCor 0 is written without an alert", "racaCor=0\n", kBrasil,
       "<sexo>M</sexo><racaCor>0</racaCor><incFisMen>N</incFisMen>", "", ""},
      {"an empty sexo is an empty element without an alert", "sexo=\n", kBrasil,
       "<sexo/><racaCor>1</racaCor><incFisMen>N</incFisMen>", "", ""},
      {"the flag's key is incFiscMen", "incFiscMen=S\n", kBrasil,
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>S</incFisMen>", "", ""},
      {"incFisMen is not this section's key", "incFisMen=S\n", kBrasil,
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen>", "", ""},
      {"an unknown flag is the first value", "incFiscMen=X\n", kBrasil,
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>S</incFisMen>", "", ""},
      {"a date in another form is the zero date", "dtIncFisMen=2020-01-15\n", kBrasil,
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen>", "", ""},
      {"a birth date in another form is written empty with an alert", "dtNascto=1960-03-10\n", kBrasil,
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen>", "", "dtNascto: Nenhum valor informado"},
      {"country 105 keeps the Brazilian address", "",
       kBrasil + "[enderecoExterior]\npaisResid=105\ndscLograd=Calle 1\nnrLograd=2\nnmCid=Lima\n",
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen>", "", ""},
      {"another country writes the foreign address", "",
       kBrasil + "[enderecoExterior]\npaisResid=589\ndscLograd=Calle 1\nnrLograd=2\nnmCid=Lima\n",
       "<sexo>M</sexo><racaCor>1</racaCor><incFisMen>N</incFisMen>",
       "<endereco><exterior><paisResid>589</paisResid><dscLograd>Calle 1</dscLograd><nrLograd>2</nrLograd>"
       "<nmCid>Lima</nmCid></exterior></endereco>",
       ""},
  };
  for (const auto& c : casos) {
    // A new event for each row keeps values and alerts of one case out of the next, which the
    // exact alert count below depends on.
    TEvtLido e(&dono);
    // The row's keys go between the section header and the minimal keys, so they win over a
    // minimal key of the same name: with "sexo=" in front, the later "sexo=M" is not used.
    const std::string xml = Gerado(e, kCabecalho + "[beneficiario]\n" + c.beneficiario + kBeneficiarioMinimo + c.secoes);
    // The start marker has no closing bracket, so it matches both <sexo>M</sexo> and the empty
    // <sexo/>. Entre keeps its markers in the result, which is why the end marker is added to the
    // expected text.
    EXPECT_EQ(Entre(xml, "<sexo", ate), c.esperado + ate) << c.caso;
    if (!c.endereco.empty()) {
      EXPECT_EQ(Entre(xml, "<endereco>", "</endereco>"), c.endereco) << c.caso;
    }
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // The name Jo is shorter than 70 characters and gives one alert in every row. The unreadable
    // birth date adds a second, so that row expects 1 + 1 = 2 and the others 1.
    const int esperados = 1 + (std::string(c.alerta).empty() ? 0 : 1);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), esperados) << c.caso << "\n" << alertas;
    if (!std::string(c.alerta).empty()) {
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.caso << alertas;
    }
  }
  // dtNascto unread: written empty.
  TEvtLido e(&dono);
  // The slices in the table start at sexo, which comes after dtNascto, so the empty element itself
  // is checked here. The form 1960-03-10 is not read as a date; the valid 10/03/1960 further down
  // does not replace it, because the first key counts.
  EXPECT_NE(Gerado(e, kCabecalho + "[beneficiario]\ndtNascto=1960-03-10\n" + kBeneficiarioMinimo + kBrasil)
                .find("<dtNascto/>"),
            std::string::npos);
}

TEST_F(eSocialS2400, EventSectionSpeltWithCapitalIIsNotRead) {
  TEvtLido e(&dono);
  // Only the section name differs from the one that is read. Sequencial therefore stays 0 instead
  // of 7, while the sections after it are read as usual.
  Gerado(e, "[evtCdBenefIn]\nId=ID1061572500000002024060112000000002\nSequencial=7\n" + kIniMinimo);
  EXPECT_EQ(e.Sequencial, 0);
  EXPECT_EQ(e.Id.size(), 36u);
  // The ignored Id also has 36 characters, so the length check alone could not tell it from a
  // generated one.
  EXPECT_NE(e.Id, "ID1061572500000002024060112000000002");
  EXPECT_NE(e.XML().find("<cpfBenef>12345678909</cpfBenef>"), std::string::npos);
}

TEST_F(eSocialS2400, DependantsByVersionAndTheirFlags) {
  // The sections run 01, 02, 04. Reading stops at the missing 03, so the dependant called nunca
  // must not appear and two are expected. The first omits both flags; the second carries unknown
  // and empty values.
  const std::string dependentes = R"(
[dependente01]
nmDep=Joao
tpDep=01
dtNascto=05/05/1962
sexoDep=M
descrDep=Conjuge
[dependente02]
nmDep=Ana
tpDep=03
dtNascto=07/07/2010
sexoDep=X
depIRRF=X
incFisMen=
[dependente04]
nmDep=nunca
)";
  // Three shapes over five versions: ve02_05_00 writes neither sexoDep nor descrDep, veS01_00_00
  // and veS01_01_00 add sexoDep, and from veS01_02_00 on descrDep is written as well. Both flags
  // are N when their keys are missing.
  struct {
    TVersaoeSocial versao;
    std::string primeiro;  // the first dependant's group
  } casos[] = {
      {TVersaoeSocial::ve02_05_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><depIRRF>N</depIRRF>"
       "<incFisMen>N</incFisMen></dependente>"},
      {TVersaoeSocial::veS01_00_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>N</depIRRF><incFisMen>N</incFisMen></dependente>"},
      {TVersaoeSocial::veS01_01_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>N</depIRRF><incFisMen>N</incFisMen></dependente>"},
      {TVersaoeSocial::veS01_02_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>N</depIRRF><incFisMen>N</incFisMen><descrDep>Conjuge</descrDep></dependente>"},
      {TVersaoeSocial::veS01_03_00,
       "<dependente><tpDep>01</tpDep><nmDep>Joao</nmDep><dtNascto>1962-05-05</dtNascto><sexoDep>M</sexoDep>"
       "<depIRRF>N</depIRRF><incFisMen>N</incFisMen><descrDep>Conjuge</descrDep></dependente>"},
  };
  for (const auto& c : casos) {
    // Set before the event is made and generated, since the same INI must give different elements
    // for each version.
    dono.conf.VersaoDF = c.versao;
    TEvtLido e(&dono);
    const std::string xml = Gerado(e, kIniMinimo + dependentes);
    EXPECT_EQ(teste::Ocorrencias(xml, "<dependente>"), 2u) << static_cast<int>(c.versao);
    EXPECT_EQ(Entre(xml, "<dependente>", "</dependente>"), c.primeiro) << static_cast<int>(c.versao);
    // An unknown depIRRF is yes, an empty incFisMen no, a sexoDep other than F or M is left out.
    EXPECT_EQ(Entre(xml, "<nmDep>Ana", "</dependente>"),
              "<nmDep>Ana</nmDep><dtNascto>2010-07-07</dtNascto><depIRRF>S</depIRRF><incFisMen>N</incFisMen>"
              "</dependente>")
        << static_cast<int>(c.versao);
    EXPECT_EQ(xml.find("depSF"), std::string::npos);
  }
}

using eSocialS2400Descricao = teste::TTesteTabela<TS2400Collection, teste::TDonoComDescricao>;

TEST_F(eSocialS2400Descricao, MoreThan99DependantsAreWrittenWithOneAlert) {
  // The two rows stand on either side of the limit: 99 dependants pass silently and 100 raise one
  // alert. Exceeding it is not an error, for GerarXML still returns true and all 100 are written.
  struct {
    int itens;
    int alertas;
  } casos[] = {{99, 0}, {100, 1}};
  for (const auto& c : casos) {
    TEvtCdBenefIn& e = lista.New().EvtCdBenefIn();
    // The fields are filled directly, without an INI, and completely enough that nothing else
    // raises an alert; that includes the 70-character name. Otherwise the counts of 0 and 1 would
    // not isolate the list limit.
    e.ideEmpregador.nrInsc = "06157250000116";
    e.ideEvento.verProc = "1";
    TBeneficiario& b = e.beneficiario;
    b.cpfBenef = "12345678909";
    b.nmBenefic = kNome70;
    b.dtNascto = vero::rtl::EncodeDate(1960, 3, 10);
    b.dtInicio = vero::rtl::EncodeDate(2024, 6, 1);
    b.sexo = "M";
    b.racaCor = 1;
    b.endereco.brasil.dscLograd = "Rua A";
    b.endereco.brasil.nrLograd = "1";
    b.endereco.brasil.cep = "01001000";
    b.endereco.brasil.codMunic = 3550308;
    b.endereco.brasil.uf = "SP";
    for (int i = 0; i < c.itens; ++i) {
      TDependenteCollectionItem& d = b.dependente.New();
      d.nmDep = "Filho";
      d.dtNascto = vero::rtl::EncodeDate(2010, 1, 1);
    }
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<dependente>"), static_cast<size_t>(c.itens));
    const auto& alertas = e.Gerador().ListaDeAlertas();
    ASSERT_EQ(alertas.Count(), c.alertas) << alertas.Text();
    if (c.alertas == 1) {
      EXPECT_EQ(alertas.Strings(0),
                "dependente|Lista de Dependentes|Número de ocorrências maior que o máximo permitido - Máximo 99");
    }
  }
}

// The walker's view: tags, order and occurrences of both layouts.
TEST_F(eSocialS2400, WrittenElementsFollowTheSchemas) {
  for (const char* versao : {"v_S_01_02_00", "v_S_01_03_00"}) {
    // Ties the schema's name to the version the event is generated for. The two have to agree, or
    // the XML of one layout would be compared with the schema of the other.
    dono.conf.VersaoDF = std::string(versao) == "v_S_01_02_00" ? TVersaoeSocial::veS01_02_00
                                                                : TVersaoeSocial::veS01_03_00;
    for (const std::string& ini : {kIniCompleto, kIniMinimo}) {
      TEvtLido e(&dono);
      // Compares the generated, unsigned XML; an empty result means no difference was found. The
      // full INI covers the optional elements and the Brazilian address, the minimal one shows
      // that leaving them out also fits.
      EXPECT_EQ(teste::CompararComSchema(Gerado(e, ini), Schema(versao), "evtCdBenefIn"), "") << versao;
    }
  }
}

}  // namespace
