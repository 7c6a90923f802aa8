#pragma once
// The component cannot see its services container (the calls build on the
// component), so whoever holds both hands it over here.

#include "documents/bpe/VozuBPe.h"
#include "documents/bpe/webservices/VozuBPeWebServices.h"

namespace vero::documents::bpe {

// The component's container over its own ticket list and event request;
// made and handed to the component the first time, the same one after.
TWebServices& WebServicesDoComponente(TDedoVAd& ABPe);

}  // namespace vero::documents::bpe
