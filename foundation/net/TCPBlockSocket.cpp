#include "foundation/net/TCPBlockSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace vero::foundation {

namespace {

// Winsock number, the errno it stands for on Linux (0: none), its text.
struct SocketErrorInfo {
  int code;
  int posix;
  const char* text;
};

constexpr SocketErrorInfo kSocketErrors[] = {
    {10004, EINTR, "Interrupted system call"},
    {10009, EBADF, "Bad file number"},
    {10013, EACCES, "Permission denied"},
    {10013, EPERM, "Permission denied"},
    {10014, EFAULT, "Bad address"},
    {10022, EINVAL, "Invalid argument"},
    {10024, EMFILE, "Too many open files"},
    {10024, ENFILE, "Too many open files"},
    {10035, EWOULDBLOCK, "Operation would block"},
    {10036, EINPROGRESS, "Operation now in progress"},
    {10037, EALREADY, "Operation already in progress"},
    {10038, ENOTSOCK, "Socket operation on nonsocket"},
    {10039, EDESTADDRREQ, "Destination address required"},
    {10040, EMSGSIZE, "Message too long"},
    {10041, EPROTOTYPE, "Protocol wrong type for socket"},
    {10042, ENOPROTOOPT, "Protocol not available"},
    {10043, EPROTONOSUPPORT, "Protocol not supported"},
    {10044, ESOCKTNOSUPPORT, "Socket type not supported"},
    {10045, EOPNOTSUPP, "Operation not supported on socket"},
    {10046, EPFNOSUPPORT, "Protocol family not supported"},
    {10047, EAFNOSUPPORT, "Address family not supported by protocol family"},
    {10048, EADDRINUSE, "Address already in use"},
    {10049, EADDRNOTAVAIL, "Can't assign requested address"},
    {10050, ENETDOWN, "Network is down"},
    {10051, ENETUNREACH, "Network is unreachable"},
    {10052, ENETRESET, "Network dropped connection on reset"},
    {10053, ECONNABORTED, "Software caused connection abort"},
    {10054, ECONNRESET, "Connection reset by peer"},
    // Writing to a connection the peer has closed.
    {10054, EPIPE, "Connection reset by peer"},
    {10055, ENOBUFS, "No buffer space available"},
    {10055, ENOMEM, "No buffer space available"},
    {10056, EISCONN, "Socket is already connected"},
    {10057, ENOTCONN, "Socket is not connected"},
    {10058, ESHUTDOWN, "Can't send after socket shutdown"},
    {10060, ETIMEDOUT, "Connection timed out"},
    {10061, ECONNREFUSED, "Connection refused"},
    {10064, EHOSTDOWN, "Host is down"},
    {10065, EHOSTUNREACH, "No route to host"},
    {10109, 0, "Class type not found"},
    {11001, 0, "Host not found"},
    {11002, 0, "Non-authoritative host not found"},
    {11003, 0, "Non-recoverable error"},
};

constexpr int kInterrupted = 10004;
constexpr int kTimedOut = 10060;
constexpr int kReset = 10054;
constexpr int kNotSocket = 10038;
constexpr int kTooLong = 10040;
constexpr int kTypeNotFound = 10109;
constexpr int kHostNotFound = 11001;
constexpr int kTryAgain = 11002;
constexpr int kNoRecovery = 11003;

int CodeOfErrnoImpl(int err) {
  if (err == EAGAIN) err = EWOULDBLOCK;
  for (const SocketErrorInfo& e : kSocketErrors) {
    if (e.posix != 0 && e.posix == err) return e.code;
  }
  return err;  // not a socket error: kept as it is
}

int CodeOfErrno(int err) { return CodeOfErrnoImpl(err); }

int CodeOfResolver(int gai, int err) {
  switch (gai) {
    case EAI_SERVICE: return kTypeNotFound;
    case EAI_NONAME: return kHostNotFound;
    case EAI_AGAIN: return kTryAgain;
    case EAI_FAMILY: return CodeOfErrno(EAFNOSUPPORT);
    case EAI_MEMORY: return CodeOfErrno(ENOBUFS);
    case EAI_SYSTEM: return CodeOfErrno(err);
    default: return kNoRecovery;
  }
}

void AddressOf(const sockaddr_storage& sa, std::string& ip, int& port) {
  char text[INET6_ADDRSTRLEN] = {0};
  if (sa.ss_family == AF_INET) {
    const auto& a = reinterpret_cast<const sockaddr_in&>(sa);
    inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
    port = ntohs(a.sin_port);
  } else if (sa.ss_family == AF_INET6) {
    const auto& a = reinterpret_cast<const sockaddr_in6&>(sa);
    inet_ntop(AF_INET6, &a.sin6_addr, text, sizeof text);
    port = ntohs(a.sin6_port);
  } else {
    port = 0;
  }
  ip = text;
}

}  // namespace

