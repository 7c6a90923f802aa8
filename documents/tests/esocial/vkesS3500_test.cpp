// The exclusion of labour-process events: INI text in, signed XML out,
// judged by xmllint against the S-1.2 and S-1.3 schemas and by xmlsec1;
// the process fields chosen by the excluded type and the version as a
// case table.

#include "documents/esocial/vkesS3500.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s3500;

using teste::Entre;

// All four keys of ideProcTrab are filled although S-2500 does not write perApurPgto, so the
// expected XML also proves the omission. The keys stand in another order than the elements:
// cpfTrab comes first here, nrProcTrab first in the XML.
const char* const kIniCompleto = R"([evtExcProcTrab]
Id=ID1061572500000002024010112000000001

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[infoExclusao]
tpEvento=S-2500
nrRecEvt=1.2.0000000000000000001

[ideProcTrab]
cpfTrab=12345678909
nrProcTrab=00012342024501000001
perApurPgto=2024-05
ideSeqProc=2
)";

// Id, procEmi and tpInsc are left out on purpose, and the document must still pass both schemas
// without them.
const char* const kIniMinimo = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[infoExclusao]
tpEvento=S-2555
nrRecEvt=1.2.0000000000000000002

[ideProcTrab]
nrProcTrab=00012342024501000001
)";

// Lets a test call LerIni directly and then GerarXML, without the signing and schema validation
// that LerArqIni brings. The inherited constructors allow it to be built from the owner alone.
struct TEvtExcProcTrabLida : TEvtExcProcTrab {
  using TEvtExcProcTrab::LerIni;
  using TEvtExcProcTrab::TEvtExcProcTrab;
};

struct eSocialS3500 : ::testing::Test {
  // The owner comes first because the collection keeps being used with its address; being declared
  // earlier, it is also destroyed later.
  teste::TDonoEventoDeTeste dono;
  TS3500Collection lista{&dono};
};

TEST_F(eSocialS3500, FullAndMinimalIniAreValidInBothSchemas) {
  // The folder must last for the whole test, as the INI file in it is opened again in each pass of
  // the loop.
  vero::testsupport::TToolSandbox pasta("esocial-s3500-ini");
  const std::string arquivo = pasta.Write("s3500.ini", kIniMinimo);
  struct {
    TVersaoeSocial versao;
    const char* schema;
    const char* ns;
    // The two versions differ in one element: ideSeqProc is written under S-1.3 and dropped under
    // S-1.2, from the same INI.
    const char* ideProcTrab;
  } casos[] = {
      {TVersaoeSocial::veS01_02_00, "v_S_01_02_00/evtExcProcTrab-v_S_01_02_00.xsd",
       "http://www.esocial.gov.br/schema/evt/evtExcProcTrab/v_S_01_02_00",
       "<ideProcTrab><nrProcTrab>00012342024501000001</nrProcTrab><cpfTrab>12345678909</cpfTrab></ideProcTrab>"},
      {TVersaoeSocial::veS01_03_00, "v_S_01_03_00/evtExcProcTrab-v_S_01_03_00.xsd",
       "http://www.esocial.gov.br/schema/evt/evtExcProcTrab/v_S_01_03_00",
       "<ideProcTrab><nrProcTrab>00012342024501000001</nrProcTrab><cpfTrab>12345678909</cpfTrab>"
       "<ideSeqProc>2</ideSeqProc></ideProcTrab>"},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    TS3500CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS3500);
    TEvtExcProcTrab& e = item.EvtExcProcTrab();
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << c.schema;
    EXPECT_EQ(Entre(e.XML(), "<evtExcProcTrab ", "</evtExcProcTrab>"),
              std::string("<evtExcProcTrab Id=\"ID1061572500000002024010112000000001\"><ideEvento><tpAmb>2</tpAmb>"
                          "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                          "<nrInsc>06157250</nrInsc></ideEmpregador><infoExclusao><tpEvento>S-2500</tpEvento>"
                          "<nrRecEvt>1.2.0000000000000000001</nrRecEvt>") +
                  c.ideProcTrab + "</infoExclusao></evtExcProcTrab>")
        << c.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    EXPECT_TRUE(e.XMLAssinado.find(std::string("<eSocial xmlns=\"") + c.ns + "\"") != std::string::npos);
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtExcProcTrab", c.schema), "") << c.schema;

    // A second event of the same version, read from the file path instead of the text. Its
    // expected group is the same in both passes, since S-2555 writes the process number alone.
    TEvtExcProcTrab& m = lista.New().EvtExcProcTrab();
    ASSERT_TRUE(m.LerArqIni(arquivo)) << c.schema;
    // The minimal INI has no Id, so this one was generated.
    EXPECT_EQ(m.Id.size(), 36u);
    EXPECT_EQ(Entre(m.XML(), "<infoExclusao>", "</infoExclusao>"),
              "<infoExclusao><tpEvento>S-2555</tpEvento><nrRecEvt>1.2.0000000000000000002</nrRecEvt><ideProcTrab>"
              "<nrProcTrab>00012342024501000001</nrProcTrab></ideProcTrab></infoExclusao>");
    EXPECT_EQ(teste::JulgarEvento(m.XMLAssinado, "evtExcProcTrab", c.schema), "") << c.schema;
  }
}

