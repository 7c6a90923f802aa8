#pragma once
// An ordinary text printer standing in for a fiscal printer. What a fiscal
// printer keeps in its own memory (counters, day totals, tables, the open
// receipt, the state and the movement day) this driver keeps in memory and
// in an INI state file beside the program; every document goes out as plain
// lines framed by a header and a footer saying it is no fiscal document.
// Lines of a document being started or cancelled are journaled in a ".BUF"
// file first, so a block cut short by a stop is printed again at the next
// activation. Every operation snapshots the state before changing it and
// puts the snapshot back when the change fails.

#include <cstdint>
#include <string>
#include <vector>

#include "fiscal_printer/base/VozuECFClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::fiscal_printer {

class TVozuECFNaoFiscalAliquota {
 public:
  double Aliquota = 0;  // percent
  bool ISS = false;     // service tax (S) instead of ICMS (T)
  double TotalDia = 0;
  // "FF", "NN", "II" for the totalizers, the rate's text for a programmed one.
  std::string Descricao;
};

class TVozuECFNaoFiscalFormaPagamento {
 public:
  std::string Descricao;
  double TotalDia = 0;
  std::string Indice;
};

class TVozuECFNaoFiscalComprovanteNaoFiscal {
 public:
  std::string Descricao;
  double TotalDia = 0;
  std::string Indice;
};

class TVozuECFNaoFiscalItemCupom {
 public:
  std::string Descricao;
  double ValorUnit = 0;
  double Qtd = 0;  // 0 once cancelled
  int32_t PosAliq = 0;
  std::string Codigo;
  // The item's total after its own discount and its share of the
  // subtotal's; 0 once cancelled.
  double BaseICMS = 0;
  double Desconto = 0;  // negative for a discount, positive for a surcharge
};

class TVozuECFNaoFiscalPagamentoCupom {
 public:
  double ValorPago = 0;  // negative for the change
  int32_t PosFPG = 0;
};

class TVozuECFNaoFiscalCNFCupom {
 public:
  double Valor = 0;
  int32_t PosCNF = 0;
};

class TVozuECFNaoFiscal : public TVozuECFClass {
 public:
  explicit TVozuECFNaoFiscal(vero::rtl::TComponent* AOwner);
  ~TVozuECFNaoFiscal() override;

  // A host may name the state file itself; it then wins over the device's Tag.
  std::string NomeArqINIConfigurado;
  std::string GetNomeArqINI() const;

  // ---- the emulated printer's data (public: a host and the tests read it) ----
  std::string NumSerie;
  std::string NumECF;
  std::string IE = "012.345.678.90";
  std::string CNPJ = "01.234.567/0001-22";
  std::string PAF = "VeroRevaruz";
  std::string IM = "1234-0";
  int32_t CRO = 1;
  std::vector<std::string> Cabecalho;
  std::vector<std::string> Cabecalho_Item;
  std::string MascaraItem =
      "III CCCCCCCCCCCCC DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD QQQQQQQQ UUxVVVVVVVVV AAAAAAA TTTTTTTTTTT";
  // A drawer component working through this printer sets the first itself.
  std::string Comando_Abrir_Gaveta;
  std::string Comando_Corta_Papel_Completo;
  std::string Comando_Corta_Papel_Parcial;
  std::string Comando_Incializacao = "\x1b@";
  std::string Comando_Ativar_Condensado = "\x0f";
  std::string Comando_Expandido_uma_Linha = "\x0e";
  std::string Comando_Fim_Expandido = "\x14";
  bool HorarioVerao = false;
  vero::rtl::TDateTime DiaMovimento = 0;
  int32_t ReducoesZ = 0;
  int32_t LeiturasX = 0;
  int32_t CuponsCancelados = 0;
  double CuponsCanceladosTotal = 0;
  int32_t COOInicial = 0;
  int32_t COOFinal = 0;
  int32_t NumCupom = 0;
  int32_t NumGNF = 0;
  int32_t NumGRG = 0;
  int32_t NumCDC = 0;
  int32_t NumCER = 0;
  double GrandeTotal = 0;
  double VendaBruta = 0;
  int32_t NumCCF = 0;
  double SubTotal = 0;
  double TotalPago = 0;
  std::vector<TVozuECFNaoFiscalAliquota> ListaAliquotas;
  std::vector<TVozuECFNaoFiscalFormaPagamento> ListaFormasPagamento;
  std::vector<TVozuECFNaoFiscalComprovanteNaoFiscal> ListaComprovantesNaoFiscais;
  std::vector<TVozuECFNaoFiscalItemCupom> ListaItensCupom;
  int32_t ItensGravadosINI = 0;  // -1: every item section is written again
  std::vector<TVozuECFNaoFiscalPagamentoCupom> ListaPagamentosCupom;
  std::vector<TVozuECFNaoFiscalCNFCupom> ListaCNFCupom;
  // Lines of the document being built.
  std::vector<std::string> BufferLinhas;

