// The change of a benefit: INI text in, signed XML out, judged by xmllint
// against the layout's schemas and by xmlsec1; the death pension and the
// suspension chosen by their content as a case table.

#include "documents/esocial/vkesS2416.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s2416;

using teste::Entre;

// Sections are appended straight after nrInsc, so the final line break is needed. Of its 14 digits
// the XML keeps the first eight.
const char* const kCabecalho = R"([evtCdBenAlt]
Id=ID1061572500000002024010112000000002
Sequencial=2

[ideEvento]
indRetif=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
)";

// The institutor's section, when appended, comes after suspensao, yet its element is expected
// inside infoPenMorte: the order of the INI sections does not set the order of the XML.
const char* const kDados = R"(
[ideBeneficio]
cpfBenef=12345678909
nrBeneficio=20240000000000000001

[infoBenAlteracao]
dtAltBeneficio=01/06/2024

[dadosBeneficio]
tpBeneficio=123
tpPlanRP=2
dsc=Pensao revista
indSuspensao=S

[infoPenMorte]
tpPenMorte=2

[suspensao]
mtvSuspensao=01
dscSuspensao=Suspenso por falta de prova de vida
)";

// The institutor's dependency exists from S-1.3 on.
const char* const kInstituidor = "[instPenMorte]\ntpDepInst=99\ndescrDepInst=Sobrinho\n";

// Each path goes with one value of VersaoDF, and the test table keeps the two together.
const char* const kSchema13 = "v_S_01_03_00/evtCdBenAlt-v_S_01_03_00.xsd";
const char* const kSchema12 = "v_S_01_02_00/evtCdBenAlt-v_S_01_02_00.xsd";

// The using declaration makes LerIni public, so a test can read the INI and call GerarXML without
// the signing that LerArqIni does. The constructors are inherited, so it is built from the owner
// like the real event.
struct TEvtCdBenAltLida : TEvtCdBenAlt {
  using TEvtCdBenAlt::LerIni;
  using TEvtCdBenAlt::TEvtCdBenAlt;
};

// The owner comes before the list that holds its address, so it is built first and destroyed last.
struct eSocialS2416 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS2416Collection lista{&dono};

  // Reads first and generates second, since the XML is made from the fields LerIni fills. A failed
  // ASSERT ends only this helper, not the test that called it.
  void Gerar(TEvtCdBenAltLida& e, const std::string& ini) {
    const auto doc = CarregarIniEvento(ini);
    e.LerIni(*doc);
    ASSERT_TRUE(e.GerarXML());
  }
};

// Runs both layouts through reading, generation, signing and judging. The XML differs only in the
// death pension, so the rest of the expected text is shared.
TEST_F(eSocialS2416, FullIniGivesSignedEventValidAgainstBothSchemas) {
  struct {
    TVersaoeSocial versao;
    const char* schema;
    const char* instituidor;
    // The whole infoPenMorte element for the layout. S-1.2 has no institutor's dependency, so its
    // INI text gets no such section and the element holds tpPenMorte alone.
    const char* pensao;
  } casos[] = {
      {TVersaoeSocial::veS01_03_00, kSchema13, kInstituidor,
       "<infoPenMorte><tpPenMorte>2</tpPenMorte><instPenMorte><tpDepInst>99</tpDepInst>"
       "<descrDepInst>Sobrinho</descrDepInst></instPenMorte></infoPenMorte>"},
      {TVersaoeSocial::veS01_02_00, kSchema12, "", "<infoPenMorte><tpPenMorte>2</tpPenMorte></infoPenMorte>"},
  };
  for (const auto& c : casos) {
    // Set before the item is made, so that the whole event is handled under the layout whose
    // schema will judge it.
    dono.conf.VersaoDF = c.versao;
    TS2416CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS2416);
    TEvtCdBenAlt& e = item.EvtCdBenAlt();
    ASSERT_TRUE(e.LerArqIni(std::string(kCabecalho) + kDados + c.instituidor)) << c.schema;
    // Both markers are part of what Entre returns. tpBeneficio=123 is padded to 0123, and
    // 01/06/2024 is read day first, as 1 June.
    EXPECT_EQ(Entre(e.XML(), "<evtCdBenAlt ", "</evtCdBenAlt>"),
              std::string("<evtCdBenAlt Id=\"ID1061572500000002024010112000000002\"><ideEvento><indRetif>1</indRetif>"
                          "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
                          "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
                          "<ideBeneficio><cpfBenef>12345678909</cpfBenef><nrBeneficio>20240000000000000001</nrBeneficio>"
                          "</ideBeneficio><infoBenAlteracao><dtAltBeneficio>2024-06-01</dtAltBeneficio>"
                          "<dadosBeneficio><tpBeneficio>0123</tpBeneficio><tpPlanRP>2</tpPlanRP>"
                          "<dsc>Pensao revista</dsc><indSuspensao>S</indSuspensao>") +
                  c.pensao +
                  "<suspensao><mtvSuspensao>01</mtvSuspensao><dscSuspensao>Suspenso por falta de prova de vida"
                  "</dscSuspensao></suspensao></dadosBeneficio></infoBenAlteracao></evtCdBenAlt>")
        << c.schema;
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // An empty result means that neither the schema nor the signature check had anything to object
    // to.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenAlt", c.schema), "") << c.schema;
  }
}

