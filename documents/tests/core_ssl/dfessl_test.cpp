// The facade's own rules: defaults, certificate sources, the scrambled
// password, the library choices, the base back-ends' refusals, the record's
// derived fields, the signature algorithm and the CNPJ check.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
namespace {

using testes::EsperarErro;
using testes::LerArquivo;

// Callers that set nothing depend on these values, so a changed default has to show up here.
TEST(DFeSSL, StartsWithTheDefaults) {
  TDFeSSL ssl;
  EXPECT_EQ(ssl.SSLCryptLib(), TSSLCryptLib::cryNone);
  EXPECT_EQ(ssl.SSLHttpLib(), TSSLHttpLib::httpNone);
  EXPECT_EQ(ssl.SSLXmlSignLib(), TSSLXmlSignLib::xsNone);
  EXPECT_EQ(ssl.SSLType(), TSSLType::LT_TLSv1_2);
  EXPECT_EQ(ssl.SSLDgst(), TSSLDgst::dgstSHA1);
  EXPECT_EQ(ssl.SSLC14NMode(), TSSLC14NMode::cmC14N_1_0);
  EXPECT_EQ(ssl.StoreLocation(), TSSLStoreLocation::slCurrentUser);
  EXPECT_EQ(ssl.StoreName(), "My");
  EXPECT_EQ(ssl.TimeOut(), 5000);
  EXPECT_FALSE(ssl.TimeOutPorThread());
  EXPECT_TRUE(ssl.UseCertificateHTTP());
  EXPECT_EQ(ssl.Senha(), "");
  EXPECT_FALSE(ssl.CertificadoLido());
  // With no library chosen the accessors still return an object, the base class of each back-end,
  // so they can be called before any choice is made.
  EXPECT_EQ(ssl.SSLCryptClass().ClassName(), "TDFeSSLCryptClass");
  EXPECT_EQ(ssl.SSLHttpClass().ClassName(), "TDFeSSLHttpClass");
  EXPECT_EQ(ssl.SSLXmlSignClass().ClassName(), "TDFeSSLXmlSignClass");
}

// The order of the calls matters, since each step starts from what the previous one left. URL and
// file can stand together, while raw bytes displace both, a serial number displaces the bytes and
// a URL displaces the serial number.
TEST(DFeSSL, ASourceClearsTheOthers) {
  TDFeSSL ssl;
  ssl.SetURLPFX("https://exemplo/cert.pfx");
  ssl.SetArquivoPFX("/tmp/cache.pfx");
  // The file is the download's cache.
  EXPECT_EQ(ssl.URLPFX(), "https://exemplo/cert.pfx");
  ssl.SetDadosPFX("bytes");
  EXPECT_EQ(ssl.ArquivoPFX(), "");
  EXPECT_EQ(ssl.URLPFX(), "");
  // Spaces are dropped and letters raised: \" 0a 1b  2C \" is kept as 0A1B2C.
  ssl.SetNumeroSerie(" 0a 1b  2C ");
  EXPECT_EQ(ssl.NumeroSerie(), "0A1B2C");
  EXPECT_EQ(ssl.DadosPFX(), "");
  ssl.SetURLPFX("https://exemplo/outro.pfx");
  EXPECT_EQ(ssl.NumeroSerie(), "");
  // An emptied source changes nothing else.
  ssl.SetArquivoPFX("/tmp/cache.pfx");
  // Assigning an empty string clears only that source; the URL set before it must survive.
  ssl.SetArquivoPFX("");
  EXPECT_EQ(ssl.URLPFX(), "https://exemplo/outro.pfx");
}

TEST(DFeSSL, ThePasswordIsHeldScrambledAndUnloadsTheCertificate) {
  TDFeSSL ssl;
  // The OpenSSL back-end has to be chosen first, because the base one refuses to load a PFX.
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
  ssl.SetSenha(testes::cSenhaSped);
  EXPECT_EQ(ssl.Senha(), testes::cSenhaSped);
  ssl.CarregarCertificado();
  ASSERT_TRUE(ssl.CertificadoLido());
  // The same password again changes nothing.
  ssl.SetSenha(testes::cSenhaSped);
  EXPECT_TRUE(ssl.CertificadoLido());
  // A different password drops the loaded certificate at once, even though the source is
  // unchanged. CertificadoLido must therefore be asked again after SetSenha.
  ssl.SetSenha("outra");
  EXPECT_FALSE(ssl.CertificadoLido());
  EXPECT_EQ(ssl.Senha(), "outra");
  // The empty password is a special value worth its own check: it must come back as empty and not
  // as scrambled leftovers.
  ssl.SetSenha("");
  EXPECT_EQ(ssl.Senha(), "");
}

TEST(DFeSSL, LibraryChoicesCreateTheirBackEnds) {
  TDFeSSL ssl;
  // Two choices share TDFeStoreCrypt, so the class name alone does not tell them apart;
  // SSLCryptLib has to report the exact value. cryNone comes last to show that the base class
  // returns after a real back-end.
  const std::pair<TSSLCryptLib, const char*> cripto[] = {{TSSLCryptLib::cryOpenSSL, "TDFeOpenSSL"},
                                                         {TSSLCryptLib::cryWinCrypt, "TDFeStoreCrypt"},
                                                         {TSSLCryptLib::cryCNGCrypt, "TDFeStoreCrypt"},
                                                         {TSSLCryptLib::cryNone, "TDFeSSLCryptClass"}};
  for (const auto& [valor, classe] : cripto) {
    ssl.SetSSLCryptLib(valor);
    EXPECT_EQ(ssl.SSLCryptLib(), valor);
    EXPECT_EQ(ssl.SSLCryptClass().ClassName(), classe);
  }
  ssl.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
  EXPECT_EQ(ssl.SSLHttpClass().ClassName(), "TDFeHttpOpenSSL");
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  EXPECT_EQ(ssl.SSLXmlSignClass().ClassName(), "TDFeSSLXmlSignLibXml2");
}

// Real back-ends are chosen first, so that a refused choice has something to damage.
TEST(DFeSSL, RefusedChoicesLeaveTheOldOnes) {
  TDFeSSL ssl;
  ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  ssl.SetSSLHttpLib(TSSLHttpLib::httpOpenSSL);
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  EsperarErro([&] { ssl.SetSSLCryptLib(TSSLCryptLib::cryCapicom); }, "Suporte a Capicom desativado nesta compilação");
  // NomeDe supplies the library's name for the expected text, so each refusal must name the value
  // that was asked for.
  for (TSSLXmlSignLib valor : {TSSLXmlSignLib::xsXmlSec, TSSLXmlSignLib::xsMsXml, TSSLXmlSignLib::xsMsXmlCapicom})
    EsperarErro([&] { ssl.SetSSLXmlSignLib(valor); },
                "Suporte a " + std::string(NomeDe(valor)) + " desativado nesta compilação");
  for (TSSLHttpLib valor : {TSSLHttpLib::httpIndy})
    EsperarErro([&] { ssl.SetSSLHttpLib(valor); },
                "Suporte a " + std::string(NomeDe(valor)) + " desativado nesta compilação");
  // Both the stored choice and the object behind it must be unchanged, so a setter has to fail
  // before it replaces either of them.
  EXPECT_EQ(ssl.SSLCryptLib(), TSSLCryptLib::cryOpenSSL);
  EXPECT_EQ(ssl.SSLCryptClass().ClassName(), "TDFeOpenSSL");
  EXPECT_EQ(ssl.SSLHttpLib(), TSSLHttpLib::httpOpenSSL);
  EXPECT_EQ(ssl.SSLHttpClass().ClassName(), "TDFeHttpOpenSSL");
  EXPECT_EQ(ssl.SSLXmlSignLib(), TSSLXmlSignLib::xsLibXml2);
  EXPECT_EQ(ssl.SSLXmlSignClass().ClassName(), "TDFeSSLXmlSignLibXml2");
}

// Nothing is selected here, so each call reaches a base class. The texts name the back-end's
// operation, which can differ from the facade's method: CalcularHash reports CalcHash.
TEST(DFeSSL, TheBaseBackEndsRefuseNamingTheOperation) {
  TDFeSSL ssl;
  std::string msg;
  EsperarErro([&] { ssl.CalcularHash(std::string("abc"), TSSLDgst::dgstSHA1); },
              "\"CalcHash\" não suportado em: TDFeSSLCryptClass");
  EsperarErro([&] { ssl.ValidarHash(std::string("abc"), TSSLDgst::dgstSHA1, "x"); },
              "\"ValidarHash\" não suportado em: TDFeSSLCryptClass");
  EsperarErro([&] { ssl.LerCertificadosStore(); }, "\"LerCertificadosStore\" não suportado em: TDFeSSLCryptClass");
  EsperarErro([&] { ssl.SelecionarCertificado(); }, "\"SelecionarCertificado\" não suportado em: TDFeSSLCryptClass");
  EsperarErro([&] { ssl.CarregarCertificadoPublico("QUJD"); },
              "\"CarregarCertificadoPublico\" não suportado em: TDFeSSLCryptClass");
  // Without a source the facade itself complains, and no class name appears in the text.
  EsperarErro([&] { ssl.CarregarCertificado(); }, "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  ssl.SetDadosPFX("bytes");
  EsperarErro([&] { ssl.CarregarCertificado(); },
              "\"CarregarCertificadoDeDadosPFX\" não implementado em: TDFeSSLCryptClass");
  // Setting the serial number clears the bytes set just above, which moves the load onto the
  // serial-number path. Without that the previous message would come back.
  ssl.SetNumeroSerie("0A");
  EsperarErro([&] { ssl.CarregarCertificado(); },
              "\"CarregarCertificadoDeNumeroSerie\" não suportado em: TDFeSSLCryptClass");
  EsperarErro([&] { ssl.Assinar("<a/>", "", ""); }, "TDFeSSLXmlSignClass.Assinar, não implementado");
  EsperarErro([&] { ssl.ValidarAssinatura("<a/>", msg, ""); },
              "\"ValidarAssinatura\" não suportado em: TDFeSSLXmlSignClass");
  // The version is the exception: the base class answers with an empty text instead of refusing.
  EXPECT_EQ(ssl.SSLCryptClass().Versao(), "");
}

// A subject name and the two values expected to be derived from it; an empty string means that
// nothing could be derived.
struct TCasoNome {
  const char* Subject;
  const char* RazaoSocial;
  const char* CNPJ;
};

TEST(DadosCertificado, NamesDeriveHolderAndNumber) {
  // The holder is the CN up to the colon, or up to the comma when there is none. The number is
  // kept only if it is valid: 06157250000117 has a wrong last check digit and gives an empty CNPJ,
  // yet the holder remains. In the third row the 14 characters are \"90483926086, O\", which is no
  // number either.
  const TCasoNome casos[] = {
      {"C=BR, O=ICP-Brasil, CN=EMPRESA TESTE LTDA:06157250000116", "EMPRESA TESTE LTDA", "06157250000116"},
      {"C=BR, OU=RFB, CN=FULANO DE TAL:90483926086", "FULANO DE TAL", "90483926086"},
      // The 14 characters after the colon are taken whole: what follows a
      // CPF joins it.
      {"C=BR, CN=FULANO DE TAL:90483926086, OU=RFB", "FULANO DE TAL", ""},
      {"C=BR, CN=EMPRESA TESTE LTDA, OU=AR", "EMPRESA TESTE LTDA", ""},
      {"C=BR, CN=EMPRESA:06157250000117", "EMPRESA", ""},
      {"C=BR, O=SEM NOME COMUM", "", ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Subject);
    TDadosCertificado d;
    d.SetSubjectName(caso.Subject);
    EXPECT_EQ(d.RazaoSocial(), caso.RazaoSocial);
    EXPECT_EQ(d.CNPJ(), caso.CNPJ);
  }
  // The authority is the issuer's CN up to the next comma, with the tail from RFB on removed: \"AC
  // SERASA RFB v5\" gives \"AC SERASA\".
  const std::pair<const char*, const char*> emissores[] = {
      {"C=BR, O=ICP-Brasil, CN=AC SERASA RFB v5", "AC SERASA"},
      {"C=BR, CN=AC Certisign Multipla G7, O=ICP-Brasil", "AC Certisign Multipla G7"},
      {"C=BR, CN=Vero Test CA", "Vero Test CA"},
  };
  for (const auto& [emissor, certificadora] : emissores) {
    TDadosCertificado d;
    d.SetIssuerName(emissor);
    EXPECT_EQ(d.Certificadora(), certificadora) << emissor;
  }
}

TEST(DadosCertificado, ClearKeepsThumbprintAndStart) {
  TDadosCertificado d;
  d.SetThumbPrint("AB");
  d.SetDataInicioValidade(10);
  d.SetDataVenc(20);
  d.SetTipo(2);
  // Also fills the derived CNPJ, so the checks below show that Clear resets derived fields along
  // with the name they came from.
  d.SetSubjectName("CN=X:06157250000116");
  d.Clear();
  // Code that reuses a record after Clear must set these two again itself, or it keeps the values
  // of the previous certificate.
  EXPECT_EQ(d.ThumbPrint(), "AB");
  EXPECT_EQ(d.DataInicioValidade(), 10);
  EXPECT_EQ(d.DataVenc(), 0);
  EXPECT_EQ(d.Tipo(), 0);
  EXPECT_EQ(d.CNPJ(), "");
  EXPECT_EQ(d.SubjectName(), "");
}

TEST(DFeSSL, TheSignatureMethodNamesTheDigest) {
  TDFeSSL ssl;
  // The base signer is enough here: reading the algorithm is done by the base class and needs no
  // XML library.
  const TDFeSSLXmlSignClass& xs = ssl.SSLXmlSignClass();
  // The part after the # decides, in either case: RSA-SHA512 is accepted like rsa-sha256.
  const std::pair<const char*, TSSLDgst> casos[] = {
      {"<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>", TSSLDgst::dgstSHA1},
      {"<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>", TSSLDgst::dgstSHA256},
      {"<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#RSA-SHA512\"/>", TSSLDgst::dgstSHA512},
  };
  for (const auto& [xml, digest] : casos) EXPECT_EQ(xs.ObterAlgoritmoDigest(xml), digest) << xml;
  // Two separate failures: no algorithm found at all, and one found but unknown, which is quoted
  // in the message.
  EsperarErro([&] { xs.ObterAlgoritmoDigest("<SignedInfo/>"); },
              "Não foi possivel recuperar o \"Digest Algorithm\" do XML");
  EsperarErro([&] { xs.ObterAlgoritmoDigest("<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-md5\"/>"); },
              "Digest Algorithm, \"rsa-md5\" não suportado");
}

// Makes a throwaway self-signed certificate for each test, with the holder and number in its CN,
// and hands it to the facade as PFX bytes.
class CNPJCertificado : public ::testing::Test {
 protected:
  // A CNPJ certificate and a CPF one, made by openssl.
  void Carregar(const std::string& ACN) {
    const std::string d = testes::Aspas(pasta.Caminho());
    // The commands are chained with &&, so a failure in any of them gives a non-zero code.
    // ASSERT_EQ returns only from Carregar and needs it to be void; the test body itself would go
    // on.
    ASSERT_EQ(testes::Executar("cd " + d +
                               " && openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes "
                               "-keyout k.pem -out c.pem -days 2 -subj " +
                               testes::Aspas("/CN=" + ACN) +
                               " && openssl pkcs12 -export -in c.pem -inkey k.pem -passout pass:abc -out c.pfx")
                  .Codigo,
              0);
    // Only the settings are made here. No test in this fixture calls CarregarCertificado, so the
    // checks also show that the certificate is loaded when first needed.
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetDadosPFX(LerArquivo(pasta.Arquivo("c.pfx")));
    ssl.SetSenha("abc");
  }
  TDFeSSL ssl;
  testes::TPastaTemp pasta;
};

TEST_F(CNPJCertificado, ComparesTheCompanyRoot) {
  Carregar("EMPRESA TESTE LTDA:06157250000116");
  // Punctuation is ignored and only the first eight digits count: 06157250 is the root of both
  // 06157250000116 and 06157250000205. Returning without an exception is the success.
  ssl.ValidarCNPJCertificado("06.157.250/0002-05");  // another branch
  EsperarErro([&] { ssl.ValidarCNPJCertificado("11222333000181"); },
              "O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  // The root differs here too, but the wrong check digit is reported instead, so the number's
  // validity is tested before the roots are compared.
  EsperarErro([&] { ssl.ValidarCNPJCertificado("11222333000180"); }, "Erro CNPJ Documento: CNPJ inválido.");
  // Not 14 letters and digits: nothing to compare.
  ssl.ValidarCNPJCertificado("90483926086");
}

// The certificate carries an 11-digit CPF, which has no company root. The document number refused
// in the test above must therefore pass here.
TEST_F(CNPJCertificado, APersonsCertificateIsNotCompared) {
  Carregar("FULANO DE TAL:90483926086");
  EXPECT_EQ(ssl.CertCNPJ(), "90483926086");
  ssl.ValidarCNPJCertificado("11222333000181");
}

}  // namespace
}  // namespace vero::documents
