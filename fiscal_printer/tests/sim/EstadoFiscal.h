#pragma once
// The fiscal state of a simulated printer, shared by the makers' codecs:
// the open receipt with its items, discounts and payments, the tax rates,
// payment methods, non-fiscal totalisers and report types, the counters,
// the grand total and the day under a clock the test sets. Amounts are
// whole cents. An operation the state does not allow returns an error
// code of the extended table (1 "Comando inválido" … ) and changes nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace vero::fiscal_printer::sim {

struct TData {
  int Dia = 0, Mes = 0, Ano = 0;  // Ano with four digits; Dia 0 = none
  int Hora = 0, Minuto = 0, Segundo = 0;
  bool Vazia() const { return Dia == 0; }
  // "ddmmyy" and "ddmmyyhhnnss".
  std::string DDMMAA() const;
  std::string DDMMAAHHNNSS() const;
  long DiaJuliano() const;
  bool operator==(const TData&) const = default;
};

// Error codes the model raises, by their numbers in the extended table.
enum ErroFiscal : int {
  ERR_OK = 0,
  ERR_COMANDO_INVALIDO = 1,
  ERR_PARAMETRO = 4,
  ERR_CUPOM_ABERTO = 7,
  ERR_CUPOM_FECHADO = 8,
  ERR_ALIQUOTA_NAO_PROGRAMADA = 14,
  ERR_DESCONTO_MAIOR = 16,
  ERR_SEM_ITEM = 17,
  ERR_FPG_NAO_PROGRAMADA = 20,
  ERR_NAO_TOTALIZADO = 23,
  ERR_CANCELAMENTO_JA_EFETUADO = 27,
  ERR_SEM_CNF_ABERTO = 30,
  ERR_CNF_NAO_PROGRAMADO = 34,
  ERR_RG_NAO_PROGRAMADO = 41,
  ERR_AGUARDANDO_RZ = 66,
  ERR_ITEM_NAO_EXISTE = 115,
  ERR_DESCONTO_ITEM_MAIOR = 119,
  ERR_JA_SUBTOTALIZADO = 169,
};

struct TItem {
  int Aliquota = 0;  // 0..15 a programmed rate; -1 F, -2 I, -3 N
  int64_t Valor = 0;
  int64_t Desconto = 0;
  int64_t Acrescimo = 0;
  bool Cancelado = false;
  std::string Descricao;
  int64_t Liquido() const { return Cancelado ? 0 : Valor - Desconto + Acrescimo; }
};

struct TAliquotaSim {
  int Centesimos = 0;  // 1800 = 18.00 %
  bool ISS = false;
  int64_t Total = 0;
};

struct TFormaSim {
  std::string Descricao;
  bool Vinculado = true;
  int64_t Total = 0;
};

struct TCNFSim {
  std::string Descricao;
  int64_t Total = 0;
  int Contador = 0;
};

struct TRGSim {
  std::string Descricao;
  int Contador = 0;
};

// The day's totals, zeroed by a Z reduction.
struct TTotaisDia {
  int64_t Cancelamentos = 0, Descontos = 0, Acrescimos = 0;
  int64_t F = 0, I = 0, N = 0;
  int64_t Sangria = 0, Suprimento = 0;
  int64_t VendaBruta = 0;
  int64_t Troco = 0;
  int ContSangria = 0, ContSuprimento = 0;
};

// What the last Z reduction recorded.
struct TReducaoZSim {
  TData Movimento;
  TData Emissao;
  int CRO = 0, CRZ = 0, COO = 0, GNF = 0, CCF = 0, GRG = 0, CFD = 0, GNFC = 0, CFC = 0, CDC = 0, NCN = 0;
  int64_t GT = 0;
  TTotaisDia Totais;
  std::vector<int64_t> TotaisAliquota;  // per programmed rate
  std::vector<int64_t> TotaisCNF;
  std::vector<int> ContadoresCNF;
  std::vector<int> ContadoresRG;
};

class TEstadoFiscal {
 public:
  TEstadoFiscal();

  // ---- the clock ----
  void SetRelogio(const TData& AAgora) { fRelogio = AAgora; }
  const TData& Relogio() const { return fRelogio; }
  // The day needs a Z: a movement date before today and 2 hours past midnight.
  bool RequerZ() const;

