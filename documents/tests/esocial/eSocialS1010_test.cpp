// The pay-items event: INI text in, signed XML out, judged by xmllint
// against the layout's schema and by xmlsec1; the operations, the version
// windows and the conditions of the incidence codes as case tables; the
// reading of a loaded XML back into the model.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/esocial/eSocialS1010.h"
#include "documents/tests/esocial/eSocialFixturasTabela.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1010;

using teste::Entre;

// Complete input for the signed-event test. The second CP process leaves out extDecisao, which is
// expected in the XML as 1, and the FGTS process carries a codSusp that must not show up there.
// The process sections are numbered from 01, and each number becomes one element of its list, in
// the same order.
const char* const kIniCompleto = R"([evtTabRubrica]
Id=ID1061572500000002024010112000000001
Sequencial=1
ModoLancamento=inclusao

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideRubrica]
codRubr=SAL-BASE
ideTabRubr=TAB01
iniValid=2024-01
fimValid=2024-12

[dadosRubrica]
dscRubr=Salario base
natRubr=1000
tpRubr=1
codIncCP=11
codIncIRRF=11
codIncFGTS=11
codIncCPRP=11
codIncPisPasep=11
tetoRemun=S
observacao=Conforme convencao

[ideProcessoCP01]
tpProc=2
nrProc=12345678901234567
extDecisao=2
codSusp=101

[ideProcessoCP02]
tpProc=1
nrProc=12345678901234567890
codSusp=102

[ideProcessoIRRF01]
nrProc=11111111111111111111
codSusp=201

[ideProcessoFGTS01]
nrProc=22222222222222222222
codSusp=301

[ideProcessoPisPasep01]
nrProc=33333333333333333333
codSusp=401
)";

// Shared input of four tests. Some append sections to it, one puts an [evtTabRubrica] section in
// front of it, and their expected XML spells out its values (R1, T1, 2024-01, Horas extras, 1003),
// so changing the text means changing those strings too.
const char* const kIniMinimo = teste::kS1010Minimo;

// Takes a signed XML and is expected to give back an empty text when it accepts the event. It is
// bound to the S-1.3 schema, so the table that generates older layout versions compares text and
// does not call it.
const teste::TJuiz Julgar{"evtTabRubrica", "v_S_01_03_00/evtTabRubrica-v_S_01_03_00.xsd"};

// The base fixture supplies lista, which creates the events, and dono, whose configuration holds
// the layout version used for generating.
struct eSocialS1010 : teste::TTesteTabela<TS1010Collection, teste::TDonoComDescricao> {

  // An event with the required fields of an inclusion, filled through the model.
  TEvtTabRubrica& NovoEvento() {
    // The incidence codes and the item type stay at the model's defaults, which the version table
    // then expects as tpRubr 1, codIncCP 00, codIncIRRF 0 and codIncFGTS 00. Calling
    // dadosRubrica() creates the group, so an event built here has its data group from the start.
    TEvtTabRubrica& e = lista.New().EvtTabRubrica();
    e.ideEvento.verProc = "1";
    e.ideEmpregador.nrInsc = "06157250000116";
    e.infoRubrica.ideRubrica = {"R1", "T1", "2024-01", ""};
    e.infoRubrica.dadosRubrica().dscRubr = "Ferias";
    e.infoRubrica.dadosRubrica().natRubr = 1020;
    return e;
  }
};

