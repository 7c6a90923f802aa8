#include "fiscal_printer/tests/sim/SimQuattro.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {
constexpr char ESC = 0x1B;
}

TSimQuattro::TSimQuattro(const std::string& APorta) {
  fFd = ::open(APorta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fFd < 0) throw std::runtime_error("simulator: cannot open " + APorta);
  termios t{};
  ::tcgetattr(fFd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fFd, TCSANOW, &t);
  fThread = std::thread([this] { Loop(); });
}

TSimQuattro::~TSimQuattro() {
  fParar = true;
  if (fThread.joinable()) fThread.join();
  if (fFd >= 0) ::close(fFd);
}

void TSimQuattro::Proximas(const std::vector<std::string>& ARespostas) {
  std::lock_guard<std::mutex> l(fMutex);
  fProximas.assign(ARespostas.begin(), ARespostas.end());
}
void TSimQuattro::SetBlocos(const std::vector<std::string>& ABlocos) {
  std::lock_guard<std::mutex> l(fMutex);
  fBlocos.assign(ABlocos.begin(), ABlocos.end());
}
void TSimQuattro::SetResposta(const std::string& ACmd, const std::string& AResposta) {
  std::lock_guard<std::mutex> l(fMutex);
  fRespostas[ACmd] = AResposta;
}

std::string TSimQuattro::Monta(const std::string& APrefixo, size_t ATam, const std::vector<TCampo>& ACampos) {
  std::string r = APrefixo + std::string(ATam > APrefixo.size() ? ATam - APrefixo.size() : 0, ' ');
  for (const auto& c : ACampos) {
    if (r.size() < c.Pos - 1 + c.Texto.size()) r.resize(c.Pos - 1 + c.Texto.size(), ' ');
    r.replace(c.Pos - 1, c.Texto.size(), c.Texto);
  }
  return r + "}";
}

std::vector<std::string> TSimQuattro::Comandos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fComandos;
}

std::string TSimQuattro::Recusa(int ACodigo, const std::string& ATexto) {
  char cod[8];
  std::snprintf(cod, sizeof cod, "%3d", ACodigo);
  return ".-0001" + ATexto + cod + "}";
}

std::string TSimQuattro::Responde(const std::string& ACmd) {
  if (!fProximas.empty()) {
    std::string r = fProximas.front();
    fProximas.pop_front();
    return r;
  }
  if (auto it = fRespostas.find(ACmd); it != fRespostas.end()) return it->second;
  if (ACmd == "5604") return ".+0401.05}";
  if (ACmd == "23") return ".+0000}";
  // An idle printer: no document, not in payment, day open.
  if (ACmd == "28") return Monta(".+0000", 130, {{10, "!"}});
  if (ACmd == "5608") return ".+08NN}";
  if (ACmd == "5606") return ".+06N}";
  if (ACmd == "5605") return ".+05N}";
  if (ACmd == "41") return ".+0000}";
  if (ACmd == "++" || ACmd.rfind("5", 0) == 0 || ACmd.rfind("1", 0) == 0) {
    if (!fBlocos.empty()) {
      std::string r = fBlocos.front();
      fBlocos.pop_front();
      return r;
    }
  }
  // Document and setting commands are taken as done.
  static const char* const kAceitos[] = {"01", "02", "03", "04", "05", "07", "08", "10", "11", "12",
                                         "13", "14", "15", "16", "17", "19", "21", "33", "35", "36", "37", "38", "57"};
  for (const char* c : kAceitos)
    if (ACmd.rfind(c, 0) == 0) return ".+0000}";
  return Recusa(77);
}

void TSimQuattro::Loop() {
  std::string buf;
  while (!fParar) {
    pollfd p{fFd, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
      char tmp[4096];
      const ssize_t n = ::read(fFd, tmp, sizeof tmp);
      if (n > 0) buf.append(tmp, static_cast<size_t>(n));
    }
    for (;;) {
      const size_t ini = buf.find(std::string(1, ESC) + ".");
      if (ini == std::string::npos) break;
      const size_t fim = buf.find('}', ini + 2);
      if (fim == std::string::npos) break;
      const std::string cmd = buf.substr(ini + 2, fim - ini - 2);
      buf.erase(0, fim + 1);
      std::string r;
      {
        std::lock_guard<std::mutex> l(fMutex);
        fComandos.push_back(cmd);
        r = Responde(cmd);
      }
      size_t feito = 0;
      while (feito < r.size()) {
        const ssize_t n = ::write(fFd, r.data() + feito, r.size() - feito);
        if (n > 0) feito += static_cast<size_t>(n);
        else std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }
}

}  // namespace vero::fiscal_printer::sim
