#pragma once
// The driver of the ICash printers: text commands between STX and ETX with
// a 16-bit sum, acknowledged with ACK or NAK in both directions; every
// answer carries a state byte and an error byte, at its start, or at its
// end after FF when the command returns printed text.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

class TVozuECFICash : public TVozuECFClass {
 public:
  explicit TVozuECFICash(vero::rtl::TComponent* AOwner);
  ~TVozuECFICash() override;

  // STX, the text, ETX and the sum of all three, high byte first; an empty
  // text gives an empty packet.
  static std::string PreparaCMD(const std::string& cmd);
  // NUL bytes of printed text become blanks.
  static std::string LimpaStr(const std::string& s);
  // The texts of the two status bytes; empty where the byte means no error.
  std::string TextoEstado(int32_t AByte) const;
  std::string TextoErro(int32_t AByte) const;

  int32_t UltimoACK() const { return fUltimoACK; }
  int32_t StatusEstado() const { return fStatusEstado; }
  int32_t StatusErro() const { return fStatusErro; }
  bool LeituraSerial() const { return fLeituraSerial; }
  // The next command returns printed text; cleared when it ends.
  void SetLeituraSerial(bool AValue) { fLeituraSerial = AValue; }

  std::string GetNumVersao() override;
  std::string GetNumCupom() override;
  vero::rtl::TDateTime GetDataHora() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
  std::string GetNumSerie() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetNumCCF() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCRZ() override;
  std::string GetNumCOOInicial() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  bool GetArredonda() override { return true; }
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  std::string GetNumCRO() override;
  double GetGrandeTotal() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

 private:
  // The two money registers of one kind of total, values at 8-20.
  double SomaPar(const char* APrimeiro, const char* ASegundo);
  int32_t fUltimoACK = 0;
  int32_t fStatusEstado = 0;
  int32_t fStatusErro = 0;
  std::string fCacheNumVersao;
  std::string fCacheNumCRO;
  std::string fCacheNumECF;
  std::string fCacheNumLoja;
  bool fLeituraSerial = false;
};

}  // namespace vero::fiscal_printer
