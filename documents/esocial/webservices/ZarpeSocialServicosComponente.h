#pragma once
// The component cannot see its services container (the calls build on the
// component), so whoever holds both hands it over here.

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/webservices/ZarpeSocialWebServices.h"

namespace vero::documents::esocial {

namespace retorno {
class TRetEnvioLote;
class TRetConsultaLote;
}  // namespace retorno

// The component's container over its own events, configuration and answer
// readers; made and handed to the component the first time, the same one
// after. The component's status is the only one kept.
webservices::TWebServices& WebServicesDoComponente(TZarpeSocial& AeSocial);

// The whole readings behind the two batch answers, for the command answers
// that show more than the calls ask for; null before the call's first answer.
const retorno::TRetEnvioLote* RetEnvioLoteLido(TZarpeSocial& AeSocial);
const retorno::TRetConsultaLote* RetConsultaLoteLido(TZarpeSocial& AeSocial);

}  // namespace vero::documents::esocial
