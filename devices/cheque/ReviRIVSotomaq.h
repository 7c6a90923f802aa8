#pragma once
// Sotomaq cheque printers: the ESC A0.. fields, lock and release sent directly.

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVSotomaq : public TReviRIVClass {
 public:
  explicit TReviRIVSotomaq(vero::rtl::TComponent* AOwner);
  void Ativar() override;
  void ImprimirCheque() override;
  void TravarCheque() override;
  void DestravarCheque() override;
  bool GetChequePronto() override;
};

}  // namespace vero::devices
