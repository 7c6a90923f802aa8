// The closing of the periodic events: INI text in, signed XML out, judged
// by xmllint against the S-1.2 and S-1.3 schemas and by xmlsec1; the
// element paths held against an independent walk of the schema; the
// conditions of the three closing options and the INI defaults as case
// tables; the responsible person named in a generation error.

#include "documents/esocial/vkesS1299.h"

#include <gtest/gtest.h>

#include <string>

#include "documents/esocial/vkesS1298.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;
using namespace vero::documents::esocial::s1299;

using teste::Entre;

// The same Id as in kIniCompleto, so it serves both to check what was read and to write out the
// expected error texts.
const char* const kIdFixo = "ID1061572500000002021010112000000001";

// The group flags mix S and N, so a flag left at its default S or written under another's tag
// shows up. The period 2021-05 is early enough for indExcApur1250 to be written. One test replaces
// the text "naoValid=N", so that line must stay as it is.
const char* const kIniCompleto = R"([evtFechaEvPer]
Id=ID1061572500000002021010112000000001
Sequencial=1

[ideEvento]
indApuracao=1
perApur=2021-05
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideRespInf]
nmResp=Maria da Silva
cpfResp=12345678909
telefone=1133334444
email=maria@example.com

[infoFech]
evtRemun=N
evtPgtos=S
evtAqProd=N
evtComProd=N
evtContratAvNP=S
evtInfoComplPer=N
compSemMovto=2021-01
indExcApur1250=S
transDCTFWeb=S
naoValid=N
)";

// Leaves out the Id, the responsible person and the whole closing group, so the INI defaults
// decide those. The month 2024-05 is replaced in one test and must appear only once.
const char* const kIniMinimo = R"([ideEvento]
perApur=2024-05
verProc=1

[ideEmpregador]
nrInsc=06157250000116
)";

// Path below the schema folder, used both by the validation and by the schema walk. A version
// other than S-1.2 gets the S-1.3 path.
std::string Schema(TVersaoeSocial v) {
  return v == TVersaoeSocial::veS01_02_00 ? "v_S_01_02_00/evtFechaEvPer-v_S_01_02_00.xsd"
                                          : "v_S_01_03_00/evtFechaEvPer-v_S_01_03_00.xsd";
}

// The INI read and the XML generated, without signing, for the cases the
// schema refuses.
struct TEvtFechaEvPerLido : TEvtFechaEvPer {
  using TEvtFechaEvPer::LerIni;
  using TEvtFechaEvPer::TEvtFechaEvPer;
};

// dono comes before lista because the list is given its address. Tests that do not set
// conf.VersaoDF expect S-1.3, the version dono starts with.
struct eSocialS1299 : ::testing::Test {
  teste::TDonoEventoDeTeste dono;
  TS1299Collection lista{&dono};

  // Gives the generated infoFech group with its own tags. Nothing is validated, so the tables can
  // also hold values that the schema refuses. The check inside is an EXPECT because googletest's
  // ASSERT macros cannot be used in a function that returns a value.
  std::string InfoFech(const std::string& ini) {
    TEvtFechaEvPerLido e(&dono);
    const auto carregado = CarregarIniEvento(ini);
    e.LerIni(*carregado);
    EXPECT_TRUE(e.GerarXML());
    return Entre(e.XML(), "<infoFech>", "</infoFech>");
  }
};

