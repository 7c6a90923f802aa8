// The CF-e sale receipt built for an Epson printer (tags translated to the
// dialect's bytes, the port replaced by a counter), beside escpos-buffer in
// Node.js writing the same lines and QR code into memory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/extrato/VozuSATExtratoESCPOS.h"
#include "documents/tests/sat_extrato/CFeDeTeste.h"

namespace {

using namespace vero::documents::sat;
namespace fs = std::filesystem;

using vero::documents::sat::teste::PreencherVenda;

void BM_ExtratoESCPOS_Venda(benchmark::State& state) {
  vero::devices::TVozuPosPrinter p;
  p.SetModelo(vero::devices::TVozuPosPrinterModelo::ppEscPosEpson);
  p.SetPorta("NULL");
  p.SetControlePorta(true);
  std::size_t bytes = 0;
  p.OnEnviarStringDevice = [&](const std::string& s, bool& tratado) {
    bytes += s.size();
    tratado = true;
  };
  TVozuSAT sat;
  TVozuSATExtratoESCPOS extrato;
  extrato.SetVozuSAT(&sat);
  extrato.SetPosPrinter(&p);
  extrato.ImprimeQRCodeLateral = false;
  extrato.ImprimeLogoLateral = false;
  extrato.SetSistema("");
  TCFe venda;
  PreencherVenda(venda);
  for (auto _ : state) extrato.ImprimirExtrato(&venda);
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ExtratoESCPOS_Venda)->Unit(benchmark::kMicrosecond);

// Node's own clock over 1000 receipts after a warm-up, so its start-up is
// not counted.
void BM_EscposBuffer_Venda(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/escpos-buffer")) {
    state.SkipWithError("escpos-buffer not installed: run npm install in bench/sat_extrato");
    return;
  }
  for (auto _ : state) {
    const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/extrato_escpos_buffer.js' 1000";
    std::unique_ptr<FILE, int (*)(FILE*)> saida(::popen(cmd.c_str(), "r"), ::pclose);
    char linha[64] = {};
    if (!saida || !std::fgets(linha, sizeof linha, saida.get())) {
      state.SkipWithError("escpos-buffer failed");
      return;
    }
    state.SetIterationTime(std::stod(linha) / 1e9);
  }
}
BENCHMARK(BM_EscposBuffer_Venda)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
