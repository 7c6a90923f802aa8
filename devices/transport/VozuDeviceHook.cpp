#include "devices/transport/VozuDeviceHook.h"

#include <chrono>

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

void TVozuDeviceHook::Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) {
  TVozuDeviceClass::Conectar(APorta, ATimeOutMilissegundos);
  if (HookAtivar) HookAtivar(APorta, Owner().DeviceToString(false));
}

void TVozuDeviceHook::Desconectar(bool IgnorarErros) {
  TVozuDeviceClass::Desconectar(IgnorarErros);
  if (HookDesativar) HookDesativar(fpPorta);
}

void TVozuDeviceHook::EnviaString(const std::string& AString) {
  if (!HookEnviaString) return;
  GravaLog("  TVozuDeviceHook.EnviaString");
  HookEnviaString(AString);
}

std::string TVozuDeviceHook::LeString(int32_t ATimeOut, int32_t NumBytes, const std::string& Terminador) {
  std::string result;
  if (!HookLeString) return result;
  int32_t n = NumBytes < 1 ? 1 : NumBytes;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ATimeOut);
  do {
    std::string buffer;
    HookLeString(n, ATimeOut, buffer);
    if (!Terminador.empty() && buffer.size() >= Terminador.size() &&
        buffer.compare(buffer.size() - Terminador.size(), Terminador.size(), Terminador) == 0) {
      buffer.erase(buffer.size() - Terminador.size());
      n = 0;
    }
    result += buffer;
  } while (static_cast<int32_t>(result.size()) < n && std::chrono::steady_clock::now() <= deadline);
  return result;
}

}  // namespace vero::devices
