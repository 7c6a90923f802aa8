#pragma once
// The Epson link on the far end of a pty pair: it checks each command frame,
// acknowledges it and answers with status words, return code and the data
// fields a test set for that command. Faults are queued one per command.

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vero::fiscal_printer::sim {

enum class TFalhaEpson {
  Silencio,       // no ACK, no answer
  Nak,            // NAK instead of ACK
  AckInvalido,    // some other byte instead of ACK
  StxSemAck,      // the answer starts at once, without ACK
  Intermediario,  // the still-working frame before the answer
  Lixo,           // the answer frame damaged once (bad sum), good on NAK
  SeqErrada,      // a stray answer with another sequence first
  Dividida,       // the answer byte by byte
};

class TSimEpson {
 public:
  explicit TSimEpson(const std::string& APorta);
  ~TSimEpson();
  TSimEpson(const TSimEpson&) = delete;
  TSimEpson& operator=(const TSimEpson&) = delete;

  void Falhar(TFalhaEpson AFalha);
  // Data fields answered to a command code (four hex digits).
  void SetDados(const std::string& ACodigo, const std::vector<std::string>& ACampos);
  void RetornoNoProximo(uint16_t ACodigo);
  void SetStatusImpressora(uint16_t AStatus) { fStatus = AStatus; }
  // Code, extension (hex) and parameters of each command taken, joined by "|".
  std::vector<std::string> Comandos();
  int NaksRecebidos() const { return fNaks; }

 private:
  void Loop();
  void Trata(const std::string& AFrame);
  void Escreve(const std::string& ABytes, bool ADividida = false);
  int fFd = -1;
  std::thread fThread;
  std::atomic<bool> fParar{false};
  std::atomic<int> fNaks{0};
  std::atomic<uint16_t> fStatus{0};
  std::mutex fMutex;
  std::deque<TFalhaEpson> fFalhas;
  std::map<std::string, std::vector<std::string>> fDados;
  std::vector<std::string> fComandos;
  uint16_t fRetornoProximo = 0;
  std::string fUltimaResposta;
};

}  // namespace vero::fiscal_printer::sim
