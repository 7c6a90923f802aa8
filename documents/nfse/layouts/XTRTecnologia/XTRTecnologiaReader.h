#pragma once
// The XTRTecnologia reader: the JSON note layout ("DadosNfse" / "DadosNota")
// with the line-break marker matched as written, unit values in
// ten-thousandths, no service description looked up, and a cancellation
// only when "Cancelamento" is an object. The INI form is the common one.

#include <string_view>

#include "documents/nfse/layouts/Proprio/ProprioReader.h"

namespace vero::documents::nfse {

class TNFSeR_XTRTecnologia : public TNFSeRProprio {
 public:
  using TNFSeRProprio::TNFSeRProprio;

  std::string_view ClassName() const override { return "TNFSeR_XTRTecnologia"; }

 protected:
  TFormaLeitorProprio Forma() const override { return TFormaLeitorProprio::flJson; }
  bool LerJsonNfse(vero::foundation::TVozuJSONObject& ANota) override { return LerNota(ANota, true); }
  bool LerJsonRps(vero::foundation::TVozuJSONObject& ANota) override { return LerNota(ANota, false); }

  bool LerNota(vero::foundation::TVozuJSONObject& ANota, bool ANFSe);
};

}  // namespace vero::documents::nfse
