#include "devices/scale/RiduDOZLibratekWT3000IR.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using namespace vero::rtl;

TRiduDOZLibratekWT3000IR::TRiduDOZLibratekWT3000IR(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Libratek WT3000IR";
}

// Raises on a stable line whose weight is not a number: LeSerial makes it -9.
double TRiduDOZLibratekWT3000IR::InterpretarRepostaPeso(const std::string& aResposta) {
  const std::string campo = RegraSeparador(Trim(Copy(aResposta, 1, 19)));
  const std::string codigo = Copy(campo, 1, 2);
  double peso = kPesoErroLeitura;
  if (codigo == "ST")
    peso = Decimal(Trim(Copy(campo, 8, 8)));
  else if (codigo == "OL")
    peso = Copy(aResposta, 7, 1) == "-" ? kPesoNegativo : kPesoSobrecarga;
  else if (codigo == "US")
    peso = kPesoInstavel;
  fUltimoPesoLido = peso;
  return peso;
}

}  // namespace vero::devices
