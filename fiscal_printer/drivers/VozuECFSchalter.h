#pragma once
// The driver of the Schalter printers. Every command is one command byte
// and fixed-width text fields wrapped in ESC "f" ... and a byte that brings
// the frame's sum to a multiple of 256; free text goes out as ESC "n" ...
// CR. The printer answers one code byte, or a data frame built the same way.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

class TVozuECFSchalter : public TVozuECFClass {
 public:
  explicit TVozuECFSchalter(vero::rtl::TComponent* AOwner);
  ~TVozuECFSchalter() override;

  // The wire form of a command (empty for an empty command).
  static std::string PreparaCmd(const std::string& cmd);
  // The error text of a code byte; empty for success and for a framed answer.
  std::string MensagemCodigo(uint8_t ACodigo) const;

  // Raw answers, cached until the totals move or the next activation.
  std::string GetDadosUsuario();
  std::string GetDadosLeituraX();
  // Prints and cancels the linked receipts the printer still holds.
  void CancelaVinculadoPendente();

  // Headless hosts answer the link confirmation with this (No by default).
  bool ConfirmaVinculoSemJanela = false;
  // Read-only views for tests and the log.
  int32_t BytesResp() const { return fBytesResp; }
  bool EmPagamento() const { return fEmPagamento; }
  bool FirmwareNovo();  // above 3.0
  double VersaoNumero();

  vero::rtl::TDateTime GetDataHora() override;
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumLoja() override;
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
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  bool VerificaFimImpressao(TVozuECFRelogio::time_point& TempoLimite) override;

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
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                 double Qtd, double ValorUnitario, double ValorDescontoAcrescimo = 0,
                 const std::string& Unidade = "", const std::string& TipoDescontoAcrescimo = "%",
                 const std::string& DescontoAcrescimo = "D", int32_t CodDepartamento = -1) override;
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
  void PulaLinhas(int32_t NumLinhas = 0) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void CorrigeEstadoErro(bool ReducaoZ = true) override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;

 private:
  // One command with the answer length it waits for; ATimeOut 0 keeps the
  // device's; AEspera makes the base wait for the end of printing.
  std::string Comando(const std::string& cmd, int32_t ABytesResp = 1, int32_t ATimeOut = 0, bool AEspera = false);
  std::string DadosE0();
  std::string Status();
  // The consumer's document command, or empty without a document.
  static std::string CmdDocumento(const std::string& ADocumento);
  std::string OperadorCampo() const;

  int32_t fBytesResp = 1;
  std::string fNumVersaoCache;
  std::string fNumECFCache;
  double fTotalPago = 0;
  bool fEmPagamento = false;
  std::string fDadosUsuarioCache;
  std::string fDadosLeituraXCache;
};

}  // namespace vero::fiscal_printer