TEST_F(eSocialS1299, FullIniGivesSignedEventValidInBothVersions) {
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    // A new item for each version, so the second round cannot pass on values left from the first.
    TS1299CollectionItem& item = lista.New();
    EXPECT_EQ(item.TipoEvento, TTipoEvento::teS1299);
    TEvtFechaEvPer& e = item.EvtFechaEvPer();
    EXPECT_EQ(&item.Evento(), static_cast<TeSocialEvento*>(&e));
    // Reading, generation, signing and validation all happen in this call; the checks below look
    // at what each step left behind.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto)) << Schema(versao);

    EXPECT_EQ(e.Id, kIdFixo);
    EXPECT_EQ(e.Sequencial, 1);
    EXPECT_EQ(e.ideRespInf.nmResp, "Maria da Silva");
    EXPECT_EQ(e.ideRespInf.cpfResp, "12345678909");
    EXPECT_EQ(e.ideRespInf.telefone, "1133334444");
    EXPECT_EQ(e.ideRespInf.email, "maria@example.com");
    // The default is yes, so this "no" can only come from the INI, although the XML never shows
    // the field.
    EXPECT_EQ(e.infoFech.evtAqProd, tpSimNao::tpNao);
    EXPECT_EQ(e.infoFech.compSemMovto, "2021-01");
    // An explicit "N" is kept apart from "not given" (snfNada), even though neither of them writes
    // a tag.
    EXPECT_EQ(e.infoFech.naoValid, tpSimNaoFacultativo::snfNao);
    // The responsible person, evtAqProd and compSemMovto stay in the model
    // only; naoValid "N" is not written.
    EXPECT_EQ(Entre(e.XML(), "<evtFechaEvPer ", "</evtFechaEvPer>"),
              "<evtFechaEvPer Id=\"ID1061572500000002021010112000000001\"><ideEvento><indApuracao>1</indApuracao>"
              "<perApur>2021-05</perApur><indGuia>1</indGuia><tpAmb>2</tpAmb><procEmi>1</procEmi>"
              "<verProc>Vero 1.0</verProc></ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc>"
              "</ideEmpregador><infoFech><evtRemun>N</evtRemun><evtPgtos>S</evtPgtos><evtComProd>N</evtComProd>"
              "<evtContratAvNP>S</evtContratAvNP><evtInfoComplPer>N</evtInfoComplPer>"
              "<indExcApur1250>S</indExcApur1250><transDCTFWeb>S</transDCTFWeb></infoFech></evtFechaEvPer>")
        << Schema(versao);
    const std::string ns = versao == TVersaoeSocial::veS01_02_00
                               ? "http://www.esocial.gov.br/schema/evt/evtFechaEvPer/v_S_01_02_00"
                               : "http://www.esocial.gov.br/schema/evt/evtFechaEvPer/v_S_01_03_00";
    // The body is equal in both versions, so the namespace is what shows that conf.VersaoDF was
    // followed.
    EXPECT_NE(e.XMLAssinado.find("<eSocial xmlns=\"" + ns + "\""), std::string::npos);
    EXPECT_EQ(e.Gerador().ListaDeAlertas().Count(), 0) << e.Gerador().ListaDeAlertas().Text();
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtFechaEvPer", Schema(versao)), "") << Schema(versao);
  }
}

// Without an [infoFech] section the INI defaults apply: each written group flag is S and naoValid
// is S. The two periods lie on either side of the limit for indExcApur1250, which also defaults to
// S but is written only for 2021-06.
TEST_F(eSocialS1299, MinimalIniFileReportsEveryGroupAsSent) {
  vero::testsupport::TToolSandbox pasta("esocial-s1299-ini");
  for (const auto& [periodo, indExc] : {std::pair<const char*, const char*>{"2024-05", ""},
                                        {"2021-06", "<indExcApur1250>S</indExcApur1250>"}}) {
    std::string ini = kIniMinimo;
    // The 7 is the length of "2024-05"; both periods have this form, so the rest of the INI is
    // untouched.
    ini.replace(ini.find("2024-05"), 7, periodo);
    // Both rounds write the same file name, so the second replaces the first and must be read
    // afresh.
    const std::string arquivo = pasta.Write("s1299.ini", ini);
    TEvtFechaEvPer& e = lista.New().EvtFechaEvPer();
    ASSERT_TRUE(e.LerArqIni(arquivo));
    EXPECT_EQ(e.Id.size(), 36u);
    EXPECT_EQ(e.Id.substr(0, 17), "ID106157250000000");
    // The slice starts at ideEvento to leave out the generated Id, which cannot be written down
    // beforehand.
    EXPECT_EQ(Entre(e.XML(), "<ideEvento>", "</infoFech>"),
              std::string("<ideEvento><indApuracao>1</indApuracao><perApur>") + periodo +
                  "</perApur><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1</verProc></ideEvento>"
                  "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>06157250</nrInsc></ideEmpregador>"
                  "<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>S</evtComProd>"
                  "<evtContratAvNP>S</evtContratAvNP><evtInfoComplPer>S</evtInfoComplPer>" +
                  indExc + "<naoValid>S</naoValid></infoFech>")
        << periodo;
    EXPECT_EQ(teste::JulgarEvento(e.XMLAssinado, "evtFechaEvPer", Schema(TVersaoeSocial::veS01_03_00)), "");
  }
}

