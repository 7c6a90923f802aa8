#pragma once
// Blocking reads and writes on a file descriptor with time-outs, shared by
// the serial port and the TCP client: reads up to a count, up to a
// terminator or whatever one wait brings, with the bytes read beyond what a
// call returns kept for the next call; writes waited for at most a write
// time-out and paced by a bandwidth limit.

#include <chrono>
#include <cstdint>
#include <string>

#include "foundation/runtime/Exceptions.h"

namespace vero::devices {

// Error of the serial and TCP platforms; ErrorCode is the errno (ETIMEDOUT
// for a read or write that ran out of time).
class EBlockStreamError : public vero::rtl::Exception {
 public:
  EBlockStreamError(std::string AMessage, int AErrorCode)
      : vero::rtl::Exception(std::move(AMessage)), ErrorCode(AErrorCode) {}
  int ErrorCode;
};

class TBlockStream {
 public:
  TBlockStream() = default;
  virtual ~TBlockStream();
  TBlockStream(const TBlockStream&) = delete;
  TBlockStream& operator=(const TBlockStream&) = delete;

  bool InstanceActive() const { return fHandle >= 0; }
  int Handle() const { return fHandle; }
  // errno of the last operation, 0 after a success.
  int LastError() const { return fLastError; }
  // On: failures raise EBlockStreamError; off: they only set LastError.
  bool RaiseExcept = true;
  // Longest wait of one write, in milliseconds.
  int32_t DeadlockTimeout = 30000;
  // Bytes per second a write may send; 0 = no limit.
  int32_t MaxSendBandwidth = 0;

  virtual void CloseSocket();
  int32_t SendBuffer(const char* ABuffer, int32_t ALength);
  void SendString(const std::string& AData) { SendBuffer(AData.data(), static_cast<int32_t>(AData.size())); }
  void SendByte(uint8_t AByte);
  // The first ALength bytes; a time-out raises (buffered bytes stay).
  std::string RecvBufferStr(int32_t ALength, int32_t ATimeOut);
  // The bytes before the terminator, which is consumed; a time-out raises.
  std::string RecvTerminated(int32_t ATimeOut, const std::string& ATerminator);
  // What is buffered, or else what one wait brings; a time-out raises.
  std::string RecvPacket(int32_t ATimeOut);
  uint8_t RecvByte(int32_t ATimeOut);
  // Bytes buffered plus bytes the system holds for reading.
  int32_t WaitingDataEx();
  // Drops what is buffered and what the system holds.
  virtual void Purge();

 protected:
  void SetHandle(int AHandle) { fHandle = AHandle; }
  // Raises (or records) errno-based errors.
  bool Fail(int AErrno);
  bool Fail(int AErrno, const std::string& AMessage);
  // Reads what is there into the buffer, waiting at most ATimeOut ms for
  // the first byte; false on a time-out or failure (error set).
  bool FillBuffer(int32_t ATimeOut);
  virtual int32_t PendingInSystem();
  // Reads and drops what the system holds right now.
  virtual void DiscardSystemInput();
  std::string fBuffer;

 private:
  int fHandle = -1;
  int fLastError = 0;
  std::chrono::steady_clock::time_point fNextSend{};
};

}  // namespace vero::devices
