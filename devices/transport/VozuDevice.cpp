/*
 * Routes the operations of one device to the transport that suits its port name. Setting the port
 * deduces a type, the type selects one of the owned transports, and Ativar connects it; reads,
 * writes and status queries then go to that current transport. A name that only the print spooler
 * could recognise may stay pending until the device is used, so code that needs the real type or
 * transport must settle it first. Serial settings, hooks and the status callback live in their own
 * transports whichever one is current, while the bandwidth limit belongs to the current one. Most
 * operations also write to a trace, which is off while its file name is empty.
 */
#include "devices/transport/VozuDevice.h"

#include <cctype>
#include <optional>
#include <typeinfo>

#include "devices/transport/VozuDeviceLPT.h"
#include "devices/transport/VozuDeviceRaw.h"
#include "devices/transport/VozuDeviceTCP.h"
#include "devices/transport/VozuDeviceWinUSB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::devices {

using vero::rtl::Exception;
using vero::rtl::LowerCase;
using vero::rtl::Trim;
using vero::rtl::UpperCase;

namespace {

// Indexed by the numeric value of TVozuDeviceType, so the order must follow the enumeration.
// Ativar also relies on the two-letter "dt" prefix, which it skips.
constexpr const char* cDeviceTypeNames[] = {"dtNenhum",    "dtFile", "dtSerial", "dtParallel", "dtTCP",
                                            "dtRawPrinter", "dtHook", "dtUSB",    "dtBlueTooth"};

// A text shorter than the prefix compares as different, so no length check is needed: "LP" does
// not start with "LPT".
bool StartsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// The value after a key of the settings text: blanks, one optional "=",
// blanks, then up to the next blank (at most 200 characters after the key).
std::string ValorChave(const std::string& ATexto, const std::string& AChave) {
  // The key is found as plain text at its first occurrence, in the case given. For "BAUD=9600
  // DATA=8" and the key "BAUD", resto is "=9600 DATA=8", i stops at 1 after the "=", fim is 5, and
  // the answer is "9600".
  size_t p = ATexto.find(AChave);
  if (p == std::string::npos) return "";
  std::string resto = ATexto.substr(p + AChave.size(), 200);
  size_t i = 0;
  while (i < resto.size() && resto[i] == ' ') ++i;
  if (i < resto.size() && resto[i] == '=') ++i;
  while (i < resto.size() && resto[i] == ' ') ++i;
  // With nothing but blanks left, i equals the size of resto and substr gives an empty text, the
  // same answer as for a missing key.
  size_t fim = resto.find(' ', i);
  return resto.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
}

}  // namespace

const char* DeviceTypeName(TVozuDeviceType AValue) { return cDeviceTypeNames[static_cast<int>(AValue)]; }

// Each transport receives an owner that is still being built: members declared after the
// transports, such as fPorta and fArqLOG, do not exist yet. A transport's constructor may keep the
// pointer but must not use those members through it.
TVozuDevice::TVozuDevice(vero::rtl::TComponent* AOwner)
    : vero::rtl::TComponent(AOwner),
      fDeviceNenhum(std::make_unique<TVozuDeviceClass>(this)),
      fDeviceSerial(std::make_unique<TVozuDeviceSerial>(this)),
      fDeviceTCP(std::make_unique<TVozuDeviceTCP>(this)),
      fDeviceLPT(std::make_unique<TVozuDeviceLPT>(this)),
      fDeviceHook(std::make_unique<TVozuDeviceHook>(this)),
      fDeviceRaw(std::make_unique<TVozuDeviceRaw>(this)),
      fDeviceWinUSB(std::make_unique<TVozuDeviceWinUSB>(this)) {
  // Non-owning, and never null from here until the destructor, so the forwarding methods use it
  // without a check.
  fDeviceAtual = fDeviceNenhum.get();
  GravaLog("SetDefaultValues");
  fDeviceSerial->SetDefaultValues();
}

