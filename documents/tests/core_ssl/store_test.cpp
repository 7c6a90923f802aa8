// The store back-end over folders of PKCS#12 files: look-up by serial
// number, listing, the store texts, PFX data under the import texts, and a
// signature made from a store certificate judged by xmlsec1.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/certstore/CertificateStore.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"

namespace vero::documents {
namespace {

using testes::Aspas;
using testes::EsperarErro;
using testes::Executar;
using testes::GravarArquivo;
using testes::LerArquivo;
using testes::TPastaTemp;

constexpr const char* cSerieCNPJ = "1082E117E4D7811FCA45E4EDA0D757DD498C3F85";
constexpr const char* cSerieSped = "F5E3BF4EC443BD9E";

class Store : public ::testing::Test {
 protected:
  void SetUp() override {
    TCertificateStore::DefinirPastasBase(pasta.Arquivo("usuario"), pasta.Arquivo("maquina"));
    const std::string my = pasta.Arquivo("usuario/My");
    std::filesystem::create_directories(my);
    std::filesystem::copy_file(testes::Certificados("novo_cert_cnpj_06157250000116_senha_minhasenha.pfx"),
                               my + "/empresa.pfx");
    std::filesystem::copy_file(testes::Certificados("test_certificate.pfx"), my + "/sped.p12");
    GravarArquivo(my + "/leia-me.txt", "not a certificate");
    // A PKCS#12 without password, as some tools write them.
    const std::string nfse = testes::DadosTeste("test-certs/nfse-nacional+nfse-php/tests/fixtures/certs");
    ASSERT_EQ(Executar("openssl pkcs12 -export -in " + Aspas(nfse + "/certificate.crt") + " -inkey " +
                       Aspas(nfse + "/private.key") + " -passout pass: -out " + Aspas(my + "/sem-senha.pfx"))
                  .Codigo,
              0);
    ssl.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  }
  void TearDown() override { TCertificateStore::DefinirPastasBase("", ""); }

