/*
 * Carries an XML-DSig block between XML and a TSignature: LerSignature walks down from the
 * Signature element and copies its values out, and GerarXmlSignature joins such values into text.
 * The algorithms of a block are not kept on reading; the text form names canonical XML 1.0,
 * RSA-SHA1 and SHA1 from constants.
 */
#include "documents/core/xml/VozuXmlSignature.h"

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"

namespace vero::documents {

namespace {

std::string Texto(const TVozuXmlNode* no) { return LerConteudoTag(no, TFormatoCampo::fcTexto).AsString(); }

// Passes null through, so the path from KeyInfo to X509Certificate needs no test at each step.
const TVozuXmlNode* Filho(const TVozuXmlNode* no, std::string_view nome, const std::string& ns) {
  return no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome, ns);
}

}  // namespace

void LerSignature(const TVozuXmlNode* ANode, TSignature& Signature) {
  if (ANode == nullptr) return;
  const std::string ns = ANode->NamespaceURI();
  Signature.Prefixo = ANode->Prefix();
  const TVozuXmlNode* signedInfo = Filho(ANode, "SignedInfo", ns);
  const TVozuXmlNode* keyInfo = Filho(ANode, "KeyInfo", ns);
  const TVozuXmlNode* reference = Filho(signedInfo, "Reference", ns);
  const TVozuXmlNode* x509Data = Filho(keyInfo, "X509Data", ns);
  // Without a Reference, URI and DigestValue keep what the caller's object already held, so a
  // reused object may carry old values. SignatureValue is overwritten in any case.
  if (reference != nullptr) {
    Signature.URI = LerConteudoAtributo(reference->Attributes().Find("URI"));
    Signature.DigestValue = Texto(Filho(reference, "DigestValue", ns));
  }
  Signature.SignatureValue = Texto(Filho(ANode, "SignatureValue", ns));
  if (x509Data != nullptr) Signature.X509Certificate = Texto(Filho(x509Data, "X509Certificate", ns));
}

// Values are joined in without escaping, so each must already be valid XML text. Prefixo plays no
// part here: the block declares the default namespace.
std::string GerarXmlSignature(const TSignature& Signature) {
  const std::string c14n(cDSigC14N);
  std::string r;
  r += "<Signature xmlns=\"" + std::string(cDSigNamespace) + "\"" + Signature.IdSignature + ">";
  r += "<SignedInfo>";
  r += "<CanonicalizationMethod Algorithm=\"" + c14n + "\" />";
  r += "<SignatureMethod Algorithm=\"" + std::string(cDSigRsaSha1) + "\" />";
  r += "<Reference URI=\"" + Signature.URI + "\">";
  r += "<Transforms>";
  r += "<Transform Algorithm=\"" + std::string(cDSigEnveloped) + "\" />";
  r += "<Transform Algorithm=\"" + c14n + "\" />";
  r += "</Transforms>";
  r += "<DigestMethod Algorithm=\"" + std::string(cDSigSha1) + "\"/>";
  r += "<DigestValue>" + Signature.DigestValue + "</DigestValue>";
  r += "</Reference>";
  r += "</SignedInfo>";
  r += "<SignatureValue" + Signature.IdSignatureValue + ">" + Signature.SignatureValue + "</SignatureValue>";
  r += "<KeyInfo><X509Data><X509Certificate>" + Signature.X509Certificate + "</X509Certificate></X509Data></KeyInfo>";
  r += "</Signature>";
  return r;
}

}  // namespace vero::documents
