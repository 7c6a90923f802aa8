#pragma once
// A simulated FiscNET printer on one end of a pseudo-terminal pair: it takes
// "{seq;name;params;length}" text commands and answers
// "{seq;code;values;length}" from the shared fiscal state: registers,
// tables, receipts, reports, readings collected piece by piece and the data
// of the last Z reduction. Faults are injected per command.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaFiscNET {
  Silencio,   // nothing comes back
  Dividida,   // the answer byte by byte
  Lixo,       // noise, then the answer
  Cortada,    // the answer without its middle, length field kept
  SemNumero,  // the return-code field is not a number
  SeqErrada,  // the answer carries another sequence number
};

struct TComandoFiscNET {
  int Seq = 0;
  std::string Nome;
  std::string Params;  // as received, still escaped
  std::string Pacote;
};

class TSimFiscNET : public TSimPorta {
 public:
  explicit TSimFiscNET(const std::string& APorta);
  ~TSimFiscNET() override;

  void Falhar(TFalhaFiscNET AFalha, int AVezes = 1);
  // The next command answers this return code with these error texts.
  void ErroNoProximo(int ACodigo, const std::string& ANome, const std::string& ACircunstancia);
  // The next command answers success with this value list, whatever it asked.
  void ValoresNoProximo(const std::string& AValores);
  // The next command named ANome answers this code (the others answer normally).
  void ErroNoComando(const std::string& ANome, int ACodigo, const std::string& ANomeErro);
  // Text registers (Marca, Modelo, VersaoSW, TextoLivre, ...).
  void SetTexto(const std::string& ANome, const std::string& AValor);
  void SetSensores(bool AGaveta, bool APoucoPapel, bool ABloqueada) {
    std::lock_guard<std::mutex> l(fMutex);
    fGaveta = AGaveta;
    fPoucoPapel = APoucoPapel;
    fBloqueada = ABloqueada;
  }
  // The text the next serial reading returns, in pieces of at most APedaco
  // characters (0: the simulator writes a reading of its own).
  void SetTextoLeitura(const std::string& ATexto, size_t APedaco = 200);
  // Older firmware: the Z reduction refuses a time ("8092").
  void SetRecusaHoraZ(bool AValor) {
    std::lock_guard<std::mutex> l(fMutex);
    fRecusaHoraZ = AValor;
  }
  // The register index of the first payment method and non-fiscal total
  // (lower indexes answer "11017").
  void SetPrimeirosIndices(int AFormas, int ANaoFiscais) {
    std::lock_guard<std::mutex> l(fMutex);
    fPrimeiroFPG = AFormas;
    fPrimeiroCNF = ANaoFiscais;
  }

  // Every packet received, decoded (hides the base's plain record).
  std::vector<TComandoFiscNET> Comandos();
  void LimpaRegistro() override;

  // The answer to one command packet; exposed for the codec tests.
  std::string Responde(const TComandoFiscNET& ACmd);
  // The "DadosUltimaReducaoZ" text of the last reduction.
  std::string DadosUltimaZ() const;

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void PreparaLeitura(const std::string& ATitulo);

  std::deque<TFalhaFiscNET> fFalhas;
  int fErroProximo = 0;
  std::string fNomeErro, fCircunstancia;
  bool fTemValores = false;
  std::string fValores;
  std::map<std::string, std::pair<int, std::string>> fErroComando;
  std::map<std::string, std::string> fTextos;
  bool fGaveta = false, fPoucoPapel = false, fBloqueada = false;
  bool fRecusaHoraZ = false;
  int fPrimeiroFPG = 2, fPrimeiroCNF = 1;
  std::string fTextoLeitura;
  size_t fPedaco = 200;
  std::deque<std::string> fLeitura;  // pieces still to be collected
  int fUltimoDoc = 0;                // the "TipoUltimoDocEmitido" numbering
  std::vector<int> fCCDs;            // COOs of the credit/debit receipts not reversed
  bool fCCDAberto = false, fEstornoAberto = false;
  std::vector<TComandoFiscNET> fRecebidos;
};

// The value of a parameter in a received parameter list, quotes removed and
// "\xHH" escapes decoded; empty when absent.
std::string ParamFiscNET(const std::string& AParams, const std::string& ANome);
// A text as the printer writes a quoted value.
std::string TextoFiscNET(const std::string& ATexto);
// "{seq;code;values;length}" with its length field.
std::string RespostaFiscNET(int ASeq, const std::string& ACodigo, const std::string& AValores);

}  // namespace vero::fiscal_printer::sim
