// The contracting of individual contributors: INI text in, signed XML out,
// judged by xmllint against the S-1.2 and S-1.3 schemas and by xmlsec1;
// the element paths held against the independent schema walk; the
// numbered sections, the INI defaults, the list bound and the error texts
// as case tables.

#include "documents/esocial/vkesS1270.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTestePeriodicos.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1270;

using teste::Entre;

// Has to equal the Id in kIniCompleto, which the raw string repeats by hand along with the
// expected XML. It is 36 characters long, the same length the minimal test demands of an Id made
// by the event itself.
const char* const kIdFixo = "ID1061572500000002024020112000000001";

// The amounts mix the accepted spellings on purpose: 1000,5 with a comma, 20.25 with a point and
// 15 with no decimals, which come out as 1000.50, 20.25 and 15.00. The second item is all zeros
// and has another registration type, so it shows that zeros are written and that tpInsc is taken
// per item.
const char* const kIniCompleto = R"([evtContratAvNP]
Id=ID1061572500000002024020112000000001
Sequencial=1

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
indApuracao=2
perApur=2024-01
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[remunAvNP001]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT01
vrBcCp00=1000,5
vrBcCp15=15
vrBcCp20=20.25
vrBcCp25=25
vrBcCp13=13
vrBcFgts=8
vrDescCP=110

[remunAvNP002]
tpInsc=4
nrInsc=12345678901234
codLotacao=OBRA-2
vrBcCp00=0
vrBcCp15=0
vrBcCp20=0
vrBcCp25=0
vrBcCp13=0
vrBcFgts=0
vrDescCP=0
)";

// Leaves out the event section with its Id, and also indRetif, procEmi, the employer's tpInsc and
// all seven amounts, so whatever the XML shows for those comes from defaults.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-05
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[remunAvNP001]
tpInsc=1
nrInsc=06157250000116
codLotacao=L
)";

// The INI read and the XML generated, without signing, for the cases the
// schema refuses.
using TEvtContratAvNPLido = teste::TLido<TEvtContratAvNP>;

using eSocialS1270 = teste::TTesteTabela<TS1270Collection>;

// Both versions run through the same list, so the second pass also shows that an earlier item does
// not disturb a new one. The version is set before the item is created and read.
TEST_F(eSocialS1270, FullIniGivesSignedEventValidInBothVersions) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    TS1270CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1270);
    TEvtContratAvNP& e = item.EvtContratAvNP();
    // The generic accessor and the typed one must lead to the same object. The cast brings both
    // addresses to the base type before they are compared.
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    // This one call reads, generates and signs: XML() and XMLAssinado are checked below with no
    // other call in between.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << teste::NomeVersao(versao);

    EXPECT_EQ(e.Id, kIdFixo);
    EXPECT_EQ(e.Sequencial, 1);
    EXPECT_EQ(e.ideEvento.indApuracao, tpIndApuracao::iapuAnual);
    // Stops the test here if the count is wrong, because the lines below index items 0 and 1.
    ASSERT_EQ(e.remunAvNP.Count(), 2);
    EXPECT_EQ(e.remunAvNP.Items(1).tpInsc, tpTpInsc::tiCNO);
    EXPECT_DOUBLE_EQ(e.remunAvNP.Items(0).vrBcCp00, 1000.5);
    // indApuracao is read but never written; required zero amounts are.
    EXPECT_EQ(Entre(e.XML(), "<evtContratAvNP ", "</evtContratAvNP>"),
              "<evtContratAvNP Id=\"ID1061572500000002024020112000000001\"><ideEvento><indRetif>2</indRetif>"
              "<nrRecibo>1.2.0000000000000000009</nrRecibo><perApur>2024-01</perApur><indGuia>1</indGuia>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
              "<remunAvNP><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><codLotacao>LOT01</codLotacao>"
              "<vrBcCp00>1000.50</vrBcCp00><vrBcCp15>15.00</vrBcCp15><vrBcCp20>20.25</vrBcCp20>"
              "<vrBcCp25>25.00</vrBcCp25><vrBcCp13>13.00</vrBcCp13><vrBcFgts>8.00</vrBcFgts>"
              "<vrDescCP>110.00</vrDescCP></remunAvNP>"
              "<remunAvNP><tpInsc>4</tpInsc><nrInsc>12345678901234</nrInsc><codLotacao>OBRA-2</codLotacao>"
              "<vrBcCp00>0.00</vrBcCp00><vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20>"
              "<vrBcCp25>0.00</vrBcCp25><vrBcCp13>0.00</vrBcCp13><vrBcFgts>0.00</vrBcFgts>"
              "<vrDescCP>0.00</vrDescCP></remunAvNP></evtContratAvNP>");
    // The version name is the last part of the namespace, so the expected text has to be built
    // anew in each pass.
    const std::string ns = "http://www.esocial.gov.br/schema/evt/evtContratAvNP/" + teste::NomeVersao(versao);
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"" + ns + "\""), std::string::npos);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    // The verdict is a text, and empty means accepted. Comparing with "" makes a failure print the
    // judge's own message.
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtContratAvNP", teste::Schema(versao, "evtContratAvNP")), "")
        << teste::NomeVersao(versao);
  }
}

