#include "devices/transport/VozuDeviceSerial.h"

#include <chrono>
#include <thread>

#include "devices/transport/VozuDevice.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::devices {

using vero::rtl::Exception;

namespace {

constexpr const char* cHandShakeNames[] = {"hsNenhum", "hsXON_XOFF", "hsRTS_CTS", "hsDTR_DSR"};
constexpr const char* cParityNames[] = {"pNone", "pOdd", "pEven", "pMark", "pSpace"};
constexpr const char* cStopNames[] = {"s1", "s1eMeio", "s2"};

const char* BoolName(bool b) { return b ? "True" : "False"; }

}  // namespace

const char* HandShakeName(TVozuHandShake AValue) { return cHandShakeNames[static_cast<int>(AValue)]; }
const char* SerialParityName(TVozuSerialParity AValue) { return cParityNames[static_cast<int>(AValue)]; }
const char* SerialStopName(TVozuSerialStop AValue) { return cStopNames[static_cast<int>(AValue)]; }

TVozuDeviceSerial::TVozuDeviceSerial(TVozuDevice* AOwner)
    : TVozuDeviceClass(AOwner), fSerial(std::make_unique<TSerialPort>()) {
  fSerial->RaiseExcept = true;
}

TVozuDeviceSerial::~TVozuDeviceSerial() = default;

int32_t TVozuDeviceSerial::GetMaxBandwidth() { return fSerial->MaxSendBandwidth; }
int32_t TVozuDeviceSerial::GetTimeOutMilissegundos() { return fSerial->DeadlockTimeout; }
void TVozuDeviceSerial::SetMaxBandwidth(int32_t AValue) { fSerial->MaxSendBandwidth = AValue; }
void TVozuDeviceSerial::SetTimeOutMilissegundos(int32_t AValue) { fSerial->DeadlockTimeout = AValue; }

void TVozuDeviceSerial::Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) {
  TVozuDeviceClass::Conectar(APorta, ATimeOutMilissegundos);
  Desconectar(true);
  try {
    fSerial->DeadlockTimeout = ATimeOutMilissegundos;
    fSerial->Connect(fpPorta);
    ConfigurarSerial();
    Limpar();
  } catch (const EBlockStreamError& E) {
    std::string msg = fSerial->LastError() == 2 ? vero::rtl::Format("Porta %s não encontrada", {fpPorta}) : E.Message();
    fSerial->RaiseExcept = false;
    fSerial->CloseSocket();
    fSerial->RaiseExcept = true;
    DoException(Exception(msg));
  } catch (const std::exception& E) {
    DoException(Exception(NomeClasseExcecao(E) + ": " + E.what()));
  }
}

void TVozuDeviceSerial::Desconectar(bool IgnorarErros) {
  TVozuDeviceClass::Desconectar(IgnorarErros);
  fSerial->RaiseExcept = !IgnorarErros;
  try {
    if (fSerial->InstanceActive()) fSerial->CloseSocket();
  } catch (...) {
    fSerial->RaiseExcept = true;
    throw;
  }
  fSerial->RaiseExcept = true;
}

void TVozuDeviceSerial::ConfigurarSerial() {
  if (!fSerial->InstanceActive()) return;
  GravaLog("  ConfigurarSerial");
  fSerial->Config(fBaud, fData, fParity, static_cast<int>(fStop), fSoftFlow, fHardFlow);
  if (fHandShake == TVozuHandShake::hsRTS_CTS) {
    GravaLog("  Serial.RTS");
    fSerial->SetRTS(true);
  } else if (fHandShake == TVozuHandShake::hsDTR_DSR) {
    GravaLog("  Serial.DTR");
    fSerial->SetDTR(true);
  }
}

void TVozuDeviceSerial::SetDefaultValues() {
  fHardFlow = false;
  fSoftFlow = false;
  fHandShake = TVozuHandShake::hsNenhum;
  fParity = 'N';
  fData = 8;
  fBaud = 9600;
  fStop = TVozuSerialStop::s1;
}