  // ---- state file, journal, snapshot ----
  void LeEstadoINI();
  void GravaEstadoINI();
  void GuardaEstado();
  void RestauraEstado();
  void ExibeAvisoLegal();

  // ---- slots: registers ----
  std::string GetNumCupom() override;
  std::string GetNumECF() override;
  std::string GetNumSerie() override;
  std::string GetNumVersao() override;
  double GetSubTotal() override;
  double GetTotalPago() override;
  std::string GetCNPJ() override;
  std::string GetIE() override;
  std::string GetIM() override;
  std::string GetCliche() override;
  std::string GetUsuarioAtual() override;
  vero::rtl::TDateTime GetDataHoraSB() override;
  std::string GetSubModeloECF() override;
  std::string GetPAF() override;
  vero::rtl::TDateTime GetDataMovimento() override;
  double GetGrandeTotal() override;
  std::string GetNumCRO() override;
  std::string GetNumCCF() override;
  std::string GetNumGNF() override;
  std::string GetNumGRG() override;
  std::string GetNumCDC() override;
  double GetVendaBruta() override;
  double GetTotalSubstituicaoTributaria() override;
  double GetTotalNaoTributado() override;
  double GetTotalIsencao() override;
  int32_t GetNumUltimoItem() override;
  TVozuECFEstado GetEstado() override;
  bool GetHorarioVerao() override;
  bool GetArredonda() override;

  // ---- slots: printing and receipts ----
  std::string EnviaComando_ECF(const std::string& cmd) override;
  void AbreCupom() override;
  void VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMS,
                 double Qtd, double ValorUnitario, double ValorDescontoAcrescimo = 0, const std::string& Unidade = "",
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

  // ---- slots: readings, reports, printer commands ----
  void AbreGaveta() override;
  void LeituraX() override;
  void ReducaoZ(vero::rtl::TDateTime DataHora = 0) override;
  void AbreRelatorioGerencial(int32_t Indice = 0) override;
  void LinhaRelatorioGerencial(const std::string& Linha, int32_t IndiceBMP = 0) override;
  void AbreCupomVinculado(const std::string& COO, const std::string& CodFormaPagto,
                          const std::string& CodComprovanteNaoFiscal, double Valor) override;
  void LinhaCupomVinculado(const std::string& Linha) override;
  void FechaRelatorio() override;
  void CortaPapel(bool CorteParcial = false) override;

  void Ativar() override;
  void Desativar() override;
  void MudaHorarioVerao() override;
  void MudaHorarioVerao(bool EHorarioVerao) override;

