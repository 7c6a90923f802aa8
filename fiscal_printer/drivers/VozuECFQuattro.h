#pragma once
// The driver of the Quattro printers. Commands are short texts framed as
// ESC "." ... "}" with no length or sum; the answer begins ".+" (done),
// ".-" (refused, with a code) or ".-P" (printer status) and ends with "}".

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer {

class TVozuECFQuattro : public TVozuECFClass {
 public:
  explicit TVozuECFQuattro(vero::rtl::TComponent* AOwner);
  ~TVozuECFQuattro() override;

  static std::string PreparaCmd(const std::string& cmd);
  // The text of a refusal code; empty when the printer's own text serves.
  static std::string MensagemErro(int32_t ACodigo);

  std::string GetNumVersao() override;
  vero::rtl::TDateTime GetDataHora() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumCRO() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumCRZ() override;
  std::string GetNumCOOInicial() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimos() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributaria() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  // Characters APos (1-based) to APos + ATam - 1 of an answer; a short
  // answer is a broken one, never a shorter field.
  static std::string Campo(const std::string& R, size_t APos, size_t ATam);
  // A field of cents; blank, or anything else that is no number, reads 0.
  static double Centavos(const std::string& ACampo);

  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void AbreGaveta() override;
  void LeituraX() override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void FechaRelatorio() override;
  void PulaLinhas(int32_t NumLinhas = 0) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void MudaArredondamento(bool Arredondar) override;

  void CarregaAliquotas() override;
  using TVozuECFClass::AchaICMSAliquota;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void CarregaFormasPagamento() override;
  void LerTotaisAliquota() override;
  void LerTotaisFormaPagamento() override;
  void LerTotaisComprovanteNaoFiscal() override;
  void CarregaComprovantesNaoFiscais() override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;

  void LeituraXSerial(vero::rtl::TStringList& Linhas) override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;

  // Cheques: the layout digits of each bank come from the layout file.
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido,
                     const std::string& Cidade, vero::rtl::TDateTime Data,
                     const std::string& Observacao = "") override;
  void CancelaImpressaoCheque() override;
  bool GetChequePronto() override { return true; }
  std::string AchaModeloBanco(const std::string& Banco);
  void CarregaFormatoCheque();

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

  // A long answer collected through "++" blocks, one line per ".+" record.
  void ColetaRelatorioSerial(const std::string& cmd, vero::rtl::TStringList& Linhas);

  char ModoArredondamento = ' ';
  std::string CacheNumVersao;
  std::string CacheNumCRO;
  std::string CacheNumECF;
  std::string UltimoCodigoRetorno;
  bool EmPagamento = false;
  vero::rtl::TStringList FormatosCheque;
  std::string ArquivoFormatoCheque;

 private:
  std::string ComandoPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao);
  std::string Proprietario(bool ACNPJ);
  double Campo271(size_t APos, size_t ATam);
};

}  // namespace vero::fiscal_printer