void TVozuDeviceSerial::SetBaud(int32_t AValue) {
  if (AValue == fBaud) return;
  GravaLog("SetBaud(" + std::to_string(AValue) + ")");
  if (AValue < 50 || AValue > 4000000)
    DoException(Exception("Valor deve estar na faixa de 50 a 4000000.\nNormalmente os equipamentos Seriais utilizam: 9600"));
  fBaud = AValue;
  ConfigurarSerial();
}

void TVozuDeviceSerial::SetData(int32_t AValue) {
  if (AValue == fData) return;
  GravaLog("SetData(" + std::to_string(AValue) + ")");
  if (AValue < 5 || AValue > 8)
    DoException(Exception("Valor deve estar na faixa de 5 a 8.\nNormalmente os equipamentos Seriais utilizam: 7 ou 8"));
  fData = AValue;
  ConfigurarSerial();
}

TVozuSerialParity TVozuDeviceSerial::Parity() const {
  switch (fParity) {
    case 'O': return TVozuSerialParity::pOdd;
    case 'E': return TVozuSerialParity::pEven;
    case 'M': return TVozuSerialParity::pMark;
    case 'S': return TVozuSerialParity::pSpace;
    default: return TVozuSerialParity::pNone;
  }
}

void TVozuDeviceSerial::SetParity(TVozuSerialParity AValue) {
  if (AValue == Parity()) return;
  GravaLog(std::string("SetParity(") + SerialParityName(AValue) + ")");
  switch (AValue) {
    case TVozuSerialParity::pOdd: fParity = 'O'; break;
    case TVozuSerialParity::pEven: fParity = 'E'; break;
    case TVozuSerialParity::pMark: fParity = 'M'; break;
    case TVozuSerialParity::pSpace: fParity = 'S'; break;
    default: fParity = 'N'; break;
  }
  ConfigurarSerial();
}

void TVozuDeviceSerial::SetStop(TVozuSerialStop AValue) {
  if (AValue == fStop) return;
  GravaLog(std::string("SetStop(") + SerialStopName(AValue) + ")");
  fStop = AValue;
  ConfigurarSerial();
}

void TVozuDeviceSerial::SetHandShake(TVozuHandShake AValue) {
  GravaLog(std::string("SetHandShake(") + HandShakeName(AValue) + ")");
  fHardFlow = AValue == TVozuHandShake::hsRTS_CTS;
  fSoftFlow = AValue == TVozuHandShake::hsXON_XOFF;
  fHandShake = AValue;
  ConfigurarSerial();
}

void TVozuDeviceSerial::SetHardFlow(bool AValue) {
  GravaLog(std::string("SetHardFlow(") + BoolName(AValue) + ")");
  if (AValue)
    fHandShake = TVozuHandShake::hsRTS_CTS;
  else if (fHandShake == TVozuHandShake::hsRTS_CTS)
    fHandShake = TVozuHandShake::hsNenhum;
  fHardFlow = fHandShake == TVozuHandShake::hsRTS_CTS;
  fSoftFlow = fHandShake == TVozuHandShake::hsXON_XOFF;
}

void TVozuDeviceSerial::SetSoftFlow(bool AValue) {
  GravaLog(std::string("SetSoftFlow(") + BoolName(AValue) + ")");
  if (AValue)
    fHandShake = TVozuHandShake::hsXON_XOFF;
  else if (fHandShake == TVozuHandShake::hsXON_XOFF)
    fHandShake = TVozuHandShake::hsNenhum;
  fHardFlow = fHandShake == TVozuHandShake::hsRTS_CTS;
  fSoftFlow = fHandShake == TVozuHandShake::hsXON_XOFF;
}

std::string TVozuDeviceSerial::ParametrosSerial(bool ApenasExcecoes) { return Owner().DeviceToString(ApenasExcecoes); }

