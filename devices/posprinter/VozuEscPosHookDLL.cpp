#include "devices/posprinter/VozuEscPosHookDLL.h"

#include <filesystem>

#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::devices {

using vero::rtl::Format;

// ---- base ----

TVozuPosPrinterHookDLL::~TVozuPosPrinterHookDLL() {
  try {
    Finalizar();
  } catch (...) {
  }
}

std::string TVozuPosPrinterHookDLL::ArquivoBiblioteca(const std::string& ANome) {
  if (ANome.empty()) return "";
  const std::filesystem::path nome(ANome);
  const std::string pasta = nome.has_parent_path() ? vero::foundation::PathWithDelim(nome.parent_path().string())
                                                   : vero::foundation::ApplicationPath();
  const std::string arquivo = nome.filename().string();
  // A Windows library name also stands for its shared-object forms.
  std::vector<std::string> candidatos{arquivo};
  if (vero::rtl::EndsText(".dll", arquivo)) {
    const std::string base = arquivo.substr(0, arquivo.size() - 4);
    const std::string minusc = vero::rtl::LowerCase(base);
    candidatos.insert(candidatos.end(), {"lib" + base + ".so", base + ".so", "lib" + minusc + ".so", minusc + ".so"});
  }
  for (const auto& c : candidatos)
    if (std::filesystem::is_regular_file(pasta + c)) return pasta + c;
  return "";
}

void TVozuPosPrinterHookDLL::VerificarInicializada() const {
  if (!Inicializada()) throw EVozuPosPrinterHook(Format("%s não foi inicializada", {ClassName()}));
}

void TVozuPosPrinterHookDLL::VerificarConectada() const {
  if (!Conectada()) throw EVozuPosPrinterHook(Format("Não conectado a impressora %s", {NomeImpressora}));
}

void TVozuPosPrinterHookDLL::CarregarFuncaoHook(const std::string& ANome, void*& AFuncao) {
  AFuncao = nullptr;
  const std::string arquivo = ArquivoBiblioteca(NomeBiblioteca);
  if (arquivo.empty() || !vero::foundation::CarregarFuncaoDLL(arquivo, ANome, AFuncao) || !AFuncao) {
    AFuncao = nullptr;
    throw EVozuPosPrinterHook(
        Format("Erro ao carregar a função: %s na Biblioteca: %s", {ANome, NomeBiblioteca}));
  }
  fCarregada = arquivo;
}

void TVozuPosPrinterHookDLL::UnLoadDLLFunctions() {
  if (Inicializada() && !fCarregada.empty()) {
    vero::foundation::DescarregarDLL(fCarregada);
    fCarregada.clear();
  }
}

void TVozuPosPrinterHookDLL::Inicializar() {
  if (Inicializada()) return;
  LoadDLLFunctions();
  fInicializada = true;
  fConectada = false;
  Porta.clear();
}

void TVozuPosPrinterHookDLL::Finalizar() {
  if (!Inicializada()) return;
  Desconectar();
  UnLoadDLLFunctions();
  fInicializada = false;
}

void TVozuPosPrinterHookDLL::Conectar(const std::string& APorta) {
  if (Conectada()) return;
  // "usb:..." and "DLL..." name the printer of the library.
  const std::string inicio = vero::rtl::UpperCase(APorta.substr(0, 3));
  Porta = !inicio.empty() && std::string("USB|DLL").find(inicio) != std::string::npos ? "USB" : APorta;
  VerificarInicializada();
  fConectada = true;
}

void TVozuPosPrinterHookDLL::Desconectar() {
  if (!Conectada()) return;
  Porta.clear();
  fConectada = false;
}

void TVozuPosPrinterHookDLL::WriteData(const std::string&) { VerificarConectada(); }

std::string TVozuPosPrinterHookDLL::ReadData(int32_t, int32_t) {
  VerificarConectada();
  return "";
}

// ---- Elgin ----

namespace {
std::wstring Larga(const std::string& s) { return std::wstring(s.begin(), s.end()); }
}  // namespace

TElginUSBPrinter::TElginUSBPrinter() {
  NomeImpressora = "ELGIN";
  NomeBiblioteca = "HprtPrinter.dll";
}

TElginUSBPrinter::~TElginUSBPrinter() {
  try {
    Finalizar();
  } catch (...) {
  }
}

