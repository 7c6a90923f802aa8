// The processes event: INI text in, signed XML out, judged by xmllint
// against the layout's schema and by xmlsec1; the operations and the
// optional court and suspension groups as case tables.

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/eSocialS1070.h"
#include "documents/tests/esocial/eSocialFixturasTabela.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/tests/esocial/eSocialTesteTabela.h"
#include "foundation/runtime/DateTime.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1070;

using teste::Entre;

// The event's own section, then the registration the schema judge also uses.
const std::string kIniCompleto = std::string(R"([evtTabProcesso]
Id=ID1061572500000002024010112000000002
Sequencial=2
ModoLancamento=inclusao
)") + teste::kS1070Maximo;

// The case tables append their sections straight to this text, so it has to end with a line break;
// otherwise the first appended header would run into its last value.
const char* const kIniMinimo = teste::kS1070Minimo;

// Gives back an empty string when the signed XML is accepted, so comparing with "" makes a failing
// test print the judge's complaint.
const teste::TJuiz Julgar{"evtTabProcesso", "v_S_01_03_00/evtTabProcesso-v_S_01_03_00.xsd"};

using eSocialS1070 = teste::TTesteTabela<TS1070Collection, teste::TDonoComDescricao>;

// Reads every optional group at once and compares whole XML stretches, so the order of the
// elements is checked along with their values.
TEST_F(eSocialS1070, FullIniGivesSignedEventValidAgainstItsSchema) {
  // The lambda states auto& as its return type because plain auto would hand back a copy of the
  // event, and the reading below would then fill an object outside the list.
  TEvtTabProcesso& e =
      teste::PrimeiroItem(lista, TTipoEvento::teS1070, [](auto& i) -> auto& { return i.EvtTabProcesso(); });
  // One call does the whole path: it parses the text, generates XML() and signs into XMLAssinado,
  // so everything below depends on it and an ASSERT stops the test here.
  ASSERT_TRUE(e.LerArqIni(kIniCompleto));

  // An Id given in the INI is kept as it stands; the minimal test shows one being built instead.
  EXPECT_EQ(e.Id, "ID1061572500000002024010112000000002");
  // Entre returns the stretch with both markers included, which is why the expected texts begin
  // and end with them.
  EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</ideEmpregador>"),
            "<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Vero 1.0</verProc></ideEvento>"
            "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>");
  // Two suspensions keep their INI order, and the code 01 keeps its leading zero.
  EXPECT_EQ(Entre(e.XML(), "<infoProcesso>", "</infoProcesso>"),
            "<infoProcesso><inclusao><ideProcesso><tpProc>2</tpProc><nrProc>00012345620234036100</nrProc>"
            "<iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></ideProcesso><dadosProc>"
            "<indAutoria>2</indAutoria><indMatProc>7</indMatProc><dadosProcJud><ufVara>SP</ufVara>"
            "<codMunic>3550308</codMunic><idVara>12</idVara></dadosProcJud><infoSusp><codSusp>1</codSusp>"
            "<indSusp>92</indSusp><dtDecisao>2023-03-15</dtDecisao><indDeposito>N</indDeposito></infoSusp>"
            "<infoSusp><codSusp>2</codSusp><indSusp>01</indSusp><dtDecisao>2024-02-01</dtDecisao>"
            "<indDeposito>S</indDeposito></infoSusp></dadosProc></inclusao></infoProcesso>");
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
  const TDadosProc& d = e.infoProcesso.dadosProc();
  // The model is checked beside the text: codMunic is held as a number and dtDecisao as a date,
  // converted back only when the XML is written.
  EXPECT_EQ(d.dadosProcJud().codMunic, 3550308);
  // An ASSERT, since Items(0) on the next line needs the list to be filled.
  ASSERT_EQ(d.infoSusp().Count(), 2);
  EXPECT_EQ(d.infoSusp().Items(0).dtDecisao, vero::rtl::EncodeDate(2023, 3, 15));
  ASSERT_NE(e.XMLAssinado.find("<Signature"), std::string::npos);
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

// The same LerArqIni takes a path here in place of the text.
TEST_F(eSocialS1070, MinimalIniFileTakesTheDefaults) {
  const teste::TArquivoIni arquivo("s1070", kIniMinimo);
  TEvtTabProcesso& e = lista.New().EvtTabProcesso();
  ASSERT_TRUE(e.LerArqIni(arquivo.caminho));
  EXPECT_EQ(e.ModoLancamento, tpModoLancamento::mlInclusao);
  // Only the stable start is compared: "ID", the registration type 1, then the eight-digit root
  // 06157250 filled with zeros to fourteen, 2 + 1 + 14 = 17 characters. What follows in an eSocial
  // Id is a time stamp and a counter.
  EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
  EXPECT_EQ(Entre(e.XML(), "<infoProcesso>", "</infoProcesso>"),
            "<infoProcesso><inclusao><ideProcesso><tpProc>1</tpProc><nrProc>12345678901234567</nrProc>"
            "<iniValid>2024-01</iniValid></ideProcesso><dadosProc><indAutoria>1</indAutoria>"
            "<indMatProc>1</indMatProc></dadosProc></inclusao></infoProcesso>");
  // The Inst calls ask whether a group exists: a missing section has to leave no group behind, not
  // an empty one.
  EXPECT_FALSE(e.infoProcesso.dadosProc().dadosProcJudInst());
  EXPECT_FALSE(e.infoProcesso.dadosProc().infoSuspInst());
  EXPECT_EQ(Julgar(e.XMLAssinado), "");
}

