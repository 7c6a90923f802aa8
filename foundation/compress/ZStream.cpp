#include "foundation/compress/ZStream.h"

#include <zlib.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vero::foundation {

namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr int kMaxWindowBits = 15;

struct TZLibLevel {
  TCompressionLevel level;
  int zlibLevel;
};

constexpr TZLibLevel kZLibLevels[] = {
    {TCompressionLevel::clNone, Z_NO_COMPRESSION},
    {TCompressionLevel::clFastest, Z_BEST_SPEED},
    {TCompressionLevel::clDefault, Z_DEFAULT_COMPRESSION},
    {TCompressionLevel::clMax, Z_BEST_COMPRESSION},
};

int ZLibLevel(TCompressionLevel level) {
  for (const auto& entry : kZLibLevels)
    if (entry.level == level) return entry.zlibLevel;
  return Z_DEFAULT_COMPRESSION;
}

std::string ZLibMessage(const z_stream& zs, int code) {
  if (zs.msg != nullptr) return zs.msg;
  return zError(code);
}

}  // namespace

void VerificarLimiteDescompactado(std::size_t ATotal, std::size_t ALimite) {
  if (ATotal > ALimite)
    throw ELimiteDescompactacao("Dados descompactados excedem " + std::to_string(ALimite) + " bytes");
}

struct TCompressionStream::Impl {
  z_stream zs{};
  std::ostream* dest = nullptr;
  std::vector<unsigned char> out = std::vector<unsigned char>(kBufferSize);
  bool finished = false;

  void Flush() {
    std::size_t have = out.size() - zs.avail_out;
    if (have > 0) {
      dest->write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(have));
      if (!*dest) throw rtl::EWriteError("Stream write error");
    }
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
  }

  void Deflate(const unsigned char* data, std::size_t count, int flush) {
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(count);
    for (;;) {
      int rc = deflate(&zs, flush);
      if (rc == Z_STREAM_ERROR) throw ECompressionError(ZLibMessage(zs, rc));
      bool full = zs.avail_out == 0;
      Flush();
      if (flush == Z_FINISH) {
        if (rc == Z_STREAM_END) return;
      } else if (!full && zs.avail_in == 0) {
        return;
      }
    }
  }
};

TCompressionStream::TCompressionStream(TCompressionLevel level, std::ostream& dest, bool raw)
    : impl_(std::make_unique<Impl>()) {
  impl_->dest = &dest;
  int rc = deflateInit2(&impl_->zs, ZLibLevel(level), Z_DEFLATED, raw ? -kMaxWindowBits : kMaxWindowBits, 8,
                        Z_DEFAULT_STRATEGY);
  if (rc != Z_OK) throw ECompressionError(ZLibMessage(impl_->zs, rc));
  impl_->zs.next_out = impl_->out.data();
  impl_->zs.avail_out = static_cast<uInt>(impl_->out.size());
}

TCompressionStream::~TCompressionStream() { deflateEnd(&impl_->zs); }

namespace {

// One deflate state a thread, reset between texts: a new state clears
// hundreds of kilobytes, more than deflating a small document costs.
struct TDeflateDaThread {
  z_stream zs{};
  int nivel = -1;
  bool iniciado = false;
  ~TDeflateDaThread() {
    if (iniciado) deflateEnd(&zs);
  }
  z_stream& Para(int ANivel) {
    if (iniciado && nivel == ANivel) {
      deflateReset(&zs);
      return zs;
    }
    if (iniciado) deflateEnd(&zs);
    iniciado = false;
    zs = z_stream{};
    const int rc = deflateInit2(&zs, ANivel, Z_DEFLATED, -kMaxWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (rc != Z_OK) throw ECompressionError(ZLibMessage(zs, rc));
    iniciado = true;
    nivel = ANivel;
    return zs;
  }
};

}  // namespace

std::string DeflateBruto(std::string_view AEntrada, TCompressionLevel ALevel) {
  thread_local TDeflateDaThread estado;
  z_stream& zs = estado.Para(ZLibLevel(ALevel));
  std::string saida(deflateBound(&zs, static_cast<uLong>(AEntrada.size())), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AEntrada.data()));
  zs.avail_in = static_cast<uInt>(AEntrada.size());
  zs.next_out = reinterpret_cast<Bytef*>(saida.data());
  zs.avail_out = static_cast<uInt>(saida.size());
  const int rc = deflate(&zs, Z_FINISH);
  if (rc != Z_STREAM_END) {
    const std::string erro = ZLibMessage(zs, rc);
    // A state that failed is not used again.
    deflateEnd(&zs);
    estado.iniciado = false;
    throw ECompressionError(erro);
  }
  saida.resize(zs.total_out);
  return saida;
}

