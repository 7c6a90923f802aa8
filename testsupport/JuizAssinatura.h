#pragma once
// The judge of a signed event: xmlsec1 checks the signature against the
// certificate of the PFX it was signed with and, when a schema file is
// named, xmllint checks the document against it.

#include <string>

#include "testsupport/ToolSandbox.h"

namespace vero::testsupport {

struct TJuizAssinatura {
  std::string pfx;
  std::string senha;
  // The folder the schema names are taken from, ending in '/'.
  std::string pastaSchemas;
  // The attribute the signature's reference points at ("Id", "id").
  std::string atributoId;
  // The prefix of the judge's temporary folder.
  std::string prefixoPasta;

  // Empty when every check passes; else what the failing tools said.
  std::string Julgar(const std::string& assinado, const std::string& elemento, const std::string& schema = {}) const {
    TToolSandbox pasta(prefixoPasta);
    pasta.Write("evento.xml", assinado);
    // Older PFX files need the legacy provider on newer openssl.
    const auto cert = pasta.Run("openssl pkcs12 -in '" + pfx + "' -passin pass:" + senha +
                                " -nokeys -clcerts -out cert.pem 2>&1 || openssl pkcs12 -legacy -in '" + pfx +
                                "' -passin pass:" + senha + " -nokeys -clcerts -out cert.pem 2>&1");
    if (cert.exitCode != 0) return cert.output;
    std::string falhas;
    if (!schema.empty()) {
      const auto esquema = pasta.Run("xmllint --noout --schema '" + pastaSchemas + schema + "' evento.xml 2>&1");
      if (esquema.exitCode != 0) falhas += esquema.output;
    }
    const auto assinatura = pasta.Run("xmlsec1 --verify --id-attr:" + atributoId + " " + elemento +
                                      " --trusted-pem cert.pem evento.xml 2>&1");
    if (assinatura.exitCode != 0) falhas += assinatura.output;
    return falhas;
  }
};

}  // namespace vero::testsupport
