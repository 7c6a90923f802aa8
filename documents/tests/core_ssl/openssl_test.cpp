// The OpenSSL crypto back-end: every test certificate, its record, digests
// and signatures judged by the openssl command, and the binding's version.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/OpenSSLExt.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents {
namespace {

using testes::Aspas;
using testes::Executar;
using testes::GravarArquivo;
using testes::LerArquivo;
using testes::TPastaTemp;

// A PKCS#12 file, its password and what is expected of its record. The serial number and
// fingerprint are not listed, as the test asks the openssl command for them.
struct TCasoPFX {
  const char* Arquivo;  // under test-certs
  const char* Senha;
  const char* CNPJ;     // what the record derives
  const char* RazaoSocial;
};

// The CNPJ and CPF test certificates carry their number in an extension of
// its own, not as an other name of the alternative names where ICP-Brasil
// puts it, and their CN has no ":": no number comes out.
const TCasoPFX cPFX[] = {
    {"nfephp-org+sped-nfe/tests/fixtures/certs/cert_cnpj_06157250000116_senha_minhasenha.pfx", "minhasenha", "",
     "06.157.250/0001-16"},
    {"nfephp-org+sped-nfe/tests/fixtures/certs/novo_cert_cnpj_06157250000116_senha_minhasenha.pfx", "minhasenha", "",
     "06.157.250/0001-16"},
    {"nfephp-org+sped-nfe/tests/fixtures/certs/cert_cpf_90483926086_minhasenha.pfx", "minhasenha", "",
     "904.839.260-86"},
    {"nfephp-org+sped-nfe/tests/fixtures/certs/novo_cert_cpf_90483926086_minhasenha.pfx", "minhasenha", "",
     "904.839.260-86"},
    {"nfephp-org+sped-nfe/tests/fixtures/certs/test_certificate.pfx", "nfephp", "", "SPED Projects in PHP"},
    {"nfephp-org+sped-nfe/tests/fixtures/certs/novo_test_certificate.pfx", "nfephp", "", "SPED Projects in PHP"},
    {"nfephp-org+sped-nfe/tests/fixtures/certs/expired_certificate.pfx", "associacao", "99999090910270",
     "NFe - Associacao NF-e"},
    {"nfephp-org+sped-nfe/tests/fixtures/certs/novo_expired_certificate.pfx", "associacao", "99999090910270",
     "NFe - Associacao NF-e"},
    {"nfse-nacional+nfse-php/tests/fixtures/certs/test.pfx", "1234", "", "Test"},
};

// What the openssl command reads from the PKCS#12: "serial=..." and
// "notAfter=..." lines.
std::string CampoOpenSSL(const std::string& AArquivo, const std::string& ASenha, const std::string& AOpcao) {
  // The -legacy option lets OpenSSL 3 open files encrypted with the older algorithms. Keys and CA
  // certificates are left out, so x509 receives the holder's certificate.
  const auto r = Executar("openssl pkcs12 -legacy -in " + Aspas(AArquivo) + " -passin pass:" + ASenha +
                          " -nokeys -clcerts | openssl x509 -noout " + AOpcao);
  // Keeps what follows the first "=": "serial=0A1B" gives "0A1B". With no "=" the whole output is
  // returned, so that a failed comparison shows what openssl said.
  const size_t igual = r.Saida.find('=');
  std::string valor = igual == std::string::npos ? r.Saida : r.Saida.substr(igual + 1);
  while (!valor.empty() && (valor.back() == '\n' || valor.back() == '\r')) valor.pop_back();
  return valor;
}

// Adds nothing of its own; it only carries the table's entry to the test.
class CertificadoPFX : public ::testing::TestWithParam<TCasoPFX> {};

TEST_P(CertificadoPFX, OpensAndDescribesItsCertificate) {
  const TCasoPFX& caso = GetParam();
  const std::string arquivo = testes::DadosTeste(std::string("test-certs/") + caso.Arquivo);
  TDFeSSL ssl;
  // The library, the file and the password must all be set before the certificate is loaded.
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetArquivoPFX(arquivo);
  ssl.SetSenha(caso.Senha);
  ssl.CarregarCertificado();

  EXPECT_TRUE(ssl.CertificadoLido());
  // From then on the facade holds the bytes.
  EXPECT_EQ(ssl.ArquivoPFX(), "");
  // The bytes must be those of the file as it stands, still the PKCS#12 and not something
  // extracted from it.
  EXPECT_EQ(ssl.DadosPFX(), LerArquivo(arquivo));

  const TDadosCertificado& d = ssl.DadosCertificado();
  EXPECT_EQ(d.NumeroSerie(), CampoOpenSSL(arquivo, caso.Senha, "-serial"));
  // openssl prints the fingerprint in pairs, as "AB:CD", while the record holds "ABCD"; the colons
  // are removed before comparing.
  EXPECT_EQ(d.ThumbPrint(),
            vero::rtl::StringReplace(CampoOpenSSL(arquivo, caso.Senha, "-fingerprint -sha1"), ":", "",
                                     vero::rtl::rfReplaceAll));
  EXPECT_EQ(d.CNPJ(), caso.CNPJ);
  EXPECT_EQ(d.RazaoSocial(), caso.RazaoSocial);
  EXPECT_EQ(d.Tipo(), 1);
  // Only the order of the two dates is checked, since they differ from one certificate to another.
  EXPECT_GT(d.DataVenc(), d.DataInicioValidade());
  // The DER text is the certificate openssl reads.
  const std::string der = testes::LerArquivo(arquivo);
  TPastaTemp pasta;
  // The record holds the DER in Base64. Decoded into a file it must be readable by openssl and
  // give the same serial number, which proves that text and record belong to one certificate.
  GravarArquivo(pasta.Arquivo("cert.der"), vero::foundation::DecodeBase64(d.DERBase64()));
  const auto serial = Executar("openssl x509 -inform DER -in " + Aspas(pasta.Arquivo("cert.der")) + " -noout -serial");
  EXPECT_EQ(serial.Saida, "serial=" + d.NumeroSerie() + "\n");
}

// No name generator is given, so the cases are numbered in the order of the table; a new entry in
// the middle shifts the numbers after it.
INSTANTIATE_TEST_SUITE_P(TodosOsPFX, CertificadoPFX, ::testing::ValuesIn(cPFX));

// A certificate to be made on the spot from a subject and optional alternative names, with the
// number and the name expected from it.
struct TCasoICP {
  const char* Assunto;
  const char* NomesAlternativos;  // for openssl's -addext, or empty
  const char* CNPJ;
  const char* RazaoSocial;
};

TEST(CertificadoICP, TheHoldersNumberComesFromTheNameOrTheOtherNames) {
  // The number may stand in an other name or after ":" in the CN, which is then cut there for the
  // name. In the second case the value starts with eight digits, 01011980, and the CPF is the next
  // eleven, 90483926086. In the last one only the final digit changes, from 6 to 7: the number is
  // dropped but the name is still cut.
  const TCasoICP casos[] = {
      {"/CN=EMPRESA TESTE LTDA", "otherName:2.16.76.1.3.3;OCTETSTRING:06157250000116", "06157250000116",
       "EMPRESA TESTE LTDA"},
      {"/CN=FULANO DE TAL", "otherName:2.16.76.1.3.1;OCTETSTRING:0101198090483926086000000000000000000000",
       "90483926086", "FULANO DE TAL"},
      {"/CN=EMPRESA TESTE LTDA:06157250000116", "", "06157250000116", "EMPRESA TESTE LTDA"},
      // A number that fails its check digits is no number.
      {"/CN=EMPRESA TESTE LTDA:06157250000117", "", "", "EMPRESA TESTE LTDA"},
  };
  TPastaTemp pasta;
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Assunto);
    const std::string d = Aspas(pasta.Caminho());
    // With no alternative names the option is left out altogether, because an empty subjectAltName
    // would make openssl fail.
    const std::string extensao =
        caso.NomesAlternativos[0] != '\0' ? " -addext " + Aspas(std::string("subjectAltName=") + caso.NomesAlternativos)
                                           : std::string();
    // Makes a self-signed certificate and packs it with its key. The -nodes option avoids a prompt
    // for a passphrase, and the steps are joined by && so that a failure in one gives a code other
    // than 0. Each round overwrites the files of the round before.
    ASSERT_EQ(Executar("cd " + d + " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout k.pem -out c.pem -days 2 " +
                       "-subj " + Aspas(caso.Assunto) + extensao +
                       " && openssl pkcs12 -export -in c.pem -inkey k.pem -passout pass:abc -out c.pfx")
                  .Codigo,
              0);
    // The path is the same in every round, so a new facade is needed to have the new file read.
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetArquivoPFX(pasta.Arquivo("c.pfx"));
    ssl.SetSenha("abc");
    // Nothing has called CarregarCertificado: asking for the number is enough to load the
    // certificate.
    EXPECT_EQ(ssl.CertCNPJ(), caso.CNPJ);
    EXPECT_EQ(ssl.CertRazaoSocial(), caso.RazaoSocial);
  }
}

