#pragma once
// Enumerations and the rounding rule shared by the fiscal-printer
// component, its drivers and the software printer.

#include <cstdint>
#include <string>

#include "devices/transport/VozuDevice.h"

namespace vero::fiscal_printer {

// The device layer declares these for every peripheral family; the fiscal
// printer uses the same types.
using vero::devices::TVozuECFCHQEstado;
using vero::devices::TVozuECFConfigBarras;
using vero::devices::TVozuECFEstado;
using vero::devices::TVozuECFFinalizaArqMFD;
using vero::devices::TVozuECFTipoBilhete;
using vero::devices::TVozuECFTipoDocumento;

// A set of document kinds, one bit per TVozuECFTipoDocumento ordinal.
using TVozuECFTipoDocumentoSet = uint32_t;
constexpr TVozuECFTipoDocumentoSet DocSet(TVozuECFTipoDocumento d) {
  return TVozuECFTipoDocumentoSet{1} << static_cast<unsigned>(d);
}

// The models are the rows of VozuECFModelos.def, in that order.
enum class TVozuECFModelo : uint8_t {
#define VERO_MODELO_ECF(modelo, criar) modelo,
#define VERO_MODELO_ECF_SEM_DRIVER(modelo) modelo,
#include "fiscal_printer/base/VozuECFModelos.def"
#undef VERO_MODELO_ECF_SEM_DRIVER
#undef VERO_MODELO_ECF
};

// How many models there are (one a row).
inline constexpr int kQuantidadeModelosECF = 0
#define VERO_MODELO_ECF(modelo, criar) +1
#define VERO_MODELO_ECF_SEM_DRIVER(modelo) +1
#include "fiscal_printer/base/VozuECFModelos.def"
#undef VERO_MODELO_ECF_SEM_DRIVER
#undef VERO_MODELO_ECF
    ;

// Enumeration names as written ("estLivre", "ecfBematech", "docRZ" ...);
// an ordinal out of range gives an empty text.
std::string EstadoToStr(TVozuECFEstado AValue);
std::string ModeloToStr(TVozuECFModelo AValue);
std::string TipoDocumentoToStr(TVozuECFTipoDocumento AValue);
std::string FinalizaArqMFDToStr(TVozuECFFinalizaArqMFD AValue);
// The reverse look-ups (exact names); false when the name is none of them.
bool StrToEstado(const std::string& AName, TVozuECFEstado& AValue);
bool StrToModelo(const std::string& AName, TVozuECFModelo& AValue);
bool StrToTipoDocumento(const std::string& AName, TVozuECFTipoDocumento& AValue);
bool StrToFinalizaArqMFD(const std::string& AName, TVozuECFFinalizaArqMFD& AValue);

// Money and quantities: rounded to ACasas decimals, a tie going to the even
// neighbour. The tie is decided on the shortest decimal text of the value,
// not on its binary approximation, so 1.015 gives 1.02 and 1.025 gives 1.02.
double ArredondarECF(double AValor, int ACasas = 2);

}  // namespace vero::fiscal_printer
