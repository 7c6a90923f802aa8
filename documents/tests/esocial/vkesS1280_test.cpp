// The complementary information of the periodic events: INI text in,
// signed XML out, judged by xmllint against the S-1.2 and S-1.3 schemas and
// by xmlsec1; the element paths held against the independent walk of the
// schema; when each of the four groups is made and written, and the INI
// defaults, as case tables; the list limit and the error texts.

#include "documents/esocial/vkesS1280.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTestePeriodicos.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/SysUtils.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1280;

using teste::Entre;

// Repeated inside kIniCompleto, where a raw string cannot refer to the constant; the two must be
// changed together.
const char* const kIdFixo = "ID1061572500000002024060110000000001";
// Thirty characters, long enough to raise no size alert. The six characters of LOT-01, used
// further down, are too few and do raise one.
const char* const kLotacao1 = "PORTO-SANTOS-LOTACAO-000000001";
const char* const kLotacao2 = "PORTO-SANTOS-LOTACAO-000000002";

// Fills all four groups. Only the first operator section has cnpjOpPortuario, so the test can tell
// a held value from an empty one. The decimals use a comma in 12,5 and a point in 45.5, and both
// must come out with two places.
const char* const kIniCompleto = R"([evtInfoComplPer]
Id=ID1061572500000002024060110000000001
Sequencial=1

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
indApuracao=1
perApur=2024-05
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[infoSubstPatr]
indSubstPatr=2
percRedContrib=12,5

[infoSubstPatrOpPort0001]
cnpjOpPortuario=12345678000195
codLotacao=PORTO-SANTOS-LOTACAO-000000001

[infoSubstPatrOpPort0002]
codLotacao=PORTO-SANTOS-LOTACAO-000000002

[infoAtivConcom]
fatorMes=45.5
fator13=40

[infoPercTransf11096]
percTransf=3
)";

// Has none of the four group sections, so any record found after reading it was made by the
// reading itself.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-05
verProc=1

[ideEmpregador]
nrInsc=06157250000116
)";

// Serves both as the name of the event element and as the name by which the schema is looked up.
const char* const kRaiz = "evtInfoComplPer";

// The INI read and the XML generated without signing, for the cases the
// schema refuses.
struct TEvtInfoComplPerLido : TEvtInfoComplPer {
  using TEvtInfoComplPer::LerIni;
  using TEvtInfoComplPer::TEvtInfoComplPer;
};

using eSocialS1280 = teste::TTesteTabela<TS1280Collection>;

// The event's own groups: what follows the employer.
std::string Grupos(const std::string& xml) {
  // Finds the end of the employer and the end of the event. The identification in front is the
  // same in the cases that use this, so they compare only what varies.
  const size_t i = xml.find("</ideEmpregador>");
  const size_t f = xml.find("</evtInfoComplPer>");
  // A text that no case expects, so XML without these tags fails even where the expected groups
  // are empty.
  if (i == std::string::npos || f == std::string::npos) return "(sem grupos)";
  // 16 is the length of "</ideEmpregador>". If the closing event tag follows at once, f equals i +
  // 16, the length is 0 and the result is "".
  return xml.substr(i + 16, f - i - 16);
}