// Gives each test a facade that is set up but not loaded. A test either loads the certificate
// itself or leaves that to the first operation that needs it.
class OpenSSL : public ::testing::Test {
 protected:
  void SetUp() override {
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
    ssl.SetSenha(testes::cSenhaSped);
  }
  TDFeSSL ssl;
  TPastaTemp pasta;
};

TEST_F(OpenSSL, AWrongPasswordSaysSo) {
  // Replaces the right password given in SetUp, so the file is found and read but cannot be
  // opened.
  ssl.SetSenha("errada");
  try {
    ssl.CarregarCertificado();
    FAIL() << "no exception";
  } catch (const EVozuDFeException& e) {
    const std::string inicio = "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\nError: ";
    ASSERT_EQ(e.Message().rfind(inicio, 0), 0u) << e.Message();
    // OpenSSL's code and its text.
    EXPECT_NE(e.Message().find(" - error:", inicio.size()), std::string::npos) << e.Message();
  }
  // A failed load must not leave the facade saying that it holds a certificate.
  EXPECT_FALSE(ssl.CertificadoLido());
}

TEST_F(OpenSSL, AMissingFileSaysSo) {
  // The folder exists and the file does not, and the message must name the whole path.
  const std::string arquivo = pasta.Arquivo("nao-existe.pfx");
  ssl.SetArquivoPFX(arquivo);
  try {
    ssl.CarregarCertificado();
    FAIL() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Arquivo: " + arquivo + " não encontrado");
  }
}

