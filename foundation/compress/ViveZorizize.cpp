#include "foundation/compress/ViveZorizize.h"

#include <array>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace vero::foundation {

namespace {

constexpr std::size_t kBlockSize = 65535;

constexpr unsigned char kGZipMagic[] = {0x1F, 0x8B, 0x08};
constexpr unsigned char kZLibMagic[] = {0x78, 0x9C};
constexpr unsigned char kZipMagic[] = {0x50, 0x4B, 0x03, 0x04};

// gzip header flags
constexpr unsigned char FHCRC = 0x02;
constexpr unsigned char FEXTRA = 0x04;
constexpr unsigned char FNAME = 0x08;
constexpr unsigned char FCOMMENT = 0x10;

// XFL of the gzip header per compression level.
struct TGZipXfl {
  TCompressionLevel level;
  unsigned char xfl;
};
constexpr TGZipXfl kGZipXfl[] = {
    {TCompressionLevel::clNone, 0x00},
    {TCompressionLevel::clFastest, 0x04},
    {TCompressionLevel::clDefault, 0x00},
    {TCompressionLevel::clMax, 0x02},
};

unsigned char GZipXfl(TCompressionLevel level) {
  for (const auto& entry : kGZipXfl)
    if (entry.level == level) return entry.xfl;
  return 0x00;
}

template <std::size_t N>
bool StartsWith(const unsigned char* bytes, const unsigned char (&magic)[N]) {
  for (std::size_t i = 0; i < N; ++i)
    if (bytes[i] != magic[i]) return false;
  return true;
}

// CRC-32 of gzip: reflected polynomial EDB88320, initial all ones, final inversion.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto kCrcTable = MakeCrcTable();

class TCrc32 {
 public:
  void Update(const unsigned char* data, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) crc_ = kCrcTable[(crc_ ^ data[i]) & 0xFF] ^ (crc_ >> 8);
  }
  std::uint32_t Value() const { return crc_ ^ 0xFFFFFFFFu; }

 private:
  std::uint32_t crc_ = 0xFFFFFFFFu;
};

class TAdler32 {
 public:
  void Update(const unsigned char* data, std::size_t count) {
    while (count > 0) {
      std::size_t run = count < kRun ? count : kRun;
      for (std::size_t i = 0; i < run; ++i) {
        a_ += data[i];
        b_ += a_;
      }
      a_ %= kModulus;
      b_ %= kModulus;
      data += run;
      count -= run;
    }
  }
  std::uint32_t Value() const { return (b_ << 16) | a_; }

 private:
  static constexpr std::uint32_t kModulus = 65521;
  static constexpr std::size_t kRun = 3854;
  std::uint32_t a_ = 1;
  std::uint32_t b_ = 0;
};

void SeekStart(std::istream& stream) {
  stream.clear();
  stream.seekg(0);
}

void ReadBuffer(std::istream& stream, unsigned char* buffer, std::size_t count) {
  stream.read(reinterpret_cast<char*>(buffer), static_cast<std::streamsize>(count));
  if (static_cast<std::size_t>(stream.gcount()) != count) {
    stream.clear();
    throw rtl::EReadError("Stream read error");
  }
}

void SkipBuffer(std::istream& stream, std::size_t count) {
  std::vector<unsigned char> discard(count);
  ReadBuffer(stream, discard.data(), count);
}

void SkipZeroTerminated(std::istream& stream) {
  unsigned char byte = 0;
  do ReadBuffer(stream, &byte, 1);
  while (byte != 0);
}

void WriteBuffer(std::ostream& stream, const unsigned char* buffer, std::size_t count) {
  stream.write(reinterpret_cast<const char*>(buffer), static_cast<std::streamsize>(count));
  if (!stream) throw rtl::EWriteError("Stream write error");
}

void WriteLE32(std::ostream& stream, std::uint32_t value) {
  const unsigned char bytes[] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                 static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
  WriteBuffer(stream, bytes, sizeof bytes);
}

void WriteBE32(std::ostream& stream, std::uint32_t value) {
  const unsigned char bytes[] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                                 static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
  WriteBuffer(stream, bytes, sizeof bytes);
}

std::uint32_t LE32(const unsigned char* b) {
  return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
}

std::uint32_t BE32(const unsigned char* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]};
}

// Feeds the stream, from its current position to its end, to Sink; answers the byte count.
template <typename Sink>
std::uint64_t ScanStream(std::istream& stream, Sink&& sink) {
  std::vector<unsigned char> buffer(kBlockSize);
  std::uint64_t total = 0;
  while (stream) {
    stream.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
    auto got = static_cast<std::size_t>(stream.gcount());
    sink(buffer.data(), got);
    total += got;
  }
  stream.clear();
  return total;
}

