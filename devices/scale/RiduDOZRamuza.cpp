#include "devices/scale/RiduDOZRamuza.h"

#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

TRiduDOZRamuza::TRiduDOZRamuza(TRiduDOZ* AOwner) : TRiduDOZSelfCheckout(AOwner) { fModeloStr = "Ramuza"; }

std::string TRiduDOZRamuza::InterpretarProtocoloSOF5A(const std::string& aResposta) {
  std::string campo;
  CampoAteETX(aResposta, campo);
  Protocolo = "Protocolo SOF5A";
  return campo;
}

std::string TRiduDOZRamuza::InterpretarProtocoloSOF06(const std::string& aResposta) {
  bool cr;
  std::string campo = CampoAteCR(aResposta, cr);
  if (cr) Protocolo = "Protocolo SOF06";
  return campo;
}

double TRiduDOZRamuza::InterpretarRepostaPeso(const std::string& aResposta) {
  if (aResposta.empty()) return 0;
  const int p = vero::rtl::RPos("\x02", aResposta);
  const bool etx = vero::rtl::PosEx("\x03", aResposta, p + 1) > 0;
  return InterpretarCampo(etx ? InterpretarProtocoloSOF5A(aResposta) : InterpretarProtocoloSOF06(aResposta));
}

}  // namespace vero::devices
