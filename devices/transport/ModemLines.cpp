// The real modem lines, kept apart from the termios2 code of the serial
// port (the kernel's termios headers and the C library's do not mix).

#include <sys/ioctl.h>
#include <termios.h>

#include "devices/transport/SerialPort.h"

namespace vero::devices {

namespace {

bool LineOn(int handle, int line) {
  int status = 0;
  if (::ioctl(handle, TIOCMGET, &status) != 0) return false;
  return (status & line) != 0;
}

void SetLine(int handle, int line, bool on) {
  int bits = line;
  ::ioctl(handle, on ? TIOCMBIS : TIOCMBIC, &bits);
}

}  // namespace

bool TModemLinesIoctl::CTS(int AHandle) { return LineOn(AHandle, TIOCM_CTS); }
bool TModemLinesIoctl::DSR(int AHandle) { return LineOn(AHandle, TIOCM_DSR); }
void TModemLinesIoctl::SetRTS(int AHandle, bool AValue) { SetLine(AHandle, TIOCM_RTS, AValue); }
void TModemLinesIoctl::SetDTR(int AHandle, bool AValue) { SetLine(AHandle, TIOCM_DTR, AValue); }
bool TModemLinesIoctl::TemLinhas(int AHandle) {
  int status = 0;
  return ::ioctl(AHandle, TIOCMGET, &status) == 0;
}

}  // namespace vero::devices
