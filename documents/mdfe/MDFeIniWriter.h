#pragma once
// Writes a manifest as the MDF-e INI layout that TMDFeIniReader reads: the
// same rows of MDFeIniCampos.h, the sections in the layout's order, CR LF
// after every line and no empty lines.

#include <string>

#include "documents/mdfe/MDFeClass.h"

namespace vero::documents::mdfe {

class TMDFeIniWriter {
 public:
  explicit TMDFeIniWriter(TMDFe* AOwner) : FMDFe(AOwner) {}

  // Refuses a manifest without a valid access key (its XML was never
  // built), a list longer than its sections can number and documents whose
  // sections below them would fall on another's. Changes nothing.
  std::string GravarIni() const;

  // Written in place of a line break inside a value, which would split
  // its key line.
  std::string QuebradeLinha = "|";

  TMDFe* MDFe() const { return FMDFe; }

 private:
  TMDFe* FMDFe;
};

}  // namespace vero::documents::mdfe
