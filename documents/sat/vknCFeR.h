#pragma once
// Reads CF-e XML text into the model: the application part a point-of-sale
// program sends as well as the full CF-e a SAT device signed.

#include "documents/core/xml/Leitor.h"
#include "documents/sat/vknCFe.h"

namespace vero::documents::sat {

// The text with every run of blanks and line breaks inside a tag made one
// blank, so a start tag broken over lines is found like any other.
std::string NormalizarTags(const std::string& AXML);

class TCFeR {
 public:
  explicit TCFeR(TCFe& ACFe) : fCFe(ACFe) {}

  vero::documents::TLeitor& Leitor() { return fLeitor; }
  // Reads Leitor().Arquivo() into the model; conversion errors raise.
  bool LerXml();

 private:
  void LerDet(const std::string& AItens, char AAspas, Money AVersao);

  TCFe& fCFe;
  vero::documents::TLeitor fLeitor;
};

}  // namespace vero::documents::sat
