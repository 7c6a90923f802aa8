/*
 * Finds USB devices through udev, names them from a vendor and product table, and moves bytes
 * through the chosen device node. A scan fills the device list; each device looks itself up in the
 * table shared by its list the first time a name, type or protocol is asked for. Conectar picks a
 * device by name or takes a path, and leaves an open non-blocking handle that sending, receiving
 * and purging need. Bytes read beyond a request wait in fRxBuffer for the next counted or
 * terminated read.
 */
#include "devices/transport/VozuUSBDevices.h"

#include <fcntl.h>
#include <libudev.h>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::devices {

using vero::rtl::Exception;
using vero::rtl::Format;
using vero::rtl::LowerCase;
using vero::rtl::Trim;
using vero::rtl::UpperCase;

namespace {

using Clock = std::chrono::steady_clock;

// An empty string passes, so callers that need digits must check the length too.
bool EhHexadecimal(const std::string& s) {
  for (char c : s)
    if (!isxdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A string shorter than the prefix is simply unequal; compare clamps the range rather than
// failing.
bool ComecaCom(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }

// Fallback table in INI form. Product sections are named by vendor id, and ids are in lower case
// like those the devices hold.
const char* const cTabelaInterna =
    "; Equipamentos USB conhecidos: fabricantes (Vendors) e, para cada fabricante,\n"
    "; seus produtos: ProductID=Modelo;TipoEquipamento;Protocolo\n"
    ";\n"
    "; TipoEquipamento: 0 diversos, 1 impressora POS, 2 impressora de etiquetas,\n"
    ";                  3 SAT/MFE\n"
    "; Protocolo das impressoras POS (modelos): 0 ppTexto, 1 ppEscPosEpson,\n"
    ";   2 ppEscBematech, 3 ppEscDaruma, 4 ppEscVox, 5 ppEscDiebold, 6 ppEscEpsonP2,\n"
    ";   7 ppCustomPos, 8 ppEscPosStar, 9 ppEscZJiang, 10 ppEscGPrinter,\n"
    ";   11 ppEscDatecs, 12 ppEscSunmi\n"
    "; Protocolo das impressoras de etiquetas: 0 etqNenhum, 1 etqPpla, 2 etqPplb,\n"
    ";   3 etqZPLII, 4 etqEpl2\n"
    "; Protocolo dos SAT: 0 satNenhum, 1 satDinamico_cdecl, 2 satDinamico_stdcall,\n"
    ";   3 mfe_Integrador_XML\n"
    "; Um modelo com \",\" e a descricao completa (o fabricante nao e anteposto).\n"
    "; Os codigos de fabricante sao publicados pelo USB-IF: http://www.linux-usb.org/usb.ids\n"
    "\n"
    "[Vendors]\n"
    "0483=STMicroelectronics\n"
    "04b8=Epson\n"
    "0525=PLX Technology\n"
    "067b=Prolific\n"
    "0a5f=Zebra\n"
    "0b1b=Bematech\n"
    "0dd4=Custom\n"
    "0fe6=Sospita\n"
    "154f=Shandong New\n"
    "1753=Gertec\n"
    "1cbe=Texas Instruments\n"
    "1c8a=Shin Heung\n"
    "20d1=Dascom\n"
    "23b8=Daruma\n"
    "2d84=Zhuhai J-Speed\n"
    "3036=Control iD\n"
    "324f=Sunmi\n"
    "\n"
    "[0483]\n5742=Tec Toy,Q4;1;10\n5743=Tanca,TP-550;1;10\n\n"
    "[04b8]\n0202=USB Controller;0;1\n0e03=TM-T20;1;1\n0e27=TM-T20X;1;1\n\n"
    "[0525]\na4a7=Tanca, TS-1000;3;2\n\n"
    "[067b]\n2303=USB-to-Serial Comm Port;0\n\n"
    "[0a5f]\n00d3=GC420t;2;0\n\n"
    "[0b1b]\n0003=MP-4200 TH;1;0\n0006=MP-5100 TH;1;2\n0007=MP-2800 TH;1;1\n\n"
    "[0dd4]\n018e=Q3X;1;7\n818e=Q3X;1;7\n\n"
    "[0fe6]\n811e=Tanca, TP-650;1;10\n\n"
    "[154f]\n1000=Elgin, L42;2;0\n1300=Sunmi, NT210;1;0\n\n"
    "[1753]\n0b00=G250\n\n"
    "[1cbe]\n0002=Dimep, D-Print 250;1;1\n\n"
    "[1c8a]\n3001=Sweda, SI-300S;1;1\n3002=Sweda, SI-300S;1;1\n\n"
    "[20d1]\n0700=Elgin, L42 PRO;2;0\n7007=Elgin, I7;1;1\n7008=Elgin, I9;1;1\n\n"
    "[23b8]\n0005=DR800;1;3\n\n"
    "[2d84]\n7589=Elgin, L42DT;2;0\n71a9=Tanca, TLP-300;2;0\n\n"
    "[3036]\n0001=Print iD;1;1\n\n"
    "[324f]\n00d2=NT312;1;12\n";

}  // namespace

// ---- table ----

TVozuUSBIDDataBase::TVozuUSBIDDataBase(std::string AFileName, std::string AResourceName)
    : fFileName(AFileName.empty() ? vero::foundation::ApplicationPath() + "VozuUSBID.ini" : std::move(AFileName)),
      fResourceName(std::move(AResourceName)) {}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::string& TVozuUSBIDDataBase::TabelaInterna() {
  static const std::string tabela = cTabelaInterna;
  return tabela;
}

// A table file replaces the internal table as a whole; the two are not merged. The loaded flag
// comes last, so a load that throws is tried again at the next lookup.
void TVozuUSBIDDataBase::Carregar() {
  if (!fFileName.empty() && vero::rtl::FileExists(fFileName))
    fIni.LoadFromText(vero::foundation::CarregarArquivo(fFileName));
  else
    fIni.LoadFromText(TabelaInterna());
  fLoaded = true;
}

// Reads the vendor from [Vendors] and the product from the section named by the vendor id. Product
// 0202 under [04b8] holds "USB Controller;0;1": model "USB Controller", type 0, protocol 1. Ids
// that are not hexadecimal throw; unknown ones give empty names and zeros.
bool TVozuUSBIDDataBase::LocalizarDispositivo(const std::string& AVendorID, const std::string& AProductID,
                                              std::string& AVendorName, std::string& AProductModel,
                                              int32_t& AProtocol, uint8_t& AEquipmentType) {
  AVendorName.clear();
  AProductModel.clear();
  AProtocol = 0;
  AEquipmentType = 0;
  if (!EhHexadecimal(AVendorID)) throw Exception(Format("%S inválido [%s]", {"VendorID", AVendorID}));
  if (!EhHexadecimal(AProductID)) throw Exception(Format("%S inválido [%s]", {"ProductID", AProductID}));
  // The table is loaded on first use, so building a device list costs no file access.
  if (!fLoaded) Carregar();
  AVendorName = fIni.ReadString("Vendors", AVendorID, "");
  std::string valor = fIni.ReadString(AVendorID, AProductID, "");
  std::vector<std::string> partes;
  size_t ini = 0;
  while (true) {
    size_t p = valor.find(';', ini);
    // Runs at least once even for an empty value, which is why partes[0] can be read below without
    // a check.
    partes.push_back(valor.substr(ini, p == std::string::npos ? std::string::npos : p - ini));
    if (p == std::string::npos) break;
    ini = p + 1;
  }
  AProductModel = partes[0];
  // Type and protocol may be missing or unreadable in the table; both then count as 0.
  if (partes.size() > 1) AEquipmentType = static_cast<uint8_t>(vero::rtl::StrToIntDef(Trim(partes[1]), 0));
  if (partes.size() > 2) AProtocol = vero::rtl::StrToIntDef(Trim(partes[2]), 0);
  // Knowing either the vendor or the model counts as found.
  return !AVendorName.empty() || !AProductModel.empty();
}

// ---- one device ----

TVozuUSBWinDevice::TVozuUSBWinDevice(TVozuUSBWinDeviceList* AOwner, const std::string& AVendorID,
                                     const std::string& AProductID)
    : fOwner(AOwner), fVendorID(LowerCase(AVendorID)), fProductID(LowerCase(AProductID)) {
  // Checked on construction, so a device with malformed ids never reaches a list; the message
  // quotes the id as it was given.
  if (!EhHexadecimal(fVendorID)) throw Exception(Format("%S inválido [%s]", {"VendorID", AVendorID}));
  if (!EhHexadecimal(fProductID)) throw Exception(Format("%S inválido [%s]", {"ProductID", AProductID}));
}

// Looks the device up once and keeps the answer, even when the table does not know it. A lookup
// that throws leaves the flag unset and is repeated.
void TVozuUSBWinDevice::LerTabela() {
  if (fTabelaLida) return;
  fOwner->DataBase().LocalizarDispositivo(fVendorID, fProductID, fVendorName, fProductModel, fProtocol,
                                          fEquipmentType);
  fTabelaLida = true;
}

std::string TVozuUSBWinDevice::GetVendorName() { LerTabela(); return fVendorName; }
std::string TVozuUSBWinDevice::GetProductModel() { LerTabela(); return fProductModel; }
uint8_t TVozuUSBWinDevice::EquipmentType() { LerTabela(); return fEquipmentType; }
int32_t TVozuUSBWinDevice::Protocol() { LerTabela(); return fProtocol; }

// Joins vendor and model with ", ". When the table knows neither, the two ids stand in, as in
// "04b8, 0202".
std::string TVozuUSBWinDevice::GetDeviceVozuName() {
  LerTabela();
  std::string nome;
  auto juntar = [&nome](const std::string& parte) {
    // Blank parts are skipped, so no stray comma appears.
    if (Trim(parte).empty()) return;
    nome += nome.empty() ? parte : ", " + parte;
  };
  // A model with a comma in it is already a full description, so the vendor is not put in front.
  if (fProductModel.find(',') == std::string::npos) juntar(fVendorName);
  juntar(fProductModel);
  if (nome.empty()) nome = fVendorID + ", " + fProductID;
  return nome;
}

// Starts from the table name and switches to the system's own name when that says more: when the
// table gave only ids, or when the system name begins with the same vendor. The system name is
// also the one that can carry a serial port in parentheses.
std::string TVozuUSBWinDevice::GetDeviceName() {
  std::string nome = GetDeviceVozuName();
  size_t virgula = nome.find(',');
  if (!FriendlyName.empty() && virgula != std::string::npos) {
    std::string v = Trim(nome.substr(0, virgula));
    std::string p = Trim(nome.substr(virgula + 1));
    // Recognises the "vvvv, pppp" fallback by its comma at offset 4 and hexadecimal text on both
    // sides.
    bool soIds = virgula == 4 && EhHexadecimal(v) && EhHexadecimal(p);
    if (soIds || ComecaCom(FriendlyName, v)) nome = FriendlyName;
  }
  return nome;
}

// ---- list ----

TVozuUSBWinDeviceList::TVozuUSBWinDeviceList()
    : vero::foundation::TVozuObjectList<TVozuUSBWinDevice>(true), fDataBase(std::make_unique<TVozuUSBIDDataBase>()) {}

// The list owns the device and deletes it on removal, so the returned pointer lasts only until
// then. Bad ids throw before anything is added.
TVozuUSBWinDevice* TVozuUSBWinDeviceList::New(const std::string& AVendorID, const std::string& AProductID) {
  auto* d = new TVozuUSBWinDevice(this, AVendorID, AProductID);
  Add(d);
  return d;
}

// Returns the lowest index that matches, which is what the duplicate check in AcharDispositivos
// relies on.
int TVozuUSBWinDeviceList::FindDeviceByClassGUID(const std::string& AClassGUID) const {
  for (int i = 0; i < Count(); ++i)
    if (Items(i)->ClassGUID == AClassGUID) return i;
  return -1;
}

// Compares without regard to case or port number, and accepts a beginning of the name: the first
// device whose name starts with AName is returned, or -1.
int TVozuUSBWinDeviceList::FindDeviceByName(const std::string& AName) {
  const std::string alvo = UpperCase(NomeSemPortaCOM(AName));
  for (int i = 0; i < Count(); ++i) {
    std::string nome = UpperCase(NomeSemPortaCOM(Items(i)->GetDeviceName())).substr(0, alvo.size());
    if (nome == alvo) return i;
  }
  return -1;
}

// Returns the text between the parentheses, so "Adapter (COM5)" gives "COM5"; a name without a
// closed port mark gives an empty string.
std::string ExtrairPortaCOM(const std::string& ANome) {
  // Windows names carry "(COM5)"; ours carry the serial node, "(/dev/ttyUSB0)".
  for (const char* marca : {"(COM", "(/dev/tty"}) {
    size_t p = ANome.find(marca);
    if (p == std::string::npos) continue;
    size_t f = ANome.find(')', p);
    if (f == std::string::npos) continue;
    return ANome.substr(p + 1, f - p - 1);
  }
  return "";
}

// Turns "Adapter (/dev/ttyUSB0)" into "Adapter (VCOM)", so names compare equal whichever number
// the adapter got. An already masked name comes back as it is.
std::string NomeSemPortaCOM(const std::string& ANome) {
  std::string porta = ExtrairPortaCOM(ANome);
  if (porta.empty()) return ANome;
  return vero::rtl::StringReplace(ANome, porta, "VCOM", vero::rtl::rfReplaceAll);
}

// ---- udev ----

namespace {

// A null device or a missing attribute reads as empty text, which lets the caller build names
// without null checks.
std::string Atributo(udev_device* d, const char* nome) {
  const char* v = d ? udev_device_get_sysattr_value(d, nome) : nullptr;
  return v ? Trim(v) : "";
}

std::string Propriedade(udev_device* d, const char* nome) {
  const char* v = d ? udev_device_get_property_value(d, nome) : nullptr;
  return v ? Trim(v) : "";
}

// Translates a Windows interface class into a udev subsystem and reports each matching node with
// the identity of the USB device behind it.
class TEnumeradorUdev : public IUSBEnumerador {
 public:
  std::vector<TUSBInterfaceEncontrada> Enumerar(const std::string& AInterfaceClass) override {
    std::vector<TUSBInterfaceEncontrada> achados;
    const char* subsistema = nullptr;
    if (AInterfaceClass == GUID_DEVINTERFACE_USBPRINT)
      subsistema = "usbmisc";
    else if (AInterfaceClass == GUID_DEVCLASS_PORTS)
      subsistema = "tty";
    else if (AInterfaceClass == GUID_DEVINTERFACE_USB_DEVICE)
      subsistema = "usb";
    else
      return achados;  // the spooler's printers and the TM interfaces have no node of their own here
    udev* u = udev_new();
    // Without a udev context the result is just empty, as if nothing were plugged in.
    if (u == nullptr) return achados;
    udev_enumerate* e = udev_enumerate_new(u);
    udev_enumerate_add_match_subsystem(e, subsistema);
    // The usb subsystem lists interfaces as well as devices; this keeps the devices.
    if (std::strcmp(subsistema, "usb") == 0) udev_enumerate_add_match_property(e, "DEVTYPE", "usb_device");
    udev_enumerate_scan_devices(e);
    udev_list_entry* item;
    udev_list_entry_foreach(item, udev_enumerate_get_list_entry(e)) {
      udev_device* d = udev_device_new_from_syspath(u, udev_list_entry_get_name(item));
      // A device can vanish between the scan and this call.
      if (d == nullptr) continue;
      const char* no = udev_device_get_devnode(d);
      // The parent is borrowed from d and lives as long as it does: it gets no unref of its own,
      // and must not be used after d is released.
      udev_device* usb = std::strcmp(subsistema, "usb") == 0
                             ? d
                             : udev_device_get_parent_with_subsystem_devtype(d, "usb", "usb_device");
      // Other drivers put nodes in usbmisc too; the printer ones are named lp0, lp1 and so on.
      bool impressora = std::strcmp(subsistema, "usbmisc") == 0 &&
                        ComecaCom(std::string(udev_device_get_sysname(d)), "lp");
      if (no != nullptr && usb != nullptr && (std::strcmp(subsistema, "usbmisc") != 0 || impressora)) {
        TUSBInterfaceEncontrada a;
        a.Caminho = no;
        a.VendorID = LowerCase(Atributo(usb, "idVendor"));
        a.ProductID = LowerCase(Atributo(usb, "idProduct"));
        // The physical device: the same printer found through two classes
        // is one device.
        a.ClassGUID = std::string("usb:") + udev_device_get_syspath(usb);
        a.Localizacao = Propriedade(d, "ID_PATH");
        a.HardwareID = "USB\\VID_" + UpperCase(a.VendorID) + "&PID_" + UpperCase(a.ProductID);
        std::string fabricante = Atributo(usb, "manufacturer");
        std::string produto = Atributo(usb, "product");
        a.NomeAmigavel = Trim(fabricante + " " + produto);
        // Adds the node in parentheses, the form ExtrairPortaCOM and the serial search look for.
        if (std::strcmp(subsistema, "tty") == 0) a.NomeAmigavel = Trim(a.NomeAmigavel + " (" + a.Caminho + ")");
        // Without both ids there is nothing to look up in the table.
        if (!a.VendorID.empty() && !a.ProductID.empty()) achados.push_back(a);
      }
      udev_device_unref(d);
    }
    udev_enumerate_unref(e);
    udev_unref(u);
    return achados;
  }
};

}  // namespace

std::unique_ptr<IUSBEnumerador> CriarEnumeradorUdev() { return std::make_unique<TEnumeradorUdev>(); }

// ---- API ----

TVozuUSBWinDeviceAPI::TVozuUSBWinDeviceAPI()
    : fEnumerador(CriarEnumeradorUdev()), fDeviceList(std::make_unique<TVozuUSBWinDeviceList>()) {}

// Closes the handle directly rather than through Fechar, which can throw, and a destructor must
// not.
TVozuUSBWinDeviceAPI::~TVozuUSBWinDeviceAPI() {
  if (fHandle >= 0) ::close(fHandle);
}

// A null argument brings the udev enumerator back. The list is emptied because its entries came
// from the previous one.
void TVozuUSBWinDeviceAPI::SetEnumerador(std::unique_ptr<IUSBEnumerador> AEnumerador) {
  fEnumerador = AEnumerador ? std::move(AEnumerador) : CriarEnumeradorUdev();
  fDeviceList->Clear();
}

// OnLog sees the line first and can set tratado to keep it out of the file; with no LogFile the
// event is the only outlet.
void TVozuUSBWinDeviceAPI::GravaLog(const std::string& AString, bool Traduz) {
  std::string linha = Traduz ? vero::foundation::TranslateUnprintable(AString) : AString;
  bool tratado = false;
  if (OnLog) OnLog(linha, tratado);
  if (tratado || LogFile.empty()) return;
  vero::foundation::AnexarLinhaLog(
      LogFile, "-- " + vero::rtl::FormatDateTime("dd/mm hh:nn:ss:zzz", vero::rtl::Now()) + " - " + linha, false);
}

// Adds what the enumerator finds for one class to the list and returns how many were added.
int TVozuUSBWinDeviceAPI::EnumerarClasse(TVozuUSBWinDeviceList& AList, const std::string& AClasse,
                                         const std::string& ASufixo) {
  int n = 0;
  for (const auto& a : fEnumerador->Enumerar(AClasse)) {
    // Both ids must be exactly four characters long; this also keeps empty ones out, which the
    // hexadecimal check alone would let through.
    if (a.VendorID.size() != 4 || a.ProductID.size() != 4) continue;
    TVozuUSBWinDevice* d = AList.New(a.VendorID, a.ProductID);
    d->InterfaceClass = LowerCase(AClasse);
    d->DeviceInterface = a.Caminho + ASufixo;
    d->LocationPath = a.Localizacao;
    // Lowered before it is stored, because the duplicate search compares it exactly.
    d->ClassGUID = LowerCase(a.ClassGUID);
    d->FriendlyName = a.NomeAmigavel;
    d->HardwareID = a.HardwareID;
    ++n;
  }
  return n;
}

// Scans the specific classes first and the general USB class last, so a device found both ways
// keeps its more specific entry. Returns the number of devices left in the list.
int TVozuUSBWinDeviceAPI::AcharDispositivos(TVozuUSBWinDeviceList* AList) {
  TVozuUSBWinDeviceList& lista = AList ? *AList : *fDeviceList;
  lista.Clear();
  int n = EnumerarClasse(lista, GUID_DEVINTERFACE_USBPRINT, "");
  n += EnumerarClasse(lista, GUID_DEVCLASS_PORTS, "");
  n += EnumerarClasse(lista, GUID_DEVCLASS_PRINTER, "");
  n += EnumerarClasse(lista, GUID_DEVINTERFACE_TM, "\\TM");
  // Entries from here on come from the general class; only these are filtered and checked for
  // duplicates.
  int inicio = lista.Count();
  EnumerarClasse(lista, GUID_DEVINTERFACE_USB_DEVICE, "");
  int i = inicio;
  while (i < lista.Count()) {
    TVozuUSBWinDevice* d = lista[i];
    // A general USB device must have a vendor in the table, which keeps out mice, hubs and the
    // like that it does not name, and must fit the type filter; filter 0 accepts every type.
    bool manter = (TipoFiltro == 0 || TipoFiltro == d->EquipmentType()) && !d->GetVendorName().empty();
    if (manter) {
      int igual = lista.FindDeviceByClassGUID(d->ClassGUID);
      // The search also finds the entry itself at i, so only a lower index means a duplicate.
      manter = igual < 0 || igual >= i;
    }
    if (manter) {
      ++i;
      ++n;
    } else {
      // The next entry slides into position i, so i must not advance.
      lista.Delete(i);
    }
  }
  return n;
}

// Choosing another device closes the open one first. Any negative value means no selection; an
// index past the end throws and keeps the old number, though the handle is closed by then.
void TVozuUSBWinDeviceAPI::SetDeviceIndex(int AValue) {
  if (AValue == fDeviceIndex) return;
  Fechar();
  if (AValue < 0) {
    fDeviceIndex = -1;
    return;
  }
  if (AValue >= fDeviceList->Count()) throw Exception(Format("Dispositivo USB num: %d não existe", {AValue}));
  fDeviceIndex = AValue;
}

// Accepts a device name, a path or nothing: a name is searched in the list, a path starting with
// "/" or two backslashes is opened as given, and an empty name takes the first device.
void TVozuUSBWinDeviceAPI::Conectar(const std::string& ANome) {
  Fechar();
  std::string nome = Trim(ANome);
  // "USB:Adapter" becomes "Adapter", and "USB:" alone becomes the empty name.
  if (UpperCase(nome.substr(0, 3)) == "USB") nome = nome.size() > 4 ? nome.substr(4) : "";
  // An earlier scan is reused; only an empty list triggers a new one.
  if (fDeviceList->Count() == 0) AcharDispositivos();
  std::string caminho;
  if (!nome.empty() && !ComecaCom(nome, "\\\\") && !ComecaCom(nome, "/")) {
    int i = fDeviceList->FindDeviceByName(nome);
    if (i < 0) throw Exception(Format("Erro, dispositivo [%s] não encontrado", {nome}));
    SetDeviceIndex(i);
  } else if (nome.empty()) {
    if (fDeviceList->Count() == 0) throw Exception("Nenhum dispositivo USB encontrado");
    SetDeviceIndex(0);
  } else {
    caminho = nome;
  }
  if (caminho.empty()) caminho = (*fDeviceList)[fDeviceIndex]->DeviceInterface;
  // Non-blocking mode is what lets the transfers keep their deadlines and lets Purge stop once the
  // input is empty. O_NOCTTY keeps a serial node from becoming the process's controlling terminal.
  int fd = ::open(caminho.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    throw Exception(Format("Erro %s ao abrir o Porta USB %s",
                           {vero::foundation::GetLastErrorAsHexaStr(static_cast<uint32_t>(errno)), nome}));
  // A serial adapter's node: raw bytes, no echo.
  termios t{};
  // Fails on a node that is not a terminal, such as a printer's, which then needs no such setup.
  if (::tcgetattr(fd, &t) == 0) {
    ::cfmakeraw(&t);
    ::tcsetattr(fd, TCSANOW, &t);
  }
  // State changes only after a successful open, and leftovers from the previous device are
  // dropped.
  fHandle = fd;
  fNome = nome;
  fRxBuffer.clear();
}

// The handle and name are cleared before any throw, so the object counts as closed even when the
// close fails. Calling it with nothing open does nothing.
void TVozuUSBWinDeviceAPI::Fechar() {
  if (fHandle < 0) return;
  int r = ::close(fHandle);
  // Saved at once, because the calls below may overwrite errno.
  int err = errno;
  fHandle = -1;
  std::string nome = fNome;
  fNome.clear();
  // An interrupted close is not an error here: on Linux the descriptor is released anyway.
  if (r != 0 && err != EINTR)
    throw Exception(Format("Erro %s ao fechar a Porta USB %s",
                           {vero::foundation::GetLastErrorAsHexaStr(static_cast<uint32_t>(err)), nome}));
}

// Discards input still in the system, input already buffered here, and output not yet transmitted.
void TVozuUSBWinDeviceAPI::Purge() {
  GravaLog("Purge");
  if (fHandle < 0) return;
  GravaLog("  RX");
  char buf[1024];
  // Ends when the non-blocking read finds nothing more, or fails.
  while (::read(fHandle, buf, sizeof buf) > 0) {
  }
  fRxBuffer.clear();
  GravaLog("  TX");
  ::tcflush(fHandle, TCOFLUSH);
}

// Writes until everything is accepted or one deadline for the whole call runs out. A time-out of 0
// means the object's TimeOut. On failure it throws, though part of the data may already have been
// sent.
int32_t TVozuUSBWinDeviceAPI::SendData(const std::string& AData, int32_t ATimeOut) {
  if (fHandle < 0) throw Exception("Dispositivo USB não está aberto");
  int32_t t = ATimeOut == 0 ? TimeOut : ATimeOut;
  auto limite = Clock::now() + std::chrono::milliseconds(t);
  size_t feito = 0;
  while (feito < AData.size()) {
    ssize_t n = ::write(fHandle, AData.data() + feito, AData.size() - feito);
    if (n >= 0) {
      // A write may take only part of the data; the next pass goes on from there.
      feito += static_cast<size_t>(n);
      continue;
    }
    if (errno == EINTR) continue;
    // EAGAIN only means that the device's buffer is full, so the code waits below; other errors
    // end the call.
    if (errno != EAGAIN)
      throw Exception(Format("Erro %s, ao enviar %d bytes para USB",
                             {vero::foundation::GetLastErrorAsHexaStr(static_cast<uint32_t>(errno)),
                              static_cast<int>(AData.size())}));
    auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Clock::now()).count();
    pollfd p{fHandle, POLLOUT, 0};
    // Waits for room only as long as the deadline allows; a time-out and a failed poll give the
    // same error.
    if (resta <= 0 || ::poll(&p, 1, static_cast<int>(resta)) <= 0)
      throw Exception(Format("Erro %s, ao enviar %d bytes para USB", {"TimeOut", static_cast<int>(AData.size())}));
  }
  return static_cast<int32_t>(feito);
}

// Returns the first chunk that arrives, up to 1024 bytes, without waiting for more; empty text
// means nothing came in time.
std::string TVozuUSBWinDeviceAPI::ReceivePacket(int32_t ATimeOut) {
  if (fHandle < 0) throw Exception("Dispositivo USB não está aberto");
  int32_t t = ATimeOut == 0 ? TimeOut : ATimeOut;
  GravaLog("ReceivePacket: TimeOut: " + std::to_string(t));
  std::string resultado;
  auto limite = Clock::now() + std::chrono::milliseconds(t);
  do {
    auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Clock::now()).count();
    pollfd p{fHandle, POLLIN, 0};
    // A remaining time below zero is raised to 0, because poll takes a negative value as wait
    // forever.
    int r = ::poll(&p, 1, static_cast<int>(resta < 0 ? 0 : resta));
    if (r <= 0) {
      GravaLog("  ReadFile: TimeOut");
      break;
    }
    char buf[1024];
    ssize_t n = ::read(fHandle, buf, sizeof buf);
    int err = n < 0 ? errno : 0;
    GravaLog("  Err: " + std::to_string(err) + ", BytesReaded: " + std::to_string(n < 0 ? 0 : n));
    if (n > 0) {
      std::string lido(buf, static_cast<size_t>(n));
      GravaLog("  Buffer Lido: " + lido, true);
      resultado += lido;
    } else if (n == 0 || (err != EAGAIN && err != EINTR)) {
      break;  // the device went away
    }
  } while (resultado.empty() && Clock::now() < limite);
  return resultado;
}

// Collects packets in fRxBuffer until there are enough bytes or the time is up. With "ABCDE"
// buffered and 3 requested, "ABC" is returned and "DE" stays for the next call. On a time-out the
// bytes that did arrive are returned, fewer than asked.
std::string TVozuUSBWinDeviceAPI::ReceiveNumBytes(int32_t BytesToRead, int32_t ATimeOut) {
  if (BytesToRead < 1) return "";
  int32_t t = ATimeOut == 0 ? TimeOut : ATimeOut;
  GravaLog("ReceiveNumBytes: BytesToRead: " + std::to_string(BytesToRead) + ", TimeOut: " + std::to_string(t));
  auto limite = Clock::now() + std::chrono::milliseconds(t);
  while (static_cast<int32_t>(fRxBuffer.size()) < BytesToRead && Clock::now() < limite) {
    auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Clock::now()).count();
    // Never passes 0, which ReceivePacket would take as a request for the full default TimeOut.
    fRxBuffer += ReceivePacket(static_cast<int32_t>(resta < 1 ? 1 : resta));
  }
  std::string r = fRxBuffer.substr(0, static_cast<size_t>(BytesToRead));
  fRxBuffer.erase(0, r.size());
  return r;
}

