#pragma once
// A simulated Epson printer on the far end of a pty pair: it checks each
// command frame (STX, sequence, FS fields with ESC escapes, ETX, four hex
// digits of sum), acknowledges it and answers with the two status words,
// the return code and the data fields, over the shared fiscal state. A test
// may fix the fields of one command (SetDados) or queue one fault per
// command.
//
// Mapping onto the shared state: tax rates "T01".."T16"/"S.." are the
// state's rates 1..16; payment methods are the state's 1..20; non-fiscal
// type 1 is "SANGRIA", 2 "FUNDO DE TROCO", 3.. the state's totalisers 1..

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaEpson {
  Silencio,       // no ACK, no answer
  Nak,            // NAK instead of ACK
  AckInvalido,    // some other byte instead of ACK
  StxSemAck,      // the answer starts at once, without ACK
  Intermediario,  // the still-working frame before the answer
  Lixo,           // the answer frame damaged once (bad sum), good on NAK
  SeqErrada,      // a stray answer with another sequence first
  Dividida,       // the answer byte by byte
  LixoAntes,      // noise bytes between the ACK and the answer
};

class TSimEpson : public TSimPorta {
 public:
  // AComEstado false: a bare link that answers "0000" and the fields set
  // with SetDados, nothing else.
  explicit TSimEpson(const std::string& APorta, bool AComEstado = true);
  ~TSimEpson() override;

  void Falhar(TFalhaEpson AFalha);
  // Data fields answered to a command code (four hex digits), whatever the state.
  void SetDados(const std::string& ACodigo, const std::vector<std::string>& ACampos);
  // The next command is refused with this code and changes nothing.
  void RetornoNoProximo(uint16_t ACodigo);
  // The next command of that code (four hex digits) is refused the same way.
  void RetornoNoComando(const std::string& AComando, uint16_t ACodigo);
  // Bits OR-ed into the printer status word of every answer.
  void SetStatusImpressora(uint16_t AStatus) { fStatus = AStatus; }
  void SetSubModelo(const std::string& ASubModelo);
  void SetRequerX(bool AValue) { fRequerX = AValue; }
  void SetIntervencao(bool AValue) { fIntervencao = AValue; }
  // Printer status words answered to the status command 0001, one per
  // query, the last one repeated.
  void SetSequenciaStatus(const std::vector<uint16_t>& AStatus);
  // Text lines of the serial fiscal-memory reading, sent in blocks of ALinhasPorBloco.
  void SetLinhasLeitura(const std::vector<std::string>& ALinhas, int ALinhasPorBloco);
  void SetCMC7(const std::string& ATexto);
  int NaksRecebidos() const { return fNaks; }
  std::string Operador();

  // The answer to one command: return code and data fields. Public so that
  // the stand-in of the maker's library can relay to the same printer.
  struct TResposta {
    uint16_t Retorno = 0;
    std::vector<std::string> Campos;
    uint16_t StatusImpressora = 0;  // the words after the command
    uint16_t StatusFiscal = 0;
  };
  TResposta Executa(const std::string& ACodigo, const std::string& AExtensao,
                    const std::vector<std::string>& AParams);

 private:
  // Call with fMutex held.
  uint16_t StatusFiscal();
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  void Trata(const std::string& AFrame);
  TResposta Responde(const std::string& c, const std::string& x, const std::vector<std::string>& p);
  std::vector<std::string> DadosRZ(bool AISS);

  bool fComEstado;
  std::atomic<int> fNaks{0};
  std::atomic<uint16_t> fStatus{0};
  std::atomic<bool> fRequerX{false};
  std::atomic<bool> fIntervencao{false};
  std::deque<TFalhaEpson> fFalhas;
  std::map<std::string, std::vector<std::string>> fDados;
  uint16_t fRetornoProximo = 0;
  std::map<std::string, uint16_t> fRetornoComando;
  std::string fUltimaResposta;
  std::string fSubModelo = "TM-T88 FB";
  std::string fConsumidor;
  std::string fOperador = "OPERADOR";
  std::vector<uint16_t> fSequenciaStatus;
  std::vector<std::string> fLinhasLeitura;
  int fLinhasPorBloco = 1;
  size_t fProximaLinha = 0;
  size_t fProximaLinhaX = 0;
  std::string fCMC7;
  int fUltimoDoc = 0;
  int fCOOUltimoCupom = 0;
};

}  // namespace vero::fiscal_printer::sim
