#pragma once
// The programmable tables of a fiscal printer: tax rates, non-taxed
// totalizers, payment methods, management reports, non-fiscal receipt
// types and units of measure, each with its owning list. Four of them have
// a one-line text form ("|" after every field) in which the software
// printer stores its tables.

#include <cstdint>
#include <string>

#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer {

class TVozuECFAliquota {
 public:
  TVozuECFAliquota() = default;
  void Assign(const TVozuECFAliquota& Origem);

  uint8_t Sequencia = 0;
  std::string Indice;
  double Aliquota = 0;
  double Total = 0;
  char Tipo() const { return fTipo; }
  // Upper-cased; a blank gives 'T'; anything but 'T' or 'S' raises.
  void SetTipo(char AValue);

  // Sequencia|Indice|Aliquota|Tipo|Total|
  std::string GetAsString() const;
  // Fewer than five fields change nothing; a malformed field raises the
  // conversion's error.
  void SetAsString(const std::string& AValue);

 private:
  char fTipo = 'T';
};

class TVozuECFAliquotas : public vero::foundation::TVozuObjectList<TVozuECFAliquota> {
 public:
  using TVozuObjectList::TVozuObjectList;
  // Also numbers the rate: the first added gets Sequencia 1.
  int Add(TVozuECFAliquota* AItem);
  int Add(std::unique_ptr<TVozuECFAliquota> AItem) { return Add(AItem.release()); }
  TVozuECFAliquota* New();
};

class TVozuECFTotalizadorNaoTributado {
 public:
  std::string Indice;
  double Total = 0;
  char Tipo() const { return fTipo; }
  // 'T' or 'S' only (no upper-casing, no blank rule).
  void SetTipo(char AValue);

 private:
  char fTipo = 'T';
};

class TVozuECFTotalizadoresNaoTributados
    : public vero::foundation::TVozuObjectList<TVozuECFTotalizadorNaoTributado> {
 public:
  using TVozuObjectList::TVozuObjectList;
  TVozuECFTotalizadorNaoTributado* New();
};

class TVozuECFFormaPagamento {
 public:
  void Assign(const TVozuECFFormaPagamento& Origem);

  std::string Indice;
  std::string Descricao;
  bool PermiteVinculado = true;
  double Total = 0;
  vero::rtl::TDateTime Data = 0;
  std::string TipoDoc;

  // Indice|Descricao|PermiteVinculado|Total|Data|TipoDoc|
  std::string GetAsString() const;
  void SetAsString(const std::string& AValue);
};

class TVozuECFFormasPagamento : public vero::foundation::TVozuObjectList<TVozuECFFormaPagamento> {
 public:
  using TVozuObjectList::TVozuObjectList;
  TVozuECFFormaPagamento* New();
};

class TVozuECFRelatorioGerencial {
 public:
  void Assign(const TVozuECFRelatorioGerencial& Origem);

  std::string Indice;
  std::string Descricao;
  int32_t Contador = 0;

  // Indice|Descricao|Contador|
  std::string GetAsString() const;
  void SetAsString(const std::string& AValue);
};

class TVozuECFRelatoriosGerenciais : public vero::foundation::TVozuObjectList<TVozuECFRelatorioGerencial> {
 public:
  using TVozuObjectList::TVozuObjectList;
  TVozuECFRelatorioGerencial* New();
};

class TVozuECFComprovanteNaoFiscal {
 public:
  void Assign(const TVozuECFComprovanteNaoFiscal& Origem);

  std::string Indice;
  std::string Descricao;
  bool PermiteVinculado = true;
  // Indice of the payment method bound to it.
  std::string FormaPagamento;
  double Total = 0;
  int32_t Contador = 0;

  // Indice|Descricao|PermiteVinculado|FormaPagamento|Total|Contador|
  std::string GetAsString() const;
  void SetAsString(const std::string& AValue);
};

class TVozuECFComprovantesNaoFiscais
    : public vero::foundation::TVozuObjectList<TVozuECFComprovanteNaoFiscal> {
 public:
  using TVozuObjectList::TVozuObjectList;
  TVozuECFComprovanteNaoFiscal* New();
};

class TVozuECFUnidadeMedida {
 public:
  std::string Indice;
  std::string Descricao;
};

class TVozuECFUnidadesMedida : public vero::foundation::TVozuObjectList<TVozuECFUnidadeMedida> {
 public:
  using TVozuObjectList::TVozuObjectList;
  TVozuECFUnidadeMedida* New();
};

}  // namespace vero::fiscal_printer
