/*
 * Ties the container to its owner and the gcNaoPeriodicos group.
 */
#include "documents/esocial/vkesNaoPeriodicos.h"

namespace vero::documents::esocial {

TNaoPeriodicos::TNaoPeriodicos(TZarpeSocial& AOwner)
    : TContainereSocial(AOwner, TGrupoContainereSocial::gcNaoPeriodicos) {}

}  // namespace vero::documents::esocial