TVozuDevice::~TVozuDevice() {
  try {
    GravaLog("Destroy");
  } catch (...) {
    // A trace that can no longer be written must not stop the clean-up.
  }
  // The transports are released here, last created first, and not left to the automatic member
  // clean-up: that would destroy fPorta and fArqLOG before them, and a transport calling back to
  // its owner while closing would find dead strings.
  fDeviceAtual = nullptr;
  fDeviceWinUSB.reset();
  fDeviceRaw.reset();
  fDeviceHook.reset();
  fDeviceLPT.reset();
  fDeviceTCP.reset();
  fDeviceSerial.reset();
  fDeviceNenhum.reset();
}

void TVozuDevice::GravaLog(const std::string& AString, bool Traduz) {
  // An empty file name is the trace's off switch, and callers may call without checking it.
  if (fArqLOG.empty()) return;
  std::string linha = "-- " + vero::rtl::FormatDateTime("dd/mm hh:nn:ss:zzz", vero::rtl::Now()) + " " +
                      (Traduz ? vero::foundation::TranslateUnprintable(AString) : AString);
  vero::foundation::AnexarLinhaLog(fArqLOG, linha, false);
}

void TVozuDevice::SetArqLOG(const std::string& AValue) {
  fArqLOG = AValue;
  // The USB layer keeps a log file name of its own, so both must change together.
  fDeviceWinUSB->WinUSB().LogFile = AValue;
}

// ---- port and type ----

TVozuDeviceType TVozuDevice::DeduzirTipoPorta(const std::string& APorta) {
  // Three steps, cheapest first: the form of the name, then the spooler's printers, then a guess
  // from its slashes. Only the trace is touched; the device keeps its type. "/tmp/out" has no
  // known form, so it is a file only if the spooler has no printer of that name.
  const std::optional<TVozuDeviceType> pelaForma = TipoSemSpooler(APorta);
  TVozuDeviceType t;
  if (pelaForma)
    t = *pelaForma;
  else if (ImpressoraDoSpooler(APorta))
    t = TVozuDeviceType::dtRawPrinter;
  else
    t = TipoSeNaoForImpressora(APorta);
  GravaLog("DeduzirTipoPorta(" + APorta + ")");
  GravaLog(std::string("  ") + DeviceTypeName(t));
  return t;
}

// The port grammar up to the spooler; nothing for a name only the spooler
// can place.
std::optional<TVozuDeviceType> TVozuDevice::TipoSemSpooler(const std::string& APorta) {
  // The Windows-style prefixes match in any case, while the /dev names below are compared as
  // written, since Linux paths are case-sensitive.
  const std::string u = UpperCase(APorta);
  TVozuDeviceType t;
  // The first match wins, so the order is part of the grammar: "RAW:A.TXT" is a raw printer
  // because "RAW:" comes before the ending, and "COM1.TXT" is a file because the ending comes
  // before "COM". A printer called "USB Kitchen" is taken for a USB port without asking the
  // spooler; "RAW:USB Kitchen" names it as a printer.
  if (APorta == "*")
    t = TVozuDeviceType::dtRawPrinter;
  else if (APorta.empty())
    t = TVozuDeviceType::dtNenhum;
  else if (StartsWith(u, "NULL"))
    t = TVozuDeviceType::dtNenhum;
  else if (StartsWith(u, "TCP:"))
    t = TVozuDeviceType::dtTCP;
  else if (StartsWith(u, "RAW:"))
    t = TVozuDeviceType::dtRawPrinter;
  else if (StartsWith(u, "BTH:"))
    t = TVozuDeviceType::dtBlueTooth;
  else if (u.size() >= 4 && u.compare(u.size() - 4, 4, ".TXT") == 0)
    t = TVozuDeviceType::dtFile;
  else if (StartsWith(u, "FILE:"))
    t = TVozuDeviceType::dtFile;
  else if (StartsWith(u, "LPT"))
    t = TVozuDeviceType::dtParallel;
  else if (StartsWith(u, "COM"))
    t = TVozuDeviceType::dtSerial;
  else if (StartsWith(APorta, "\\\\.\\"))
    t = TVozuDeviceType::dtSerial;
  else if (StartsWith(u, "DLL"))
    t = TVozuDeviceType::dtHook;
  else if (StartsWith(u, "USB"))
    t = TVozuDeviceType::dtUSB;
  else if (StartsWith(LowerCase(APorta.substr(0, 7)), "\\\\?\\usb"))
    t = TVozuDeviceType::dtUSB;
  // The Linux device names.
  else if (StartsWith(APorta, "/dev/tty") || StartsWith(APorta, "/dev/pts/") || StartsWith(APorta, "/dev/rfcomm"))
    t = TVozuDeviceType::dtSerial;
  else if (StartsWith(APorta, "/dev/lp") || StartsWith(APorta, "/dev/usb/lp"))
    t = TVozuDeviceType::dtParallel;
  else
    return std::nullopt;
  return t;
}