TEST_F(eSocialS1280, FullIniGivesSignedEventValidInBothVersions) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    // Set before the event is made, since the version decides the namespace of the signed XML and
    // the schema that judges it.
    dono.conf.VersaoDF = versao;
    TS1280CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1280);
    TEvtInfoComplPer& e = item.EvtInfoComplPer();
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    // The list keeps the item of the first pass, so the new one is at index 0 and then at index 1;
    // Count() - 1 fits both.
    EXPECT_EQ(&lista.GetItem(lista.Count() - 1), &item);
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << teste::NomeVersao(versao);

    EXPECT_EQ(e.Id, kIdFixo);
    EXPECT_EQ(e.Sequencial, 1);
    // Ends the test on a wrong count, because items 0 and 1 are taken by index below.
    ASSERT_EQ(e.infoSubstPatrOpPort().Count(), 2);
    // Held, never written.
    EXPECT_EQ(e.infoSubstPatrOpPort().GetItem(0).cnpjOpPortuario, "12345678000195");
    EXPECT_EQ(e.infoSubstPatrOpPort().GetItem(1).cnpjOpPortuario, "");
    EXPECT_EQ(e.infoPercTransf11096().percTransf, 3);
    // An exact comparison, so it also fixes the order of the elements. The employer's fourteen
    // digits are cut to the first eight, and 12,5 becomes 12.50.
    EXPECT_EQ(Entre(e.XML(), "<evtInfoComplPer ", "</evtInfoComplPer>"),
              std::string("<evtInfoComplPer Id=\"") + kIdFixo +
                  "\"><ideEvento><indRetif>2</indRetif><nrRecibo>1.2.0000000000000000009</nrRecibo>"
                  "<indApuracao>1</indApuracao><perApur>2024-05</perApur><indGuia>1</indGuia><tpAmb>2</tpAmb>"
                  "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc>"
                  "<nrInsc>06157250</nrInsc></ideEmpregador>"
                  "<infoSubstPatr><indSubstPatr>2</indSubstPatr><percRedContrib>12.50</percRedContrib></infoSubstPatr>"
                  "<infoSubstPatrOpPort><codLotacao>" +
                  kLotacao1 + "</codLotacao></infoSubstPatrOpPort><infoSubstPatrOpPort><codLotacao>" + kLotacao2 +
                  "</codLotacao></infoSubstPatrOpPort>"
                  "<infoAtivConcom><fatorMes>45.50</fatorMes><fator13>40.00</fator13></infoAtivConcom>"
                  "<infoPercTransf11096><percTransf>3</percTransf></infoPercTransf11096></evtInfoComplPer>")
        << teste::NomeVersao(versao);
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtInfoComplPer/" +
                                 teste::NomeVersao(versao) + "\""),
              std::string::npos);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, kRaiz, teste::Schema(versao, kRaiz)), "");
    // Every element the schema has, in its order.
    EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(e.XMLAssinado)),
              teste::Juntar(teste::CaminhosSchema(versao, kRaiz, false)));
    // A second comparison with the same schema, by another helper; an empty text means it found no
    // difference.
    EXPECT_EQ(teste::CompararComSchema(e.XMLAssinado, teste::Schema(versao, kRaiz), kRaiz), "");
  }
}

TEST_F(eSocialS1280, MinimalIniFileWritesTheIdentificationOnly) {
  // Written once and read in both passes, so the two versions start from the same file.
  const teste::TArquivoIni arquivo("s1280", kIniMinimo);
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    TEvtInfoComplPer& e = lista.New().EvtInfoComplPer();
    ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
    // The INI has no Id, so the event makes its own; only its length and its first 17 characters
    // are held to a value.
    EXPECT_EQ(e.Id.size(), 36u);
    EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
    EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtInfoComplPer>"),
              "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-05</perApur>"
              "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento><ideEmpregador>"
              "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador></evtInfoComplPer>");
    // The factors' record is made by every reading; the others only by
    // their sections.
    EXPECT_TRUE(e.infoAtivConcomInst());
    EXPECT_EQ(e.infoAtivConcom().fatorMes, 0);
    // The Inst() methods only tell whether a record exists. They are asked here instead of the
    // accessors, because an accessor may create what it returns, as the operator list does when it
    // is filled by hand.
    EXPECT_FALSE(e.infoSubstPatrInst());
    EXPECT_FALSE(e.infoSubstPatrOpPortInst());
    EXPECT_FALSE(e.infoPercTransf11096Inst());
    teste::ConferirAssinado(e, teste::TJuiz{kRaiz, teste::Schema(versao, kRaiz)});
    // The last argument is true here and false in the full test: this event must show the shorter
    // set of paths, the full one every path.
    EXPECT_EQ(teste::Juntar(teste::CaminhosEscritos(e.XMLAssinado)),
              teste::Juntar(teste::CaminhosSchema(versao, kRaiz, true)));
  }
}