std::string WholeStream(std::iostream& stream) {
  stream.clear();
  stream.seekg(0);
  std::ostringstream copy;
  if (stream.peek() != std::char_traits<char>::eof()) copy << stream.rdbuf();
  stream.clear();
  return copy.str();
}

}  // namespace

TVozuUnZipper::TVozuUnZipper() {
  OnOpenInputStream = [this]() { return inputStream_; };
  OnCreateStream = [this](const std::string&) { return outputStream_; };
  // The output stream stays the caller's: nothing to give back.
  OnDoneStream = [](std::ostream*, const std::string&) {};
}

int DetectarTipoCompressao(std::istream& AStream) {
  AStream.clear();
  std::streampos position = AStream.tellg();
  AStream.seekg(0);
  unsigned char head[4] = {};
  AStream.read(reinterpret_cast<char*>(head), sizeof head);
  bool complete = AStream.gcount() == static_cast<std::streamsize>(sizeof head);
  AStream.clear();
  AStream.seekg(position);
  if (!complete) throw rtl::EReadError("Stream read error");

  if (StartsWith(head, kGZipMagic)) return TipoCompressaoGZip;
  if (StartsWith(head, kZLibMagic)) return TipoCompressaoZLib;
  if (StartsWith(head, kZipMagic)) return TipoCompressaoZip;
  return TipoCompressaoNenhum;
}

std::string DeCompress(const std::string& ABinaryString) {
  std::istringstream stream(ABinaryString);
  return DeCompress(stream);
}

std::string DeCompress(std::istream& AStream) {
  std::stringstream result;
  // The trailer verdict is not the caller's concern: the bytes are.
  if (DetectarTipoCompressao(AStream) == TipoCompressaoZip)
    DescompactarZip(AStream, result);
  else
    DescompactarStreamFormato(AStream, result);
  return result.str();
}

std::string DeCompressLimitado(const std::string& ABinaryString, std::size_t ALimite) {
  std::istringstream stream(ABinaryString);
  std::stringstream result;
  if (DetectarTipoCompressao(stream) == TipoCompressaoZip)
    DescompactarZip(stream, result, ALimite);
  else
    DescompactarStreamFormato(stream, result, ALimite);
  return result.str();
}

std::string GZipCompress(const std::string& ABinaryString) {
  // One deflate over the whole text: the same member as the streamed form
  // gives, without copying the text through streams.
  if (ABinaryString.size() > 0xFFFFFFFFu) {
    std::istringstream stream(ABinaryString);
    return GZipCompress(stream);
  }
  const unsigned char cabecalho[] = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00,
                                     GZipXfl(TCompressionLevel::clDefault), 0xFF};
  std::string r(reinterpret_cast<const char*>(cabecalho), sizeof cabecalho);
  r += DeflateBruto(ABinaryString, TCompressionLevel::clDefault);
  const std::uint32_t crc = Crc32Texto(ABinaryString);
  const auto tamanho = static_cast<std::uint32_t>(ABinaryString.size());
  for (std::uint32_t v : {crc, tamanho})
    for (int i = 0; i < 4; ++i) r += static_cast<char>(v >> (8 * i) & 0xFF);
  return r;
}

std::string GZipCompress(std::istream& AStream) {
  std::stringstream result;
  CompactarStreamFormato(AStream, result, TCompressionLevel::clDefault, FormatoGZip);
  return result.str();
}

std::string ZipFileCompress(const std::string& ABinaryString, const std::string& AFileName) {
  std::istringstream stream(ABinaryString);
  return ZipFileCompress(stream, AFileName);
}

std::string ZipFileCompress(std::istream& AStream, const std::string& AFileName) {
  SeekStart(AStream);
  std::ostringstream content;
  if (AStream.peek() != std::char_traits<char>::eof()) content << AStream.rdbuf();
  AStream.clear();

  TZipper zipper;
  zipper.AddEntry(AFileName, content.str());
  std::stringstream result;
  zipper.SaveToStream(result);
  return result.str();
}

bool DescompactarZip(std::istream& AInput, std::ostream& AOutput, std::size_t ALimite) {
  SeekStart(AInput);
  std::stringstream memory;
  if (AInput.peek() != std::char_traits<char>::eof()) memory << AInput.rdbuf();
  AInput.clear();

  TVozuUnZipper unzipper;
  unzipper.SetInputStream(&memory);
  unzipper.SetOutputStream(&AOutput);
  unzipper.Limite = ALimite;
  unzipper.UnZipAllFiles();
  return true;
}

