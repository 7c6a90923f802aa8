/*
 * Moves bytes between a file descriptor and its callers with poll, read and write, keeping unread
 * input in fBuffer. Each receive method serves itself from fBuffer first and calls FillBuffer
 * until its condition holds or its deadline passes, then removes only what it returns. Errors go
 * through Fail, which throws or, with RaiseExcept off, leaves callers an empty string or a short
 * count. Derived classes supply the descriptor through SetHandle.
 */
#include "devices/transport/BlockStream.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

namespace vero::devices {

namespace {

using Clock = std::chrono::steady_clock;

// Never negative, because poll takes a negative time-out as an endless wait. Past the deadline it
// gives 0, so a last poll still picks up data that is already there.
int RemainingMs(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left < 0 ? 0 : static_cast<int>(left);
}

}  // namespace

// Closes directly because a virtual call from here would reach only this class's CloseSocket. A
// derived class that does more on closing must call it from its own destructor, which leaves
// fHandle at -1 and nothing to close here.
TBlockStream::~TBlockStream() {
  if (fHandle >= 0) ::close(fHandle);
}

void TBlockStream::CloseSocket() {
  if (fHandle >= 0) {
    ::close(fHandle);
    fHandle = -1;
  }
  fBuffer.clear();
  fLastError = 0;
}

bool TBlockStream::Fail(int AErrno) {
  if (AErrno == ETIMEDOUT) return Fail(AErrno, "Tempo de espera esgotado");
  if (AErrno == EBADF) return Fail(AErrno, "Porta não está aberta");
  return Fail(AErrno, std::strerror(AErrno));
}

bool TBlockStream::Fail(int AErrno, const std::string& AMessage) {
  // Recorded before the throw, so LastError is also right for a caller that catches.
  fLastError = AErrno;
  if (RaiseExcept) throw EBlockStreamError(AMessage, AErrno);
  return false;
}

int32_t TBlockStream::PendingInSystem() {
  int n = 0;
  if (fHandle >= 0 && ::ioctl(fHandle, FIONREAD, &n) == 0) return n;
  return 0;
}

bool TBlockStream::FillBuffer(int32_t ATimeOut) {
  if (fHandle < 0) return Fail(EBADF);
  pollfd p{fHandle, POLLIN, 0};
  int r;
  do {
    r = ::poll(&p, 1, ATimeOut < 0 ? 0 : ATimeOut);
  } while (r < 0 && errno == EINTR);
  if (r < 0) return Fail(errno);
  if (r == 0) return Fail(ETIMEDOUT);
  char buf[4096];
  ssize_t n;
  do {
    n = ::read(fHandle, buf, sizeof buf);
  } while (n < 0 && errno == EINTR);
  if (n < 0) return Fail(errno);
  // poll reported the descriptor ready, so zero bytes mean the end of the stream. read sets no
  // errno for that, hence the ECONNRESET.
  if (n == 0) return Fail(ECONNRESET, "Conexão encerrada pelo equipamento");
  fBuffer.append(buf, static_cast<size_t>(n));
  fLastError = 0;
  return true;
}

int32_t TBlockStream::SendBuffer(const char* ABuffer, int32_t ALength) {
  if (fHandle < 0) {
    Fail(EBADF);
    return 0;
  }
  int32_t sent = 0;
  // One deadline covers the whole buffer, pacing sleeps included. Once it has passed, poll gets a
  // zero wait, so a paced send continues as long as the descriptor is writable at once.
  auto deadline = Clock::now() + std::chrono::milliseconds(DeadlockTimeout);
  while (sent < ALength) {
    if (MaxSendBandwidth > 0) {
      // Pacing: each block may leave only when the previous one has had
      // its share of the second.
      auto now = Clock::now();
      if (fNextSend > now) std::this_thread::sleep_for(fNextSend - now);
    }
    int32_t block = ALength - sent;
    // About a tenth of a second's worth per block: a limit of 9600 gives 961 bytes. The added 1
    // keeps the block from being empty for limits below 10.
    if (MaxSendBandwidth > 0 && block > MaxSendBandwidth / 10 + 1) block = MaxSendBandwidth / 10 + 1;
    pollfd p{fHandle, POLLOUT, 0};
    int r;
    do {
      r = ::poll(&p, 1, RemainingMs(deadline));
    } while (r < 0 && errno == EINTR);
    if (r < 0) {
      Fail(errno);
      return sent;
    }
    if (r == 0) {
      Fail(ETIMEDOUT);
      return sent;
    }
    ssize_t n = ::write(fHandle, ABuffer + sent, static_cast<size_t>(block));
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      Fail(errno);
      return sent;
    }
    sent += static_cast<int32_t>(n);
    // Based on the bytes really written: 961 bytes at 9600 per second hold the next block back for
    // 100104 microseconds. fNextSend outlives the call, so consecutive sends are paced too.
    if (MaxSendBandwidth > 0)
      fNextSend = Clock::now() + std::chrono::microseconds(static_cast<int64_t>(n) * 1000000 / MaxSendBandwidth);
  }
  fLastError = 0;
  return sent;
}

void TBlockStream::SendByte(uint8_t AByte) {
  char c = static_cast<char>(AByte);
  SendBuffer(&c, 1);
}

std::string TBlockStream::RecvBufferStr(int32_t ALength, int32_t ATimeOut) {
  if (ALength <= 0) return "";
  auto deadline = Clock::now() + std::chrono::milliseconds(ATimeOut);
  while (static_cast<int32_t>(fBuffer.size()) < ALength) {
    if (!FillBuffer(RemainingMs(deadline))) return "";
  }
  std::string r = fBuffer.substr(0, static_cast<size_t>(ALength));
  fBuffer.erase(0, static_cast<size_t>(ALength));
  return r;
}

std::string TBlockStream::RecvTerminated(int32_t ATimeOut, const std::string& ATerminator) {
  if (ATerminator.empty()) return RecvPacket(ATimeOut);
  auto deadline = Clock::now() + std::chrono::milliseconds(ATimeOut);
  size_t p;
  // Searching the whole buffer each time finds a terminator split over two reads: with CR LF,
  // "AB\r" followed by "\nC" returns "AB" and leaves "C".
  while ((p = fBuffer.find(ATerminator)) == std::string::npos) {
    if (!FillBuffer(RemainingMs(deadline))) return "";
  }
  std::string r = fBuffer.substr(0, p);
  fBuffer.erase(0, p + ATerminator.size());
  return r;
}

std::string TBlockStream::RecvPacket(int32_t ATimeOut) {
  if (fBuffer.empty() && !FillBuffer(ATimeOut)) return "";
  std::string r;
  r.swap(fBuffer);
  return r;
}

uint8_t TBlockStream::RecvByte(int32_t ATimeOut) {
  std::string s = RecvBufferStr(1, ATimeOut);
  // With RaiseExcept off, a failed read also yields 0, the same as a received zero byte.
  return s.empty() ? 0 : static_cast<uint8_t>(s[0]);
}

int32_t TBlockStream::WaitingDataEx() { return static_cast<int32_t>(fBuffer.size()) + PendingInSystem(); }

void TBlockStream::DiscardSystemInput() {
  char buf[4096];
  pollfd p{fHandle, POLLIN, 0};
  while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
    // At the end of the stream poll keeps reporting input, so without this break the loop would
    // not end.
    if (::read(fHandle, buf, sizeof buf) <= 0) break;
  }
}

void TBlockStream::Purge() {
  fBuffer.clear();
  if (fHandle < 0) return;
  DiscardSystemInput();
}

}  // namespace vero::devices
