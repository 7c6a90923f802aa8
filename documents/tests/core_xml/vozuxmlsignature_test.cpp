// The signature data: its text form, read back with the reader, and the
// reader on partial blocks.

#include <gtest/gtest.h>

#include <string>

#include "TesteXml.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlSignature.h"

namespace vero::documents::teste {
namespace {

TSignature Exemplo() {
  TSignature s;
  s.URI = "#NFe1";
  s.DigestValue = "ZGln";
  s.SignatureValue = "c2ln";
  s.X509Certificate = "Y2Vy";
  return s;
}

TEST(VozuXmlSignature, TextForm) {
  TSignature s = Exemplo();
  s.IdSignature = " Id=\"Ass1\"";
  s.IdSignatureValue = " Id=\"Val1\"";
  EXPECT_EQ(GerarXmlSignature(s),
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass1\"><SignedInfo>"
            "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
            "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
            "<Reference URI=\"#NFe1\"><Transforms>"
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
            "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>ZGln</DigestValue>"
            "</Reference></SignedInfo><SignatureValue Id=\"Val1\">c2ln</SignatureValue>"
            "<KeyInfo><X509Data><X509Certificate>Y2Vy</X509Certificate></X509Data></KeyInfo></Signature>");
}

TEST(VozuXmlSignature, TextFormReadsBack) {
  TPastaTemporaria pasta;
  const std::string xml = GerarXmlSignature(Exemplo());
  EXPECT_EQ(XmllintNoout(pasta, xml), "");
  TVozuXmlDocument doc;
  doc.LoadFromXml(xml);
  TSignature lida;
  lida.IdSignature = "fica";
  LerSignature(doc.Root(), lida);
  EXPECT_EQ(lida.URI, "#NFe1");
  EXPECT_EQ(lida.DigestValue, "ZGln");
  EXPECT_EQ(lida.SignatureValue, "c2ln");
  EXPECT_EQ(lida.X509Certificate, "Y2Vy");
  EXPECT_EQ(lida.IdSignature, "fica");
}

TEST(VozuXmlSignature, MissingPartsStayEmpty) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<ds:Signature xmlns:ds=\"http://www.w3.org/2000/09/xmldsig#\"><ds:SignatureValue> v "
                  "</ds:SignatureValue><ds:KeyInfo/></ds:Signature>");
  TSignature s;
  LerSignature(doc.Root(), s);
  EXPECT_EQ(s.SignatureValue, "v");
  EXPECT_EQ(s.URI, "");
  EXPECT_EQ(s.DigestValue, "");
  EXPECT_EQ(s.X509Certificate, "");
  LerSignature(nullptr, s);
  EXPECT_EQ(s.SignatureValue, "v");
}

TEST(VozuXmlSignature, AssignCopiesAllSix) {
  TSignature a = Exemplo();
  a.IdSignature = "1";
  a.IdSignatureValue = "2";
  TSignature b;
  b.Assign(a);
  EXPECT_EQ(GerarXmlSignature(b), GerarXmlSignature(a));
}

}  // namespace
}  // namespace vero::documents::teste