bool TElginUSBPrinter::BibliotecaDisponivel() { return !ArquivoBiblioteca("HprtPrinter.dll").empty(); }

void TElginUSBPrinter::LoadDLLFunctions() {
  if (Inicializada()) return;
  CarregarFuncaoHook("PrtPrinterCreatorW", PrtPrinterCreatorW);
  CarregarFuncaoHook("PrtPortOpenW", PrtPortOpenW);
  CarregarFuncaoHook("PrtPortClose", PrtPortClose);
  CarregarFuncaoHook("PrtDirectIO", PrtDirectIO);
}

void TElginUSBPrinter::UnLoadDLLFunctions() {
  TVozuPosPrinterHookDLL::UnLoadDLLFunctions();
  PrtPrinterCreatorW = nullptr;
  PrtPortOpenW = nullptr;
  PrtPortClose = nullptr;
  PrtDirectIO = nullptr;
}

void TElginUSBPrinter::Inicializar() {
  if (Inicializada()) return;
  TVozuPosPrinterHookDLL::Inicializar();
  fHandle = nullptr;
  const int r = PrtPrinterCreatorW(&fHandle, Larga("i7").c_str());
  if (r != 0)
    throw EVozuPosPrinterHook(
        Format("Erro ao criar instância do Objeto da impressora ELGIN: %d", {r}));
}

void TElginUSBPrinter::Finalizar() {
  TVozuPosPrinterHookDLL::Finalizar();
  fHandle = nullptr;
}

void TElginUSBPrinter::Conectar(const std::string& APorta) {
  if (Conectada()) return;
  TVozuPosPrinterHookDLL::Conectar(APorta);
  if (PrtPortOpenW(fHandle, Larga(Porta).c_str()) != 0)
    throw vero::rtl::Exception(Format("Erro ao Abrir porta %s da impressora %s", {Porta, NomeImpressora}));
}

void TElginUSBPrinter::Desconectar() {
  if (!Conectada()) return;
  if (PrtPortClose(fHandle) != 0)
    throw vero::rtl::Exception(Format("Erro ao Fechar a porta %s da impressora %s", {Porta, NomeImpressora}));
  TVozuPosPrinterHookDLL::Desconectar();
}

void TElginUSBPrinter::WriteData(const std::string& ACmd) {
  VerificarConectada();
  PrtDirectIO(fHandle, reinterpret_cast<const uint8_t*>(ACmd.data()), uint32_t(ACmd.size()), nullptr, 0, nullptr);
}

std::string TElginUSBPrinter::ReadData(int32_t, int32_t) {
  VerificarConectada();
  uint8_t buffer[1024];
  uint32_t lidos = 0;
  PrtDirectIO(fHandle, nullptr, 0, buffer, sizeof buffer, &lidos);
  if (lidos > sizeof buffer) lidos = sizeof buffer;
  return std::string(reinterpret_cast<const char*>(buffer), lidos);
}

// ---- Epson ----

TEpsonUSBPrinter::TEpsonUSBPrinter() {
  NomeImpressora = "EPSON";
  NomeBiblioteca = "InterfaceEpsonNF.dll";
}

TEpsonUSBPrinter::~TEpsonUSBPrinter() {
  try {
    Finalizar();
  } catch (...) {
  }
}

bool TEpsonUSBPrinter::BibliotecaDisponivel() { return !ArquivoBiblioteca("InterfaceEpsonNF.dll").empty(); }

void TEpsonUSBPrinter::LoadDLLFunctions() {
  if (Inicializada()) return;
  CarregarFuncaoHook("IniciaPorta", IniciaPorta);
  CarregarFuncaoHook("FechaPorta", FechaPorta);
  CarregarFuncaoHook("ComandoTX", ComandoTX);
  CarregarFuncaoHook("Le_Status", Le_Status);
  CarregarFuncaoHook("Le_Status_Slip", Le_Status_Slip);
  CarregarFuncaoHook("Le_Status_Gaveta", Le_Status_Gaveta);
  CarregarFuncaoHook("LeModelo", LeModelo);
  CarregarFuncaoHook("LeNumeroSerie", LeNumeroSerie);
  CarregarFuncaoHook("LeMICR", LeMICR);
}