std::uint32_t Crc32Texto(std::string_view AEntrada) {
  uLong crc = crc32(0L, Z_NULL, 0);
  const auto* p = reinterpret_cast<const Bytef*>(AEntrada.data());
  for (std::size_t resta = AEntrada.size(); resta > 0;) {
    const uInt n = static_cast<uInt>(std::min<std::size_t>(resta, 1u << 30));
    crc = crc32(crc, p, n);
    p += n;
    resta -= n;
  }
  return static_cast<std::uint32_t>(crc);
}

void TCompressionStream::Write(const void* buffer, std::size_t count) {
  if (count == 0) return;
  impl_->Deflate(static_cast<const unsigned char*>(buffer), count, Z_NO_FLUSH);
}

void TCompressionStream::CopyFrom(std::istream& source) {
  std::vector<char> in(kBufferSize);
  while (source) {
    source.read(in.data(), static_cast<std::streamsize>(in.size()));
    Write(in.data(), static_cast<std::size_t>(source.gcount()));
  }
}

void TCompressionStream::Finish() {
  if (impl_->finished) return;
  impl_->Deflate(nullptr, 0, Z_FINISH);
  impl_->finished = true;
}

struct TDecompressionStream::Impl {
  z_stream zs{};
  std::istream* source = nullptr;
  std::vector<unsigned char> in = std::vector<unsigned char>(kBufferSize);
  bool ended = false;
};

TDecompressionStream::TDecompressionStream(std::istream& source, bool raw) : impl_(std::make_unique<Impl>()) {
  impl_->source = &source;
  int rc = inflateInit2(&impl_->zs, raw ? -kMaxWindowBits : kMaxWindowBits);
  if (rc != Z_OK) throw EDecompressionError(ZLibMessage(impl_->zs, rc));
}

TDecompressionStream::~TDecompressionStream() { inflateEnd(&impl_->zs); }

std::size_t TDecompressionStream::Read(void* buffer, std::size_t count) {
  Impl& d = *impl_;
  if (d.ended || count == 0) return 0;
  d.zs.next_out = static_cast<Bytef*>(buffer);
  d.zs.avail_out = static_cast<uInt>(count);
  while (d.zs.avail_out > 0) {
    if (d.zs.avail_in == 0) {
      d.source->read(reinterpret_cast<char*>(d.in.data()), static_cast<std::streamsize>(d.in.size()));
      d.zs.next_in = d.in.data();
      d.zs.avail_in = static_cast<uInt>(d.source->gcount());
      // Data cut before their end are corrupt data, not a short answer.
      if (d.zs.avail_in == 0) throw EDecompressionError("unexpected end of compressed data");
    }
    int rc = inflate(&d.zs, Z_NO_FLUSH);
    if (rc == Z_STREAM_END) {
      d.ended = true;
      break;
    }
    if (rc != Z_OK) throw EDecompressionError(ZLibMessage(d.zs, rc));
  }
  return count - d.zs.avail_out;
}

std::string Inflar(std::string_view ADados, bool ACru, std::size_t ALimite) {
  std::istringstream origem{std::string(ADados)};
  TDecompressionStream descompactador(origem, ACru);
  std::string resultado;
  std::vector<char> bloco(kBufferSize);
  for (;;) {
    const std::size_t lido = descompactador.Read(bloco.data(), bloco.size());
    VerificarLimiteDescompactado(resultado.size() + lido, ALimite);
    resultado.append(bloco.data(), lido);
    if (lido < bloco.size()) break;
  }
  return resultado;
}

}  // namespace vero::foundation