bool TVozuDevice::ImpressoraDoSpooler(const std::string& APorta) const {
  return fDeviceRaw->IndiceImpressora(APorta) >= 0;
}

TVozuDeviceType TVozuDevice::TipoSeNaoForImpressora(const std::string& APorta) {
  // A backslash anywhere or a leading slash reads as a path, so "\\server\share" is a file. Any
  // other name is no device at all, the one answer that lets SetPorta postpone the spooler.
  if (APorta.find('\\') != std::string::npos || StartsWith(APorta, "/")) return TVozuDeviceType::dtFile;
  return TVozuDeviceType::dtNenhum;
}

void TVozuDevice::SetPorta(const std::string& AValue) {
  if (AValue == fPorta) return;
  GravaLog("SetPorta(" + AValue + ")");
  if (fAtivo) fDeviceNenhum->DoException(Exception("Não é possível mudar a Porta com o Dispositivo Ativo"));
  std::string p = Trim(AValue);
  std::string u = UpperCase(p);
  // "com1" is kept as "COM1". Other ports keep their case, because file paths and printer names
  // may depend on it.
  if (StartsWith(u, "LPT") || StartsWith(u, "COM")) p = u;
  fPorta = p;
  // A question left open by the previous port no longer matters.
  fTipoPendente = false;
  // Asking the spooler loads the print stack and reaches its server: a
  // name that is no printer unless the spooler says so ("Procurar", "Sem
  // Leitor") waits until the device is used. With the trace on, its lines
  // are written now, as always.
  if (!LogLigado() && !TipoSemSpooler(fPorta) && TipoSeNaoForImpressora(fPorta) == TVozuDeviceType::dtNenhum) {
    // Until ResolverTipo runs, the device looks like one without a transport; fDeviceType and
    // fDeviceAtual are set together so that they agree.
    fTipoPendente = true;
    fDeviceType = TVozuDeviceType::dtNenhum;
    fDeviceAtual = fDeviceNenhum.get();
    return;
  }
  SetDeviceType(DeduzirTipoPorta(fPorta));
}

void TVozuDevice::ResolverTipo() const {
  // Const, so that plain getters such as DeviceType() can call it; the three members it changes
  // are mutable for that reason.
  if (!fTipoPendente) return;
  // Cleared before the spooler is asked, so a pending port is settled once and not asked about at
  // every use. If it is no printer, the type simply stays dtNenhum.
  fTipoPendente = false;
  // The trace was off when the port was set, so the deduction writes no
  // lines, as it would not have then; the transports left to choose from
  // (raw and none) keep no time-out or bandwidth of their own.
  if (!ImpressoraDoSpooler(fPorta)) return;
  fDeviceType = TVozuDeviceType::dtRawPrinter;
  fDeviceAtual = fDeviceRaw.get();
}

void TVozuDevice::SetDeviceType(TVozuDeviceType AValue) {
  // The comparison below needs the settled type: a pending port still shows dtNenhum, although it
  // may turn out to be a raw printer.
  ResolverTipo();
  if (AValue == fDeviceType) return;
  GravaLog(std::string("SetDeviceType(") + DeviceTypeName(AValue) + ")");
  TVozuDeviceType d = DeduzirTipoPorta(fPorta);
  bool ok = true;
  switch (AValue) {
    case TVozuDeviceType::dtTCP:
    case TVozuDeviceType::dtRawPrinter:
    case TVozuDeviceType::dtHook:
    case TVozuDeviceType::dtUSB:
    case TVozuDeviceType::dtBlueTooth:
      // These types need a port of exactly their kind: dtTCP is refused for "COM1".
      ok = d == AValue;
      break;
    case TVozuDeviceType::dtFile:
    case TVozuDeviceType::dtSerial:
      // File and serial may stand in for each other, so "COM1" can be driven as dtFile, through
      // the parallel transport. The types left to the default branch, dtParallel and dtNenhum, are
      // accepted with any port.
      ok = d == TVozuDeviceType::dtFile || d == TVozuDeviceType::dtSerial;
      break;
    default:
      break;
  }
  if (!ok) fDeviceNenhum->DoException(Exception("Tipo de dispositivo informado não condiz com o valor da Porta"));
  fDeviceType = AValue;
  SetDeviceAtual(AValue);
}

