#pragma once
// The JSON note layout of Aspec ("DadosNfse" for an issued note,
// "DadosNota" for an RPS), which the Bauhaus and eISS readers share with
// their small differences, and the Aspec INI form.

#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_Aspec : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_Aspec"; }

 protected:
  TFormaLeitorProprio Forma() const override { return TFormaLeitorProprio::flJson; }
  bool LerJsonNfse(vero::foundation::TVozuJSONObject& ANota) override { return LerNota(ANota, true); }
  bool LerJsonRps(vero::foundation::TVozuJSONObject& ANota) override { return LerNota(ANota, false); }
  bool IniProprio() const override { return true; }
  void LerIniNfse(const vero::rtl::TCustomIniFile& AIni) override;
  void LerIniRps(const vero::rtl::TCustomIniFile& AIni) override;

  // The readers' differences in the note layout.
  virtual bool QuebraIgnoraCaixa() const { return true; }
  virtual bool DataEmissaoDoRps() const { return false; }

  bool LerNota(vero::foundation::TVozuJSONObject& ANota, bool ANFSe);
  // "Valores" then the three totals, when the section exists.
  void LerIniValores(const vero::rtl::TCustomIniFile& AIni, bool ANFSe);
};

}  // namespace vero::documents::nfse
