// Hardware certificates through PKCS#11, on a softhsm2 token holding the
// key and certificate of the shared test certificate: signing on the token
// judged by xmlsec1, the PIN texts, listing, and the key that stays there.

#include <gtest/gtest.h>
#include <libp11.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/certstore/CertificateStore.h"
#include "documents/core/ssl/certstore/TokenPKCS11.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {
namespace {

using testes::Aspas;
using testes::EsperarErro;
using testes::Executar;
using testes::GravarArquivo;
using testes::TPastaTemp;

constexpr const char* cModulo = "/usr/lib/softhsm/libsofthsm2.so";
constexpr const char* cPIN = "1234";
constexpr const char* cSerie = "F5E3BF4EC443BD9E";

const std::string cEvento =
    "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento Id=\"ID1101110001\">"
    "<tpAmb>2</tpAmb><xJust>Preenchimento incorreto dos dados</xJust></infEvento></evento>";

// The certificate goes onto the token through libp11, beside its key.
void GravarCertificadoNoToken(const std::string& ACertificadoPEM) {
  PKCS11_CTX* ctx = PKCS11_CTX_new();
  ASSERT_EQ(PKCS11_CTX_load(ctx, cModulo), 0);
  PKCS11_SLOT* slots = nullptr;
  unsigned int n = 0;
  ASSERT_EQ(PKCS11_enumerate_slots(ctx, &slots, &n), 0);
  PKCS11_SLOT* slot = PKCS11_find_token(ctx, slots, n);
  ASSERT_NE(slot, nullptr);
  ASSERT_EQ(PKCS11_open_session(slot, 1), 0);
  ASSERT_EQ(PKCS11_login(slot, 0, cPIN), 0);
  BIO* bio = BIO_new_mem_buf(ACertificadoPEM.data(), static_cast<int>(ACertificadoPEM.size()));
  X509* cert = PEM_read_bio_X509(bio, nullptr, nullptr, nullptr);
  BIO_free(bio);
  ASSERT_NE(cert, nullptr);
  unsigned char id[] = {0x01};
  char rotulo[] = "certificado";
  EXPECT_EQ(PKCS11_store_certificate(slot->token, cert, rotulo, id, sizeof id, nullptr), 0);
  X509_free(cert);
  PKCS11_logout(slot);
  PKCS11_release_all_slots(ctx, slots, n);
  PKCS11_CTX_unload(ctx);
  PKCS11_CTX_free(ctx);
}

class Token : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pasta = new TPastaTemp();
    std::filesystem::create_directories(pasta->Arquivo("tokens"));
    GravarArquivo(pasta->Arquivo("softhsm2.conf"),
                  "directories.tokendir = " + pasta->Arquivo("tokens") + "\nobjectstore.backend = file\n");
    setenv("SOFTHSM2_CONF", pasta->Arquivo("softhsm2.conf").c_str(), 1);
    const std::string d = Aspas(pasta->Caminho());
    const std::string pfx = Aspas(testes::Certificados("test_certificate.pfx"));
    const auto r = Executar(
        "cd " + d + " && softhsm2-util --init-token --free --label vero --so-pin 12345678 --pin " + cPIN +
        " && openssl pkcs12 -legacy -in " + pfx + " -passin pass:nfephp -nocerts -nodes | openssl pkcs8 -topk8 " +
        "-nocrypt -out chave.pem && openssl pkcs12 -legacy -in " + pfx +
        " -passin pass:nfephp -nokeys -clcerts | openssl x509 -out cert.pem" +
        " && softhsm2-util --import chave.pem --token vero --label chave --id 01 --pin " + cPIN);
    ASSERT_EQ(r.Codigo, 0) << r.Saida;
    GravarCertificadoNoToken(testes::LerArquivo(pasta->Arquivo("cert.pem")));
  }
  static void TearDownTestSuite() {
    unsetenv("SOFTHSM2_CONF");
    delete pasta;
  }

  void SetUp() override {
    // No store folder: the token's certificates alone.
    TCertificateStore::DefinirPastasBase(pasta->Arquivo("sem-store"), pasta->Arquivo("sem-store"));
    ssl.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ssl.SetBibliotecaPKCS11(cModulo);
    ssl.SetNumeroSerie(cSerie);
  }
  void TearDown() override { TCertificateStore::DefinirPastasBase("", ""); }

  static TPastaTemp* pasta;
  TDFeSSL ssl;
};

TPastaTemp* Token::pasta = nullptr;

