// The event base against a small pay-item exclusion event: the Id, the
// alerts, a repeated generation, signing judged by xmlsec1 and the schema
// check with the layout's own schema files.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "documents/core/xml/FormatoCampo.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::documents;
using namespace vero::documents::esocial;

// The base takes a message template with % placeholders; the alert test sets conf.FormatoAlerta
// itself, so the texts it compares do not depend on this one.
struct TDonoTeste : teste::TDonoEventoDeTeste {
  TDonoTeste() : TDonoEventoDeTeste("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.") {}
};

// A pay-item exclusion: the smallest table event.
class TEventoTeste : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;
  // Goes both to GerarEvento, for the Id, and into the nrInsc field, whose bounds are 8 to 15
  // characters.
  std::string nrInsc = "06157250";
  // Tests set this empty or to 31 characters to break the 1 to 30 bounds of the codRubr field.
  std::string codRubr = "R001";
  bool falhar = false;
  // GerarEvento writes the declaration, the eSocial root and the evtTabRubrica element; the
  // callback fills only what lies inside. The result is also judged against the real schema, so
  // each group must be closed by its "/" name and the order of groups and fields must stay.
  bool GerarXML() override {
    return GerarEvento("evtTabRubrica", nrInsc, [this] {
      TGerador& g = Gerador();
      g.GerarGrupo("ideEvento");
      g.GerarCampo(TFormatoCampo::fcTexto, "", "tpAmb", 1, 1, 1, TVariant(std::string("2")));
      g.GerarCampo(TFormatoCampo::fcTexto, "", "procEmi", 1, 1, 1, TVariant(std::string("1")));
      g.GerarCampo(TFormatoCampo::fcTexto, "", "verProc", 1, 20, 1, TVariant(std::string("1.0")));
      g.GerarGrupo("/ideEvento");
      g.GerarGrupo("ideEmpregador");
      g.GerarCampo(TFormatoCampo::fcTexto, "", "tpInsc", 1, 1, 1, TVariant(std::string("1")));
      g.GerarCampo(TFormatoCampo::fcTexto, "", "nrInsc", 8, 15, 1, TVariant(nrInsc));
      g.GerarGrupo("/ideEmpregador");
      g.GerarGrupo("infoRubrica");
      g.GerarGrupo("exclusao");
      g.GerarGrupo("ideRubrica");
      // The field that carries a description, which the alert test expects in place of
      // %DESCRICAO%.
      g.GerarCampo(TFormatoCampo::fcTexto, "", "codRubr", 1, 30, 1, TVariant(codRubr), "Código da rubrica");
      g.GerarCampo(TFormatoCampo::fcTexto, "", "ideTabRubr", 1, 8, 1, TVariant(std::string("T1")));
      g.GerarCampo(TFormatoCampo::fcTexto, "", "iniValid", 7, 7, 1, TVariant(std::string("2024-01")));
      g.GerarGrupo("/ideRubrica");
      g.GerarGrupo("/exclusao");
      g.GerarGrupo("/infoRubrica");
      // Thrown after every group is closed, so the failure comes from the callback alone and
      // GerarEvento has to add the Id to its message.
      if (falhar) throw vero::rtl::Exception("grupo quebrado");
    });
  }
};

// dono is declared before evento because the event keeps working through its owner; members are
// destroyed in reverse, so the owner outlives the event.
struct eSocialEventoBase : ::testing::Test {
  TDonoTeste dono;
  TEventoTeste evento{&dono};
};

// Moves on one character after each hit, so overlapping hits count too: "aa" occurs twice in
// "aaa".
int Ocorrencias(const std::string& texto, const std::string& trecho) {
  int n = 0;
  for (size_t p = texto.find(trecho); p != std::string::npos; p = texto.find(trecho, p + 1)) ++n;
  return n;
}

