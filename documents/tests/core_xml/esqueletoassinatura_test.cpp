// The signature skeleton and the XML text routines of the signing code:
// identifiers by digest and canonicalisation, the URI, signed texts,
// namespaces and the technical-responsible hash (judged by openssl).

#include <gtest/gtest.h>

#include <string>

#include "TesteXml.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::teste {
namespace {

// Compared as one exact string, so attribute order and the space before each "/>" count too. The
// identifier gains a "#" in the URI, while the two extra attribute texts go in exactly as passed:
// the caller supplies the leading space of " Id=\"Ass\"", or it would run into the element name.
// The digest and signature values stay empty.
TEST(MontarEsqueletoAssinatura, WholeTextWithCertificateSlot) {
  EXPECT_EQ(MontarEsqueletoAssinatura("NFe35", true, " Id=\"Ass\"", TSSLDgst::dgstSHA1, " Id=\"Val\"", false),
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\" Id=\"Ass\"><SignedInfo>"
            "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
            "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
            "<Reference URI=\"#NFe35\"><Transforms>"
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" /></Transforms>"
            "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" /><DigestValue></DigestValue>"
            "</Reference></SignedInfo><SignatureValue Id=\"Val\"></SignatureValue>"
            "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>");
}

// An empty identifier gives URI="" without the "#", which in XML signatures points at the whole
// document. Without the certificate slot, KeyInfo is still written, only empty.
TEST(MontarEsqueletoAssinatura, EmptyUriAndNoCertificateSlot) {
  const std::string s = MontarEsqueletoAssinatura("", false, "", TSSLDgst::dgstSHA1, "", false);
  EXPECT_NE(s.find("<Reference URI=\"\">"), std::string::npos);
  EXPECT_NE(s.find("<SignatureValue></SignatureValue><KeyInfo></KeyInfo></Signature>"), std::string::npos);
}

// MD5 gets the SHA-1 identifiers, so the table has four digests but three pairs of addresses. The
// last argument is true here, which switches both the canonicalisation method and the second
// transform to the exclusive form; a signature needs the two to agree.
TEST(MontarEsqueletoAssinatura, IdentifiersByDigestAndCanonicalisation) {
  struct {
    TSSLDgst Digest;
    const char* Assinatura;
    const char* Resumo;
  } const casos[] = {
      {TSSLDgst::dgstMD5, "http://www.w3.org/2000/09/xmldsig#rsa-sha1", "http://www.w3.org/2000/09/xmldsig#sha1"},
      {TSSLDgst::dgstSHA1, "http://www.w3.org/2000/09/xmldsig#rsa-sha1", "http://www.w3.org/2000/09/xmldsig#sha1"},
      {TSSLDgst::dgstSHA256, "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
       "http://www.w3.org/2001/04/xmlenc#sha256"},
      {TSSLDgst::dgstSHA512, "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512",
       "http://www.w3.org/2001/04/xmlenc#sha512"},
  };
  for (const auto& c : casos) {
    const std::string s = MontarEsqueletoAssinatura("x", true, "", c.Digest, "", true);
    EXPECT_NE(s.find(std::string("<SignatureMethod Algorithm=\"") + c.Assinatura + "\" />"), std::string::npos);
    EXPECT_NE(s.find(std::string("<DigestMethod Algorithm=\"") + c.Resumo + "\" />"), std::string::npos);
    EXPECT_NE(s.find("<CanonicalizationMethod Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\" />"),
              std::string::npos);
    EXPECT_NE(s.find("<Transform Algorithm=\"http://www.w3.org/2001/10/xml-exc-c14n#\" />"), std::string::npos);
  }
}

TEST(MontarEsqueletoAssinatura, WellFormed) {
  TPastaTemporaria pasta;
  // The test takes an empty return from XmllintNoout as acceptance of the text.
  EXPECT_EQ(XmllintNoout(pasta, MontarEsqueletoAssinatura("a", true, " Id=\"s\"", TSSLDgst::dgstSHA256, "", false)),
            "");
}

TEST(ExtrairURI, FindsTheIdentifier) {
  const std::string xml = "<NFe><infNFe versao=\"4.00\" Id=\"NFe3524\"><ide Id=\"x\"/></infNFe></NFe>";
  EXPECT_EQ(ExtrairURI(xml, "infNFe", ""), "NFe3524");
  // With no element named, the first Id in the text wins: NFe3524 stands before the x of ide. An
  // empty attribute name means "Id", as the line above also relies on.
  EXPECT_EQ(ExtrairURI(xml, "", ""), "NFe3524");
  EXPECT_EQ(ExtrairURI(xml, "ide", "Id"), "x");
  // The lower-case id is asked for by its own name, not through the default.
  EXPECT_EQ(ExtrairURI("<evento><infEvento id=\"ID110111\"/></evento>", "infEvento", "id"), "ID110111");
  // Neither a missing element nor an element without the attribute is an error: both give an empty
  // text. Only bad quoting throws.
  EXPECT_EQ(ExtrairURI(xml, "infCTe", ""), "");
  EXPECT_EQ(ExtrairURI("<a versao=\"1\"/>", "a", ""), "");
}

TEST(ExtrairURI, QuotesMissing) {
  // Single quotes count as no opening quote at all, so this fails on the first quote rather than
  // the last.
  EXPECT_EQ(MensagemDe([] { ExtrairURI("<infEvento Id='ID1'>", "infEvento", ""); }),
            "Não encontrei inicio do URI: aspas inicial");
  // Here the opening quote is found, but the text ends before a closing one, which gives the other
  // message.
  EXPECT_EQ(MensagemDe([] { ExtrairURI("<infEvento Id=\"ID1", "infEvento", ""); }),
            "Não encontrei inicio do URI: aspas final");
  EXPECT_THROW(ExtrairURI("<a Id='1'>", "a", ""), EVozuDFeException);
}

// The name is matched by its beginning and without regard to case, so SignatureValue alone is
// enough.
TEST(XmlEstaAssinado, AnyElementBeginningWithSignature) {
  EXPECT_TRUE(XmlEstaAssinado("<NFe><SIGNATURE/></NFe>"));
  EXPECT_TRUE(XmlEstaAssinado("<x><SignatureValue>a</SignatureValue></x>"));
  EXPECT_FALSE(XmlEstaAssinado("<NFe><infNFe/></NFe>"));
}

TEST(XmlEstaAssinado, OnlyRightAfterTheAngleBracket) {
  // The first "<" is followed by another "<", not by the name; the search has to try again from
  // the second one.
  EXPECT_TRUE(XmlEstaAssinado("<<signature"));
  EXPECT_TRUE(XmlEstaAssinado("texto <sIgNaTuRe"));
  // A namespace prefix stands between the bracket and the name, so this signature is not
  // recognised.
  EXPECT_FALSE(XmlEstaAssinado("<x><ds:Signature/></x>"));
  EXPECT_FALSE(XmlEstaAssinado("<x>signature</x><signatur"));
  EXPECT_FALSE(XmlEstaAssinado("< signature/>"));
  EXPECT_FALSE(XmlEstaAssinado(""));
}

TEST(IncluirNamespaceTag, WrapsTheElement) {
  const std::string decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  // The leading XML declaration is kept, but the env wrapper around the element is dropped.
  EXPECT_EQ(IncluirNamespaceTag(decl + "<env><NFe><infNFe/></NFe></env>", "NFe", "urn:nfe"),
            decl + "<NFe xmlns=\"urn:nfe\"><infNFe/></NFe>");
  // An element that already declares a namespace keeps its own, and the text after its closing tag
  // is cut off.
  EXPECT_EQ(IncluirNamespaceTag("<env><NFe xmlns=\"urn:proprio\"><a/></NFe>fora</env>", "NFe", "urn:nfe"),
            "<NFe xmlns=\"urn:proprio\"><a/></NFe>");
  // When the element is missing the result is empty; the declaration is not returned alone.
  EXPECT_EQ(IncluirNamespaceTag(decl + "<env><CTe/></env>", "NFe", "urn:nfe"), "");
}

TEST(CalcularHashCSRT, Sha1OfCsrtAndKeyInBase64) {
  const std::string csrt = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
  const std::string chave = "41180678393592000146558900000006041028190697";
  // printf '%s' adds no line break, which would otherwise enter the digest. The order matters as
  // well: the CSRT first, then the key.
  const auto r = Executar("printf '%s' '" + csrt + chave + "' | openssl dgst -sha1 -binary | base64");
  ASSERT_EQ(r.Status, 0);
  EXPECT_EQ(CalcularHashCSRT(csrt, chave), vero::rtl::Trim(r.Saida));
  // A SHA-1 digest has 20 bytes, and base64 writes 4 characters for each started group of 3: 7
  // groups, 28 characters.
  EXPECT_EQ(CalcularHashCSRT(csrt, chave).size(), 28u);
}

}  // namespace
}  // namespace vero::documents::teste
