#pragma once
// A simulated Sweda printer of the STX protocol on one end of a
// pseudo-terminal pair, over the shared fiscal state. It takes STX, a
// sequence byte, the command, ETX and the 8-bit sum; answers NAK to a bad
// sum and ACK otherwise; then sends its answer blocks (STX, the sequence,
// the task, the block type, four status digits, data, ETX, sum), each only
// after the host has acknowledged the previous one, and sends a block again
// when the host refuses it.
//
// Register reads (34|name) answer a ">" block whose data follows the four
// status digits and ends in ETX, then an empty "+" block; readings answer
// one ">" block per line (one character, then the line) and a "+" block;
// the bare status query answers one "+" block: period state, document
// state, printer byte (bit 2 drawer, 5 paper low, 6 no paper), receipt
// byte (bit 4 selling, 5 paying). Tax rates are found by their percent
// text (T18,00%), payment methods by their 1-based number, non-fiscal
// receipt types and reports by description.

#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaSwedaSTX {
  Silencio,       // the packet is taken and nothing comes back
  Nak,            // the packet is refused with NAK
  AckInvalido,    // the packet is answered with a byte that is neither
  Lixo,           // noise in front of the first block
  Sequencia,      // a "+" block of another sequence comes first
  CheckSum,       // the first block goes with a wrong sum (sent again on NAK)
  Dividida,       // every block byte by byte
  Progresso,      // "!" blocks 98 and 217 come before the answer
};

class TSimSwedaSTX : public TSimPorta {
 public:
  // ARevisao: the revision letter of register I1.
  explicit TSimSwedaSTX(const std::string& APorta, char ARevisao = 'E');
  ~TSimSwedaSTX() override;

  void Falhar(TFalhaSwedaSTX AFalha, int AVezes = 1);
  // The next command that is not a reading answers "-" with this code
  // (or, with AExclamacao, a "!" block with it).
  void ErroNoProximo(int ACodigo, bool AExclamacao = false);
  // The next answer to a command beginning with APrefixo has exactly this
  // data (one "+" block with code 0000).
  void RespostaNoProximo(const std::string& ADados, const std::string& APrefixo = "");
  // A wrong sum on every block of the next answer.
  void CheckSumSempreErrado(bool AValue) { fSempreErrado = AValue; }
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  void SetSemPapel(bool AValue) { fSemPapel = AValue; }
  void SetGaveta(bool AValue) { fGaveta = AValue; }
  // The status query reports the report still printing ("E") so many times.
  void SetOcupado(int AVezes) { fOcupado = AVezes; }
  void SetCCDPendentes(int AValue);
  // The lines of the serial readings.
  void SetTextoLeitura(const std::vector<std::string>& ALinhas);
  void SetCMC7(const std::string& ACodigo);
  // A register's text in place of the computed one.
  void SetRegistrador(const std::string& ANome, const std::string& ADados);

  // Bytes the host refused (NAK) since the last LimpaRegistro.
  int Recusas();
  std::vector<std::string> Pacotes();
  void LimpaRegistro() override;

  static unsigned char Soma(const std::string& ATexto);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  struct TBloco {
    char Tipo;
    std::string Codigo;
    std::string Dados;
  };
  std::vector<TBloco> Responde(const std::string& ACmd);
  std::string Status();
  std::string Registrador(const std::string& ANome);
  std::string RegistroZ(bool AUltima);
  // Sends a block and waits for the host's byte; false when it gave up.
  bool EnviaBloco(const std::string& ABloco, bool ADividida, bool ASomaErrada);

  char fRevisao;
  std::deque<TFalhaSwedaSTX> fFalhas;
  int fErroProximo = -1;
  bool fErroExclamacao = false;
  std::string fRespostaForcada;
  std::string fPrefixoForcado;
  bool fTemRespostaForcada = false;
  std::atomic<bool> fSempreErrado{false};
  std::atomic<bool> fPoucoPapel{false};
  std::atomic<bool> fSemPapel{false};
  std::atomic<bool> fGaveta{false};
  std::atomic<int> fOcupado{0};
  int fCCDPendentes = 0;
  bool fEstornoAberto = false;  // a reversal of a linked receipt, closed by 07
  std::vector<std::string> fTextoLeitura;
  std::string fCMC7;
  std::vector<std::pair<std::string, std::string>> fRegistradores;
  std::string fConsumidor;
  int fCOOInicialDia = 1;
  int fRecusas = 0;
  std::vector<std::string> fPacotes;
};

}  // namespace vero::fiscal_printer::sim