// Gives LerArqIni a path instead of INI text; the same method takes both. The sandbox folder holds
// the file while it is read.
TEST_F(eSocialS1270, MinimalIniFileTakesTheDefaults) {
  vero::testsupport::TToolSandbox pasta("esocial-s1270-ini");
  const std::string arquivo = pasta.Write("s1270.ini", kIniMinimo);
  TEvtContratAvNP& e = lista.New().EvtContratAvNP();
  ASSERT_TRUE(e.LerArqIni(arquivo));
  EXPECT_EQ(e.Id.size(), 36u);
  // With no Id in the INI the event makes one. These 17 characters are ID, the type 1, and the
  // eight digits 06157250 filled with zeros to fourteen. The rest of the Id is left out of the
  // comparison.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtContratAvNP>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>1</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador><remunAvNP><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc><codLotacao>L</codLotacao>"
            "<vrBcCp00>0.00</vrBcCp00><vrBcCp15>0.00</vrBcCp15><vrBcCp20>0.00</vrBcCp20><vrBcCp25>0.00</vrBcCp25>"
            "<vrBcCp13>0.00</vrBcCp13><vrBcFgts>0.00</vrBcFgts><vrDescCP>0.00</vrDescCP></remunAvNP>"
            "</evtContratAvNP>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  // No version is set in this test, so it relies on the one the owner starts with being S-1.3. A
  // different starting version would change the namespace and fail here.
  EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtContratAvNP",
                                teste::Schema(TVersaoeSocial::veS01_03_00, "evtContratAvNP")),
            "");
}

TEST_F(eSocialS1270, WritesTheSchemaPathsInTheSchemaOrder) {
  // The lambda adds a new item whenever it is called, so readings do not share an event. Its
  // reference return type is needed: without it the lambda would return a copy of the event
  // instead of the one in the list.
  teste::ConferirCaminhosDoSchema(
      dono, [&]() -> TEvtContratAvNP& { return lista.New().EvtContratAvNP(); }, "evtContratAvNP", kIniCompleto,
      kIniMinimo);
}

// The items read, by their allocation codes.
std::string Lotacoes(const TEvtContratAvNP& e) {
  // The separator follows every code, even an empty one. An item without a code therefore shows as
  // ";" and cannot be mistaken for an empty list.
  std::string r;
  for (const TRemunAvNPItem& i : e.remunAvNP) r += i.codLotacao + ";";
  return r;
}

