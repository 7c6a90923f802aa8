/*
 * Turns sales, payments, reports and cheques into fixed-width text commands and remembers between
 * calls what the printer needs to hear again later. VendeItem fills fItens and fTotalAcumulado,
 * SubtotalizaCupom only stores the discount, EfetuaPagamento sends that discount with the next
 * payment and counts fTotalPago, and FechaCupom clears the receipt. The calls must come in that
 * order, since a subtotal after a payment throws. GravaArqINI saves this state along the way and
 * LeArqINI rebuilds it, checking the printer numbers and the subtotal, so a restarted program can
 * still cancel an item of an open sale.
 */
#pragma once
// The driver of the DataRegis printers. A binary frame (254, sequence,
// command letter, parameter length, one-byte sum); the printer answers a
// two-byte reply, and after an ACK the data is fetched with "R" in frames
// that end 26 CR. Receipts open with their first item, so the driver keeps
// the open receipt itself (items, amount paid, pending subtotal discount)
// in a state file named after the printer number.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer {

class TVozuECFDataRegis : public TVozuECFClass {
 public:
  explicit TVozuECFDataRegis(vero::rtl::TComponent* AOwner);
  ~TVozuECFDataRegis() override;

  std::string PreparaCmd(const std::string& cmd);
  // The data of every frame of a raw answer, joined; a frame whose check
  // byte does not match its header and data raises.
  static std::string ExtraiRetorno(const std::string& Retorno);
  // The text of a return code ('1' and '2' stand for the internal codes).
  static std::string MensagemRetorno(char ACodigo);

  bool EhVersao03() const;
  bool EhVersao04() const;
  bool EhVersao05ou06() const;
  int32_t Seq() const { return fSeq; }
  void SetSeq(int32_t AValue) { fSeq = AValue; }
  const std::string& ArqINI() const { return fArqINI; }
  // Each entry is the body of a sale command without its leading letter, because
  // CancelaItemVendido sends that same body back. Item 1 is at index 0.
  const vero::rtl::TStringList& Itens() const { return fItens; }
  // Grows with every item sold and drops to 0 at a payment. CancelaItemVendido replaces it with
  // the subtotal read from the printer.
  double TotalAcumulado() const { return fTotalAcumulado; }
  double DescontoAcrescimoPendente() const { return fDescontoAcrescimo; }
  // Gives the live list, so a caller's changes affect later cheques. If it is left empty, the next
  // lookup loads it again.
  vero::rtl::TStringList& ModelosBanco() { return fModelosBanco; }

  std::string GetNumVersao() override;
  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
  std::string GetNumCRZ() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  bool GetChequePronto() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;

  void Ativar() override;

  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using TVozuECFClass::AchaICMSAliquota;
  // The using line above keeps the base overloads of this name callable; without it this override
  // would hide them.
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;
  void CarregaUnidadesMedida() override;
  void ProgramaUnidadeMedida(std::string& Um) override;
  void IdentificaOperador(const std::string& Nome) override;
  void ProgramaOperador(int64_t AOperador);

  // Sends no opening command. It only clears what an earlier receipt left behind, and only when
  // the printer reports itself free.
  void AbreCupom() override;
  // Throws before anything is sent when the quantity is above 999.999 or the receipt already holds
  // 999 items.
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  // A positive DescontoAcrescimo is a surcharge and a negative one a discount. It reaches the
  // printer only with the next payment.
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  // Sends nothing to the printer and ignores both arguments; it resets the kept receipt and saves
  // the state file.
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  // CodCNF must be a number from 90 to 99, otherwise the call throws before sending.
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaNaoFiscal() override;
  void ProgramaMensagemRodape(const std::string& Mensagem);
  // Not a pure save: once a payment has been counted, it also empties fItens.
  void GravaArqINI();
  void LeArqINI();

  void AbreGaveta() override;
  void LeituraX() override;
  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     vero::rtl::TDateTime Data, const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  // Flips the current setting, so calling it twice restores the first one. The overload below sets
  // a wanted value and may send nothing.
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  std::string AchaModeloBanco(const std::string& Banco);
  void CarregaModelosBanco();

 private:
  // Sends cmd with the wait for the end of printing.
  std::string EnviaEAguarda(const std::string& cmd, int32_t ATimeOut);
  std::string Status();
  // Pass true to zero fTotalAcumulado as well; false leaves that one value as it is. Both ways the
  // state file is rewritten.
  void ZeraCupom(bool ATotalAcumulado);

  std::string fNumVersao;
  std::string fNumSerie;
  std::string fNumECF;
  int32_t fSeq = 0;
  // One bank per line: a three-character code, 24 characters of name, then 20 characters of cheque
  // layout.
  vero::rtl::TStringList fModelosBanco;
  // Signed amount waiting for the next payment: above zero it is sent with "A", below zero with
  // "D", and zero means nothing is pending.
  double fDescontoAcrescimo = 0;
  // Measured against the total before the discount. Any value other than 0 means the receipt is
  // past its items.
  double fTotalPago = 0;
  vero::rtl::TStringList fItens;
  std::string fIndiceF, fIndiceN, fIndiceI;
  // While this is empty GravaArqINI returns at once, so the receipt lives in memory only.
  std::string fArqINI;
  double fTotalAcumulado = 0;
};

}  // namespace vero::fiscal_printer
