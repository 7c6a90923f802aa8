#pragma once
// Cheques through a fiscal printer with a cheque station.

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVImpressoraECF : public TReviRIVClass {
 public:
  explicit TReviRIVImpressoraECF(vero::rtl::TComponent* AOwner);
  bool GetChequePronto() override;
  void Ativar() override;
  void ImprimirLinha(const std::string&) override {}
  void ImprimirCheque() override;
};

}  // namespace vero::devices
