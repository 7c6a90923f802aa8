#pragma once
// The software fiscal printer: a driver with no device that keeps the whole
// fiscal memory (counters, cumulative totals, tables, state and the open
// document) in its fields and in one INI text, the memory file. It prints
// nothing; a concrete printer derives from it and fills in the hooks.
//
// Every operation that changes the memory checks first, then changes,
// calls its hook and writes the file; a failure after the checks reloads
// the last file written, so memory and file never disagree.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "fiscal_printer/base/VozuECFClass.h"
#include "fiscal_printer/virtual/VozuECFVirtualCupom.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer {

class TVozuECFVirtual;

using TVozuECFVirtualLerGravarINI = std::function<void(vero::rtl::TStringList& ConteudoINI, bool& Tratado)>;
using TVozuECFVirtualQuandoCancelarCupom =
    std::function<void(int32_t NumCOOCancelar, TVozuECFVirtualClassCupom& CupomVirtual, bool& PermiteCancelamento)>;
using TVozuECFVirtualQuandoMudarEstado = std::function<void(TVozuECFEstado EstadoAtual, TVozuECFEstado& NovoEstado)>;
using TVozuECFVirtualQuandoImprimirLinha = std::function<void(const std::string& ALinha)>;

class TVozuECFVirtualClass : public TVozuECFClass {
 public:
  // AOwner: the TVozuECFVirtual that owns the driver.
  explicit TVozuECFVirtualClass(TVozuECFVirtual* AOwner);
  ~TVozuECFVirtualClass() override;

  TVozuECFVirtual* Componente() const { return fComponente; }

  // ---- host events ----
  TVozuECFVirtualQuandoCancelarCupom QuandoCancelarCupom;
  TVozuECFVirtualLerGravarINI QuandoGravarArqINI;
  TVozuECFVirtualLerGravarINI QuandoLerArqINI;
  TVozuECFVirtualQuandoMudarEstado QuandoMudarEstado;
  TVozuECFVirtualQuandoImprimirLinha QuandoImprimirLinha;

  TVozuECFVirtualClassCupom& Cupom() { return *fCupom; }

  // ---- the fiscal memory ----
  std::string NomeArqINI;
  std::string NumSerie;
  int32_t NumECF = 1;
  std::string IE = "012.345.678.90";
  std::string CNPJ = "01.234.567/0001-22";
  std::string PAF;
  std::string IM = "1234-0";
  bool HorarioVerao = false;
  vero::rtl::TDateTime DiaMovimento = 0;
  int32_t ReducoesZ = 0;
  int32_t LeiturasX = 0;
  int32_t CuponsCancelados = 0;
  double CuponsCanceladosTotal = 0;
  double CuponsCanceladosTotalISSQN = 0;
  int32_t CNFCancelados = 0;
  double CNFCanceladosTotal = 0;
  int32_t CuponsCanceladosEmAberto = 0;
  double CuponsCanceladosEmAbertoTotal = 0;
  double CuponsCanceladosEmAbertoTotalISSQN = 0;
  int32_t COOInicial = 0;
  int32_t COOFinal = 0;
  int32_t NumCRO = 1;
  int32_t NumCupom = 0;
  int32_t NumGNF = 0;
  int32_t NumGRG = 0;
  int32_t NumCDC = 0;
  int32_t NumCER = 0;
  double GrandeTotal = 0;
  double VendaBruta = 0;
  int32_t NumCCF = 0;
  double TotalDescontos = 0;
  double TotalAcrescimos = 0;
  double TotalDescontosISSQN = 0;
  double TotalAcrescimosISSQN = 0;

  // Two decimals: the ABNT rule when ArredondaItemMFD is set, else cut.
  double ArredondaValor(double AValor) const;

  virtual vero::devices::TVozuDevice* GetDevice() const { return Device(); }
  virtual int32_t GetColunas() const { return Colunas; }

  std::string CalculaNomeArqINI();
  void LeArqINI();
  void GravaArqINI();
  void SetEstadoECFVirtual(TVozuECFEstado ANovo);

