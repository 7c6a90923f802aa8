#pragma once
// One boleto (title) and the small objects it owns: occurrence, settlement,
// invoice list and PIX QR data; and the owning list of titles. Titles are
// created by the component (CriarTituloNaLista) and reach the assignor and
// the bank facade through it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "boleto/core/VidoZizaveRetornoWS.h"
#include "boleto/core/VidoZizaveTipos.h"
#include "boleto/core/VozuCedente.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::boleto {

class TVidoZizave;
class TVozuTitulo;

class TVozuOcorrencia {
 public:
  explicit TVozuOcorrencia(TVozuTitulo* titulo) : fTitulo(titulo) {}
  TVozuTipoOcorrencia Tipo = TVozuTipoOcorrencia::toRemessaRegistrar;
  // Which datum an "alter other data" instruction changes (0 to 6); the
  // bank gives its letter and text.
  uint8_t TipoAlteracao = 0;
  // The bank's text for Tipo.
  std::string Descricao() const;

 private:
  TVozuTitulo* fTitulo;
};

struct TVozuTituloLiquidacao {
  int32_t Banco = 0;
  std::string Agencia, Origem, FormaPagto;
};

struct TVozuDadosNFe {
  std::string ChaveNFe;
  TDateTime EmissaoNFe = 0;
  std::string NumNFe;
  Currency ValorNFe;
};

class TVozuListadeNFes {
 public:
  int Add(std::unique_ptr<TVozuDadosNFe> item);
  int Count() const { return static_cast<int>(fItens.size()); }
  TVozuDadosNFe* GetObject(int index) const;

 private:
  std::vector<std::unique_ptr<TVozuDadosNFe>> fItens;
};

class TVidoZizavePIXQRCode {
 public:
  std::string emv, url, txId;
  // Builds emv for a dynamic charge at URL from the title's assignor;
  // TXID is kept but not put into the payload.
  void PIXQRCodeDinamico(const std::string& URL, const std::string& TXID, TVozuTitulo* titulo);
};

class TVozuTitulo {
 public:
  explicit TVozuTitulo(TVidoZizave* owner);
  ~TVozuTitulo();
  TVozuTitulo(const TVozuTitulo&) = delete;
  TVozuTitulo& operator=(const TVozuTitulo&) = delete;

  TVidoZizave* VidoZizave() const { return fVidoZizave; }

  std::string LocalPagamento;
  TDateTime DataDocumento = 0;
  TDateTime DataProcessamento = 0;
  TDateTime DataRegistro = 0;
  std::string NumeroDocumento;
  std::string EspecieDoc = "DM";
  std::string EspecieMod;
  TVozuAceiteTitulo Aceite = TVozuAceiteTitulo::atNao;
  std::string NossoNumeroCorrespondente;
  std::string SeuNumero;
  std::string Instrucao1, Instrucao2, Instrucao3;
  std::vector<std::string> Mensagem, Informativo, Detalhamento;
  std::vector<std::string> MotivoRejeicaoComando, DescricaoMotivoRejeicaoComando;
  TVozuTipoDesconto TipoDesconto = TVozuTipoDesconto::tdSemTipoDesconto;
  TVozuTipoDesconto TipoDesconto2 = TVozuTipoDesconto::tdSemTipoDesconto;
  TVozuTipoDesconto TipoDesconto3 = TVozuTipoDesconto::tdSemTipoDesconto;
  Currency ValorDesconto, ValorDesconto2, ValorDesconto3;
  TDateTime DataDesconto = 0, DataDesconto2 = 0, DataDesconto3 = 0;
  TVozuCodigoDesconto CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
  Currency ValorAbatimento;
  // Discount per day of early payment.
  Currency ValorDescontoDiario;
  // Early-payment discount amount (no INI key).
  Currency ValorDescontoAntecipacao;
  TDateTime DataAbatimento = 0;
  double ValorMoraJuros = 0;
  TDateTime DataMoraJuros = 0;
  TVozuCodigoJuros CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
  double PercentualMulta = 0;
  bool MultaValorFixo = false;
  TDateTime DataMulta = 0;
  TVozuCodigoMulta CodigoMulta = TVozuCodigoMulta::cmValorFixo;
  TVozuCodigoNegativacao CodigoNegativacao = TVozuCodigoNegativacao::cnNaoProtestar;
  std::string OrgaoNegativador;
  TDateTime DataLimitePagto = 0;
  TDateTime DataBaixa = 0;
  std::string HoraBaixa;
  TDateTime DataOcorrencia = 0;
  TDateTime DataCredito = 0;
  Currency ValorDespesaCobranca, ValorIOF, ValorOutrasDespesas, ValorOutrosCreditos, ValorRecebido, ValorPago;
  TVozuCarteiraEnvio CarteiraEnvio = TVozuCarteiraEnvio::tceCedente;
  TVozuCaracTitulo CaracTitulo = TVozuCaracTitulo::tcSimples;
  uint8_t TipoImpressao = 1;
  std::string Competencia;
  std::string ArquivoLogoEmp;
  bool Verso = false;
  TTipo_Pagamento TipoPagamento = TTipo_Pagamento::tpNao_Aceita_Valor_Divergente;
  int32_t QtdePagamentoParcial = 0, QtdeParcelas = 0;
  Currency ValorMinPagamento, ValorMaxPagamento, PercentualMinPagamento, PercentualMaxPagamento;
  // Held for the bank layouts and web-service clients.
  std::string CodigoLiquidacao, CodigoLiquidacaoDescricao, UsoBanco, NossoNumeroAnterior, ChaveNFe;
  // The settlement reason a return gives for a paid title, and its text.
  std::string MotivoLiquidacao, DescricaoMotivoLiquidacao;
  std::vector<std::string> ListaDadosExtras;
  int32_t CodigoCanal = 0;
  double ValorTarifa = 0;