// Shows which groups each operation writes: the data group for inclusion and change, the new
// validity for a change alone.
TEST_F(eSocialS1070, OperationsShapeTheInformationGroup) {
  // Subject 7 differs from the default 1, so the expected text proves that the section was really
  // read.
  const std::string comum = std::string(kIniMinimo) + "[dadosProc]\nindMatProc=7\n";
  const std::string ide =
      "<ideProcesso><tpProc>1</tpProc><nrProc>12345678901234567</nrProc><iniValid>2024-01</iniValid>"
      "</ideProcesso>";
  const std::string dados = "<dadosProc><indAutoria>1</indAutoria><indMatProc>7</indMatProc></dadosProc>";
  // The new validity depends on its iniValid: the third case gives only fimValid, and the group is
  // left out of the XML.
  const teste::TCasoOperacao casos[] = {
      {"inclusao", "[novaValidade]\niniValid=2025-01\n", "<inclusao>" + ide + dados + "</inclusao>"},
      {"alteracao", "[novaValidade]\niniValid=2025-01\nfimValid=2025-06\n",
       "<alteracao>" + ide + dados +
           "<novaValidade><iniValid>2025-01</iniValid><fimValid>2025-06</fimValid></novaValidade></alteracao>"},
      {"alteracao", "[novaValidade]\nfimValid=2025-06\n", "<alteracao>" + ide + dados + "</alteracao>"},
      // Nothing past the identification, whatever sections follow.
      {"exclusao", "[dadosProcJud]\nUfVara=SP\ncodMunic=3550308\nidVara=1\n[infoSusp01]\ncodSusp=1\n",
       "<exclusao>" + ide + "</exclusao>"},
  };
  teste::ConferirOperacoes(
      casos, {"evtTabProcesso", comum, "infoProcesso"}, [&]() -> auto& { return lista.New().EvtTabProcesso(); },
      teste::LerIni, Julgar, [](const TEvtTabProcesso& e, const auto& c) {
        EXPECT_EQ(e.infoProcesso.dadosProcInst(), std::string(c.modo) != "exclusao") << c.modo;
        // Existence in the model is not the same as output. In the change with fimValid alone the
        // group exists, though the XML above omits it.
        EXPECT_EQ(e.infoProcesso.novaValidadeInst(), std::string(c.modo) == "alteracao") << c.modo;
      });
}

