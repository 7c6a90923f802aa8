#pragma once
// Blocking TCP socket over POSIX sockets: bind, listen, accept, readiness
// waits, receiving up to a terminator or one packet, sending. Error codes are
// the Winsock numbers (10048 address in use, 10054 connection reset, 10060
// timed out ...) mapped from errno, so that messages and end codes read the
// same on every platform the monitor's clients know.
//
// Waits can also watch a TSimpleEvent, so that a thread blocked on a socket
// wakes at once when it is asked to stop.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace vero::foundation {

// The Winsock number of a system error (errno); an errno that is no socket
// error is kept as it is. The text of a number is TTCPBlockSocket::GetErrorDesc.
int WinsockErrorOfErrno(int err);

// Manual-reset event (an eventfd): stays signalled until reset, and can be
// waited on together with a socket.
class TSimpleEvent {
 public:
  TSimpleEvent();
  ~TSimpleEvent();
  TSimpleEvent(const TSimpleEvent&) = delete;
  TSimpleEvent& operator=(const TSimpleEvent&) = delete;

  void SetEvent();
  // No system call when nothing was signalled since the last reset (the
  // connection threads reset before every look at their socket). One
  // thread resets: the one that waits.
  void ResetEvent();
  // timeoutMs < 0 waits without limit. True when signalled.
  bool WaitFor(int timeoutMs) const;
  int Handle() const { return fd_; }

 private:
  int fd_;
  // Signals counted before their write, and what the resets have read: a
  // count ahead of the reads means there may be something to read (a
  // write still to come leaves the event unsignalled, so no wait spins).
  std::atomic<uint64_t> sinais_{0};
  uint64_t lidos_ = 0;
};

class TTCPBlockSocket {
 public:
  static constexpr int INVALID_SOCKET = -1;

  TTCPBlockSocket();
  ~TTCPBlockSocket();
  TTCPBlockSocket(const TTCPBlockSocket&) = delete;
  TTCPBlockSocket& operator=(const TTCPBlockSocket&) = delete;

  // The handle, INVALID_SOCKET when none is open.
  int Socket() const { return fd_.load(); }
  // Adopts a handle (an accepted connection); the one open before is closed.
  void SetSocket(int handle);
  // Closes the socket; no effect when none is open. Safe from another
  // thread while this one waits on it: the wait ends, then the handle is
  // released.
  void CloseSocket();

  // Applied to the sockets created afterwards (and the connections they accept).
  void SetLinger(bool enable, int lingerMs);
  // Address and port as texts (a port may be a service name); creates the
  // socket when none is open.
  void Bind(const std::string& ip, const std::string& port);
  void Listen();
  // The accepted connection's handle, INVALID_SOCKET on failure.
  int Accept();

  // Reads the local and remote addresses of the open socket.
  void GetSins();
  const std::string& GetLocalSinIP() const { return localIP_; }
  int GetLocalSinPort() const { return localPort_; }
  const std::string& GetRemoteSinIP() const { return remoteIP_; }
  int GetRemoteSinPort() const { return remotePort_; }

  // Waits at most timeoutMs for the socket to become readable; returns
  // false at once when wake is (or becomes) signalled.
  bool CanRead(int timeoutMs, const TSimpleEvent* wake = nullptr);
  // True when bytes already received hold a whole block: up to terminator,
  // or any byte at all when terminator is empty.
  bool HasBlock(const std::string& terminator) const;
  // The bytes before the next terminator (which is consumed); bytes after
  // it stay buffered. Every wait for more bytes lasts at most timeoutMs
  // (10060 when it passes); a signalled wake ends it with 10004. With a
  // maxBlock, more than that many bytes without a terminator end it with
  // 10040 (message too long) and are dropped.
  std::string RecvTerminated(int timeoutMs, const std::string& terminator, const TSimpleEvent* wake = nullptr,
                             size_t maxBlock = 0);
  // The buffered bytes, or else whatever one read gives within timeoutMs.
  std::string RecvPacket(int timeoutMs, const TSimpleEvent* wake = nullptr);
  // Also gives the error it leaves in LastError: another thread waiting on
  // the same socket may overwrite that meanwhile.
  int SendString(const std::string& data);
  // Gives the receive buffer's memory back once a large block is through.
  void ReleaseBuffer();
  // Ends a connection whose peer may still be sending: no more sending,
  // what still arrives is read and dropped until the peer closes or
  // timeoutMs pass, then the socket closes. Closing with unread bytes would
  // reset the connection and could destroy the last answer on its way.
  void CloseDraining(int timeoutMs);

  // 0 when the last operation succeeded.
  int LastError() const { return lastError_.load(); }
  std::string LastErrorDesc() const { return GetErrorDesc(LastError()); }
  static std::string GetErrorDesc(int code);
  // The system's own number (errno) of the last failure; 0 after a
  // success or a failure that had none (the name resolver's).
  int LastSystemError() const { return lastErrno_.load(); }
  // A system error's text in Portuguese, for those bind, listen and a new
  // socket give.
  static std::string SystemErrorText(int err);

  // Free for the user: the owner of the socket (the connection thread) and
  // a number (a counter of the application's).
  void* Owner = nullptr;
  int Tag = 0;

 private:
  int AcquireFd();
  void ReleaseFd();
  void SetError(int code) {
    lastError_.store(code);
    lastErrno_.store(0);
  }
  void SetErrno(int err);
  // 1 readable, 0 timed out, -1 failed (error set), -2 woken.
  int WaitReadable(int fd, int timeoutMs, const TSimpleEvent* wake);
  // Reads what is there into buffer_; false on failure or end (error set).
  bool ReadMore(int fd);
  // What is there without waiting: 1 read something, 0 nothing yet, -1 the
  // peer closed or an error (set).
  int ReadAvailable(int fd);
  void ApplyOptions(int fd);

  std::atomic<int> fd_{INVALID_SOCKET};
  std::atomic<int> lastError_{0};
  std::atomic<int> lastErrno_{0};
  mutable std::mutex mutex_;
  std::condition_variable released_;
  int users_ = 0;
  bool linger_ = false;
  int lingerMs_ = 0;
  std::string buffer_;
  std::string localIP_, remoteIP_;
  int localPort_ = 0, remotePort_ = 0;
};

}  // namespace vero::foundation