void TVozuDeviceSerial::EnviaString(const std::string& AString) {
  GravaLog("  TVozuDeviceSerial.EnviaString");
  size_t pos = 0;
  int falhas = 0;
  while (pos < AString.size() && falhas < 10) {
    int32_t tamanho = Owner().SendBytesCount > 0 ? Owner().SendBytesCount : static_cast<int32_t>(AString.size());
    GravaLog("  BytesToSend:" + std::to_string(tamanho));
    std::string bloco = AString.substr(pos, static_cast<size_t>(tamanho));
    int32_t enviados = fSerial->SendBuffer(bloco.data(), static_cast<int32_t>(bloco.size()));
    if (enviados > 0) {
      falhas = 0;
    } else {
      ++falhas;
      GravaLog("  FailCount:" + std::to_string(falhas));
    }
    if (Owner().SendBytesInterval > 0) {
      GravaLog("  Sleep(" + std::to_string(Owner().SendBytesInterval) + ")");
      std::this_thread::sleep_for(std::chrono::milliseconds(Owner().SendBytesInterval));
    }
    pos += static_cast<size_t>(enviados > 0 ? enviados : 0);
  }
  if (falhas >= 10) DoException(Exception(vero::rtl::Format("Erro ao enviar dados para a porta: %s", {fpPorta})));
}

void TVozuDeviceSerial::EnviaByte(uint8_t AByte) { fSerial->SendByte(AByte); }

std::string TVozuDeviceSerial::LeString(int32_t ATimeOut, int32_t NumBytes, const std::string& Terminador) {
  if (NumBytes > 0) return fSerial->RecvBufferStr(NumBytes, ATimeOut);
  if (!Terminador.empty()) return fSerial->RecvTerminated(ATimeOut, Terminador);
  return fSerial->RecvPacket(ATimeOut);
}

uint8_t TVozuDeviceSerial::LeByte(int32_t ATimeOut) { return fSerial->RecvByte(ATimeOut); }
void TVozuDeviceSerial::Limpar() { fSerial->Purge(); }
void TVozuDeviceSerial::LimparEntrada() { fSerial->PurgeEntrada(); }
int32_t TVozuDeviceSerial::BytesParaLer() { return fSerial->WaitingDataEx(); }

bool TVozuDeviceSerial::EmLinha(int32_t ATimeOutMilissegundos) {
  if (!fSerial->InstanceActive()) return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ATimeOutMilissegundos);
  while (true) {
    bool ok;
    // A port without modem lines (a pseudo-terminal) cannot hold the data
    // back: it is ready whenever it is open.
    if (!fSerial->TemLinhasModem()) return true;
    switch (fHandShake) {
      case TVozuHandShake::hsRTS_CTS: ok = fSerial->CTS(); break;
      case TVozuHandShake::hsDTR_DSR: ok = fSerial->DSR(); break;
      default: ok = true; break;
    }
    if (ok) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void TVozuDeviceSerial::AcharPortasSeriais(vero::rtl::TStringList& AStringList, int32_t UltimaPorta) {
  GravaLog("AcharPortasSeriais(" + std::to_string(UltimaPorta) + ")");
  int achadas = 0;
  for (const std::string& dev : TSerialPort::PortasDoSistema()) {
    if (achadas >= UltimaPorta) break;
    TSerialPort porta;
    porta.RaiseExcept = false;
    porta.Connect(dev);
    int err = porta.LastError();
    porta.CloseSocket();
    // Missing, forbidden or in use: not offered.
    if (err == 2 || err == 5 || err == 13 || err == 16) continue;
    std::string nome = dev;
    if (dev.compare(0, 9, "/dev/ttyS") == 0 && dev.size() > 9 &&
        dev.find_first_not_of("0123456789", 9) == std::string::npos)
      nome = "COM" + std::to_string(std::stoi(dev.substr(9)) + 1);
    AStringList.Add(nome);
    ++achadas;
  }
}

}  // namespace vero::devices
