// Schema validation by the libxml2 back-end against the official packages,
// judged by xmllint's verdict and last message.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {
namespace {

using testes::Aspas;
using testes::DadosTeste;
using testes::Executar;
using testes::GravarArquivo;
using testes::LerArquivo;
using testes::TPastaTemp;

// A processed NF-e with its protocol. The table uses it twice: whole, against the procNFe schema,
// and cut down by NFeSemProtocolo, against the schema of the NF-e alone.
const std::string cNFeProc = "dfe-samples/akretion+nfelib/nfelib/nfe/samples/v4_0/leiauteNFe/"
                             "26180875335849000115550010000016871192213331-nfe.xml";
// Its root is nfeProc but no protNFe follows the NF-e, so it is well-formed XML that fails only on
// validation.
const std::string cNFeProcSemProtocolo = "dfe-samples/akretion+nfelib/nfelib/nfe/samples/v4_0/leiauteNFe/"
                                         "NFe35200159594315000157550010000000012062777161.xml";
// The example says versao="1.00" and has no cNBS. DPSv101 changes both, while the DPSv101SemNBS
// case sends it unchanged and expects a refusal.
const std::string cDPS = "dfe-samples/nfse-nacional+nfse-php/references/dps_example.xml";

std::string ReplaceAll(const std::string& s, const std::string& de, const std::string& para) {
  return vero::rtl::StringReplace(s, de, para, vero::rtl::rfReplaceAll);
}

// The NF-e alone, as the families validate it before sending.
std::string NFeSemProtocolo() {
  return vero::foundation::SeparaDados(LerArquivo(DadosTeste(cNFeProc)), "NFe", true);
}

// The national DPS example brought to layout 1.01.
std::string DPSv101() {
  // The inner call puts cNBS right after xDescServ, since the order of elements counts in a schema
  // sequence; the outer call then raises the version attribute.
  return ReplaceAll(ReplaceAll(LerArquivo(DadosTeste(cDPS)), "</xDescServ>", "</xDescServ><cNBS>123456789</cNBS>"),
                    "versao=\"1.00\"", "versao=\"1.01\"");
}

// One document, one schema and the verdict expected of both judges. Documento is a plain function
// pointer, so the sample is read when the case runs and not while the table is initialised; only
// lambdas without captures fit it.
struct TCasoEsquema {
  const char* Nome;
  std::string (*Documento)();
  const char* Pasta;    // of the package, under the test data
  // May differ from Arquivo in letter case, as in "Nfe_v4.00.xsd" for the file "nfe_v4.00.xsd".
  // Validar is given this spelling and must still find the file, while xmllint gets the real name.
  const char* Esquema;  // as the families name it
  const char* Arquivo;  // as the package names it
  // Checked against Validar and against xmllint separately, so a wrong entry here shows up as a
  // failure of both.
  bool Valido;
};

const TCasoEsquema cCasos[] = {
    {"NFe_PL009", NFeSemProtocolo, "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4", "Nfe_v4.00.xsd", "nfe_v4.00.xsd", true},
    {"NFe_PL010", NFeSemProtocolo, "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30", "Nfe_v4.00.xsd", "nfe_v4.00.xsd", true},
    {"NFe_PL010e", NFeSemProtocolo, "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/PL_010e_NT2025.002_v1.01",
     "Nfe_v4.00.xsd", "nfe_v4.00.xsd", true},
    {"ProcNFe", [] { return LerArquivo(DadosTeste(cNFeProc)); }, "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4",
     "ProcNFe_v4.00.xsd", "procNFe_v4.00.xsd", true},
    {"ProcNFeSemProtocolo", [] { return LerArquivo(DadosTeste(cNFeProcSemProtocolo)); },
     "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4", "procNFe_v4.00.xsd", "procNFe_v4.00.xsd", false},
    {"MDFeNaoEnc",
     [] {
       return LerArquivo(
           DadosTeste("dfe-samples/akretion+nfelib/nfelib/mdfe/samples/v3_0/01010101010-ped-cons-mdfe-naoenc.xml"));
     },
     "xsd-mdfe/wmixvideo+nfe/src/main/resources/schemas/PL_MDFe_300b_NT012025_1.03", "consMDFeNaoEnc_v3.00.xsd",
     "consMDFeNaoEnc_v3.00.xsd", true},
    {"DPSv100",
     [] { return LerArquivo(DadosTeste("dfe-samples/akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml")); },
     "xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0", "dps_v1.00.xsd", "DPS_v1.00.xsd", true},
    {"DPSv101", DPSv101, "xsd-nfse/PATCHED-for-libxml2", "DPS_v1.01.xsd", "DPS_v1.01.xsd", true},
    {"DPSv101SemNBS", [] { return LerArquivo(DadosTeste(cDPS)); }, "xsd-nfse/PATCHED-for-libxml2", "DPS_v1.01.xsd",
     "DPS_v1.01.xsd", false},
};

// GoogleTest builds a new fixture for each case, so the facade and the temporary folder are not
// carried over from one case to the next.
class Esquema : public ::testing::TestWithParam<TCasoEsquema> {
 protected:
  // The back-end has to be chosen before Validar is called: a facade left at its default throws
  // instead of validating.
  void SetUp() override { ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2); }
  TDFeSSL ssl;
  TPastaTemp pasta;
};

