/*
 * Ties the container to its owner and the gcPeriodicos group.
 */
#include "documents/esocial/vkesPeriodicos.h"

namespace vero::documents::esocial {

TPeriodicos::TPeriodicos(TZarpeSocial& AOwner) : TContainereSocial(AOwner, TGrupoContainereSocial::gcPeriodicos) {}

}  // namespace vero::documents::esocial