void CompactarStreamFormato(std::istream& ASource, std::iostream& ATarget, TCompressionLevel ALevel, int AFormat) {
  SeekStart(ASource);
  ATarget.clear();
  ATarget.seekp(0);

  TCrc32 crc;
  TAdler32 adler;
  std::uint64_t size = 0;
  if (AFormat == FormatoGZip) {
    size = ScanStream(ASource, [&](const unsigned char* data, std::size_t count) { crc.Update(data, count); });
    const unsigned char header[] = {0x1F, 0x8B, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, GZipXfl(ALevel), 0xFF};
    WriteBuffer(ATarget, header, sizeof header);
  } else if (AFormat == FormatoZLib) {
    WriteBuffer(ATarget, kZLibMagic, sizeof kZLibMagic);
    ScanStream(ASource, [&](const unsigned char* data, std::size_t count) { adler.Update(data, count); });
  }

  // With a header already written, the deflate data go in raw.
  ATarget.seekp(0, std::ios::end);
  bool raw = ATarget.tellp() > 0;
  SeekStart(ASource);
  {
    TCompressionStream compressor(ALevel, ATarget, raw);
    compressor.CopyFrom(ASource);
    compressor.Finish();
  }
  ASource.clear();

  ATarget.seekp(0, std::ios::end);
  if (AFormat == FormatoGZip) {
    WriteLE32(ATarget, crc.Value());
    WriteLE32(ATarget, static_cast<std::uint32_t>(size));
  } else if (AFormat == FormatoZLib) {
    WriteBE32(ATarget, adler.Value());
  }

  ATarget.seekp(0);
  ATarget.seekg(0);
}

bool DescompactarStreamFormato(std::istream& ASource, std::iostream& ATarget, std::size_t ALimite) {
  enum class TFraming { Nenhum, GZip, ZLib };

  SeekStart(ASource);
  ATarget.clear();
  ATarget.seekp(0);
  unsigned char head[4];
  ReadBuffer(ASource, head, sizeof head);

  TFraming framing = TFraming::Nenhum;
  std::streamoff dataStart = 0;
  std::uint32_t expectedCheck = 0;
  std::uint32_t expectedSize = 0;
  if (StartsWith(head, kGZipMagic)) {
    framing = TFraming::GZip;
    unsigned char rest[6];  // MTIME, XFL, OS
    ReadBuffer(ASource, rest, sizeof rest);
    unsigned char flags = head[3];
    if (flags & FEXTRA) {
      unsigned char length[2];
      ReadBuffer(ASource, length, sizeof length);
      SkipBuffer(ASource, std::size_t{length[0]} | std::size_t{length[1]} << 8);
    }
    if (flags & FNAME) SkipZeroTerminated(ASource);
    if (flags & FCOMMENT) SkipZeroTerminated(ASource);
    if (flags & FHCRC) SkipBuffer(ASource, 2);
    dataStart = ASource.tellg();
    unsigned char trailer[8];
    ASource.seekg(-8, std::ios::end);
    ReadBuffer(ASource, trailer, sizeof trailer);
    expectedCheck = LE32(trailer);
    expectedSize = LE32(trailer + 4);
  } else if (StartsWith(head, kZLibMagic)) {
    framing = TFraming::ZLib;
    dataStart = 2;
    unsigned char trailer[4];
    ASource.seekg(-4, std::ios::end);
    ReadBuffer(ASource, trailer, sizeof trailer);
    expectedCheck = BE32(trailer);
  }

  ASource.clear();
  ASource.seekg(dataStart);
  {
    TDecompressionStream decompressor(ASource, framing != TFraming::Nenhum);
    std::vector<unsigned char> block(kBlockSize);
    std::size_t total = 0;
    for (;;) {
      std::size_t got = decompressor.Read(block.data(), block.size());
      total += got;
      VerificarLimiteDescompactado(total, ALimite);
      WriteBuffer(ATarget, block.data(), got);
      if (got < kBlockSize) break;
    }
  }
  ASource.clear();

  bool matches = false;
  if (framing != TFraming::Nenhum) {
    std::string result = WholeStream(ATarget);
    const auto* bytes = reinterpret_cast<const unsigned char*>(result.data());
    if (framing == TFraming::GZip) {
      TCrc32 crc;
      crc.Update(bytes, result.size());
      matches = crc.Value() == expectedCheck && static_cast<std::uint32_t>(result.size()) == expectedSize;
    } else {
      TAdler32 adler;
      adler.Update(bytes, result.size());
      matches = adler.Value() == expectedCheck;
    }
  }
  ATarget.clear();
  ATarget.seekg(0);
  ATarget.seekp(0);
  return matches;
}

}  // namespace vero::foundation
