#pragma once
// What the cheque printer needs of a fiscal printer with a cheque station:
// whether it is active, whether a cheque is in place, and printing one.
// The fiscal-printer component implements it; tests use a fake.

#include <string>

#include "foundation/runtime/Component.h"
#include "foundation/runtime/DateTime.h"

namespace vero::devices {

class TVozuECFCheque : public vero::rtl::TComponent {
 public:
  using vero::rtl::TComponent::TComponent;

  virtual bool Ativo() const = 0;
  virtual bool ChequePronto() = 0;
  virtual void ImprimeCheque(const std::string& ABanco, double AValor, const std::string& AFavorecido,
                             const std::string& ACidade, vero::rtl::TDateTime AData,
                             const std::string& AObservacao) = 0;
};

}  // namespace vero::devices
