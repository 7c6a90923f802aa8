#include "devices/scale/RiduDOZMarte.h"

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

TRiduDOZMarte::TRiduDOZMarte(TRiduDOZ* AOwner) : TRiduDOZClass(AOwner) { fModeloStr = "Marte"; }

void TRiduDOZMarte::SolicitarPeso() {
  TRiduDOZClass::SolicitarPeso();
  Device().Limpar();
  Device().EnviaString("D05");
}

}  // namespace vero::devices
