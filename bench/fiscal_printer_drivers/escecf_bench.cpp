// A 500-line management report sent in blocks through the ESC/ECF driver
// against the simulated printer, beside the raw write and read of the same
// frames (ACK, status request, answer) on the same pseudo-terminal pair.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fiscal_printer/drivers/VozuECFEscECF.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/tests/sim/SimEscECF.h"
#include "testsupport/ParPty.h"
#include "testsupport/ToolSandbox.h"

namespace {

using namespace vero::fiscal_printer;

constexpr int kLinhas = 500;

// Each line is padded with dots to 48 characters plus a newline, so the report is 500 x 49 =
// 24,500 bytes. The longest prefix, "LINHA 499 ", has 10 characters, so the resize pads and never
// cuts.
std::string Relatorio() {
  std::string t;
  for (int i = 0; i < kLinhas; ++i) {
    std::string l = "LINHA " + std::to_string(i) + " ";
    l.resize(48, '.');
    t += l + "\n";
  }
  return t;
}

struct TBancadaEscECF {
  vero::testsupport::TToolSandbox box{"vero-bench-escecf"};
  vero::testsupport::TParPty par{box.Dir().string()};
  sim::TSimEscECF impressora{par.B()};
};

void BM_EscECFRelatorioEmBlocos(benchmark::State& state) {
  TBancadaEscECF b;
  TVozuECF ecf;
  ecf.SetModelo(TVozuECFModelo::ecfEscECF);
  ecf.SetPorta(b.par.A());
  ecf.SetTimeOut(5);
  auto& d = dynamic_cast<TVozuECFEscECF&>(ecf.ECF());
  d.IntervaloAposComando = 0;
  d.NomeArqInfo = (b.box.Dir() / "info.txt").string();
  ecf.Ativar();
  // The report is opened once, outside the timing; each pass then sends the same 500 lines into
  // it.
  d.AbreRelatorioGerencial(1);
  const std::string texto = Relatorio();
  for (auto _ : state) d.LinhaRelatorioGerencial(texto);
  state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_EscECFRelatorioEmBlocos)->Unit(benchmark::kMillisecond)->UseRealTime();

// Returns exactly n bytes or throws when a wait of two seconds brings nothing. Each read is capped
// at what is still missing, so bytes of the next answer stay in the terminal for the next call.
std::string Le(int fd, size_t n) {
  std::string r;
  while (r.size() < n) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) throw std::runtime_error("read");
    char tmp[4096];
    const ssize_t k = ::read(fd, tmp, std::min(sizeof tmp, n - r.size()));
    if (k > 0) r.append(tmp, static_cast<size_t>(k));
  }
  return r;
}

void Escreve(int fd, const std::string& s) {
  if (::write(fd, s.data(), s.size()) != static_cast<ssize_t>(s.size())) throw std::runtime_error("write");
}

// libserialport finds no port behind a pseudo-terminal, so the raw side is
// plain termios, as in the neighbouring benchmarks.
void BM_EscECFMesmosQuadrosNoTerminal(benchmark::State& state) {
  TBancadaEscECF b;
  // The blocks the driver makes of the report, taken from one run of it.
  std::vector<std::string> blocos;
  {
    TVozuECF ecf;
    ecf.SetModelo(TVozuECFModelo::ecfEscECF);
    ecf.SetPorta(b.par.A());
    auto& d = dynamic_cast<TVozuECFEscECF&>(ecf.ECF());
    d.IntervaloAposComando = 0;
    d.NomeArqInfo = (b.box.Dir() / "info.txt").string();
    ecf.Ativar();
    d.AbreRelatorioGerencial(1);
    // Clears what activation and opening the report recorded, so the list below holds only the
    // commands of the report text.
    b.impressora.LimpaRegistro();
    d.LinhaRelatorioGerencial(Relatorio());
    // Keeps the bare parameter of each command 9 by dropping the two leading characters and the
    // last one: "9|ABC|" has 6 characters, and substr(2, 3) gives "ABC". The number and parameter
    // are set again on the raw side.
    for (const auto& c : b.impressora.Comandos())
      if (c.rfind("9|", 0) == 0) blocos.push_back(c.substr(2, c.size() - 3));
    ecf.Desativar();
  }
  const int fd = ::open(b.par.A().c_str(), O_RDWR | O_NOCTTY);
  if (fd < 0) {
    state.SkipWithError("cannot open the pseudo-terminal");
    return;
  }
  termios t{};
  ::tcgetattr(fd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fd, TCSANOW, &t);
  Escreve(fd, "\x16");
  TVozuECFEscECFComando cmd;
  // The second byte of the two-byte answer seeds the sequence, so numbering carries on from the
  // driver's run. The cast wraps 255 to 0.
  cmd.SEQ = static_cast<uint8_t>(Le(fd, 2)[1] + 1);
  for (auto _ : state) {
    for (const auto& bloco : blocos) {
      cmd.SetCMD(9);
      cmd.Params = {bloco};
      Escreve(fd, cmd.Comando());
      cmd.SEQ = static_cast<uint8_t>(cmd.SEQ + 1);
      if (Le(fd, 1) != "\x06") throw std::runtime_error("no ACK");
      // The explicit length keeps the zero byte, which would otherwise end the string.
      Escreve(fd, std::string("\x05\x00", 2));
      const std::string cab = Le(fd, 11);
      // Header bytes 9 and 10 hold the body length, low byte first: 0x2C and 0x01 give 300, and
      // 301 bytes are read with the one that follows the body. Leaving any unread would make the
      // next ACK check fail. The casts keep bytes from 0x80 up from turning negative.
      Le(fd, (static_cast<uint8_t>(cab[9]) | (static_cast<uint8_t>(cab[10]) << 8)) + 1u);
    }
  }
  ::close(fd);
  state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(BM_EscECFMesmosQuadrosNoTerminal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