// An event filled by hand starts differently from one read from an INI. Here the optional fields
// are snfNada and leave no tag, whereas an INI without the naoValid key makes it S.
TEST_F(eSocialS1299, NewEventHoldsEveryGroupAsSentAndNoOption) {
  TEvtFechaEvPer& e = lista.New().EvtFechaEvPer();
  EXPECT_EQ(e.infoFech.evtRemun, tpSimNao::tpSim);
  EXPECT_EQ(e.infoFech.evtAqProd, tpSimNao::tpSim);
  EXPECT_EQ(e.infoFech.evtInfoComplPer, tpSimNao::tpSim);
  EXPECT_EQ(e.infoFech.compSemMovto, "");
  EXPECT_EQ(e.infoFech.indExcApur1250, tpSimNaoFacultativo::snfNada);
  EXPECT_EQ(e.infoFech.transDCTFWeb, tpSimNaoFacultativo::snfNada);
  EXPECT_EQ(e.infoFech.naoValid, tpSimNaoFacultativo::snfNada);
  e.ideEmpregador.nrInsc = "06157250000116";
  e.ideEvento.perApur = "2024-05";
  e.ideEvento.verProc = "1";
  ASSERT_TRUE(e.GerarXML());
  EXPECT_EQ(Entre(e.XML(), "<infoFech>", "</infoFech>"),
            "<infoFech><evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>S</evtComProd>"
            "<evtContratAvNP>S</evtContratAvNP><evtInfoComplPer>S</evtInfoComplPer></infoFech>");
}

// The tag needs three things: a monthly indApuracao, a perApur not after "2021-06", and a value of
// S or N. A missing key counts as S, but a blank or unknown value counts as not given. So 2021-06
// without the key writes S, and 2021-07 with S writes nothing.
TEST_F(eSocialS1299, RuralPurchaseExclusionOnlyForMonthsUpToJune2021) {
  const std::string tag = "<indExcApur1250>";
  struct {
    const char* indApuracao;
    const char* perApur;
    // An empty string here leaves the key out of the INI, which is not the same as the row
    // "indExcApur1250=" with its blank value.
    const char* chave;  // the infoFech line, or empty for none
    const char* esperado;
  } casos[] = {
      {"1", "2021-06", "", "<indExcApur1250>S</indExcApur1250>"},
      {"1", "2021-06", "indExcApur1250=S", "<indExcApur1250>S</indExcApur1250>"},
      {"1", "2021-07", "indExcApur1250=S", ""},
      {"1", "2018-01", "indExcApur1250=S", "<indExcApur1250>S</indExcApur1250>"},
      {"2", "2021", "indExcApur1250=S", ""},
      {"2", "2019", "", ""},
      // An unknown indApuracao is the first code, monthly.
      {"9", "2021-01", "", "<indExcApur1250>S</indExcApur1250>"},
      // Compared as text: a year alone sorts before its months, an empty
      // period before everything.
      {"1", "2021", "", "<indExcApur1250>S</indExcApur1250>"},
      {"1", "2022", "", ""},
      {"1", "", "", "<indExcApur1250>S</indExcApur1250>"},
      // "N" is written as it is, though the schema allows only "S".
      {"1", "2020-12", "indExcApur1250=N", "<indExcApur1250>N</indExcApur1250>"},
      {"1", "2021-06", "indExcApur1250=", ""},
      {"1", "2021-06", "indExcApur1250=X", ""},
  };
  for (const auto& c : casos) {
    // chave goes last, under [infoFech]; when it is empty the section is there but holds no key,
    // so the default applies.
    const std::string info =
        InfoFech(std::string("[ideEvento]\nindApuracao=") + c.indApuracao + "\nperApur=" + c.perApur +
                 "\nverProc=1\n[ideEmpregador]\nnrInsc=06157250000116\n[infoFech]\n" + c.chave + "\n");
    const size_t p = info.find(tag);
    // Cuts out the whole element, or gives an empty string when it is absent. The 17 is the length
    // of the closing tag, added so that the slice includes it.
    const std::string achado = p == std::string::npos ? "" : info.substr(p, info.find("</indExcApur1250>") + 17 - p);
    EXPECT_EQ(achado, c.esperado) << c.indApuracao << " " << c.perApur << " " << c.chave;
  }
}

