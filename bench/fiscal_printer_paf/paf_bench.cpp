// The EAD of a 20 MB record file beside `openssl dgst -md5 -sign` over the
// same file, and the CRC-16 of a large log (both bit orders) beside Boost's
// crc_16_type and crc_ccitt_type.

#include <benchmark/benchmark.h>

#include <boost/crc.hpp>

#include <fstream>
#include <string>

#include "fiscal_printer/paf/VozuEAD.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "testsupport/ToolSandbox.h"

namespace {

using vero::fiscal_printer::TVozuEAD;
using vero::testsupport::TToolSandbox;

// Binary megabytes: 20,971,520 bytes.
constexpr size_t kTamanhoArquivo = 20u * 1024 * 1024;

// Record lines of the kind the PAF files hold, up to the size asked for.
std::string Registros(size_t ATamanho) {
  // The loop may run past the requested size by part of a record; the 128 spare bytes cover that,
  // so the string doesn't reallocate. The final resize cuts to the exact size, which can leave the
  // last record without its line end.
  std::string r;
  r.reserve(ATamanho + 128);
  // The counter stays between 100000 and 999999, always six digits, so all whole records have the
  // same length.
  for (unsigned i = 0; r.size() < ATamanho; ++i)
    r += "E14BE091210000000000000001" + std::to_string(100000 + i % 900000) +
         "|20240301|000000001500|000000000000|V|000000000000|N|CONSUMIDOR FINAL|00000000000000\r\n";
  r.resize(ATamanho);
  return r;
}

// Generates a new key pair and keeps the private key both in memory, for the component, and as
// pri.pem, for openssl, so both sides sign the same file with the same key. The public key isn't
// kept.
struct TAmbiente {
  TToolSandbox box{"vero-bench-ead"};
  std::string pri;
  std::string arquivo;
  TAmbiente() {
    std::string pub;
    TVozuEAD ead;
    ead.GerarChaves(pub, pri);
    box.Write("pri.pem", pri);
    arquivo = box.Write("registros.txt", Registros(kTamanhoArquivo));
  }
};

// Built on the first call and shared by both signing benchmarks, so key generation and the 20 MB
// write happen once and outside the timed loops.
TAmbiente& Ambiente() {
  static TAmbiente a;
  return a;
}

void BM_EADArquivo20MB(benchmark::State& state) {
  TAmbiente& a = Ambiente();
  TVozuEAD ead;
  ead.OnGetChavePrivada = [&](std::string& c) { c = a.pri; };
  for (auto _ : state) {
    const std::string ead256 = ead.CalcularEADArquivo(a.arquivo);
    // 256 characters is twice the 128 raw bytes expected from openssl below, as hex text of an
    // equally long signature would be.
    if (ead256.size() != 256) state.SkipWithError("no signature");
    benchmark::DoNotOptimize(ead256);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTamanhoArquivo));
}
// Wall time for both: openssl runs in a child process.
BENCHMARK(BM_EADArquivo20MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpensslDgstSign20MB(benchmark::State& state) {
  TAmbiente& a = Ambiente();
  for (auto _ : state) {
    // Each pass also pays for starting the child process, and the file is read again every time.
    const auto r = a.box.Run("openssl dgst -md5 -sign pri.pem registros.txt");
    if (r.exitCode != 0 || r.output.size() != 128) state.SkipWithError("openssl failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kTamanhoArquivo));
}
BENCHMARK(BM_OpensslDgstSign20MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Holds the text in memory, built once, so the CRC benchmarks time no file access.
const std::string& Log() {
  static const std::string log = Registros(kTamanhoArquivo);
  return log;
}

void BM_CalcularCRC16Log(benchmark::State& state) {
  const std::string& log = Log();
  for (auto _ : state) benchmark::DoNotOptimize(vero::foundation::CalcularCRC16(log));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(log.size()));
}
// The default CPU time is enough here, as the work is pure computation in this thread.
BENCHMARK(BM_CalcularCRC16Log)->Unit(benchmark::kMillisecond);

void BM_BoostCrc16Log(benchmark::State& state) {
  const std::string& log = Log();
  boost::crc_16_type esperado;
  esperado.process_bytes(log.data(), log.size());
  // Checks once, before timing, that both sides compute the same value; after SkipWithError the
  // loop below doesn't run, so no time is reported for differing results.
  if (esperado.checksum() != vero::foundation::CalcularCRC16(log)) state.SkipWithError("CRC-16 differs from Boost's");
  for (auto _ : state) {
    // A new object for each pass, because the CRC accumulates over calls to process_bytes.
    boost::crc_16_type crc;
    crc.process_bytes(log.data(), log.size());
    benchmark::DoNotOptimize(crc.checksum());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(log.size()));
}
BENCHMARK(BM_BoostCrc16Log)->Unit(benchmark::kMillisecond);

// The most-significant-bit-first CRC the PIX code uses (initial 0xFFFF,
// polynomial 0x1021), beside Boost's crc_ccitt_type, which is the same CRC.
void BM_CalcularCRC16MSBLog(benchmark::State& state) {
  const std::string& log = Log();
  for (auto _ : state) benchmark::DoNotOptimize(vero::foundation::CalcularCRC16MSB(log, 0xFFFF, 0x1021));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(log.size()));
}
BENCHMARK(BM_CalcularCRC16MSBLog)->Unit(benchmark::kMillisecond);

void BM_BoostCrcCcittLog(benchmark::State& state) {
  const std::string& log = Log();
  boost::crc_ccitt_type esperado;
  esperado.process_bytes(log.data(), log.size());
  // The seed and polynomial must stay equal to those in the timed call above, or this check would
  // vouch for a different CRC.
  if (esperado.checksum() != vero::foundation::CalcularCRC16MSB(log, 0xFFFF, 0x1021))
    state.SkipWithError("CRC-16 MSB differs from Boost's");
  for (auto _ : state) {
    boost::crc_ccitt_type crc;
    crc.process_bytes(log.data(), log.size());
    benchmark::DoNotOptimize(crc.checksum());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(log.size()));
}
BENCHMARK(BM_BoostCrcCcittLog)->Unit(benchmark::kMillisecond);

}  // namespace