// A plain TComponent lacks the owner interface, so the constructor itself must throw and no event
// comes to exist.
TEST(eSocialEvento, RefusesAnOwnerThatIsNotTheComponent) {
  vero::rtl::TComponent outro;
  try {
    TEventoTeste e(&outro);
    FAIL() << "criado";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Parâmetro AZarpeSocial precisa ser do tipo TZarpeSocial.");
  }
}

struct TCasoId {
  TEmpregador tipo;
  const char* nrInsc;
  int sequencial;
  const char* esperado;
};

// The Id is "ID", one kind digit, fourteen digits of inscription, fourteen of date and time and
// five of sequence, 36 characters in all. In the dotted row the cut leaves "12.345.6", so 123456
// is filled with zeros to 12345600000000 and the kind digit is 2, as for the eleven-digit person.
// The federal executive row keeps all fourteen digits; the other public rows keep eight.
TEST_F(eSocialEventoBase, IdFromEmployerDateAndSequence) {
  const TCasoId casos[] = {
      {TEmpregador::tePessoaJuridica, "12345678000199", 1, "ID1123456780000002024030514070900001"},
      // Only the first eight characters count, dots included.
      {TEmpregador::tePessoaJuridica, "12.345.678/0001-99", 123, "ID2123456000000002024030514070900123"},
      {TEmpregador::tePessoaJuridica, "12345678", 5, "ID1123456780000002024030514070900005"},
      {TEmpregador::tePessoaFisica, "12345678901", 7, "ID2123456789010002024030514070900007"},
      {TEmpregador::teOrgaoPublicoExecutivoFederal, "12345678000199", 9, "ID1123456780001992024030514070900009"},
      {TEmpregador::teUniao, "12345678000199", 10, "ID1123456780000002024030514070900010"},
      {TEmpregador::teOrgaoPublico, "12345678000199", 11, "ID1123456780000002024030514070900011"},
  };
  // Becomes 20240305140709 in each expected Id.
  const vero::rtl::TDateTime quando = vero::rtl::EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
  for (const TCasoId& c : casos) {
    dono.conf.TipoEmpregador = c.tipo;
    // An Id of 36 characters is returned unchanged, so without this every row after the first
    // would get the first row's Id.
    evento.Id.clear();
    EXPECT_EQ(evento.GerarIdEvento(quando, c.nrInsc, c.sequencial), c.esperado) << c.nrInsc;
  }
}

// Length alone decides: the given Id names another employer and date and still stays, while 35 or
// 37 characters lead to a new one built from the arguments.
TEST_F(eSocialEventoBase, IdOfThirtySixCharactersStaysOthersAreReplaced) {
  const vero::rtl::TDateTime quando = vero::rtl::EncodeDateTime(2024, 3, 5, 14, 7, 9, 0);
  const std::string dado = "ID1999999990000002020010100000000042";
  evento.Id = dado;
  EXPECT_EQ(evento.GerarIdEvento(quando, "12345678000199", 1), dado);
  for (const std::string& torto : {dado.substr(0, 35), dado + "7"}) {
    evento.Id = torto;
    EXPECT_EQ(evento.GerarIdEvento(quando, "12345678000199", 1), "ID1123456780000002024030514070900001");
  }
  // Sequence 0 draws five digits.
  evento.Id.clear();
  const std::string sorteado = evento.GerarIdEvento(quando, "12345678000199", 0);
  // The fixed part is 31 characters, so five drawn digits bring the Id to the 36 that a later call
  // will keep.
  EXPECT_TRUE(std::regex_match(sorteado, std::regex("ID11234567800000020240305140709[0-9]{5}"))) << sorteado;
}