TEST_F(eSocialS1280, WhenEachGroupIsMadeAndWritten) {
  // Existence and writing are checked apart, because a record can be made and still stay out of
  // the XML. With indSubstPatr=0 the record exists and nothing is written; with the key empty or
  // absent there is not even a record.
  struct {
    const char* caso;
    std::string secoes;
    // Set by the calling program, not read from the INI. iacAtivConcom writes the factors even
    // when they are zero; otherwise fatorMes alone decides, so fatorMes=0 with fator13=5 writes
    // nothing.
    tpIndAtivConcom indAtivConcom;
    std::string esperado;  // the groups after the employer
    bool substPatr, percTransf;
    // The value held after reading, which may differ from what is written: -1 is kept but not
    // written, and 2.5 is read as 0. When both keys are present percTrans is the one used, even if
    // it is empty.
    int percTransfLido;
  } casos[] = {
      {"no section", "", tpIndAtivConcom::iacNaoInformado, "", false, false, 0},
      {"substitution not informed", "[infoSubstPatr]\nindSubstPatr=0\npercRedContrib=10\n",
       tpIndAtivConcom::iacNaoInformado, "", true, false, 0},
      {"empty code: no record", "[infoSubstPatr]\nindSubstPatr=\npercRedContrib=10\n",
       tpIndAtivConcom::iacNaoInformado, "", false, false, 0},
      {"no code: no record", "[infoSubstPatr]\npercRedContrib=10\n", tpIndAtivConcom::iacNaoInformado, "", false,
       false, 0},
      {"unknown code reads as not informed", "[infoSubstPatr]\nindSubstPatr=7\npercRedContrib=10\n",
       tpIndAtivConcom::iacNaoInformado, "", true, false, 0},
      {"full substitution without a percentage", "[infoSubstPatr]\nindSubstPatr=1\n",
       tpIndAtivConcom::iacNaoInformado,
       "<infoSubstPatr><indSubstPatr>1</indSubstPatr><percRedContrib>0.00</percRedContrib></infoSubstPatr>", true,
       false, 0},
      {"month factor decides", "[infoAtivConcom]\nfatorMes=0\nfator13=5\n", tpIndAtivConcom::iacNaoInformado, "",
       false, false, 0},
      {"month factor with a comma", "[infoAtivConcom]\nfatorMes=1,5\n", tpIndAtivConcom::iacNaoInformado,
       "<infoAtivConcom><fatorMes>1.50</fatorMes><fator13>0.00</fator13></infoAtivConcom>", false, false, 0},
      {"the caller's indicator forces the factors", "", tpIndAtivConcom::iacAtivConcom,
       "<infoAtivConcom><fatorMes>0.00</fatorMes><fator13>0.00</fator13></infoAtivConcom>", false, false, 0},
      {"another indicator does not", "", tpIndAtivConcom::iacOutra, "", false, false, 0},
      {"the shorter key wins", "[infoPercTransf11096]\npercTrans=2\npercTransf=3\n",
       tpIndAtivConcom::iacNaoInformado, "<infoPercTransf11096><percTransf>2</percTransf></infoPercTransf11096>", false,
       true, 2},
      {"zero percentage", "[infoPercTransf11096]\npercTransf=0\n", tpIndAtivConcom::iacNaoInformado, "", false, true,
       0},
      {"negative percentage", "[infoPercTransf11096]\npercTransf=-1\n", tpIndAtivConcom::iacNaoInformado, "", false,
       true, -1},
      {"not a whole number reads as 0", "[infoPercTransf11096]\npercTransf=2.5\n", tpIndAtivConcom::iacNaoInformado,
       "", false, true, 0},
      {"blank: no record", "[infoPercTransf11096]\npercTransf=  \n", tpIndAtivConcom::iacNaoInformado, "", false,
       false, 0},
      {"an empty shorter key hides the other", "[infoPercTransf11096]\npercTrans=\npercTransf=3\n",
       tpIndAtivConcom::iacNaoInformado, "", false, false, 0},
  };
  for (const auto& c : casos) {
    TEvtInfoComplPerLido e(&dono);
    // Assigned before the reading, so the case that forces the factors also shows that LerIni
    // leaves the indicator as the caller set it.
    e.indAtivConcom = c.indAtivConcom;
    const auto ini = CarregarIniEvento("[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\n"
                                       "nrInsc=06157250000116\n" +
                                       c.secoes);
    // LerIni only reads. It is called through the derived struct, and generation is a separate
    // step below, with no signing.
    e.LerIni(*ini);
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Grupos(e.XML()), c.esperado) << c.caso;
    EXPECT_EQ(e.infoSubstPatrInst(), c.substPatr) << c.caso;
    EXPECT_EQ(e.infoPercTransf11096Inst(), c.percTransf) << c.caso;
    // Guarded, because the value means something only where the section produced a record.
    if (c.percTransf) { EXPECT_EQ(e.infoPercTransf11096().percTransf, c.percTransfLido) << c.caso; }
    EXPECT_TRUE(e.infoAtivConcomInst()) << c.caso;
    // Leaving a group out must be silent: none of these cases may raise an alert.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.caso << e.Gerador().ListaDeAlertas().Text();
  }
}

