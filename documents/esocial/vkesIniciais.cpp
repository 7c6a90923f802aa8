/*
 * Ties the container to its owner and the gcIniciais group.
 */
#include "documents/esocial/vkesIniciais.h"

namespace vero::documents::esocial {

TIniciais::TIniciais(TZarpeSocial& AOwner) : TContainereSocial(AOwner, TGrupoContainereSocial::gcIniciais) {}

}  // namespace vero::documents::esocial