void TVozuDevice::SetDeviceAtual(TVozuDeviceType AValue) {
  // Files and parallel ports share one transport. dtBlueTooth has none and falls to the default
  // with dtNenhum, which is why Ativar must refuse it by name.
  switch (AValue) {
    case TVozuDeviceType::dtFile:
    case TVozuDeviceType::dtParallel: fDeviceAtual = fDeviceLPT.get(); break;
    case TVozuDeviceType::dtSerial: fDeviceAtual = fDeviceSerial.get(); break;
    case TVozuDeviceType::dtTCP: fDeviceAtual = fDeviceTCP.get(); break;
    case TVozuDeviceType::dtRawPrinter: fDeviceAtual = fDeviceRaw.get(); break;
    case TVozuDeviceType::dtHook: fDeviceAtual = fDeviceHook.get(); break;
    case TVozuDeviceType::dtUSB: fDeviceAtual = fDeviceWinUSB.get(); break;
    default: fDeviceAtual = fDeviceNenhum.get(); break;
  }
}

void TVozuDevice::Ativar() {
  if (fAtivo) return;
  ResolverTipo();
  // Adding 2 skips the "dt" of the type name, so dtSerial is written as "Serial".
  GravaLog(std::string("Ativar - Porta ") + (DeviceTypeName(fDeviceType) + 2) + ": " + fPorta);
  // Type dtNenhum is valid only when asked for by a port starting with "NULL"; for any other name
  // it means that nothing recognised the port.
  if (fPorta.empty() || (fDeviceType == TVozuDeviceType::dtNenhum && !StartsWith(UpperCase(fPorta), "NULL")))
    fDeviceNenhum->DoException(Exception("Porta não definida"));
  // There is no Bluetooth transport: refusing the port beats swallowing
  // every write as if the equipment had taken it.
  if (fDeviceType == TVozuDeviceType::dtBlueTooth)
    fDeviceNenhum->DoException(
        Exception(vero::rtl::Format("Porta Bluetooth não suportada: %s. Use a porta serial do dispositivo pareado (/dev/rfcomm0…)", {fPorta})));
  // The time-out goes along here because the setters reach only the transport that was current
  // when they were called.
  fDeviceAtual->Conectar(fPorta, fTimeOut);
  // Set only after Conectar returns: a connection that throws leaves the device inactive, and
  // Ativar can be tried again.
  fAtivo = true;
}

void TVozuDevice::Desativar() {
  if (!fAtivo) return;
  GravaLog("Desativar");
  // An error while disconnecting is dropped so that the device still becomes inactive; otherwise
  // SetPorta would go on refusing a new port.
  try {
    fDeviceAtual->Desconectar(true);
  } catch (...) {
  }
  fAtivo = false;
}

// ---- time-outs ----

int32_t TVozuDevice::TimeOut() const {
  // Whole seconds, rounded down but at least 1: 2500 ms reads as 2 and 500 ms as 1.
  // TimeOutMilissegundos() gives the exact value.
  int32_t s = fTimeOut / 1000;
  return s < 1 ? 1 : s;
}

void TVozuDevice::SetTimeOut(int32_t AValue) {
  // Seconds in, milliseconds kept: 3 becomes 3000, and 0 or less becomes 1000.
  int32_t ms = (AValue < 1 ? 1 : AValue) * 1000;
  if (ms == fTimeOut) return;
  GravaLog("SetTimeOut(" + std::to_string(AValue) + ")");
  fTimeOut = ms;
  fDeviceAtual->SetTimeOutMilissegundos(ms);
}