// The version is set on the owner, and the event must take it up at each generation. The namespace
// ending has two shapes: v_S_01_03_00 for the S versions and v02_05_00 for the older one.
TEST_F(eSocialEventoBase, GenerationWritesRootWithNamespaceOfTheVersion) {
  struct {
    TVersaoeSocial versao;
    const char* ns;
  } casos[] = {
      {TVersaoeSocial::veS01_03_00, "http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_03_00"},
      {TVersaoeSocial::veS01_02_00, "http://www.esocial.gov.br/schema/evt/evtTabRubrica/v_S_01_02_00"},
      {TVersaoeSocial::ve02_05_00, "http://www.esocial.gov.br/schema/evt/evtTabRubrica/v02_05_00"},
  };
  for (const auto& c : casos) {
    dono.conf.VersaoDF = c.versao;
    evento.Id.clear();
    evento.Sequencial = 1;
    ASSERT_TRUE(evento.GerarXML());
    const std::string& xml = evento.XML();
    // rfind with position 0 can match only at the start, so this is a prefix test: nothing may
    // stand before the declaration.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"" + std::string(c.ns) +
                            "\"><evtTabRubrica Id=\"" + evento.Id + "\"><ideEvento>",
                        0),
              0u)
        << xml;
    EXPECT_NE(xml.find("</evtTabRubrica></eSocial>"), std::string::npos) << xml;
    EXPECT_EQ(evento.VersaoDF, c.versao);
    // Generation also leaves the namespace on the owner's SSL object, which must follow the
    // version as the XML does.
    EXPECT_EQ(dono.ssl.NameSpaceURI(), c.ns);
  }
}

// The first run leaves a 36-character Id, which the second keeps even if the clock has moved on;
// that is why the two texts can be compared whole.
TEST_F(eSocialEventoBase, SecondGenerationStartsEmptyAndKeepsTheId) {
  ASSERT_TRUE(evento.GerarXML());
  const std::string id = evento.Id;
  const std::string primeira = evento.XML();
  ASSERT_TRUE(evento.GerarXML());
  EXPECT_EQ(evento.Id, id);
  EXPECT_EQ(evento.XML(), primeira);
  EXPECT_EQ(Ocorrencias(evento.XML(), "<eSocial "), 1);
  EXPECT_EQ(Ocorrencias(evento.XML(), "<?xml"), 1);
}

// Both values break the field's bounds, one by being empty though required and one by being 31
// long where 30 is the limit. GerarXML still returns true: a bad field gives an alert and does not
// stop generation.
TEST_F(eSocialEventoBase, FieldChecksBecomeAlertsInTheConfiguredFormat) {
  dono.conf.FormatoAlerta = "[%TAG%|%DESCRICAO%|%MSG%]";
  struct {
    std::string codRubr;
    const char* alerta;
  } casos[] = {
      {"", "[codRubr|Código da rubrica|Nenhum valor informado]"},
      {std::string(31, 'X'),
       "[codRubr|Código da rubrica|Tamanho maior que o máximo permitido [XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX]]"},
  };
  for (const auto& c : casos) {
    // A new event for each row starts with no alerts, so the count of one belongs to that row.
    TEventoTeste e(&dono);
    e.codRubr = c.codRubr;
    ASSERT_TRUE(e.GerarXML());
    ASSERT_EQ(e.Gerador().ListaDeAlertas().Count(), 1);
    EXPECT_EQ(e.Gerador().ListaDeAlertas()[0], c.alerta);
  }
}

// The Id is set before the callback runs, so it can stand in front of the original message and
// stays on the event after the failure.
TEST_F(eSocialEventoBase, AnErrorWhileGeneratingCarriesTheId) {
  evento.falhar = true;
  evento.Sequencial = 3;
  try {
    evento.GerarXML();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "ID: " + evento.Id + "\r\n grupo quebrado");
    EXPECT_EQ(evento.Id.size(), 36u);
  }
}

// Assinar both returns text and fills XMLAssinado, and the checks run on the latter. An empty
// answer from JulgarEvento means that it found nothing to object to.
TEST_F(eSocialEventoBase, SignedEventVerifiesWithXmlsecAndPassesItsSchema) {
  ASSERT_TRUE(evento.GerarXML());
  const std::string devolvido = evento.Assinar(evento.XML(), "evtTabRubrica");
  EXPECT_EQ(devolvido.find("<?xml version=\"1.0\"?>"), std::string::npos);
  EXPECT_EQ(evento.XMLOriginal, evento.XMLAssinado);
  ASSERT_NE(evento.XMLAssinado.find("<Signature"), std::string::npos);
  EXPECT_NE(evento.XMLAssinado.find("http://www.w3.org/2001/04/xmlenc#sha256"), std::string::npos);

  EXPECT_EQ(teste::JulgarEvento(evento.XMLAssinado, "evtTabRubrica", "v_S_01_03_00/evtTabRubrica-v_S_01_03_00.xsd"),
            "");

  // Our own check agrees.
  EXPECT_NO_THROW(evento.Validar(TeSocialSchema::schevtTabRubrica));
}

