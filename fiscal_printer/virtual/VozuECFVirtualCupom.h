#pragma once
// The document a software fiscal printer is issuing: items, payments,
// non-fiscal entries and a summary per tax rate. Running totals are kept in
// ten-thousandths so sums never drift; the records hold plain amounts. The
// coupon checks only its own limits; the driver checks the printer state,
// moves the cumulative totals and saves the memory.

#include <cstdint>
#include <string>

#include "fiscal_printer/base/VozuECFTabelas.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/IniFile.h"

namespace vero::fiscal_printer {

class TVozuECFVirtualClass;
class TVozuECFVirtualClassCupom;

// Amount -> ten-thousandths, a tie going to the even neighbour.
int64_t ParaDezMilesimos(double AValor);

// A text that goes into one "|"-separated field: "|" or a line break would
// split it when read back, so it is refused.
void VerificaTextoCampo(const std::string& ATexto, const std::string& ANome);

class TVozuECFVirtualClassItemCupom {
 public:
  explicit TVozuECFVirtualClassItemCupom(TVozuECFVirtualClassCupom* AOwner) : fOwner(AOwner) {}

  int32_t PosAliquota = 0;
  int32_t CodDepartamento = 0;
  std::string Descricao;
  int32_t Sequencia = 0;
  std::string Unidade;
  double ValorUnit = 0;
  double Qtd = 0;  // 0: cancelled
  std::string Codigo;
  double DescAcres = 0;

  double TotalBruto() const;
  double TotalLiquido() const;

  // Sequencia|Codigo|Descricao|Qtd|ValorUnit|DescAcres|Unidade|CodDepartamento|PosAliquota|
  std::string GetAsString() const;
  void SetAsString(const std::string& AValue);

 private:
  TVozuECFVirtualClassCupom* fOwner;
};

class TVozuECFVirtualClassPagamentoCupom {
 public:
  std::string Observacao;
  double ValorPago = 0;
  int32_t PosFPG = 0;

  // PosFPG|ValorPago|Observacao|
  std::string GetAsString() const;
  void SetAsString(const std::string& AValue);
};

class TVozuECFVirtualClassCNFCupom {
 public:
  std::string Observacao;
  int32_t Sequencia = 0;
  double Valor = 0;  // 0: cancelled
  int32_t PosCNF = 0;

  // Sequencia|PosCNF|Valor|Observacao|
  std::string GetAsString() const;
  void SetAsString(const std::string& AValue);
};

class TVozuECFVirtualClassAliquotaCupom {
 public:
  int32_t PosAliquota = 0;
  double Aliquota = 0;
  double DescAcres = 0;
  char Tipo = 'T';
  double Total = 0;

  double TotalLiquido() const { return Total + DescAcres; }

  // PosAliquota|Aliquota|Total|DescAcres|Tipo|
  std::string GetAsString() const;
  void SetAsString(const std::string& AValue);
};

class TVozuECFVirtualClassItensCupom : public vero::foundation::TVozuObjectList<TVozuECFVirtualClassItemCupom> {
 public:
  explicit TVozuECFVirtualClassItensCupom(TVozuECFVirtualClassCupom* ACupom) : fCupom(ACupom) {}
  TVozuECFVirtualClassItemCupom* New();

 private:
  TVozuECFVirtualClassCupom* fCupom;
};

class TVozuECFVirtualClassPagamentosCupom
    : public vero::foundation::TVozuObjectList<TVozuECFVirtualClassPagamentoCupom> {
 public:
  TVozuECFVirtualClassPagamentoCupom* New();
};

class TVozuECFVirtualClassCNFsCupom : public vero::foundation::TVozuObjectList<TVozuECFVirtualClassCNFCupom> {
 public:
  TVozuECFVirtualClassCNFCupom* New();
};

class TVozuECFVirtualClassAliquotasCupom
    : public vero::foundation::TVozuObjectList<TVozuECFVirtualClassAliquotaCupom> {
 public:
  TVozuECFVirtualClassAliquotaCupom* New();
  TVozuECFVirtualClassAliquotaCupom* AchaPosAliquota(int32_t APosAliquota) const;
};

class TVozuECFVirtualClassCupom {
 public:
  explicit TVozuECFVirtualClassCupom(TVozuECFVirtualClass* AOwner);
  TVozuECFVirtualClassCupom(const TVozuECFVirtualClassCupom&) = delete;
  TVozuECFVirtualClassCupom& operator=(const TVozuECFVirtualClassCupom&) = delete;