void TVozuDevice::SetTimeOutMilissegundos(int32_t AValue) {
  // Unlike SetTimeOut, this keeps the value as given, with no lower limit.
  if (AValue == fTimeOut) return;
  GravaLog("SetTimeOutMilissegundos(" + std::to_string(AValue) + ")");
  fTimeOut = AValue;
  fDeviceAtual->SetTimeOutMilissegundos(AValue);
}

// ---- I/O ----

void TVozuDevice::EnviaString(const std::string& AString) {
  // The trace is checked first so that a large print job is not copied into a message nobody
  // writes.
  if (LogLigado()) GravaLog("EnviaString" + AString + ")", true);
  Atual().EnviaString(AString);
}

std::string TVozuDevice::LeString(int32_t ATimeOut, int32_t NumBytes, const std::string& Terminador) {
  // In milliseconds; anything below 1 means the device's own time-out. LeByte follows the same
  // rule.
  int32_t t = ATimeOut < 1 ? fTimeOut : ATimeOut;
  // Translated, because the terminator and the answer may hold control bytes that would break up
  // the trace's lines.
  GravaLog("LeString(" + std::to_string(t) + ", " + std::to_string(NumBytes) + ", " + Terminador + ")", true);
  std::string r = Atual().LeString(t, NumBytes, Terminador);
  GravaLog("  " + r, true);
  return r;
}

uint8_t TVozuDevice::LeByte(int32_t ATimeOut) {
  int32_t t = ATimeOut < 1 ? fTimeOut : ATimeOut;
  GravaLog("LeByte(" + std::to_string(t) + ")");
  uint8_t b = Atual().LeByte(t);
  GravaLog("  " + std::to_string(b));
  return b;
}

void TVozuDevice::Limpar() {
  GravaLog("Limpar");
  Atual().Limpar();
}

void TVozuDevice::LimparEntrada() {
  GravaLog("LimparEntrada");
  Atual().LimparEntrada();
}

int32_t TVozuDevice::BytesParaLer() {
  int32_t n = Atual().BytesParaLer();
  GravaLog("BytesParaLer: " + std::to_string(n));
  return n;
}

// The port, the type, the time-out and the bandwidth limit stay as they are.
void TVozuDevice::SetDefaultValues() {
  GravaLog("SetDefaultValues");
  fDeviceSerial->SetDefaultValues();
  SendBytesCount = 0;
  SendBytesInterval = 0;
  fLinhaAtual = 0;
  fColunaAtual = 0;
}

void TVozuDevice::ImprimirPosicionado(int32_t ALinha, int32_t AColuna, const std::string& ATexto) {
  // Lines and columns count from 0. An empty text returns before the head moves, so it cannot be
  // used for positioning alone.
  if (ATexto.empty() || ALinha < 0 || AColuna < 0) return;
  if (fLinhaAtual > ALinha) AvancarPagina();
  std::string prefixo;
  if (fLinhaAtual < ALinha) {
    prefixo.append(static_cast<size_t>(ALinha - fLinhaAtual), '\x0A');
    fLinhaAtual = ALinha;
  }
  if (fColunaAtual > AColuna) {
    prefixo += '\x0D';
    fColunaAtual = 0;
  }
  if (fColunaAtual < AColuna) {
    prefixo.append(static_cast<size_t>(AColuna - fColunaAtual), ' ');
    fColunaAtual = AColuna;
  }
  EnviaString(prefixo + ATexto);
  // Each byte counts as one column: "ABC" printed at column 5 leaves the head at 8. The count
  // holds for texts of one-byte characters without line breaks or other control codes.
  fColunaAtual += static_cast<int32_t>(ATexto.size());
}

void TVozuDevice::AvancarPagina() {
  EnviaString("\x0C");
  fLinhaAtual = 0;
}

bool TVozuDevice::EmLinha(int32_t ATimeOut) {
  GravaLog("EmLinha(" + std::to_string(ATimeOut) + ")");
  // Seconds here, unlike the milliseconds of LeString and LeByte: 3 is passed on as 3000, and 0 or
  // less as 1000.
  bool r = Atual().EmLinha((ATimeOut < 1 ? 1 : ATimeOut) * 1000);
  GravaLog(std::string("  ") + (r ? "True" : "False"));
  return r;
}

