#pragma once
// A simulated Mecaf printer on one end of a pseudo-terminal pair: it takes
// commands framed as STX ESC "$" … ETX and answers STX, "+" or "-", four
// status characters, the data or a two-digit code, and ETX, over the shared
// fiscal state. Payment methods are its totalizers 00-15 (the state's
// methods 1-16), non-fiscal receipt types 16-31 (the state's 1-16), tax
// rates T00-T15 (the state's rates 1-16).

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaMecaf {
  Silencio,  // the command is taken and nothing comes back
  Dividida,  // the answer byte by byte
  Lixo,      // noise bytes in front of the answer's STX
};

class TSimMecaf : public TSimPorta {
 public:
  // AVersao: the seven characters of register 47.
  TSimMecaf(const std::string& APorta, const std::string& AVersao);
  ~TSimMecaf() override;

  void Falhar(TFalhaMecaf AFalha, int AVezes = 1);
  // The next command (not a read) answers "-" with this code.
  void ErroNoProximo(int ACodigo);
  // The next answer of any kind is exactly this text (between STX and ETX).
  void RespostaNoProximo(const std::string& ATexto);
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  void SetSemPapel(bool AValue) { fSemPapel = AValue; }
  void SetRequerX(bool AValue) { fRequerX = AValue; }
  // The text of the serial fiscal-memory readings (may hold NUL bytes).
  void SetTextoLeitura(const std::string& ATexto);
  bool GavetaAberta() const { return fGaveta; }

  // Every command received (the text inside the frame), and every frame whole.
  std::vector<std::string> Quadros();
  void LimpaRegistro() override;

  // The answer text of a command, and whether it is a read (no code of its own).
  std::string Responde(const std::string& ACmd);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  std::string Registrador(int n);
  std::string Status() const;

  std::string fVersao;
  std::deque<TFalhaMecaf> fFalhas;
  int fErroProximo = -1;  // none
  std::string fRespostaForcada;
  bool fTemRespostaForcada = false;
  std::atomic<bool> fPoucoPapel{false};
  std::atomic<bool> fSemPapel{false};
  std::atomic<bool> fRequerX{false};
  std::atomic<bool> fGaveta{false};
  bool fChequePronto = false;
  std::string fTextoLeitura;
  std::vector<std::string> fQuadros;
};

}  // namespace vero::fiscal_printer::sim