// Returns the text before the terminator and consumes the terminator with it: from "OK;AB" with
// ";" it gives "OK" and leaves "AB" buffered. On a time-out it returns empty text and keeps what
// arrived, so a later call can complete it.
std::string TVozuUSBWinDeviceAPI::ReceiveTerminated(const std::string& ATerminator, int32_t ATimeOut) {
  if (ATerminator.empty()) return "";
  int32_t t = ATimeOut == 0 ? TimeOut : ATimeOut;
  GravaLog("ReceiveTerminated: Terminator: " + ATerminator + ", TimeOut: " + std::to_string(t), true);
  auto limite = Clock::now() + std::chrono::milliseconds(t);
  size_t p;
  // Searches the buffer before waiting, so an answer left from an earlier read returns at once.
  // The whole buffer is searched each time, which also finds a terminator split between two
  // packets.
  while ((p = fRxBuffer.find(ATerminator)) == std::string::npos && Clock::now() < limite) {
    auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Clock::now()).count();
    fRxBuffer += ReceivePacket(static_cast<int32_t>(resta < 1 ? 1 : resta));
  }
  p = fRxBuffer.find(ATerminator);
  if (p == std::string::npos) return "";
  std::string r = fRxBuffer.substr(0, p);
  fRxBuffer.erase(0, p + ATerminator.size());
  return r;
}

}  // namespace vero::devices