// ---- settings text ----

std::string TVozuDevice::DeviceToString(bool OnlyException) {
  std::string s = MontarParamsString(OnlyException);
  GravaLog("  DeviceToString: " + s);
  return s;
}

std::string TVozuDevice::MontarParamsString(bool OnlyException) {
  std::string s;
  const TVozuDeviceSerial& ser = *fDeviceSerial;
  // With OnlyException, only values that differ from the defaults are written; 115200 baud with
  // everything else at its default gives "BAUD=115200". The defaults tested here must equal those
  // of the serial transport's SetDefaultValues, because SetParamsString starts from them and a key
  // left out means the default.
  if (!OnlyException || ser.Baud() != 9600) s += " BAUD=" + std::to_string(ser.Baud());
  if (!OnlyException || ser.Data() != 8) s += " DATA=" + std::to_string(ser.Data());
  if (!OnlyException || ser.ParityLetra() != 'N') s += std::string(" PARITY=") + ser.ParityLetra();
  if (!OnlyException || ser.Stop() != TVozuSerialStop::s1) {
    const char* stop = ser.Stop() == TVozuSerialStop::s1eMeio ? "1,5" : ser.Stop() == TVozuSerialStop::s2 ? "2" : "1";
    s += std::string(" STOP=") + stop;
  }
  if (!OnlyException || ser.HandShake() != TVozuHandShake::hsNenhum) {
    const char* hs = "";
    switch (ser.HandShake()) {
      case TVozuHandShake::hsXON_XOFF: hs = "XON/XOFF"; break;
      case TVozuHandShake::hsRTS_CTS: hs = "RTS/CTS"; break;
      case TVozuHandShake::hsDTR_DSR: hs = "DTR/DSR"; break;
      default: break;
    }
    s += std::string(" HANDSHAKE=") + hs;
  }
  // The two flow flags are bare words, written only when on, whatever OnlyException says;
  // SetParamsString reads their absence as off.
  if (ser.HardFlow()) s += " HARDFLOW";
  if (ser.SoftFlow()) s += " SOFTFLOW";
  // Read from fDeviceAtual directly, so building the text never makes a pending port ask the
  // spooler.
  int32_t mb = fDeviceAtual->GetMaxBandwidth();
  if (!OnlyException || mb > 0) s += " MAXBANDWIDTH=" + std::to_string(mb);
  if (!OnlyException || SendBytesCount > 0) s += " SENDBYTESCOUNT=" + std::to_string(SendBytesCount);
  if (!OnlyException || SendBytesInterval > 0) s += " SENDBYTESINTERVAL=" + std::to_string(SendBytesInterval);
  s = Trim(s);
  GravaLog("  DeviceToString: " + s);
  return s;
}

