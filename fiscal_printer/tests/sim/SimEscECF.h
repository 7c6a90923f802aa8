#pragma once
// A simulated ESC/ECF printer on one end of a pseudo-terminal pair, over
// the shared fiscal state. It answers SYN with SYN and its last sequence
// number; takes SOH frames (sequence, command, extension, 16-bit length,
// "|"-ended parameters, 8-bit sum), acknowledges them with ACK (or refuses
// them with NAK, category and return code), and gives the full answer
// (SOH, sequence, command, extension, category, four return-code bytes,
// 16-bit length, data, 8-bit sum) when polled with ENQ. A frame repeating
// the last sequence number is answered again without being run twice.
// Tax rates are the state's rates 01.., payment methods 01.., non-fiscal
// receipt kinds 01.., report kinds 01...

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "fiscal_printer/tests/sim/SimPorta.h"

namespace vero::fiscal_printer::sim {

enum class TFalhaEscECF {
  Silencio,        // the frame is taken and nothing comes back
  SemStatus,       // the first status request after the ACK goes unanswered
  OcupadoAntes,    // DC1 instead of the ACK
  OcupadoDepois,   // DC1 to a status request (queued n times: n requests in a row)
  Intermediaria,   // an intermediate answer before the final one
  SequenciaErrada, // the answer carries another sequence number
  SomaErrada,      // the answer's sum is wrong
  Lixo,            // noise bytes before the answer
  Dividida,        // the answer byte by byte
  PerdeSincronismo,// category 15 reason 1: the host must synchronise again
  SemSincronismo,  // SYN goes unanswered
  Demorada,        // the answer is ready 2.5 s after the frame; status requests before go unanswered
};

class TSimEscECF : public TSimPorta {
 public:
  // AFabricante: the maker field of the identification register.
  TSimEscECF(const std::string& APorta, const std::string& AFabricante = "ESCECF SIMULADA",
             const std::string& AVersao = "01.00.02");
  ~TSimEscECF() override;

  void Falhar(TFalhaEscECF AFalha, int AVezes = 1);
  // The next command other than a register read answers this category and
  // return code (ANAK: in the six-byte NAK form).
  void ErroNoProximo(int ACAT, int AMotivo, int AFabricante = 0, bool ANAK = false);
  void SetPoucoPapel(bool AValue);
  void SetSemPapel(bool AValue);
  void SetDecimais(const std::string& APreco, const std::string& AQtd);
  // Register answers replaced by the test (register text without the
  // final "|" → data).
  void SetRegistro(const std::string& ARegistro, const std::string& ADados);
  bool GavetaAberta();
  // The text of the serial fiscal-memory reading (command 22).
  void SetTextoMemoria(const std::string& ATexto);

  // Every frame received whole, and every command run as "CMD|p1|p2|...|".
  std::vector<std::string> Quadros();
  void LimpaRegistro() override;
  // Synchronisations answered.
  int Sincronismos();
  // The number of every status request, in order.
  std::vector<int> PedidosStatus();

  // The bytes of a full answer (public for byte-exact tests).
  static std::string Resposta(uint8_t ASEQ, uint8_t ACMD, uint8_t AEXT, uint8_t ACAT, const std::string& ARET,
                              const std::string& ABRS);

 private:
  void Recebe(std::string& ABuffer, bool AQuieto) override;
  struct TResultado {
    uint8_t CAT = 0;
    std::string RET = std::string("\x01\x00\x00\x00", 4);
    std::string BRS;
  };
  TResultado Executa(uint8_t ACMD, const std::vector<std::string>& AP);
  std::string Registrador(const std::string& AReg);
  std::string CodigoEstado() const;

  std::string fFabricante, fVersao, fDecPreco = "3", fDecQtd = "3";
  uint8_t fUltimoSeq = 0x20;
  bool fTemUltimo = false;
  TResultado fUltimo;
  uint8_t fUltimoCMD = 0, fUltimoEXT = 0;
  bool fAguardaStatus = false;
  std::deque<TFalhaEscECF> fFalhas;
  bool fTemErro = false, fErroNAK = false;
  TResultado fErro;
  bool fPoucoPapel = false, fSemPapel = false, fGaveta = false;
  bool fSemStatus = false, fIntermediaria = false;
  int fOcupadoDepois = 0;
  std::chrono::steady_clock::time_point fProntaEm{};  // busy answers still to give to status requests
  std::vector<std::pair<std::string, std::string>> fRegistros;
  std::vector<std::string> fQuadros;
  int fSincronismos = 0;
  std::vector<int> fPedidos;
  std::string fOperador;
  int64_t fTotalNaoFiscal = 0;
  int fCCDs = 0;
  std::string fTextoMemoria;  // vouchers of the last coupon not yet reversed  // the open non-fiscal receipt's items
};

}  // namespace vero::fiscal_printer::sim
