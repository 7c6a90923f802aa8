// The event base over a small periodic event: the Id, the header and
// namespace of each layout, the identification groups, one document per
// generation, signing judged by xmlsec1, the schema check and saving.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/reinf/events/vknGeradorReinf.h"
#include "documents/reinf/events/vknReinfCampos.h"
#include "documents/reinf/events/vknReinfUnidade.h"
#include "documents/reinf/events/vknReinfR1000.h"
#include "documents/tests/reinf/ReinfTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::reinf;

// The closing of a period: ideEvento with indRetif, ideContri, nothing else.
class TEventoTeste : public TReinfEvento {
 public:
  using TReinfEvento::TReinfEvento;
  // Filled by the fixture and by single tests. GerarXML reads it anew on each call, so changes
  // take effect with the next generation.
  TIdeEvento2 ide;
  TideContri contri;
  // Makes the callback raise after both groups are written, that is, while the event element is
  // still open.
  bool falhar = false;
  // The frame gets the element name and the schema name separately: evtFechaEvPer becomes the tag
  // and evtFechamento goes into the namespace. The contributor is passed along as the source of
  // the Id, and the lambda writes the content between the opening and closing tags. The order of
  // its calls is the order of the groups in the XML.
  bool GerarXML() override {
    return GerarEvento("evtFechaEvPer", "evtFechamento", contri, [this] {
      GerarIdeEvento2(ide);
      GerarIdeContri(contri);
      if (falhar) throw vero::rtl::Exception("grupo quebrado");
    });
  }
};

struct ReinfEventoBase : ::testing::Test {
  void SetUp() override {
    teste::Preparar(c);
    evento.ide.perApur = "2024-01";
    evento.ide.verProc = "1.0";
    evento.ide.procEmi = TprocEmiReinf::c1;
    evento.contri.nrInsc = "06157250000116";
    // A sequence other than zero keeps the last five digits of the Id fixed. With zero they would
    // be drawn at random.
    evento.Sequencial = 1;
  }
  std::string Alertas() const { return evento.Gerador().ListaDeAlertas().Text(); }
  TVozuReinf c;
  // Declared after the component because its constructor needs the pointer and checks its type.
  // Members are built in the order of their declaration and destroyed in reverse.
  TEventoTeste evento{&c};
};

// Appears in an Id as 20240305140709, year down to second, with two digits for each part after the
// year.
const vero::rtl::TDateTime kQuando = vero::rtl::EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);

TEST(ReinfEvento, RefusesAnOwnerThatIsNotTheComponent) {
  vero::rtl::TComponent outro;
  // The owner is checked when the event is built, so an event cannot exist without the component
  // that gives it settings and certificate.
  EXPECT_EQ(teste::Erro([&] { TEventoTeste e(&outro); }), "Parâmetro AVozuReinf precisa ser do tipo TVozuReinf.");
}

TEST_F(ReinfEventoBase, IdFromContributorDateAndSequence) {
  // An Id is "ID", the registration type, 14 digits of the number filled with zeros on the right,
  // 14 of the time and 5 of the sequence. Row one gives ID, 1, 12345678000000, 20240305140709 and
  // 00001. With punctuation, the first eight characters "12.345.6" leave just 123456. A sequence
  // of 123456 is cut to its first five digits, 12345.
  struct {
    TContribuinte tipo;
    const char* nrInsc;
    TtpInscReinf tpInsc;
    int sequencial;
    const char* esperado;
  } casos[] = {
      {TContribuinte::tcPessoaJuridica, "12345678000190", TtpInscReinf::c1, 1, "ID1123456780000002024030514070900001"},
      // The root is cut before the digits are taken.
      {TContribuinte::tcPessoaJuridica, "12.345.678/0001-90", TtpInscReinf::c1, 1,
       "ID1123456000000002024030514070900001"},
      {TContribuinte::tcOrgaoPublico, "12345678000190", TtpInscReinf::c1, 9, "ID1123456780001902024030514070900009"},
      {TContribuinte::tcPessoaFisica, "12345678901", TtpInscReinf::c2, 7, "ID2123456789010002024030514070900007"},
      {TContribuinte::tcPessoaJuridica, "12345678000190", TtpInscReinf::c4, 123456,
       "ID4123456780000002024030514070912345"},
  };
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetTipoContribuinte(caso.tipo);
    // An Id of 36 characters would be kept, so without clearing it the second row would get back
    // the Id of the first.
    evento.Id.clear();
    EXPECT_EQ(evento.GerarIdEvento(kQuando, caso.nrInsc, caso.sequencial, caso.tpInsc), caso.esperado)
        << caso.nrInsc;
  }
}