void TVozuDevice::SetParamsString(const std::string& AValue) {
  GravaLog("SetParamsString(" + AValue + ")");
  // Serial settings missing from the text go back to their defaults. The bandwidth limit and the
  // two byte counters are not reset and keep their value when their key is missing.
  fDeviceSerial->SetDefaultValues();
  // Upper case throughout, so keys and values may be written in any case.
  const std::string s = UpperCase(Trim(AValue));
  int n;
  // A missing key gives an empty text, which does not convert, so the setter is skipped.
  if (vero::rtl::TryStrToInt(ValorChave(s, "BAUD"), n)) SetBaud(n);
  if (vero::rtl::TryStrToInt(ValorChave(s, "DATA"), n)) SetData(n);
  std::string v = ValorChave(s, "PARITY");
  if (!v.empty()) {
    // Only the first letter counts, so "E" and "EVEN" are the same; an unknown letter leaves the
    // default.
    switch (v[0]) {
      case 'E': SetParity(TVozuSerialParity::pEven); break;
      case 'M': SetParity(TVozuSerialParity::pMark); break;
      case 'N': SetParity(TVozuSerialParity::pNone); break;
      case 'O': SetParity(TVozuSerialParity::pOdd); break;
      case 'S': SetParity(TVozuSerialParity::pSpace); break;
      default: break;
    }
  }
  // One and a half stop bits use a comma, as MontarParamsString writes them; any other spelling
  // leaves the default.
  v = ValorChave(s, "STOP");
  if (v == "1")
    SetStop(TVozuSerialStop::s1);
  else if (v == "1,5")
    SetStop(TVozuSerialStop::s1eMeio);
  else if (v == "2")
    SetStop(TVozuSerialStop::s2);
  // Found anywhere in the text, the word switches the flag on; a value after it is not read.
  SetHardFlow(s.find("HARDFLOW") != std::string::npos);
  SetSoftFlow(s.find("SOFTFLOW") != std::string::npos);
  // With no handshake the full text holds "HANDSHAKE= MAXBANDWIDTH=0". ValorChave skips the blank
  // and answers "MAXBANDWIDTH=0", which matches no name, so the default stands.
  v = ValorChave(s, "HANDSHAKE");
  if (v == "XON/XOFF")
    SetHandShake(TVozuHandShake::hsXON_XOFF);
  else if (v == "DTR/DSR")
    SetHandShake(TVozuHandShake::hsDTR_DSR);
  else if (v == "RTS/CTS")
    SetHandShake(TVozuHandShake::hsRTS_CTS);
  if (vero::rtl::TryStrToInt(ValorChave(s, "MAXBANDWIDTH"), n)) SetMaxBandwidth(n);
  if (vero::rtl::TryStrToInt(ValorChave(s, "SENDBYTESCOUNT"), n)) SendBytesCount = n;
  if (vero::rtl::TryStrToInt(ValorChave(s, "SENDBYTESINTERVAL"), n)) SendBytesInterval = n;
}

// ---- serial settings, kept by the serial transport ----

int32_t TVozuDevice::Baud() const { return fDeviceSerial->Baud(); }
// Stored in the serial transport even while another one is current, so settings may come before
// the port.
void TVozuDevice::SetBaud(int32_t AValue) { fDeviceSerial->SetBaud(AValue); }
int32_t TVozuDevice::Data() const { return fDeviceSerial->Data(); }
void TVozuDevice::SetData(int32_t AValue) { fDeviceSerial->SetData(AValue); }
TVozuSerialParity TVozuDevice::Parity() const { return fDeviceSerial->Parity(); }
void TVozuDevice::SetParity(TVozuSerialParity AValue) { fDeviceSerial->SetParity(AValue); }
TVozuSerialStop TVozuDevice::Stop() const { return fDeviceSerial->Stop(); }
void TVozuDevice::SetStop(TVozuSerialStop AValue) { fDeviceSerial->SetStop(AValue); }
TVozuHandShake TVozuDevice::HandShake() const { return fDeviceSerial->HandShake(); }
void TVozuDevice::SetHandShake(TVozuHandShake AValue) { fDeviceSerial->SetHandShake(AValue); }
bool TVozuDevice::SoftFlow() const { return fDeviceSerial->SoftFlow(); }
void TVozuDevice::SetSoftFlow(bool AValue) { fDeviceSerial->SetSoftFlow(AValue); }
bool TVozuDevice::HardFlow() const { return fDeviceSerial->HardFlow(); }
void TVozuDevice::SetHardFlow(bool AValue) { fDeviceSerial->SetHardFlow(AValue); }

int32_t TVozuDevice::MaxBandwidth() { return fDeviceAtual->GetMaxBandwidth(); }
// Reaches the current transport only, so set the port first: a limit given before the port changes
// type stays with the earlier transport.
void TVozuDevice::SetMaxBandwidth(int32_t AValue) {
  GravaLog("SetMaxBandwidth(" + std::to_string(AValue) + ")");
  fDeviceAtual->SetMaxBandwidth(AValue);
}

THookSerialStatus TVozuDevice::OnStatus() const { return fDeviceSerial->Serial().OnStatus; }
void TVozuDevice::SetOnStatus(THookSerialStatus AValue) { fDeviceSerial->Serial().OnStatus = std::move(AValue); }

