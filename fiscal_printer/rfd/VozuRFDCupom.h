#pragma once
// The receipt in progress of the RFD component: its header, items and
// payments, kept in "cupom.ini" after every change so that a receipt left
// open by a crash is finished at the next start. Finishing writes its lines
// to the receipt, item and payment logs and removes the file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

class TVozuRFD;

class TVozuRFDItemCupom {
 public:
  std::string Descricao;
  double ValorUnit = 0;
  double Qtd = 0;
  // The tax code as the printer component gives it ("01T1800", "F1" ...).
  std::string Aliquota;
  std::string Codigo;
  double Desconto = 0;
  std::string Unidade;
  double Acrescimo = 0;

  char Cancelado() const { return fCancelado; }
  // "S" or "N", in either case.
  void SetCancelado(const std::string& AValue);

 private:
  char fCancelado = 'N';
};

class TVozuRFDPagamentoCupom {
 public:
  double ValorPago = 0;
  const std::string& Descricao() const { return fDescricao; }
  // Its first 15 characters.
  void SetDescricao(const std::string& AValue);

 private:
  std::string fDescricao;
};

class TVozuRFDCupom {
 public:
  explicit TVozuRFDCupom(TVozuRFD& AOwner);
  ~TVozuRFDCupom();
  TVozuRFDCupom(const TVozuRFDCupom&) = delete;
  TVozuRFDCupom& operator=(const TVozuRFDCupom&) = delete;

  int32_t CCF = 0;
  int32_t COO = 0;
  double SubTotal = 0;
  double Desconto = 0;
  vero::rtl::TDateTime DataEmissao = 0;
  char TipoDesconto = 'V';
  char TipoAcrescimo = 'V';
  double Acrescimo = 0;
  char OrdemDA = 'D';
  double TotalLiquido = 0;
  std::string NomeConsumidor;
  std::string DoctoConsumidor;
  std::vector<std::unique_ptr<TVozuRFDItemCupom>> Itens;
  std::vector<std::unique_ptr<TVozuRFDPagamentoCupom>> Pagamentos;

  char Cancelado() const { return fCancelado; }
  void SetCancelado(const std::string& AValue);

  const std::string& ArqINI() const { return fArqINI; }
  // Points the receipt at its state file and loads what is there.
  void SetArqINI(const std::string& AValue);
  // A receipt is in progress while its state file exists.
  bool Aberto() const;

  void Limpar();
  void LerINI();
  void GravarINI();
  // Writes the receipt's lines to the logs and removes the state file; a
  // receipt already in a log (the run stopped between two logs) is not
  // written there twice.
  void Finalizar();

  std::string LinhaL14() const;
  std::string LinhaL15(int ANumItem, const TVozuRFDItemCupom& AItem) const;
  std::string LinhaL21(const TVozuRFDPagamentoCupom& APagamento, int32_t AGNF) const;

 private:
  TVozuRFD& fOwner;
  char fCancelado = 'N';
  std::string fArqINI;
};

}  // namespace vero::fiscal_printer