TEST_F(eSocialS1270, NumberedSectionsAndDefaults) {
  // tpInsc is the stop key: sections are tried from 001 upwards, and the first one that is absent
  // or has no tpInsc value ends the reading. With 001 and 003 present, 002 is not found, so 003 is
  // never reached and the result is "A;".
  struct {
    const char* caso;
    std::string ini;
    std::string lotacoes;
  } casos[] = {
      {"none", "", ""},
      {"in order", "[remunAvNP001]\ntpInsc=1\ncodLotacao=A\n[remunAvNP002]\ntpInsc=1\ncodLotacao=B\n", "A;B;"},
      {"002 without 001 is not read", "[remunAvNP002]\ntpInsc=1\ncodLotacao=B\n", ""},
      {"a gap ends the list", "[remunAvNP001]\ntpInsc=1\ncodLotacao=A\n[remunAvNP003]\ntpInsc=1\ncodLotacao=C\n",
       "A;"},
      {"an empty stop key ends the list",
       "[remunAvNP001]\ntpInsc=\ncodLotacao=A\n[remunAvNP002]\ntpInsc=1\ncodLotacao=B\n", ""},
      {"a section without the stop key ends it", "[remunAvNP001]\ncodLotacao=A\n", ""},
      {"other widths are not read", "[remunAvNP1]\ntpInsc=1\ncodLotacao=A\n[remunAvNP0001]\ntpInsc=1\n", ""},
  };
  for (const auto& c : casos) {
    // A new event for each case, so items read by an earlier case cannot leak into the count of
    // the next.
    TEvtContratAvNPLido e(&dono);
    e.Ler("[ideEvento]\nperApur=2024-05\n" + c.ini);
    EXPECT_EQ(Lotacoes(e), c.lotacoes) << c.caso;
  }

  // An unknown registration type reads as the first; missing amounts as 0.
  TEvtContratAvNPLido e(&dono);
  // X is not a valid type, but it is not empty either, so it does not act as a stop and the item
  // is still made.
  e.Ler("[remunAvNP001]\ntpInsc=X\nvrBcCp13=2,5\n");
  ASSERT_EQ(e.remunAvNP.Count(), 1);
  EXPECT_EQ(e.remunAvNP.Items(0).tpInsc, tpTpInsc::tiCNPJ);
  EXPECT_DOUBLE_EQ(e.remunAvNP.Items(0).vrBcCp13, 2.5);
  EXPECT_DOUBLE_EQ(e.remunAvNP.Items(0).vrBcCp00, 0);
  // The item's own number stays empty when its key is absent.
  EXPECT_EQ(e.remunAvNP.Items(0).nrInsc, "");
}

TEST_F(eSocialS1270, EventWithoutItemsWritesOnlyTheIdentification) {
  TEvtContratAvNPLido e(&dono);
  e.Ler("[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n");
  // Generation is called directly, which leaves signing out. It succeeds and raises no alert
  // although the list is empty, so an alert count of zero does not prove that the schema would
  // accept the event.
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtContratAvNP>"),
            "<ideEvento><indRetif>1</indRetif><perApur>2024-05</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi>"
            "<verProc>1</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
            "</ideEmpregador></evtContratAvNP>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
}

TEST_F(eSocialS1270, EmptyRequiredTextsAreAlerts) {
  TEvtContratAvNPLido e(&dono);
  // tpInsc alone is enough to create the item, which leaves nrInsc and codLotacao empty for the
  // generator to complain about.
  e.Ler("[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
        "[remunAvNP001]\ntpInsc=1\n");
  ASSERT_TRUE(e.GerarXML());
  // Empty required texts do not make GerarXML fail; they are only collected, in the order the
  // fields are written, with a line break after each alert.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(),
            "nrInsc: Nenhum valor informado\r\ncodLotacao: Nenhum valor informado\r\n");
}

