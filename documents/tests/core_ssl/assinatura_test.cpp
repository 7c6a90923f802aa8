// XML signatures made and checked by the libxml2 back-end, judged by
// xmlsec1 and by the signed samples of the test data.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/dfe/VozuDFeException.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {
namespace {

using testes::Aspas;
using testes::Executar;
using testes::GravarArquivo;
using testes::LerArquivo;
using testes::TPastaTemp;
using vero::foundation::SeparaDados;

constexpr const char* cDSig = "http://www.w3.org/2000/09/xmldsig#";

// A cancellation event as the families write it, before signing; the
// justification holds a line break.
const std::string cEvento =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>"
    "<evento versao=\"1.00\"><infEvento Id=\"ID1101113515030082260200012455001000992346109923465601\">"
    "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>93623057000128</CNPJ><tpEvento>110111</tpEvento>"
    "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><xJust>Preenchimento\r\nincorreto "
    "dos dados</xJust></detEvento></infEvento></evento></envEvento>";

// Declarations on the way down to the signed element that it does not
// use: the canonical form of the element still carries those in scope.
const std::string cLoteComNamespaces =
    "<lote xmlns=\"urn:vero:lote\" xmlns:a=\"urn:vero:a\"><grupo xmlns:x=\"urn:vero:x\" xml:lang=\"pt\">"
    "<documento><inf Id=\"D1\" a:marca=\"1\"><valor>10.00</valor><x:obs>teste</x:obs></inf></documento>"
    "</grupo></lote>";

class Assinatura : public ::testing::Test {
 protected:
  void SetUp() override {
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ssl.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
    ssl.SetSenha(testes::cSenhaSped);
  }

  // xmlsec1's verdict on a signed text.
  bool XmlSecVerifica(const std::string& AXML, const std::string& AElemento) {
    const std::string arquivo = pasta.Arquivo("assinado.xml");
    GravarArquivo(arquivo, AXML);
    return Executar("xmlsec1 --verify --insecure --id-attr:Id " + AElemento + " " + Aspas(arquivo)).Codigo == 0;
  }

  TDFeSSL ssl;
  TPastaTemp pasta;
};

TEST_F(Assinatura, ReSigningTheSignedSamplesReproducesTheirValues) {
  for (const char* nome : {"exemplo_xml_sefazCancela.xml", "exemplo_xml_request_sefazManifesta.xml"}) {
    SCOPED_TRACE(nome);
    const std::string original = LerArquivo(testes::AmostraXML(nome));
    const std::string assinado = ssl.Assinar(original, "evento", "infEvento");
    EXPECT_EQ(SeparaDados(assinado, "DigestValue"), SeparaDados(original, "DigestValue"));
    EXPECT_EQ(SeparaDados(assinado, "SignatureValue"), SeparaDados(original, "SignatureValue"));
    EXPECT_EQ(SeparaDados(assinado, "X509Certificate"), SeparaDados(original, "X509Certificate"));
    // The old signature was replaced, not joined by a second one.
    EXPECT_EQ(vero::foundation::ContarOcorrencias(assinado, "<Signature "), 1);
    EXPECT_TRUE(XmlSecVerifica(assinado, "infEvento"));
  }
}

TEST_F(Assinatura, TheSignedSamplesVerify) {
  for (const char* nome : {"exemplo_xml_sefazCancela.xml", "exemplo_xml_request_sefazManifesta.xml"}) {
    SCOPED_TRACE(nome);
    std::string msg = "antes";
    EXPECT_TRUE(ssl.ValidarAssinatura(LerArquivo(testes::AmostraXML(nome)), msg, "infEvento"));
    EXPECT_EQ(msg, "");
    // The embedded certificate was only borrowed for the check.
    EXPECT_FALSE(ssl.CertificadoLido());
  }
}

struct TCasoAssinatura {
  TSSLDgst Digest;
  TSSLC14NMode Modo;
  const char* MetodoAssinatura;
  const char* MetodoDigest;
  const char* Canonizacao;
};

class AssinaturaPorAlgoritmo : public Assinatura, public ::testing::WithParamInterface<TCasoAssinatura> {};

TEST_P(AssinaturaPorAlgoritmo, VerifiesWithXmlSecAndAChangedFieldFails) {
  const TCasoAssinatura& caso = GetParam();
  ssl.SetSSLDgst(caso.Digest);
  ssl.SetSSLC14NMode(caso.Modo);

  const std::string assinado = ssl.Assinar(cEvento, "evento", "infEvento");
  EXPECT_NE(assinado.find(std::string("<SignatureMethod Algorithm=\"") + caso.MetodoAssinatura + "\">"),
            std::string::npos);
  EXPECT_NE(assinado.find(std::string("<DigestMethod Algorithm=\"") + caso.MetodoDigest + "\">"),
            std::string::npos);
  EXPECT_NE(assinado.find(std::string("<CanonicalizationMethod Algorithm=\"") + caso.Canonizacao + "\">"),
            std::string::npos);
  EXPECT_TRUE(XmlSecVerifica(assinado, "infEvento"));
  std::string msg;
  EXPECT_TRUE(ssl.ValidarAssinatura(assinado, msg, "infEvento")) << msg;

  const std::string alterado = vero::rtl::StringReplace(assinado, "<tpAmb>2</tpAmb>", "<tpAmb>1</tpAmb>",
                                                        vero::rtl::ReplaceFlag{});
  ASSERT_NE(alterado, assinado);
  EXPECT_FALSE(XmlSecVerifica(alterado, "infEvento"));
  EXPECT_FALSE(ssl.ValidarAssinatura(alterado, msg, "infEvento"));
  EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"infEvento\" foi alterado");

