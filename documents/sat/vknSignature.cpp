/*
 * Rebuilds the XML signature element from four stored texts: the reference URI, the digest, the
 * signature value and the certificate. The algorithm names are fixed constants, so only those four
 * texts differ between documents. GerarXML writes through the object's own generator, whose text
 * the caller then takes over.
 */
#include "documents/sat/vknSignature.h"

namespace vero::documents::sat {

namespace {

using vero::documents::TFormatoCampo;

constexpr const char* cNamespaceDSig = "http://www.w3.org/2000/09/xmldsig#";
// Used twice: for the canonicalization of SignedInfo and as the second transform of the reference.
constexpr const char* cC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
constexpr const char* cEnveloped = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
// SAT devices sign RSA-SHA256 over a SHA-256 digest; a regenerated
// document must name what was actually used.
constexpr const char* cRSASHA256 = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
constexpr const char* cSHA256 = "http://www.w3.org/2001/04/xmlenc#sha256";

// The trailing slash makes the group an empty element, so no closing GerarGrupo call follows it.
std::string Algoritmo(const char* ATag, const char* AAlgoritmo) {
  return std::string(ATag) + " Algorithm=\"" + AAlgoritmo + "\"/";
}

}  // namespace

void TSignature::Clear() {
  URI.clear();
  DigestValue.clear();
  SignatureValue.clear();
  X509Certificate.clear();
}

// The unique_ptr generator makes the class non-copyable, so values pass from one signature to
// another through this method.
void TSignature::Assign(const TSignature& AOrigem) {
  URI = AOrigem.URI;
  DigestValue = AOrigem.DigestValue;
  SignatureValue = AOrigem.SignatureValue;
  X509Certificate = AOrigem.X509Certificate;
}

bool TSignature::GerarXML() {
  auto& g = *fGerador;
  // Starts from empty text, so a second call does not append to the first element.
  g.SetArquivoFormatoXML("");
  g.Opcoes().TagVaziaNoFormatoResumido = false;
  g.SetTagsQueRecuam("Reference URI|SignatureMethod|Transform Algorithm=|/Transforms|/Reference");

  g.GerarGrupo(std::string("Signature xmlns=\"") + cNamespaceDSig + "\"", "XS01");
  g.GerarGrupo("SignedInfo", "XS02");
  g.GerarGrupo(Algoritmo("CanonicalizationMethod", cC14N), "XS03");
  g.GerarGrupo(Algoritmo("SignatureMethod", cRSASHA256), "XS05");
  g.GerarGrupo("Reference URI=\"" + URI + "\"", "XS07");
  g.GerarGrupo("Transforms", "XS10");
  // Transforms apply in the order written: the signature element is taken out first, then the rest
  // is canonicalized and digested.
  g.GerarGrupo(Algoritmo("Transform", cEnveloped), "SX12");
  g.GerarGrupo(Algoritmo("Transform", cC14N), "SX12");
  g.GerarGrupo("/Transforms");
  g.GerarGrupo(Algoritmo("DigestMethod", cSHA256), "XS15");
  g.GerarCampo(TFormatoCampo::fcTexto, "XS17", "DigestValue", 0, 999, 1, DigestValue, "Digest Value", false);
  g.GerarGrupo("/Reference");
  g.GerarGrupo("/SignedInfo");
  g.GerarCampo(TFormatoCampo::fcTexto, "XS18", "SignatureValue", 0, 999, 1, SignatureValue, "Signature Value", false);
  g.GerarGrupo("KeyInfo", "XS19");
  g.GerarGrupo("X509Data", "XS20");
  g.GerarCampo(TFormatoCampo::fcTexto, "XS21", "X509Certificate", 0, 999, 1, X509Certificate, "X509 Certificate",
               false);
  g.GerarGrupo("/X509Data");
  g.GerarGrupo("/KeyInfo");
  g.GerarGrupo("/Signature");
  return g.ListaDeAlertas().Count() == 0;
}

}  // namespace vero::documents::sat