  // ---- slots: tables ----
  void CarregaAliquotas() override;
  void LerTotaisAliquota() override;
  using TVozuECFClass::AchaICMSAliquota;
  TVozuECFAliquota* AchaICMSAliquota(std::string& AAliquota) override;
  void ProgramaAliquota(double AAliquota, char Tipo = 'T', const std::string& Posicao = "") override;
  void CarregaFormasPagamento() override;
  void LerTotaisFormaPagamento() override;
  TVozuECFFormaPagamento* AchaFPGDescricao(const std::string& Descricao, bool BuscaExata = false,
                                           bool IgnorarCase = true, bool IgnorarAcentos = false) override;
  void ProgramaFormaPagamento(std::string& Descricao, bool PermiteVinculado = true,
                              const std::string& Posicao = "") override;
  void CarregaComprovantesNaoFiscais() override;
  void LerTotaisComprovanteNaoFiscal() override;
  TVozuECFComprovanteNaoFiscal* AchaCNFDescricao(const std::string& Descricao, bool BuscaExata = false,
                                                 bool IgnorarCase = true) override;
  void ProgramaComprovanteNaoFiscal(std::string& Descricao, const std::string& Tipo = "",
                                    const std::string& Posicao = "") override;

 protected:
  // ---- the printing path ----
  void EnviaTexto(const std::string& Texto);
  void ImprimeLista(const std::vector<std::string>& Lista);
  void ImprimeBuffer();
  void ZeraBuffer();
  void GravaBuffer();
  void MontaCabecalho(std::vector<std::string>& Lista);
  void MontaCabecalhoItem();
  void MontaRodape();
  void IniciaDocumento(bool NovoDia);
  void GravaImprimeBuffer();
  // Under a snapshot: the receipt lists cleared, the state set and a
  // document started on the same day.
  void AbreDocumento(TVozuECFEstado AEstado);
  double CalculaTotalItem(double Qtd, double ValorUnit) const;
  int32_t PosFormaPagamento(const std::string& Codigo) const;
  int32_t PosComprovanteNaoFiscal(const std::string& Codigo) const;
  void ImprimeLeituraX();
  void ImprimeTotaisLeitura();

  // ---- layout in the printer's width ----
  std::string Regua(char C) const;
  std::string Centro(const std::string& Texto) const;
  std::string Direita(const std::string& Texto) const;
  std::string Espalha(const std::string& Texto) const;
  int32_t ColunasLinha() const;
  std::string ExpandidoCentro(const std::string& Texto) const;
  std::string ExpandidoEspalha(const std::string& Texto) const;
  std::string V() const;

 private:
  struct TEstadoGuardado {
    bool HorarioVerao = false;
    vero::rtl::TDateTime DiaMovimento = 0;
    TVozuECFEstado Estado = TVozuECFEstado::estNaoInicializada;
    int32_t ReducoesZ = 0, LeiturasX = 0, CuponsCancelados = 0;
    double CuponsCanceladosTotal = 0;
    int32_t COOInicial = 0, COOFinal = 0, NumCupom = 0, NumGNF = 0, NumGRG = 0, NumCDC = 0, NumCER = 0;
    double GrandeTotal = 0, VendaBruta = 0;
    int32_t NumCCF = 0;
    double SubTotal = 0, TotalPago = 0;
    std::vector<TVozuECFNaoFiscalAliquota> ListaAliquotas;
    std::vector<TVozuECFNaoFiscalFormaPagamento> ListaFormasPagamento;
    std::vector<TVozuECFNaoFiscalComprovanteNaoFiscal> ListaComprovantesNaoFiscais;
    std::vector<TVozuECFNaoFiscalItemCupom> ListaItensCupom;
    std::vector<TVozuECFNaoFiscalPagamentoCupom> ListaPagamentosCupom;
    std::vector<TVozuECFNaoFiscalCNFCupom> ListaCNFCupom;
  };

  void LimpaListasCupom();
  // Rebuilds the base tables that are loaded from the lists just read.
  void RecarregaTabelasBase();
  void AbreArqBuf();
  void FechaArqBuf();
  // Runs AUpdate under a snapshot: a failure puts the snapshot back and
  // passes on.
  template <typename F>
  void Protegido(F AUpdate);

  std::string NomeArqINI;
  int ArqBuf = -1;
  TEstadoGuardado EstadoGuardado;
};

}  // namespace vero::fiscal_printer
