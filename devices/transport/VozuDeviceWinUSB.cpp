/*
 * Sends and receives through the USB API object, and matches port names to the devices it lists.
 * Conectar opens the node through the API, and the send and read methods then work on that open
 * handle. AcharPortasUSB offers the names that Conectar later accepts, while
 * IdentificarDispositivoUSB finds a device's type and protocol and may move the owner to a serial
 * port.
 */
#include "devices/transport/VozuDeviceWinUSB.h"

#include <chrono>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using vero::rtl::UpperCase;

TVozuDeviceWinUSB::TVozuDeviceWinUSB(TVozuDevice* AOwner)
    : TVozuDeviceClass(AOwner), fAPI(std::make_unique<TVozuUSBWinDeviceAPI>()) {
  // The device is still being built: it hands its trace file over in
  // SetArqLOG.
}

TVozuDeviceWinUSB::~TVozuDeviceWinUSB() = default;

void TVozuDeviceWinUSB::Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) {
  TVozuDeviceClass::Conectar(APorta, ATimeOutMilissegundos);
  fAPI->Conectar(APorta);
  // Set after the open, which does not use it; later transfers do, whenever they are given a
  // time-out of 0.
  fAPI->TimeOut = ATimeOutMilissegundos;
}

void TVozuDeviceWinUSB::Desconectar(bool IgnorarErros) {
  TVozuDeviceClass::Desconectar(IgnorarErros);
  fAPI->Fechar();
}

void TVozuDeviceWinUSB::EnviaString(const std::string& AString) {
  GravaLog("  TVozuDeviceWinUSB.EnviaString");
  const size_t tamanho =
      Owner().SendBytesCount > 0 ? static_cast<size_t>(Owner().SendBytesCount) : AString.size();
  for (size_t pos = 0; pos < AString.size(); pos += tamanho) {
    GravaLog("  BytesToSend:" + std::to_string(tamanho));
    // The 0 makes SendData use the API's TimeOut, counted afresh for each block.
    fAPI->SendData(AString.substr(pos, tamanho), 0);
    if (Owner().SendBytesInterval > 0) {
      GravaLog("  Sleep(" + std::to_string(Owner().SendBytesInterval) + ")");
      std::this_thread::sleep_for(std::chrono::milliseconds(Owner().SendBytesInterval));
    }
  }
}

std::string TVozuDeviceWinUSB::LeString(int32_t ATimeOut, int32_t NumBytes, const std::string& Terminador) {
  if (NumBytes > 0) return fAPI->ReceiveNumBytes(NumBytes, ATimeOut);
  if (!Terminador.empty()) return fAPI->ReceiveTerminated(Terminador, ATimeOut);
  return fAPI->ReceivePacket(ATimeOut);
}

void TVozuDeviceWinUSB::Limpar() { fAPI->Purge(); }

// Rescans on each call, so devices plugged in since the last scan show up. The names are appended;
// what the list held before stays.
void TVozuDeviceWinUSB::AcharPortasUSB(vero::rtl::TStringList& AStringList) {
  GravaLog("AcharPortasUSB");
  fAPI->AcharDispositivos();
  auto& lista = fAPI->DeviceList();
  for (int i = 0; i < lista.Count(); ++i) AStringList.Add("USB:" + lista[i]->GetDeviceName());
}

// With no match AProtocolo is 0 and ATipo keeps the value the caller passed in.
void TVozuDeviceWinUSB::IdentificarDispositivoUSB(const std::string& APorta, uint8_t& ATipo, int32_t& AProtocolo) {
  AProtocolo = 0;
  auto& lista = fAPI->DeviceList();
  // Scans only when nothing is listed yet; otherwise the earlier scan is used.
  if (lista.Count() == 0) fAPI->AcharDispositivos();
  if (lista.Count() == 0) return;
  const std::string u = UpperCase(APorta);
  const std::string prefixo = u.substr(0, 3);
  // Port numbers are masked on both sides of the comparison, so a "USB:" name still matches after
  // its adapter moves from ttyUSB0 to ttyUSB1.
  const std::string n = UpperCase(NomeSemPortaCOM(APorta.size() > 4 ? APorta.substr(4) : ""));
  TVozuUSBWinDevice* achado = nullptr;
  for (int i = 0; i < lista.Count() && !achado; ++i) {
    TVozuUSBWinDevice* d = lista[i];
    // A serial port is named "COM7" on Windows, "/dev/ttyUSB0" here.
    if (prefixo == "COM" || u.compare(0, 8, "/DEV/TTY") == 0) {
      // The parentheses belong to the search: "(COM1)" does not match a name holding "(COM10)".
      if (UpperCase(d->FriendlyName).find("(" + u + ")") != std::string::npos) achado = d;
    } else if (u.compare(0, 3, "\\\\?") == 0) {
      if (UpperCase(d->DeviceInterface).substr(0, u.size()) == u) achado = d;
    } else if (prefixo == "USB") {
      // A prefix is enough, and the first match wins; a bare "USB:" has an empty name and so takes
      // the first device.
      if (UpperCase(NomeSemPortaCOM(d->GetDeviceName())).substr(0, n.size()) == n) achado = d;
    }
  }
  if (!achado) return;
  ATipo = achado->EquipmentType();
  AProtocolo = achado->Protocol();
  // A device opened as USB whose name carries a serial port is handed to that port: "Adapter
  // (/dev/ttyUSB0)" sets the owner's port to "/dev/ttyUSB0".
  if (Owner().DeviceType() == TVozuDeviceType::dtUSB) {
    std::string com = ExtrairPortaCOM(achado->GetDeviceName());
    if (!com.empty()) Owner().SetPorta(com);
  }
}

}  // namespace vero::devices