TVozuDeviceHookAtivar TVozuDevice::HookAtivar() const { return fDeviceHook->HookAtivar; }
// Hooks are kept by the hook transport and may be set before a "DLL" port is chosen. The getters
// answer copies, so changing one has no effect until it is set again.
void TVozuDevice::SetHookAtivar(TVozuDeviceHookAtivar AValue) { fDeviceHook->HookAtivar = std::move(AValue); }
TVozuDeviceHookDesativar TVozuDevice::HookDesativar() const { return fDeviceHook->HookDesativar; }
void TVozuDevice::SetHookDesativar(TVozuDeviceHookDesativar AValue) { fDeviceHook->HookDesativar = std::move(AValue); }
TVozuDeviceHookEnviaString TVozuDevice::HookEnviaString() const { return fDeviceHook->HookEnviaString; }
void TVozuDevice::SetHookEnviaString(TVozuDeviceHookEnviaString AValue) {
  fDeviceHook->HookEnviaString = std::move(AValue);
}
TVozuDeviceHookLeString TVozuDevice::HookLeString() const { return fDeviceHook->HookLeString; }
void TVozuDevice::SetHookLeString(TVozuDeviceHookLeString AValue) { fDeviceHook->HookLeString = std::move(AValue); }

std::string TVozuDevice::GetNomeDocumento() {
  // The default is filled in at the first reading, so a blank name set later also turns into
  // "TVozuDevice".
  if (fNomeDocumento.empty()) fNomeDocumento = "TVozuDevice";
  return fNomeDocumento;
}

void TVozuDevice::SetNomeDocumento(const std::string& AValue) {
  GravaLog("SetNomeDocumento(" + AValue + ")");
  fNomeDocumento = Trim(AValue);
}

// These references point into transports the device owns and must not outlive it.
TSerialPort& TVozuDevice::Serial() { return fDeviceSerial->Serial(); }
TVozuUSBWinDeviceAPI& TVozuDevice::DeviceWinUSB() { return fDeviceWinUSB->WinUSB(); }

// ---- port lists ----

void TVozuDevice::AcharPortasSeriais(vero::rtl::TStringList& AStringList, int32_t UltimaPorta) {
  fDeviceSerial->AcharPortasSeriais(AStringList, UltimaPorta);
}
// The port lists can be asked for whatever the current port is, since each goes straight to the
// transport that knows its kind.
void TVozuDevice::AcharPortasUSB(vero::rtl::TStringList& AStringList) { fDeviceWinUSB->AcharPortasUSB(AStringList); }
void TVozuDevice::AcharPortasRAW(vero::rtl::TStringList& AStringList) { fDeviceRaw->AcharPortasRAW(AStringList); }

void TVozuDevice::IdentificarDispositivoUSB(uint8_t& ATipo, int32_t& AProtocolo) {
  AProtocolo = 0;
  // The type is read without settling a pending port: that could only become a raw printer, which
  // is refused here as well.
  if (fDeviceType != TVozuDeviceType::dtSerial && fDeviceType != TVozuDeviceType::dtUSB) return;
  fDeviceWinUSB->IdentificarDispositivoUSB(fPorta, ATipo, AProtocolo);
}

void TVozuDevice::Assign(const vero::rtl::TComponent* Source) {
  // The cast gives null both for another class and for a null Source; the message tells them
  // apart, writing "nil" for the latter.
  const auto* src = dynamic_cast<const TVozuDevice*>(Source);
  if (src == nullptr)
    throw vero::rtl::EConvertError(std::string("Não é possível atribuir ") +
                                   (Source ? NomeClasse(typeid(*Source)) : std::string("nil")) + " a TVozuDevice");
  SetBaud(src->Baud());
  SetData(src->Data());
  SetParity(src->Parity());
  SetStop(src->Stop());
  // Taken from the source's current transport and given to this device's current one, even when
  // the two are of different kinds.
  SetMaxBandwidth(src->fDeviceAtual->GetMaxBandwidth());
  SendBytesCount = src->SendBytesCount;
  SendBytesInterval = src->SendBytesInterval;
  SetHandShake(src->HandShake());
  SetSoftFlow(src->SoftFlow());
  SetHardFlow(src->HardFlow());
  ProcessMessages = src->ProcessMessages;
  SetOnStatus(src->OnStatus());
  SetHookEnviaString(src->HookEnviaString());
  SetHookLeString(src->HookLeString());
  SetHookAtivar(src->HookAtivar());
  SetHookDesativar(src->HookDesativar());
}

}  // namespace vero::devices