// The plain flags and the optional ones read bad text differently. A plain flag turns blank into N
// and unknown text into S. naoValid is written only when it is S, by key or by default;
// transDCTFWeb only when the INI says S, with no default. Unlike indExcApur1250, neither of them
// writes an "N".
TEST_F(eSocialS1299, IniValuesOfTheClosingGroup) {
  // The five group flags as they come out by default. evtAqProd is not among them because it has
  // no tag.
  const std::string todosS =
      "<evtRemun>S</evtRemun><evtPgtos>S</evtPgtos><evtComProd>S</evtComProd><evtContratAvNP>S</evtContratAvNP>"
      "<evtInfoComplPer>S</evtInfoComplPer>";
  struct {
    const char* caso;
    const char* infoFech;
    std::string esperado;  // infoFech's content
  } casos[] = {
      {"defaults", "", todosS + "<naoValid>S</naoValid>"},
      {"blank means no, unknown means yes",
       "evtRemun=\nevtPgtos=X\nevtComProd=S\nevtContratAvNP=N\nevtInfoComplPer=",
       "<evtRemun>N</evtRemun><evtPgtos>S</evtPgtos><evtComProd>S</evtComProd><evtContratAvNP>N</evtContratAvNP>"
       "<evtInfoComplPer>N</evtInfoComplPer><naoValid>S</naoValid>"},
      {"evtAqProd changes nothing", "evtAqProd=N\ncompSemMovto=2024-01", todosS + "<naoValid>S</naoValid>"},
      {"transDCTFWeb yes", "transDCTFWeb=S", todosS + "<transDCTFWeb>S</transDCTFWeb><naoValid>S</naoValid>"},
      {"transDCTFWeb no", "transDCTFWeb=N", todosS + "<naoValid>S</naoValid>"},
      {"naoValid no", "naoValid=N", todosS},
      {"naoValid blank", "naoValid=", todosS},
      {"naoValid unknown", "naoValid=X", todosS},
      {"both options", "transDCTFWeb=S\nnaoValid=S", todosS + "<transDCTFWeb>S</transDCTFWeb><naoValid>S</naoValid>"},
  };
  for (const auto& c : casos) {
    // The period 2024-05 lies past the limit for indExcApur1250, so that tag cannot appear in any
    // of these rows.
    const std::string info = InfoFech(std::string("[ideEvento]\nperApur=2024-05\nverProc=1\n[ideEmpregador]\n"
                                                  "nrInsc=06157250000116\n[infoFech]\n") +
                                      c.infoFech + "\n");
    EXPECT_EQ(info, "<infoFech>" + c.esperado + "</infoFech>") << c.caso;
  }
}

// The name is the key to the section: if nmResp is blank or missing, the other three fields are
// not read even when the INI has them.
TEST_F(eSocialS1299, ResponsiblePersonIsReadOnlyWithAName) {
  struct {
    const char* ini;
    // The rows with {} expect four empty strings.
    TIdeRespInf esperado;
  } casos[] = {
      {"[ideRespInf]\nnmResp=\ncpfResp=12345678909\ntelefone=11\nemail=a@b.c\n", {}},
      {"[ideRespInf]\ncpfResp=12345678909\n", {}},
      {"[ideRespInf]\nnmResp=Ana\ncpfResp=12345678909\n", {"Ana", "12345678909", "", ""}},
  };
  for (const auto& c : casos) {
    TEvtFechaEvPerLido e(&dono);
    const auto ini = CarregarIniEvento(std::string("[ideEvento]\nperApur=2024-05\n") + c.ini);
    e.LerIni(*ini);
    EXPECT_EQ(e.ideRespInf.nmResp, c.esperado.nmResp) << c.ini;
    EXPECT_EQ(e.ideRespInf.cpfResp, c.esperado.cpfResp) << c.ini;
    EXPECT_EQ(e.ideRespInf.telefone, c.esperado.telefone) << c.ini;
    EXPECT_EQ(e.ideRespInf.email, c.esperado.email) << c.ini;
    // Generation alone accepts this INI without an employer section; nothing is validated here.
    ASSERT_TRUE(e.GerarXML());
    // Searched without the angle brackets, so an opening, closing or empty tag would be found
    // alike. It must be absent even in the last case, where the name was read.
    EXPECT_EQ(e.XML().find("ideRespInf"), std::string::npos);
    EXPECT_EQ(e.XML().find("nmResp"), std::string::npos);
  }
}

