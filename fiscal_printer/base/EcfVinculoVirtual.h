#pragma once
// The link between the fiscal-printer component and the software printer's
// component, kept both ways. Each side reaches the other only through these
// two interfaces, so neither library needs the other's class. Under the
// software-printer model the component drives a driver that belongs to the
// software printer: it never frees it, and each side drops the link when the
// other is freed (the removal notices of the components).

#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/VozuECFTipos.h"
#include "foundation/runtime/Component.h"

namespace vero::fiscal_printer {

class TVozuECFClass;
class EcfVirtual;

// The fiscal-printer component, as the software printer sees it.
class EcfVinculoVirtual : public EcfOwner {
 public:
  virtual EcfVirtual* ECFVirtual() const = 0;
  // Links (none: unlinks) and makes the other side point back here.
  virtual void SetECFVirtual(EcfVirtual* AValue) = 0;
  // The driver it drives now.
  virtual TVozuECFClass* ECFClass() const = 0;
  virtual void Desativar() = 0;
  virtual void SetModelo(TVozuECFModelo AValue) = 0;
};

// The software printer's component, as the fiscal-printer component sees
// it; ECF() is the component linked to it.
class EcfVirtual : public EcfVirtualOwner {
 public:
  // The component behind the link, for its removal notice.
  virtual vero::rtl::TComponent& Componente() = 0;
  // None, or a fiscal-printer component (an EcfVinculoVirtual); anything
  // else raises. Makes the other side point back here.
  virtual void SetECF(vero::rtl::TComponent* AValue) = 0;
  // The driver it owns.
  virtual TVozuECFClass* ECFClass() = 0;
};

}  // namespace vero::fiscal_printer
