#pragma once
// The driver of the printers that speak the FiscNET text protocol: a named
// command with named parameters inside "{seq;name;params;length}", answered
// by "{seq;code;values;length}". There is no checksum; the length field is
// the only integrity figure, so the driver checks it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"

namespace vero::fiscal_printer {

// One command being built.
class TVozuECFFiscNETComando {
 public:
  std::string NomeComando;
  std::vector<std::string> Params;  // "name=value", in the order of adding
  uint8_t Seq = 0;
  int32_t TimeOut = 0;  // seconds; 0 keeps the driver's

  // Advances the sequence (1..250, never 0) and starts a new command.
  void SetNomeComando(const std::string& Nome);
  // An empty value leaves the parameter out.
  void AddParamString(const std::string& Nome, const std::string& Valor);
  void AddParamInteger(const std::string& Nome, int64_t Valor);
  void AddParamDouble(const std::string& Nome, double Valor);
  void AddParamBool(const std::string& Nome, bool Valor);
  // Tipo "H" or "T": the time; any other: the date.
  void AddParamDateTime(const std::string& Nome, vero::rtl::TDateTime Valor, char Tipo = 'D');
  std::string GetComando() const;
};

// One decoded answer.
class TVozuECFFiscNETResposta {
 public:
  const std::string& Resposta() const { return fResposta; }
  // Decodes; raises EVozuECFErro on a sequence or return code that is no number.
  void SetResposta(const std::string& AValue);
  uint8_t Seq = 0;
  int32_t CodRetorno = 0;
  int32_t Tamanho = 0;
  std::vector<std::string> Params;  // "name=value", unquoted and unescaped
  // The value of the first entry of that name (case ignored); empty when none.
  std::string Valor(const std::string& Nome) const;
  bool Tem(const std::string& Nome) const;

 private:
  std::string fResposta;
};

class TVozuECFFiscNET : public TVozuECFClass {
 public:
  explicit TVozuECFFiscNET(vero::rtl::TComponent* AOwner);
  ~TVozuECFFiscNET() override;

  TVozuECFFiscNETComando FiscNETComando;
  TVozuECFFiscNETResposta FiscNETResposta;

  std::string CacheNumVersao;
  std::string CacheNumECF;
  std::string CacheNumLoja;
  std::string IdentificacaoPAF;
  int32_t PrimeiroIndiceFormaPagamento = 99;
  int32_t PrimeiroIndiceNaoFiscal = 99;
  int32_t CacheArredondamento = -1;
  std::string ComandoVendeItem;
  std::array<std::string, 11> CodigosFormatacao;
  bool EmPagamento = false;
  std::string Marca;
  std::string Modelo;

  // Register readers: the command, one parameter, one answer value.
  int64_t LeInteiro(const std::string& Registrador);
  std::string LeTexto(const std::string& Registrador);
  double LeMoeda(const std::string& Registrador);
  bool LeIndicador(const std::string& Indicador, bool ValorTexto = false);

  std::string EnviaComando_ECF(const std::string& cmd) override;
  bool VerificaFimLeitura(std::string& Retorno, TVozuECFRelogio::time_point& TempoLimite) override;
  void Ativar() override;

  std::string GetNumCupom() override;
  std::string GetNumCCF() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetNumCRO() override;
  std::string GetNumGRG() override;
  std::string GetNumGNF() override;
  std::string GetNumCDC() override;
  std::string GetNumCFC() override;
  std::string GetNumCRZ() override;
  std::string GetNumCOOInicial() override;
  int32_t GetNumUltimoItem() override;
  std::string GetNumLoja() override;
  std::string GetNumECF() override;
  std::string GetUsuarioAtual() override;
  std::string GetNumVersao() override;
  std::string GetNumSerie() override;
  std::string GetNumSerieMFD() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetPAF() override;
  std::string GetSubModeloECF() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalTroco() override;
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
  vero::rtl::TDateTime GetDataHora() override;

  void CarregaAliquotas() override;
  void CarregaFormasPagamento() override;

  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;

 private:
  std::string Contador(const std::string& Registrador, int Digitos);
};

}  // namespace vero::fiscal_printer