TEST_F(eSocialS1280, PortOperatorSectionsAndTheirAlerts) {
  // The identification shared by all cases. It is complete, so any alert that turns up comes from
  // the operator sections.
  const std::string comum = "[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n";
  const std::string lot1 = std::string("<infoSubstPatrOpPort><codLotacao>") + kLotacao1 +
                           "</codLotacao></infoSubstPatrOpPort>";
  // codLotacao is the stop key here, and the section number has four digits. In the second case
  // 0002 has an operator number but an empty code, so the reading ends there and 0003 is not
  // reached, leaving 1 item.
  struct {
    const char* caso;
    std::string secoes;
    int itens;
    std::string esperado;
    std::string alertas;
  } casos[] = {
      {"a gap ends the list",
       std::string("[infoSubstPatrOpPort0001]\ncodLotacao=") + kLotacao1 + "\n[infoSubstPatrOpPort0003]\ncodLotacao=" +
           kLotacao2 + "\n",
       1, lot1, ""},
      {"an empty code ends the list",
       std::string("[infoSubstPatrOpPort0001]\ncodLotacao=") + kLotacao1 +
           "\n[infoSubstPatrOpPort0002]\ncodLotacao=\ncnpjOpPortuario=1\n[infoSubstPatrOpPort0003]\ncodLotacao=" +
           kLotacao2 + "\n",
       1, lot1, ""},
      {"four digits, not three", std::string("[infoSubstPatrOpPort001]\ncodLotacao=") + kLotacao1 + "\n", 0, "", ""},
      {"a short code is written with its alert", "[infoSubstPatrOpPort0001]\ncodLotacao=LOT-01\n", 1,
       "<infoSubstPatrOpPort><codLotacao>LOT-01</codLotacao></infoSubstPatrOpPort>",
       "codLotacao: Tamanho menor que o mínimo permitido [LOT-01]"},
  };
  for (const auto& c : casos) {
    TEvtInfoComplPerLido e(&dono);
    e.LerIni(*CarregarIniEvento(comum + c.secoes));
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    // With no valid section the list itself is not made, which is different from an empty list.
    EXPECT_EQ(e.infoSubstPatrOpPortInst(), c.itens > 0) << c.caso;
    // Count() is asked only when items are expected, since calling the accessor could create the
    // list.
    if (c.itens > 0) { EXPECT_EQ(e.infoSubstPatrOpPort().Count(), c.itens) << c.caso; }
    EXPECT_EQ(Grupos(e.XML()), c.esperado) << c.caso;
    // Trim takes off the line break that ends the alert text, so the table can hold the bare
    // message.
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()), c.alertas) << c.caso;
  }
}

