#pragma once
// The component cannot see its services container (the calls build on the
// component), so whoever holds both hands it over here.

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"

namespace vero::documents::esocial {

// The component's container over its own events, configuration and answer
// readers; made and handed to the component the first time, the same one
// after. The component's status is the only one kept.
webservices::TWebServices& WebServicesDoComponente(TZarpeSocial& AeSocial);

}  // namespace vero::documents::esocial
