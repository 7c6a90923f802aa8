/*
 * Exercises the USB side of TVozuDevice without hardware: the vendor and product table, the names
 * built from it, enumeration, opening by name, and finding out what sits behind a port.
 * TEnumeradorFalso replaces the system's device list and answers per interface class. The Epson's
 * device node is one end of a pseudo-terminal pair, so a test plays the printer by opening the
 * other end. The fixture fills the enumerator, hands its ownership to the device and keeps a plain
 * pointer, through which a test can plug in more interfaces later.
 */
#include "devices/transport/VozuUSBDevices.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TransportTestSupport.h"
#include "devices/transport/VozuDevice.h"
#include "devices/transport/VozuDeviceWinUSB.h"
#include "testsupport/ToolSandbox.h"

namespace vero::devices {
namespace {

using vero::testsupport::TToolSandbox;
using namespace vero::devices::testing;

// The system's devices as a test lays them out, per interface class.
class TEnumeradorFalso : public IUSBEnumerador {
 public:
  std::map<std::string, std::vector<TUSBInterfaceEncontrada>> classes;
  // Returns a copy of the list, so a test may change classes between two enumerations. A class the
  // test never laid out comes back empty, because operator[] creates the missing entry.
  std::vector<TUSBInterfaceEncontrada> Enumerar(const std::string& c) override { return classes[c]; }
};

// Builds one interface as the system would report it. fisico identifies the physical device: two
// interfaces given the same value are one device seen through two classes. Left empty, it is
// derived from the path, for example "usb:/dev/ttyUSB7", so interfaces with different paths count
// as different devices.
TUSBInterfaceEncontrada Interface(const std::string& vid, const std::string& pid, const std::string& caminho,
                                  const std::string& amigavel = "", const std::string& fisico = "") {
  TUSBInterfaceEncontrada a;
  a.VendorID = vid;
  a.ProductID = pid;
  a.Caminho = caminho;
  a.NomeAmigavel = amigavel;
  a.ClassGUID = fisico.empty() ? "usb:" + caminho : fisico;
  return a;
}

TEST(USBTable, BuiltInEntries) {
  // The path does not exist, which makes the lookups below fall back on the built-in table.
  TVozuUSBIDDataBase db("/nao/existe/VozuUSBID.ini");
  struct {
    const char* vid;
    const char* pid;
    const char* vendor;
    const char* modelo;
    int tipo, protocolo;
  } casos[] = {
      {"04b8", "0e03", "Epson", "TM-T20", 1, 1},
      {"0483", "5742", "STMicroelectronics", "Tec Toy,Q4", 1, 10},
      {"0525", "a4a7", "PLX Technology", "Tanca, TS-1000", 3, 2},
      {"067b", "2303", "Prolific", "USB-to-Serial Comm Port", 0, 0},
      {"1753", "0b00", "Gertec", "G250", 0, 0},
      {"324f", "00d2", "Sunmi", "NT312", 1, 12},
      {"2d84", "71a9", "Zhuhai J-Speed", "Tanca, TLP-300", 2, 0},
  };
  for (const auto& c : casos) {
    std::string v, m;
    int32_t p;
    uint8_t t;
    EXPECT_TRUE(db.LocalizarDispositivo(c.vid, c.pid, v, m, p, t)) << c.vid;
    EXPECT_EQ(v, c.vendor);
    EXPECT_EQ(m, c.modelo);
    EXPECT_EQ(t, c.tipo) << c.pid;
    EXPECT_EQ(p, c.protocolo) << c.pid;
  }
  std::string v, m;
  int32_t p;
  uint8_t t;
  // Well-formed ids that are not in the table give false; ids that are not hexadecimal raise, with
  // the offending text in the message.
  EXPECT_FALSE(db.LocalizarDispositivo("ffff", "0001", v, m, p, t));
  try {
    db.LocalizarDispositivo("04bz", "0001", v, m, p, t);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "VendorID inválido [04bz]");
  }
  try {
    db.LocalizarDispositivo("04b8", "x", v, m, p, t);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "ProductID inválido [x]");
  }
}

TEST(USBTable, TheFileWinsOverTheBuiltInCopy) {
  TToolSandbox box("vero-usbid");
  // [Vendors] maps a vendor id to its name, and a section named after that id maps product ids to
  // model;type;protocol. "Leitor X;2;4" must therefore come back as type 2 and protocol 4.
  box.Write("VozuUSBID.ini", "; nossa tabela\n[Vendors]\nabcd=Loja\n[abcd]\n0001=Leitor X;2;4\n");
  TVozuUSBIDDataBase db(box.Path("VozuUSBID.ini"));
  std::string v, m;
  int32_t p;
  uint8_t t;
  EXPECT_TRUE(db.LocalizarDispositivo("abcd", "0001", v, m, p, t));
  EXPECT_EQ(v, "Loja");
  EXPECT_EQ(m, "Leitor X");
  EXPECT_EQ(t, 2);
  EXPECT_EQ(p, 4);
  // The file replaces the built-in table and is not merged with it: the Epson entry, absent from
  // this file, is no longer found.
  EXPECT_FALSE(db.LocalizarDispositivo("04b8", "0e03", v, m, p, t));
}