TEST_F(OpenSSL, APipeOrADeviceIsRefusedWithoutWaiting) {
  const std::string fila = pasta.Arquivo("fila.pfx");
  // Nothing ever writes to this pipe, so opening it for reading would wait forever, and /dev/zero
  // would never reach an end. The kind of file must be checked before reading; if that were lost,
  // this test would hang rather than fail.
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  for (const std::string& arquivo : {fila, std::string("/dev/zero")}) {
    ssl.SetArquivoPFX(arquivo);
    try {
      ssl.CarregarCertificado();
      // Does not leave the test, so the device is still tried when the pipe fails.
      ADD_FAILURE() << arquivo << ": no exception";
    } catch (const EVozuDFeException& e) {
      EXPECT_EQ(e.Message(), "Arquivo " + arquivo + " não é um arquivo comum");
    }
    EXPECT_FALSE(ssl.CertificadoLido());
  }
}

struct TCasoDigest {
  TSSLDgst Digest;
  const char* OpcaoOpenSSL;
};

// Each digest is compared with the one the openssl command computes over the same bytes in a file.
TEST_F(OpenSSL, DigestsAreOpenSSLs) {
  const std::string texto = "<infEvento Id=\"ID1\">conteúdo</infEvento>";
  const std::string arquivo = pasta.Arquivo("texto.txt");
  GravarArquivo(arquivo, texto);
  const TCasoDigest casos[] = {{TSSLDgst::dgstMD5, "-md5"},       {TSSLDgst::dgstSHA1, "-sha1"},
                               {TSSLDgst::dgstSHA256, "-sha256"}, {TSSLDgst::dgstSHA512, "-sha512"},
                               {TSSLDgst::dgstMD4, "-md4"},       {TSSLDgst::dgstRMD160, "-ripemd160"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.OpcaoOpenSSL);
    // MD4 comes from the legacy provider. Naming one provider stops the default one from being
    // loaded by itself, so both are named. With -r the digest comes first on the line, before a
    // space.
    const auto r = Executar("openssl dgst -provider default -provider legacy " + std::string(caso.OpcaoOpenSSL) +
                            " -r " + Aspas(arquivo));
    // openssl prints lower case and outHexa gives upper case.
    const std::string esperado = vero::rtl::UpperCase(r.Saida.substr(0, r.Saida.find(' ')));
    EXPECT_EQ(ssl.CalcularHash(texto, caso.Digest, TSSLHashOutput::outHexa), esperado);
    // A digest needs no certificate.
    EXPECT_FALSE(ssl.CertificadoLido());
  }
  // The Base64 form must encode the raw bytes, not the hexadecimal text: the 20 bytes of a SHA-1
  // give 28 characters, while its 40 hexadecimal digits would give 56.
  EXPECT_EQ(ssl.CalcularHash(texto, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64),
            vero::foundation::EncodeBase64(ssl.CalcularHash(texto, TSSLDgst::dgstSHA1, TSSLHashOutput::outBinary)));
}

