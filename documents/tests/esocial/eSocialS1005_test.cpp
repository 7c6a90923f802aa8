// The establishments event: INI text in, signed XML out, judged by xmllint
// against the layout's schema and by xmlsec1; the operations and the
// conditions between the establishment's groups as case tables.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/esocial/eSocialS1005.h"
#include "documents/tests/esocial/eSocialFixturasTabela.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1005;

using teste::Entre;

// The event's own section, then the registration the schema judge also uses.
const std::string kIniCompleto = std::string(R"([evtTabEstab]
Id=ID1061572500000002024010112000000001
Sequencial=1
ModoLancamento=inclusao
)") + teste::kS1005Maximo;

// Tests append their own sections to this text, so it has to end with a line break to keep the
// first added header on its own line.
const char* const kIniMinimo = teste::kS1005Minimo;

// The apprentice group exists after any INI input, so it is written empty.
const char* const kDadosMinimos =
    "<dadosEstab><cnaePrep>4751201</cnaePrep><infoTrab><infoApr></infoApr></infoTrab></dadosEstab>";

// Takes the event's element name and the path of its schema; calling it on a signed XML returns an
// empty text when the event passes.
const teste::TJuiz Julgar{"evtTabEstab", "v_S_01_03_00/evtTabEstab-v_S_01_03_00.xsd"};

using eSocialS1005 = teste::TTesteTabela<TS1005Collection>;

// Takes the fullest registration through the INI reader, the writer, the signature and the schema.
// Every optional group appears in the expected text, which makes this the reference for element
// order.
TEST_F(eSocialS1005, FullIniGivesSignedEventValidAgainstItsSchema) {
  TEvtTabEstab& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1005, [](auto& i) -> auto& { return i.EvtTabEstab(); });
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));

  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  // One long search string instead of separate ones, because it also proves that nothing stands
  // between the event's Id, its identification groups and <infoEstab>.
  EXPECT_NE(e.XML().find("<evtTabEstab Id=\"ID1061572500000002024010112000000001\"><ideEvento><tpAmb>2</tpAmb>"
                         "<procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1"
                         "</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador><infoEstab>"),
            std::string::npos)
      << e.XML();
  // The establishment keeps all fourteen digits of its nrInsc, unlike the employer above, who is
  // written with eight. The two infoEntEduc items keep their order in the list.
  EXPECT_EQ(Entre(e.XML(), "<infoEstab>", "</infoEstab>"),
            "<infoEstab><inclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
            "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideEstab><dadosEstab>"
            "<cnaePrep>4751201</cnaePrep><cnpjResp>11222333000181</cnpjResp><aliqGilrat><aliqRat>2</aliqRat>"
            "<fap>1.2345</fap><procAdmJudRat><tpProc>2</tpProc><nrProc>12345678901234567</nrProc>"
            "<codSusp>12</codSusp></procAdmJudRat><procAdmJudFap><tpProc>4</tpProc><nrProc>1234567890123456"
            "</nrProc><codSusp>3</codSusp></procAdmJudFap></aliqGilrat><infoCaepf><tpCaepf>2</tpCaepf>"
            "</infoCaepf><infoObra><indSubstPatrObra>1</indSubstPatrObra></infoObra><infoTrab><infoApr>"
            "<nrProcJud>12345678901234567890</nrProcJud><infoEntEduc><nrInsc>11222333000181</nrInsc>"
            "</infoEntEduc><infoEntEduc><nrInsc>44555666000172</nrInsc></infoEntEduc></infoApr><infoPCD>"
            "<nrProcJud>09876543210987654321</nrProcJud></infoPCD></infoTrab></dadosEstab></inclusao>"
            "</infoEstab>");
  teste::ConferirAssinado(e, Julgar);
}

TEST_F(eSocialS1005, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s1005", kIniMinimo);
  TEvtTabEstab& e = lista.New().EvtTabEstab();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // The first 17 characters are "ID", the type 1 and the employer's digits filled with zeros to
  // fourteen. The rest is left out of the comparison.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(Entre(e.XML(), "<infoEstab>", "</infoEstab>"),
            std::string("<infoEstab><inclusao><ideEstab><tpInsc>1</tpInsc><nrInsc>06157250000116</nrInsc>"
                        "<iniValid>2024-01</iniValid></ideEstab>") +
                kDadosMinimos + "</inclusao></infoEstab>");
  const TDadosEstab& d = e.infoEstab.dadosEstab();
  // Reading an INI creates both worker groups even without their sections. The writer treats them
  // differently: infoApr appears as an empty element, while infoPCD without a process number is
  // left out.
  EXPECT_TRUE(d.infoTrab.infoAprInst());
  EXPECT_TRUE(d.infoTrab.infoPCDInst());
  // Unlike the worker groups, these parts are created only when their section holds its test key.
  EXPECT_FALSE(d.infoCaepfInst());
  EXPECT_FALSE(d.infoObraInst());
  EXPECT_FALSE(d.aliqGilrat.procAdmJudRatInst());
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

