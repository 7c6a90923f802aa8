#include "documents/core/ssl/DFeSSLXmlSignClass.h"

#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

constexpr std::string_view cDSigNS = "http://www.w3.org/2000/09/xmldsig#";
constexpr std::string_view cDSigMoreNS = "http://www.w3.org/2001/04/xmldsig-more#";

std::string AlgoritmoAssinatura(const std::string& AXML, std::string_view ANamespace) {
  const std::string inicio = "SignatureMethod Algorithm=\"" + std::string(ANamespace);
  return vero::rtl::LowerCase(vero::foundation::RetornarConteudoEntre(AXML, inicio, "\"", false));
}

}  // namespace

TDFeSSLXmlSignClass::TDFeSSLXmlSignClass(TDFeSSL& AOwner) : FpDFeSSL(AOwner) {}

TDFeSSLXmlSignClass::~TDFeSSLXmlSignClass() = default;

std::string TDFeSSLXmlSignClass::Assinar(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&) {
  throw EVozuDFeException(std::string(ClassName()) + ".Assinar, não implementado");
}

bool TDFeSSLXmlSignClass::Validar(const std::string&, const std::string&, std::string&) {
  throw EVozuDFeException("\"Validar\" não suportado em: " + std::string(ClassName()));
}

bool TDFeSSLXmlSignClass::ValidarAssinatura(const std::string&, std::string&, const std::string&,
                                            const std::string&, const std::string&, const std::string&,
                                            const std::string&) {
  throw EVozuDFeException("\"ValidarAssinatura\" não suportado em: " + std::string(ClassName()));
}

TSSLDgst TDFeSSLXmlSignClass::ObterAlgoritmoDigest(const std::string& ConteudoXML) const {
  std::string algoritmo = AlgoritmoAssinatura(ConteudoXML, cDSigNS);
  if (algoritmo.empty()) algoritmo = AlgoritmoAssinatura(ConteudoXML, cDSigMoreNS);
  if (algoritmo.empty()) throw EVozuDFeException("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
  if (algoritmo == "rsa-sha1") return TSSLDgst::dgstSHA1;
  if (algoritmo == "rsa-sha256") return TSSLDgst::dgstSHA256;
  if (algoritmo == "rsa-sha512") return TSSLDgst::dgstSHA512;
  throw EVozuDFeException("Digest Algorithm, \"" + algoritmo + "\" não suportado");
}

}  // namespace vero::documents