  // ---- driver slots ----
  void Ativar() override;
  TVozuECFEstado GetEstado() override;

  std::string GetNumCupom() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  std::string GetNumCCF() override;
  std::string GetNumCOOInicial() override;
  std::string GetNumCRZ() override;
  std::string GetNumCFC() override;
  std::string GetNumGNFC() override;
  std::string GetNumECF() override;
  std::string GetNumCRO() override;
  int32_t GetNumUltimoItem() override;
  std::string GetNumReducoesZRestantes() override;
  std::string GetUsuarioAtual() override;
  std::string GetSubModeloECF() override;
  std::string GetNumVersao() override;
  std::string GetNumSerie() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetPAF() override;
  vero::rtl::TDateTime GetDataHora() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  double GetVendaBruta() override;
  double GetTotalAcrescimos() override;
  double GetTotalDescontos() override;
  double GetTotalAcrescimosISSQN() override;
  double GetTotalDescontosISSQN() override;
  double GetTotalCancelamentos() override;
  double GetTotalCancelamentosISSQN() override;
  double GetTotalCancelamentosEmAberto() override;
  double GetTotalCancelamentosEmAbertoISSQN() override;
  double GetTotalCancelamentosOPNF() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalIsencao() override;
  double GetTotalNaoTributado() override;
  double GetTotalSubstituicaoTributariaISSQN() override;
  double GetTotalIsencaoISSQN() override;
  double GetTotalNaoTributadoISSQN() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  bool GetArredonda() override;
  bool GetHorarioVerao() override;

