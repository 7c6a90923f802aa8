#pragma once
// The situation query request (consSitCTe) for one access key.

#include <string>

#include "documents/core/VozuDFeConversao.h"

namespace vero::documents::cte {

class TConsSitCTe {
 public:
  // No declaration, no line breaks.
  std::string GerarXML() const;

  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string chCTe;
  std::string Versao;
};

}  // namespace vero::documents::cte
