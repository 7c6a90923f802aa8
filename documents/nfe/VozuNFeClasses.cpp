/*
 * Presets the issuer's and recipient's country; retirada and entrega keep country 0.
 */
#include "documents/nfe/VozuNFeClasses.h"

namespace vero::documents::nfe {

TNFe::TNFe() {
  emit.enderEmit.cPais = 1058;
  emit.enderEmit.xPais = "BRASIL";
  dest.enderDest.cPais = 1058;
  dest.enderDest.xPais = "BRASIL";
}

}  // namespace vero::documents::nfe
