#pragma once
// The device wrapper: the one object through which every peripheral
// component talks to its equipment. It owns one transport of every kind,
// picks the current one from the port name, forwards every operation to
// it, keeps the serial settings, converts time-outs and writes the trace.
//
// Port names: "COM1"… (/dev/ttyS0…), /dev/tty*, /dev/pts/* and /dev/rfcomm*
// are serial; "LPT1"…
// (/dev/lp0…), /dev/lp* and /dev/usb/lp* parallel; "TCP:host:port" a
// network device; "RAW:printer", "*" or a spooler printer's name a raw
// spooler job; "FILE:name", names ending in ".TXT" and other absolute paths
// files; "USB" ports a USB device; "DLL" the host hooks; "NULL" nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devices/transport/VozuDeviceClass.h"
#include "devices/transport/VozuDeviceHook.h"
#include "devices/transport/VozuDeviceSerial.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

class TVozuDeviceTCP;
class TVozuDeviceLPT;
class TVozuDeviceRaw;
class TVozuDeviceWinUSB;
class TVozuUSBWinDeviceAPI;

enum class TVozuDeviceType : uint8_t {
  dtNenhum, dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook, dtUSB, dtBlueTooth
};
// "dtNenhum", "dtFile" …
const char* DeviceTypeName(TVozuDeviceType AValue);

// Barcode settings shared by the POS and fiscal printer components.
struct TVozuECFConfigBarras {
  bool MostrarCodigo = false;
  int32_t Altura = 0;
  int32_t LarguraLinha = 0;
  int32_t Margem = 0;
};

// Enumerations shared by the peripheral families.
enum class TVozuECFEstado : uint8_t {
  estNaoInicializada, estDesconhecido, estLivre, estVenda, estPagamento, estRelatorio, estBloqueada,
  estRequerZ, estRequerX, estNaoFiscal
};
enum class TVozuECFTipoBilhete : uint8_t {
  tbRodIntermun, tbFerIntermun, tbAquIntermun, tbRodInterest, tbFerInterest, tbAquInterest,
  tbRodInternac, tbFerInternac, tbAquInternac
};
enum class TVozuGAVAberturaAntecipada : uint8_t { aaIgnorar, aaException, aaAguardar };
enum class TVozuTipoCodBarra : uint8_t {
  barEAN13, barEAN8, barSTANDARD, barINTERLEAVED, barCODE128, barCODE39, barCODE93, barUPCA, barCODABAR,
  barMSI, barCODE11
};
enum class TVozuECFFinalizaArqMFD : uint8_t {
  finMF, finMFD, finTDM, finRZ, finRFD, finNFP, finNFPTDM, finSintegra, finSPED
};
enum class TVozuECFTipoDocumento : uint8_t {
  docRZ, docLX, docCF, docCFBP, docCupomAdicional, docCFCancelamento, docCCD, docAdicionalCCD, docSegViaCCD,
  docReimpressaoCCD, docEstornoCCD, docCNF, docCNFCancelamento, docSangria, docSuprimento, docEstornoPagto,
  docRG, docLMF, docTodos, docNenhum
};
enum class TVozuECFCHQEstado : uint8_t {
  chqIdle, chqPosicione, chqImprimindo, chqFimImpressao, chqRetire, chqAutenticacao
};

