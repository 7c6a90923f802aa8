#pragma once
// The authorisation protocol of one CT-e, as the model keeps it: a
// non-empty nProt makes the XML writer wrap the document with protCTe, and
// a cStat of 0 means there is no protocol at all.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {

class TProcCTe {
 public:
  TProcCTe() = default;
  TProcCTe(const TProcCTe&) = delete;
  TProcCTe& operator=(const TProcCTe&) = delete;

  VozuDFeConversao::TVozuTipoAmbiente tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  std::string chCTe;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string nProt;
  std::string digVal;
  int32_t cStat = 0;
  std::string xMotivo;
  // Filled by the XML readers only.
  int32_t cMsg = 0;
  std::string xMsg;
};

}  // namespace vero::documents::cte