  // ---- the fiscal receipt ----
  int AbreCupom(const std::string& ADocumento);
  // APreco in thousandths; AQtd in thousandths; the item's value is their
  // product in cents, rounded (or cut when rounding is off).
  int VendeItem(const std::string& ACodigoAliquota, int64_t AQtdMilesimos, int64_t APrecoMilesimos,
                int64_t ADesconto, int64_t AAcrescimo, const std::string& ADescricao);
  int DescontoItem(int ANumero, bool AAcrescimo, int64_t AValor);
  int CancelaItem(int ANumero);
  // Takes back the discount (or the surcharge) of an item.
  int CancelaDescontoItem(int ANumero, bool AAcrescimo);
  // Both of them; nothing to take back is no error.
  int CancelaDescontoItem(int ANumero);
  int Subtotaliza(int64_t AValorComSinal);
  int Pagamento(int AForma, int64_t AValor);
  int FechaCupom(const std::string& ATexto);
  int CancelaCupom();

  // ---- the non-fiscal receipt ----
  int AbreNaoFiscal();
  int ItemNaoFiscal(int ATotalizador, int64_t AValor);  // 29 Sangria, 30 Suprimento
  int SubtotalNaoFiscal(int64_t AValorComSinal);
  int FechaNaoFiscal();
  int CancelaNaoFiscal();

  // ---- reports and readings ----
  int AbreRelatorio(int AIndice);
  int LinhaRelatorio(const std::string& ATexto);
  int FechaRelatorio();
  // The linked receipt (closed as a report is).
  int AbreVinculado();
  int LeituraX();
  int ReducaoZ();

  // ---- tables ----
  int ProgramaAliquota(int ACentesimos, bool AISS);
  // The method's 1-based index (a method of the same description keeps its index).
  int ProgramaForma(const std::string& ADescricao, bool AVinculado, int& AIndice);
  int ProgramaCNF(int APosicao, const std::string& ADescricao);
  int ProgramaRG(int APosicao, const std::string& ADescricao);

  // ---- what the codecs read ----
  bool CupomAberto() const { return fCupomAberto; }
  bool EmPagamento() const { return fCupomAberto && fTotalizado; }
  bool NaoFiscalAberto() const { return fNaoFiscalAberto; }
  bool RelatorioAberto() const { return fRelatorioAberto; }
  int64_t SubTotal() const;
  int64_t TotalPago() const { return fPago; }
  int NumUltimoItem() const { return static_cast<int>(fItens.size()); }
  const std::vector<TItem>& Itens() const { return fItens; }

  int COO = 0, CCF = 0, CRZ = 0, CRO = 1, GNF = 0, GRG = 0, CDC = 0, CFC = 0, CFD = 0, GNFC = 0, NCN = 0;
  int64_t GT = 0;
  int64_t GTInicial = 0;  // the grand total at the last Z reduction
  // The printer cancels only a receipt that holds an item (older models).
  bool CancelaExigeItem = false;
  TData Movimento;
  TData UltimaZ;
  bool Arredonda = true;
  bool HorarioVerao = false;
  std::string NumSerie = "BE091010100011223344";
  std::string CNPJ = "11.222.333/0001-81";
  std::string IE = "110.042.490.114";
  std::string IM = "123456";
  int Usuario = 1;
  int NumECF = 1;
  int NumLoja = 1;
  TTotaisDia Dia;
  std::vector<TAliquotaSim> Aliquotas;
  std::vector<TFormaSim> Formas;       // index 0 is method 01
  std::vector<TCNFSim> CNFs;           // index 0 is totaliser 01
  std::vector<TRGSim> RGs;             // index 0 is report 01
  TReducaoZSim Z;                      // the last reduction
  std::vector<std::string> Impresso;   // every text printed, in order

 private:
  int AbreDia();
  TData fRelogio;
  bool fCupomAberto = false;
  bool fTotalizado = false;
  bool fSubtotalizado = false;
  int64_t fDescontoSubtotal = 0;  // negative discount, positive surcharge
  int64_t fPago = 0;
  std::vector<TItem> fItens;
  std::vector<std::pair<int, int64_t>> fPagamentos;
  bool fNaoFiscalAberto = false;
  std::vector<std::pair<int, int64_t>> fItensNaoFiscais;
  int64_t fAjusteNaoFiscal = 0;
  bool fRelatorioAberto = false;
  bool fUltimoCancelavel = false;
  int64_t fUltimoLiquido = 0;
  std::vector<std::pair<int, int64_t>> fUltimoPorAliquota;
  std::vector<std::pair<int, int64_t>> fUltimosPagamentos;
};

}  // namespace vero::fiscal_printer::sim