TEST_F(ReinfEventoBase, IdOfThirtySixCharactersStaysOthersAreReplaced) {
  const std::string dado = "ID1999999990000002020010100000000042";
  evento.Id = dado;
  EXPECT_EQ(evento.GerarIdEvento(kQuando, "12345678000190", 1, TtpInscReinf::c1), dado);
  // One character short is enough for the Id to be replaced. The length decides, whatever the
  // content.
  evento.Id = dado.substr(0, 35);
  EXPECT_EQ(evento.GerarIdEvento(kQuando, "12345678000190", 1, TtpInscReinf::c1),
            "ID1123456780000002024030514070900001");
  evento.Id.clear();
  // A sequence of zero asks for a random one, so the first 31 characters are fixed and the last
  // five can be any digits.
  const std::string sorteado = evento.GerarIdEvento(kQuando, "12345678000190", 0, TtpInscReinf::c1);
  EXPECT_TRUE(std::regex_match(sorteado, std::regex("ID11234567800000020240305140709[0-9]{5}")))
      << sorteado;
  // Position 31 is where the sequence starts: 2 for "ID", 1 for the type, 14 for the number and 14
  // for the time.
  EXPECT_NE(sorteado.substr(31), "99999");
}

TEST_F(ReinfEventoBase, EachLayoutWritesItsOwnNamespace) {
  struct {
    TVersaoReinf versao;
    const char* ns;
  } casos[] = {
      {TVersaoReinf::v2_01_02, "http://www.reinf.esocial.gov.br/schemas/evtFechamento/v2_01_02"},
      {TVersaoReinf::v2_01_01, "http://www.reinf.esocial.gov.br/schemas/evtFechamento/v2_01_01"},
      // Its own, not 2.01.02's: the 1.05.01 schemas take only their own.
      {TVersaoReinf::v1_05_01, "http://www.reinf.esocial.gov.br/schemas/evtFechamento/v1_05_01"},
      {TVersaoReinf::v1_03_00, "http://www.reinf.esocial.gov.br/schemas/evtFechamento/v1_03_00"},
  };
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetVersaoDF(caso.versao);
    // Cleared so that each layout is tested with an Id made by its own generation.
    evento.Id.clear();
    ASSERT_TRUE(evento.GerarXML());
    EXPECT_EQ(evento.XML().rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf xmlns=\"" + std::string(caso.ns) +
                                     "\"><evtFechaEvPer id=\"" + evento.Id + "\"><ideEvento>",
                                 0),
              0u)
        << evento.XML();
    // Generating also sets the namespace on the component's SSL object, which the events of that
    // component share. After several generations it holds that of the last one.
    EXPECT_EQ(c.SSL().NameSpaceURI(), caso.ns);
    // The event takes its version from the configuration on generation, not once at construction.
    EXPECT_EQ(evento.VersaoDF, caso.versao);
  }
}

TEST_F(ReinfEventoBase, ASecondGenerationWritesOneDocument) {
  ASSERT_TRUE(evento.GerarXML());
  const std::string primeiro = evento.XML();
  ASSERT_TRUE(evento.GerarXML());
  EXPECT_EQ(teste::Ocorrencias(evento.XML(), "<?xml"), 1) << evento.XML();
  // Equal even if the clock has moved on, because the Id of the first generation has 36 characters
  // and is therefore kept by the second.
  EXPECT_EQ(evento.XML(), primeiro);
  EXPECT_EQ(evento.XML().substr(evento.XML().size() - 8), "</Reinf>");
}

TEST_F(ReinfEventoBase, AFailureInsideTheFrameCarriesTheId) {
  // The callback raises a plain message, and the frame puts the event's Id in front of it. In a
  // batch of many events this tells which one failed.
  evento.falhar = true;
  const std::string erro = teste::Erro([&] { evento.GerarXML(); });
  EXPECT_EQ(erro, "ID: " + evento.Id + "\r\n grupo quebrado");
  // The Id already exists when the callback runs, otherwise the message could not carry it.
  EXPECT_EQ(evento.Id.size(), 36u);
}

