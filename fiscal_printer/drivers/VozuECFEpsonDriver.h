#pragma once
// The Epson driver's serial link: ACK before every answer, a sequence
// number checked on the answer, NAK to have a damaged answer repeated.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/drivers/VozuECFEpson.h"

namespace vero::fiscal_printer {

class TVozuECFEpson : public TVozuECFClass {
 public:
  explicit TVozuECFEpson(vero::rtl::TComponent* AOwner);
  ~TVozuECFEpson() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;
  // Columns, decimals and the cheque units, read once after creation.
  void LerInfoInicial();

  TVozuECFEpsonComando EpsonComando;
  TVozuECFEpsonResposta EpsonResposta;
  bool UsaDLL = false;
  int32_t UltimoTamanhoResposta = 0;
  uint8_t UltimoByteRecebido = 0;
  bool PrimeiroComando = true;
  bool PossuiCheque = false;
  bool PossuiCMC7 = false;
};

}  // namespace vero::fiscal_printer
