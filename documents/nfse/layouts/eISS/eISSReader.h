#pragma once
// The eISS reader reads the shared JSON note layout, not the "NotaFiscal"
// its writer sends, with the line-break marker matched as written; its INI
// form is the common one.

#include <string_view>

#include "documents/nfse/layouts/Aspec/AspecReader.h"

namespace vero::documents::nfse {

class TNFSeR_eISS : public TNFSeR_Aspec {
 public:
  using TNFSeR_Aspec::TNFSeR_Aspec;

  std::string_view ClassName() const override { return "TNFSeR_eISS"; }

 protected:
  bool QuebraIgnoraCaixa() const override { return false; }
  bool IniProprio() const override { return false; }
};

}  // namespace vero::documents::nfse
