#pragma once
// A simulated FiscNET printer on one end of a pseudo-terminal pair: it takes
// "{seq;name;params;length}" text commands and answers
// "{seq;code;values;length}" with the register readings of the shared fiscal
// state. Faults are injected per command.

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fiscal_printer/tests/sim/EstadoFiscal.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaFiscNET {
  Silencio,   // nothing comes back
  Dividida,   // the answer byte by byte
  Lixo,       // noise, then the answer
  Cortada,    // the answer without its middle, length field kept
  SemNumero,  // the return-code field is not a number
};

struct TComandoFiscNET {
  int Seq = 0;
  std::string Nome;
  std::string Params;  // as received, still escaped
  std::string Pacote;
};

class TSimFiscNET {
 public:
  explicit TSimFiscNET(const std::string& APorta);
  ~TSimFiscNET();
  TSimFiscNET(const TSimFiscNET&) = delete;
  TSimFiscNET& operator=(const TSimFiscNET&) = delete;

  template <class F>
  auto ComEstado(F&& AFuncao) {
    std::lock_guard<std::mutex> l(fMutex);
    return AFuncao(fEstado);
  }

  void Falhar(TFalhaFiscNET AFalha, int AVezes = 1);
  // The next command answers this return code with these error texts.
  void ErroNoProximo(int ACodigo, const std::string& ANome, const std::string& ACircunstancia);
  // Text registers (Marca, Modelo, VersaoSW, TextoLivre, ...).
  void SetTexto(const std::string& ANome, const std::string& AValor);
  void SetSensores(bool AGaveta, bool APoucoPapel, bool ABloqueada) {
    std::lock_guard<std::mutex> l(fMutex);
    fGaveta = AGaveta;
    fPoucoPapel = APoucoPapel;
    fBloqueada = ABloqueada;
  }

  std::vector<TComandoFiscNET> Comandos();
  void LimpaRegistro();

  // The answer to one command packet; exposed for the codec tests.
  std::string Responde(const TComandoFiscNET& ACmd);

 private:
  void Loop();
  void Escreve(const std::string& ABytes, bool ADividida);
  int fFd = -1;
  std::thread fThread;
  std::atomic<bool> fParar{false};
  std::mutex fMutex;
  TEstadoFiscal fEstado;
  std::deque<TFalhaFiscNET> fFalhas;
  int fErroProximo = 0;
  std::string fNomeErro, fCircunstancia;
  std::map<std::string, std::string> fTextos;
  bool fGaveta = false, fPoucoPapel = false, fBloqueada = false;
  std::vector<TComandoFiscNET> fComandos;
};

// The value of a parameter in a received parameter list, quotes removed and
// "\xHH" escapes decoded; empty when absent.
std::string ParamFiscNET(const std::string& AParams, const std::string& ANome);
// A text as the printer writes a quoted value.
std::string TextoFiscNET(const std::string& ATexto);
// "{seq;code;values;length}" with its length field.
std::string RespostaFiscNET(int ASeq, const std::string& ACodigo, const std::string& AValores);

}  // namespace vero::fiscal_printer::sim
