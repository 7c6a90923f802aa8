#pragma once
// The Signature element of the CF-e documents: it carries the values a SAT
// device produced and writes them back after the signed group. It signs
// nothing itself.

#include <memory>
#include <string>

#include "documents/core/xml/Gerador.h"

namespace vero::documents::sat {

class TSignature {
 public:
  TSignature() : fGerador(std::make_unique<vero::documents::TGerador>()) {}

  vero::documents::TGerador& Gerador() { return *fGerador; }
  void Clear();
  // Copies the four texts; the generator stays.
  void Assign(const TSignature& AOrigem);
  // Writes the element into Gerador().ArquivoFormatoXML(); true when no
  // alert was collected.
  bool GerarXML();

  std::string URI;
  std::string DigestValue;
  std::string SignatureValue;
  std::string X509Certificate;

 private:
  std::unique_ptr<vero::documents::TGerador> fGerador;
};

}  // namespace vero::documents::sat
