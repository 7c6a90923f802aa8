/*
 * Leaves the parsing of the answer to the shared Fm1/Fm2/Fm9 helper.
 */
#include "devices/scale/RiduDOZWeightechWT3000IR_ABS.h"

#include "devices/scale/FormatoFm1Fm2Fm9Util.h"

namespace vero::devices {

TRiduDOZWeightechWT3000IR_ABS::TRiduDOZWeightechWT3000IR_ABS(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) {
  fModeloStr = "Weightech WT3000IR_ABS";
}

double TRiduDOZWeightechWT3000IR_ABS::InterpretarRepostaPeso(const std::string& aResposta) {
  double peso;
  // The last weight read keeps its earlier value when Processar returns false.
  if (TFormatoFm1Fm2Fm9Util::Processar(aResposta, peso)) fUltimoPesoLido = peso;
  return peso;
}

}  // namespace vero::devices