TEST_F(eSocialS2416, MinimalIniFileIsValid) {
  vero::testsupport::TToolSandbox pasta("esocial-s2416-ini");
  // Here LerArqIni gets a path instead of the INI text. Keys such as indRetif and tpInsc are
  // missing, so the event's own defaults have to pass the schema.
  const std::string arquivo = pasta.Write("s2416.ini", R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideBeneficio]
cpfBenef=12345678909
nrBeneficio=B1

[infoBenAlteracao]
dtAltBeneficio=01/06/2024

[dadosBeneficio]
tpBeneficio=101
tpPlanRP=0
indSuspensao=N
)");
  TEvtCdBenAlt& e = lista.New().EvtCdBenAlt();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  // With neither pension nor suspension in the file, dadosBeneficio ends right after indSuspensao,
  // with no empty groups.
  EXPECT_EQ(Entre(e.XML(), "<ideBeneficio>", "</infoBenAlteracao>"),
            "<ideBeneficio><cpfBenef>12345678909</cpfBenef><nrBeneficio>B1</nrBeneficio></ideBeneficio>"
            "<infoBenAlteracao><dtAltBeneficio>2024-06-01</dtAltBeneficio><dadosBeneficio>"
            "<tpBeneficio>0101</tpBeneficio><tpPlanRP>0</tpPlanRP><indSuspensao>N</indSuspensao>"
            "</dadosBeneficio></infoBenAlteracao>");
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtCdBenAlt", kSchema13), "");
}

TEST_F(eSocialS2416, OnlyTheFrameSectionsWriteTheRequiredFieldsEmpty) {
  // Chosen so that the last check of this test means something: with another employer type the
  // flag could be false anyway.
  dono.conf.TipoEmpregador = TEmpregador::teOrgaoPublico;
  TEvtCdBenAltLida e(&dono);
  Gerar(e, kCabecalho);
  // Without a key, indSuspensao falls back to N and tpBeneficio to a padded zero, while the other
  // required fields become empty elements.
  EXPECT_EQ(Entre(e.XML(), "<ideBeneficio>", "</infoBenAlteracao>"),
            "<ideBeneficio><cpfBenef/><nrBeneficio/></ideBeneficio><infoBenAlteracao><dtAltBeneficio/>"
            "<dadosBeneficio><tpBeneficio>0000</tpBeneficio><tpPlanRP/><indSuspensao>N</indSuspensao>"
            "</dadosBeneficio></infoBenAlteracao>");
  // The number's minimum is 0: its empty element raises nothing.
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  for (const char* a : {"cpfBenef: Nenhum valor informado", "dtAltBeneficio: Nenhum valor informado",
                        "tpPlanRP: Nenhum valor informado"})
    EXPECT_NE(alertas.find(a), std::string::npos) << a << "\n" << alertas;
  // Four elements are empty but only three raise an alert; the exact count is what proves
  // nrBeneficio silent.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 3) << alertas;
  // Reading creates both parts even without their sections, yet the XML above has neither, so
  // existence alone does not get a part written.
  EXPECT_TRUE(e.infoBenAlteracao.dadosBeneficio.infoPenMorteInst());
  EXPECT_TRUE(e.infoBenAlteracao.dadosBeneficio.suspensaoInst());
  // This event leaves the public-body flag alone.
  EXPECT_FALSE(e.ideEmpregador.OrgaoPublico);
}

