#pragma once
// The settings table of the national-standard variants of the own-API
// providers: one row per class, applied after the national writer's
// Configuracao (which runs again before every document).

#include <memory>
#include <span>
#include <string_view>

#include "documents/nfse/layouts/AjustesEscritorClasses.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"

namespace vero::documents::nfse {

std::span<const TLinhaAjustes<TNFSeW_PadraoNacional>> TabelaAjustesPadraoNacional();

// The class's row on a writer of its own making.
void AplicarAjustesPadraoNacional(TNFSeW_PadraoNacional& AEscritor, std::string_view AClasse);

// The national writer of a variant that only sets settings, or null.
std::unique_ptr<TNFSeW_PadraoNacional> CriarEscritorPadraoNacional(IVozuNFSeXProvider& AProvider,
                                                                   std::string_view AClasse);

}  // namespace vero::documents::nfse
