#pragma once
// A simulated Quattro printer on one end of a pseudo-terminal pair: it takes
// ESC "." ... "}" commands and answers ".+" texts, refusals ".-" with a
// three-digit code before "}", and status answers ".-P". Answers can be
// queued to inject faults; a long reading is served in "++" blocks. With
// the fiscal state on, documents and registers follow the shared state.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

class TSimQuattro : public TSimPorta {
 public:
  // AComEstado: documents, registers and tables follow the fiscal state
  // (answers set or queued still come first).
  explicit TSimQuattro(const std::string& APorta, bool AComEstado = false);
  ~TSimQuattro() override;

  // The next commands get these answers as they are ("" = silence).
  void Proximas(const std::vector<std::string>& ARespostas);
  // The reading that a command answers in blocks; the last ends ".]}".
  void SetBlocos(const std::vector<std::string>& ABlocos);
  // A refusal in the printer's layout.
  static std::string Recusa(int ACodigo, const std::string& ATexto = "ERRO:");

  // The standing answer of a register or query command.
  void SetResposta(const std::string& ACmd, const std::string& AResposta);
  // A text of ATam characters (blanks) beginning APrefixo with each field
  // at its 1-based position, then "}": registers as the printer lays them out.
  struct TCampo {
    size_t Pos;
    std::string Texto;
  };
  static std::string Monta(const std::string& APrefixo, size_t ATam, const std::vector<TCampo>& ACampos);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  std::string Responde(const std::string& ACmd);
  // The answer of a command on the fiscal state; empty when it is none of them.
  std::string Executa(const std::string& ACmd);
  std::string Registrador(const std::string& ACmd);
  bool fComEstado = false;
  bool fVinculado = false;  // the open report is a linked receipt
  bool fGaveta = false;
  std::deque<std::string> fProximas;
  std::deque<std::string> fBlocos;
  std::map<std::string, std::string> fRespostas;
};

}  // namespace vero::fiscal_printer::sim
