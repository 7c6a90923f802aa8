#pragma once
// Compression and decompression of byte strings and streams without knowing
// the format: gzip, zlib and zip data are told apart by their leading bytes.
// Every routine that takes a stream reads it from its start.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "foundation/compress/ZStream.h"
#include "foundation/compress/ZipArchive.h"

namespace vero::foundation {

// Kinds answered by DetectarTipoCompressao.
inline constexpr int TipoCompressaoNenhum = 0;
inline constexpr int TipoCompressaoZLib = 1;
inline constexpr int TipoCompressaoGZip = 2;
inline constexpr int TipoCompressaoZip = 3;

// Formats of CompactarStreamFormato; any other value writes zlib's own stream.
inline constexpr int FormatoZLib = 2;
inline constexpr int FormatoGZip = 3;

// Writes every entry of an archive, in archive order, into OutputStream.
// Both streams belong to the caller.
class TVozuUnZipper : public TUnZipper {
 public:
  TVozuUnZipper();

  std::istream* InputStream() const { return inputStream_; }
  void SetInputStream(std::istream* AStream) { inputStream_ = AStream; }
  std::ostream* OutputStream() const { return outputStream_; }
  void SetOutputStream(std::ostream* AStream) { outputStream_ = AStream; }

 private:
  std::istream* inputStream_ = nullptr;
  std::ostream* outputStream_ = nullptr;
};

// The kind of the stream's first four bytes; the position is kept. Fewer
// than four bytes raise rtl::EReadError.
int DetectarTipoCompressao(std::istream& AStream);

std::string DeCompress(const std::string& ABinaryString);
std::string DeCompress(std::istream& AStream);

std::string GZipCompress(const std::string& ABinaryString);
std::string GZipCompress(std::istream& AStream);

// A zip archive of one entry named AFileName holding the whole input.
std::string ZipFileCompress(const std::string& ABinaryString, const std::string& AFileName = "filename");
std::string ZipFileCompress(std::istream& AStream, const std::string& AFileName = "filename");

// Past ALimite bytes written, ELimiteDescompactacao.
bool DescompactarZip(std::istream& AInput, std::ostream& AOutput, std::size_t ALimite = SIZE_MAX);

// Leaves the target positioned at its start.
void CompactarStreamFormato(std::istream& ASource, std::iostream& ATarget, TCompressionLevel ALevel, int AFormat);
// True when the trailer's checksum (and, for gzip, size) match the result.
// A result growing past ALimite bytes stops with ELimiteDescompactacao.
bool DescompactarStreamFormato(std::istream& ASource, std::iostream& ATarget, std::size_t ALimite = SIZE_MAX);

// DeCompress with a bound on the result: a small packed answer may stand
// for gigabytes. Unpacking stops past ALimite bytes (a zip archive's
// entries counted together) with ELimiteDescompactacao (ZStream.h).
std::string DeCompressLimitado(const std::string& ABinaryString, std::size_t ALimite);

}  // namespace vero::foundation
