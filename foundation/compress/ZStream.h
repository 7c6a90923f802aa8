#pragma once
// The platform's zlib streams: deflate into a target stream, inflate from a
// source stream. Raw deflate data or zlib-wrapped data, as the caller asks.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "foundation/runtime/Exceptions.h"

namespace vero::foundation {

enum class TCompressionLevel : int { clNone = 0, clFastest = 1, clDefault = 2, clMax = 3 };

// zlib's own failures; the message is zlib's text.
class EZLibError : public rtl::Exception { using Exception::Exception; };
class ECompressionError : public EZLibError { using EZLibError::EZLibError; };
class EDecompressionError : public EZLibError { using EZLibError::EZLibError; };

// Packed data that unpack to more than the bound given.
class ELimiteDescompactacao : public EDecompressionError {
 public:
  using EDecompressionError::EDecompressionError;
};

// Every unpacker counts what it has produced and calls this before it keeps
// more: a few packed kilobytes may stand for gigabytes, so the bound is
// checked while unpacking, never on the result.
void VerificarLimiteDescompactado(std::size_t ATotal, std::size_t ALimite);

// Deflates everything written to it into Dest, from Dest's current put
// position. Finish() writes the end of the data; without it the output is cut.
class TCompressionStream {
 public:
  TCompressionStream(TCompressionLevel level, std::ostream& dest, bool raw);
  ~TCompressionStream();
  TCompressionStream(const TCompressionStream&) = delete;
  TCompressionStream& operator=(const TCompressionStream&) = delete;

  void Write(const void* buffer, std::size_t count);
  // Compresses the rest of the stream, from its current position to its end.
  void CopyFrom(std::istream& source);
  void Finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The whole text deflated at once (raw data, no wrapper), and its CRC-32:
// what a gzip member holds, without a stream's buffers.
std::string DeflateBruto(std::string_view AEntrada, TCompressionLevel ALevel);
std::uint32_t Crc32Texto(std::string_view AEntrada);

// Inflates from Source's current position. Read answers fewer bytes than
// asked only at the end of the compressed data.
class TDecompressionStream {
 public:
  TDecompressionStream(std::istream& source, bool raw);
  ~TDecompressionStream();
  TDecompressionStream(const TDecompressionStream&) = delete;
  TDecompressionStream& operator=(const TDecompressionStream&) = delete;

  std::size_t Read(void* buffer, std::size_t count);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The whole of one zlib stream (raw deflate data when ACru); past ALimite
// bytes of result, ELimiteDescompactacao. Data cut before their end raise
// EDecompressionError.
std::string Inflar(std::string_view ADados, bool ACru, std::size_t ALimite = SIZE_MAX);

}  // namespace vero::foundation
