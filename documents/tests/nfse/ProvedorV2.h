#pragma once
// The ABRASF 2.0x provider of the layout tests: the 2.0x namespace (or
// another), "Id".

#include <string>

#include "documents/tests/nfse/ProvedorABRASF.h"

namespace vero::documents::nfse::testes {

inline constexpr const char* kNameSpaceV2 = "http://www.abrasf.org.br/nfse.xsd";

class TProvedorV2 : public TProvedorABRASF {
 public:
  explicit TProvedorV2(const std::string& NameSpace = kNameSpaceV2) : TProvedorABRASF(NameSpace) {
    Geral.NomeAtributoId = "Id";
  }
};

}  // namespace vero::documents::nfse::testes
