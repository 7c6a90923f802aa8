/*
 * Builds and copies the Bloco X configuration on top of the shared one.
 */
#include "documents/blocox/BlocoXConfiguracoes.h"

namespace vero::documents::blocox {

TConfiguracoesBlocoX::TConfiguracoesBlocoX(vero::rtl::TComponent* AOwner) : TConfiguracoes(AOwner) {}

void TConfiguracoesBlocoX::Assign(const TConfiguracoes& Source) {
  TConfiguracoes::Assign(Source);
  // A source of another configuration type leaves the current version unchanged.
  if (const auto* blocox = dynamic_cast<const TConfiguracoesBlocoX*>(&Source)) fVersaoER = blocox->VersaoER();
}

}  // namespace vero::documents::blocox