TEST_F(OpenSSL, UnknownDigestsAreRefused) {
  for (TSSLDgst digest : {TSSLDgst::dgstMD2, TSSLDgst::dgstSHA}) {
    // The message gives the digest's name in lower case, as written here.
    const std::string nome = digest == TSSLDgst::dgstMD2 ? "md2" : "sha";
    try {
      ssl.CalcularHash("abc", digest);
      ADD_FAILURE() << nome;
    } catch (const EVozuDFeException& e) {
      EXPECT_EQ(e.Message().rfind("Erro ao carregar Digest: " + nome + "\r\nError: ", 0), 0u) << e.Message();
    }
  }
}

TEST_F(OpenSSL, SignaturesVerifyWithOpenSSL) {
  const std::string texto = "texto a assinar";
  // The last argument asks for a signature instead of a plain digest. Signing needs the key, so
  // this call also loads the certificate, as the next check shows.
  const std::string assinatura = ssl.CalcularHash(texto, TSSLDgst::dgstSHA256, TSSLHashOutput::outBinary, true);
  EXPECT_TRUE(ssl.CertificadoLido());
  // An RSA signature is as long as the key: 4096 / 8 = 512 bytes.
  EXPECT_EQ(assinatura.size(), 512u);  // a 4096-bit key

  GravarArquivo(pasta.Arquivo("texto.txt"), texto);
  GravarArquivo(pasta.Arquivo("assinatura.bin"), assinatura);
  GravarArquivo(pasta.Arquivo("cert.der"), vero::foundation::DecodeBase64(ssl.DadosCertificado().DERBase64()));
  // openssl dgst verifies with a public key and not a certificate, so the key is first taken out
  // of the certificate in the record.
  ASSERT_EQ(Executar("openssl x509 -inform DER -in " + Aspas(pasta.Arquivo("cert.der")) + " -pubkey -noout > " +
                     Aspas(pasta.Arquivo("pub.pem")))
                .Codigo,
            0);
  // The exit code is 0 only if the signature matches the text, so the verdict does not depend on
  // the facade's own check.
  const auto r = Executar("openssl dgst -sha256 -verify " + Aspas(pasta.Arquivo("pub.pem")) + " -signature " +
                          Aspas(pasta.Arquivo("assinatura.bin")) + " " + Aspas(pasta.Arquivo("texto.txt")));
  EXPECT_EQ(r.Codigo, 0) << r.Saida;

  EXPECT_TRUE(ssl.ValidarHash(texto, TSSLDgst::dgstSHA256, assinatura, true));
  // One more character in the text, or another digest on the next line, must each be enough to
  // refuse the signature.
  EXPECT_FALSE(ssl.ValidarHash(texto + ".", TSSLDgst::dgstSHA256, assinatura, true));
  EXPECT_FALSE(ssl.ValidarHash(texto, TSSLDgst::dgstSHA1, assinatura, true));
}

// Many texts at once (a key in memory signs them on several threads) give
// what each gives alone, in their order; so do a few, and digests.
TEST_F(OpenSSL, ManyTextsGiveWhatEachGivesAlone) {
  // A short list and a long one, so that both ways of working are compared with the single call.
  for (const size_t quantos : {size_t{3}, size_t{41}}) {
    std::vector<std::string> textos;
    // The texts differ in number and in length: i = 8 gives "RPS 8x", since 8 % 7 is 1. A result
    // in the wrong place therefore cannot match.
    for (size_t i = 0; i < quantos; ++i) textos.push_back("RPS " + std::to_string(i) + std::string(i % 7, 'x'));
    for (const bool assinar : {false, true}) {
      SCOPED_TRACE(std::to_string(quantos) + (assinar ? " signed" : " digested"));
      const auto juntos = ssl.CalcularHashes(textos, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, assinar);
      // Must stop here on a mismatch, because the loop below indexes juntos by the number of
      // texts.
      ASSERT_EQ(juntos.size(), textos.size());
      for (size_t i = 0; i < quantos; ++i)
        EXPECT_EQ(juntos[i], ssl.CalcularHash(textos[i], TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, assinar))
            << i;
    }
  }
  // An empty list is no error, unlike an empty text in a list.
  EXPECT_TRUE(ssl.CalcularHashes({}, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true).empty());
  std::vector<std::string> comVazio(20, "texto");
  // One empty text among twenty refuses the whole call, with the same message as a single empty
  // text. The error must reach the caller even if it arises on another thread.
  comVazio[13].clear();
  testes::EsperarErro([&] { ssl.CalcularHashes(comVazio, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true); },
                      "Stream vazio");
}