TEST_F(Token, SignsOnTheTokenAndXmlSecVerifies) {
  ssl.SetSenha(cPIN);
  const std::string assinado = ssl.Assinar(cEvento, "evento", "infEvento");
  EXPECT_EQ(ssl.DadosCertificado().Tipo(), 2);
  const std::string arquivo = pasta->Arquivo("assinado.xml");
  GravarArquivo(arquivo, assinado);
  const auto r = Executar("xmlsec1 --verify --insecure --id-attr:Id infEvento " + Aspas(arquivo));
  EXPECT_EQ(r.Codigo, 0) << r.Saida;

  // The same key as in the PKCS#12 file: RSA PKCS#1 v1.5 gives the same value.
  TDFeSSL arquivoPFX;
  arquivoPFX.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  arquivoPFX.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  arquivoPFX.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
  arquivoPFX.SetSenha(testes::cSenhaSped);
  EXPECT_EQ(vero::foundation::SeparaDados(assinado, "SignatureValue"),
            vero::foundation::SeparaDados(arquivoPFX.Assinar(cEvento, "evento", "infEvento"), "SignatureValue"));
}

// Many texts at once stay on the token's key, one after another, and give
// the PKCS#12 key's signatures.
TEST_F(Token, ManyTextsAreSignedOnTheToken) {
  ssl.SetSenha(cPIN);
  std::vector<std::string> textos;
  for (int i = 0; i < 12; ++i) textos.push_back("RPS " + std::to_string(i));
  const auto assinadas = ssl.CalcularHashes(textos, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
  EXPECT_EQ(ssl.DadosCertificado().Tipo(), 2);
  TDFeSSL arquivoPFX;
  arquivoPFX.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  arquivoPFX.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
  arquivoPFX.SetSenha(testes::cSenhaSped);
  EXPECT_EQ(assinadas, arquivoPFX.CalcularHashes(textos, TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true));
}

TEST_F(Token, AWrongPINIsNotOfferedAgain) {
  ssl.SetSenha("9999");
  EsperarErro([&] { ssl.CarregarCertificado(); }, "O cartão não pode ser acessado porque o PIN errado foi apresentado.");
  EXPECT_EQ(ssl.Senha(), "");
  EXPECT_FALSE(ssl.CertificadoLido());
}

TEST_F(Token, WithoutThePINTheKeyIsNotReached) {
  try {
    ssl.Assinar(cEvento, "evento", "infEvento");
    FAIL() << "signed without the PIN";
  } catch (const EVozuDFeExceptionNoPrivateKey& e) {
    EXPECT_EQ(e.Message(), "Chave Privada do Certificado não encontrada");
  }
}

TEST_F(Token, TheKeyStaysOnTheToken) {
  ssl.SetSenha(cPIN);
  ssl.CarregarCertificado();
  try {
    ssl.SSLCryptClass().ObterCertPFXData();
    FAIL() << "exported";
  } catch (const EVozuDFeExceptionNoPrivateKey& e) {
    EXPECT_EQ(e.Message(), "Certificado não permite Exportar Chave Privada.");
  }
}

TEST_F(Token, ListsTheTokensCertificates) {
  ssl.LerCertificadosStore();
  ASSERT_EQ(ssl.ListaCertificados().Count(), 1);
  EXPECT_EQ(ssl.ListaCertificados()[0].NumeroSerie(), cSerie);
  EXPECT_EQ(ssl.ListaCertificados()[0].RazaoSocial(), "SPED Projects in PHP");
}

TEST_F(Token, AModuleThatDoesNotLoad) {
  ssl.SetBibliotecaPKCS11("/nao/existe/pkcs11.so");
  EsperarErro([&] { ssl.CarregarCertificado(); }, "Erro ao carregar a biblioteca PKCS#11: /nao/existe/pkcs11.so");
}

TEST(TokenPIN, CardAnswersBecomeTheirTexts) {
  const std::string errado = "O cartão não pode ser acessado porque o PIN errado foi apresentado.";
  const std::string bloqueado =
      "O cartão não pode ser acessado porque o número máximo de tentativas de entrada de PIN foi atingido";
  struct TCaso {
    unsigned long Status;
    bool Levantar;
    std::string Mensagem;  // empty: no exception
  } casos[] = {
      {0x00, true, ""},       {0x100, true, ""},       {0xA0, false, errado},
      {0xA1, false, errado},  {0xA4, false, bloqueado}, {0x30, true, "Falha ao Definir PIN do Certificado. Erro: 00000030"},
      {0x30, false, ""},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Status);
    if (caso.Mensagem.empty())
      EXPECT_NO_THROW(TTokenPKCS11::CheckPinError(caso.Status, caso.Levantar));
    else
      EsperarErro([&] { TTokenPKCS11::CheckPinError(caso.Status, caso.Levantar); }, caso.Mensagem);
  }
}

}  // namespace
}  // namespace vero::documents