  // Documents.
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF, double Qtd,
                 double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
                 const std::string& TipoDescontoAcrescimo = "%", const std::string& DescontoAcrescimo = "D",
                 int32_t CodDepartamento = -1) override;
  void DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo = 0, const std::string& DescontoAcrescimo = "D",
                                     const std::string& TipoDescontoAcrescimo = "%", int32_t NumItem = 0) override;
  void CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto = "D") override;
  void CancelaItemVendido(int32_t NumItem) override;
  void SubtotalizaCupom(double DescontoAcrescimo = 0, const std::string& MensagemRodape = "") override;
  void EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao = "",
                       bool ImprimeVinculado = false, int32_t CodMeioPagamento = 0) override;
  void FechaCupom(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void CancelaCupom(int32_t NumCOOCancelar = 0) override;

  void LeituraX() override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void CortaPapel(bool CorteParcial = false) override;

  void AbreNaoFiscal(const std::string& CPF_CNPJ = "", const std::string& Nome = "",
                     const std::string& Endereco = "") override;
  void RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs = "") override;
  void CancelaItemNaoFiscal(int32_t NumItem) override;
  void FechaNaoFiscal(const std::string& Observacao = "", int32_t IndiceBMP = 0) override;
  void Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF, const std::string& DescricaoFPG,
               int32_t IndiceBMP) override;

  // Tables and identity.
  void CarregaAliquotas() override;
  void CarregaFormasPagamento() override;
  void CarregaRelatoriosGerenciais() override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisAliquota() override;
  void LerTotaisFormaPagamento() override;
  void LerTotaisRelatoriosGerenciais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  TVozuECFAliquota* AchaICMSAliquota(double AAliquota, char Tipo = ' ') override;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void ProgramaRelatoriosGerenciais(std::string& Descricao, const std::string& Posicao = "") override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;
  void IdentificaOperador(const std::string& Nome) override;
  void IdentificaPAF(const std::string& NomeVersao, const std::string& MD5) override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;
  std::string TraduzirTag(const std::string& ATag) override;
  std::string TraduzirTagBloco(const std::string& ATag, const std::string& Conteudo) override;

 protected:
  // The clock of the fiscal day; a concrete printer (or a test) may move it.
  virtual vero::rtl::TDateTime Agora() const;

  // ---- memory file ----
  virtual void AtivarVirtual();
  virtual void INItoClass(vero::rtl::TStringList& ConteudoINI);
  virtual void ClasstoINI(vero::rtl::TStringList& ConteudoINI);
  virtual void CriarMemoriaInicial();
  virtual void LeArqINIVirtual(vero::rtl::TStringList& ConteudoINI);
  virtual void GravaArqINIVirtual(vero::rtl::TStringList& ConteudoINI);

  // ---- day and document counters ----
  virtual void AbreDia();
  virtual void AbreDocumento();

  // ---- hooks (no effect here) ----
  virtual void AbreDocumentoVirtual() {}
  virtual void VendeItemVirtual(TVozuECFVirtualClassItemCupom& /*Item*/) {}
  virtual void CancelaItemVendidoVirtual(int32_t /*NumItem*/) {}
  virtual void DescontoAcrescimoItemAnteriorVirtual(TVozuECFVirtualClassItemCupom& /*Item*/, double /*Percentual*/) {}
  virtual void CancelaDescontoAcrescimoItemVirtual(TVozuECFVirtualClassItemCupom& /*Item*/,
                                                   const std::string& /*TipoAcrescimoDesconto*/) {}
  virtual void SubtotalizaCupomVirtual(const std::string& /*MensagemRodape*/) {}
  virtual void EfetuaPagamentoVirtual(TVozuECFVirtualClassPagamentoCupom& /*Pagto*/) {}
  virtual void FechaCupomVirtual(const std::string& /*Observacao*/, int32_t /*IndiceBMP*/) {}
  virtual void VerificaPodeCancelarCupom(int32_t NumCOOCancelar);
  virtual void CancelaCupomVirtual() {}
  virtual void LeituraXVirtual() {}
  virtual void ReducaoZVirtual(vero::rtl::TDateTime /*DataHora*/) {}
  virtual void GetEstadoVirtual() {}
  virtual void AbreRelatorioGerencialVirtual(int32_t /*Indice*/) {}
  virtual void AbreCupomVinculadoVirtual(const std::string& /*COO*/, const TVozuECFFormaPagamento& /*FPG*/,
                                         const std::string& /*CodComprovanteNaoFiscal*/, double /*SubtotalCupomAnterior*/,
                                         double /*ValorFPG*/) {}
  virtual void FechaRelatorioVirtual() {}
  virtual void AbreNaoFiscalVirtual(const std::string& /*CPF_CNPJ*/, const std::string& /*Nome*/,
                                    const std::string& /*Endereco*/) {}
  virtual void RegistraItemNaoFiscalVirtual(TVozuECFVirtualClassCNFCupom& /*CNF*/) {}
  virtual void EnviaConsumidorVirtual();

 private:
  // Runs the changes of an operation; a failure reloads the memory last
  // written and passes the error on.
  template <typename F>
  void ComDesfazer(F AAlteracoes);
  void VerificaItemVendido(int32_t& NumItem);
  // The sale's state and VerificaItemVendido; item 0 becomes the last.
  TVozuECFVirtualClassItemCupom* ItemEmVenda(int32_t& NumItem);
  void LogValor(const std::string& ANome, const std::string& AValor);
  // A rate's Total moved by AValor, rounded, never below 0.
  static void AjustaTotal(double& ATotal, double AValor);
  void SomaPorTipo(char ATipo, double& ATotalICMS, double& ATotalISSQN, double AValor);

  TVozuECFVirtual* fComponente;
  std::unique_ptr<TVozuECFVirtualClassCupom> fCupom;
};

}  // namespace vero::fiscal_printer

namespace vero::fiscal_printer {

template <typename F>
void TVozuECFVirtualClass::ComDesfazer(F AAlteracoes) {
  try {
    AAlteracoes();
  } catch (...) {
    // The error that stopped the operation is the one to report; a reload
    // that fails as well leaves nothing better to say.
    try {
      LeArqINI();
    } catch (...) {
    }
    throw;
  }
}

}  // namespace vero::fiscal_printer