TEST_F(ReinfEventoBase, IdeEventoOfThePeriodicVariant) {
  // The receipt number is written only for a rectification that has one. With indRetif 1 a filled
  // number is left out, and with indRetif 2 an empty one leaves no tag.
  struct {
    TindRetifReinf indRetif;
    const char* nrRecibo;
    const char* esperado;
  } casos[] = {
      {TindRetifReinf::c1, "1.2.3", "<ideEvento><indRetif>1</indRetif><perApur>2024-01</perApur>"},
      {TindRetifReinf::c2, "", "<ideEvento><indRetif>2</indRetif><perApur>2024-01</perApur>"},
      {TindRetifReinf::c2, "1.2.3", "<ideEvento><indRetif>2</indRetif><nrRecibo>1.2.3</nrRecibo><perApur>2024-01</perApur>"},
  };
  for (const auto& caso : casos) {
    evento.ide.indRetif = caso.indRetif;
    evento.ide.nrRecibo = caso.nrRecibo;
    ASSERT_TRUE(evento.GerarXML());
    EXPECT_EQ(teste::Entre(evento.XML(), "<ideEvento>", "</ideEvento>"),
              std::string(caso.esperado) + "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>");
  }
  // Without the group only the variant's own fields.
  evento.Gerador().SetArquivoFormatoXML("");
  // The event still holds the values of the last row, indRetif 2 with receipt 1.2.3. That is why
  // both fields appear in the expected text.
  evento.GerarIdeEvento2(evento.ide, false, true);
  EXPECT_EQ(evento.Gerador().ArquivoFormatoXML(),
            "<indRetif>2</indRetif><nrRecibo>1.2.3</nrRecibo><perApur>2024-01</perApur>");
}

TEST_F(ReinfEventoBase, TpAmbIsTheConfiguredEnvironment) {
  c.Configuracoes().WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taProducao);
  ASSERT_TRUE(evento.GerarXML());
  // The fixture sets homologation, which is written as 2, so the 1 can come only from the change
  // above.
  EXPECT_NE(evento.XML().find("<tpAmb>1</tpAmb>"), std::string::npos);
}

TEST_F(ReinfEventoBase, IdeContriByContributorKind) {
  // The number is cut to its first eight characters for a company with type 1, and punctuation
  // counts: "12.345.678/0001-90" gives "12.345.6". A public body keeps 14 digits and adds its
  // natJur group. With type 2 the 11 digits are written whole, but a person's number raises a
  // length alert while the same number under a company does not.
  struct {
    TContribuinte tipo;
    TtpInscReinf tpInsc;
    const char* nrInsc;
    const char* natJur;
    const char* esperado;
    const char* alerta;
  } casos[] = {
      {TContribuinte::tcPessoaJuridica, TtpInscReinf::c1, "12345678000190", "",
       "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideContri>", ""},
      {TContribuinte::tcPessoaJuridica, TtpInscReinf::c1, "12.345.678/0001-90", "",
       "<ideContri><tpInsc>1</tpInsc><nrInsc>12.345.6</nrInsc></ideContri>", ""},
      {TContribuinte::tcOrgaoPublico, TtpInscReinf::c1, "12345678000190", "2062",
       "<ideContri><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc><infoComplContri><natJur>2062</natJur>"
       "</infoComplContri></ideContri>",
       ""},
      {TContribuinte::tcPessoaFisica, TtpInscReinf::c2, "12345678901", "",
       "<ideContri><tpInsc>2</tpInsc><nrInsc>12345678901</nrInsc></ideContri>",
       "nrInsc: Tamanho menor que o mínimo permitido"},
      {TContribuinte::tcPessoaJuridica, TtpInscReinf::c2, "12345678901", "",
       "<ideContri><tpInsc>2</tpInsc><nrInsc>12345678901</nrInsc></ideContri>", ""},
  };
  for (const auto& caso : casos) {
    c.Configuracoes().Geral().SetTipoContribuinte(caso.tipo);
    evento.contri.tpInsc = caso.tpInsc;
    evento.contri.nrInsc = caso.nrInsc;
    evento.contri.infoComplContri.natJur = caso.natJur;
    // The fourth row leaves an alert, so the list is emptied to keep it from being counted against
    // the fifth.
    evento.Gerador().ListaDeAlertas().Clear();
    // An alert does not stop the generation: the row that expects one still gives true and its
    // complete text.
    ASSERT_TRUE(evento.GerarXML());
    EXPECT_EQ(teste::Entre(evento.XML(), "<ideContri>", "</ideContri>"), caso.esperado);
    if (*caso.alerta)
      EXPECT_NE(Alertas().find(caso.alerta), std::string::npos) << Alertas();
    else
      EXPECT_EQ(Alertas(), "") << caso.nrInsc;
  }
}

