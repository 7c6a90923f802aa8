/*
 * Opens and configures a serial line through the kernel's termios2 ioctls and leaves the byte
 * traffic to TBlockStream. Connect opens the port and checks that it is a terminal; Config must
 * follow, since Connect leaves the line settings as it finds them. Modem line calls go through
 * fLines, which is never null, and have no effect while the port is closed. OnStatus hears of each
 * successful open and of each close of an open port.
 */
#include "devices/transport/SerialPort.h"

#include <asm/ioctls.h>
#include <asm/termbits.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "foundation/runtime/SysUtils.h"

// The kernel's termios2 header and the C library's <sys/ioctl.h> clash.
extern "C" int ioctl(int fd, unsigned long request, ...);

namespace vero::devices {

namespace {

struct TBaudConst {
  int32_t baud;
  speed_t code;
};

// The rates with a constant of their own; any other goes through BOTHER.
constexpr TBaudConst cBauds[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},         {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},       {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},     {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800},   {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000}, {3500000, B3500000}, {4000000, B4000000},
};

}  // namespace

TSerialPort::TSerialPort() : fLines(std::make_shared<TModemLinesIoctl>()) {}

// Closes here, while the hook and fDevice still exist. OnStatus can therefore run during
// destruction, and an exception leaving it at that point would end the program.
TSerialPort::~TSerialPort() { CloseSocket(); }

void TSerialPort::DoStatus(THookSerialReason AReason, const std::string& AValue) {
  if (OnStatus) OnStatus(this, AReason, AValue);
}

// "COM5" in any letter case becomes /dev/ttyS4, as COM numbers start at 1 and ttyS at 0. "COM0",
// or COM followed by something that is not a number, is returned unchanged as a path.
std::string TSerialPort::NomeDispositivo(const std::string& APorta) {
  std::string u = vero::rtl::UpperCase(APorta);
  if (u.size() > 3 && u.compare(0, 3, "COM") == 0) {
    int n = vero::rtl::StrToIntDef(u.substr(3), 0);
    if (n > 0) return "/dev/ttyS" + std::to_string(n - 1);
  }
  return APorta;
}

void TSerialPort::Connect(const std::string& APorta) {
  // Must come before fDevice changes, so that the close event carries the path of the old port.
  CloseSocket();
  fDevice = NomeDispositivo(APorta);
  // O_NONBLOCK keeps open from waiting for a carrier and stays on afterwards, leaving all waiting
  // to poll. O_CLOEXEC stops programs started later from inheriting the port and holding it open.
  int fd = ::open(fDevice.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    // A device node can exist with no hardware behind it; callers get the same code as for a
    // missing node.
    if (err == ENXIO || err == ENODEV) err = ENOENT;
    Fail(err, err == ENOENT ? "Porta não encontrada" : std::string("Erro ao abrir a porta: ") + std::strerror(err));
    return;
  }
  // Nobody else may open the port while we hold it.
  if (::ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY) {
    // Not a terminal with exclusive mode: still usable.
  }
  struct termios2 t {};
  // Doubles as the test for a terminal: a regular file opens without error but fails here.
  if (::ioctl(fd, TCGETS2, &t) != 0) {
    // Saved because close may overwrite errno. The descriptor has to be closed before Fail, which
    // may throw, as the object does not own it until SetHandle.
    int err = errno;
    ::close(fd);
    Fail(err, std::string("Não é uma porta serial: ") + fDevice);
    return;
  }
  SetHandle(fd);
  // Passes the name as given, such as "COM1", whereas the close event passes the device path.
  DoStatus(THookSerialReason::HR_Connect, APorta);
}

