#pragma once
// A simulated Daruma printer on one end of a pseudo-terminal pair, over the
// shared fiscal state. Three dialects: ESC commands ended by CR (FS-315,
// FS-345 and the FS-2000 variant), FS commands with a XOR checksum on the
// printers with a detail memory. Answers start with ':' and end with CR;
// FS answers carry the error, extended error and warning digits, ESC
// answers ":E" and the code. Faults are injected per command.

#include <atomic>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TDialetoDaruma { FS315, FS345, FS2000, MFD };

enum class TFalhaDaruma {
  Silencio,      // nothing comes back
  Lixo,          // bytes without a colon in front of the answer
  Dividida,      // the answer byte by byte
  SemCR,         // the answer stops before its CR
};

class TSimDaruma : public TSimPorta {
 public:
  // AModeloMFD: the model code of register 082 on the MFD dialect.
  TSimDaruma(const std::string& APorta, TDialetoDaruma ADialeto, const std::string& AModeloMFD = "010053");
  ~TSimDaruma() override;

  void Falhar(TFalhaDaruma AFalha, int AVezes = 1);
  // The next commands (not status or register reads) answer with these
  // codes: the error, and on the FS dialect the extended error and warning.
  // The next FS register read answers this text, whatever the register.
  void RegistradorNoProximo(const std::string& ATexto);
  void ErroNoProximo(int AErro, int AEstendido = 0, int AAviso = 0, int AVezes = 1);
  // The next AVezes Z reductions find a receipt open (opening one when
  // none is) and answer "CF aberto".
  void ReducaoZComCFAberto(int AVezes) { fZComCFAberto = AVezes; }
  // The next status answers report printing in progress.
  void ImprimindoPorStatus(int AVezes) { fImprimindo = AVezes; }
  void SetFirmware(const std::string& AValue);

  // Every command received whole (no CR, no checksum) is in Comandos();
  // every frame in Quadros(); and how many FS frames came with a wrong
  // checksum.
  std::vector<std::string> Quadros();
  int SomasErradas() const { return fSomasErradas; }
  void LimpaRegistro() override;

  // The answer to one command (exposed for the tests of the codec).
  std::string Responde(const std::string& ACmd);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void Trata(const std::string& ACmd, const std::string& AQuadro);
  std::string RespostaFS(const std::string& ACmd);
  std::string RespostaESC(const std::string& ACmd);
  std::string Registrador(int n);
  std::string StatusGS(char AComando);
  // The printer's codes for a state error: status code and extended code.
  static void Codigos(int AErroFiscal, int& AErro, int& AEstendido);

  TDialetoDaruma fDialeto;
  std::string fModeloMFD;
  std::string fFirmware = "010400";
  std::deque<TFalhaDaruma> fFalhas;
  struct TErroForcado {
    int Erro, Estendido, Aviso;
  };
  std::deque<TErroForcado> fErros;
  bool fTemRegistradorProximo = false;
  std::string fRegistradorProximo;
  std::atomic<int> fImprimindo{0};
  std::atomic<int> fZComCFAberto{0};
  bool fVinculado = false;
  std::atomic<int> fSomasErradas{0};
  std::vector<std::string> fQuadros;
};

// The XOR of a FS command's bytes.
uint8_t XorDaruma(const std::string& ABytes);

}  // namespace vero::fiscal_printer::sim