// Every key of ideProcTrab is read; the excluded type and the version
// choose what is written.
TEST_F(eSocialS3500, ExcludedTypeAndVersionChooseTheProcessFields) {
  const std::string nr = "<nrProcTrab>00012342024501000001</nrProcTrab>";
  // Three conditions decide on ideSeqProc: the type is S-2500 or S-2501, the version is S-1.3 and
  // the value is not zero. So 2 is written for S-2500 under S-1.3 but not under S-1.2, and 0 is
  // not written at all. S-2500 adds the worker, S-2501 the period, the other types nothing.
  struct {
    const char* tipo;
    TVersaoeSocial versao;
    const char* seq;
    std::string grupo;
  } casos[] = {
      {"S-2500", TVersaoeSocial::veS01_03_00, "2", nr + "<cpfTrab>12345678909</cpfTrab><ideSeqProc>2</ideSeqProc>"},
      {"S-2500", TVersaoeSocial::veS01_02_00, "2", nr + "<cpfTrab>12345678909</cpfTrab>"},
      {"S-2500", TVersaoeSocial::veS01_03_00, "0", nr + "<cpfTrab>12345678909</cpfTrab>"},
      {"S-2501", TVersaoeSocial::veS01_03_00, "15", nr + "<perApurPgto>2024-05</perApurPgto><ideSeqProc>15</ideSeqProc>"},
      {"S-2501", TVersaoeSocial::veS01_03_00, "0", nr + "<perApurPgto>2024-05</perApurPgto>"},
      {"S-2501", TVersaoeSocial::veS01_02_00, "3", nr + "<perApurPgto>2024-05</perApurPgto>"},
      {"S-2555", TVersaoeSocial::veS01_03_00, "3", nr},
      {"S-1200", TVersaoeSocial::veS01_03_00, "3", nr},
  };
  for (const auto& c : casos) {
    // Must precede the construction of the event below, which gets its settings from the owner.
    dono.conf.VersaoDF = c.versao;
    TEvtExcProcTrabLida e(&dono);
    const auto ini = CarregarIniEvento(std::string("[infoExclusao]\ntpEvento=") + c.tipo +
                                       "\nnrRecEvt=1.2.0000000000000000001\n[ideProcTrab]\ncpfTrab=12345678909\n"
                                       "nrProcTrab=00012342024501000001\nperApurPgto=2024-05\nideSeqProc=" +
                                       c.seq + "\n");
    e.LerIni(*ini);
    // Checked for every type, including S-2555, which writes neither field. Values that do not
    // suit the type stay in the object and are dropped only in the XML.
    EXPECT_EQ(e.infoExclusao.ideProcTrab.cpfTrab, "12345678909");
    EXPECT_EQ(e.infoExclusao.ideProcTrab.perApurPgto, "2024-05");
    ASSERT_TRUE(e.GerarXML());
    EXPECT_EQ(Entre(e.XML(), "<ideProcTrab>", "</ideProcTrab>"), "<ideProcTrab>" + c.grupo + "</ideProcTrab>")
        << c.tipo << " " << c.seq;
  }
}

TEST_F(eSocialS3500, ContentOutsideTheLayoutOnlyAddsAlerts) {
  // The third case gives a process number of 15 characters, which is too short here although the
  // S-2555 event itself accepts that length. The limits belong to the event being written, not to
  // the field name.
  struct {
    const char* infoExclusao;
    const char* nrProcTrab;
    const char* xml;
    const char* alerta;
  } casos[] = {
      // No type: the not-identified value, an empty element, the process
      // number alone.
      {"nrRecEvt=1.2.0000000000000000001", "00012342024501000001",
       "<infoExclusao><tpEvento/><nrRecEvt>1.2.0000000000000000001</nrRecEvt><ideProcTrab>"
       "<nrProcTrab>00012342024501000001</nrProcTrab></ideProcTrab></infoExclusao>",
       "tpEvento: Nenhum valor informado"},
      // A code the table does not hold gives its first value.
      {"tpEvento=S-9999\nnrRecEvt=1.2.0000000000000000001", "00012342024501000001",
       "<infoExclusao><tpEvento>S-1000</tpEvento><nrRecEvt>1.2.0000000000000000001</nrRecEvt><ideProcTrab>"
       "<nrProcTrab>00012342024501000001</nrProcTrab></ideProcTrab></infoExclusao>",
       ""},
      {"tpEvento=S-2555\nnrRecEvt=1.2.0000000000000000001", "000123420245010",
       "<nrProcTrab>000123420245010</nrProcTrab>", "nrProcTrab: Tamanho menor que o mínimo permitido"},
      {"tpEvento=S-2555\nnrRecEvt=1.2.00000000000000000000000000000000000001", "00012342024501000001",
       "<nrRecEvt>1.2.00000000000000000000000000000000000001</nrRecEvt>",
       "nrRecEvt: Tamanho maior que o máximo permitido"},
  };
  for (const auto& c : casos) {
    TEvtExcProcTrabLida e(&dono);
    const auto ini = CarregarIniEvento(std::string("[infoExclusao]\n") + c.infoExclusao +
                                       "\n[ideProcTrab]\ncpfTrab=12345678909\nnrProcTrab=" + c.nrProcTrab + "\n");
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML());
    // The first two cases give the whole infoExclusao group, the others a single element, so this
    // searches for a fragment. Values of the wrong length must appear uncut.
    EXPECT_NE(e.XML().find(c.xml), std::string::npos) << e.XML();
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // An empty alerta does not mean an empty alert list. These INI texts have no ideEvento or
    // ideEmpregador section, so only the absence of an alert naming tpEvento is required.
    if (*c.alerta == 0) {
      EXPECT_EQ(alertas.find("tpEvento"), std::string::npos) << alertas;
    } else {
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << alertas;
    }
  }
}

}  // namespace
