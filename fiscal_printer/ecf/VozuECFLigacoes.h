#pragma once
// What the fiscal-printer component needs of the companions linked to it
// and built elsewhere: the RFD files, the software printer's component and
// the memo control that shows the tape image. Each is reached only through
// these narrow interfaces, so the component works before they exist and
// tests can put recorders in their place.

#include <string>

#include "foundation/runtime/Component.h"
#include "foundation/runtime/StringList.h"

namespace vero::fiscal_printer {

class TVozuECF;
class TVozuECFClass;

// The RFD component: mirrors every receipt into the signed day files.
class EcfRfd {
 public:
  virtual ~EcfRfd() = default;
  // The component behind the link, for its removal notice.
  virtual vero::rtl::TComponent& Componente() = 0;

  virtual TVozuECF* ECF() const = 0;
  virtual void SetECF(TVozuECF* AECF) = 0;
  virtual bool Ativo() const = 0;
  virtual void Ativar() = 0;
  virtual void Desativar() = 0;
  // Skips printers with their own detail memory.
  virtual bool IgnoraEcfMfd() const = 0;

  virtual void VerificaParametros() = 0;
  virtual void Documento(const std::string& Denominacao) = 0;
  virtual void AbreCupom() = 0;
  virtual void VendeItem(const std::string& Codigo, const std::string& Descricao, double Qtd, double ValorUnitario,
                         const std::string& Unidade, double ValorDescAcres, const std::string& Aliquota) = 0;
  virtual void SubTotalizaCupom(double DescontoAcrescimo) = 0;
  virtual void EfetuaPagamento(const std::string& DescricaoFormaPagto, double Valor) = 0;
  virtual void FechaCupom() = 0;
  virtual void CancelaItemVendido(int NumItem) = 0;
  virtual void CancelaCupom(int COO) = 0;
  virtual void ReducaoZ(const std::string& DadosReducaoZ) = 0;
};

// The software printer's component: the driver object it owns and the
// component it serves.
class EcfVirtual {
 public:
  virtual ~EcfVirtual() = default;
  virtual vero::rtl::TComponent& Componente() = 0;
  virtual TVozuECF* ECF() const = 0;
  virtual void SetECF(TVozuECF* AECF) = 0;
  virtual TVozuECFClass* ECFClass() = 0;
};

// A memo control of the host's screen: the component adds each echoed
// block as one entry of its lines.
class TVozuECFMemoBobina : public vero::rtl::TComponent {
 public:
  using TComponent::TComponent;
  vero::rtl::TStringList Lines;
};

}  // namespace vero::fiscal_printer
