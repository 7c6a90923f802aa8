/*
 * Holds the line settings (speed, data bits, parity, stop bits, handshake and two flow flags) next
 * to the port object that does the input and output. The getters written inline answer from the
 * private fields without touching the port, while changes go through the setters. Connecting,
 * sending and reading are overrides of TVozuDeviceClass, so a caller can use them without knowing
 * which transport it has.
 */
#pragma once
// The serial transport: COM ports and /dev/tty* devices through the serial
// port object, and the keeper of the device's serial settings whatever
// transport is current.

#include <cstdint>
#include <memory>
#include <string>

#include "devices/transport/SerialPort.h"
#include "devices/transport/VozuDeviceClass.h"
#include "foundation/runtime/StringList.h"

namespace vero::devices {

// Scoped and stored in one byte: a value needs its type name in front and does not convert to a
// number by itself.
enum class TVozuHandShake : uint8_t { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };
enum class TVozuSerialParity : uint8_t { pNone, pOdd, pEven, pMark, pSpace };
enum class TVozuSerialStop : uint8_t { s1, s1eMeio, s2 };

const char* HandShakeName(TVozuHandShake AValue);
const char* SerialParityName(TVozuSerialParity AValue);
const char* SerialStopName(TVozuSerialStop AValue);

class TVozuDeviceSerial : public TVozuDeviceClass {
 public:
  explicit TVozuDeviceSerial(TVozuDevice* AOwner);
  ~TVozuDeviceSerial() override;
  const char* ClassName() const override { return "TVozuDeviceSerial"; }

  int32_t GetMaxBandwidth() override;
  int32_t GetTimeOutMilissegundos() override;
  void SetMaxBandwidth(int32_t AValue) override;
  void SetTimeOutMilissegundos(int32_t AValue) override;
  void Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) override;
  void Desconectar(bool IgnorarErros = true) override;
  bool EmLinha(int32_t ATimeOutMilissegundos) override;
  int32_t BytesParaLer() override;
  void EnviaString(const std::string& AString) override;
  void EnviaByte(uint8_t AByte) override;
  std::string LeString(int32_t ATimeOut = 0, int32_t NumBytes = 0, const std::string& Terminador = "") override;
  uint8_t LeByte(int32_t ATimeOut = 0) override;
  void Limpar() override;
  void LimparEntrada() override;

  void SetDefaultValues();
  void ConfigurarSerial();
  std::string ParametrosSerial(bool ApenasExcecoes = true);
  void AcharPortasSeriais(vero::rtl::TStringList& AStringList, int32_t UltimaPorta = 64);

  int32_t Baud() const { return fBaud; }
  void SetBaud(int32_t AValue);
  int32_t Data() const { return fData; }
  void SetData(int32_t AValue);
  // Not inline like its neighbours: parity is stored as a letter, so the enum value has to be
  // worked out from fParity.
  TVozuSerialParity Parity() const;
  void SetParity(TVozuSerialParity AValue);
  // Gives the stored letter itself; Parity() is the enum view of the same field.
  char ParityLetra() const { return fParity; }
  TVozuSerialStop Stop() const { return fStop; }
  void SetStop(TVozuSerialStop AValue);
  TVozuHandShake HandShake() const { return fHandShake; }
  void SetHandShake(TVozuHandShake AValue);
  bool HardFlow() const { return fHardFlow; }
  void SetHardFlow(bool AValue);
  bool SoftFlow() const { return fSoftFlow; }
  void SetSoftFlow(bool AValue);

  // The reference is to an object this class owns, so it must not be kept after the transport is
  // destroyed.
  TSerialPort& Serial() { return *fSerial; }

 private:
  // Sole owner of the port object; Serial() dereferences it without a check, so it must stay
  // non-null.
  std::unique_ptr<TSerialPort> fSerial;
  bool fHardFlow = false;
  bool fSoftFlow = false;
  // Kept apart from the two flow flags above, so the three fields have to be changed with each
  // other in mind.
  TVozuHandShake fHandShake = TVozuHandShake::hsNenhum;
  // With the three fields below, a new object starts at 9600 baud, 8 data bits, parity 'N' and
  // stop value s1.
  char fParity = 'N';
  int32_t fData = 8;
  int32_t fBaud = 9600;
  TVozuSerialStop fStop = TVozuSerialStop::s1;
};

}  // namespace vero::devices