// The 31-character code passes generation and signing and fails only at the schema. The same
// signed event is validated twice, and only the setting changes between the passes.
TEST_F(eSocialEventoBase, SchemaFailureTextFollowsExibirErroSchema) {
  evento.codRubr = std::string(31, 'X');
  ASSERT_TRUE(evento.GerarXML());
  evento.Assinar(evento.XML(), "evtTabRubrica");
  for (bool completo : {true, false}) {
    dono.conf.ExibirErroSchema = completo;
    try {
      evento.Validar(TeSocialSchema::schevtTabRubrica);
      FAIL();
    } catch (const EZarpeSocialException& e) {
      EXPECT_EQ(evento.ErroValidacao, "Falha na validação dos dados do evento: evtTabRubrica-v_S_01_03_00\r\n");
      EXPECT_EQ(evento.ErroValidacaoCompleto.rfind(evento.ErroValidacao + "\r\n", 0), 0u);
      // Beyond the short text and one CR LF there must be more, so the full text really carries
      // the schema's details.
      EXPECT_GT(evento.ErroValidacaoCompleto.size(), evento.ErroValidacao.size() + 2);
      // Both texts are filled in either case; the setting only picks which one the exception
      // carries.
      EXPECT_EQ(e.Message(), completo ? evento.ErroValidacaoCompleto : evento.ErroValidacao);
    }
  }
}

TEST_F(eSocialEventoBase, SigningNeedsOpenSslAndAnSha256Signer) {
  ASSERT_TRUE(evento.GerarXML());
  dono.ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsNone);
  try {
    evento.Assinar(evento.XML(), "evtTabRubrica");
    FAIL();
  } catch (const EZarpeSocialException& e) {
    EXPECT_EQ(e.Message(),
              "Necessário DigestMethod Algorithm SHA256. use xsXmlSec ou xsLibXml2 na propriedade SSLXmlSignLib.");
  }
  // The signing library is still xsNone here, so both settings are now wrong; getting the other
  // message shows that the cryptography library is checked first.
  dono.ssl.SetSSLCryptLib(TSSLCryptLib::cryNone);
  try {
    evento.Assinar(evento.XML(), "evtTabRubrica");
    FAIL();
  } catch (const EZarpeSocialException& e) {
    EXPECT_EQ(e.Message(),
              "Necessário DigestMethod Algorithm SHA256. use cryOpenSSL ou cryWinCrypt na propriedade SSLCryptLib.");
  }
}

// Unsigned text is signed on loading, and XML() then gives the signed form. Text already signed is
// stored byte for byte.
TEST_F(eSocialEventoBase, SetXmlSignsAnUnsignedTextAndKeepsASignedOne) {
  ASSERT_TRUE(evento.GerarXML());
  const std::string id = evento.Id;
  TEventoTeste carregado(&dono);
  carregado.SetXML(evento.XML());
  EXPECT_EQ(carregado.Id, id);
  EXPECT_NE(carregado.XML().find("<Signature"), std::string::npos);
  EXPECT_EQ(carregado.XMLAssinado.find("<Signature") != std::string::npos, true);

  // Already signed: taken as it is; the Id is read only when empty.
  TEventoTeste pronto(&dono);
  // Not a valid Id, yet loading must leave it alone, since only an empty one is filled from the
  // text.
  pronto.Id = "outro";
  pronto.SetXML(carregado.XMLAssinado);
  EXPECT_EQ(pronto.Id, "outro");
  EXPECT_EQ(pronto.XMLAssinado, carregado.XMLAssinado);
  EXPECT_EQ(pronto.XML(), carregado.XMLAssinado);
  TEventoTeste semId(&dono);
  semId.SetXML(carregado.XMLAssinado);
  EXPECT_EQ(semId.Id, id);
}

