#include "boleto/webservices/RelogioWS.h"

#include <chrono>
#include <thread>

namespace vero::boleto::ws {

vero::rtl::TDateTime TRelogioWS::Agora() const { return vero::rtl::Now(); }

void TRelogioWS::Dormir(uint32_t AMilissegundos) const {
  std::this_thread::sleep_for(std::chrono::milliseconds(AMilissegundos));
}

const TRelogioWS& RelogioSistema() {
  static const TRelogioWS relogio;
  return relogio;
}

}  // namespace vero::boleto::ws
