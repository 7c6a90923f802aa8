/*
 * Wraps a TVozuUSBWinDeviceAPI that holds the device list, the open handle and the time-out.
 * Transfers and port discovery both go through that one object, so a scan made for one serves the
 * other.
 */
#pragma once
// The USB transport: a USB printer or adapter opened through its device
// node, found by its "USB:" name.

#include <memory>
#include <string>

#include "devices/transport/VozuDeviceClass.h"
#include "devices/transport/VozuUSBDevices.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

// Bandwidth, single-byte transfers and the count of waiting bytes are not overridden, so the
// versions in TVozuDeviceClass serve for them.
class TVozuDeviceWinUSB : public TVozuDeviceClass {
 public:
  explicit TVozuDeviceWinUSB(TVozuDevice* AOwner);
  ~TVozuDeviceWinUSB() override;
  const char* ClassName() const override { return "TVozuDeviceWinUSB"; }

  int32_t GetTimeOutMilissegundos() override { return fAPI->TimeOut; }
  void SetTimeOutMilissegundos(int32_t AValue) override { fAPI->TimeOut = AValue; }
  void Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) override;
  void Desconectar(bool IgnorarErros = true) override;
  void EnviaString(const std::string& AString) override;
  std::string LeString(int32_t ATimeOut = 0, int32_t NumBytes = 0, const std::string& Terminador = "") override;
  void Limpar() override;

  void AcharPortasUSB(vero::rtl::TStringList& AStringList);
  void IdentificarDispositivoUSB(const std::string& APorta, uint8_t& ATipo, int32_t& AProtocolo);
  // Shares the object in use, not a copy: closing it or changing its index affects this transport
  // too.
  TVozuUSBWinDeviceAPI& WinUSB() { return *fAPI; }

 private:
  std::unique_ptr<TVozuUSBWinDeviceAPI> fAPI;
};

}  // namespace vero::devices