TEST_F(eSocialS1299, PublicBodyFlagComesFromTheEmployerType) {
  struct {
    TEmpregador tipo;
    // The flag and the number written are separate results: the second row sets the flag and still
    // writes the root, while the third leaves it off and writes all fourteen digits.
    bool orgaoPublico;
    const char* nrInsc;
  } casos[] = {
      {TEmpregador::tePessoaJuridica, false, "<nrInsc>06157250</nrInsc>"},
      {TEmpregador::teOrgaoPublico, true, "<nrInsc>06157250</nrInsc>"},
      // Only that one type sets the flag; the federal bodies write the whole number.
      {TEmpregador::teOrgaoPublicoExecutivoFederal, false, "<nrInsc>06157250000116</nrInsc>"},
  };
  for (const auto& c : casos) {
    // Set before the event is created and read, because the employer type comes from the
    // configuration and is no key of the INI.
    dono.conf.TipoEmpregador = c.tipo;
    TEvtFechaEvPer& e = lista.New().EvtFechaEvPer();
    // LerArqIni also validates, so the fourteen-digit form of the last row has to pass the schema
    // as well.
    ASSERT_TRUE(e.LerArqIni(kIniCompleto));
    EXPECT_EQ(e.ideEmpregador.OrgaoPublico, c.orgaoPublico);
    EXPECT_NE(e.XML().find(c.nrInsc), std::string::npos) << c.nrInsc;
  }
}

// A value outside its type breaks the generation: the error names the Id
// and, in this event alone, the person responsible.
TEST_F(eSocialS1299, GenerationErrorNamesTheResponsiblePerson) {
  TEvtFechaEvPer& e = lista.New().EvtFechaEvPer();
  e.Id = kIdFixo;
  e.ideRespInf.nmResp = "Maria da Silva";
  // The cast puts in a value that has no code of its own, so GerarXML raises instead of writing
  // the element.
  e.ideEvento.indApuracao = static_cast<tpIndApuracao>(7);
  // The control: a reopening event with the same Id and the same wrong value. Whatever differs
  // between the two messages comes from the closing event alone.
  s1298::TEvtReabreEvPer reabertura(&dono);
  reabertura.Id = kIdFixo;
  reabertura.ideEvento.indApuracao = static_cast<tpIndApuracao>(7);

  // Kept outside the try blocks because the two messages are compared with each other afterwards.
  std::string fechamento, outro;
  try {
    e.GerarXML();
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& x) {
    fechamento = x.what();
  }
  try {
    reabertura.GerarXML();
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& x) {
    outro = x.what();
  }
  // What both messages share: the Id line, a line break, and one space before the cause.
  const std::string frame = std::string("ID: ") + kIdFixo + "\r\n ";
  // Has to be an ASSERT: with a message shorter than the frame, the substr on the next line would
  // throw.
  ASSERT_EQ(outro.substr(0, frame.size()), frame) << outro;
  // The cause is taken from the control event, so the test does not depend on the exact wording of
  // the conversion error.
  const std::string causa = outro.substr(frame.size());
  // With an empty cause the comparison below would also accept a message that had lost it.
  EXPECT_FALSE(causa.empty());
  // The line with the name stands between the Id and the cause, and has its own line break.
  EXPECT_EQ(fechamento, std::string("ID: ") + kIdFixo + "\r\nNome Resp.: Maria da Silva\r\n " + causa);

  // Without a name the line is there, empty.
  e.ideRespInf.nmResp.clear();
  // The same event is generated a second time: the earlier exception must not change the cause
  // reported or the state it starts from.
  try {
    e.GerarXML();
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& x) {
    EXPECT_EQ(std::string(x.what()), std::string("ID: ") + kIdFixo + "\r\nNome Resp.: \r\n " + causa);
  }
}

TEST_F(eSocialS1299, IniLoadErrorsPassThroughUntouched) {
  struct {
    std::string texto;
    std::string erro;
  } falhas[] = {
      {"", "String INI informada não é válida."},
      {"/nao/existe/s1299.ini", "Arquivo: /nao/existe/s1299.ini não encontrado."},
  };
  for (const auto& f : falhas) {
    TEvtFechaEvPer& e = lista.New().EvtFechaEvPer();
    // A marker: if the reading cleared or filled the event before it failed, this value would be
    // gone.
    e.infoFech.compSemMovto = "antes";
    try {
      e.LerArqIni(f.texto);
      ADD_FAILURE() << "no exception for " << f.texto;
    } catch (const std::exception& x) {
      // Compared as a whole, which shows that the "ID:" frame of the generation errors is not put
      // around load errors.
      EXPECT_EQ(std::string(x.what()), f.erro);
    }
    EXPECT_EQ(e.infoFech.compSemMovto, "antes");
    // No XML may be left behind, since the error comes before the generation.
    EXPECT_EQ(e.XML(), "");
  }
}

