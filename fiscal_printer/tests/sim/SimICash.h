#pragma once
// A simulated ICash printer on one end of a pseudo-terminal pair: it takes
// packets of STX, a text command, ETX and a 16-bit sum (high byte first),
// acknowledges each with ACK (NAK on a bad sum) and answers with a state
// byte, an error byte and a packet of the same form, which it sends again
// when the driver answers NAK. Commands marked as serial readings follow
// their printed text with FF and the two status bytes again.

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaICash {
  SemAck,        // nothing comes back
  Nak,           // NAK (21)
  AckInvalido,   // a byte that is neither
  SomaErrada,    // the first answer carries a wrong sum
  Dividida,      // the answer byte by byte
  SoStatus,      // the two status bytes alone
  Cortada,       // the first half of the answer, then silence
};

class TSimICash : public TSimPorta {
 public:
  explicit TSimICash(const std::string& APorta);
  ~TSimICash() override;

  void Falhar(TFalhaICash AFalha, int AVezes = 1);
  // The next command answers this error byte (blank = none).
  void ErroNoProximo(char AErro);
  // The state byte of every answer; 0 = the one of the fiscal state.
  std::atomic<char> Estado{0};
  std::atomic<bool> PoucoPapel{false};
  // Answer data per command text, ahead of the fiscal state; a command
  // neither listed nor known answers "Comando Inválido".
  void Define(const std::string& ACmd, const std::string& ADados, bool ALeituraSerial = false);

  std::vector<std::string> Pacotes();
  int SomasErradas() const { return fSomasErradas; }
  // The acknowledgement bytes the driver sent back, in order.
  std::string Confirmacoes();

  // The text blocks of "23", "33" and "41", and the "2C" fields, as sent.
  std::vector<std::string> Textos();
  std::vector<std::string> Consumidores();
  // The printed text of the serial readings "650" and "660".
  void SetTextoLeitura(const std::string& ATexto);
  bool GavetaAberta() const { return fGaveta; }

  static std::string Empacota(char AEstado, char AErro, const std::string& ADados, bool ASomaErrada = false);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void Trata(const std::string& APacote);
  // Runs a command on the fiscal state: its error byte (blank = done), its
  // answer data, and whether it answers as a serial reading.
  char Executa(const std::string& ACmd, std::string& ADados, bool& ASerial);
  std::string Registrador(int n);
  char EstadoDoModelo() const;
  std::deque<TFalhaICash> fFalhas;
  char fErroProximo = ' ';
  std::map<std::string, std::string> fDados;
  std::set<std::string> fSeriais;
  std::atomic<int> fSomasErradas{0};
  std::vector<std::string> fPacotes;
  std::string fConfirmacoes;
  std::vector<std::string> fTextos;
  std::vector<std::string> fConsumidores;
  std::string fTextoLeitura = "LEITURA\r\n";
  std::string fOperador;
  std::atomic<bool> fGaveta{false};
  bool fVinculado = false;  // the open report is a linked receipt
  std::string fUltimaResposta;  // sent again on the driver's NAK
};

}  // namespace vero::fiscal_printer::sim