// Covers which groups are written, and also the alerts, since one of the groups can be written
// incomplete.
TEST_F(eSocialS2416, IniContentChoosesTheGroups) {
  // indSuspensao is N in all cases, even where a suspension is expected: the group follows
  // mtvSuspensao and not this flag.
  const std::string pre = "<dadosBeneficio><tpBeneficio>0123</tpBeneficio><tpPlanRP>2</tpPlanRP>"
                          "<indSuspensao>N</indSuspensao>";
  // tpDepInst decides about the description: with 99 it is required, so a missing one gives an
  // empty element and an alert, and with 01 a given X is dropped. mtvSuspensao=99 needs no
  // description.
  struct {
    const char* caso;
    const char* secoes;
    std::string esperado;
    const char* alerta;  // a text the alerts must hold, or empty for none
  } casos[] = {
      {"pension without an institutor section", "[infoPenMorte]\ntpPenMorte=2\n",
       pre + "<infoPenMorte><tpPenMorte>2</tpPenMorte></infoPenMorte></dadosBeneficio>", ""},
      {"other dependants without a description",
       "[infoPenMorte]\ntpPenMorte=1\n[instPenMorte]\ntpDepInst=99\n",
       pre + "<infoPenMorte><tpPenMorte>1</tpPenMorte><instPenMorte><tpDepInst>99</tpDepInst><descrDepInst/>"
             "</instPenMorte></infoPenMorte></dadosBeneficio>",
       "descrDepInst: Nenhum valor informado"},
      {"a spouse has no description", "[infoPenMorte]\ntpPenMorte=1\n[instPenMorte]\ntpDepInst=01\ndescrDepInst=X\n",
       pre + "<infoPenMorte><tpPenMorte>1</tpPenMorte><instPenMorte><tpDepInst>01</tpDepInst></instPenMorte>"
             "</infoPenMorte></dadosBeneficio>",
       ""},
      {"a dependency without a pension type is not written", "[instPenMorte]\ntpDepInst=01\n",
       pre + "</dadosBeneficio>", ""},
      {"suspension for other reasons", "[suspensao]\nmtvSuspensao=99\n",
       pre + "<suspensao><mtvSuspensao>99</mtvSuspensao></suspensao></dadosBeneficio>", ""},
      {"an unknown reason is 00 and no suspension", "[suspensao]\nmtvSuspensao=02\ndscSuspensao=X\n",
       pre + "</dadosBeneficio>", ""},
  };
  for (const auto& c : casos) {
    TEvtCdBenAltLida e(&dono);
    // The secoes of a case come last, after the keys of dadosBeneficio, so they have to begin with
    // a section header.
    Gerar(e, std::string(kCabecalho) +
                 "[ideBeneficio]\ncpfBenef=12345678909\nnrBeneficio=B1\n[infoBenAlteracao]\ndtAltBeneficio=01/06/2024\n"
                 "[dadosBeneficio]\ntpBeneficio=123\ntpPlanRP=2\nindSuspensao=N\n" +
                 c.secoes);
    EXPECT_EQ(Entre(e.XML(), "<dadosBeneficio>", "</dadosBeneficio>"), c.esperado) << c.caso;
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    // An empty alerta demands that there be no alerts at all; otherwise only the presence of the
    // text is checked, not the count.
    if (*c.alerta == '\0')
      EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.caso << ": " << alertas;
    else
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << c.caso << ": " << alertas;
  }
}

// mtvSuspensao is not in this table because an unknown reason does not raise;
// IniContentChoosesTheGroups covers it.
TEST_F(eSocialS2416, CodesOutsideTheirTablesStopTheReading) {
  struct {
    const char* secao;
    const char* erro;
  } casos[] = {
      {"[infoPenMorte]\ntpPenMorte=3\n", "Valor string inválido para tpTpPenMorte: 3"},
      {"[instPenMorte]\ntpDepInst=18\n", "Valor string inválido para TpDepInst: 18"},
  };
  for (const auto& c : casos) {
    TEvtCdBenAlt& e = lista.New().EvtCdBenAlt();
    try {
      e.LerArqIni(std::string(kCabecalho) + "[ideBeneficio]\ncpfBenef=12345678909\n" + c.secao);
      // Reached only if the reading did not raise. It records the failure and lets the loop go on.
      ADD_FAILURE() << "no exception for " << c.secao;
    } catch (const std::exception& err) {
      EXPECT_EQ(std::string(err.what()), c.erro);
    }
    // The CPF read ahead of the bad code is kept, and the empty XML shows that generation never
    // started.
    EXPECT_EQ(e.ideBeneficio.cpfBenef, "12345678909");
    EXPECT_EQ(e.XML(), "");
  }
}

// Here the getter of infoPenMorte creates the part on first use, and pmVitalicia is written as 1.
TEST_F(eSocialS2416, FilledInCodeWritesOnlyWhatItTouched) {
  TEvtCdBenAlt e(&dono);
  e.infoBenAlteracao.dadosBeneficio.infoPenMorte().tpPenMorte = tpTpPenMorte::pmVitalicia;
  ASSERT_TRUE(e.GerarXML());
  // The closing dadosBeneficio tag is part of the search text, so a suspension written after the
  // pension would make this fail.
  EXPECT_NE(e.XML().find("<infoPenMorte><tpPenMorte>1</tpPenMorte></infoPenMorte></dadosBeneficio>"),
            std::string::npos)
      << e.XML();
  // Generating must not create the suspension as a side effect: the writer has to ask whether it
  // exists before using its getter.
  EXPECT_FALSE(e.infoBenAlteracao.dadosBeneficio.suspensaoInst());
}

}  // namespace
