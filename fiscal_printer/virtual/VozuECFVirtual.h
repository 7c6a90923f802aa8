#pragma once
// The software fiscal printer's component. A host places one, links it to
// the fiscal-printer component and selects the software printer's model;
// the fiscal-printer component then drives this component's driver. The
// driver belongs to this component, never to the one it is linked to.

#include <memory>

#include "fiscal_printer/base/EcfVinculoVirtual.h"
#include "fiscal_printer/base/VozuECFTipos.h"
#include "fiscal_printer/virtual/VozuECFVirtualClass.h"
#include "foundation/base/VozuComponent.h"

namespace vero::fiscal_printer {

class TVozuECFVirtual : public vero::foundation::TVozuComponent, public EcfVirtual {
 public:
  explicit TVozuECFVirtual(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuECFVirtual() override;

  // The linked fiscal-printer component, or none.
  EcfOwner* ECF() const override;
  vero::rtl::TComponent* ECFComponente() const { return fECF; }
  // None, or a component that is a fiscal-printer component; anything else
  // raises and changes nothing.
  void SetECF(vero::rtl::TComponent* AValue) override;

  vero::rtl::TComponent& Componente() override { return *this; }
  TVozuECFClass* ECFClass() override { return &ECFVirtualClass(); }

  // The driver, made by CriaECFVirtualClass on first use (a constructor
  // cannot reach a descendant's factory).
  TVozuECFVirtualClass& ECFVirtualClass();

  // The host events, kept in the driver.
  TVozuECFVirtualQuandoCancelarCupom& QuandoCancelarCupom() { return ECFVirtualClass().QuandoCancelarCupom; }
  TVozuECFVirtualLerGravarINI& QuandoGravarArqINI() { return ECFVirtualClass().QuandoGravarArqINI; }
  TVozuECFVirtualLerGravarINI& QuandoLerArqINI() { return ECFVirtualClass().QuandoLerArqINI; }
  TVozuECFVirtualQuandoMudarEstado& QuandoMudarEstado() { return ECFVirtualClass().QuandoMudarEstado; }
  TVozuECFVirtualQuandoImprimirLinha& QuandoImprimirLinha() { return ECFVirtualClass().QuandoImprimirLinha; }

 protected:
  virtual std::unique_ptr<TVozuECFVirtualClass> CriaECFVirtualClass();
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation AOperation) override;

 private:
  // The same link twice: the component for its removal notice, the
  // interface for the calls.
  vero::rtl::TComponent* fECF = nullptr;
  EcfVinculoVirtual* fVinculo = nullptr;
  std::unique_ptr<TVozuECFVirtualClass> fECFVirtualClass;
};

}  // namespace vero::fiscal_printer