TEST_F(eSocialS1270, ThousandItemsAreWrittenWithOneAlert) {
  // The template puts tag, description and message into the alert, which is why the expected text
  // below starts with "remunAvNP Lista de Remuneração:".
  teste::TDonoEventoDeTeste descr("%TAG% %DESCRICAO%: %MSG%");
  // The two sides of the limit: 999 items must pass silently and 1000 must raise the alert.
  for (int n : {999, 1000}) {
    TEvtContratAvNP e(&descr);
    e.ideEvento.perApur = "2024-05";
    e.ideEvento.verProc = "1";
    e.ideEmpregador.nrInsc = "06157250000116";
    for (int i = 0; i < n; ++i) {
      TRemunAvNPItem& r = e.remunAvNP.New();
      // Number and code are filled in because an empty one would add its own alert per item and
      // spoil the exact comparison below.
      r.nrInsc = "06157250000116";
      r.codLotacao = "L" + std::to_string(i);
    }
    ASSERT_TRUE(e.GerarXML());
    int grupos = 0;
    // Searching again from i + 1 steps past the tag just found; from i it would find the same one
    // forever.
    for (size_t i = e.XML().find("<remunAvNP>"); i != std::string::npos; i = e.XML().find("<remunAvNP>", i + 1))
      ++grupos;
    EXPECT_EQ(grupos, n);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(),
              n > 999 ? "remunAvNP Lista de Remuneração: Número de ocorrências maior que o máximo permitido - "
                        "Máximo 999\r\n"
                      : "")
        << n;
  }
}

TEST_F(eSocialS1270, ReadingErrorsStopWithTheirTexts) {
  struct {
    const char* caso;
    std::string ini;
    std::string mensagem;
    // Items are added to the list before their amounts are converted, so the one that fails is
    // counted too: an error in the second section leaves 2.
    int itens;  // read before the error
  } casos[] = {
      {"no INI", "", "String INI informada não é válida.", 0},
      {"no file", "/nao/existe/s1270.ini", "Arquivo: /nao/existe/s1270.ini não encontrado.", 0},
      {"amount", "[remunAvNP001]\ntpInsc=1\ncodLotacao=A\nvrBcFgts=abc\n", "\"abc\" is an invalid float", 1},
      {"second item's amount",
       "[remunAvNP001]\ntpInsc=1\ncodLotacao=A\n[remunAvNP002]\ntpInsc=1\ncodLotacao=B\nvrDescCP=1;5\n",
       "\"1;5\" is an invalid float", 2},
  };
  for (const auto& c : casos) {
    TEvtContratAvNP& e = lista.New().EvtContratAvNP();
    try {
      e.LerArqIni(c.ini);
      // Reached only if nothing was thrown. Without it, a reading that wrongly succeeds could pass
      // unnoticed.
      ADD_FAILURE() << c.caso << ": no exception";
    } catch (const std::exception& erro) {
      EXPECT_EQ(std::string(erro.what()), c.mensagem) << c.caso;
    }
    EXPECT_EQ(e.remunAvNP.Count(), c.itens) << c.caso;
    if (c.itens > 0) {
      // The last item already has its code, which shows that codLotacao is read before the
      // amounts. With one item it is A, with two it is B.
      EXPECT_EQ(e.remunAvNP.Items(c.itens - 1).codLotacao, c.itens == 1 ? "A" : "B") << c.caso;
    }
    // Reading comes before generation, so an error in it leaves no XML behind.
    EXPECT_EQ(e.XML(), "") << c.caso;
  }
}

TEST_F(eSocialS1270, GenerationErrorNamesTheId) {
  TEvtContratAvNP& e = lista.New().EvtContratAvNP();
  e.Id = kIdFixo;
  // A value outside the enumeration has no text to be written, which forces an error during
  // generation instead of during reading.
  e.remunAvNP.New().tpInsc = static_cast<tpTpInsc>(9);
  teste::ConferirErroComId(e, kIdFixo);
}

TEST_F(eSocialS1270, PublicBodyFlagFollowsTheEmployerType) {
  // Of these three types only teOrgaoPublico sets the flag; the federal executive type is expected
  // to leave it false.
  for (const auto& [tipo, orgao] : {std::pair{TEmpregador::teOrgaoPublico, true},
                                    std::pair{TEmpregador::tePessoaJuridica, false},
                                    std::pair{TEmpregador::teOrgaoPublicoExecutivoFederal, false}}) {
    // The flag follows the owner's configuration, not an INI key, so the type is set before the
    // event is built and read.
    dono.conf.TipoEmpregador = tipo;
    TEvtContratAvNPLido e(&dono);
    e.Ler("[ideEmpregador]\nnrInsc=06157250000116\n");
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, orgao) << static_cast<int>(tipo);
  }
}

}  // namespace
