#pragma once
// The fintelISS system. 2.00 and 2.02: header and message escaped in
// "<web:cabecalho>" and "<web:xml>" of the fintelISS service, schemas in a
// folder per city; 2.02 takes its message namespace from the city's
// production entry (in both environments) and writes no version on the
// batch. 2.04: the standard wrapper without the "Request" suffix.

#include <string>
#include <string_view>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

inline constexpr std::string_view kNameSpacefintelISS = "http://www.fintel.com.br/WebService";
// The reply clean-up of every generation.
extern const TLimpeza kLimpezafintelISS[4];

extern const TDefinicaoProvedor kDefinicaofintelISS200;
extern const TDefinicaoProvedor kDefinicaofintelISS202;

using TVozuNFSeProviderfintelISS200Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaofintelISS200>;
class TVozuNFSeProviderfintelISS200 : public TVozuNFSeProviderfintelISS200Base {
 public:
  using TVozuNFSeProviderfintelISS200Base::TVozuNFSeProviderfintelISS200Base;

  // The family's folder, then the city's code.
  std::string GetSchemaPath() override;
};

using TVozuNFSeProviderfintelISS202Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderfintelISS200, kDefinicaofintelISS202>;
class TVozuNFSeProviderfintelISS202 : public TVozuNFSeProviderfintelISS202Base {
 public:
  using TVozuNFSeProviderfintelISS202Base::TVozuNFSeProviderfintelISS202Base;

  // Once the city's entry is read: its production XMLNameSpace for every
  // message and the header.
  void CarregarURL() override;
};

}  // namespace vero::documents::nfse