// Uses TEST with a suite name of its own, because GoogleTest does not allow TEST and TEST_F in one
// suite. The fixture's owner is replaced by one whose alerts also carry the description.
TEST(eSocialS1280Limite, OverNineThousandNineHundredNinetyNineOperatorsAllWrittenWithOneAlert) {
  for (int n : {9999, 10000}) {
    // Owner and list are new for each size, so the 9999 items of the first pass do not count in
    // the second. The list points to the owner, so the owner is declared first and destroyed last.
    teste::TDonoComDescricao dono;
    TS1280Collection lista{&dono};
    TEvtInfoComplPer& e = lista.New().EvtInfoComplPer();
    e.ideEmpregador.nrInsc = "06157250000116";
    e.ideEvento.perApur = "2024-05";
    e.ideEvento.verProc = "1";
    // Calling the accessor on an event that was never read creates the list. The same code is used
    // for all items: repeated codes raise no alert, and a long one avoids the size alert.
    for (int i = 0; i < n; ++i) e.infoSubstPatrOpPort().New().codLotacao = kLotacao1;
    ASSERT_TRUE(e.GerarXML());
    // The limit does not cut the list: with 10000 items all 10000 are written, and the excess
    // shows only as a single alert.
    EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoSubstPatrOpPort>"), static_cast<size_t>(n));
    EXPECT_EQ(vero::rtl::Trim(e.Gerador().ListaDeAlertas().Text()),
              n > 9999 ? "infoSubstPatrOpPort|Lista de Operadores Portuarios|"
                         "Número de ocorrências maior que o máximo permitido - Máximo 9999"
                       : "")
        << n;
  }
}

TEST_F(eSocialS1280, EventFilledByHandWithoutItsGroups) {
  TEvtInfoComplPer& e = lista.New().EvtInfoComplPer();
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.verProc = "1";
  // Not rectifying: the receipt stays out.
  e.ideEvento.nrRecibo = "1.2.0000000000000000009";
  // Here the indicator has no effect. The factors' record is made by reading an INI, and this
  // event was filled by hand, so there is nothing to write. The table above has the same indicator
  // with a reading, and there the group appears.
  e.indAtivConcom = tpIndAtivConcom::iacAtivConcom;
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</evtInfoComplPer>"),
            "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-05</perApur>"
            "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento><ideEmpregador>"
            "<tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador></evtInfoComplPer>");
  // Writing made none of them.
  EXPECT_FALSE(e.infoSubstPatrInst());
  // The writer has to ask whether a record exists before using it; going through a creating
  // accessor would change the event merely by generating it.
  EXPECT_FALSE(e.infoAtivConcomInst());
  EXPECT_FALSE(e.infoSubstPatrOpPortInst());
  EXPECT_FALSE(e.infoPercTransf11096Inst());
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
}

TEST_F(eSocialS1280, GenerationErrorNamesTheId) {
  TEvtInfoComplPer& e = lista.New().EvtInfoComplPer();
  e.Id = kIdFixo;
  // 7 is outside the enumeration, so converting it to text fails. This event does write
  // indApuracao, so the bad value is met during generation, when the Id is already set.
  e.ideEvento.indApuracao = static_cast<tpIndApuracao>(7);
  teste::ConferirErroComId(e, kIdFixo);
}

TEST_F(eSocialS1280, IniErrorsReachTheCaller) {
  // The first two texts are compared in full. The third case leaves its text open and only
  // requires that the bad factor is refused.
  const std::vector<teste::TFalhaIni> falhas = {  // an empty error: any conversion error
      {"", "String INI informada não é válida."},
      {"/nao/existe/s1280.ini", "Arquivo: /nao/existe/s1280.ini não encontrado."},
      {"[ideEvento]\nperApur=2024-05\n[infoAtivConcom]\nfatorMes=muito\n", ""},
  };
  // The lambda makes a new event per call, so a failed reading leaves nothing behind for the next
  // case.
  teste::ConferirFalhasIni([&]() -> TEvtInfoComplPer& { return lista.New().EvtInfoComplPer(); }, falhas);
}

}  // namespace
