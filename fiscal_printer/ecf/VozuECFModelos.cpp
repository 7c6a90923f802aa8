// The drivers the models make: one line per driver of this build.

#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/drivers/VozuECFDaruma.h"
#include "fiscal_printer/drivers/VozuECFDataRegis.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "fiscal_printer/drivers/VozuECFFiscNET.h"
#include "fiscal_printer/drivers/VozuECFICash.h"
#include "fiscal_printer/drivers/VozuECFMecaf.h"
#include "fiscal_printer/drivers/VozuECFNCR.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscal.h"
#include "fiscal_printer/drivers/VozuECFQuattro.h"
#include "fiscal_printer/drivers/VozuECFSchalter.h"
#include "fiscal_printer/drivers/VozuECFSweda.h"
#include "fiscal_printer/drivers/VozuECFSwedaSTX.h"
#include "fiscal_printer/drivers/VozuECFUrano.h"
#include "fiscal_printer/drivers/VozuECFYanco.h"
#include "fiscal_printer/ecf/VozuECF.h"

namespace vero::fiscal_printer {

using vero::rtl::TComponent;

namespace {

using TCriaDriver = std::unique_ptr<TVozuECFClass> (*)(TComponent* AOwner);

std::unique_ptr<TVozuECFClass> CriaBase(TComponent* AOwner) { return std::make_unique<TVozuECFClass>(AOwner); }
template <typename T>
std::unique_ptr<TVozuECFClass> Cria(TComponent* AOwner) {
  return std::make_unique<T>(AOwner);
}

// The driver each model makes. A model whose driver is not part of this
// build has none and is refused; the software printer's driver belongs to
// its own component.
struct TModeloDriver {
  TVozuECFModelo Modelo;
  TCriaDriver Criar;
};
constexpr TModeloDriver kDrivers[] = {
    {TVozuECFModelo::ecfNenhum, &CriaBase},
    {TVozuECFModelo::ecfNaoFiscal, &Cria<TVozuECFNaoFiscal>},
    {TVozuECFModelo::ecfBematech, &Cria<TVozuECFBematech>},
    {TVozuECFModelo::ecfMecaf, &Cria<TVozuECFMecaf>},
    {TVozuECFModelo::ecfDataRegis, &Cria<TVozuECFDataRegis>},
    {TVozuECFModelo::ecfUrano, &Cria<TVozuECFUrano>},
    {TVozuECFModelo::ecfFiscNET, &Cria<TVozuECFFiscNET>},
    {TVozuECFModelo::ecfICash, &Cria<TVozuECFICash>},
    {TVozuECFModelo::ecfYanco, &Cria<TVozuECFYanco>},
    {TVozuECFModelo::ecfSchalter, &Cria<TVozuECFSchalter>},
    {TVozuECFModelo::ecfDaruma, &Cria<TVozuECFDaruma>},
    {TVozuECFModelo::ecfSweda, &Cria<TVozuECFSweda>},
    {TVozuECFModelo::ecfEpson, &Cria<TVozuECFEpson>},
    {TVozuECFModelo::ecfQuattro, &Cria<TVozuECFQuattro>},
    {TVozuECFModelo::ecfNCR, &Cria<TVozuECFNCR>},
    {TVozuECFModelo::ecfEscECF, &Cria<TVozuECFEscECF>},
    {TVozuECFModelo::ecfSwedaSTX, &Cria<TVozuECFSwedaSTX>},
};

}  // namespace

std::unique_ptr<TVozuECFClass> TVozuECF::CriarDriver(TVozuECFModelo AModelo) {
  for (const auto& d : kDrivers)
    if (d.Modelo == AModelo) return d.Criar(this);
  throw EVozuECFErro("Modelo " + ModeloToStr(AModelo) + " não disponível");
}

}  // namespace vero::fiscal_printer