TEST_F(OpenSSL, ADigestMatchesOnlyWhole) {
  const std::string digest = ssl.CalcularHash("abc", TSSLDgst::dgstSHA1, TSSLHashOutput::outBinary);
  EXPECT_TRUE(ssl.ValidarHash("abc", TSSLDgst::dgstSHA1, digest));
  EXPECT_FALSE(ssl.ValidarHash("abd", TSSLDgst::dgstSHA1, digest));
  // A longer value that merely contains the digest is another value.
  EXPECT_FALSE(ssl.ValidarHash("abc", TSSLDgst::dgstSHA1, "x" + digest + "y"));
}

TEST_F(OpenSSL, EmptyInputsAreRefusedByTheFacade) {
  testes::EsperarErro([&] { ssl.CalcularHash(std::string(), TSSLDgst::dgstSHA1); }, "Stream vazio");
  // The cast picks the overload that takes a stream. A null stream has a message of its own,
  // different from that of an empty text.
  testes::EsperarErro([&] { ssl.CalcularHash(static_cast<std::istream*>(nullptr), TSSLDgst::dgstSHA1); },
                      "Stream inválido");
  testes::EsperarErro([&] { ssl.ValidarHash(std::string(), TSSLDgst::dgstSHA1, "x"); }, "Stream vazio");
  // The text is good here, so the refusal is for the empty hash, which is an error and not just a
  // mismatch.
  testes::EsperarErro([&] { ssl.ValidarHash(std::string("abc"), TSSLDgst::dgstSHA1, ""); }, "Hash vazio");
}

TEST_F(OpenSSL, AStreamIsReadFromItsStart) {
  std::stringstream stream("abc");
  // Leaves only "c" to be read. The digest still has to be that of "abc", so the stream must be
  // rewound before it is read.
  stream.seekg(2);
  EXPECT_EQ(ssl.CalcularHash(&stream, TSSLDgst::dgstSHA1), ssl.CalcularHash(std::string("abc"), TSSLDgst::dgstSHA1));
}

TEST_F(OpenSSL, APublicCertificateIsRead) {
  ssl.CarregarCertificado();
  const std::string der = ssl.DadosCertificado().DERBase64();
  const std::string serie = ssl.DadosCertificado().NumeroSerie();
  // The Base64 DER alone is enough, and the record must show the same serial number as when read
  // from the PKCS#12.
  EXPECT_TRUE(ssl.CarregarCertificadoPublico(der));
  EXPECT_EQ(ssl.DadosCertificado().NumeroSerie(), serie);
  // The Base64 is well formed but its content is not a certificate. This call answers false, as it
  // does for an empty text, and does not throw.
  EXPECT_FALSE(ssl.CarregarCertificadoPublico(vero::foundation::EncodeBase64("não é um certificado")));
  EXPECT_FALSE(ssl.CarregarCertificadoPublico(""));
}