int WinsockErrorOfErrno(int err) { return CodeOfErrno(err); }

// ---- TSimpleEvent ----

TSimpleEvent::TSimpleEvent() : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

TSimpleEvent::~TSimpleEvent() { ::close(fd_); }

void TSimpleEvent::SetEvent() {
  const uint64_t one = 1;
  // A full counter is still signalled, nothing to do then.
  sinais_.fetch_add(1);
  [[maybe_unused]] ssize_t n = ::write(fd_, &one, sizeof one);
}

void TSimpleEvent::ResetEvent() {
  if (sinais_.load() == lidos_) return;
  uint64_t value = 0;
  if (::read(fd_, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) lidos_ += value;
}

bool TSimpleEvent::WaitFor(int timeoutMs) const {
  pollfd p{fd_, POLLIN, 0};
  for (;;) {
    const int r = ::poll(&p, 1, timeoutMs < 0 ? -1 : timeoutMs);
    if (r >= 0) return r > 0;
    if (errno != EINTR) return false;
  }
}

// ---- TTCPBlockSocket ----

TTCPBlockSocket::TTCPBlockSocket() = default;

TTCPBlockSocket::~TTCPBlockSocket() { CloseSocket(); }

std::string TTCPBlockSocket::GetErrorDesc(int code) {
  if (code == 0) return "";
  for (const SocketErrorInfo& e : kSocketErrors) {
    if (e.code == code) return e.text;
  }
  return "Other socket error (" + std::to_string(code) + ")";
}

void TTCPBlockSocket::SetErrno(int err) {
  SetError(CodeOfErrno(err));
  lastErrno_.store(err);
}

std::string TTCPBlockSocket::SystemErrorText(int err) {
  static constexpr struct {
    int err;
    const char* texto;
  } kTextos[] = {
      {EADDRINUSE, "Endereço já em uso"},
      {EADDRNOTAVAIL, "Não é possível atribuir o endereço requisitado"},
      {EACCES, "Permissão negada"},
      {EPERM, "Operação não permitida"},
      {EINVAL, "Argumento inválido"},
      {EAFNOSUPPORT, "Família de endereços não suportada pelo protocolo"},
      {EPROTONOSUPPORT, "Protocolo não suportado"},
      {EMFILE, "Arquivos abertos demais"},
      {ENFILE, "Arquivos abertos demais no sistema"},
      {ENOBUFS, "Não há espaço de buffer disponível"},
      {ENOMEM, "Não foi possível alocar memória"},
      {ENOTSOCK, "Operação de socket em um não-socket"},
      {EBADF, "Descritor de arquivo inválido"},
  };
  for (const auto& t : kTextos) {
    if (t.err == err) return t.texto;
  }
  return "Erro do sistema " + std::to_string(err);
}

int TTCPBlockSocket::AcquireFd() {
  std::lock_guard lock(mutex_);
  const int fd = fd_.load();
  if (fd != INVALID_SOCKET) ++users_;
  return fd;
}

void TTCPBlockSocket::ReleaseFd() {
  std::lock_guard lock(mutex_);
  if (--users_ == 0) released_.notify_all();
}

void TTCPBlockSocket::SetSocket(int handle) {
  CloseSocket();
  std::lock_guard lock(mutex_);
  fd_.store(handle);
  buffer_.clear();
}

void TTCPBlockSocket::CloseSocket() {
  std::unique_lock lock(mutex_);
  const int fd = fd_.exchange(INVALID_SOCKET);
  if (fd == INVALID_SOCKET) return;
  if (users_ > 0) {
    // Another thread waits on the handle: end its wait, and close only once
    // it let go, so that the number cannot be reused under it.
    ::shutdown(fd, SHUT_RDWR);
    released_.wait(lock, [&] { return users_ == 0; });
  }
  ::close(fd);
}

void TTCPBlockSocket::SetLinger(bool enable, int lingerMs) {
  linger_ = enable;
  lingerMs_ = lingerMs;
}

void TTCPBlockSocket::ApplyOptions(int fd) {
  // Allows a new listener on a port whose old connections linger in
  // TIME_WAIT (which Windows allows by default); an active listener on the
  // port still makes the bind fail.
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (linger_) {
    // Whole seconds here; a short linger still lets the last answer out.
    linger li{1, lingerMs_ <= 0 ? 0 : (lingerMs_ + 999) / 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &li, sizeof li);
  }
}

void TTCPBlockSocket::Bind(const std::string& ip, const std::string& port) {
  SetError(0);
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_PASSIVE;
  addrinfo* found = nullptr;
  const int gai = ::getaddrinfo(ip.empty() ? nullptr : ip.c_str(), port.empty() ? "0" : port.c_str(), &hints, &found);
  if (gai != 0) {
    SetError(CodeOfResolver(gai, errno));
    return;
  }
  int fd = fd_.load();
  if (fd == INVALID_SOCKET) {
    fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
      SetErrno(errno);
      ::freeaddrinfo(found);
      return;
    }
    ApplyOptions(fd);
    fd_.store(fd);
    buffer_.clear();
  }
  if (::bind(fd, found->ai_addr, found->ai_addrlen) != 0) SetErrno(errno);
  ::freeaddrinfo(found);
  if (LastError() == 0) GetSins();
}