TEST(USBNames, FromTheTableAndTheFriendlyName) {
  TVozuUSBWinDeviceList lista;
  // Vendor and model are joined by a comma unless the model already carries a maker of its own, as
  // "Tec Toy,Q4" does; the table's vendor, STMicroelectronics, is then left out. An unknown
  // product leaves the vendor alone, and an unknown vendor leaves the two ids in lower case.
  EXPECT_EQ(lista.New("04b8", "0e03")->GetDeviceName(), "Epson, TM-T20");
  EXPECT_EQ(lista.New("0483", "5742")->GetDeviceName(), "Tec Toy,Q4");
  EXPECT_EQ(lista.New("04b8", "9999")->GetDeviceName(), "Epson");
  EXPECT_EQ(lista.New("ABCD", "1234")->GetDeviceName(), "abcd, 1234");
  TVozuUSBWinDevice* d = lista.New("abcd", "1234");
  d->FriendlyName = "Leitor Qualquer";
  EXPECT_EQ(d->GetDeviceName(), "Leitor Qualquer");
  // A table name whose vendor the friendly name begins with gives way to it.
  d = lista.New("0b1b", "0003");
  d->FriendlyName = "Bematech MP-4200 TH (/dev/ttyACM0)";
  EXPECT_EQ(d->GetDeviceName(), "Bematech MP-4200 TH (/dev/ttyACM0)");
  EXPECT_EQ(ExtrairPortaCOM("Adaptador (COM5)"), "COM5");
  // Both mentions of the port are replaced, not just the one in parentheses.
  EXPECT_EQ(NomeSemPortaCOM("Adaptador (COM5) COM5"), "Adaptador (VCOM) VCOM");
  EXPECT_EQ(ExtrairPortaCOM("Bematech (/dev/ttyACM0)"), "/dev/ttyACM0");
}

class USBDeviceTest : public ::testing::Test {
 protected:
  USBDeviceTest() : box("vero-usb"), par(box.Dir().string()) {
    auto e = std::make_unique<TEnumeradorFalso>();
    // Taken before the move below, and valid only while dev holds this enumerator.
    enumerador = e.get();
    // An Epson printer on the printer class (its node: one end of a
    // pseudo-terminal pair, so the test sees what it gets), a Zebra label
    // printer found only as a USB device, a serial adapter.
    e->classes[GUID_DEVINTERFACE_USBPRINT] = {Interface("04b8", "0e03", par.A(), "", "usb:epson")};
    e->classes[GUID_DEVCLASS_PORTS] = {Interface("067b", "2303", "/dev/ttyUSB7", "Prolific PL2303 (/dev/ttyUSB7)")};
    // The Epson appears here again with the same physical id as on the printer class, and
    // dead:beef has a vendor that enumeration is expected to drop.
    e->classes[GUID_DEVINTERFACE_USB_DEVICE] = {
        Interface("04b8", "0e03", "/dev/bus/usb/001/004", "", "usb:epson"),
        Interface("0a5f", "00d3", "/dev/bus/usb/001/005", "", "usb:zebra"),
        Interface("dead", "beef", "/dev/bus/usb/001/006", "", "usb:desconhecido"),
    };
    dev.DeviceWinUSB().SetEnumerador(std::move(e));
  }
  // Declaration order matters: par is built in box's directory, and dev is destroyed before the
  // terminal pair and the directory it uses.
  TToolSandbox box;
  TParPty par;
  TVozuDevice dev;
  TEnumeradorFalso* enumerador;
};