// xmllint's last complaint, as libxml2 words it.
std::string UltimaMensagemXmllint(const std::string& AEsquema, const std::string& ADocumento) {
  // xmllint writes its complaints to the error stream, so this depends on Saida carrying that
  // stream too.
  const auto r = Executar("xmllint --noout --schema " + Aspas(AEsquema) + " " + Aspas(ADocumento));
  const std::string marca = "Schemas validity error : ";
  // A document may break several rules. The search runs from the end because the facade reports
  // the last message, not the first.
  const size_t p = r.Saida.rfind(marca);
  // Empty means that xmllint printed no validity error; the caller asserts against it before
  // comparing.
  if (p == std::string::npos) return {};
  const size_t fim = r.Saida.find('\n', p);
  // The + 1 keeps the line break, which the facade's message ends with as well. With the mark at
  // 10 and the break at 60, the 25 characters of the mark put the start at 35 and the length at
  // 26, so positions 35 to 60 are taken.
  return r.Saida.substr(p + marca.size(), fim - p - marca.size() + 1);
}

TEST_P(Esquema, AnswersAsXmllintDoes) {
  const TCasoEsquema& caso = GetParam();
  const std::string documento = caso.Documento();
  const std::string arquivoEsquema = DadosTeste(caso.Pasta) + "/" + caso.Esquema;
  // Starts with text in it so that the valid cases prove Validar clears the message, rather than
  // leaving it untouched.
  std::string msg = "antes";
  const bool valido = ssl.Validar(documento, arquivoEsquema, msg);
  EXPECT_EQ(valido, caso.Valido) << msg;

  const std::string arquivoDocumento = pasta.Arquivo("documento.xml");
  GravarArquivo(arquivoDocumento, documento);
  const std::string esquemaReal = DadosTeste(caso.Pasta) + "/" + caso.Arquivo;
  // The same bytes go to xmllint through a file. Its exit code is 0 only when the document
  // validates, which gives the second opinion on the expected verdict.
  const auto xmllint = Executar("xmllint --noout --schema " + Aspas(esquemaReal) + " " + Aspas(arquivoDocumento));
  EXPECT_EQ(xmllint.Codigo == 0, caso.Valido) << xmllint.Saida;
  if (caso.Valido) {
    EXPECT_EQ(msg, "");
  } else {
    const std::string ultima = UltimaMensagemXmllint(esquemaReal, arquivoDocumento);
    ASSERT_FALSE(ultima.empty());
    // The facade's message is " --> ", a number, " - " and libxml2's text.
    EXPECT_EQ(msg.rfind(" --> ", 0), 0u) << msg;
    // Cuts after the first " - ", which the leading arrow does not match. From " --> 1871 -
    // Element ..." what remains is "Element ...", to be compared to the last character with
    // xmllint's line.
    EXPECT_EQ(msg.substr(msg.find(" - ") + 3), ultima);
  }
}

// Nome becomes the end of the test's name, so it must be unique in the table and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Pacotes, Esquema, ::testing::ValuesIn(cCasos),
                         [](const auto& info) { return std::string(info.param.Nome); });

