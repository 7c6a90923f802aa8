/*
 * Carries device traffic over a TCP connection. Conectar splits the port text into host and
 * service, then TTCPClientSocket resolves the host and tries its addresses in turn until one
 * accepts. Sending cuts the data into the blocks the owner device asks for, and reading picks one
 * of three block-stream reads from the arguments. Socket errors surface as EBlockStreamError as
 * long as RaiseExcept is on, which is its normal state here.
 */
#include "devices/transport/VozuDeviceTCP.h"

#include <netdb.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "devices/transport/VozuDevice.h"

namespace vero::devices {

// Tries each resolved address with a non-blocking connect and keeps the first that succeeds.
// ConnectionTimeout applies to each attempt separately, so two silent addresses at 5000 ms can
// take about 10 seconds; name resolution is outside that limit.
void TTCPClientSocket::Connect(const std::string& AHost, const std::string& APort) {
  CloseSocket();
  addrinfo hints{};
  // Accepts IPv4 and IPv6 results alike.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* res = nullptr;
  int rc = ::getaddrinfo(AHost.c_str(), APort.c_str(), &hints, &res);
  if (rc != 0) {
    Fail(EHOSTUNREACH, std::string("Endereço não encontrado: ") + AHost + " (" + ::gai_strerror(rc) + ")");
    // Needed for when RaiseExcept is off: without it the loop would go on with no address list.
    return;
  }
  int lastErr = ECONNREFUSED;
  for (addrinfo* ai = res; ai; ai = ai->ai_next) {
    int fd = ::socket(ai->ai_family, ai->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, ai->ai_protocol);
    if (fd < 0) {
      lastErr = errno;
      continue;
    }
    if (::connect(fd, ai->ai_addr, ai->ai_addrlen) == 0) {
      // The descriptor now belongs to the stream; the break also skips the close below, which is
      // for failed attempts.
      SetHandle(fd);
      break;
    }
    if (errno == EINPROGRESS) {
      pollfd p{fd, POLLOUT, 0};
      // A time-out of zero or less becomes -1, which makes poll wait without limit.
      int r = ::poll(&p, 1, ConnectionTimeout > 0 ? ConnectionTimeout : -1);
      int soerr = 0;
      socklen_t len = sizeof soerr;
      // Being writable only says that the attempt has ended; SO_ERROR tells whether it ended in a
      // connection or an error.
      if (r > 0 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &len) == 0 && soerr == 0) {
        SetHandle(fd);
        break;
      }
      // poll returning 0 is a time-out; otherwise the socket's own error is preferred to errno.
      lastErr = r == 0 ? ETIMEDOUT : (soerr ? soerr : errno);
    } else {
      lastErr = errno;
    }
    ::close(fd);
  }
  ::freeaddrinfo(res);
  // Reached after the address list is freed, since Fail may throw. The error reported is that of
  // the last address tried.
  if (!InstanceActive())
    Fail(lastErr, std::string("Erro ao conectar em ") + AHost + ":" + APort + ": " +
                      (lastErr == ETIMEDOUT ? "Tempo de espera esgotado" : std::strerror(lastErr)));
}

// Asks the kernel how many received bytes wait unread; a closed socket or a failed query counts as
// 0.
int32_t TTCPClientSocket::PendingInSystem() {
  int n = 0;
  if (InstanceActive() && ::ioctl(Handle(), FIONREAD, &n) == 0) return n;
  return 0;
}

TVozuDeviceTCP::TVozuDeviceTCP(TVozuDevice* AOwner)
    : TVozuDeviceClass(AOwner), fSocket(std::make_unique<TTCPClientSocket>()) {
  fSocket->RaiseExcept = true;
}

TVozuDeviceTCP::~TVozuDeviceTCP() = default;

// Parses the port after its four-character prefix: "TCP:printer:9101" gives host "printer" and
// port "9101", and "TCP:printer" falls back to "9100".
void TVozuDeviceTCP::Conectar(const std::string& APorta, int32_t ATimeOutMilissegundos) {
  TVozuDeviceClass::Conectar(APorta, ATimeOutMilissegundos);
  std::string s = fpPorta.size() > 4 ? fpPorta.substr(4) : "";
  size_t p = s.find(':');
  if (p == std::string::npos) {
    fIP = s;
    fPorta.clear();
  } else {
    fIP = s.substr(0, p);
    // Five characters are enough for the highest TCP port, 65535; anything after them is cut off.
    fPorta = s.substr(p + 1, 5);
  }
  if (fPorta.empty()) fPorta = "9100";
  // Drops an earlier connection first, with its closing errors ignored so that they cannot stop
  // the new one.
  Desconectar(true);
  GravaLog("  IP:" + fIP + ", Porta:" + fPorta + ")");
  try {
    fSocket->ConnectionTimeout = ATimeOutMilissegundos;
    // A zero or negative time-out still leaves a limit of 30 seconds here.
    fSocket->DeadlockTimeout = ATimeOutMilissegundos > 0 ? ATimeOutMilissegundos : 30000;
    fSocket->Connect(fIP, fPorta);
    Limpar();
  } catch (const EBlockStreamError& E) {
    DoException(E);
  }
}

// RaiseExcept is lowered only around the close and then restored, because the other operations
// count on errors being thrown. If the close does throw, the flag was already true.
void TVozuDeviceTCP::Desconectar(bool IgnorarErros) {
  TVozuDeviceClass::Desconectar(IgnorarErros);
  fSocket->RaiseExcept = !IgnorarErros;
  fSocket->CloseSocket();
  fSocket->RaiseExcept = true;
}

int32_t TVozuDeviceTCP::BytesParaLer() { return fSocket->WaitingDataEx(); }

void TVozuDeviceTCP::EnviaString(const std::string& AString) {
  GravaLog("  TVozuDeviceTCP.EnviaString");
  // Without a block size the whole string goes in one piece. With 4, ten bytes go as 4, 4 and 2.
  // An empty string makes the size 0, but the loop then never runs.
  const size_t tamanho =
      Owner().SendBytesCount > 0 ? static_cast<size_t>(Owner().SendBytesCount) : AString.size();
  for (size_t pos = 0; pos < AString.size(); pos += tamanho) {
    GravaLog("  BytesToSend:" + std::to_string(tamanho));
    fSocket->SendString(AString.substr(pos, tamanho));
    if (Owner().SendBytesInterval > 0) {
      GravaLog("  Sleep(" + std::to_string(Owner().SendBytesInterval) + ")");
      std::this_thread::sleep_for(std::chrono::milliseconds(Owner().SendBytesInterval));
    }
  }
}

void TVozuDeviceTCP::EnviaByte(uint8_t AByte) { fSocket->SendByte(AByte); }

// A byte count wins over a terminator; with neither, whatever packet arrives is returned.
std::string TVozuDeviceTCP::LeString(int32_t ATimeOut, int32_t NumBytes, const std::string& Terminador) {
  if (NumBytes > 0) return fSocket->RecvBufferStr(NumBytes, ATimeOut);
  if (!Terminador.empty()) return fSocket->RecvTerminated(ATimeOut, Terminador);
  return fSocket->RecvPacket(ATimeOut);
}

uint8_t TVozuDeviceTCP::LeByte(int32_t ATimeOut) { return fSocket->RecvByte(ATimeOut); }
void TVozuDeviceTCP::Limpar() { fSocket->Purge(); }

}  // namespace vero::devices
