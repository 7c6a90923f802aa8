// The drivers the models make, from the rows of VozuECFModelos.def.

#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "fiscal_printer/ecf/VozuECF.h"

namespace vero::fiscal_printer {

using vero::rtl::TComponent;

std::unique_ptr<TVozuECFClass> CriarECFNenhum(TComponent* AOwner) { return std::make_unique<TVozuECFClass>(AOwner); }

namespace {

using TCriaDriver = std::unique_ptr<TVozuECFClass> (*)(TComponent* AOwner);

// The driver each model makes. A model whose driver is not part of this
// build has none and is refused.
struct TModeloDriver {
  TVozuECFModelo Modelo;
  TCriaDriver Criar;
};
constexpr TModeloDriver kDrivers[] = {
#define VERO_MODELO_ECF(modelo, criar) {TVozuECFModelo::modelo, &criar},
#define VERO_MODELO_ECF_SEM_DRIVER(modelo) {TVozuECFModelo::modelo, nullptr},
#include "fiscal_printer/base/VozuECFModelos.def"
#undef VERO_MODELO_ECF_SEM_DRIVER
#undef VERO_MODELO_ECF
};

}  // namespace

std::unique_ptr<TVozuECFClass> TVozuECF::CriarDriver(TVozuECFModelo AModelo) {
  for (const auto& d : kDrivers)
    if (d.Modelo == AModelo && d.Criar) return d.Criar(this);
  throw EVozuECFErro("Modelo " + ModeloToStr(AModelo) + " não disponível");
}

}  // namespace vero::fiscal_printer
