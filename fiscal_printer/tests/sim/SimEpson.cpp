#include "fiscal_printer/tests/sim/SimEpson.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {

std::string Soma(const std::string& s) {
  unsigned v = 0;
  for (unsigned char c : s) v += c;
  char b[5];
  std::snprintf(b, sizeof b, "%04X", v & 0xFFFF);
  return b;
}
bool Especial(unsigned char c) { return c == 2 || c == 3 || (c >= 0x1A && c <= 0x1F); }
std::string Escapa(const std::string& s) {
  std::string r;
  for (unsigned char c : s) {
    if (Especial(c)) r += '\x1B';
    r += static_cast<char>(c);
  }
  return r;
}
std::string Hex(const std::string& s) {
  std::string r;
  char b[3];
  for (unsigned char c : s) {
    std::snprintf(b, sizeof b, "%02X", c);
    r += b;
  }
  return r;
}
// Splits at unescaped FS and drops the escapes.
std::vector<std::string> Campos(const std::string& s) {
  std::vector<std::string> r(1);
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\x1B' && i + 1 < s.size() && Especial(static_cast<unsigned char>(s[i + 1]))) {
      r.back() += s[++i];
    } else if (s[i] == '\x1C') {
      r.emplace_back();
    } else {
      r.back() += s[i];
    }
  }
  return r;
}
std::string Frame(uint8_t seq, const std::string& conteudo) {
  std::string f = "\x02" + std::string(1, static_cast<char>(seq)) + conteudo + "\x03";
  return f + Soma(f);
}

}  // namespace

TSimEpson::TSimEpson(const std::string& APorta) {
  fFd = ::open(APorta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fFd < 0) throw std::runtime_error("simulator: cannot open " + APorta);
  termios t{};
  ::tcgetattr(fFd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fFd, TCSANOW, &t);
  fThread = std::thread([this] { Loop(); });
}

TSimEpson::~TSimEpson() {
  fParar = true;
  if (fThread.joinable()) fThread.join();
  if (fFd >= 0) ::close(fFd);
}

void TSimEpson::Falhar(TFalhaEpson AFalha) {
  std::lock_guard<std::mutex> l(fMutex);
  fFalhas.push_back(AFalha);
}
void TSimEpson::SetDados(const std::string& ACodigo, const std::vector<std::string>& ACampos) {
  std::lock_guard<std::mutex> l(fMutex);
  fDados[ACodigo] = ACampos;
}
void TSimEpson::RetornoNoProximo(uint16_t ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fRetornoProximo = ACodigo;
}
std::vector<std::string> TSimEpson::Comandos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fComandos;
}

void TSimEpson::Loop() {
  std::string buf;
  while (!fParar) {
    pollfd p{fFd, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
      char tmp[4096];
      const ssize_t n = ::read(fFd, tmp, sizeof tmp);
      if (n > 0) buf.append(tmp, static_cast<size_t>(n));
    }
    for (;;) {
      // A host NAK asks for the last answer again.
      while (!buf.empty() && buf[0] != '\x02') {
        if (buf[0] == '\x15') {
          ++fNaks;
          Escreve(fUltimaResposta);
        }
        buf.erase(0, 1);
      }
      // The frame ends at an ETX that is not escaped, then four sum digits.
      size_t fim = std::string::npos;
      for (size_t i = 2; i < buf.size(); ++i) {
        if (buf[i] == '\x1B') {
          ++i;
          continue;
        }
        if (buf[i] == '\x03') {
          fim = i;
          break;
        }
      }
      if (fim == std::string::npos || buf.size() < fim + 5) break;
      const std::string frame = buf.substr(0, fim + 5);
      buf.erase(0, fim + 5);
      Trata(frame);
    }
  }
}

void TSimEpson::Trata(const std::string& AFrame) {
  const size_t n = AFrame.size();
  if (Soma(AFrame.substr(0, n - 4)) != AFrame.substr(n - 4)) {
    Escreve("\x15");
    return;
  }
  const uint8_t seq = static_cast<uint8_t>(AFrame[1]);
  const auto campos = Campos(AFrame.substr(2, n - 7));
  std::unique_lock<std::mutex> l(fMutex);
  const std::string codigo = Hex(campos[0]);
  std::string reg = codigo + "|" + Hex(campos.size() > 1 ? campos[1] : "");
  for (size_t i = 2; i < campos.size(); ++i) reg += "|" + campos[i];
  fComandos.push_back(reg);
  std::optional<TFalhaEpson> falha;
  if (!fFalhas.empty()) {
    falha = fFalhas.front();
    fFalhas.pop_front();
  }
  const uint16_t ret = fRetornoProximo;
  fRetornoProximo = 0;
  const uint16_t st = fStatus;
  std::string conteudo = Escapa(std::string{static_cast<char>(st >> 8), static_cast<char>(st & 0xFF)}) + "\x1C" + std::string("\x00\x00", 2) + "\x1C\x1C" +
                         Escapa(std::string{static_cast<char>(ret >> 8), static_cast<char>(ret & 0xFF)});
  conteudo += "\x1C";
  for (const auto& c : fDados[codigo]) conteudo += "\x1C" + Escapa(c);
  l.unlock();

  const std::string resposta = Frame(seq, conteudo);
  fUltimaResposta = resposta;
  if (falha == TFalhaEpson::Silencio) return;
  if (falha == TFalhaEpson::Nak) return Escreve("\x15");
  if (falha == TFalhaEpson::AckInvalido) return Escreve("\x07");
  if (falha != TFalhaEpson::StxSemAck) Escreve("\x06");
  if (falha == TFalhaEpson::Intermediario) Escreve(Frame(0x80, ""));
  if (falha == TFalhaEpson::SeqErrada) {
    // The real answer only after the host acknowledged the stray one, so
    // the two never arrive as one block.
    Escreve(Frame(static_cast<uint8_t>(seq ^ 0x01), conteudo));
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    for (char c = 0; c != '\x06' && std::chrono::steady_clock::now() < limite;) {
      pollfd p{fFd, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0 && ::read(fFd, &c, 1) != 1) c = 0;
    }
  }
  if (falha == TFalhaEpson::Lixo) {
    std::string ruim = resposta;
    ruim[ruim.size() - 1] = ruim.back() == '0' ? '1' : '0';
    return Escreve(ruim);
  }
  Escreve(resposta, falha == TFalhaEpson::Dividida);
}

void TSimEpson::Escreve(const std::string& ABytes, bool ADividida) {
  const size_t passo = ADividida ? 1 : ABytes.size();
  size_t feito = 0;
  while (feito < ABytes.size()) {
    const ssize_t n = ::write(fFd, ABytes.data() + feito, std::min(passo, ABytes.size() - feito));
    if (n > 0) feito += static_cast<size_t>(n);
    std::this_thread::sleep_for(std::chrono::milliseconds(ADividida ? 2 : (n > 0 ? 0 : 1)));
  }
}

}  // namespace vero::fiscal_printer::sim