void TSerialPort::Config(int32_t ABaud, int32_t ABits, char AParity, int AStop, bool ASoftFlow, bool AHardFlow) {
  if (!InstanceActive()) {
    Fail(EBADF);
    return;
  }
  // Starts from the current settings, so flags not named below keep their values.
  struct termios2 t {};
  if (::ioctl(Handle(), TCGETS2, &t) != 0) {
    Fail(errno);
    return;
  }
  // Raw bytes in both directions.
  t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  // Every field set further down is cleared first, because the new values are only OR-ed in. An
  // input rate code left at zero means the same rate as the output.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | CBAUD | (CBAUD << IBSHIFT));
  // CREAD turns the receiver on; CLOCAL ignores the carrier line, which many devices leave
  // unconnected.
  t.c_cflag |= CREAD | CLOCAL;
  switch (ABits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  // PARENB alone is even parity and PARODD makes it odd. CMSPAR fixes the parity bit instead: at 1
  // (mark) with PARODD, at 0 (space) without.
  switch (AParity) {
    case 'O': t.c_cflag |= PARENB | PARODD; break;
    case 'E': t.c_cflag |= PARENB; break;
    case 'M': t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case 'S': t.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  if (AParity != 'N') t.c_iflag |= INPCK;
  if (AStop != 0) t.c_cflag |= CSTOPB;
  if (ASoftFlow) t.c_iflag |= IXON | IXOFF;
  if (AHardFlow) t.c_cflag |= CRTSCTS;
  auto it = std::find_if(std::begin(cBauds), std::end(cBauds), [&](const TBaudConst& b) { return b.baud == ABaud; });
  if (it != std::end(cBauds)) {
    t.c_cflag |= it->code;
    t.c_ispeed = t.c_ospeed = static_cast<speed_t>(ABaud);
  } else {
    // With BOTHER the driver takes the rate from c_ispeed and c_ospeed: 250000 has no constant, so
    // it goes this way, while 115200 uses B115200.
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = t.c_ospeed = static_cast<speed_t>(ABaud);
  }
  // Both zero make read return at once with whatever is there, so the time-outs come from poll
  // alone.
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  if (::ioctl(Handle(), TCSETS2, &t) != 0) Fail(errno);
}

void TSerialPort::CloseSocket() {
  // Read before the base class resets the handle, so closing a port that is not open raises no
  // event.
  bool was = InstanceActive();
  TBlockStream::CloseSocket();
  if (was) DoStatus(THookSerialReason::HR_SerialClose, fDevice);
}

int32_t TSerialPort::PendingInSystem() {
  int n = 0;
  if (InstanceActive() && ::ioctl(Handle(), FIONREAD, &n) == 0) return n;
  return 0;
}

// Input is dropped; output only when the line is stuck. What was just
// written (the reply to the last answer, say) is given the write limit to
// leave, so a purge never eats the last byte of a working exchange.
void TSerialPort::DiscardSystemInput() {
  // At most two seconds, however long the write limit: the default of 30000 ms is cut to 2000.
  const auto limite =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::min<int32_t>(DeadlockTimeout, 2000));
  int n = 0;
  // Ends when the output queue is empty, the query fails or the limit passes. Only in the last
  // case is n still above zero, and then the flush below drops the output as well.
  while (::ioctl(Handle(), TIOCOUTQ, &n) == 0 && n > 0 && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ::ioctl(Handle(), TCFLSH, n > 0 ? TCIOFLUSH : TCIFLUSH);
}

void TSerialPort::Purge() { TBlockStream::Purge(); }

// Unlike Purge, it does not wait for pending output.
void TSerialPort::PurgeEntrada() {
  fBuffer.clear();
  if (InstanceActive()) ::ioctl(Handle(), TCFLSH, TCIFLUSH);
}

// A closed port reads the same as a line that is off.
bool TSerialPort::CTS() { return InstanceActive() && fLines->CTS(Handle()); }
bool TSerialPort::DSR() { return InstanceActive() && fLines->DSR(Handle()); }
bool TSerialPort::TemLinhasModem() { return InstanceActive() && fLines->TemLinhas(Handle()); }
// On a closed port the value is dropped, not remembered, so it has to be set after Connect.
void TSerialPort::SetRTS(bool AValue) {
  if (InstanceActive()) fLines->SetRTS(Handle(), AValue);
}
void TSerialPort::SetDTR(bool AValue) {
  if (InstanceActive()) fLines->SetDTR(Handle(), AValue);
}

// Also takes effect on a port that is already open, since the handle is passed with each call.
void TSerialPort::SetModemLines(std::shared_ptr<IModemLines> ALines) {
  fLines = ALines ? std::move(ALines) : std::make_shared<TModemLinesIoctl>();
}

std::vector<std::string> TSerialPort::PortasDoSistema() {
  namespace fs = std::filesystem;
  std::vector<std::string> result;
  std::error_code ec;
  // With ec, a directory that cannot be opened gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator("/sys/class/tty", ec)) {
    const fs::path dir = entry.path();
    // Only terminals with a driver behind them are ports (not consoles).
    if (!fs::exists(dir / "device" / "driver", ec)) continue;
    // A built-in UART slot without a chip answers type 0.
    std::ifstream type(dir / "type");
    int t = -1;
    // Only a type that was read and is 0 rules a port out; one without a readable type file is
    // kept.
    if (type >> t && t == 0) continue;
    result.push_back("/dev/" + dir.filename().string());
  }
  std::sort(result.begin(), result.end(), [](const std::string& a, const std::string& b) {
    // ttyS2 before ttyS10.
    auto split = [](const std::string& s) {
      size_t i = s.size();
      while (i > 0 && isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
      // "/dev/ttyS10" splits into "/dev/ttyS" and 10, so numbers compare as numbers. A name
      // without trailing digits gets -1 and sorts before its numbered siblings.
      return std::make_pair(s.substr(0, i), i < s.size() ? std::stol(s.substr(i)) : -1L);
    };
    return split(a) < split(b);
  });
  return result;
}

}  // namespace vero::devices