void TTCPBlockSocket::Listen() {
  SetError(0);
  const int fd = fd_.load();
  if (fd == INVALID_SOCKET) {
    SetError(kNotSocket);
    return;
  }
  if (::listen(fd, SOMAXCONN) != 0) {
    SetErrno(errno);
    return;
  }
  // Accept follows a readiness wait; a connection that vanished in between
  // must not leave it blocked.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  GetSins();
}

int TTCPBlockSocket::Accept() {
  SetError(0);
  const int fd = AcquireFd();
  if (fd == INVALID_SOCKET) {
    SetError(kNotSocket);
    return INVALID_SOCKET;
  }
  int accepted;
  do {
    accepted = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
  } while (accepted < 0 && errno == EINTR);
  if (accepted < 0) SetErrno(errno);
  ReleaseFd();
  return accepted < 0 ? INVALID_SOCKET : accepted;
}

void TTCPBlockSocket::GetSins() {
  const int fd = fd_.load();
  sockaddr_storage sa{};
  socklen_t len = sizeof sa;
  localIP_.clear();
  remoteIP_.clear();
  localPort_ = remotePort_ = 0;
  if (fd == INVALID_SOCKET) return;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) == 0) AddressOf(sa, localIP_, localPort_);
  sa = {};
  len = sizeof sa;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&sa), &len) == 0) AddressOf(sa, remoteIP_, remotePort_);
}

int TTCPBlockSocket::WaitReadable(int fd, int timeoutMs, const TSimpleEvent* wake) {
  pollfd p[2] = {{fd, POLLIN, 0}, {wake ? wake->Handle() : -1, POLLIN, 0}};
  for (;;) {
    const int r = ::poll(p, wake ? 2 : 1, timeoutMs < 0 ? -1 : timeoutMs);
    if (r < 0) {
      if (errno == EINTR) continue;
      SetErrno(errno);
      return -1;
    }
    if (r == 0) return 0;
    if (wake && (p[1].revents & POLLIN)) return -2;
    if (p[0].revents & POLLNVAL) {
      SetError(kNotSocket);
      return -1;
    }
    // Hang-up and errors count as readable: the read then tells what happened.
    return 1;
  }
}

bool TTCPBlockSocket::CanRead(int timeoutMs, const TSimpleEvent* wake) {
  SetError(0);
  const int fd = AcquireFd();
  if (fd == INVALID_SOCKET) {
    SetError(kNotSocket);
    return false;
  }
  const int r = WaitReadable(fd, timeoutMs, wake);
  ReleaseFd();
  // Closed from another thread meanwhile: nothing to read any more.
  return r == 1 && fd_.load() != INVALID_SOCKET;
}

bool TTCPBlockSocket::HasBlock(const std::string& terminator) const {
  if (terminator.empty()) return !buffer_.empty();
  return buffer_.find(terminator) != std::string::npos;
}

bool TTCPBlockSocket::ReadMore(int fd) {
  int available = 0;
  if (::ioctl(fd, FIONREAD, &available) != 0 || available < 4096) available = 4096;
  const size_t old = buffer_.size();
  buffer_.resize(old + static_cast<size_t>(available));
  ssize_t n;
  do {
    n = ::recv(fd, buffer_.data() + old, static_cast<size_t>(available), 0);
  } while (n < 0 && errno == EINTR);
  buffer_.resize(old + static_cast<size_t>(n > 0 ? n : 0));
  if (n == 0) {
    SetError(kReset);  // the peer closed the connection
    return false;
  }
  if (n < 0) {
    SetErrno(errno);
    return false;
  }
  return true;
}

