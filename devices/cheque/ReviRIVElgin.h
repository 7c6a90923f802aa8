#pragma once
// Elgin cheque printers: the Schalter field codes at 9600 8N2 with hardware flow.

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVElgin : public TReviRIVClass {
 public:
  explicit TReviRIVElgin(vero::rtl::TComponent* AOwner);
  void Ativar() override;
  void ImprimirCheque() override;
  void TravarCheque() override {}
  void DestravarCheque() override {}
  void ImprimirVerso(const vero::rtl::TStringList&) override {}
};

}  // namespace vero::devices