// One LerArqIni call does the whole path: it fills the model, generates the XML and signs it. That
// is why XML(), the model and XMLAssinado can all be checked afterwards without another call.
TEST_F(eSocialS1010, FullIniGivesSignedEventValidAgainstItsSchema) {
  // The accessor needs its explicit reference return type. A plain auto would drop the reference,
  // and the test would not be working on the event held by the list.
  TEvtTabRubrica& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1010, [](auto& i) -> auto& { return i.EvtTabRubrica(); });
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));

  // An Id given in the INI is kept as it stands; the minimal test covers the one that is built
  // when the key is missing.
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  // The employer's 14-digit registration 06157250000116 is cut to its first eight digits,
  // 06157250. The environment tpAmb is not a key of this INI text, yet it must still be written,
  // ahead of procEmi.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // The FGTS process has no suspension code in the INI layout.
  EXPECT_EQ(Entre(e.XML(), "<infoRubrica>", "</infoRubrica>"),
            "<infoRubrica><inclusao><ideRubrica><codRubr>SAL-BASE</codRubr><ideTabRubr>TAB01</ideTabRubr>"
            "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideRubrica><dadosRubrica>"
            "<dscRubr>Salario base</dscRubr><natRubr>1000</natRubr><tpRubr>1</tpRubr><codIncCP>11</codIncCP>"
            "<codIncIRRF>11</codIncIRRF><codIncFGTS>11</codIncFGTS><codIncCPRP>11</codIncCPRP>"
            "<codIncPisPasep>11</codIncPisPasep><tetoRemun>S</tetoRemun><observacao>Conforme convencao</observacao>"
            "<ideProcessoCP><tpProc>2</tpProc><nrProc>12345678901234567</nrProc><extDecisao>2</extDecisao>"
            "<codSusp>101</codSusp></ideProcessoCP><ideProcessoCP><tpProc>1</tpProc>"
            "<nrProc>12345678901234567890</nrProc><extDecisao>1</extDecisao><codSusp>102</codSusp></ideProcessoCP>"
            "<ideProcessoIRRF><nrProc>11111111111111111111</nrProc><codSusp>201</codSusp></ideProcessoIRRF>"
            "<ideProcessoFGTS><nrProc>22222222222222222222</nrProc></ideProcessoFGTS><ideProcessoPisPasep>"
            "<nrProc>33333333333333333333</nrProc><codSusp>401</codSusp></ideProcessoPisPasep></dadosRubrica>"
            "</inclusao></infoRubrica>");
  // A complete event must raise no alert. The alert text is streamed so that a failure shows which
  // field complained.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  const TDadosRubrica& d = e.infoRubrica.dadosRubrica();
  EXPECT_EQ(d.ideProcessoCP().Count(), 2);
  // The INI says codSusp=301, so an empty value in the model shows that the code is left behind
  // while reading and not while writing. The version table sets the same field through the model
  // and does get it in the XML.
  EXPECT_EQ(d.ideProcessoFGTS().Items(0).codSusp, "");
  // Checked before the judge, so a text that was never signed stops the test here with a plain
  // cause.
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