// Checks that each operation wraps the same identification in its own element and adds only the
// groups that belong to it.
TEST_F(eSocialS1005, OperationsShapeTheInformationGroup) {
  // The identification is expected unchanged in every operation, here with type 3 and a
  // twelve-digit number, so the writer must not cut or fill it.
  const std::string ide =
      "<ideEstab><tpInsc>3</tpInsc><nrInsc>061572500001</nrInsc><iniValid>2024-01</iniValid>"
      "<fimValid>2024-12</fimValid></ideEstab>";
  // Must describe the same establishment as the XML above; a change to one needs the same change
  // to the other.
  const std::string comum =
      "[ideEvento]\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n"
      "[ideEstab]\ntpInsc=3\nnrInsc=061572500001\niniValid=2024-01\nfimValid=2024-12\n"
      "[dadosEstab]\ncnaePrep=4751201\n";
  const teste::TCasoOperacao casos[] = {
      {"inclusao", "", "<inclusao>" + ide + kDadosMinimos + "</inclusao>"},
      {"alteracao", "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + kDadosMinimos +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>"},
      // Without a start month the new validity is left out.
      {"alteracao", "[novaValidade]\nfimValid=2025-06\n", "<alteracao>" + ide + kDadosMinimos + "</alteracao>"},
      // An exclusion holds the identification alone and reads no data.
      {"exclusao", "[novaValidade]\niniValid=2025-01\n[infoCaepf]\ntpCaepf=1\n",
       "<exclusao>" + ide + "</exclusao>"},
  };
  // Gives the shared helper this event's section and group names, its accessor, loader and judge,
  // and a check of the model after each operation.
  teste::ConferirOperacoes(casos, {"evtTabEstab", comum, "infoEstab"},
                           [&]() -> auto& { return lista.New().EvtTabEstab(); }, teste::LerIni, Julgar,
                           [](const TEvtTabEstab& e, const auto& c) {
                             const bool exclusao = std::string(c.modo) == "exclusao";
                             EXPECT_EQ(e.infoEstab.dadosEstabInst(), !exclusao) << c.modo;
                             // True for both alteration rows: without a start month the group
                             // still exists in the model and is left out only when the XML is
                             // written.
                             EXPECT_EQ(e.infoEstab.novaValidadeInst(), std::string(c.modo) == "alteracao") << c.modo;
                           });
}

// Adds sections to the minimal INI and compares the data group. Many rows expect the minimal text
// itself, which shows that the added section had no visible effect.
TEST_F(eSocialS1005, IniSectionsDecideTheOptionalGroups) {
  struct {
    const char* caso;
    const char* extra;
    // Numbers are compared in their written form: fap=0.98 must come out as 0.9800, with four
    // decimal places. The last row repeats [dadosEstab] with an empty cnpjResp and still expects
    // cnaePrep, so the repeated section must not hide the first one.
    const char* esperado;
  } casos[] = {
      // A first value creates the group but writes nothing; so does an
      // unknown code, which reads as the first value.
      {"first values", "[infoCaepf]\ntpCaepf=0\n[infoObra]\nindSubstPatrObra=0\n", kDadosMinimos},
      {"unknown code", "[infoCaepf]\ntpCaepf=7\n", kDadosMinimos},
      {"CAEPF and works", "[infoCaepf]\ntpCaepf=3\n[infoObra]\nindSubstPatrObra=2\n",
       "<dadosEstab><cnaePrep>4751201</cnaePrep><infoCaepf><tpCaepf>3</tpCaepf></infoCaepf><infoObra>"
       "<indSubstPatrObra>2</indSubstPatrObra></infoObra><infoTrab><infoApr></infoApr></infoTrab></dadosEstab>"},
      // A process section is read only with its process type.
      {"process without type", "[procAdmJudRat]\nnrProc=12345678901234567\n", kDadosMinimos},
      {"FAP alone", "[aliqGilrat]\nfap=0.98\n",
       "<dadosEstab><cnaePrep>4751201</cnaePrep><aliqGilrat><fap>0.9800</fap></aliqGilrat><infoTrab><infoApr>"
       "</infoApr></infoTrab></dadosEstab>"},
      {"RAT process", "[aliqGilrat]\naliqRat=3\n[procAdmJudRat]\ntpProc=1\nnrProc=12345678901234567\ncodSusp=5\n",
       "<dadosEstab><cnaePrep>4751201</cnaePrep><aliqGilrat><aliqRat>3</aliqRat><procAdmJudRat><tpProc>1</tpProc>"
       "<nrProc>12345678901234567</nrProc><codSusp>5</codSusp></procAdmJudRat></aliqGilrat><infoTrab><infoApr></infoApr></infoTrab>"
       "</dadosEstab>"},
      // The list stops at the first missing number.
      {"gap in the list", "[infoEntEduc01]\nnrInsc=11222333000181\n[infoEntEduc03]\nnrInsc=44555666000172\n",
       "<dadosEstab><cnaePrep>4751201</cnaePrep><infoTrab><infoApr><infoEntEduc><nrInsc>11222333000181</nrInsc>"
       "</infoEntEduc></infoApr></infoTrab></dadosEstab>"},
      {"disability alone", "[infoPCD]\nnrProcJud=09876543210987654321\n",
       "<dadosEstab><cnaePrep>4751201</cnaePrep><infoTrab><infoApr></infoApr><infoPCD><nrProcJud>"
       "09876543210987654321</nrProcJud></infoPCD></infoTrab></dadosEstab>"},
      {"empty responsible CNPJ", "[dadosEstab]\ncnpjResp=\n", kDadosMinimos},
  };
  for (const auto& c : casos) {
    TEvtTabEstab& e = lista.New().EvtTabEstab();
    ASSERT_TRUE(e.LerArqIni(std::string(kIniMinimo) + c.extra)) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<dadosEstab>", "</dadosEstab>"), c.esperado) << c.caso;
    // Every row is also judged against the schema, so the empty <infoApr> that most of them
    // contain has to be acceptable to the layout.
    EXPECT_EQ(Julgar(e.XMLAssinado), "") << c.caso;
  }
  // The XML of this input equals the minimal one, so it cannot show whether the group was created.
  // Asking the model settles it.
  TEvtTabEstab& zero = lista.New().EvtTabEstab();
  ASSERT_TRUE(zero.LerArqIni(std::string(kIniMinimo) + "[infoCaepf]\ntpCaepf=0\n"));
  EXPECT_TRUE(zero.infoEstab.dadosEstab().infoCaepfInst());
}