// The table fixes how sections become groups. Codes outside their table fall back to the first
// value, so 3 and 42 both give 1. Suspensions are read from 01 until a number is missing, so 03
// without 02 is dropped. The court group hangs on UfVara: without it codMunic and idVara are
// ignored, while a missing codMunic is written as 0.
TEST_F(eSocialS1070, ProcessDataFollowItsSectionsAndCodes) {
  struct {
    const char* caso;
    // Appended to kIniMinimo, so each case states only what it changes.
    const char* secoes;
    const char* esperado;
    // A fragment of the expected alert, or empty to demand that there be none. Alerts here read
    // tag|description|message, so a field without a description shows two bars together.
    const char* alerta;
    // The S-1.3 schema accepts the event.
    bool valido;
  } casos[] = {
      {"subject 99", "[dadosProc]\nindMatProc=99\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>99</indMatProc></dadosProc>", "", false},
      {"subject outside the table", "[dadosProc]\nindAutoria=3\nindMatProc=42\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc></dadosProc>", "", true},
      {"no key for observacao", "[dadosProc]\nobservacao=Nao lida\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc></dadosProc>", "", true},
      {"suspension with its code alone", "[infoSusp01]\ncodSusp=5\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc><infoSusp><codSusp>5</codSusp>"
       "<indSusp>01</indSusp><dtDecisao></dtDecisao><indDeposito>S</indDeposito></infoSusp></dadosProc>",
       "dtDecisao||Nenhum valor informado", false},
      {"suspension list ends at the first gap",
       "[infoSusp01]\ncodSusp=5\ndtDecisao=02/01/2024\n[infoSusp03]\ncodSusp=6\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc><infoSusp><codSusp>5</codSusp>"
       "<indSusp>01</indSusp><dtDecisao>2024-01-02</dtDecisao><indDeposito>S</indDeposito></infoSusp></dadosProc>",
       "", true},
      {"court without UfVara", "[dadosProcJud]\ncodMunic=3550308\nidVara=1\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc></dadosProc>", "", true},
      {"court without codMunic", "[dadosProcJud]\nUfVara=RJ\nidVara=3\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc><dadosProcJud><ufVara>RJ</ufVara>"
       "<codMunic>0</codMunic><idVara>3</idVara></dadosProcJud></dadosProc>",
       "codMunic||Tamanho menor que o mínimo permitido", false},
      {"state key in any case", "[dadosProcJud]\nufvara=MG\ncodMunic=3106200\nidVara=44\n",
       "<dadosProc><indAutoria>1</indAutoria><indMatProc>1</indMatProc><dadosProcJud><ufVara>MG</ufVara>"
       "<codMunic>3106200</codMunic><idVara>44</idVara></dadosProcJud></dadosProc>",
       "", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new event for each case, so groups and alerts of an earlier one can't leak into the next.
    TEvtTabProcesso& e = lista.New().EvtTabProcesso();
    bool aceito = true;
    std::string erro;
    try {
      // A schema refusal arrives as an exception, not as a return value. It is caught so that the
      // checks below also run for refused events, whose generated XML is still there to compare.
      e.LerArqIni(std::string(kIniMinimo) + c.secoes);
    } catch (const std::exception& x) {
      aceito = false;
      erro = x.what();
    }
    EXPECT_EQ(aceito, c.valido) << erro;
    // Alerts and schema are separate judgements: subject 99 raises no alert and is still refused,
    // so the message is checked by the valido flag, not by the alert.
    if (!c.valido) {
      EXPECT_NE(erro.find("Falha na validação dos dados do evento: evtTabProcesso-v_S_01_03_00"), std::string::npos)
          << erro;
    }
    EXPECT_EQ(Entre(e.XML(), "<dadosProc>", "</dadosProc>"), c.esperado);
    const std::string alertas = e.Gerador().ListaDeAlertas().Text();
    if (*c.alerta == '\0') {
      EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << alertas;
    } else {
      EXPECT_NE(alertas.find(c.alerta), std::string::npos) << alertas;
    }
  }
}

// Fills the model by hand and calls GerarXML, reaching what no INI key gives, such as observacao,
// and a list longer than the layout allows.
TEST_F(eSocialS1070, ModelFillsWhatTheIniCannot) {
  TEvtTabProcesso& e = lista.New().EvtTabProcesso();
  e.ideEvento.verProc = "1";
  e.ideEmpregador.nrInsc = "06157250000116";
  // Type, number, start and end in that order; the empty end makes the writer leave fimValid out.
  e.infoProcesso.ideProcesso = {tpTpProc::tpFAP, "12345678901234567", "2024-01", ""};
  TDadosProc& d = e.infoProcesso.dadosProc();
  d.indMatProc = tpIndMatProc::imp8;
  d.observacao = "Recurso & revisao";
  // One hundred items, one above the maximum of 99, with codes 1 to 100 so that the last can be
  // found by its code.
  for (int i = 0; i < 100; ++i) {
    TInfoSuspCollectionItem& s = d.infoSusp().New();
    s.codSusp = std::to_string(i + 1);
    s.indSusp = tpIndSusp::isu14;
    s.dtDecisao = vero::rtl::EncodeDate(2024, 5, 31);
    s.indDeposito = tpSimNao::tpNao;
  }
  // Succeeds in spite of the surplus item: exceeding the limit gives an alert and does not stop
  // the generation.
  ASSERT_TRUE(e.GerarXML());
  // Ends at the first suspension, so observacao is seen in its place before the list, with its &
  // escaped.
  EXPECT_EQ(Entre(e.XML(), "<ideProcesso>", "<infoSusp>"),
            "<ideProcesso><tpProc>4</tpProc><nrProc>12345678901234567</nrProc><iniValid>2024-01</iniValid>"
            "</ideProcesso><dadosProc><indAutoria>1</indAutoria><indMatProc>8</indMatProc>"
            "<observacao>Recurso &amp; revisao</observacao><infoSusp>");
  // The hundredth item is written in full; the list is not cut at 99.
  EXPECT_EQ(Entre(e.XML(), "<codSusp>100</codSusp>", "</infoSusp>"),
            "<codSusp>100</codSusp><indSusp>14</indSusp><dtDecisao>2024-05-31</dtDecisao>"
            "<indDeposito>N</indDeposito></infoSusp>");
  EXPECT_EQ(teste::Ocorrencias(e.XML(), "<infoSusp>"), 100u);
  // Compared whole, line ending included, so this has to be the only alert.
  EXPECT_EQ(e.Gerador().ListaDeAlertas().Text(),
            "infoSusp|Lista de Informações de Suspensão|Número de ocorrências maior que o máximo permitido - "
            "Máximo 99\r\n");
}

}  // namespace