// The last public certificate is kept parsed: reading others in turn must
// still give each one's record and key, never the kept one's.
TEST_F(OpenSSL, PublicCertificatesReadInTurnAreEachTheirOwn) {
  struct TCertificado {
    // What is kept of a certificate once the facade that opened it is gone.
    std::string Der, Serie, Assinatura;
  };
  const std::string texto = "texto a assinar";
  auto ler = [&](const std::string& APfx, const std::string& ASenha) {
    TDFeSSL dono;
    dono.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    dono.SetArquivoPFX(testes::Certificados(APfx));
    dono.SetSenha(ASenha);
    // Signing comes first because it also loads the certificate; the record read on the next line
    // depends on that.
    const std::string assinatura = dono.CalcularHash(texto, TSSLDgst::dgstSHA256, TSSLHashOutput::outBinary, true);
    return TCertificado{dono.DadosCertificado().DERBase64(), dono.DadosCertificado().NumeroSerie(), assinatura};
  };
  const TCertificado a = ler("test_certificate.pfx", testes::cSenhaSped);
  const TCertificado b = ler("cert_cnpj_06157250000116_senha_minhasenha.pfx", "minhasenha");
  // If both had the same serial number, the checks below could not tell one certificate from the
  // other.
  ASSERT_NE(a.Serie, b.Serie);

  // The order covers a change, a return to the first, the same one twice in a row and a change
  // again.
  for (const TCertificado* c : {&a, &b, &a, &a, &b}) {
    const TCertificado* outro = c == &a ? &b : &a;
    ASSERT_TRUE(ssl.CarregarCertificadoPublico(c->Der));
    EXPECT_EQ(ssl.DadosCertificado().NumeroSerie(), c->Serie);
    EXPECT_EQ(ssl.DadosCertificado().DERBase64(), c->Der);
    EXPECT_TRUE(ssl.ValidarHash(texto, TSSLDgst::dgstSHA256, c->Assinatura, true));
    // The other certificate's signature must fail. If the key of the one read before were still in
    // use, this would pass and the check above it would fail.
    EXPECT_FALSE(ssl.ValidarHash(texto, TSSLDgst::dgstSHA256, outro->Assinatura, true));
  }
  // Unloading still unloads; a text that is no certificate is still refused.
  ssl.DescarregarCertificado();
  // After unloading, the record must be empty, not that of the last certificate read.
  EXPECT_EQ(ssl.DadosCertificado().NumeroSerie(), "");
  EXPECT_FALSE(ssl.CarregarCertificadoPublico(vero::foundation::EncodeBase64("não é um certificado")));
  // A refused text must not stand in the way of the next good certificate, even one that had been
  // read before the unloading.
  ASSERT_TRUE(ssl.CarregarCertificadoPublico(b.Der));
  EXPECT_EQ(ssl.DadosCertificado().NumeroSerie(), b.Serie);
}

TEST_F(OpenSSL, StoreOperationsAreNotOffered) {
  // This back-end has no certificate context to give, and says so with null; the other store
  // operations throw.
  EXPECT_EQ(ssl.CertContext(), nullptr);
  testes::EsperarErro([&] { ssl.LerCertificadosStore(); }, "\"LerCertificadosStore\" não suportado em: TDFeOpenSSL");
  testes::EsperarErro([&] { ssl.SelecionarCertificado(); }, "\"SelecionarCertificado\" não suportado em: TDFeOpenSSL");
  // The PFX path and password from SetUp are still set, yet the message below names the load by
  // serial number: a serial number takes precedence over the file.
  ssl.SetNumeroSerie("F5E3BF4EC443BD9E");
  testes::EsperarErro([&] { ssl.CarregarCertificado(); },
                      "\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeOpenSSL");
}

TEST(OpenSSLVersao, IsTheLinkedLibrarys) {
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  // Before any certificate is loaded.
  const std::string versao = ssl.SSLCryptClass().Versao();
  const auto r = Executar("openssl version");
  // The command prints its version followed by more text, so the facade's string has to be the
  // beginning of it. The command and the linked library must therefore be of the same version.
  EXPECT_EQ(r.Saida.rfind(versao, 0), 0u) << versao << " / " << r.Saida;
  EXPECT_EQ(versao.rfind("OpenSSL 3.", 0), 0u);

  EXPECT_TRUE(OpenSSLExt::IsOpenSSL3());
  EXPECT_TRUE(OpenSSLExt::IsOpenSSL1_1OrLater());
  const std::string completa = OpenSSLExt::OpenSSLFullVersion();
  EXPECT_EQ(completa.size(), 12u);
  EXPECT_EQ(completa.substr(0, 3), "03.");
  // The top four bits of the number hold the major version and the next eight the minor. For
  // 0x30200010, the shift by 28 gives 3 and the shift by 20 with the mask gives 2, so the text
  // starts with "03.02".
  EXPECT_EQ(completa.substr(0, 5), vero::rtl::Format("%.2x.%.2x", {OpenSSLExt::OpenSSLVersionNum() >> 28,
                                                                  (OpenSSLExt::OpenSSLVersionNum() >> 20) & 0xFF}));
}

}  // namespace
}  // namespace vero::documents
