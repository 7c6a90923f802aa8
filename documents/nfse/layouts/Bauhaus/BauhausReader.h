#pragma once
// The Bauhaus reader: the shared JSON note layout with the RPS date as the
// issue date and the line-break marker matched as written; its INI form
// is the Aspec one with a person type, a CEP and the item sections.

#include <string_view>

#include "documents/nfse/layouts/Aspec/AspecReader.h"

namespace vero::documents::nfse {

class TNFSeR_Bauhaus : public TNFSeR_Aspec {
 public:
  using TNFSeR_Aspec::TNFSeR_Aspec;

  std::string_view ClassName() const override { return "TNFSeR_Bauhaus"; }

 protected:
  bool QuebraIgnoraCaixa() const override { return false; }
  bool DataEmissaoDoRps() const override { return true; }
  void LerIniNfse(const vero::rtl::TCustomIniFile& AIni) override;
  void LerIniRps(const vero::rtl::TCustomIniFile& AIni) override;

  void LerIniItens(const vero::rtl::TCustomIniFile& AIni);
};

}  // namespace vero::documents::nfse
