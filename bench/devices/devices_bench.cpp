// A 60-line receipt with a QR code: formatted by the POS printer into bytes,
// beside receipt-printer-encoder in Node.js building the same receipt; then
// written to a file port, beside the same bytes written to a file with plain
// write(); then those bytes sent over a serial line at 115200 baud through a
// pseudo-terminal pair, beside plain write() on the same pty. A reader
// thread drains the other end; an iteration ends when every byte arrived.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "devices/posprinter/VozuPosPrinter.h"
#include "devices/tests/transport/TransportTestSupport.h"
#include "devices/transport/VozuDevice.h"
#include "testsupport/ToolSandbox.h"

namespace {

using vero::devices::TVozuDevice;
using vero::devices::TVozuPosPrinter;
using vero::devices::TVozuPosPrinterModelo;
using vero::devices::testing::TParPty;
using vero::testsupport::TToolSandbox;

// Header, 50 items, totals and the QR code: 60 printed lines.
std::string Recibo() {
  std::string r = "</zera><ce><n>LOJA EXEMPLO LTDA</n></ce>\n"
                  "<ce>Rua das Flores, 100 - Centro</ce>\n"
                  "<ce>CNPJ 00.000.000/0001-91</ce>\n"
                  "</linha_simples>\n";
  char linha[96];
  for (int i = 1; i <= 50; ++i) {
    std::snprintf(linha, sizeof linha, "%03d %-26s %3d x %5d,%02d %6d,%02d\n", i, "PRODUTO DE TESTE", 1 + i % 3,
                  i * 3, i % 100, (1 + i % 3) * i * 3, i % 100);
    r += linha;
  }
  r += "</linha_dupla>\n"
       "<n>TOTAL R$                                 1234,56</n>\n"
       "Dinheiro                                   1300,00\n"
       "Troco                                        65,44\n"
       "<ce>Consulte pela chave de acesso</ce>\n"
       "<qrcode>https://www.exemplo.gov.br/consulta?p=35201200000000000191650010000000011000000019|2|1|1|"
       "3A1B2C3D4E5F60718293A4B5C6D7E8F901234567</qrcode>\n"
       "</corte>";
  return r;
}

// One printer, active on a file port in a temporary folder.
struct TImpressora {
  TToolSandbox box{"vero-bench-pos"};
  std::string arq = box.Path("recibo.prn");
  TVozuPosPrinter p;
  TImpressora() {
    p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
    p.SetPorta("FILE:" + arq);
    p.Ativar();
  }
  ~TImpressora() { p.Desativar(); }
  // The file port appends: start each round on an empty file.
  void Esvaziar() { ::truncate(arq.c_str(), 0); }
};

// The bytes one receipt puts on the wire.
const std::string& BytesDoRecibo() {
  static const std::string bytes = [] {
    TImpressora i;
    i.p.Imprimir(Recibo(), false);
    return vero::testsupport::ReadWholeFile(i.arq);
  }();
  return bytes;
}

// Guards against timing the wrong thing: every tag translated, the QR code
// stored and the paper cut, one line feed per printed line at least.
bool ReciboConfere(const std::string& ABytes) {
  size_t lf = 0;
  for (char c : ABytes) lf += c == '\n';
  return lf >= 60 && ABytes.find('<') == std::string::npos && ABytes.find("\x1d(k") != std::string::npos &&
         ABytes.find("\x1dV") != std::string::npos;
}

// The receipt to bytes: the sends are taken over, no port is written.
void BM_ReciboPosPrinterBytes(benchmark::State& state) {
  TVozuPosPrinter p;
  p.SetModelo(TVozuPosPrinterModelo::ppEscPosEpson);
  p.SetPorta("NULL");
  std::string enviado;
  p.OnEnviarStringDevice = [&](const std::string& s, bool& tratado) {
    enviado = s;
    tratado = true;
  };
  p.Ativar();
  const std::string recibo = Recibo();
  p.Imprimir(recibo, false);
  if (!ReciboConfere(enviado)) {
    state.SkipWithError("the receipt's bytes are not what the printer should get");
    return;
  }
  for (auto _ : state) {
    p.Imprimir(recibo, false);
    benchmark::DoNotOptimize(enviado.data());
  }
  state.counters["bytes_recibo"] = static_cast<double>(enviado.size());
}
BENCHMARK(BM_ReciboPosPrinterBytes)->Unit(benchmark::kMicrosecond);

// Reference: receipt-printer-encoder on Node's own clock over 300 receipts
// after a warm-up, so its start-up is not counted.
void BM_ReciboReceiptPrinterEncoder(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() ||
      !std::filesystem::exists(dir + "/node_modules/@point-of-sale/receipt-printer-encoder")) {
    state.SkipWithError("receipt-printer-encoder not installed: run npm ci in bench/devices");
    return;
  }
  double bytes = 0;
  for (auto _ : state) {
    const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/recibo_encoder.mjs' 300";
    std::unique_ptr<FILE, int (*)(FILE*)> saida(::popen(cmd.c_str(), "r"), ::pclose);
    char linha[64] = {};
    if (!saida || !std::fgets(linha, sizeof linha, saida.get())) {
      state.SkipWithError("receipt-printer-encoder failed");
      return;
    }
    char* fim = nullptr;
    state.SetIterationTime(std::strtod(linha, &fim) / 1e9);
    bytes = std::strtod(fim, nullptr);
  }
  state.counters["bytes_recibo"] = bytes;
}
BENCHMARK(BM_ReciboReceiptPrinterEncoder)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_ReciboPosPrinterArquivo(benchmark::State& state) {
  if (!ReciboConfere(BytesDoRecibo())) {
    state.SkipWithError("the receipt's bytes are not what the printer should get");
    return;
  }
  TImpressora i;
  const std::string recibo = Recibo();
  for (auto _ : state) {
    i.p.Imprimir(recibo, false);
    state.PauseTiming();
    i.Esvaziar();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * BytesDoRecibo().size()));
  state.counters["bytes_recibo"] = static_cast<double>(BytesDoRecibo().size());
}
BENCHMARK(BM_ReciboPosPrinterArquivo)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Reference: the same bytes, already formatted, written with plain write().
void BM_ReciboWriteArquivo(benchmark::State& state) {
  TToolSandbox box("vero-bench-pos");
  const std::string arq = box.Path("recibo.prn");
  const std::string& bytes = BytesDoRecibo();
  for (auto _ : state) {
    const int fd = ::open(arq.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    const bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0) ::close(fd);
    if (!ok) {
      state.SkipWithError("write failed");
      break;
    }
    state.PauseTiming();
    ::truncate(arq.c_str(), 0);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReciboWriteArquivo)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The far end of the pty pair, read by its own thread; Esperar() blocks
// until the running count reaches a target.
class TLeitor {
 public:
  explicit TLeitor(const std::string& APorta) {
    fd_ = ::open(APorta.c_str(), O_RDWR | O_NOCTTY);
    if (fd_ >= 0) {
      termios t{};
      ::tcgetattr(fd_, &t);
      ::cfmakeraw(&t);
      ::tcsetattr(fd_, TCSANOW, &t);
      thread_ = std::thread([this] { Ler(); });
    }
  }
  ~TLeitor() {
    parar_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return fd_ >= 0; }
  // False when the bytes stop coming for a second.
  bool Esperar(uint64_t AAlvo) const {
    uint64_t visto = total_.load();
    for (int parado = 0; visto < AAlvo; visto = total_.load()) {
      std::this_thread::yield();
      if (visto == total_.load() && ++parado > 10'000'000) return false;
    }
    return true;
  }
  uint64_t Total() const { return total_.load(); }

 private:
  void Ler() {
    char buf[4096];
    pollfd pfd{fd_, POLLIN, 0};
    while (!parar_) {
      if (::poll(&pfd, 1, 50) <= 0) continue;
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n > 0) total_ += static_cast<uint64_t>(n);
    }
  }
  int fd_ = -1;
  std::atomic<bool> parar_{false};
  std::atomic<uint64_t> total_{0};
  std::thread thread_;
};