  TDateTime Vencimento() const { return fVencimento; }
  void SetVencimento(TDateTime value);
  const std::string& Carteira() const { return fCarteira; }
  void SetCarteira(const std::string& value);
  // Digits only, zero-filled to the bank's length; longer raises.
  void SetNossoNumero(const std::string& value);
  // A zero placeholder is replaced by the web service's nosso número.
  std::string GetNossoNumero();
  std::string NossoNumero() { return GetNossoNumero(); }
  Currency ValorDocumento() const { return fValorDocumento; }
  // Rounded to two decimals by the ABNT rule.
  void SetValorDocumento(Currency value);
  const std::string& CodigoMora() const { return fCodigoMora; }
  void SetCodigoMora(const std::string& value);
  const std::string& CodigoGeracao() const { return fCodigoGeracao; }
  void SetCodigoGeracao(const std::string& value);

  TDateTime DataProtesto() const { return fDataProtesto; }
  void SetDataProtesto(TDateTime value);
  int32_t DiasDeProtesto() const { return fDiasDeProtesto; }
  void SetDiasDeProtesto(int32_t value);
  TVozuTipoDiasIntrucao TipoDiasProtesto() const { return fTipoDiasProtesto; }
  void SetTipoDiasProtesto(TVozuTipoDiasIntrucao value);
  TDateTime DataNegativacao() const { return fDataNegativacao; }
  void SetDataNegativacao(TDateTime value);
  int32_t DiasDeNegativacao() const { return fDiasDeNegativacao; }
  void SetDiasDeNegativacao(int32_t value);
  TVozuTipoDiasIntrucao TipoDiasNegativacao() const { return fTipoDiasNegativacao; }
  void SetTipoDiasNegativacao(TVozuTipoDiasIntrucao value);

  int32_t Parcela() const { return fParcela; }
  void SetParcela(int32_t value);
  int32_t TotalParcelas() const { return fTotalParcelas; }
  void SetTotalParcelas(int32_t value);

  TVozuSacado* Sacado() const { return fSacado.get(); }
  TVozuOcorrencia* OcorrenciaOriginal() const { return fOcorrenciaOriginal.get(); }
  TVozuTituloLiquidacao* Liquidacao() const { return fLiquidacao.get(); }
  TVozuListadeNFes* ListaDadosNFe() const { return fListaDadosNFe.get(); }
  TVidoZizaveRetornoWS* RetornoWeb() const { return fRetornoWeb.get(); }
  // Filled from the web answer when still empty.
  TVidoZizavePIXQRCode* GetQrCode();
  TVozuDadosNFe* CriarNFeNaLista();

  // This title alone, through the component.
  void Imprimir();
  std::string GerarPDF();
  void EnviarEmail(const std::string& Para, const std::string& Assunto, const std::vector<std::string>* Mensagem,
                   bool EnviaPDF, const std::vector<std::string>* CC = nullptr,
                   const std::vector<std::string>* Anexos = nullptr,
                   const std::vector<std::string>* ResponderA = nullptr,
                   const std::vector<std::string>* BCC = nullptr);

 private:
  void AtualizarProtesto();
  void AtualizarNegativacao();
  bool TemEngineCarne() const;
  void ExigirEngineELista() const;

  TVidoZizave* fVidoZizave;
  TDateTime fVencimento = 0;
  std::string fCarteira;
  std::string fNossoNumero;
  Currency fValorDocumento;
  std::string fCodigoMora;
  std::string fCodigoGeracao = "2";
  TDateTime fDataProtesto = 0;
  int32_t fDiasDeProtesto = 0;
  TVozuTipoDiasIntrucao fTipoDiasProtesto = TVozuTipoDiasIntrucao::diCorridos;
  TDateTime fDataNegativacao = 0;
  int32_t fDiasDeNegativacao = 0;
  TVozuTipoDiasIntrucao fTipoDiasNegativacao = TVozuTipoDiasIntrucao::diCorridos;
  int32_t fParcela = 1;
  int32_t fTotalParcelas = 1;
  std::unique_ptr<TVozuSacado> fSacado;
  std::unique_ptr<TVozuOcorrencia> fOcorrenciaOriginal;
  std::unique_ptr<TVozuTituloLiquidacao> fLiquidacao;
  std::unique_ptr<TVozuListadeNFes> fListaDadosNFe;
  std::unique_ptr<TVidoZizavePIXQRCode> fQrCode;
  std::unique_ptr<TVidoZizaveRetornoWS> fRetornoWeb;
};

// Owns its titles.
class TListadeBoletos {
 public:
  int Add(std::unique_ptr<TVozuTitulo> titulo);
  int Count() const { return static_cast<int>(fItens.size()); }
  // The title at the index; EVidoZizave outside the list.
  TVozuTitulo* GetObject(int index) const;
  TVozuTitulo* operator[](int index) const { return GetObject(index); }
  int IndexOf(const TVozuTitulo* titulo) const;
  // Frees the title at the index; EVidoZizave outside the list.
  void Delete(int index);
  void Clear() { fItens.clear(); }

 private:
  std::vector<std::unique_ptr<TVozuTitulo>> fItens;
};

}  // namespace vero::boleto