  // Namespaces and xml: attributes in scope of the signed element.
  const std::string lote = ssl.Assinar(cLoteComNamespaces, "documento", "inf");
  EXPECT_TRUE(XmlSecVerifica(lote, "inf"));
  EXPECT_TRUE(ssl.ValidarAssinatura(lote, msg, "inf")) << msg;

  // With no identifier the whole document is signed, Reference URI="".
  const std::string semId = ssl.Assinar("<raiz><a>1</a></raiz>", "", "");
  EXPECT_NE(semId.find("<Reference URI=\"\">"), std::string::npos);
  EXPECT_TRUE(XmlSecVerifica(semId, "raiz"));
  EXPECT_TRUE(ssl.ValidarAssinatura(semId, msg, "")) << msg;
}

INSTANTIATE_TEST_SUITE_P(
    Algoritmos, AssinaturaPorAlgoritmo,
    ::testing::Values(TCasoAssinatura{TSSLDgst::dgstSHA1, TSSLC14NMode::cmC14N_1_0,
                                      "http://www.w3.org/2000/09/xmldsig#rsa-sha1",
                                      "http://www.w3.org/2000/09/xmldsig#sha1",
                                      "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
                      TCasoAssinatura{TSSLDgst::dgstSHA256, TSSLC14NMode::cmC14N_1_0,
                                      "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
                                      "http://www.w3.org/2001/04/xmlenc#sha256",
                                      "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
                      TCasoAssinatura{TSSLDgst::dgstSHA1, TSSLC14NMode::cmC14N_EXCLUSIVE,
                                      "http://www.w3.org/2000/09/xmldsig#rsa-sha1",
                                      "http://www.w3.org/2000/09/xmldsig#sha1",
                                      "http://www.w3.org/2001/10/xml-exc-c14n#"},
                      TCasoAssinatura{TSSLDgst::dgstSHA256, TSSLC14NMode::cmC14N_EXCLUSIVE,
                                      "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
                                      "http://www.w3.org/2001/04/xmlenc#sha256",
                                      "http://www.w3.org/2001/10/xml-exc-c14n#"}));

}  // namespace
}  // namespace vero::documents
