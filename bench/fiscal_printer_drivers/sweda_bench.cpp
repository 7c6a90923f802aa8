// A 2,000-line fiscal-memory reading collected in "++" blocks through the
// Sweda driver against the simulated printer, beside the raw exchange of
// the same requests and blocks on the same pseudo-terminal pair.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFSweda.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimSweda.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::fiscal_printer;

constexpr int kLinhas = 2000;
constexpr int kPorBloco = 50;

struct TBancadaSweda {
  TBancadaSweda() {
    std::vector<std::string> linhas;
    for (int i = 0; i < kLinhas; ++i) linhas.push_back("LINHA " + std::to_string(i) + std::string(30, '.'));
    impressora.SetLinhasLeitura(linhas, kPorBloco);
  }
  vero::testsupport::TToolSandbox box{"vero-bench-sweda"};
  vero::testsupport::TParPty par{box.Dir().string()};
  sim::TSimSweda impressora{par.B(), 'G', "1.0"};
};

void BM_SwedaLeituraMFEmBlocos(benchmark::State& state) {
  TBancadaSweda b;
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfSweda);
  ecf.SetPorta(b.par.A());
  ecf.SetTimeOut(5);
  ecf.ECF().IntervaloAposComando = 0;
  ecf.Ativar();
  for (auto _ : state) {
    vero::rtl::TStringList l;
    ecf.ECF().LeituraMemoriaFiscalSerial(1, 40, l);
    if (l.Count() != kLinhas) state.SkipWithError("short reading");
  }
  state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_SwedaLeituraMFEmBlocos)->Unit(benchmark::kMillisecond)->UseRealTime();

// One request out and its block back, up to the block's last brace.
std::string Bloco(int fd, const std::string& pacote) {
  if (::write(fd, pacote.data(), pacote.size()) != static_cast<ssize_t>(pacote.size()))
    throw std::runtime_error("write");
  std::string r;
  for (;;) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) throw std::runtime_error("read");
    char tmp[4096];
    const ssize_t n = ::read(fd, tmp, sizeof tmp);
    if (n > 0) r.append(tmp, static_cast<size_t>(n));
    if (r.size() >= 3 && r.compare(r.size() - 3, 3, "}\r\n") == 0) return r;
  }
}

// libserialport finds no port behind a pseudo-terminal, so the raw side is
// plain termios, as in the neighbouring benchmark.
void BM_SwedaMesmosBlocosNoTerminal(benchmark::State& state) {
  TBancadaSweda b;
  const int fd = ::open(b.par.A().c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) {
    state.SkipWithError("cannot open the pseudo-terminal");
    return;
  }
  termios t{};
  ::tcgetattr(fd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fd, TCSANOW, &t);
  for (auto _ : state) {
    std::string r = Bloco(fd, TVozuECFSweda::Empacota("1500010040|"));
    while (r.find(".]}") == std::string::npos) r = Bloco(fd, TVozuECFSweda::Empacota("++"));
  }
  ::close(fd);
  state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_SwedaMesmosBlocosNoTerminal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
