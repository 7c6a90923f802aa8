#pragma once
// A simulated Bematech printer on one end of a pseudo-terminal pair: it
// takes STX-framed commands (16-bit length and sum), acknowledges them and
// answers with data, ST1, ST2 and, in the FS dialect, the 16-bit error code,
// over the shared fiscal state. Its codec follows the printer's published
// tables; faults are injected per command.

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalha {
  SemAck,        // nothing at all comes back
  Nak,           // NAK (21)
  AckInvalido,   // a byte that is neither ACK nor NAK
  SilencioMeio,  // ACK and half the answer, then silence
  Lixo,          // garbage in front of the ACK
  Dividida,      // the answer byte by byte
  Ocupada,       // the next status request (19) goes unanswered
};

class TSimBematech : public TSimPorta {
 public:
  // AFS: the FS dialect of the printers with a detail memory (a thermal
  // MFD model); else the ESC dialect of the older ones.
  TSimBematech(const std::string& APorta, bool AFS);
  ~TSimBematech() override;

  // Faults of the next commands, in order.
  void Falhar(TFalha AFalha, int AVezes = 1);
  // The next command (not a status request) fails with this extended code
  // (and these ST1 bits besides).
  void ErroNoProximo(int ACodigo, uint8_t AST1 = 0);
  // The next command's data bytes are these, whatever it asked (the status
  // bytes follow as usual).
  void DadosNoProximo(const std::string& ADados);
  // ESC dialect: the next command's answer carries these status bytes.
  void StatusNoProximo(uint8_t AST1, uint8_t AST2);
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  void SetSemPapel(bool AValue) { fSemPapel = AValue; }

  // Every command received whole (start byte and parameters, no frame) is
  // in Comandos(); every frame, a bad sum included, in Quadros().
  std::vector<std::string> Quadros();
  int SomasErradas() const { return fSomasErradas; }
  void LimpaRegistro() override;

  // The answer bytes of a register read and other commands: the data part
  // (a fixed length per command) and the error code; exposed for tests.
  std::string Responde(const std::string& ACmd, int& AErro, bool& AVariavel);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void Trata(const std::string& AQuadro);
  std::string Registrador(int n, int& AErro);
  std::string BlocoTotalizadores() const;
  std::string DadosUltimaZ() const;

  bool fFS;
  std::deque<TFalha> fFalhas;
  int fErroProximo = 0;
  bool fTemDadosProximo = false;
  std::string fDadosProximo;
  uint8_t fST1Extra = 0;
  bool fStatusForcado = false;
  uint8_t fST1Forcado = 0, fST2Forcado = 0;
  std::atomic<bool> fPoucoPapel{false};
  std::atomic<bool> fSemPapel{false};
  std::atomic<int> fSomasErradas{0};
  std::vector<std::string> fQuadros;
};

// BCD of a number in ABytes bytes (two digits a byte, high nibble first).
std::string Bcd(int64_t AValor, int ABytes);
std::string BcdDeDigitos(const std::string& ADigitos);

}  // namespace vero::fiscal_printer::sim
