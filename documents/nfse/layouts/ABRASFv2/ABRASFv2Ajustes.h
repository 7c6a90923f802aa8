#pragma once
// The settings table of the ABRASF 2.0x provider writers: one row per
// class, in the order its Configuracao assigns them.

#include <span>
#include <string_view>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/AjustesEscritorClasses.h"

namespace vero::documents::nfse {

std::span<const TLinhaAjustes<TNFSeW_ABRASFv2>> TabelaAjustesABRASFv2();

// The class's row (its sibling's first) on a writer of its own making: the
// writers with operations of their own call it after the inherited
// Configuracao.
void AplicarAjustesABRASFv2(TNFSeW_ABRASFv2& AEscritor, std::string_view AClasse);

}  // namespace vero::documents::nfse
