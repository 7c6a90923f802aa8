#pragma once
// The driver of the Mecaf printers: commands framed as STX ESC "$" … ETX
// without a checksum, answered by STX, "+" or "-", four unused characters,
// a two-digit code or the data, and ETX. Readings are numbered registers of
// command 34 ("34M41" is the COO).

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

class TVozuECFMecaf : public TVozuECFClass {
 public:
  explicit TVozuECFMecaf(vero::rtl::TComponent* AOwner);
  ~TVozuECFMecaf() override;

  // The frame of a command as it goes on the wire.
  static std::string PreparaCmd(const std::string& cmd);
  // The text of an error code after "-"; empty for a code not in the table.
  static std::string MensagemErro(int32_t ACodigo);
  // Firmware with the 48-column layout and the new item and payment forms.
  bool EhVersaoNova() const;
  static std::string LimpaStr(const std::string& ATexto);
  bool VinculadoPendente() const { return fVinculadoPendente; }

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
  std::string GetNumGNF() override;
  std::string GetNumCRZ() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalCancelamentos() override;
  double GetTotalDescontos() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalDescontosISSQN() override;
  std::string GetNumCOOInicial() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;
  bool GetChequePronto() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;

  void Ativar() override;

  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using TVozuECFClass::AchaICMSAliquota;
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

  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaNaoFiscal() override;

  void AbreGaveta() override;
  void LeituraX() override;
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
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void MudaArredondamento(bool Arredondar) override;

  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;

 private:
  // A register's answer (command 34 "M" nn).
  std::string Registrador(int ARegistrador);
  // Characters APos.. of an answer (1-based); a short answer raises.
  static std::string Campo(const std::string& AResposta, int APos, int ATamanho);
  // A digit field as a number (blank reads 0, anything else not a digit raises).
  static int64_t Numero(const std::string& AResposta, int APos, int ATamanho);
  // The amount rule: the field's number in cents.
  static double Valor(const std::string& AResposta, int APos, int ATamanho);
  // A register's amount, 0 when the answer is not "+".
  double ValorRegistrador(int ARegistrador, int APos, int ATamanho);
  // The four status bytes of command 32.
  struct TStatus {
    int32_t S1 = 0, S2 = 0, S3 = 0, S4 = 0;
  };
  TStatus LeStatus();
  static int32_t Hex(const std::string& AResposta, int APos, bool AZeroSeInvalido);
  // The report byte of register 84 (0 when it does not read).
  int32_t ByteRelatorio();
  void CarregaTotalizadores(bool AFormas);
  void ProgramaTotalizador(std::string& Descricao, const std::string& Posicao, bool AFormas);
  void LeituraSerial(const std::string& ACmd, int32_t ATimeOut, vero::rtl::TStringList& Linhas);

  std::string fNumVersaoCache;
  std::string fNumCROCache;
  std::string fCNPJCache;
  std::string fIECache;
  std::string fNumECFCache;
  char fArredondaCache = ' ';
  bool fVinculadoPendente = false;
};

}  // namespace vero::fiscal_printer
