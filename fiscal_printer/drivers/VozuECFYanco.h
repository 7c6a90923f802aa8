#pragma once
// The driver of the Yanco printers: text commands framed with STX, a
// four-digit sequence, ETX and a 16-bit sum, acknowledged with one byte
// (0x14) and answered in a frame that echoes the sequence. The amount paid
// in the open receipt survives a restart in "VozuECFYanco.ini".

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

class TVozuECFYanco : public TVozuECFClass {
 public:
  explicit TVozuECFYanco(vero::rtl::TComponent* AOwner);
  ~TVozuECFYanco() override;

  // Each packet takes the next sequence number; an empty command none.
  std::string PreparaCmd(const std::string& cmd);
  // The text of a return code; empty for "00".
  static std::string MensagemRetorno(const std::string& ACodigo);
  // 0 clears the amount paid, anything else adds to it; the state file is
  // rewritten either way.
  void SomaTotalPago(double AValor);
  int32_t SeqComando() const { return fSeqComando; }
  void SetSeqComando(int32_t AValue) { fSeqComando = AValue; }
  const std::string& ArqINI() const { return fArqINI; }
  // The return code of the last answer ("00", a printer code or "EE").
  const std::string& Retorno() const { return fRetorno; }

  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCRZ() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using TVozuECFClass::AchaICMSAliquota;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void CarregaFormasPagamento() override;
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  bool EmPagamento() const { return fEmPagamento; }

  void AbreGaveta() override;
  void LeituraX() override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void IdentificaOperador(const std::string& Nome) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  bool GetChequePronto() override;
  void CancelaImpressaoCheque() override;
  // Set by the sale once the receipt is subtotalled or paid.
  void SetEmPagamento(bool AValue) { fEmPagamento = AValue; }
  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

 private:
  // A money register ("34" + number) in hundredths.
  double Dinheiro(const std::string& ARegistrador, size_t APular = 0);
  std::string fCacheNumVersao;
  std::string fCacheNumECF;
  std::string fCacheNumCRO;
  std::string fCacheNumCRZ;
  bool fEmPagamento = false;
  int32_t fSeqComando = 0;
  int32_t fContadorItens = 0;
  bool fCupomAberto = false;
  std::string fArqINI;
  double fTotalPago = 0;
  std::string fRetorno = "00";
};

}  // namespace vero::fiscal_printer
