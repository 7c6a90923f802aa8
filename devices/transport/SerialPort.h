#pragma once
// A serial port over POSIX termios: any baud rate (termios2 where the
// standard table has no constant), mark and space parity through CMSPAR,
// RTS/CTS and XON/XOFF flow, and the modem lines behind an interface that
// tests replace (pseudo-terminals have none).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devices/transport/BlockStream.h"

namespace vero::devices {

// The modem lines of an open port.
class IModemLines {
 public:
  virtual ~IModemLines() = default;
  virtual bool CTS(int AHandle) = 0;
  virtual bool DSR(int AHandle) = 0;
  virtual void SetRTS(int AHandle, bool AValue) = 0;
  virtual void SetDTR(int AHandle, bool AValue) = 0;
  // False when the port has no modem lines to read (a pseudo-terminal):
  // its handshake lines then say nothing about the far end.
  virtual bool TemLinhas(int AHandle) {
    (void)AHandle;
    return true;
  }
};

// The real lines, through TIOCMGET / TIOCMBIS / TIOCMBIC.
class TModemLinesIoctl : public IModemLines {
 public:
  bool CTS(int AHandle) override;
  bool DSR(int AHandle) override;
  void SetRTS(int AHandle, bool AValue) override;
  void SetDTR(int AHandle, bool AValue) override;
  bool TemLinhas(int AHandle) override;
};

// Reasons handed to the status hook.
enum class THookSerialReason { HR_SerialClose, HR_Connect, HR_CanRead, HR_CanWrite, HR_ReadCount, HR_WriteCount, HR_Wait };
using THookSerialStatus = std::function<void(void* Sender, THookSerialReason Reason, const std::string& Value)>;

class TSerialPort : public TBlockStream {
 public:
  TSerialPort();
  ~TSerialPort() override;

  // Opens the port by name: "COM1" … are /dev/ttyS0 …, any other name is
  // a device path. A missing port fails with LastError ENOENT (2), one in
  // use with EBUSY, one not allowed with EACCES.
  void Connect(const std::string& APorta);
  // Data bits 5..8; parity N, O, E, M or S; stop 0 (1 bit), 1 (1.5, taken
  // as 2 bits, the nearest the line driver knows) or 2.
  void Config(int32_t ABaud, int32_t ABits, char AParity, int AStop, bool ASoftFlow, bool AHardFlow);
  void CloseSocket() override;
  void Purge() override;
  // Drops what was received, but not what is still on its way out (a
  // reply byte just written, which a whole purge would lose).
  void PurgeEntrada();

  bool CTS();
  bool DSR();
  void SetRTS(bool AValue);
  void SetDTR(bool AValue);
  // Whether the open port has modem lines at all.
  bool TemLinhasModem();

  // The lines used from now on; null restores the real ones.
  void SetModemLines(std::shared_ptr<IModemLines> ALines);
  const std::string& Device() const { return fDevice; }

  THookSerialStatus OnStatus;

  // The device path of a port name ("COM3" → "/dev/ttyS2").
  static std::string NomeDispositivo(const std::string& APorta);
  // Serial ports the system knows, from /sys/class/tty: those with a
  // driver behind them, as /dev paths.
  static std::vector<std::string> PortasDoSistema();

 protected:
  int32_t PendingInSystem() override;
  void DiscardSystemInput() override;

 private:
  void DoStatus(THookSerialReason AReason, const std::string& AValue);
  std::shared_ptr<IModemLines> fLines;
  std::string fDevice;
};

}  // namespace vero::devices
