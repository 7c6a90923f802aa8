// A stand-in for the maker's interface library that relays every command to
// the simulated ESC/ECF printer on the pseudo-terminal named in
// $FAKE_EPSON_PORTA: it synchronises with SYN, frames the command, waits for
// the ACK, polls with ENQ and writes the answer back as
// "CAT|motivo|auxiliar|fabricante|situacao|data". Each call appends a line
// to $FAKE_EPSON_LOG; $FAKE_EPSON_RET_<entry> forces a return code.

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Speaks the printer's serial protocol over one descriptor and one running sequence number, both
// shared by the three entry points. Opening puts the line in raw mode and takes the starting
// number from the printer. Sending then frames a command, checks the acknowledgement and polls
// until a final answer arrives. A port must be opened before a command is sent, and distinct codes
// from 93 to 99 tell which step failed.
int gFd = -1;
unsigned char gSeq = 0;

void Anota(const std::string& linha) {
  if (const char* log = std::getenv("FAKE_EPSON_LOG")) std::ofstream(log, std::ios::app) << linha << "\n";
}

// 0 stands for "nothing forced", so the callers go on with the real exchange. The names used are
// the short ones: Abrir, Fechar and Send.
int Forcado(const char* nome) {
  const char* v = std::getenv((std::string("FAKE_EPSON_RET_") + nome).c_str());
  return v ? std::atoi(v) : 0;
}

// Up to n bytes within ms milliseconds.
std::string Le(size_t n, int ms) {
  // The time limit covers the whole read, not one byte. On timeout the bytes received so far are
  // returned, so callers compare the size to detect a short answer.
  std::string r;
  const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (r.size() < n) {
    const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(fim - std::chrono::steady_clock::now()).count();
    if (resta <= 0) break;
    pollfd p{gFd, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(resta)) <= 0) continue;
    char c;
    if (::read(gFd, &c, 1) == 1) r += c;
  }
  return r;
}

void Escreve(const std::string& s) {
  // A write may accept part of the data, so the loop resumes after the bytes already taken.
  size_t feito = 0;
  while (feito < s.size()) {
    const ssize_t w = ::write(gFd, s.data() + feito, s.size() - feito);
    if (w > 0) feito += static_cast<size_t>(w);
  }
}

}  // namespace

extern "C" {

int EPSON_Serial_Abrir_Porta(int velocidade, int porta) {
  Anota("Abrir " + std::to_string(velocidade) + " " + std::to_string(porta));
  if (const int r = Forcado("Abrir")) return r;
  const char* nome = std::getenv("FAKE_EPSON_PORTA");
  if (!nome) return 99;
  gFd = ::open(nome, O_RDWR | O_NOCTTY);
  if (gFd < 0) return 98;
  // Raw mode stops the terminal layer from echoing, translating or interpreting control bytes,
  // which would corrupt the binary frames.
  termios t{};
  ::tcgetattr(gFd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(gFd, TCSANOW, &t);
  Escreve("\x16");
  const std::string s = Le(2, 2000);
  if (s.size() != 2 || s[0] != 0x16) return 97;
  // The printer answers SYN with a second byte holding its sequence number, and the next command
  // uses the one after it. The value wraps in one byte: 255 is followed by 0.
  gSeq = static_cast<unsigned char>(s[1] + 1);
  return 0;
}

int EPSON_Serial_Fechar_Porta() {
  Anota("Fechar");
  if (const int r = Forcado("Fechar")) return r;
  if (gFd >= 0) ::close(gFd);
  gFd = -1;
  return 0;
}

int EPSON_Send_From_FileEX(const char* comando, char* resposta) {
  const std::string texto = comando;
  Anota("Send " + texto);
  if (const int r = Forcado("Send")) return r;
  if (gFd < 0 || texto.size() < 3) return 96;
  // The text is two hex digits, one separator and the parameters: "0A|X" gives command 10 and
  // parameters "X". Three characters are enough for a command with no parameters.
  const int cmd = static_cast<int>(std::strtol(texto.substr(0, 2).c_str(), nullptr, 16));
  std::string params = texto.substr(3);
  // The marker stands for a zero byte that a C string cannot carry: "A[NULL]B" becomes three
  // bytes.
  for (size_t p = params.find("[NULL]"); p != std::string::npos; p = params.find("[NULL]", p + 1))
    params.replace(p, 6, std::string(1, '\0'));
  std::string corpo;
  corpo += static_cast<char>(gSeq);
  corpo += static_cast<char>(cmd);
  corpo += '\0';
  // The length goes low byte first, so 300 is sent as 0x2C, 0x01.
  corpo += static_cast<char>(params.size() & 0xFF);
  corpo += static_cast<char>(params.size() >> 8);
  corpo += params;
  // The checksum is the low byte of the sum of the body, without the leading 0x01. Sequence 1,
  // command 10 and no parameters give 11.
  unsigned soma = 0;
  for (const char c : corpo) soma += static_cast<unsigned char>(c);
  Escreve(std::string(1, '\x01') + corpo + static_cast<char>(soma & 0xFF));
  ++gSeq;
  if (Le(1, 3000) != "\x06") return 95;
  for (unsigned char n = 0;; ++n) {
    Escreve(std::string("\x05") + static_cast<char>(n));
    const std::string cab = Le(11, 3000);
    if (cab.size() != 11) return 94;
    // The data length is also low byte first. One byte beyond it is read to consume the whole
    // frame, then left out of the answer.
    const size_t tbr = static_cast<unsigned char>(cab[9]) | (static_cast<unsigned char>(cab[10]) << 8);
    const std::string resto = Le(tbr + 1, 3000);
    if (resto.size() != tbr + 1) return 93;
    const auto b = [&](size_t i) { return std::to_string(static_cast<unsigned char>(cab[i])); };
    if (cab[4] == 0 && (cab[5] & 1) == 0) continue;  // intermediate
    const std::string r = b(4) + "|" + b(5) + "|" + b(6) + "|" + b(7) + "|" + b(8) + "|" + resto.substr(0, tbr);
    // The size is given explicitly because the printer's data may contain zero bytes, where a
    // string copy would stop.
    std::memcpy(resposta, r.c_str(), r.size() + 1);
    return 0;
  }
}

}  // extern "C"
