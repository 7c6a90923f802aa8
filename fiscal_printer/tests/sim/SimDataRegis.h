#pragma once
// A simulated DataRegis printer on one end of a pseudo-terminal pair. It
// takes frames 254, sequence, letter, length, parameters, sum; a query is
// answered 8 CR and its data frames, any other command ACK CR, after which
// the status request "R" fetches the outcome (state letter, paper, drawer,
// return code at 6). Data frames are 254, sequence, letter, length, data,
// sum of letter, length and data, and CR, the last one 26 CR.

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaDR {
  Silencio,      // nothing comes back
  Lixo,          // garbage before the reply
  Dividida,      // the whole answer byte by byte
  CorteMeio,     // the first data frame, then silence
  SomaErrada,    // a data frame with a wrong check byte
  Eot,           // EOT CR: nothing to return
  Desconhecida,  // a reply whose first byte is none of the known ones
  LetraErrada,   // a query answered with another letter in the header
};

class TSimDataRegis : public TSimPorta {
 public:
  // AVersao: the firmware version, its last two digits the variant.
  TSimDataRegis(const std::string& APorta, const std::string& AVersao = "01.05");
  ~TSimDataRegis() override;

  void Falhar(TFalhaDR AFalha, int AVezes = 1);
  // The next command that is not a query ends with this return code.
  void ErroNoProximo(char ACodigo);
  // The next query answers these data, whatever it asked.
  void DadosNoProximo(const std::string& ADados);
  // The next status requests report the printer busy printing ("X").
  void OcupadaPor(int AVezes) { fOcupada = AVezes; }
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  void SetGavetaAberta(bool AValue) { fGaveta = AValue; }
  // A query's answer is cut in frames of this many data bytes.
  void SetTamanhoQuadro(size_t AValue) { fTamanhoQuadro = AValue; }
  // The data of the next serial reading ("IS").
  void SetLeituraSerial(const std::string& ATexto);

  // Comandos(): every command taken whole (letter and parameters), status
  // requests included; Sequencias(): their sequence bytes.
  std::vector<int> Sequencias();
  std::vector<std::string> Cheques();
  int EotsRecebidos() const { return fEots; }
  int SomasErradas() const { return fSomasErradas; }
  void LimpaRegistro() override;

  std::string NumSerie = "DR12345";
  std::string NumECF = "007";
  std::string Operador;

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void Trata(int ASeq, const std::string& ACmd);
  std::string Quadros(int ASeq, char ALetra, const std::string& ADados, bool ASomaErrada);
  // A query's data, or false when the command is not a query.
  bool Consulta(const std::string& ACmd, std::string& ADados);
  char Executa(const std::string& ACmd);
  std::string StatusDados(char ACodigo);
  bool V34() const;
  bool V56() const;

  std::string fVersao;
  std::deque<TFalhaDR> fFalhas;
  bool fTemDadosProximo = false;
  std::string fDadosProximo;
  char fErroProximo = 0;
  bool fPendente = false;
  char fCodigoPendente = 'K';
  std::atomic<int> fOcupada{0};
  std::atomic<bool> fPoucoPapel{false};
  std::atomic<bool> fGaveta{false};
  std::atomic<int> fEots{0};
  std::atomic<int> fSomasErradas{0};
  size_t fTamanhoQuadro = 64;
  std::string fLeituraSerial;
  std::vector<int> fSequencias;
  std::vector<std::string> fCheques;
  std::vector<std::string> fUnidades = {"UN", "KG"};
};

}  // namespace vero::fiscal_printer::sim
