#pragma once
// USB devices: the vendor and product table "VozuUSBID.ini" (or its
// built-in copy), the list of devices found through udev, and the object
// that opens, writes and reads one device through its device node.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/IniFile.h"

namespace vero::devices {

// The interface classes a device is found through, in the order they are
// enumerated; the last one is the plain USB device, kept only when the
// table knows its vendor.
inline constexpr const char* GUID_DEVINTERFACE_USBPRINT = "{28d78fad-5a12-11d1-ae5b-0000f803a8c2}";
inline constexpr const char* GUID_DEVCLASS_PORTS = "{4d36e978-e325-11ce-bfc1-08002be10318}";
inline constexpr const char* GUID_DEVCLASS_PRINTER = "{4d36e979-e325-11ce-bfc1-08002be10318}";
inline constexpr const char* GUID_DEVINTERFACE_TM = "{5dd901c0-bcf4-11d1-9738-008029e6a5b3}";
inline constexpr const char* GUID_DEVINTERFACE_USB_DEVICE = "{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

class TVozuUSBIDDataBase {
 public:
  explicit TVozuUSBIDDataBase(std::string AFileName = "", std::string AResourceName = "VozuUSBID");
  void Carregar();
  bool LocalizarDispositivo(const std::string& AVendorID, const std::string& AProductID, std::string& AVendorName,
                            std::string& AProductModel, int32_t& AProtocol, uint8_t& AEquipmentType);
  const std::string& FileName() const { return fFileName; }
  void SetFileName(const std::string& AValue) { fFileName = AValue; fLoaded = false; }
  bool Loaded() const { return fLoaded; }
  // The built-in copy of the table, as the file holds it.
  static const std::string& TabelaInterna();

 private:
  vero::rtl::TMemIniFile fIni;
  std::string fFileName, fResourceName;
  bool fLoaded = false;
};

class TVozuUSBWinDeviceList;

class TVozuUSBWinDevice {
 public:
  TVozuUSBWinDevice(TVozuUSBWinDeviceList* AOwner, const std::string& AVendorID, const std::string& AProductID);

  std::string GetVendorName();
  std::string GetProductModel();
  uint8_t EquipmentType();
  int32_t Protocol();
  std::string GetDeviceVozuName();
  std::string GetDeviceName();

  const std::string& VendorID() const { return fVendorID; }
  const std::string& ProductID() const { return fProductID; }
  std::string InterfaceClass, FriendlyName, ClassGUID, HardwareID, DeviceInterface, LocationPath;

 private:
  void LerTabela();
  TVozuUSBWinDeviceList* fOwner;
  std::string fVendorID, fProductID, fVendorName, fProductModel;
  int32_t fProtocol = 0;
  uint8_t fEquipmentType = 0;
  bool fTabelaLida = false;
};

class TVozuUSBWinDeviceList : public vero::foundation::TVozuObjectList<TVozuUSBWinDevice> {
 public:
  TVozuUSBWinDeviceList();
  TVozuUSBWinDevice* New(const std::string& AVendorID, const std::string& AProductID);
  int FindDeviceByClassGUID(const std::string& AClassGUID) const;
  int FindDeviceByName(const std::string& AName);
  TVozuUSBIDDataBase& DataBase() { return *fDataBase; }

 private:
  std::unique_ptr<TVozuUSBIDDataBase> fDataBase;
};

// The COM port of a name ("COM5" from "... (COM5)"), empty when none.
std::string ExtrairPortaCOM(const std::string& ANome);
// The name with its COM port replaced by "VCOM".
std::string NomeSemPortaCOM(const std::string& ANome);

// One device interface found by the system, before it is looked up.
struct TUSBInterfaceEncontrada {
  std::string Caminho;       // device node (or path) opened for I/O
  std::string ClassGUID, Localizacao, HardwareID, NomeAmigavel;
  std::string VendorID, ProductID;
};

// The system's enumeration: the interfaces present of one class.
class IUSBEnumerador {
 public:
  virtual ~IUSBEnumerador() = default;
  virtual std::vector<TUSBInterfaceEncontrada> Enumerar(const std::string& AInterfaceClass) = 0;
};
// Through libudev: printers (usbmisc lp nodes), serial adapters (tty
// nodes with a USB parent) and plain USB devices.
std::unique_ptr<IUSBEnumerador> CriarEnumeradorUdev();

using TVozuGravaLogUSB = std::function<void(const std::string& ALogLine, bool& Tratado)>;

class TVozuUSBWinDeviceAPI {
 public:
  TVozuUSBWinDeviceAPI();
  ~TVozuUSBWinDeviceAPI();

  int AcharDispositivos(TVozuUSBWinDeviceList* AList = nullptr);
  void Conectar(const std::string& ANome);
  void Fechar();
  bool Conectado() const { return fHandle >= 0; }
  int DeviceIndex() const { return fDeviceIndex; }
  void SetDeviceIndex(int AValue);
  void Purge();
  int32_t SendData(const std::string& AData, int32_t ATimeOut = 0);
  std::string ReceiveNumBytes(int32_t BytesToRead, int32_t ATimeOut = 0);
  std::string ReceiveTerminated(const std::string& ATerminator, int32_t ATimeOut = 0);
  std::string ReceivePacket(int32_t ATimeOut = 0);

  TVozuUSBWinDeviceList& DeviceList() { return *fDeviceList; }
  const std::string& NomeConectado() const { return fNome; }
  int32_t TimeOut = 1000;
  std::string LogFile;
  TVozuGravaLogUSB OnLog;
  // 0 = every type.
  uint8_t TipoFiltro = 0;
  void SetEnumerador(std::unique_ptr<IUSBEnumerador> AEnumerador);

 private:
  void GravaLog(const std::string& AString, bool Traduz = false);
  int EnumerarClasse(TVozuUSBWinDeviceList& AList, const std::string& AClasse, const std::string& ASufixo);
  std::unique_ptr<IUSBEnumerador> fEnumerador;
  std::unique_ptr<TVozuUSBWinDeviceList> fDeviceList;
  int fHandle = -1;
  std::string fNome;
  int fDeviceIndex = -1;
  std::string fRxBuffer;
};

}  // namespace vero::devices