void TEpsonUSBPrinter::UnLoadDLLFunctions() {
  TVozuPosPrinterHookDLL::UnLoadDLLFunctions();
  IniciaPorta = nullptr;
  FechaPorta = nullptr;
  ComandoTX = nullptr;
  Le_Status = nullptr;
  Le_Status_Slip = nullptr;
  Le_Status_Gaveta = nullptr;
  LeModelo = nullptr;
  LeNumeroSerie = nullptr;
  LeMICR = nullptr;
}

void TEpsonUSBPrinter::Inicializar() {
  if (Inicializada()) return;
  TVozuPosPrinterHookDLL::Inicializar();
  fStatusPendente = 0;
  fInfoPendente = ' ';
  fModeloCache.clear();
}

void TEpsonUSBPrinter::Conectar(const std::string& APorta) {
  if (Conectada()) return;
  TVozuPosPrinterHookDLL::Conectar(APorta);
  if (IniciaPorta(Porta.c_str()) != 1)
    throw vero::rtl::Exception(Format("Erro ao Abrir porta %s da impressora %s", {Porta, NomeImpressora}));
}

void TEpsonUSBPrinter::Desconectar() {
  if (!Conectada()) return;
  if (FechaPorta() != 1)
    throw vero::rtl::Exception(Format("Erro ao Fechar a porta %s da impressora %s", {Porta, NomeImpressora}));
  TVozuPosPrinterHookDLL::Desconectar();
}

// The library cannot pass the printer's real-time answers through, so the
// dialect's status and identification requests are kept and answered from
// the library's own calls on the next read.
void TEpsonUSBPrinter::WriteData(const std::string& ACmd) {
  VerificarConectada();
  const std::string cab = ACmd.substr(0, 2);
  if (cab == "\x10\x04") {
    fStatusPendente = ACmd.size() > 2 ? uint8_t(ACmd[2]) : 0;
  } else if (cab == "\x1DI") {
    fInfoPendente = ACmd.size() > 2 ? ACmd[2] : ' ';
  } else if (cab == "\x1C" "b") {
    fInfoPendente = 'b';
  } else if (ComandoTX(ACmd.data(), int(ACmd.size())) != 1) {
    throw vero::rtl::Exception(
        Format("Erro ao Enviar Dados para porta %s da impressora %s", {Porta, NomeImpressora}));
  }
}

std::string TEpsonUSBPrinter::LeModeloCache() {
  if (fModeloCache.empty()) {
    char buffer[33];
    std::fill(buffer, buffer + 32, ' ');
    buffer[32] = '\0';
    if (LeModelo(buffer) == 1) fModeloCache = vero::rtl::Trim(std::string(buffer));
  }
  return fModeloCache;
}

std::string TEpsonUSBPrinter::ReadData(int32_t, int32_t) {
  VerificarConectada();
  const int32_t status = fStatusPendente;
  const char info = fInfoPendente;
  fStatusPendente = 0;
  fInfoPendente = ' ';
  if (status != 0) {
    uint8_t b = 0;
    switch (status) {
      case 1:
        if (Le_Status_Gaveta() == 2) b = 0x04;
        break;
      case 2:
        switch (Le_Status()) {
          case 0: b = 0x40; break;
          case 9: b = 0x04; break;
          case 32: b = 0x20; break;
          default: break;
        }
        break;
      case 4:
        switch (Le_Status()) {
          case 5: b = 0x04; break;
          case 32: b = 0x40; break;
          default: break;
        }
        break;
      case 5: {
        char buffer[5] = "    ";
        Le_Status_Slip(buffer);
        b = 0x06;
        if (buffer[0] == '1') b |= 0x08;
        if (buffer[1] != '1') b |= 0x20;
        if (buffer[2] != '1') b |= 0x40;
        break;
      }
      default: break;
    }
    return std::string(1, char(b));
  }
  switch (info) {
    case '2': return std::string(1, char(LeModeloCache().find("H6000") != std::string::npos ? 10 : 2));
    case 'A': return "A";
    case 'B': return "_EPSON";
    case 'C': return LeModeloCache();
    case 'D': {
      char buffer[33];
      std::fill(buffer, buffer + 32, ' ');
      buffer[32] = '\0';
      if (LeNumeroSerie(buffer) == 1) return vero::rtl::Trim(std::string(buffer));
      return "";
    }
    default: return "";
  }
}

}  // namespace vero::devices
