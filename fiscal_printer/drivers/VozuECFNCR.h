#pragma once
// The driver of the NCR 7167/7197 printers: SYN synchronises the sequence
// number, each command goes out as SOH, sequence, command byte, one length
// byte, "\"-terminated parameters and an 8-bit sum; the printer takes it
// with ACK (WAK when busy) and hands the answer over when polled with ENQ:
// SOH with a 16-bit length and fixed-width fields, or CAN with an error
// class and code.

#include <cstdint>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"
#include <initializer_list>

namespace vero::fiscal_printer {

using TVozuPosParam = std::vector<uint8_t>;

// The first byte as eight "0"/"1", most significant first.
std::string CharToBin(const std::string& ATexto);
// The sum of the bytes modulo 256, as one byte.
char CalcCheckSum(const std::string& ATexto);
// The field widths of the answer of a command (empty when it has none).
TVozuPosParam NCRLarguras(uint8_t ACmd);
// The text of an error class and code; empty for a pair not in the table.
std::string NCRDescricaoErro(uint8_t AClasse, uint8_t ACodigo);

class TVozuECFNCRComando {
 public:
  TVozuECFNCRComando() = default;

  // Advances the sequence (255 wraps to 1), clears the parameters and the
  // time-out.
  void SetComando(const std::string& AComando);
  void AddParam(const std::string& AParam);
  // Refuses a command number outside one byte and a parameter block that
  // does not fit the length byte, before anything is sent.
  std::string GetPacoteEnvio() const;

  std::string Comando;
  std::vector<std::string> Params;
  uint8_t Seq = 1;
  int32_t TimeOut = 0;
};

class TVozuECFNCRResposta {
 public:
  TVozuECFNCRResposta() = default;

  // Decodes the answer; an empty text only clears.
  void SetResposta(const std::string& AResposta);
  const std::string& Resposta() const { return fResposta; }
  std::string GetDescRetorno() const;
  // The whole field block of an SOH answer, whatever its command.
  std::string Dados() const;
  // The i-th field; a field the answer did not carry whole raises.
  const std::string& Campo(int AIndice) const;

  uint8_t Seq = 0;
  uint8_t CMD = 0;
  std::string CodRetorno;
  std::vector<std::string> Params;
  std::string CheckSum;
  TVozuPosParam PosParam;

 private:
  std::string fResposta;
};

class TVozuECFNCR : public TVozuECFClass {
 public:
  explicit TVozuECFNCR(vero::rtl::TComponent* AOwner);
  ~TVozuECFNCR() override;

  TVozuECFNCRComando NCRComando;
  TVozuECFNCRResposta NCRResposta;
  bool PossuiCheque() const { return fPossuiCheque; }
  bool PossuiCMC7() const { return fPossuiCMC7; }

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
  TVozuECFEstado GetEstado() override;
  bool GetGavetaAberta() override;
  bool GetPoucoPapel() override;
  bool GetHorarioVerao() override;
  bool GetChequePronto() override;

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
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

  void NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                         const std::string& Obs = "", int32_t IndiceBMP = 0) override;
  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void SubtotalizaNaoFiscal(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                                bool ImprimeVinculado = false) override;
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
  void PulaLinhas(int32_t NumLinhas = 0) override;
  void ImprimeCheque(const std::string& Banco, double Valor, const std::string& Favorecido, const std::string& Cidade,
                     vero::rtl::TDateTime Data, const std::string& Observacao = "") override;
  std::string LeituraCMC7() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  void CorrigeEstadoErro(bool ReducaoZ = true) override;
  void LeituraMemoriaFiscal(vero::rtl::TDateTime DataInicial, vero::rtl::TDateTime DataFinal,
                            bool Simplificada = false) override;
  void LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool Simplificada = false) override;

  // The sequence of a payment that can take a linked receipt (of that
  // method when one is given), or empty.
  std::string BuscaSequenciaVinculado(const std::string& ACodFormaPagto = "");

 private:
  // Aligns the sequence number with the printer's.
  void Sincroniza();
  // Sends NCRComando (filled with ACmd and AParams).
  void Envia(const std::string& ACmd, std::initializer_list<std::string> AParams = {}, int32_t ATimeOut = 0);
  double Dinheiro(const std::string& ACmd, const std::string& ARegistrador);
  std::string Contador(const std::string& ACmd, const std::string& ARegistrador);
  void LimpaCaches();
  void CarregaAliquotasLidas();
  void CarregaFormasLidas();
  void CarregaCNFLidos();

  std::string fCacheNumLoja;
  std::string fCacheCNPJ;
  std::string fCacheIE;
  std::string fCacheHorarioVerao;
  bool fPossuiCheque = false;
  bool fPossuiCMC7 = false;
};

}  // namespace vero::fiscal_printer
