#include "fiscal_printer/tests/sim/SimYanco.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {
constexpr char STX = 0x02, ETX = 0x03, ACK = 0x14, NAK = 0x15;

std::string Soma(const std::string& s) {
  unsigned v = 0;
  for (unsigned char c : s) v += c;
  v %= 65536;
  return std::string{static_cast<char>(v / 256), static_cast<char>(v % 256)};
}
}  // namespace

TSimYanco::TSimYanco(const std::string& APorta) {
  fFd = ::open(APorta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fFd < 0) throw std::runtime_error("simulator: cannot open " + APorta);
  termios t{};
  ::tcgetattr(fFd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fFd, TCSANOW, &t);
  fThread = std::thread([this] { Loop(); });
}

TSimYanco::~TSimYanco() {
  fParar = true;
  if (fThread.joinable()) fThread.join();
  if (fFd >= 0) ::close(fFd);
}

void TSimYanco::Falhar(TFalhaYanco AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
void TSimYanco::RetornoNoProximo(const std::string& ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fRetornoProximo = ACodigo;
}
std::vector<std::string> TSimYanco::Pacotes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fPacotes;
}
std::vector<std::string> TSimYanco::Comandos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fComandos;
}

std::string TSimYanco::Empacota(const std::string& ASeq, const std::string& ADados) {
  const std::string r = std::string(1, STX) + ASeq + "  " + ADados + ETX;
  return r + Soma(r);
}

void TSimYanco::Loop() {
  std::string buf;
  while (!fParar) {
    pollfd p{fFd, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
      char tmp[4096];
      const ssize_t n = ::read(fFd, tmp, sizeof tmp);
      if (n > 0) buf.append(tmp, static_cast<size_t>(n));
    }
    for (;;) {
      const size_t stx = buf.find(STX);
      if (stx == std::string::npos) {
        buf.clear();
        break;
      }
      buf.erase(0, stx);
      const size_t etx = buf.find(ETX);
      if (etx == std::string::npos || buf.size() < etx + 3) break;
      const std::string pacote = buf.substr(0, etx + 3);
      buf.erase(0, etx + 3);
      Trata(pacote);
    }
  }
}

void TSimYanco::Escreve(const std::string& ABytes, bool ADividida) {
  const size_t passo = ADividida ? 1 : ABytes.size();
  size_t feito = 0;
  while (feito < ABytes.size()) {
    const ssize_t n = ::write(fFd, ABytes.data() + feito, std::min(passo, ABytes.size() - feito));
    if (n > 0) feito += static_cast<size_t>(n);
    std::this_thread::sleep_for(std::chrono::milliseconds(ADividida ? 3 : (n > 0 ? 0 : 1)));
  }
}

void TSimYanco::Trata(const std::string& APacote) {
  std::unique_lock<std::mutex> l(fMutex);
  fPacotes.push_back(APacote);
  const size_t n = APacote.size();
  if (n < 8 || Soma(APacote.substr(0, n - 2)) != APacote.substr(n - 2)) {
    ++fSomasErradas;
    l.unlock();
    Escreve(std::string(1, NAK), false);
    return;
  }
  std::string seq = APacote.substr(1, 4);
  const std::string cmd = APacote.substr(5, n - 8);
  bool dividida = false;
  if (!fFalhas.empty()) {
    const TFalhaYanco f = fFalhas.front();
    fFalhas.pop_front();
    switch (f) {
      case TFalhaYanco::SemAck: return;
      case TFalhaYanco::Nak:
        l.unlock();
        Escreve(std::string(1, NAK), false);
        return;
      case TFalhaYanco::AckInvalido:
        l.unlock();
        Escreve("\x06", false);
        return;
      case TFalhaYanco::SequenciaErrada: seq = seq == "0001" ? "0002" : "0001"; break;
      case TFalhaYanco::Dividida: dividida = true; break;
    }
  }
  fComandos.push_back(cmd);
  std::string dados;
  if (!fRetornoProximo.empty()) {
    dados = fRetornoProximo;
    fRetornoProximo.clear();
  } else {
    dados = Responde(cmd);
  }
  l.unlock();
  Escreve(std::string(1, ACK), false);
  Escreve(Empacota(seq, dados), dividida);
}

std::string TSimYanco::Responde(const std::string& c) {
  if (c.rfind("1F", 0) == 0) return c.substr(2);  // the echo that proves the printer
  if (c.rfind("25", 0) == 0) return "00";
  return "40";  // unknown function
}

}  // namespace vero::fiscal_printer::sim
