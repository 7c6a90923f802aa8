#pragma once
// The run time's exception family. Every error of the system is one of
// these (or derives from one); the monitor turns any of them into "ERRO: ".

#include <exception>
#include <string>

namespace vero::rtl {

// The run time's general exception: a message and nothing else.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const noexcept { return message_; }
  void SetMessage(std::string message) { message_ = std::move(message); }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Text that does not convert to the wanted type ("\"%s\" is an invalid integer").
class EConvertError : public Exception { using Exception::Exception; };
class EArgumentException : public Exception { using Exception::Exception; };
class EArgumentOutOfRangeException : public EArgumentException { using EArgumentException::EArgumentException; };
// List index out of bounds, duplicates refused by a sorted list.
class EListError : public Exception { using Exception::Exception; };
class EZeroDivide : public Exception { using Exception::Exception; };
class EAbort : public Exception { using Exception::Exception; };
class ENotImplemented : public Exception { using Exception::Exception; };

// Operating-system failure with its error number (errno, or the Windows
// number where a caller keeps those).
class EOSError : public Exception {
 public:
  EOSError(std::string message, int errorCode) : Exception(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode;
};

// File and stream errors.
class EInOutError : public Exception {
 public:
  EInOutError(std::string message, int errorCode = 0) : Exception(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode;
};
class EStreamError : public Exception { using Exception::Exception; };
class EFOpenError : public EStreamError { using EStreamError::EStreamError; };
class EFCreateError : public EStreamError { using EStreamError::EStreamError; };
class EReadError : public EStreamError { using EStreamError::EStreamError; };
class EWriteError : public EStreamError { using EStreamError::EStreamError; };

}  // namespace vero::rtl