// Any spelling of the tag counts as signed (the text is then kept as it
// is); a prefixed tag, or the word elsewhere, does not.
TEST_F(eSocialEventoBase, SetXmlTakesTheSignatureTagInAnyCase) {
  ASSERT_TRUE(evento.GerarXML());
  const std::string gerado = evento.XML();
  // The fragment goes in just before the root's closing tag, where a real signature would stand.
  const size_t fim = gerado.rfind("</eSocial>");
  ASSERT_NE(fim, std::string::npos);
  struct TCaso {
    const char* Trecho;
    bool Assinado;
  } casos[] = {
      {"<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"></Signature>", true},
      {"<SIGNATURE/>", true},
      {"<signature/>", true},
      {"<sIgNaTuRe/>", true},
      {"<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"></ds:Signature>", false},
      {"<!-- signature -->", false},
      {"<Signatur/>", false},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Trecho);
    const std::string texto = gerado.substr(0, fim) + caso.Trecho + gerado.substr(fim);
    TEventoTeste e(&dono);
    // Unsigned, it is signed and then checked against its schema, which
    // the extra element may fail.
    try {
      e.SetXML(texto);
    } catch (const std::exception&) {
      // Only texts seen as unsigned may throw. Those seen as signed are stored without a schema
      // check, which a bare <SIGNATURE/> could not pass.
      EXPECT_FALSE(caso.Assinado);
    }
    if (caso.Assinado) {
      EXPECT_EQ(e.XMLAssinado, texto);
      EXPECT_EQ(e.XML(), texto);
    } else {
      EXPECT_NE(e.XMLAssinado, texto);
      // Runs even when SetXML threw, so the signed text must be stored before validation. The
      // trailing space and missing prefix keep the inserted fragments from matching in place of
      // the new signature.
      EXPECT_NE(e.XMLAssinado.find("<Signature "), std::string::npos) << e.XMLAssinado;
    }
  }
  // A tag cut short at the very end of the text is no tag.
  TEventoTeste curto(&dono);
  // Lacks the final "e" and follows the closed root, so it is treated as unsigned and the
  // malformed text makes signing fail; taken as signed, it would be stored without an error.
  EXPECT_THROW(curto.SetXML(gerado + "<signatur"), std::exception);
}

TEST_F(eSocialEventoBase, SaveToFileReplacesTheExtension) {
  ASSERT_TRUE(evento.GerarXML());
  vero::testsupport::TToolSandbox pasta("esocial-salvar");
  evento.SaveToFile(pasta / "evento.txt");
  ASSERT_TRUE(std::filesystem::exists(pasta / "evento.xml"));
  EXPECT_FALSE(std::filesystem::exists(pasta / "evento.txt"));
  // Compares only the beginning, so the writer may add something after the XML.
  EXPECT_EQ(pasta.Read("evento.xml").rfind(evento.XML(), 0), 0u);
}

// Either quote is accepted, and the result is the value's digits behind a fresh "ID": ID1-2 gives
// ID12 and a bare 1 gives ID1. With no such attribute the result is empty, not "ID".
TEST(eSocialLote, IdOfAnEventInABatch) {
  struct {
    const char* xml;
    const char* esperado;
  } casos[] = {
      {"<evtTabRubrica Id=\"ID1123456780000002024030514070900001\">", "ID1123456780000002024030514070900001"},
      {"<a Id='ID1-2'>", "ID12"},
      // Any attribute ending in Id counts.
      {"<a semId=\"1\"/>", "ID1"},
      {"<a/>", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(ExtrairIdEventoLote(c.xml), c.esperado) << c.xml;
}

}  // namespace
