#pragma once
// The data of one Z reduction: counters, totals, tax rates and the
// non-fiscal, report and payment tables, with the derivation of what the
// printer did not report and the INI text that answers the Z-data
// operations. Not reported: counters -1, totals -1.0, dates 0, texts empty.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFTabelas.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

class TVozuECFDadosRZ {
 public:
  TVozuECFDadosRZ();
  ~TVozuECFDadosRZ();
  TVozuECFDadosRZ(const TVozuECFDadosRZ&) = delete;
  TVozuECFDadosRZ& operator=(const TVozuECFDadosRZ&) = delete;

  int32_t NumCOO = -1;
  int32_t NumCFD = -1;
  double TotalCancelamentosISSQN = -1;
  int32_t NumGNFC = -1;
  int32_t NumCRO = -1;
  double VendaBruta = -1;
  double TotalAcrescimos = -1;
  double TotalDescontos = -1;
  double TotalNaoTributado = -1;
  int32_t NumCRZ = -1;
  int32_t NumGRG = -1;
  double GrandeTotal = -1;
  double TotalAcrescimosISSQN = -1;
  double TotalNaoTributadoISSQN = -1;
  double TotalIsencao = -1;
  double TotalSubstituicaoTributaria = -1;
  vero::rtl::TDateTime DataECF = 0;
  vero::rtl::TDateTime DataHoraEmissao = 0;
  double TotalNaoFiscal = -1;
  double TotalDescontosISSQN = -1;
  double TotalCancelamentosOPNF = -1;
  double TotalAcrescimosOPNF = -1;
  double TotalDescontosOPNF = -1;
  double TotalCancelamentos = -1;
  int32_t NumGNF = -1;
  double TotalIsencaoISSQN = -1;
  double TotalSubstituicaoTributariaISSQN = -1;
  double VendaLiquida = -1;
  int32_t NumCFC = -1;
  int32_t NumCCF = -1;
  double TotalISSQN = -1;
  double TotalICMS = -1;
  int32_t NumCDC = -1;
  int32_t NumCCDC = -1;
  int32_t NumNCN = -1;
  std::string NumCOOInicial;
  std::string NumECF;
  std::string NumSerie;
  std::string NumSerieMFD;
  std::string NumLoja;
  double TotalTroco = -1;

  vero::rtl::TDateTime DataMovimento() const { return fDataMovimento; }
  // Keeps the day only.
  void SetDataMovimento(vero::rtl::TDateTime AValue);

  TVozuECFComprovantesNaoFiscais& TotalizadoresNaoFiscais() { return fTotalizadoresNaoFiscais; }
  // Not owning: the rates of TodasAliquotas of a kind other than 'S'.
  TVozuECFAliquotas& ICMS() { return fICMS; }
  // Not owning: the rates of kind 'S'.
  TVozuECFAliquotas& ISSQN() { return fISSQN; }
  TVozuECFAliquotas& TodasAliquotas() { return fTodasAliquotas; }
  TVozuECFRelatoriosGerenciais& RelatoriosGerenciais() { return fRelatoriosGerenciais; }
  TVozuECFFormasPagamento& MeiosDePagamento() { return fMeiosDePagamento; }

  void Clear();
  // Takes ownership of the rate.
  void AdicionaAliquota(TVozuECFAliquota* AAliquota);
  void CalculaValoresVirtuais();
  // The INI text, CR LF lines, with the process's separators.
  std::string MontaDadosReducaoZ() const;
  void MontaDadosReducaoZ(std::string& AResult) const { AResult = MontaDadosReducaoZ(); }

 private:
  vero::rtl::TDateTime fDataMovimento = 0;
  // Declared first so that the two lists pointing into it go before it.
  TVozuECFAliquotas fTodasAliquotas{true};
  TVozuECFComprovantesNaoFiscais fTotalizadoresNaoFiscais{true};
  TVozuECFAliquotas fICMS{false};
  TVozuECFAliquotas fISSQN{false};
  TVozuECFRelatoriosGerenciais fRelatoriosGerenciais{true};
  TVozuECFFormasPagamento fMeiosDePagamento{true};
};

}  // namespace vero::fiscal_printer
