#include "fiscal_printer/virtual/VozuECFVirtual.h"

#include "foundation/runtime/Exceptions.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

namespace {

EcfVinculoVirtual* Vinculo(TComponent* AComponente) { return dynamic_cast<EcfVinculoVirtual*>(AComponente); }

}  // namespace

TVozuECFVirtual::TVozuECFVirtual(TComponent* AOwner) : TVozuComponent(AOwner) {}

TVozuECFVirtual::~TVozuECFVirtual() {
  if (fECF) {
    EcfVinculoVirtual* ecf = Vinculo(fECF);
    // The fiscal-printer component must not keep driving a freed driver.
    if (fECFVirtualClass && ecf->ECFClass() == fECFVirtualClass.get()) {
      try {
        ecf->Desativar();
      } catch (...) {
      }
      ecf->SetModelo(TVozuECFModelo::ecfNenhum);
    }
    try {
      SetECF(nullptr);
    } catch (...) {
    }
  }
  fECFVirtualClass.reset();
}

std::unique_ptr<TVozuECFVirtualClass> TVozuECFVirtual::CriaECFVirtualClass() {
  return std::make_unique<TVozuECFVirtualClass>(this);
}

TVozuECFVirtualClass& TVozuECFVirtual::ECFVirtualClass() {
  if (!fECFVirtualClass) fECFVirtualClass = CriaECFVirtualClass();
  return *fECFVirtualClass;
}

EcfOwner* TVozuECFVirtual::ECF() const { return dynamic_cast<EcfOwner*>(fECF); }

void TVozuECFVirtual::SetECF(TComponent* AValue) {
  if (AValue && (!Vinculo(AValue) || !dynamic_cast<EcfOwner*>(AValue)))
    throw Exception("VozuVirtual.ECF deve ser do tipo TVozuECF");
  if (AValue == fECF) return;

  // The field changes before either side is told, so the call back from
  // the other component finds the link already made (or undone) and stops.
  TComponent* anterior = fECF;
  fECF = nullptr;
  if (anterior) {
    RemoveFreeNotification(anterior);
    EcfVinculoVirtual* v = Vinculo(anterior);
    if (v->ECFVirtual() == this) v->SetECFVirtual(nullptr);
    if (fECFVirtualClass) fECFVirtualClass->SetDevice(nullptr);
  }
  fECF = AValue;
  if (fECF) {
    FreeNotification(fECF);
    EcfVinculoVirtual* v = Vinculo(fECF);
    if (v->ECFVirtual() != this) v->SetECFVirtual(this);
    ECFVirtualClass().SetDevice(dynamic_cast<EcfOwner*>(fECF)->Device());
  }
}

void TVozuECFVirtual::Notification(TComponent* AComponent, TOperation AOperation) {
  TVozuComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && fECF && AComponent == fECF) {
    fECF = nullptr;
    if (fECFVirtualClass) fECFVirtualClass->SetDevice(nullptr);
  }
}

}  // namespace vero::fiscal_printer
