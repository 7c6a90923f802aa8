#pragma once
// The drivers' factories, declared from the rows of VozuECFModelos.def;
// each driver's file defines its own.

#include <memory>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

#define VERO_MODELO_ECF(modelo, criar) std::unique_ptr<TVozuECFClass> criar(vero::rtl::TComponent* AOwner);
#define VERO_MODELO_ECF_SEM_DRIVER(modelo)
#include "fiscal_printer/base/VozuECFModelos.def"
#undef VERO_MODELO_ECF_SEM_DRIVER
#undef VERO_MODELO_ECF

}  // namespace vero::fiscal_printer
