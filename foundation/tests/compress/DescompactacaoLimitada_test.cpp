// Packed data that unpack past the bound: a few kilobytes standing for
// 64 MiB, made by python3's zlib and zipfile. Unpacking stops at the bound
// with a clear error and memory never holds what the bomb stands for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/compress/ViveZorizize.h"
#include "foundation/compress/ZStream.h"
#include "foundation/tests/compress/CompressTestTools.h"

namespace vero::foundation {
namespace {

using testing::TToolSandbox;

constexpr std::size_t kLimite = std::size_t{1} << 20;
constexpr const char* kMensagem = "Dados descompactados excedem 1048576 bytes";

// A field of /proc/self/status, in KiB.
long StatusKiB(const char* campo) {
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);)
    if (linha.rfind(campo, 0) == 0) return std::stol(linha.substr(std::strlen(campo)));
  return -1;
}

// How much resident memory rose while AAcao ran, in KiB: its peak where the
// kernel lets the peak start again, else what is resident after.
template <typename F>
long SubidaKiB(F&& AAcao) {
  std::ofstream zerar("/proc/self/clear_refs");
  const bool pico = static_cast<bool>(zerar << "5" << std::flush);
  const long antes = StatusKiB("VmRSS:");
  AAcao();
  const long depois = StatusKiB("VmRSS:");
  return (pico ? std::max(StatusKiB("VmHWM:"), depois) : depois) - antes;
}

// python3 writing the packed form of 64 MiB of zeros a block at a time, so
// neither side ever holds the unpacked bytes.
std::string Bomba(const TToolSandbox& sandbox, const std::string& formato) {
  const std::string script =
      "import io, sys, zipfile, zlib\n"
      "bloco = b'\\0' * (1 << 20)\n"
      "formato = '" + formato + "'\n"
      "if formato.startswith('zip'):\n"
      "    buf = io.BytesIO()\n"
      "    with zipfile.ZipFile(buf, 'w', zipfile.ZIP_DEFLATED) as z:\n"
      "        # zip2: two entries, each under the bound\n"
      "        partes = [('a.xml', 64)] if formato == 'zip' else [('a.xml', 1), ('b.xml', 1)]\n"
      "        for nome, mib in partes:\n"
      "            with z.open(nome, 'w') as f:\n"
      "                for _ in range(mib): f.write(bloco[:(1 << 20) - 16] if formato == 'zip2' else bloco)\n"
      "    sys.stdout.buffer.write(buf.getvalue())\n"
      "else:\n"
      "    bits = {'gzip': 31, 'zlib': 15, 'cru': -15}[formato]\n"
      "    c = zlib.compressobj(6, zlib.DEFLATED, bits)\n"
      "    out = [c.compress(bloco) for _ in range(64)]\n"
      "    sys.stdout.buffer.write(b''.join(out) + c.flush())\n";
  auto r = sandbox.Python(script);
  EXPECT_EQ(r.exitCode, 0) << formato;
  return r.output;
}

TEST(DescompactacaoLimitada, BombsStopAtTheBoundWithoutHoldingWhatTheyStandFor) {
  TToolSandbox sandbox;
  for (const char* formato : {"zip", "gzip", "zlib"}) {
    SCOPED_TRACE(formato);
    const std::string bomba = Bomba(sandbox, formato);
    ASSERT_LT(bomba.size(), 200u * 1024);
    std::string erro;
    const long subida = SubidaKiB([&] {
      try {
        DeCompressLimitado(bomba, kLimite);
      } catch (const ELimiteDescompactacao& e) {
        erro = e.Message();
      }
    });
    EXPECT_EQ(erro, kMensagem);
    EXPECT_LT(subida, 16L * 1024);
  }
}

TEST(DescompactacaoLimitada, ZipEntriesAreCountedTogether) {
  TToolSandbox sandbox;
  // Two entries of 1 MiB less 16 bytes: each fits, both do not.
  const std::string zip = Bomba(sandbox, "zip2");
  EXPECT_THROW(DeCompressLimitado(zip, kLimite), ELimiteDescompactacao);
  EXPECT_EQ(DeCompressLimitado(zip, 2 * ((std::size_t{1} << 20) - 16)).size(), 2 * ((std::size_t{1} << 20) - 16));

  std::istringstream entrada(zip);
  std::stringstream saida;
  EXPECT_THROW(DescompactarZip(entrada, saida, kLimite), ELimiteDescompactacao);
  // Nothing past the bound was written.
  EXPECT_LE(saida.str().size(), kLimite);
}

TEST(DescompactacaoLimitada, ExactlyTheBoundIsTakenAndOneByteLessIsNot) {
  TToolSandbox sandbox;
  const std::size_t inteiro = std::size_t{64} << 20;
  for (const char* formato : {"gzip", "zlib", "zip"}) {
    SCOPED_TRACE(formato);
    const std::string dados = Bomba(sandbox, formato);
    EXPECT_EQ(DeCompressLimitado(dados, inteiro).size(), inteiro);
    EXPECT_THROW(DeCompressLimitado(dados, inteiro - 1), ELimiteDescompactacao);
  }
}

TEST(Inflar, RawAndWrappedStreamsUnderTheBoundAndPastIt) {
  TToolSandbox sandbox;
  struct Caso {
    const char* formato;
    bool cru;
  } casos[] = {{"zlib", false}, {"cru", true}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.formato);
    const std::string dados = Bomba(sandbox, c.formato);
    EXPECT_EQ(Inflar(dados, c.cru), std::string(std::size_t{64} << 20, '\0'));
    std::string erro;
    const long subida = SubidaKiB([&] {
      try {
        Inflar(dados, c.cru, kLimite);
      } catch (const ELimiteDescompactacao& e) {
        erro = e.Message();
      }
    });
    EXPECT_EQ(erro, kMensagem);
    EXPECT_LT(subida, 16L * 1024);
    // Cut before its end: damaged, not a short result.
    EXPECT_THROW(Inflar(dados.substr(0, dados.size() / 2), c.cru), EDecompressionError);
  }
}

}  // namespace
}  // namespace vero::foundation
