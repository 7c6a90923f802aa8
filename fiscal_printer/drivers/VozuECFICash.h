#pragma once
// The driver of the ICash printers: text commands between STX and ETX with
// a 16-bit sum, acknowledged with ACK or NAK in both directions; every
// answer carries a state byte and an error byte, at its start, or at its
// end after FF when the command returns printed text.

#include <cstdint>
#include <string>
#include <vector>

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

  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  using TVozuECFClass::AchaICMSAliquota;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;

  // The sale receipt.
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

  // The non-fiscal receipts.
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaNaoFiscal() override;
  void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
               const std::string& DescricaoFPG, int32_t IndiceBMP) override;
  void Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                  const std::string& DescricaoFPG, int32_t IndiceBMP) override;

  // The day, reports and readings.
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
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                                  vero::rtl::TStringList& Linhas, bool Simplificada = false) override;
  void LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, vero::rtl::TStringList& Linhas,
                                  bool Simplificada = false) override;
  void IdentificaOperador(const std::string& Nome) override;

  // The "2C" identification, once per receipt, when a document is known.
  void EnviaConsumidor();
  // The 32 characters of the document field of "2C".
  static std::string CampoDocumento(const std::string& ADocumento);
  // The closing text as up to two blocks of four "0" + 48-character lines.
  // AVazioEhUmaLinha: an empty text still gives one block of blank lines.
  std::vector<std::string> BlocosTexto(const std::string& ATexto, int AMaxBlocos, bool AVazioEhUmaLinha = false) const;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

 private:
  // A printed text answered by a serial reading, one list line per line.
  void LeituraComoTexto(const std::string& ACmd, vero::rtl::TStringList& Linhas);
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