TEST_F(USBDeviceTest, EnumerationKeepsKnownVendorsOnceAndHonoursTheFilter) {
  vero::rtl::TStringList lista;
  dev.AcharPortasUSB(lista);
  // Five interfaces give three entries: the Epson's two share "usb:epson" and count once, and
  // dead:beef is left out. The printer class comes first, then the ports, then the plain USB
  // devices.
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista[0], "USB:Epson, TM-T20");
  EXPECT_EQ(lista[1], "USB:Prolific PL2303 (/dev/ttyUSB7)");
  EXPECT_EQ(lista[2], "USB:Zebra, GC420t");
  // POS printers only: the label printer found only as a USB device goes.
  dev.DeviceWinUSB().TipoFiltro = 1;
  lista.Clear();
  dev.AcharPortasUSB(lista);
  // The serial adapter passes the filter although its table type is 0, not 1.
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista[1], "USB:Prolific PL2303 (/dev/ttyUSB7)");
  // Found through the printer class, it stays.
  enumerador->classes[GUID_DEVINTERFACE_USBPRINT].push_back(Interface("0a5f", "00d3", "/dev/usb/lp1", "", "usb:zebra"));
  lista.Clear();
  dev.AcharPortasUSB(lista);
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista[1], "USB:Zebra, GC420t");
}

TEST_F(USBDeviceTest, OpensByNameWritesAndReads) {
  // The printer's end of the pair. O_NOCTTY keeps the terminal from becoming the controlling
  // terminal of the test process.
  int outra = ::open(par.B().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(outra, 0);
  // A partial name, no name at all and a name in other letter case must all reach the Epson;
  // reading the bytes at the far end proves which node was opened.
  for (const char* porta : {"USB:Epson", "USB:", "usb:EPSON, TM"}) {
    dev.SetPorta(porta);
    ASSERT_EQ(dev.DeviceType(), TVozuDeviceType::dtUSB) << porta;
    dev.Ativar();
    dev.EnviaString("\x1b@ok");
    char buf[16];
    ASSERT_EQ(::read(outra, buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "\x1b@ok");
    dev.Desativar();
  }
  dev.SetPorta("USB:Epson");
  dev.Ativar();
  ASSERT_EQ(::write(outra, "AB", 2), 2);
  // No terminator within the time-out: nothing, and the bytes stay.
  EXPECT_EQ(dev.LeString(200, 0, "\n"), "");
  // The "AB" kept from the failed read joins "C" to give "ABC". The newline is consumed, and "D"
  // stays buffered for the one-byte read that follows.
  ASSERT_EQ(::write(outra, "C\nD", 3), 3);
  EXPECT_EQ(dev.LeString(1000, 0, "\n"), "ABC");
  EXPECT_EQ(dev.LeString(1000, 1), "D");
  dev.Desativar();
  ::close(outra);

  // No interface in the fixture carries this name. The message quotes the part after "USB:".
  dev.SetPorta("USB:Bematech");
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Erro, dispositivo [Bematech] não encontrado");
  }
}

TEST_F(USBDeviceTest, ClosedDeviceAndEmptyList) {
  try {
    dev.DeviceWinUSB().SendData("x");
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Dispositivo USB não está aberto");
  }
  // The device now has an enumerator with no interfaces. From here on the fixture's enumerador
  // must not be used, since ownership of that object went to the device.
  dev.DeviceWinUSB().SetEnumerador(std::make_unique<TEnumeradorFalso>());
  dev.SetPorta("USB");
  try {
    dev.Ativar();
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Nenhum dispositivo USB encontrado");
  }
  try {
    dev.DeviceWinUSB().SetDeviceIndex(3);
    FAIL();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Dispositivo USB num: 3 não existe");
  }
}

TEST_F(USBDeviceTest, IdentifiesTheDeviceBehindAPort) {
  // Starting values that no expected result has, so the checks show that both outputs were
  // written.
  uint8_t tipo = 99;
  int32_t protocolo = -1;
  // A plain path is matched against the enumerated interfaces, here the adapter on the ports
  // class, whose table entry is type 0, protocol 0.
  dev.SetPorta("/dev/ttyUSB7");
  dev.IdentificarDispositivoUSB(tipo, protocolo);
  EXPECT_EQ(tipo, 0);
  EXPECT_EQ(protocolo, 0);
  dev.SetPorta("USB:Epson");
  dev.IdentificarDispositivoUSB(tipo, protocolo);
  EXPECT_EQ(tipo, 1);
  EXPECT_EQ(protocolo, 1);
  // A USB name of a serial adapter moves the device to its serial port.
  dev.SetPorta("USB:Prolific");
  dev.IdentificarDispositivoUSB(tipo, protocolo);
  EXPECT_EQ(dev.Porta(), "/dev/ttyUSB7");
  EXPECT_EQ(dev.DeviceType(), TVozuDeviceType::dtSerial);
  // Nothing matches: protocol 0, type untouched.
  tipo = 42;
  dev.SetPorta("COM9");
  dev.IdentificarDispositivoUSB(tipo, protocolo);
  EXPECT_EQ(tipo, 42);
  EXPECT_EQ(protocolo, 0);
}

}  // namespace
}  // namespace vero::devices
