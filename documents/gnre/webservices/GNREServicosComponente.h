#pragma once
// The component cannot see its services container (the calls build on the
// component), so whoever holds both hands it over here.

#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/webservices/VozuGNREWebServices.h"

namespace vero::documents::gnre {

// The component's container over its own guide list and configuration;
// made and handed to the component the first time, the same one after.
TWebServices& WebServicesDoComponente(TVozuGNRE& AGNRE);

}  // namespace vero::documents::gnre
