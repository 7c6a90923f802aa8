#include "documents/core/xml/EsqueletoAssinatura.h"

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

struct TAlgoritmos {
  std::string_view Assinatura;
  std::string_view Digest;
};

TAlgoritmos AlgoritmosDe(TSSLDgst Digest) {
  switch (Digest) {
    case TSSLDgst::dgstSHA256: return {cDSigRsaSha256, cDSigSha256};
    case TSSLDgst::dgstSHA512: return {cDSigRsaSha512, cDSigSha512};
    default: return {cDSigRsaSha1, cDSigSha1};
  }
}

}  // namespace

std::string MontarEsqueletoAssinatura(std::string_view URI, bool IncluirCertificado, std::string_view IdSignature,
                                      TSSLDgst Digest, std::string_view IdSignatureValue, bool C14NExclusiva) {
  const TAlgoritmos alg = AlgoritmosDe(Digest);
  const std::string c14n(C14NExclusiva ? cDSigExcC14N : cDSigC14N);
  std::string r;
  r += "<Signature xmlns=\"" + std::string(cDSigNamespace) + "\"" + std::string(IdSignature) + ">";
  r += "<SignedInfo>";
  r += "<CanonicalizationMethod Algorithm=\"" + c14n + "\" />";
  r += "<SignatureMethod Algorithm=\"" + std::string(alg.Assinatura) + "\" />";
  r += "<Reference URI=\"" + (URI.empty() ? std::string() : "#" + std::string(URI)) + "\">";
  r += "<Transforms>";
  r += "<Transform Algorithm=\"" + std::string(cDSigEnveloped) + "\" />";
  r += "<Transform Algorithm=\"" + c14n + "\" />";
  r += "</Transforms>";
  r += "<DigestMethod Algorithm=\"" + std::string(alg.Digest) + "\" />";
  r += "<DigestValue></DigestValue>";
  r += "</Reference>";
  r += "</SignedInfo>";
  r += "<SignatureValue" + std::string(IdSignatureValue) + "></SignatureValue>";
  r += "<KeyInfo>";
  if (IncluirCertificado) r += "<X509Data><X509Certificate></X509Certificate></X509Data>";
  r += "</KeyInfo>";
  r += "</Signature>";
  return r;
}

std::string ExtrairURI(std::string_view AXML, std::string_view docElement, std::string_view IdAttr) {
  using vero::rtl::Pos;
  const std::string atributo = IdAttr.empty() ? std::string("Id") : std::string(IdAttr);
  const int inicio = docElement.empty() ? 1 : Pos("<" + std::string(docElement), AXML);
  if (inicio == 0) return "";
  const int p = Pos(atributo + "=", AXML, inicio);
  if (p == 0) return "";
  const int aspas1 = Pos("\"", AXML, p + 2);
  if (aspas1 == 0) throw EVozuDFeException("Não encontrei inicio do URI: aspas inicial");
  const int aspas2 = Pos("\"", AXML, aspas1 + 1);
  if (aspas2 == 0) throw EVozuDFeException("Não encontrei inicio do URI: aspas final");
  return vero::rtl::Copy(AXML, aspas1 + 1, aspas2 - aspas1 - 1);
}

bool XmlEstaAssinado(std::string_view AXML) {
  // Asked of every guide written: looked for in place, not in a lowered copy.
  constexpr std::string_view procurado = "signature";
  for (size_t p = AXML.find('<'); p != std::string_view::npos; p = AXML.find('<', p + 1)) {
    if (AXML.size() - p - 1 < procurado.size()) return false;
    bool igual = true;
    for (size_t i = 0; igual && i < procurado.size(); ++i) {
      const char c = AXML[p + 1 + i];
      igual = (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == procurado[i];
    }
    if (igual) return true;
  }
  return false;
}

std::string IncluirNamespaceTag(std::string_view AXML, std::string_view ATag, std::string_view ANamespace) {
  const std::string declaracao = vero::foundation::ObtemDeclaracaoXML(AXML);
  const std::string tag(ATag);
  const std::string abre = "<" + tag + " xmlns";
  const std::string fecha = "</" + tag + ">";
  std::string elemento;
  if (AXML.find(abre) != std::string_view::npos) {
    elemento = abre + vero::foundation::RetornarConteudoEntre(AXML, abre, fecha) + fecha;
  } else {
    const std::string conteudo = vero::foundation::SeparaDados(AXML, tag);
    if (!conteudo.empty()) elemento = "<" + tag + " xmlns=\"" + std::string(ANamespace) + "\">" + conteudo + fecha;
  }
  return elemento.empty() ? std::string() : declaracao + elemento;
}

std::string CalcularHashCSRT(std::string_view ACSRT, std::string_view AChave) {
  vero::foundation::TVozuOpenSSLUtils openssl;
  return openssl.DigestText(std::string(ACSRT) + std::string(AChave), vero::foundation::TVozuOpenSSLAlgorithm::algSHA1,
                            vero::foundation::TVozuDigestOutput::dgoBase64);
}

}  // namespace vero::documents
