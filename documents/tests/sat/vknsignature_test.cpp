#include "documents/sat/vknSignature.h"

#include <gtest/gtest.h>

namespace vero::documents::sat {
namespace {

TEST(Signature, ObjetoVazioEscreveOEsqueletoCompleto) {
  TSignature s;
  EXPECT_TRUE(s.GerarXML());
  EXPECT_EQ(s.Gerador().ArquivoFormatoXML(),
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
            "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
            "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/>"
            "<Reference URI=\"\"><Transforms>"
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
            "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/>"
            "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
            "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>");
}

TEST(Signature, ValoresEscritosComoGuardados) {
  TSignature s;
  s.URI = "123";
  s.DigestValue = "a+b/c==";
  s.SignatureValue = "x<y";
  s.X509Certificate = std::string(1000, 'M');
  // A certificate is longer than the field allows: alerted, written whole.
  EXPECT_FALSE(s.GerarXML());
  const std::string& xml = s.Gerador().ArquivoFormatoXML();
  EXPECT_NE(xml.find("<Reference URI=\"123\">"), std::string::npos);
  EXPECT_NE(xml.find("<DigestValue>a+b/c==</DigestValue>"), std::string::npos);
  EXPECT_NE(xml.find("<SignatureValue>x<y</SignatureValue>"), std::string::npos);
  EXPECT_NE(xml.find("<X509Certificate>" + std::string(1000, 'M') + "</X509Certificate>"), std::string::npos);
}

TEST(Signature, AssignCopiaOsQuatroTextos) {
  TSignature a, b;
  a.URI = "#CFe1";
  a.DigestValue = "d";
  a.SignatureValue = "s";
  a.X509Certificate = "c";
  b.Assign(a);
  EXPECT_EQ(b.URI, "#CFe1");
  EXPECT_EQ(b.DigestValue, "d");
  EXPECT_EQ(b.SignatureValue, "s");
  EXPECT_EQ(b.X509Certificate, "c");
  b.Clear();
  EXPECT_EQ(b.URI + b.DigestValue + b.SignatureValue + b.X509Certificate, "");
}

}  // namespace
}  // namespace vero::documents::sat
