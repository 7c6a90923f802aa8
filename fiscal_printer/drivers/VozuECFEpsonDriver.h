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

  // Register blocks, kept until an operation changes the printer's data.
  void ZeraCache();
  std::string GetRet0906();
  std::string GetRet0907();
  std::string GetRet0402(int32_t Indice);
  std::string GetNumSerie() override;
  std::string GetSubModeloECF() override;
  std::string GetNumVersao() override;
  std::string GetNumCupom() override;
  std::string GetNumCRZ() override;
  std::string GetNumCRO() override;
  std::string GetNumGNF() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  vero::rtl::TDateTime GetDataHora() override;
  bool GetGavetaAberta() override;
  bool GetHorarioVerao() override;
  bool GetPoucoPapel() override;

  TVozuECFEpsonComando EpsonComando;
  TVozuECFEpsonResposta EpsonResposta;
  bool UsaDLL = false;
  int32_t UltimoTamanhoResposta = 0;
  uint8_t UltimoByteRecebido = 0;
  bool PrimeiroComando = true;
  bool PossuiCheque = false;
  bool PossuiCMC7 = false;
  bool EhFBIII = false;
  std::string CacheRet0906, CacheRet0907, CacheSubModelo, CacheNumVersao;

 private:
  std::string Bloco(const std::string& ACodigo, std::string& ACache);
  std::string CampoBloco(const std::string& ACodigo, std::string& ACache, size_t AIndice);
  double ValorBloco(size_t AIndice);
  // Field 0 of a command without parameters.
  std::string Campo0(const std::string& ACodigo);
};

}  // namespace vero::fiscal_printer
