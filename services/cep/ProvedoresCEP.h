#pragma once
// The providers' factories, declared from the rows of ProvedoresCEP.def.

#include <memory>

#include "services/cep/ZaduZEV.h"

namespace vero::services {

#define VERO_PROVEDOR_CEP(ws, host, criar) std::unique_ptr<TZaduZEVWSClass> criar(TZaduZEV& owner);
#include "services/cep/ProvedoresCEP.def"
#undef VERO_PROVEDOR_CEP

}  // namespace vero::services