TEST_F(ReinfEventoBase, TableWrappersAndValidityGroup) {
  // The last row uses a value outside the enumeration, which falls back to the inclusao wrapper.
  // Opening and closing must agree on that, or the tags would not match.
  struct {
    TModoLancamentoReinf modo;
    const char* grupo;
  } casos[] = {{TModoLancamentoReinf::mlInclusao, "inclusao"},
               {TModoLancamentoReinf::mlAlteracao, "alteracao"},
               {TModoLancamentoReinf::mlExclusao, "exclusao"},
               {static_cast<TModoLancamentoReinf>(7), "inclusao"}};
  for (const auto& caso : casos) {
    // These calls write straight into the generator without the event frame, so its text has to be
    // emptied by hand before each row.
    evento.Gerador().SetArquivoFormatoXML("");
    evento.GerarModoAbertura(caso.modo);
    // The end of the validity is empty and leaves no tag. The second argument names the group,
    // which lets the same method write other validity groups.
    evento.GerarIdePeriodo({"2024-01", ""}, "novaValidade");
    evento.GerarModoFechamento(caso.modo);
    EXPECT_EQ(evento.Gerador().ArquivoFormatoXML(), "<" + std::string(caso.grupo) +
                                                        "><novaValidade><iniValid>2024-01</iniValid></novaValidade></" +
                                                        caso.grupo + ">");
  }
}

TEST_F(ReinfEventoBase, UnsignedTextIsSignedAndGivesItsId) {
  ASSERT_TRUE(evento.GerarXML());
  const std::string id = evento.Id;
  evento.Id.clear();
  // GerarXML leaves the text unsigned. Assigning a text without a signature signs it on the way
  // in, and the cleared Id is filled again from the id attribute found there.
  evento.SetXML(evento.XML());
  EXPECT_EQ(evento.Id, id);
  // One signature exactly: the text was signed once on assignment, and reading it through XML()
  // adds no other.
  EXPECT_EQ(teste::Ocorrencias(evento.XML(), "</Signature>"), 1);
  EXPECT_EQ(evento.XMLAssinado.empty(), false);
  EXPECT_EQ(teste::JulgarEvento(evento.XML(), "evtFechaEvPer"), "");
}

TEST_F(ReinfEventoBase, SignedTextIsKeptAsItStands) {
  ASSERT_TRUE(evento.GerarXML());
  evento.SetXML(evento.XML());
  const std::string assinado = evento.XML();

  TEventoTeste outro(&c);
  // An Id that is already set wins over the one in the text, so the two differ after the
  // assignment below.
  outro.Id = "ID1999999990000002020010100000000042";
  // No schema of this event is copied: a validation would fail.
  outro.SetXML(assinado);
  EXPECT_EQ(outro.XML(), assinado);
  EXPECT_EQ(outro.Id, "ID1999999990000002020010100000000042");
  // Empty because this event signed nothing itself. The received text is found through XML()
  // instead.
  EXPECT_EQ(outro.XMLAssinado, "");

  TEventoTeste semId(&c);
  semId.SetXML(assinado);
  // Without an Id of its own, the event takes the one written in the text.
  EXPECT_EQ(semId.Id, evento.Id);
}

