/*
 * Opens one end of a serial line in raw mode and runs a reader thread over it. The thread gathers
 * bytes in a buffer and hands it to the codec's Recebe after a read, and again when the line falls
 * quiet with bytes left over. Escreve and LeByte work on the same descriptor, and their loops
 * check fParar as Loop does, so that Para can join the thread.
 */
#include "fiscal_printer/tests/sim/SimPorta.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

TSimPorta::TSimPorta(const std::string& APorta) {
  fFd = ::open(APorta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fFd < 0) throw std::runtime_error("simulator: cannot open " + APorta);
  termios t{};
  ::tcgetattr(fFd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fFd, TCSANOW, &t);
}

TSimPorta::~TSimPorta() {
  Para();
  if (fFd >= 0) ::close(fFd);
}

void TSimPorta::Inicia(int AQuietoMs) {
  fQuietoMs = AQuietoMs;
  fThread = std::thread([this] { Loop(); });
}

// May run twice, from the codec's destructor and then from the base one; joinable() is false the
// second time.
void TSimPorta::Para() {
  fParar = true;
  if (fThread.joinable()) fThread.join();
}

std::vector<std::string> TSimPorta::Comandos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fComandos;
}

void TSimPorta::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
}

void TSimPorta::Loop() {
  std::string buf;
  while (!fParar) {
    pollfd p{fFd, POLLIN, 0};
    // With nothing pending, the 50 ms only bound how late fParar is noticed; with bytes pending,
    // the timeout is the quiet time itself.
    const int r = ::poll(&p, 1, buf.empty() ? 50 : fQuietoMs);
    if (r > 0 && (p.revents & POLLIN)) {
      char tmp[4096];
      const ssize_t n = ::read(fFd, tmp, sizeof tmp);
      if (n > 0) {
        buf.append(tmp, static_cast<size_t>(n));
        Recebe(buf, false);
      }
      continue;
    }
    if (!buf.empty()) Recebe(buf, true);
  }
}

void TSimPorta::Escreve(const std::string& ABytes, bool ADividida) {
  size_t feito = 0;
  while (feito < ABytes.size() && !fParar) {
    const size_t n = ADividida ? 1 : ABytes.size() - feito;
    const ssize_t w = ::write(fFd, ABytes.data() + feito, n);
    if (w > 0) {
      feito += static_cast<size_t>(w);
      if (ADividida) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } else {
      // Nothing was taken, so wait at most 10 ms for room and look at fParar again.
      pollfd p{fFd, POLLOUT, 0};
      ::poll(&p, 1, 10);
    }
  }
}

int TSimPorta::LeByte(int ATimeoutMs) {
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ATimeoutMs);
  while (!fParar) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(limite - std::chrono::steady_clock::now()).count();
    if (resta <= 0) return -1;
    pollfd p{fFd, POLLIN, 0};
    // Waits in slices of at most 20 ms, so a long timeout does not hold up Para.
    if (::poll(&p, 1, static_cast<int>(resta < 20 ? resta : 20)) > 0 && (p.revents & POLLIN)) {
      unsigned char c;
      if (::read(fFd, &c, 1) == 1) return c;
    }
  }
  return -1;
}

}  // namespace vero::fiscal_printer::sim
