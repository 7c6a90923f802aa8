#pragma once
// The data of an XML-DSig block, its text form and its reader, and the
// W3C identifiers the document signatures use.

#include <string>
#include <string_view>

namespace vero::documents {

class TVozuXmlNode;

// XML Signature 1.0 and the additional XML Security URIs (RFC 6931).
inline constexpr std::string_view cDSigNamespace = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr std::string_view cDSigC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr std::string_view cDSigExcC14N = "http://www.w3.org/2001/10/xml-exc-c14n#";
inline constexpr std::string_view cDSigEnveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
inline constexpr std::string_view cDSigRsaSha1 = "http://www.w3.org/2000/09/xmldsig#rsa-sha1";
inline constexpr std::string_view cDSigRsaSha256 = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
inline constexpr std::string_view cDSigRsaSha512 = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha512";
inline constexpr std::string_view cDSigSha1 = "http://www.w3.org/2000/09/xmldsig#sha1";
inline constexpr std::string_view cDSigSha256 = "http://www.w3.org/2001/04/xmlenc#sha256";
inline constexpr std::string_view cDSigSha512 = "http://www.w3.org/2001/04/xmlenc#sha512";

class TSignature {
 public:
  std::string URI;
  std::string DigestValue;
  std::string SignatureValue;
  std::string X509Certificate;
  // Texts put as they are into the start tags of Signature and
  // SignatureValue (an identifier attribute with its leading blank).
  std::string IdSignature;
  std::string IdSignatureValue;
  // The prefix the block was read with ("ds" for <ds:Signature>), so that
  // it is written back as it was signed; empty: the default namespace.
  std::string Prefixo;

  void Assign(const TSignature& Source) { *this = Source; }
};

// Fills the signature from a Signature element; parts below a missing
// element stay empty. Children count by local name in the element's own
// namespace, whatever their prefix. The identifiers are not read.
void LerSignature(const TVozuXmlNode* ANode, TSignature& Signature);

// The Signature block as one text, without line breaks.
std::string GerarXmlSignature(const TSignature& Signature);

// Whether a writer writes the signature element: always, never, only for a
// document that holds a whole signature, or only for one that holds none
// (the values of TVozuTagAssinatura).
template <typename TOpcao>
bool DeveGerarAssinatura(TOpcao Opcao, const TSignature& s) {
  switch (Opcao) {
    case TOpcao::taSempre:
      return true;
    case TOpcao::taNunca:
      return false;
    case TOpcao::taSomenteSeAssinada:
      return !s.DigestValue.empty() && !s.SignatureValue.empty() && !s.X509Certificate.empty();
    case TOpcao::taSomenteParaNaoAssinada:
      return s.DigestValue.empty() && s.SignatureValue.empty() && s.X509Certificate.empty();
  }
  return false;
}

}  // namespace vero::documents