// Pins one message in full, without going through xmllint, so a change in the wording or in the
// prefix is seen even if both sides of the comparison above change together.
TEST(EsquemaMensagens, MissingElementOfTheProtocolIsWordedByLibxml2) {
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  std::string msg;
  EXPECT_FALSE(ssl.Validar(LerArquivo(DadosTeste(cNFeProcSemProtocolo)),
                           DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4") + "/procNFe_v4.00.xsd", msg));
  EXPECT_EQ(msg,
            " --> 1871 - Element '{http://www.portalfiscal.inf.br/nfe}nfeProc': Missing child element(s). Expected is "
            "( {http://www.portalfiscal.inf.br/nfe}protNFe ).\n");
}

// Two kinds of failure are told apart here. A schema or document that cannot be parsed gives false
// and a message; a schema name that is empty or leads to no file throws.
TEST(EsquemaMensagens, FailuresBeforeValidating) {
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  TPastaTemp pasta;
  const std::string nfe = NFeSemProtocolo();
  std::string msg;

  // The official 1.01 package holds a pattern libxml2 cannot compile.
  EXPECT_FALSE(ssl.Validar(DPSv101(), DadosTeste("xsd-nfse/nfse-nacional+nfse-php/references/schemas/DPS_v1.01.xsd"),
                           msg));
  // Only the facade's own prefix is compared. What follows it is the library's text, shown if the
  // check fails.
  EXPECT_EQ(msg.rfind("Erro: Schema inválido --> ", 0), 0u) << msg;

  const std::string quebrado = pasta.Arquivo("quebrado.xsd");
  // The root element is never closed, so the schema already fails as XML.
  GravarArquivo(quebrado, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">");
  EXPECT_FALSE(ssl.Validar(nfe, quebrado, msg));
  EXPECT_EQ(msg.rfind("Erro: Schema inválido --> ", 0), 0u) << msg;

  // Here the schema is good and the document is cut short, which must be reported under the prefix
  // for the document and not the one for the schema.
  EXPECT_FALSE(ssl.Validar("<NFe><infNFe>", DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4") +
                                                "/nfe_v4.00.xsd", msg));
  EXPECT_EQ(msg.rfind("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ", 0), 0u) << msg;

  try {
    ssl.Validar(nfe, "", msg);
    // ADD_FAILURE lets the test go on to the missing file below; FAIL would leave the function
    // here.
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Arquivo de Schema não especificado");
  }
  // The folder exists but this file is never written in it. The message must repeat the path
  // exactly as it was passed.
  const std::string ausente = pasta.Arquivo("nfe_v9.99.xsd");
  try {
    ssl.Validar(nfe, ausente, msg);
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Arquivo \r\n" + ausente + "\r\nNão encontrado");
  }
}

TEST(EsquemaMensagens, WithoutTheLibxml2BackEndValidationIsRefused) {
  TDFeSSL ssl;
  std::string msg;
  try {
    // No back-end is set on this facade. The schema named is a real file, so the refusal cannot
    // come from a missing one.
    ssl.Validar("<a/>", DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4") + "/nfe_v4.00.xsd", msg);
    FAIL() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "\"Validar\" não suportado em: TDFeSSLXmlSignClass");
  }
}

// ---- the compiled schemas kept between calls ----

// A schema of two files: the element in the first, its type in the second.
void GravarEsquemaDeDoisArquivos(const TPastaTemp& APasta, int ATamanhoMaximo) {
  // This file comes out the same whatever the limit; only tipos.xsd changes. Limits of one digit
  // also keep tipos.xsd at the same size, which the test of the clock tick depends on.
  GravarArquivo(APasta.Arquivo("principal.xsd"),
                "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:include schemaLocation=\"tipos.xsd\"/>"
                "<xs:element name=\"codigo\" type=\"TCodigo\"/></xs:schema>");
  GravarArquivo(APasta.Arquivo("tipos.xsd"),
                "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:simpleType name=\"TCodigo\">"
                "<xs:restriction base=\"xs:string\"><xs:maxLength value=\"" +
                    std::to_string(ATamanhoMaximo) + "\"/></xs:restriction></xs:simpleType></xs:schema>");
}

// Dates the file back, as a file written long ago.
void Envelhecer(const std::string& AArquivo, int ASegundos) {
  // Sets the access and the modification time alike. The ASSERT below leaves only this helper, so
  // the calling test carries on after a failure.
  const struct timespec t[2] = {{std::time(nullptr) - ASegundos, 0}, {std::time(nullptr) - ASegundos, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, AArquivo.c_str(), t, 0), 0) << AArquivo;
}

TEST(EsquemaCompilado, AChangedFileOfTheSetIsReadAgain) {
  const struct {
    const char* Nome;
    const char* Arquivo;  // the one rewritten
  } casos[] = {{"the schema named", "principal.xsd"}, {"a file it includes", "tipos.xsd"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    // Each case gets its own folder and facade, so the second one starts from paths that have not
    // been compiled before.
    TPastaTemp pasta;
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    const std::string esquema = pasta.Arquivo("principal.xsd");
    GravarEsquemaDeDoisArquivos(pasta, 3);
    // Both files are an hour old at first. The changed one is later set to half an hour, so it is
    // still old but has a different time.
    Envelhecer(esquema, 3600);
    Envelhecer(pasta.Arquivo("tipos.xsd"), 3600);
    std::string msg;
    // Four characters against a limit of three. This call compiles the schema, and the next one,
    // with three characters, must get the same limit from it.
    EXPECT_FALSE(ssl.Validar("<codigo>ABCD</codigo>", esquema, msg));
    EXPECT_NE(msg.find("maxLength"), std::string::npos) << msg;
    EXPECT_TRUE(ssl.Validar("<codigo>ABC</codigo>", esquema, msg)) << msg;

    if (std::string(caso.Arquivo) == "tipos.xsd") {
      // The schema named is written again too, and given back its time.
      struct stat antes {};
      ASSERT_EQ(stat(esquema.c_str(), &antes), 0);
      GravarEsquemaDeDoisArquivos(pasta, 5);
      // Access time first, then modification time, as utimensat expects. The text of principal.xsd
      // is the same as before, so with its time restored only tipos.xsd has changed.
      const struct timespec t[2] = {antes.st_atim, antes.st_mtim};
      ASSERT_EQ(utimensat(AT_FDCWD, esquema.c_str(), t, 0), 0);
    } else {
      // The new text includes nothing and puts no limit on the string, so "ABCD" passes only if
      // this text is the one in use.
      GravarArquivo(esquema, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                             "<xs:element name=\"codigo\" type=\"xs:string\"/></xs:schema>");
    }
    Envelhecer(pasta.Arquivo(caso.Arquivo), 1800);
    EXPECT_TRUE(ssl.Validar("<codigo>ABCD</codigo>", esquema, msg)) << msg;
    EXPECT_EQ(msg, "");
  }
}

// Rewritten at once with the same size, the file may keep its time to the
// nanosecond (times move in clock ticks): the new text must still be the
// one that counts. The rewrite here is given back the old time outright.
TEST(EsquemaCompilado, AFileRewrittenWithinTheSameClockTickIsReadAgain) {
  TPastaTemp pasta;
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  const std::string esquema = pasta.Arquivo("principal.xsd");
  const std::string tipos = pasta.Arquivo("tipos.xsd");
  GravarEsquemaDeDoisArquivos(pasta, 3);
  // Taken once, before the first validation, and put back after every rewrite. The files are not
  // dated back here, so the times restored are only moments old.
  struct stat antes[2] {};
  ASSERT_EQ(stat(esquema.c_str(), &antes[0]), 0);
  ASSERT_EQ(stat(tipos.c_str(), &antes[1]), 0);
  std::string msg;
  // The first 3 rewrites the same limit, then it goes up, down and up again. Size and modification
  // time stay equal throughout, so neither can reveal the change.
  for (int tamanho : {3, 5, 3, 5}) {
    GravarEsquemaDeDoisArquivos(pasta, tamanho);
    for (int i = 0; i < 2; ++i) {
      const struct timespec t[2] = {antes[i].st_atim, antes[i].st_mtim};
      ASSERT_EQ(utimensat(AT_FDCWD, (i == 0 ? esquema : tipos).c_str(), t, 0), 0);
    }
    // "ABCD" has four characters: refused under 3, accepted under 5. An answer from the previous
    // round's schema would be wrong from the second round on.
    EXPECT_EQ(ssl.Validar("<codigo>ABCD</codigo>", esquema, msg), tamanho == 5) << msg;
  }
}

TEST(EsquemaCompilado, AFailedCompilationIsNotKept) {
  TPastaTemp pasta;
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  const std::string esquema = pasta.Arquivo("principal.xsd");
  // The included tipos.xsd does not exist yet, so the type TCodigo cannot be resolved and
  // compilation fails.
  GravarArquivo(esquema, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:include "
                         "schemaLocation=\"tipos.xsd\"/><xs:element name=\"codigo\" type=\"TCodigo\"/></xs:schema>");
  Envelhecer(esquema, 3600);
  std::string msg;
  // Asked twice: the second call must fail with the same error, not find something left over from
  // the first.
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_FALSE(ssl.Validar("<codigo>ABC</codigo>", esquema, msg));
    EXPECT_EQ(msg.rfind("Erro: Schema inválido --> ", 0), 0u) << msg;
  }
  // The schema named gets the same text and about the same age again; what is new is the included
  // file. A remembered failure would still refuse the document.
  GravarEsquemaDeDoisArquivos(pasta, 3);
  Envelhecer(esquema, 3600);
  Envelhecer(pasta.Arquivo("tipos.xsd"), 3600);
  EXPECT_TRUE(ssl.Validar("<codigo>ABC</codigo>", esquema, msg)) << msg;
}

// More schema files than are kept compiled: each still answers by its own
// text, the first ones again after the later ones pushed them out.
TEST(EsquemaCompilado, ManySchemaFilesEachAnswerByTheirOwnText) {
  TPastaTemp pasta;
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  constexpr int kArquivos = 40;
  for (int i = 1; i <= kArquivos; ++i) {
    const std::string arquivo = pasta.Arquivo("e" + std::to_string(i) + ".xsd");
    // File number i accepts up to i characters, so each file has a limit of its own.
    GravarArquivo(arquivo, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"codigo\">"
                           "<xs:simpleType><xs:restriction base=\"xs:string\"><xs:maxLength value=\"" +
                               std::to_string(i) + "\"/></xs:restriction></xs:simpleType></xs:element></xs:schema>");
    Envelhecer(arquivo, 3600);
  }
  std::string msg;
  // The second round asks again for e1.xsd onwards, after all the others have been used.
  for (int volta = 0; volta < 2; ++volta)
    for (int i = 1; i <= kArquivos; ++i) {
      const std::string arquivo = pasta.Arquivo("e" + std::to_string(i) + ".xsd");
      // The two checks together allow one limit only. For i = 7, seven characters must pass and
      // eight must fail; a schema with a smaller limit would refuse the first text, and one with a
      // larger limit would accept the second.
      EXPECT_TRUE(ssl.Validar("<codigo>" + std::string(static_cast<size_t>(i), 'x') + "</codigo>", arquivo, msg))
          << i << msg;
      EXPECT_FALSE(ssl.Validar("<codigo>" + std::string(static_cast<size_t>(i) + 1, 'x') + "</codigo>", arquivo, msg))
          << i;
    }
}

// One compiled NF-e schema shared by threads validating at once, each with
// its own facade: every verdict and message as a lone caller gets them.
TEST(EsquemaCompilado, ThreadsShareOneCompiledSchema) {
  const std::string esquema = DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4") + "/nfe_v4.00.xsd";
  const std::string valida = NFeSemProtocolo();
  // Both tags are renamed, so the text stays well-formed and fails in the validation itself, with
  // the compiled schema in use.
  const std::string invalida = ReplaceAll(ReplaceAll(valida, "<natOp>", "<natOpX>"), "</natOp>", "</natOpX>");
  std::string msgInvalida;
  {
    // A lone facade sets the message that the threads are compared with. It is gone before they
    // start.
    TDFeSSL ssl;
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ASSERT_FALSE(ssl.Validar(invalida, esquema, msgInvalida));
    ASSERT_FALSE(msgInvalida.empty());
  }
  constexpr int kThreads = 6;
  constexpr int kVezes = 8;
  // One counter for each thread: no two threads write to the same element, and the checks are made
  // after the join, in the test's own thread.
  std::vector<int> erros(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      TDFeSSL ssl;
      ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
      std::string msg;
      for (int i = 0; i < kVezes; ++i) {
        // Thread 0 starts with the valid text, thread 1 with the invalid one, and each alternates.
        // Verdicts of both kinds are thus mixed across threads, and a message left from the
        // previous call counts as an error.
        const bool deveSerValida = (i + t) % 2 == 0;
        const bool valido = ssl.Validar(deveSerValida ? valida : invalida, esquema, msg);
        if (valido != deveSerValida || msg != (deveSerValida ? std::string() : msgInvalida)) ++erros[t];
      }
    });
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(erros[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace vero::documents
