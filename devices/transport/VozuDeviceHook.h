#pragma once
// The host-hook transport: the host program performs the input and output
// through four callbacks ("DLL" ports).

#include <cstdint>
#include <functional>
#include <string>

#include "devices/transport/VozuDeviceClass.h"

namespace vero::devices {

using TVozuDeviceHookAtivar = std::function<void(const std::string& APort, const std::string& Params)>;
using TVozuDeviceHookDesativar = std::function<void(const std::string& APort)>;
using TVozuDeviceHookEnviaString = std::function<void(const std::string& cmd)>;
using TVozuDeviceHookLeString = std::function<void(int32_t NumBytes, int32_t ATimeOut, std::string& Retorno)>;

class TVozuDeviceHook : public TVozuDeviceClass {
 public:
  using TVozuDeviceClass::TVozuDeviceClass;
  const char* ClassName() const override { return "TVozuDeviceHook"; }

  void Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) override;
  void Desconectar(bool IgnorarErros = true) override;
  void EnviaString(const std::string& AString) override;
  std::string LeString(int32_t ATimeOut = 0, int32_t NumBytes = 0, const std::string& Terminador = "") override;

  TVozuDeviceHookAtivar HookAtivar;
  TVozuDeviceHookDesativar HookDesativar;
  TVozuDeviceHookEnviaString HookEnviaString;
  TVozuDeviceHookLeString HookLeString;
};

}  // namespace vero::devices
