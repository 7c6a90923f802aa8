// The cost of the driver over the wire: a whole 100-item receipt through the
// fiscal-printer component against the simulated printer, and the same
// frames written and their answers read on the bare terminal.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFBematech.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimBematech.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::fiscal_printer;

// Declaration order is a dependency chain: the terminal pair is made in the sandbox folder and the
// simulator takes the pair's B side. Destruction runs in reverse, so the simulator goes first and
// the folder last.
struct TBancada {
  vero::testsupport::TToolSandbox box{"vero-bench-bema"};
  vero::testsupport::TParPty par{box.Dir().string()};
  sim::TSimBematech impressora{par.B(), true};
};

void BM_Venda100ItensPeloComponente(benchmark::State& state) {
  TBancada b;
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfBematech);
  ecf.SetPorta(b.par.A());
  ecf.SetTimeOut(5);
  ecf.ECF().IntervaloAposComando = 0;
  // Opening the device and loading the rates happen once, before the loop, so only receipts are
  // timed.
  ecf.Ativar();
  ecf.CarregaAliquotas();
  for (auto _ : state) {
    ecf.AbreCupom();
    for (int i = 0; i < 100; ++i) ecf.VendeItem(std::to_string(i + 1), "Produto", "18", 1, 1.99);
    ecf.SubtotalizaCupom(0);
    // The payment has to match the loop above: 100 items at 1.99 come to 199.00.
    ecf.EfetuaPagamento("01", 199.00);
    ecf.FechaCupom();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_Venda100ItensPeloComponente)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame out, its acknowledgement and the four status bytes back.
void Troca(int fd, const std::string& quadro) {
  if (::write(fd, quadro.data(), quadro.size()) != static_cast<ssize_t>(quadro.size())) throw std::runtime_error("write");
  size_t lidos = 0;
  char resposta[5];
  // The five bytes may arrive in pieces, so reading goes on until all are in. The two-second limit
  // applies to each wait, not to the whole answer.
  while (lidos < sizeof resposta) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) throw std::runtime_error("read");
    const ssize_t n = ::read(fd, resposta + lidos, sizeof resposta - lidos);
    if (n > 0) lidos += static_cast<size_t>(n);
  }
}

void BM_MesmosQuadrosNoTerminal(benchmark::State& state) {
  TBancada b;
  TVozuECF ecf;  // only for its frames
  ecf.SetModelo(TVozuECFModelo::ecfBematech);
  // The component is never activated here, so the raw descriptor opened below is the only user of
  // the A side. The reference cast throws if the model gives another driver class.
  auto& d = dynamic_cast<TVozuECFBematech&>(ecf.ECF());
  const std::string fs = "\x1C";
  // The zero byte is added as a counted string, because a literal would end at it.
  const std::string abre = d.PreparaCmd(fs + std::string(1, '\0'));
  const std::string item = d.PreparaCmd(fs + "?01" + "000001990" + "0001000" + std::string(20, '0') + "01" +
                                        std::string(20, '0') + "UN1" + std::string(1, '\0') + "Produto" +
                                        std::string(1, '\0'));
  const std::string cancela = d.PreparaCmd(fs + "\x0E");
  const int p = ::open(b.par.A().c_str(), O_RDWR | O_NOCTTY);
  if (p < 0) {
    state.SkipWithError("cannot open the pseudo-terminal");
    return;
  }
  // Raw mode stops the terminal from echoing, translating control bytes or holding input until a
  // newline, which would corrupt binary frames.
  termios t{};
  ::tcgetattr(p, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(p, TCSANOW, &t);
  for (auto _ : state) {
    Troca(p, abre);
    for (int i = 0; i < 100; ++i) Troca(p, item);
    Troca(p, cancela);
  }
  state.SetItemsProcessed(state.iterations() * 100);
  ::close(p);
}
BENCHMARK(BM_MesmosQuadrosNoTerminal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
