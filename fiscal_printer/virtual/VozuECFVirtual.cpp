#include "fiscal_printer/virtual/VozuECFVirtual.h"

#include "foundation/runtime/Exceptions.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;

TVozuECFVirtual::TVozuECFVirtual(TComponent* AOwner) : TVozuComponent(AOwner) {}

TVozuECFVirtual::~TVozuECFVirtual() {
  if (fVinculo) {
    // The fiscal-printer component must not keep driving a freed driver.
    if (fECFVirtualClass && fVinculo->ECFClass() == fECFVirtualClass.get()) {
      try {
        fVinculo->Desativar();
      } catch (...) {
      }
      try {
        fVinculo->SetModelo(TVozuECFModelo::ecfNenhum);
      } catch (...) {
      }
    }
    // A component that refuses to let go (still active) keeps its removal
    // notice, which drops the link and the driver.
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

EcfOwner* TVozuECFVirtual::ECF() const { return fVinculo; }

void TVozuECFVirtual::SetECF(TComponent* AValue) {
  EcfVinculoVirtual* vinculo = dynamic_cast<EcfVinculoVirtual*>(AValue);
  if (AValue && !vinculo) throw Exception("VozuVirtual.ECF deve ser do tipo TVozuECF");
  if (AValue == fECF) return;

  // Each fiscal-printer component changes its side first: it refuses while
  // active, before this side has changed, and its call back here finds the
  // fields already made (or undone) and stops.
  if (fVinculo && fVinculo->ECFVirtual() == this) fVinculo->SetECFVirtual(nullptr);
  if (fECF) {
    RemoveFreeNotification(fECF);
    fECF = nullptr;
    fVinculo = nullptr;
    if (fECFVirtualClass) fECFVirtualClass->SetDevice(nullptr);
  }
  if (!vinculo) return;
  if (vinculo->ECFVirtual() != this) vinculo->SetECFVirtual(this);
  if (fECF == AValue) return;
  fECF = AValue;
  fVinculo = vinculo;
  FreeNotification(fECF);
  ECFVirtualClass().SetDevice(fVinculo->Device());
}

void TVozuECFVirtual::Notification(TComponent* AComponent, TOperation AOperation) {
  TVozuComponent::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && fECF && AComponent == fECF) {
    fECF = nullptr;
    fVinculo = nullptr;
    if (fECFVirtualClass) fECFVirtualClass->SetDevice(nullptr);
  }
}

}  // namespace vero::fiscal_printer
