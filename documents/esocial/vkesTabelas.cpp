/*
 * Binds the container to its owner under the gcTabelas group.
 */
#include "documents/esocial/vkesTabelas.h"

namespace vero::documents::esocial {

TTabelas::TTabelas(TZarpeSocial& AOwner) : TContainereSocial(AOwner, TGrupoContainereSocial::gcTabelas) {}

}  // namespace vero::documents::esocial
