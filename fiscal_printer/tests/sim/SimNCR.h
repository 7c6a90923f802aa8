#pragma once
// A simulated NCR printer on one end of a pseudo-terminal pair, over the
// shared fiscal state. SYN is answered SYN and the last sequence number;
// a packet (SOH, sequence, command byte, length byte, "\"-terminated
// parameters, 8-bit sum) is taken with ACK or refused with NAK; ENQ hands
// over the answer of the last packet: SOH, sequence, command, 16-bit
// length, fixed-width fields and sum, or CAN, sequence, command, error
// class and code. A packet repeated with the sequence of the last one is
// acknowledged again but not executed twice.

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaNCR {
  SilencioSYN,  // a SYN gets nothing back
  WakSYN,       // a SYN gets WAK
  LixoSYN,      // a SYN gets a byte that is neither SYN nor WAK
  SilencioACK,  // the packet is executed, its ACK never sent
  NakACK,       // the packet is refused with NAK (not executed)
  WakACK,       // the packet is refused with WAK, busy (not executed)
  ACKInvalido,  // the packet gets 0x41 instead of ACK (not executed)
  WakENQ,       // an ENQ gets WAK, still printing
  NakENQ,       // an ENQ gets NAK
  SilencioENQ,  // an ENQ gets nothing
  LixoENQ,      // noise in front of the answer
  SeqErrada,    // the answer carries another sequence number
  SomaErrada,   // the answer's sum is wrong
  Dividida,     // the answer goes byte by byte
};

class TSimNCR : public TSimPorta {
 public:
  explicit TSimNCR(const std::string& APorta);
  ~TSimNCR() override;

  void Falhar(TFalhaNCR AFalha, int AVezes = 1);
  // The next packet is answered CAN with this class and code.
  void ErroNoProximo(int AClasse, int ACodigo);
  // The next packet's answer carries exactly these field bytes.
  void DadosNoProximo(const std::string& ADados);
  void SetIntervencao(bool AValue) { fIntervencao = AValue; }
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  void SetSemPapel(bool AValue) { fSemPapel = AValue; }
  void SetCheque(bool APossui, bool APronto) { fPossuiCheque = APossui, fChequePronto = APronto; }
  // Empty: the printer has no reader.
  void SetCMC7(bool APossui, const std::string& ALinha) { fPossuiCMC7 = APossui, fCMC7 = ALinha; }
  void SetColunas(int AValue) { fColunas = AValue; }
  void SetUltimaSeq(uint8_t ASeq) { fUltimaSeq = ASeq; }
  bool GavetaAberta() const { return fGaveta; }

  // Commands as "number|param|param|...", packets whole, in order; the
  // bytes that came alone (SYN, ENQ) are not recorded.
  std::vector<std::string> Pacotes();
  // How many SYN bytes came.
  int Sincronismos() const { return fSincronismos; }
  void LimpaRegistro() override;

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  // Executes a command; fills the fields or returns an error as class*256+code.
  int Executa(int ACmd, const std::vector<std::string>& AParams, std::string& ADados);
  std::string Resposta(uint8_t ASeq, uint8_t ACmd, const std::string& ADados, int AErro);
  bool ConsomeFalha(TFalhaNCR AFalha);

  std::deque<TFalhaNCR> fFalhas;
  int fErroProximo = -1;
  std::string fDadosProximo;
  bool fTemDadosProximo = false;
  std::atomic<bool> fIntervencao{false};
  std::atomic<bool> fPoucoPapel{false};
  std::atomic<bool> fSemPapel{false};
  std::atomic<bool> fGaveta{false};
  bool fPossuiCheque = true;
  bool fChequePronto = false;
  bool fPossuiCMC7 = true;
  std::string fCMC7 = "<34191234<0010012345>123456789012:";
  int fColunas = 48;
  std::atomic<int> fSincronismos{0};
  uint8_t fUltimaSeq = 37;
  std::string fUltimoPacote;
  std::string fPendente;  // the answer ENQ hands over
  std::vector<std::string> fPacotes;

  // What the printer keeps beside the shared state.
  struct TPagamento {
    int Forma = 0;
    int64_t Valor = 0;
    bool Vinculado = false;  // a linked receipt was issued for it
    bool Estornado = false;
  };
  std::vector<TPagamento> fPagamentos;  // of the current or last receipt
  int64_t fAjuste = 0;                  // 38 / 40 before 36
  bool fUltimoCancelavel = false;
  bool fExigeInicioDia = false;  // after a Z, until command 18
  bool fEstornoAberto = false;
  int fEnumFormas = 0, fEnumCNF = 0;
  std::vector<std::string> fRodape;
};

}  // namespace vero::fiscal_printer::sim