int TTCPBlockSocket::ReadAvailable(int fd) {
  // Grows with the block, so a long one takes a few reads.
  const size_t chunk = std::max<size_t>(4096, buffer_.size());
  const size_t old = buffer_.size();
  buffer_.resize(old + chunk);
  ssize_t n;
  do {
    n = ::recv(fd, buffer_.data() + old, chunk, MSG_DONTWAIT);
  } while (n < 0 && errno == EINTR);
  const int err = errno;
  buffer_.resize(old + static_cast<size_t>(n > 0 ? n : 0));
  if (n > 0) return 1;
  if (n < 0 && (err == EAGAIN || err == EWOULDBLOCK)) return 0;
  if (n == 0) {
    SetError(kReset);
  } else {
    SetErrno(err);
  }
  return -1;
}

std::string TTCPBlockSocket::RecvTerminated(int timeoutMs, const std::string& terminator, const TSimpleEvent* wake,
                                            size_t maxBlock) {
  SetError(0);
  const int fd = AcquireFd();
  if (fd == INVALID_SOCKET) {
    SetError(kNotSocket);
    return "";
  }
  std::string block;
  size_t from = 0;  // where the terminator may start, given what was searched
  // Read first, wait only when nothing is there: the caller has mostly just
  // been told the socket is readable, and a second poll would say so again.
  bool esperar = false;
  for (;;) {
    const size_t at = terminator.empty() ? std::string::npos : buffer_.find(terminator, from);
    if (at != std::string::npos) {
      block = buffer_.substr(0, at);
      buffer_.erase(0, at + terminator.size());
      break;
    }
    if (maxBlock > 0 && buffer_.size() >= maxBlock + terminator.size()) {
      SetError(kTooLong);
      buffer_.clear();
      buffer_.shrink_to_fit();
      break;
    }
    if (buffer_.size() >= terminator.size()) from = buffer_.size() - terminator.size() + 1;
    if (!esperar) {
      const int n = ReadAvailable(fd);
      if (n < 0) break;
      if (n > 0) continue;
      esperar = true;
    }
    const int r = WaitReadable(fd, timeoutMs, wake);
    if (r == 0) SetError(kTimedOut);
    if (r == -2) SetError(kInterrupted);
    if (r != 1 || !ReadMore(fd)) break;
    esperar = false;
  }
  ReleaseFd();
  return block;
}

std::string TTCPBlockSocket::RecvPacket(int timeoutMs, const TSimpleEvent* wake) {
  SetError(0);
  std::string packet;
  if (!buffer_.empty()) {
    packet.swap(buffer_);
    return packet;
  }
  const int fd = AcquireFd();
  if (fd == INVALID_SOCKET) {
    SetError(kNotSocket);
    return "";
  }
  const int r = WaitReadable(fd, timeoutMs, wake);
  if (r == 0) SetError(kTimedOut);
  if (r == -2) SetError(kInterrupted);
  if (r == 1 && ReadMore(fd)) packet.swap(buffer_);
  ReleaseFd();
  return packet;
}

int TTCPBlockSocket::SendString(const std::string& data) {
  SetError(0);
  const int fd = AcquireFd();
  if (fd == INVALID_SOCKET) {
    SetError(kNotSocket);
    return kNotSocket;
  }
  int erro = 0;
  size_t sent = 0;
  while (sent < data.size()) {
    const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      erro = CodeOfErrno(errno);
      SetError(erro);
      break;
    }
    sent += static_cast<size_t>(n);
  }
  ReleaseFd();
  return erro;
}

void TTCPBlockSocket::ReleaseBuffer() { buffer_.shrink_to_fit(); }

void TTCPBlockSocket::CloseDraining(int timeoutMs) {
  const int fd = AcquireFd();
  if (fd != INVALID_SOCKET) {
    ::shutdown(fd, SHUT_WR);
    buffer_.clear();
    buffer_.shrink_to_fit();
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    char discard[16384];
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{fd, POLLIN, 0};
      const int r = ::poll(&p, 1, static_cast<int>(left.count()));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      const ssize_t n = ::recv(fd, discard, sizeof discard, 0);
      if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    ReleaseFd();
  }
  CloseSocket();
}

}  // namespace vero::foundation
