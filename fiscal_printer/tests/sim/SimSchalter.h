#pragma once
// A simulated Schalter printer on one end of a pseudo-terminal pair. It
// takes ESC "f" frames (one command byte, fixed-width fields and a byte that
// brings the sum to a multiple of 256) and ESC "n" text lines ended by CR,
// and answers one code byte or a data frame built the same way, over the
// shared fiscal state. Faults are injected per command.

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaSchalter {
  Nenhuma,      // answered normally (lets the faults behind it hit later commands)
  Silencio,     // nothing comes back
  SomaErrada,   // the data frame's last byte does not balance the sum
  Dividida,     // the answer byte by byte
  StatusMudo,   // the next end-of-printing status request goes unanswered
};

class TSimSchalter : public TSimPorta {
 public:
  // AVersao: the firmware version the identification answer reports.
  TSimSchalter(const std::string& APorta, const std::string& AVersao = "3.10");
  ~TSimSchalter() override;

  void Falhar(TFalhaSchalter AFalha, int AVezes = 1);
  // The next command that is not an information request (or, with
  // AInformacao, the next command of any kind) answers this code.
  void CodigoNoProximo(uint8_t ACodigo, bool AInformacao = false);
  // The next command of any kind gets these bytes as they are.
  void RespostaNoProximo(const std::string& ABytes);
  // The status answer shows this state letter (0: the model's own).
  void SetLetraEstado(char ALetra);
  // From the first command with this byte on, nothing is answered.
  void SilenciaDesde(uint8_t ACmd);
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  // Linked receipts still pending in the printer: slot, payment index, COO, cents.
  struct TVinculadoPendente {
    int Forma;
    int COO;
    int64_t Valor;
    bool Pendente = true;
  };
  void SetPendentes(std::vector<TVinculadoPendente> APendentes);
  bool GavetaAberta() const { return fGaveta; }

  // Every command received (frame stripped: command byte and fields; text
  // lines as "n" + text), and the frames whose sum did not balance.
  std::vector<std::string> Quadros();
  int SomasErradas() const { return fSomasErradas; }
  void LimpaRegistro() override;
  // Lines printed by "n" outside any report, and every free text line.
  std::vector<std::string> Textos();

  // The frame of an answer or command: ESC "f" + data + balancing byte.
  static std::string Quadro(const std::string& ADados);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void Trata(const std::string& ABytes);
  std::string Responde(const std::string& ACmd);
  uint8_t Codigo(int AErroFiscal) const;
  char LetraEstado() const;

  std::string fVersao;
  std::deque<TFalhaSchalter> fFalhas;
  int fCodigoProximo = -1;
  bool fCodigoInformacao = false;
  int fSilenciaDesde = -1;
  bool fTemRespostaForcada = false;
  std::string fRespostaForcada;
  char fLetraForcada = 0;
  bool fMudo = false;
  std::atomic<bool> fPoucoPapel{false};
  std::atomic<bool> fGaveta{false};
  std::atomic<int> fSomasErradas{0};
  bool fSubtotalPedido = false;
  // After the preparation command: the next command says which document opens.
  bool fPreparado = false;
  int fCOOInicial = 0;
  int fVinculadoAberto = -1;  // the pending slot whose linked receipt was printed last
  std::vector<TVinculadoPendente> fPendentes;
  std::vector<std::string> fQuadros;
  std::vector<std::string> fTextos;
};

// Cents as the printer writes amounts: "1.234,56".
std::string ValorSchalter(int64_t ACentavos);

}  // namespace vero::fiscal_printer::sim