TEST_F(eSocialS1010, MinimalIniFileTakesTheDefaults) {
  // Here LerArqIni receives a path, while other tests hand it the INI text itself; both forms go
  // through the same method. The object is a named local, so it outlives the call that reads the
  // file.
  const teste::TArquivoIni arquivo("s1010", kIniMinimo);
  TEvtTabRubrica& e = lista.New().EvtTabRubrica();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // The 17 characters are "ID", the registration type 1 and the eight-digit registration filled
  // with zeros to 14 places. What follows is generated, so the test does not compare it.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  // codIncIRRF "09" is written as the number 9; no own-regime code; the
  // PIS/PASEP code "00" from S-1.3 on.
  EXPECT_EQ(Entre(e.XML(), "<infoRubrica>", "</infoRubrica>"),
            "<infoRubrica><inclusao><ideRubrica><codRubr>R1</codRubr><ideTabRubr>T1</ideTabRubr>"
            "<iniValid>2024-01</iniValid></ideRubrica><dadosRubrica><dscRubr>Horas extras</dscRubr>"
            "<natRubr>1003</natRubr><tpRubr>1</tpRubr><codIncCP>00</codIncCP><codIncIRRF>9</codIncIRRF>"
            "<codIncFGTS>00</codIncFGTS><codIncPisPasep>00</codIncPisPasep></dadosRubrica></inclusao>"
            "</infoRubrica>");
  const TDadosRubrica& d = e.infoRubrica.dadosRubrica();
  // A missing own-regime code has to become the none value. If it fell back to the first code of
  // the table, the XML would gain a codIncCPRP element that nobody asked for.
  EXPECT_EQ(d.codIncCPRP, tpCodIncCPRP::cicpNenhum);
  EXPECT_EQ(d.tetoRemun, tpSimNaoFacultativo::snfNada);
  // The Inst methods ask whether a list exists without creating it. Calling the plain getter here
  // would create the list and hide the answer. The checks come after generation, so they also show
  // that the writer did not create the lists.
  EXPECT_FALSE(d.ideProcessoCPInst());
  EXPECT_FALSE(d.ideProcessoIRRFInst());
  EXPECT_FALSE(d.ideProcessoFGTSInst());
  EXPECT_FALSE(d.ideProcessoPisPasepInst());
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

TEST_F(eSocialS1010, OperationsShapeTheInformationGroup) {
  // The process section is part of the common text so that an exclusion has data to ignore: its
  // expected XML holds the identification alone.
  const std::string comum = std::string(kIniMinimo) + "[ideProcessoIRRF01]\nnrProc=11111111111111111111\ncodSusp=7\n";
  const std::string dados =
      "<dadosRubrica><dscRubr>Horas extras</dscRubr><natRubr>1003</natRubr><tpRubr>1</tpRubr>"
      "<codIncCP>00</codIncCP><codIncIRRF>9</codIncIRRF><codIncFGTS>00</codIncFGTS>"
      "<codIncPisPasep>00</codIncPisPasep><ideProcessoIRRF><nrProc>11111111111111111111</nrProc>"
      "<codSusp>7</codSusp></ideProcessoIRRF></dadosRubrica>";
  const std::string ide =
      "<ideRubrica><codRubr>R1</codRubr><ideTabRubr>T1</ideTabRubr><iniValid>2024-01</iniValid></ideRubrica>";
  // Each row gives the operation, the extra INI sections and the expected group. The inclusion and
  // exclusion rows also carry a [novaValidade] with a valid start month, to show that it is taken
  // for an alteration and for neither of the others.
  const teste::TCasoOperacao casos[] = {
      {"inclusao", "[novaValidade]\niniValid=2025-01\n", "<inclusao>" + ide + dados + "</inclusao>"},
      {"alteracao", "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>"},
      // Without a start month the new validity is left out.
      {"alteracao", "[novaValidade]\nfimValid=2025-06\n", "<alteracao>" + ide + dados + "</alteracao>"},
      {"exclusao", "[novaValidade]\niniValid=2025-01\n", "<exclusao>" + ide + "</exclusao>"},
  };
  // The accessor makes a new event when called, so no row has to start from the groups of another
  // one. The last lambda looks at the model, which the expected XML alone cannot describe.
  teste::ConferirOperacoes(
      casos, {"evtTabRubrica", comum, "infoRubrica"}, [&]() -> auto& { return lista.New().EvtTabRubrica(); },
      teste::LerIni, Julgar, [](const TEvtTabRubrica& e, const auto& c) {
        // An exclusion reads nothing past the item's identification.
        EXPECT_EQ(e.infoRubrica.dadosRubricaInst(), std::string(c.modo) != "exclusao") << c.modo;
        // True for both alteration rows, including the one without a start month. There the group
        // exists in the model with just its end month, and it is the writer that leaves it out.
        EXPECT_EQ(e.infoRubrica.novaValidadeInst(), std::string(c.modo) == "alteracao") << c.modo;
      });
}

TEST_F(eSocialS1010, IncidenceCodesFollowVersionAndNone) {
  // Fills every field that depends on the version with a value worth writing. The same model is
  // generated under three versions, so a difference in the XML comes from the version and not from
  // the data.
  const auto todos = [](TEvtTabRubrica& e) {
    TDadosRubrica& d = e.infoRubrica.dadosRubrica();
    d.codIncCPRP = tpCodIncCPRP::cicpBasedeCalculodeContribuicoesDevidasaoRPPSRegimeMilitar;
    d.codIncPisPasep = tpCodIncPISPASEP::ciPISPASEPBasedeCalculodoMensal;
    d.tetoRemun = tpSimNaoFacultativo::snfNao;
    // An empty suspension code leaves out the codSusp element, while the FGTS process below, with
    // "5", must write it.
    d.ideProcessoIRRF().New() = {"11111111111111111111", ""};
    d.ideProcessoFGTS().New() = {"22222222222222222222", "5"};
    d.ideProcessoPisPasep().New() = {"33333333333333333333", "9"};
  };
  const std::string inicio =
      "<dadosRubrica><dscRubr>Ferias</dscRubr><natRubr>1020</natRubr><tpRubr>1</tpRubr><codIncCP>00</codIncCP>";
  // Expected in each of the three version rows: the income-tax and FGTS lists do not depend on the
  // version, unlike the PIS/PASEP list, which appears from S-1.3.
  const std::string irrfFgts =
      "<ideProcessoIRRF><nrProc>11111111111111111111</nrProc></ideProcessoIRRF>"
      "<ideProcessoFGTS><nrProc>22222222222222222222</nrProc><codSusp>5</codSusp></ideProcessoFGTS>";
  struct {
    const char* caso;
    TVersaoeSocial versao;
    std::function<void(TEvtTabRubrica&)> ajuste;
    std::string esperado;
  } casos[] = {
      {"2.5: none of the later codes", TVersaoeSocial::ve02_05_00, todos,
       inicio + "<codIncIRRF>0</codIncIRRF><codIncFGTS>00</codIncFGTS>" + irrfFgts + "</dadosRubrica>"},
      {"S-1.2: no PIS/PASEP", TVersaoeSocial::veS01_02_00, todos,
       inicio + "<codIncIRRF>0</codIncIRRF><codIncFGTS>00</codIncFGTS><codIncCPRP>11</codIncCPRP>"
                "<tetoRemun>N</tetoRemun>" +
           irrfFgts + "</dadosRubrica>"},
      {"S-1.3: all", TVersaoeSocial::veS01_03_00, todos,
       inicio + "<codIncIRRF>0</codIncIRRF><codIncFGTS>00</codIncFGTS><codIncCPRP>11</codIncCPRP>"
                "<codIncPisPasep>11</codIncPisPasep><tetoRemun>N</tetoRemun>" +
           irrfFgts +
           "<ideProcessoPisPasep><nrProc>33333333333333333333</nrProc><codSusp>9</codSusp>"
           "</ideProcessoPisPasep></dadosRubrica>"},
      {"S-1.3: the none values", TVersaoeSocial::veS01_03_00,
       [](TEvtTabRubrica& e) {
         TDadosRubrica& d = e.infoRubrica.dadosRubrica();
         // The explicit none value drops codIncPisPasep from the XML. Leaving the field alone
         // would not do that, because its default is written as 00 under S-1.3.
         d.codIncPisPasep = tpCodIncPISPASEP::ciPISPASEPNenhum;
         d.codIncIRRF = tpCodIncIRRF::ciiOutrasVerbasNaoConsideradas;
         d.codIncFGTS = tpCodIncFGTS::cdfIncidenciadecisaoJudicial;
       },
       inicio + "<codIncIRRF>9</codIncIRRF><codIncFGTS>93</codIncFGTS></dadosRubrica>"},
      {"four-digit income-tax code", TVersaoeSocial::veS01_03_00,
       [](TEvtTabRubrica& e) {
         TDadosRubrica& d = e.infoRubrica.dadosRubrica();
         // Written with its four digits, 9083, whereas the code "09" of the previous row loses its
         // leading zero and becomes 9.
         d.codIncIRRF = tpCodIncIRRF::ciiCompensacaoJudicialAnosAnteriores;
         d.tpRubr = tpTpRubr::trInformativaDedutora;
         d.codIncCP = tpCodIncCP::cicIncidExclusivaEmpregadorSalMaternidade13oSalario;
       },
       "<dadosRubrica><dscRubr>Ferias</dscRubr><natRubr>1020</natRubr><tpRubr>4</tpRubr><codIncCP>98</codIncCP>"
       "<codIncIRRF>9083</codIncIRRF><codIncFGTS>00</codIncFGTS><codIncPisPasep>00</codIncPisPasep>"
       "</dadosRubrica>"},
  };
  for (const auto& c : casos) {
    // The version is set before the event is made and generated, because the writer depends on it
    // to decide which elements to include. The fixture's configuration keeps the last value, so
    // every row sets its own.
    dono.conf.VersaoDF = c.versao;
    TEvtTabRubrica& e = NovoEvento();
    // Runs after NovoEvento, so a row can override the required fields as well as add to them.
    c.ajuste(e);
    ASSERT_TRUE(e.GerarXML()) << c.caso;
    EXPECT_EQ(Entre(e.XML(), "<dadosRubrica>", "</dadosRubrica>"), c.esperado) << c.caso;
  }
}

TEST_F(eSocialS1010, ListsPastTheirBoundAreWrittenWholeWithAnAlert) {
  TEvtTabRubrica& e = NovoEvento();
  TDadosRubrica& d = e.infoRubrica.dadosRubrica();
  // One item more than the 99 the layout allows, the smallest count that must raise the alert for
  // each list.
  for (int i = 0; i < 100; ++i) {
    d.ideProcessoCP().New().nrProc = "12345678901234567";
    d.ideProcessoIRRF().New().nrProc = "11111111111111111111";
    d.ideProcessoFGTS().New().nrProc = "22222222222222222222";
    d.ideProcessoPisPasep().New().nrProc = "33333333333333333333";
  }
  // Going past the bound is an alert and not a failure: the call still returns true, and the text
  // must hold all 100 elements and not just the first 99.
  ASSERT_TRUE(e.GerarXML());
  for (const char* tag : {"<ideProcessoCP>", "<ideProcessoIRRF>", "<ideProcessoFGTS>", "<ideProcessoPisPasep>"})
    EXPECT_EQ(teste::Ocorrencias(e.XML(), tag), 100u) << tag;
  const std::string alertas = e.Gerador().ListaDeAlertas().Text();
  // Each alert is searched for as a fragment of the whole text, so the order of the alerts and
  // whatever surrounds them do not matter.
  for (const char* alerta :
       {"ideProcessoCP|Lista de Processos|Número de ocorrências maior que o máximo permitido - Máximo 99",
        "ideProcessoIRRF|Lista de Processos: ideProcessoIRRF|Número de ocorrências maior que o máximo permitido - "
        "Máximo 99",
        "ideProcessoFGTS|Lista de Processos: ideProcessoFGTS|Número de ocorrências maior que o máximo permitido - "
        "Máximo 99",
        "ideProcessoPisPasep|Lista de Processos|Número de ocorrências maior que o máximo permitido - Máximo 99"})
    EXPECT_NE(alertas.find(alerta), std::string::npos) << alerta << "\n" << alertas;
}

TEST_F(eSocialS1010, SignedXmlReadsBackIntoTheModelAndRegeneratesEqual) {
  // This reference is used again after lista.New() adds another event, so the list must not move
  // its items when it grows.
  TEvtTabRubrica& origem = lista.New().EvtTabRubrica();
  // The description and the note hold &, < and >, which must be escaped in the XML and come back
  // as plain characters.
  ASSERT_TRUE(origem.LerArqIni(R"([evtTabRubrica]
Id=ID1061572500000002024010112000000001
[ideEvento]
procEmi=2
verProc=Vero 1.0
[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
[ideRubrica]
codRubr=SAL-BASE
ideTabRubr=TAB01
iniValid=2024-01
fimValid=2024-12
[dadosRubrica]
dscRubr=Adicional & noturno
natRubr=1205
tpRubr=3
codIncCP=25
codIncIRRF=09
codIncFGTS=21
codIncCPRP=32
codIncPisPasep=92
tetoRemun=N
observacao=Paga em <folha> mensal
)"));
  // The source is judged first; without that, a difference found later could come from a bad
  // source text and not from the reading.
  ASSERT_EQ(Julgar(origem.XMLAssinado), "");

  TS1010CollectionItem& item = lista.New();
  TEvtTabRubrica& e = item.EvtTabRubrica();
  // SetXML just hands over the text; LerXML then parses it into the model, so the two must run in
  // this order.
  item.Evento().SetXML(origem.XMLAssinado);
  ASSERT_TRUE(e.LerXML());
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000001");
  EXPECT_EQ(e.Sequencial, 0);
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  EXPECT_EQ(ProcEmiESocialToStr(e.ideEvento.procEmi), "2");
  EXPECT_EQ(e.ideEvento.verProc, "Vero 1.0");
  EXPECT_EQ(e.ideEmpregador.tpInsc, tpTpInsc::tiCNPJ);
  // The XML carries eight digits, so the reader cannot restore the 14 that were in the INI.
  EXPECT_EQ(e.ideEmpregador.nrInsc, "06157250");
  const TIdeRubrica& ide = e.infoRubrica.ideRubrica;
  EXPECT_EQ(ide.codRubr, "SAL-BASE");
  EXPECT_EQ(ide.ideTabRubr, "TAB01");
  EXPECT_EQ(ide.iniValid, "2024-01");
  EXPECT_EQ(ide.fimValid, "2024-12");
  // Must come before dadosRubrica(), because that getter creates a missing group and the checks
  // below would then run on an empty one.
  ASSERT_TRUE(e.infoRubrica.dadosRubricaInst());
  const TDadosRubrica& d = e.infoRubrica.dadosRubrica();
  EXPECT_EQ(d.dscRubr, "Adicional & noturno");
  EXPECT_EQ(d.natRubr, 1205);
  EXPECT_EQ(TpRubrToStr(d.tpRubr), "3");
  EXPECT_EQ(CodIncCPToStr(d.codIncCP), "25");
  // Written as 9, read as the code "09".
  EXPECT_EQ(CodIncIRRFToStr(d.codIncIRRF), "09");
  EXPECT_EQ(CodIncFGTSToStr(d.codIncFGTS), "21");
  EXPECT_EQ(CodIncCPRPToStr(d.codIncCPRP), "32");
  EXPECT_EQ(CodIncPisPasepToStr(d.codIncPisPasep), "92");
  EXPECT_EQ(d.tetoRemun, tpSimNaoFacultativo::snfNao);
  EXPECT_EQ(d.observacao, "Paga em <folha> mensal");
  EXPECT_FALSE(e.infoRubrica.novaValidadeInst());

  // The source regenerated too: both texts unsigned, same Id.
  ASSERT_TRUE(origem.GerarXML());
  ASSERT_TRUE(e.GerarXML());
  EXPECT_NE(e.XML().find("<dscRubr>Adicional &amp; noturno</dscRubr>"), std::string::npos) << e.XML();
  // The source still holds the 14-digit registration and the read event eight digits. Both write
  // 06157250, so the texts can match in full.
  EXPECT_EQ(e.XML(), origem.XML());
}

// The text with every `de` replaced by `para`.
std::string Trocar(std::string texto, const std::string& de, const std::string& para) {
  // The search resumes after the inserted text, so a replacement that contains the searched text
  // is not replaced again: "a" to "aa" in "ba" gives "baa" and stops. The searched text must not
  // be empty, since an empty one is found at every position and the loop would not end.
  for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
    texto.replace(p, de.size(), para);
  return texto;
}

TEST_F(eSocialS1010, ReadingFollowsTheOperationFoundInTheXml) {
  TEvtTabRubrica& origem = lista.New().EvtTabRubrica();
  ASSERT_TRUE(origem.LerArqIni("[evtTabRubrica]\nModoLancamento=alteracao\n" + std::string(kIniMinimo) +
                               "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n"));
  const std::string alteracao = origem.XMLAssinado;
  const std::string ide = Entre(alteracao, "<ideRubrica>", "</ideRubrica>");
  // The exact text is confirmed because the row without ideRubrica removes this very string. If it
  // were empty or different, that row would not test what it says.
  ASSERT_EQ(ide, "<ideRubrica><codRubr>R1</codRubr><ideTabRubr>T1</ideTabRubr><iniValid>2024-01</iniValid>"
                 "</ideRubrica>");

  // The rows are edits of one alteration. Searching for "alteracao>" without the opening bracket
  // changes the start and end tags together. The data and the new validity stay in the edited
  // texts, so a false flag means that the reader passed over them, not that they were absent. The
  // edits touch signed content, so these texts are for reading and are not given to the judge.
  struct {
    const char* caso;
    std::string xml;
    // When the identification is not read, nothing after it is read either: both rows that lack it
    // for other reasons than the root also expect no data group.
    bool ideLida;
    bool dados;
    bool nova;
  } casos[] = {
      // The operation is not stored: ModoLancamento stays as it was.
      {"alteration", alteracao, true, true, true},
      {"inclusion", Trocar(alteracao, "alteracao>", "inclusao>"), true, true, false},
      {"exclusion", Trocar(alteracao, "alteracao>", "exclusao>"), true, false, false},
      {"no operation group", Trocar(alteracao, "alteracao>", "outra>"), false, false, false},
      {"no ideRubrica", Trocar(alteracao, ide, ""), false, false, false},
      {"another root", Trocar(alteracao, "evtTabRubrica", "evtTabOutra"), false, false, false},
  };
  for (const auto& c : casos) {
    TEvtTabRubrica& e = lista.New().EvtTabRubrica();
    // A marker value. Reading sets the sequence to 0 once the event's element is found, so a 7
    // that survives shows that the reader stopped before it.
    e.Sequencial = 7;
    e.SetXML(c.xml);
    // Also true for the rows where nothing is read, so the return value does not tell whether the
    // event was found.
    ASSERT_TRUE(e.LerXML()) << c.caso;
    EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao) << c.caso;
    EXPECT_EQ(e.infoRubrica.ideRubrica.codRubr, c.ideLida ? "R1" : "") << c.caso;
    EXPECT_EQ(e.infoRubrica.ideRubrica.iniValid, c.ideLida ? "2024-01" : "") << c.caso;
    EXPECT_EQ(e.infoRubrica.dadosRubricaInst(), c.dados) << c.caso;
    if (c.dados) {
      EXPECT_EQ(e.infoRubrica.dadosRubrica().dscRubr, "Horas extras") << c.caso;
    }
    EXPECT_EQ(e.infoRubrica.novaValidadeInst(), c.nova) << c.caso;
    if (c.nova) {
      EXPECT_EQ(e.infoRubrica.novaValidade().iniValid, "2025-01");
      EXPECT_EQ(e.infoRubrica.novaValidade().fimValid, "2025-06");
    }
    // Nothing is read without the event's element, not even its Id.
    EXPECT_EQ(e.Sequencial, std::string(c.caso) == "another root" ? 7 : 0) << c.caso;
  }
}

TEST_F(eSocialS1010, ReadingTakesIdAndCodesAsTheTextHoldsThem) {
  TEvtTabRubrica& origem = lista.New().EvtTabRubrica();
  ASSERT_TRUE(origem.LerArqIni(kIniMinimo));
  const std::string xml = origem.XMLAssinado;
  // Each row pairs an XML with an Id set beforehand and its own check. The nature row shows that
  // letters are skipped and the digits joined: "A1b2" is read as 12.
  struct {
    const char* caso;
    std::string xml;
    std::string idAntes;
    std::function<void(const TEvtTabRubrica&)> conferir;
  } casos[] = {
      {"Id taken from the element", xml, "",
       [&](const TEvtTabRubrica& e) {
         EXPECT_EQ(e.Id, origem.Id);
         // No own-regime code in the text: none, not the first code.
         EXPECT_EQ(e.infoRubrica.dadosRubrica().codIncCPRP, tpCodIncCPRP::cicpNenhum);
         EXPECT_EQ(CodIncPisPasepToStr(e.infoRubrica.dadosRubrica().codIncPisPasep), "00");
         EXPECT_EQ(CodIncIRRFToStr(e.infoRubrica.dadosRubrica().codIncIRRF), "09");
       }},
      {"Id already set is kept", xml, "ID1999999990000002024010112000000009",
       [](const TEvtTabRubrica& e) { EXPECT_EQ(e.Id, "ID1999999990000002024010112000000009"); }},
      {"no PIS/PASEP code", Trocar(xml, "<codIncPisPasep>00</codIncPisPasep>", ""), "",
       [](const TEvtTabRubrica& e) {
         // A new event starts from a default that is written as 00, so the reader has to store
         // none when the element is missing. Otherwise generating the event again would add a code
         // the text never had.
         EXPECT_EQ(e.infoRubrica.dadosRubrica().codIncPisPasep, tpCodIncPISPASEP::ciPISPASEPNenhum);
       }},
      {"nature from the digits", Trocar(xml, "<natRubr>1003</natRubr>", "<natRubr>A1b2</natRubr>"), "",
       [](const TEvtTabRubrica& e) { EXPECT_EQ(e.infoRubrica.dadosRubrica().natRubr, 12); }},
      {"codes outside the tables", Trocar(Trocar(xml, "<tpRubr>1</tpRubr>", "<tpRubr>7</tpRubr>"),
                                          "<codIncIRRF>9</codIncIRRF>", "<codIncIRRF>9999</codIncIRRF>"),
       "",
       [](const TEvtTabRubrica& e) {
         // Codes that the tables do not know fall back to a default without failing: type 7
         // becomes 1, and income-tax code 9999 becomes 00.
         EXPECT_EQ(TpRubrToStr(e.infoRubrica.dadosRubrica().tpRubr), "1");
         EXPECT_EQ(CodIncIRRFToStr(e.infoRubrica.dadosRubrica().codIncIRRF), "00");
       }},
      {"four-digit income-tax code", Trocar(xml, "<codIncIRRF>9</codIncIRRF>", "<codIncIRRF>9831</codIncIRRF>"),
       "",
       [](const TEvtTabRubrica& e) {
         EXPECT_EQ(CodIncIRRFToStr(e.infoRubrica.dadosRubrica().codIncIRRF), "9831");
       }},
  };
  for (const auto& c : casos) {
    // Names the row in failures raised inside the check functions, which do not receive the row
    // themselves.
    SCOPED_TRACE(c.caso);
    TEvtTabRubrica& e = lista.New().EvtTabRubrica();
    // Set before reading, because LerXML takes the element's Id only when the event has none.
    e.Id = c.idAntes;
    e.SetXML(c.xml);
    ASSERT_TRUE(e.LerXML());
    ASSERT_TRUE(e.infoRubrica.dadosRubricaInst());
    c.conferir(e);
  }
}

}  // namespace
