#pragma once
// The Tinus 2.03 reader: its answers are national-standard documents. Its
// INI reading takes the NFS-e IBS/CBS section on the RPS path too, as the
// shared INI reader does on every path.

#include <string_view>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"

namespace vero::documents::nfse {

class TNFSeR_Tinus203 : public TNFSeR_PadraoNacional {
 public:
  using TNFSeR_PadraoNacional::TNFSeR_PadraoNacional;

  std::string_view ClassName() const override { return "TNFSeR_Tinus203"; }
};

}  // namespace vero::documents::nfse