TEST_F(ReinfEventoBase, SigningRefusesLibrariesWithoutSha256) {
  auto& geral = c.Configuracoes().Geral();
  geral.SetSSLCryptLib(TSSLCryptLib::cryNone);
  EXPECT_EQ(teste::Erro([&] { evento.Assinar("<Reinf/>", "evtFechaEvPer"); }),
            "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.");
  // The crypto library is put back first, so the second message can come only from the XML signing
  // library.
  geral.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  geral.SetSSLXmlSignLib(TSSLXmlSignLib::xsNone);
  EXPECT_EQ(teste::Erro([&] { evento.Assinar("<Reinf/>", "evtFechaEvPer"); }),
            "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib.");
  // The original text is stored even though the signing was refused, and a missing XML declaration
  // is put in front of it.
  EXPECT_EQ(evento.XMLOriginal, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf/>");
}

// An R-1000 event whose contact lacks its required fields.
std::string R1000SemContato(TVozuReinf& c) {
  // The collection lives only within this function, so the text is returned by value. It is
  // generated but not signed, and it lacks the contact data that the schema requires.
  r1000::TR1000Collection lista(&c);
  r1000::TevtInfoContri& e = lista.New().evtInfoContri();
  e.ideContri.nrInsc = "06157250000116";
  e.ideEvento.procEmi = TprocEmiReinf::c1;
  e.ideEvento.verProc = "1.0";
  e.infoContri.idePeriodo.iniValid = "2024-01";
  e.GerarXML();
  return e.XML();
}

TEST_F(ReinfEventoBase, SchemaFailureNamesTheSchemaStem) {
  const std::string xml = R1000SemContato(c);
  // The switch affects what is raised, not whether the check fails. Both rounds use the same
  // invalid text and a new event.
  for (bool completo : {true, false}) {
    c.Configuracoes().Geral().SetExibirErroSchema(completo);
    TEventoTeste e(&c);
    // The event class here is the small closing event, yet it holds an R-1000 text. Validar works
    // on the text with the schema it is given, not on the model of the class.
    e.SetXML(xml);
    const std::string erro = teste::Erro([&] { e.Validar(TReinfSchema::schevtInfoContribuinte); });
    const std::string curto = "Falha na validação dos dados do evento: evtInfoContribuinte-v2_01_02\r\n";
    // The short message is stored in both modes, so a caller can read it even when the exception
    // carries the full one.
    EXPECT_EQ(e.ErroValidacao, curto);
    if (completo) {
      EXPECT_EQ(erro.rfind(curto + "\r\n", 0), 0u) << erro;
      // The full message names the missing field, which the short one leaves out.
      EXPECT_NE(erro.find("cpfCtt"), std::string::npos) << erro;
      EXPECT_EQ(e.ErroValidacaoCompleto, erro);
    } else {
      EXPECT_EQ(erro, curto);
    }
  }
}

TEST_F(ReinfEventoBase, AnEventTakenInSignedIsValidatedOnItsOwnText) {
  TEventoTeste e(&c);
  e.SetXML(R1000SemContato(c));
  TEventoTeste recebido(&c);
  recebido.SetXML(e.XML());
  // A precondition of the test: with XMLAssinado empty, the validation has to fall back on the
  // received text.
  ASSERT_EQ(recebido.XMLAssinado, "");
  EXPECT_NE(teste::Erro([&] { recebido.Validar(TReinfSchema::schevtInfoContribuinte); }), "");
  // The failed validation must leave the text as it was, since changing it would break the
  // signature.
  EXPECT_EQ(recebido.XML(), e.XML());
}

TEST_F(ReinfEventoBase, SavingReplacesTheExtension) {
  vero::testsupport::TToolSandbox pasta("reinf-salvar");
  ASSERT_TRUE(evento.GerarXML());
  // A name without an extension gets ".xml" appended, while "nome.txt" below has its extension
  // replaced and becomes "nome.xml".
  evento.SaveToFile(pasta.Path("123-R-2098-0"));
  evento.SaveToFile(pasta.Path("nome.txt"));
  // Saving ends the file with a line break that is not part of the event's text.
  EXPECT_EQ(pasta.Read("123-R-2098-0.xml"), evento.XML() + "\r\n");
  EXPECT_EQ(pasta.Read("nome.xml"), evento.XML() + "\r\n");
}

// An amount as the event tables write and read it.
struct TValor {
  double vlr = 0;
};
// Differs from the mandatory table below in one argument, campos::O against campos::M, so the two
// show what that mark does to a zero amount.
constexpr TDescricaoCampo<TValor> kOpcional[] = {
    campos::Linha<TValor>("vlr", TFormatoCampo::fcDecimal2, 1, 14, campos::O, Membro<&TValor::vlr>(), TTipoIni::Numero)};
constexpr TDescricaoCampo<TValor> kObrigatorio[] = {
    campos::Linha<TValor>("vlr", TFormatoCampo::fcDecimal2, 1, 14, campos::M, Membro<&TValor::vlr>(), TTipoIni::Numero)};

TEST_F(ReinfEventoBase, AmountsCarryADecimalComma) {
  // A zero is left out when the field is optional and written as 0,00 when it is mandatory.
  // Amounts get two decimals and no thousands separator, so 1234.5 becomes 1234,50.
  struct {
    double valor;
    bool obrigatorio;
    const char* esperado;
  } casos[] = {{0, false, ""}, {0, true, "<vlr>0,00</vlr>"}, {1234.5, false, "<vlr>1234,50</vlr>"}};
  for (const auto& caso : casos) {
    evento.Gerador().SetArquivoFormatoXML("");
    GerarCampos(evento.Gerador(), TValor{caso.valor}, caso.obrigatorio ? Tabela<TValor>(kObrigatorio) : kOpcional);
    EXPECT_EQ(evento.Gerador().ArquivoFormatoXML(), caso.esperado) << caso.valor;
  }
}

TEST(ReinfIni, AmountsEitherSeparatorAndNoNumberRaises) {
  // The reading accepts a point as well as a comma, while the writing uses the comma. An empty
  // value counts as 0 and is no error.
  struct {
    const char* texto;
    double valor;
  } casos[] = {{"1234.5", 1234.5}, {"1234,5", 1234.5}, {"", 0}};
  for (const auto& caso : casos) {
    vero::rtl::TMemIniFile ini;
    ini.LoadFromText(std::string("[g]\nvlr=") + caso.texto + "\n");
    TValor v;
    LerCamposIni(ini, "g", v, kOpcional);
    EXPECT_DOUBLE_EQ(v.vlr, caso.valor) << caso.texto;
  }
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText("[g]\nvlr=dez\n");
  TValor v;
  // A word in place of a number raises instead of quietly becoming 0, which would put a wrong
  // amount into the event.
  EXPECT_NE(teste::Erro([&] { LerCamposIni(ini, "g", v, kOpcional); }), "");
}

// The reader looks for the prefix plus a number padded to the given width, such as x01 and x02,
// and stops at the first section that is missing, has an empty key or holds FIM there. Sections
// after the stop are not reached, so x03 is ignored when x02 is absent. With a width of 1, nine is
// the last possible number and x10 stays unread.
TEST(ReinfIni, NumberedListsEndAtTheStopKeyAGapOrTheWidth) {
  struct {
    const char* texto;
    int digitos;
    int lidos;
  } casos[] = {
      {"[x01]\nk=a\n[x02]\nk=b\n", 2, 2},
      {"[x01]\nk=a\n[x03]\nk=c\n", 2, 1},
      {"[x01]\nk=a\n[x02]\nk=FIM\n[x03]\nk=c\n", 2, 1},
      {"[x01]\nk=\n", 2, 0},
      {"[x1]\nk=a\n[x2]\nk=a\n[x3]\nk=a\n[x4]\nk=a\n[x5]\nk=a\n[x6]\nk=a\n[x7]\nk=a\n[x8]\nk=a\n[x9]\nk=a\n"
       "[x10]\nk=a\n",
       1, 9},
  };
  for (const auto& caso : casos) {
    vero::rtl::TMemIniFile ini;
    ini.LoadFromText(caso.texto);
    std::vector<std::string> secoes;
    // The return value and the number of callback calls are checked separately, so a section
    // cannot be counted without being handed over.
    EXPECT_EQ(LerListaIni(ini, "x", caso.digitos, "k", [&](const std::string& s) { secoes.push_back(s); }),
              caso.lidos)
        << caso.texto;
    EXPECT_EQ(static_cast<int>(secoes.size()), caso.lidos);
  }
}

}  // namespace
