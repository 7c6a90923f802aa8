#pragma once
// A simulated Sweda printer of the escape-framed text protocol on one end
// of a pseudo-terminal pair: ESC "." command "}" in, ".+" code data "}"
// (done), ".-" code text "}" (refused) or ".-P" status "}" out, long
// readings in "++" blocks ending ".]}", over the shared fiscal state.

#include <atomic>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaSweda {
  Silencio,   // the next command gets no answer
  Lixo,       // control bytes in front of the answer
  Dividida,   // the answer byte by byte
  SemBloco,   // the next "++" goes unanswered
};

class TSimSweda : public TSimPorta {
 public:
  // ALetra: the model letter of register "271"; AVersao: the firmware
  // version of "27G" ("1.2" makes a letter-A..E printer generation 3).
  TSimSweda(const std::string& APorta, char ALetra, const std::string& AVersao);
  ~TSimSweda() override;

  void Falhar(TFalhaSweda AFalha);
  // The next command is refused with this text.
  void RecusaProximo(const std::string& ATexto);
  // The next command gets this answer as it is (framing faults).
  void RespostaProxima(const std::string& AResposta);
  void SetPoucoPapel(bool AValue) { fPoucoPapel = AValue; }
  void SetSemPapel(bool AValue) { fSemPapel = AValue; }
  // The next AVezes short-status polls ("23") say the printer is busy.
  void OcupadaPor(int AVezes) { fOcupada = AVezes; }
  // A cheque in place: it stays for AConsultas status reads after printing.
  void ChequeNaEstacao(int AConsultas) {
    fChequePresente = AConsultas;
    fChequeImpresso = false;
  }
  // Lines of the serial readings ("13|", "15…|", "16…|", "55…#", "56…#").
  void SetLinhasLeitura(std::vector<std::string> ALinhas, int APorBloco);

  // Comandos(): every command text received, in order (no ESC "." and "}").

  // The answer to one command text; exposed for the byte tables.
  std::string Responde(const std::string& ACmd);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  std::string Ok(char ATipo, const std::string& ADados);
  std::string Erro(int ACodigo);
  std::string Registro27(char ALetra);
  std::string Tabela29(char ALetra);
  std::string Estado28();
  std::string ProximoBloco();
  int64_t TotalAliquota(size_t i) const;
  int64_t TotalForma(size_t i) const;
  std::string TotalCNF(size_t i) const;
  // The table layouts with a link flag per payment method.
  bool ComFlag() const;

  char fLetra;
  std::string fVersao;
  std::deque<TFalhaSweda> fFalhas;
  std::string fRecusa;
  std::string fRespostaForcada;
  bool fTemRespostaForcada = false;
  std::atomic<bool> fPoucoPapel{false};
  std::atomic<bool> fSemPapel{false};
  std::atomic<int> fOcupada{0};
  std::atomic<int> fChequePresente{0};
  std::atomic<bool> fChequeImpresso{false};
  int fSeq = 0;
  std::string fUltimoCodigo = "0000";
  std::vector<std::string> fLinhas;
  int fPorBloco = 5;
  std::deque<std::string> fBlocos;
  bool fPagando = false;
  int fViasAbertas = 0;
};

}  // namespace vero::fiscal_printer::sim