class TVozuDevice : public vero::rtl::TComponent {
 public:
  explicit TVozuDevice(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuDevice() override;

  // Copies the settings of another device (not the port, type, time-out,
  // document name or trace); any other source is refused.
  void Assign(const vero::rtl::TComponent* Source);

  void Ativar();
  void Desativar();
  bool Ativo() const { return fAtivo; }

  const std::string& Porta() const { return fPorta; }
  void SetPorta(const std::string& AValue);
  TVozuDeviceType DeviceType() const {
    ResolverTipo();
    return fDeviceType;
  }
  void SetDeviceType(TVozuDeviceType AValue);
  TVozuDeviceType DeduzirTipoPorta(const std::string& APorta);

  void EnviaString(const std::string& AString);
  std::string LeString(int32_t ATimeOut = 0, int32_t NumBytes = 0, const std::string& Terminador = "");
  uint8_t LeByte(int32_t ATimeOut = 0);
  void Limpar();
  // Drops the pending input only; bytes still being sent go out.
  void LimparEntrada();
  int32_t BytesParaLer();
  bool EmLinha(int32_t ATimeOut = 1);

  std::string GetParamsString() { return MontarParamsString(true); }
  void SetParamsString(const std::string& AValue);
  std::string ParamsString() { return GetParamsString(); }
  std::string DeviceToString(bool OnlyException);

  void AcharPortasSeriais(vero::rtl::TStringList& AStringList, int32_t UltimaPorta = 64);
  // The window's name for the same list.
  void ListarPortasSeriais(vero::rtl::TStringList& AStringList, int32_t UltimaPorta = 64) {
    AcharPortasSeriais(AStringList, UltimaPorta);
  }
  void AcharPortasUSB(vero::rtl::TStringList& AStringList);
  void AcharPortasRAW(vero::rtl::TStringList& AStringList);
  // Only for serial and USB ports; AProtocolo is 0 and ATipo untouched
  // when no device matches.
  void IdentificarDispositivoUSB(uint8_t& ATipo, int32_t& AProtocolo);

  bool EhPortaSerial() const { return DeviceType() == TVozuDeviceType::dtSerial; }
  bool EhPortaTCP() const { return DeviceType() == TVozuDeviceType::dtTCP; }
  bool EhArquivo() const { return DeviceType() == TVozuDeviceType::dtFile; }
  bool EhPortaHook() const { return DeviceType() == TVozuDeviceType::dtHook; }

  // Seconds (at least 1) and milliseconds.
  int32_t TimeOut() const;
  void SetTimeOut(int32_t AValue);
  int32_t TimeOutMilissegundos() const { return fTimeOut; }
  void SetTimeOutMilissegundos(int32_t AValue);

  // ---- published ----
  int32_t Baud() const;
  void SetBaud(int32_t AValue);
  int32_t Data() const;
  void SetData(int32_t AValue);
  TVozuSerialParity Parity() const;
  void SetParity(TVozuSerialParity AValue);
  TVozuSerialStop Stop() const;
  void SetStop(TVozuSerialStop AValue);
  TVozuHandShake HandShake() const;
  void SetHandShake(TVozuHandShake AValue);
  bool SoftFlow() const;
  void SetSoftFlow(bool AValue);
  bool HardFlow() const;
  void SetHardFlow(bool AValue);
  int32_t MaxBandwidth();
  void SetMaxBandwidth(int32_t AValue);
  int32_t SendBytesCount = 0;
  int32_t SendBytesInterval = 0;
  std::string GetNomeDocumento();
  void SetNomeDocumento(const std::string& AValue);
  bool ProcessMessages = true;
  // A free number for the component that owns the device (the non-fiscal
  // printer picks its state file by it).
  int64_t Tag = 0;
  THookSerialStatus OnStatus() const;
  void SetOnStatus(THookSerialStatus AValue);
  TVozuDeviceHookAtivar HookAtivar() const;
  void SetHookAtivar(TVozuDeviceHookAtivar AValue);
  TVozuDeviceHookDesativar HookDesativar() const;
  void SetHookDesativar(TVozuDeviceHookDesativar AValue);
  TVozuDeviceHookEnviaString HookEnviaString() const;
  void SetHookEnviaString(TVozuDeviceHookEnviaString AValue);
  TVozuDeviceHookLeString HookLeString() const;
  void SetHookLeString(TVozuDeviceHookLeString AValue);
  const std::string& ArqLOG() const { return fArqLOG; }
  // Whether GravaLog writes anything: its lines are built only then.
  bool LogLigado() const { return !fArqLOG.empty(); }
  void SetArqLOG(const std::string& AValue);

  // ---- public objects ----
  TSerialPort& Serial();
  TVozuUSBWinDeviceAPI& DeviceWinUSB();
  TVozuDeviceClass& DeviceAtual() const { return Atual(); }
  TVozuDeviceSerial& DeviceSerial() const { return *fDeviceSerial; }
  TVozuDeviceLPT& DeviceLPT() const { return *fDeviceLPT; }
  TVozuDeviceRaw& DeviceRaw() const { return *fDeviceRaw; }
  TVozuDeviceWinUSB& DeviceUSB() const { return *fDeviceWinUSB; }

  // The trace; messages carrying device data name their control bytes.
  void GravaLog(const std::string& AString, bool Traduz = false);

  // Serial settings back to their defaults, byte counters and the
  // positioned-printing line and column back to 0.
  void SetDefaultValues();

  // Positioned printing on a character printer: line feeds, a carriage
  // return and blanks bring the head to (line, column) before the text.
  int32_t LinhaAtual() const { return fLinhaAtual; }
  int32_t ColunaAtual() const { return fColunaAtual; }
  void ImprimirPosicionado(int32_t ALinha, int32_t AColuna, const std::string& ATexto);
  // Form feed; the line count restarts at 0, the column is kept.
  void AvancarPagina();

 private:
  std::string MontarParamsString(bool OnlyException);
  void SetDeviceAtual(TVozuDeviceType AValue);
  static std::optional<TVozuDeviceType> TipoSemSpooler(const std::string& APorta);
  static TVozuDeviceType TipoSeNaoForImpressora(const std::string& APorta);
  bool ImpressoraDoSpooler(const std::string& APorta) const;
  // Settles a type SetPorta left to the spooler.
  void ResolverTipo() const;
  TVozuDeviceClass& Atual() const {
    ResolverTipo();
    return *fDeviceAtual;
  }

  mutable TVozuDeviceClass* fDeviceAtual = nullptr;
  std::unique_ptr<TVozuDeviceClass> fDeviceNenhum;
  std::unique_ptr<TVozuDeviceSerial> fDeviceSerial;
  std::unique_ptr<TVozuDeviceTCP> fDeviceTCP;
  std::unique_ptr<TVozuDeviceLPT> fDeviceLPT;
  std::unique_ptr<TVozuDeviceHook> fDeviceHook;
  std::unique_ptr<TVozuDeviceRaw> fDeviceRaw;
  std::unique_ptr<TVozuDeviceWinUSB> fDeviceWinUSB;
  std::string fPorta;
  std::string fNomeDocumento;
  mutable TVozuDeviceType fDeviceType = TVozuDeviceType::dtNenhum;
  // The port may name a spooler printer, not asked yet.
  mutable bool fTipoPendente = false;
  int32_t fTimeOut = 3000;
  bool fAtivo = false;
  std::string fArqLOG;
  int32_t fLinhaAtual = 0;
  int32_t fColunaAtual = 0;
};

}  // namespace vero::devices