  std::string ChaveCupom;

  TVozuECFVirtualClassAliquotasCupom& Aliquotas() { return fAliquotas; }
  TVozuECFVirtualClassItensCupom& Itens() { return fItens; }
  TVozuECFVirtualClassPagamentosCupom& Pagamentos() { return fPagamentos; }
  TVozuECFVirtualClassCNFsCupom& CNF() { return fCNF; }
  const TVozuECFVirtualClassAliquotasCupom& Aliquotas() const { return fAliquotas; }
  const TVozuECFVirtualClassItensCupom& Itens() const { return fItens; }
  const TVozuECFVirtualClassPagamentosCupom& Pagamentos() const { return fPagamentos; }
  const TVozuECFVirtualClassCNFsCupom& CNF() const { return fCNF; }

  // Ten-thousandths.
  int64_t TotalPago() const { return fTotalPago; }
  int64_t Subtotal() const { return fSubtotal; }
  int64_t SubTotalISSQN() const { return fSubTotalISSQN; }
  int64_t DescontoAcrescimo() const { return fDescontoAcrescimo; }
  int64_t DescontoAcrescimoISSQN() const { return fDescontoAcrescimoISSQN; }
  int64_t SubTotalGeral() const { return fSubtotal + fSubTotalISSQN; }
  int64_t DescontoAcrescimoGeral() const { return fDescontoAcrescimo + fDescontoAcrescimoISSQN; }

  // The driver's rounding of amounts.
  double ArredondaValor(double AValor) const;

  void Limpar();
  void VerificaFaixaItem(int32_t NumItem) const;
  TVozuECFVirtualClassItemCupom* AdicionaItem(const std::string& Codigo, const std::string& Descricao, double Qtd,
                                              double ValorUnit, double DescAcres, const TVozuECFAliquota& Aliquota,
                                              const std::string& Unidade, int32_t CodDepartamento);
  void SomaAliquota(const TVozuECFAliquota& Aliquota, int64_t Valor);
  void SubtraiAliquota(int32_t PosAliquota, int64_t Valor);
  void AplicaDescontoAcrescimoItem(int32_t NumItem, double Valor);
  void RemoveDescontoAcrescimoItem(int32_t NumItem);
  void CancelaItem(int32_t NumItem);
  // Negative: a discount.
  void AplicaDescontoAcrescimoSubTotal(int64_t Valor);
  TVozuECFVirtualClassPagamentoCupom* AdicionaPagamento(double Valor, const std::string& Observacao, int32_t PosFPG);
  TVozuECFVirtualClassCNFCupom* AdicionaCNF(int64_t Valor, const std::string& Observacao, int32_t PosCNF);
  void CancelaCNF(int32_t NumItem);

  void GravarINI(vero::rtl::TCustomIniFile& AIni) const;
  void LerINI(const vero::rtl::TCustomIniFile& AIni);

 private:
  void SomaSubtotalPorTipo(char ATipo, int64_t AValor);

  TVozuECFVirtualClass* fOwner;
  TVozuECFVirtualClassAliquotasCupom fAliquotas;
  TVozuECFVirtualClassItensCupom fItens;
  TVozuECFVirtualClassPagamentosCupom fPagamentos;
  TVozuECFVirtualClassCNFsCupom fCNF;
  int64_t fTotalPago = 0;
  int64_t fSubtotal = 0;
  int64_t fSubTotalISSQN = 0;
  int64_t fDescontoAcrescimo = 0;
  int64_t fDescontoAcrescimoISSQN = 0;
};

}  // namespace vero::fiscal_printer