// Fills the model without an INI, so no worker group exists beforehand. That is why the untouched
// model has no <infoTrab>, while the minimal INI gives one with an empty infoApr.
TEST_F(eSocialS1005, ModelGroupsAndListBound) {
  struct {
    const char* caso;
    std::function<void(TDadosEstab&)> ajuste;
    const char* esperado;
  } casos[] = {
      {"untouched model", [](TDadosEstab&) {}, "<dadosEstab><cnaePrep>4751201</cnaePrep></dadosEstab>"},
      // A disability group without its process number writes no worker group.
      {"empty disability group", [](TDadosEstab& d) { d.infoTrab.infoPCD(); },
       "<dadosEstab><cnaePrep>4751201</cnaePrep></dadosEstab>"},
      {"disability without apprentices",
       [](TDadosEstab& d) { d.infoTrab.infoPCD().nrProcJud = "09876543210987654321"; },
       "<dadosEstab><cnaePrep>4751201</cnaePrep><infoTrab><infoPCD><nrProcJud>09876543210987654321</nrProcJud>"
       "</infoPCD></infoTrab></dadosEstab>"},
  };
  for (const auto& c : casos) {
    TEvtTabEstab& e = lista.New().EvtTabEstab();
    e.ideEvento.verProc = "1";
    e.ideEmpregador.nrInsc = "06157250000116";
    e.infoEstab.ideEstab.nrInsc = "06157250000116";
    e.infoEstab.ideEstab.iniValid = "2024-01";
    // Calling dadosEstab() creates the group even for the case whose adjustment does nothing, and
    // cnaePrep is set afterwards so that every case has its mandatory field.
    c.ajuste(e.infoEstab.dadosEstab());
    e.infoEstab.dadosEstab().cnaePrep = "4751201";
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<dadosEstab>", "</dadosEstab>"), c.esperado) << c.caso;
    // Leaving out an empty group must be silent: a missing process number in an unused disability
    // group is not an error.
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << c.caso;
  }

  // Past the bound every item is written and the alert names the list.
  TEvtTabEstab& e = lista.New().EvtTabEstab();
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  e.infoEstab.ideEstab.nrInsc = "06157250000116";
  e.infoEstab.ideEstab.iniValid = "2024-01";
  e.infoEstab.dadosEstab().cnaePrep = "4751201";
  // The chain creates each lazy part on the way, including infoApr, so the reference points into
  // the event and the items added below are the ones written.
  TInfoEntEducCollection& entidades = e.infoEstab.dadosEstab().infoTrab.infoApr().infoEntEduc;
  // A hundred items are one more than the permitted 99, the smallest list that goes past the
  // bound.
  for (int i = 0; i < 100; ++i) entidades.New().nrInsc = "11222333000181";
  // Index 99 is the hundredth item, and both accessors must return the same object, not a copy.
  EXPECT_EQ(&entidades.GetItem(99), &entidades.Items(99));
  // Going past the bound gives an alert and not a failure, so generation still returns true.
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoEntEduc>"), 100u);
  // Comparing the whole text shows that there is a single alert for the list, not one per surplus
  // item, and that the line ends with CR LF.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(),
            "infoEntEduc: Número de ocorrências maior que o máximo permitido - Máximo 99\r\n");
}

TEST_F(eSocialS1005, IniErrorsPassThrough) {
  TEvtTabEstab& e = lista.New().EvtTabEstab();
  // The event must pass on the loader's error for a missing file, with the path unchanged in the
  // message.
  teste::ConferirIniAusente(e, "/nao/existe/s1005.ini", "Arquivo: /nao/existe/s1005.ini não encontrado.");
}

}  // namespace