// The element paths of the generated event, in document order, by Python's
// own parser; and the paths the schema allows, by the independent walker.
std::string Caminhos(vero::testsupport::TToolSandbox& pasta, const std::string& xml) {
  // Uses one file name for every call, so each call replaces the document of the one before. The
  // script opens it by that bare name and therefore has to run in the sandbox folder.
  pasta.Write("evento.xml", xml);
  // Starts at the first child of the root, so paths begin with evtFechaEvPer and not with eSocial.
  // The namespace is cut off each tag at the closing brace. A path is printed before those of its
  // children, which gives document order: evtFechaEvPer, then evtFechaEvPer/ideEvento, then
  // evtFechaEvPer/ideEvento/indApuracao. Signature elements are skipped because the event's schema
  // walk does not list them.
  return pasta.Must(
      "python3 -c \"import xml.etree.ElementTree as ET\n"
      "def w(e, p):\n"
      "  n = e.tag.split('}')[1]\n"
      "  if n == 'Signature': return\n"
      "  q = p + '/' + n if p else n\n"
      "  print(q)\n"
      "  for f in e: w(f, q)\n"
      "w(ET.parse('evento.xml').getroot()[0], '')\"");
}

// Runs the schema walker and brings its output into the form that Caminhos prints, one path to a
// line. With soObrigatorios, only the paths marked as required are kept.
std::string CaminhosXsd(vero::testsupport::TToolSandbox& pasta, TVersaoeSocial versao, bool soObrigatorios) {
  // The paths are in single quotes so that the shell takes each one as a single argument, even
  // with spaces in it.
  const std::string linhas = pasta.Must("python3 '" + std::string(VERO_SOURCE_DIR) +
                                        "/testsupport/esocial/percorrer_xsd.py' '" + teste::kSchemasEvento +
                                        Schema(versao) + "' evtFechaEvPer");
  std::string caminhos;
  size_t i = 0;
  while (i < linhas.size()) {
    const size_t f = linhas.find('\n', i);
    // For a last line without a line break f is npos; the length is then far too large and substr
    // cuts it at the end of the text.
    const std::string l = linhas.substr(i, f - i);
    // Goes past the line break, or to the end of the text, which stops the loop.
    i = f == std::string::npos ? linhas.size() : f + 1;
    // Without this, an empty line would add an empty path to the full list and spoil the
    // comparison.
    if (l.empty()) continue;
    const size_t t = l.find('\t');
    // Each line is a path, a tab and a flag whose first character is "1" for a required element.
    // evtFechaEvPer/infoFech/naoValid is not marked so: it is in the full list but not in the
    // required one. The line break added here matches the one that Python's print writes.
    if (!soObrigatorios || l.substr(t + 1, 1) == "1") caminhos += l.substr(0, t) + "\n";
  }
  return caminhos;
}

// Compares whole strings, so a missing, extra, repeated or misplaced element fails the test just
// as a wrong name does.
TEST_F(eSocialS1299, WritesTheSchemaPathsInTheSchemaOrder) {
  vero::testsupport::TToolSandbox pasta("esocial-s1299-caminhos");
  for (TVersaoeSocial versao : {TVersaoeSocial::veS01_02_00, TVersaoeSocial::veS01_03_00}) {
    dono.conf.VersaoDF = versao;
    // Every element the schema has, once.
    TEvtFechaEvPer& maximo = lista.New().EvtFechaEvPer();
    std::string ini = kIniCompleto;
    // naoValid "N" writes no tag, so the complete INI alone would be one path short of the schema.
    // The 10 is the length of "naoValid=N".
    ini.replace(ini.find("naoValid=N"), 10, "naoValid=S");
    // The period 2021-05 in this INI also matters: with a month after June 2021, indExcApur1250
    // would be missing from the paths.
    ASSERT_TRUE(maximo.LerArqIni(ini));
    EXPECT_EQ(Caminhos(pasta, maximo.XMLAssinado), CaminhosXsd(pasta, versao, false)) << Schema(versao);
    // The required ones and, by its INI default, naoValid.
    TEvtFechaEvPer& minimo = lista.New().EvtFechaEvPer();
    ASSERT_TRUE(minimo.LerArqIni(kIniMinimo));
    // naoValid can simply be added at the end because it is the last element of infoFech, which is
    // the last group of the event. indExcApur1250 does not appear, since the period is 2024-05.
    EXPECT_EQ(Caminhos(pasta, minimo.XMLAssinado),
              CaminhosXsd(pasta, versao, true) + "evtFechaEvPer/infoFech/naoValid\n")
        << Schema(versao);
  }
}

}  // namespace
