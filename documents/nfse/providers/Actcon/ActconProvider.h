#pragma once
// The Actcon system (layouts 2.01 and 2.02): the standard ABRASF 2 request
// wrapper whose service namespace, SOAP action and message namespace are
// the city's own services-INI values; each environment keeps its schema
// files in a folder of its own.

#include <string>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoActcon201;
using TVozuNFSeProviderActcon201Base = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv2, kDefinicaoActcon201>;

class TVozuNFSeProviderActcon201 : public TVozuNFSeProviderActcon201Base {
 public:
  using TVozuNFSeProviderActcon201Base::TVozuNFSeProviderActcon201Base;

  // The messages take the city's XMLNameSpace of the environment (none:
  // the family's), so it is read once the city's section is; the header
  // follows it.
  void CarregarURL() override;
  // The inherited folder + "Homologacao/" or "Producao/".
  std::string GetSchemaPath() override;
};

}  // namespace vero::documents::nfse