void BM_ReciboVozuDeviceSerial(benchmark::State& state) {
  const std::string& bytes = BytesDoRecibo();
  TToolSandbox box("vero-bench-serial");
  TParPty par(box.Dir().string());
  TLeitor leitor(par.B());
  if (!leitor.Ok()) {
    state.SkipWithError("cannot open the far end");
    return;
  }
  TVozuDevice dev;
  dev.SetPorta(par.A());
  dev.SetBaud(115200);
  dev.Ativar();
  uint64_t alvo = 0;
  for (auto _ : state) {
    dev.EnviaString(bytes);
    alvo += bytes.size();
    if (!leitor.Esperar(alvo)) {
      state.SkipWithError("bytes lost on the line");
      break;
    }
  }
  dev.Desativar();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReciboVozuDeviceSerial)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Reference: the same bytes with plain write() on the pty, set raw at 115200.
void BM_ReciboWritePty(benchmark::State& state) {
  const std::string& bytes = BytesDoRecibo();
  TToolSandbox box("vero-bench-serial");
  TParPty par(box.Dir().string());
  TLeitor leitor(par.B());
  const int fd = ::open(par.A().c_str(), O_RDWR | O_NOCTTY);
  if (!leitor.Ok() || fd < 0) {
    state.SkipWithError("cannot open the pty pair");
    if (fd >= 0) ::close(fd);
    return;
  }
  termios t{};
  ::tcgetattr(fd, &t);
  ::cfmakeraw(&t);
  ::cfsetspeed(&t, B115200);
  ::tcsetattr(fd, TCSANOW, &t);
  uint64_t alvo = 0;
  for (auto _ : state) {
    size_t feito = 0;
    while (feito < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + feito, bytes.size() - feito);
      if (n <= 0) break;
      feito += static_cast<size_t>(n);
    }
    alvo += bytes.size();
    if (feito != bytes.size() || !leitor.Esperar(alvo)) {
      state.SkipWithError("write on the pty failed");
      break;
    }
  }
  ::close(fd);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReciboWritePty)->Iterations(300)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
