#pragma once
// The own-layout classes (neither ABRASF form) by name.

#include <memory>
#include <string_view>

#include "documents/nfse/VozuNFSeXReader.h"
#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

// The class of that name, or null.
std::unique_ptr<TNFSeWClass> CriarEscritorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse);
std::unique_ptr<TNFSeRClass> CriarLeitorProprio(IVozuNFSeXProvider& AProvider, std::string_view AClasse);

}  // namespace vero::documents::nfse
