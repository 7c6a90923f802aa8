#pragma once
// The settings of the ABRASF 1.00 provider writers: one row per class, its
// assignments in the order they are made.

#include <span>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/AjustesEscritor.h"

namespace vero::documents::nfse {

std::span<const TAjustesClasse<TNFSeW_ABRASFv1>> AjustesABRASFv1();

}  // namespace vero::documents::nfse