  TPastaTemp pasta;
  TDFeSSL ssl;
};

TEST_F(Store, FindsACertificateBySerialNumber) {
  ssl.SetNumeroSerie("1082 e117 e4d7 811f ca45 e4ed a0d7 57dd 498c 3f85");
  ssl.SetSenha("minhasenha");
  ssl.CarregarCertificado();
  EXPECT_EQ(ssl.CertNumeroSerie(), cSerieCNPJ);
  EXPECT_EQ(ssl.DadosCertificado().Tipo(), 1);
  EXPECT_EQ(ssl.CertRazaoSocial(), "06.157.250/0001-16");
  ASSERT_NE(ssl.CertContext(), nullptr);

  // The key travels to the HTTP layer as PKCS#12 under the password.
  GravarArquivo(pasta.Arquivo("exportado.pfx"), ssl.SSLCryptClass().ObterCertPFXData());
  const auto r = Executar("openssl pkcs12 -in " + Aspas(pasta.Arquivo("exportado.pfx")) +
                          " -passin pass:minhasenha -nokeys | openssl x509 -noout -serial");
  EXPECT_EQ(r.Saida, std::string("serial=") + cSerieCNPJ + "\n");
}

TEST_F(Store, SignsWithAStoreCertificate) {
  ssl.SetNumeroSerie(cSerieSped);
  ssl.SetSenha(testes::cSenhaSped);
  const std::string assinado = ssl.Assinar("<raiz><inf Id=\"A1\"><v>1</v></inf></raiz>", "raiz", "inf");
  GravarArquivo(pasta.Arquivo("assinado.xml"), assinado);
  EXPECT_EQ(Executar("xmlsec1 --verify --insecure --id-attr:Id inf " + Aspas(pasta.Arquivo("assinado.xml"))).Codigo, 0);
}

TEST_F(Store, ListsWhatThePasswordOrNoPasswordOpens) {
  ssl.SetSenha("minhasenha");
  ssl.LerCertificadosStore();
  ASSERT_EQ(ssl.ListaCertificados().Count(), 2);
  // In file-name order: empresa.pfx, sem-senha.pfx (sped.p12 needs its own).
  EXPECT_EQ(ssl.ListaCertificados()[0].NumeroSerie(), cSerieCNPJ);
  EXPECT_EQ(ssl.ListaCertificados()[1].RazaoSocial(), "Test");
  EXPECT_EQ(ssl.ListaCertificados()[0].Tipo(), 0);
  EXPECT_FALSE(ssl.CertificadoLido());

  ssl.SetSenha(testes::cSenhaSped);
  ssl.LerCertificadosStore();
  ASSERT_EQ(ssl.ListaCertificados().Count(), 2);
  EXPECT_EQ(ssl.ListaCertificados()[1].NumeroSerie(), cSerieSped);
}

// The personal store of a user who never put a certificate there lists
// nothing; any other missing store stays an error (StoreTexts).
TEST_F(Store, PersonalStoreNotMadeYetIsEmpty) {
  std::filesystem::remove_all(pasta.Arquivo("usuario/My"));
  ssl.SetSenha("minhasenha");
  ssl.LerCertificadosStore();
  EXPECT_EQ(ssl.ListaCertificados().Count(), 0);
  ssl.SetNumeroSerie(cSerieSped);
  EsperarErro([&] { ssl.CarregarCertificado(); }, std::string("Certificado Série: \"") + cSerieSped + "\", não encontrado!");
}

TEST_F(Store, StoreTexts) {
  ssl.SetSenha("minhasenha");
  ssl.SetNumeroSerie("ABCDEF");
  EsperarErro([&] { ssl.CarregarCertificado(); }, "Certificado Série: \"ABCDEF\", não encontrado!");
  // The right serial with a password that opens nothing.
  ssl.SetNumeroSerie(cSerieSped);
  EsperarErro([&] { ssl.CarregarCertificado(); }, std::string("Certificado Série: \"") + cSerieSped + "\", não encontrado!");

  ssl.SetStoreName("Outra");
  EsperarErro([&] { ssl.LerCertificadosStore(); }, "TDFeWinCrypt. Erro ao abrir StoreName: Outra Location: 2");
  ssl.SetStoreName("My");
  ssl.SetStoreLocation(TSSLStoreLocation::slLocalMachine);
  EsperarErro([&] { ssl.LerCertificadosStore(); }, "TDFeWinCrypt. Erro ao abrir StoreName: My Location: 1");
  // A store name is a folder name, never a way to another folder.
  ssl.SetStoreLocation(TSSLStoreLocation::slCurrentUser);
  std::filesystem::create_directories(pasta.Arquivo("usuario/x"));
  ssl.SetStoreName("../usuario/My");
  EsperarErro([&] { ssl.LerCertificadosStore(); },
              "TDFeWinCrypt. Erro ao abrir StoreName: ../usuario/My Location: 2");
  EsperarErro([&] { ssl.SelecionarCertificado(); }, "\"SelecionarCertificado\" não suportado em: TDFeStoreCrypt");
}

TEST_F(Store, PFXDataHasTheImportTexts) {
  ssl.SetDadosPFX("não é um PKCS#12");
  EsperarErro([&] { ssl.CarregarCertificado(); }, "PFXDataToCertContextWinApi: DadosPFX informado não são válidos");
  ssl.SetDadosPFX(LerArquivo(testes::Certificados("expired_certificate.pfx")));
  ssl.SetSenha("errada");
  EsperarErro([&] { ssl.CarregarCertificado(); }, "PFXDataToCertContextWinApi: Senha informada está errada");
  ssl.SetSenha("associacao");
  ssl.CarregarCertificado();
  EXPECT_EQ(ssl.CertNumeroSerie(), "313838");
  // A certificate without its key.
  ASSERT_EQ(Executar("openssl pkcs12 -export -nokeys -in " +
                     Aspas(testes::DadosTeste("test-certs/nfse-nacional+nfse-php/tests/fixtures/certs/certificate.crt")) +
                     " -passout pass:abc -out " + Aspas(pasta.Arquivo("so-cert.pfx")))
                .Codigo,
            0);
  ssl.SetDadosPFX(LerArquivo(pasta.Arquivo("so-cert.pfx")));
  ssl.SetSenha("abc");
  EsperarErro([&] { ssl.CarregarCertificado(); },
              "PFXDataToCertContextWinApi: Falha ao localizar o Certificado com a Chave Privada.");
}

TEST(CertificateStoreFolders, FollowTheLocationAndRefusePaths) {
  TCertificateStore::DefinirPastasBase("/u", "/m");
  EXPECT_EQ(TCertificateStore::PastaDaStore(TSSLStoreLocation::slCurrentUser, "My"), "/u/My");
  EXPECT_EQ(TCertificateStore::PastaDaStore(TSSLStoreLocation::slSmartCard, "My"), "/u/My");
  EXPECT_EQ(TCertificateStore::PastaDaStore(TSSLStoreLocation::slLocalMachine, "Root"), "/m/Root");
  for (const char* nome : {"", " ", "..", ".", "a/b", "..\\b"})
    EXPECT_EQ(TCertificateStore::PastaDaStore(TSSLStoreLocation::slCurrentUser, nome), "") << nome;
  TCertificateStore::DefinirPastasBase("", "");
  EXPECT_EQ(TCertificateStore::PastaBase(TSSLStoreLocation::slLocalMachine), "/etc/VeroRevaruz/certificados");
}

}  // namespace
}  // namespace vero::documents
