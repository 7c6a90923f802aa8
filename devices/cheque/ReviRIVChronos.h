#pragma once
// Chronos cheque printers: the ESC A0.. fields, a status byte whose bit 2 means not ready.

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVChronos : public TReviRIVClass {
 public:
  explicit TReviRIVChronos(vero::rtl::TComponent* AOwner);
  void Ativar() override;
  void ImprimirCheque() override;
  void TravarCheque() override;
  void DestravarCheque() override;
  bool GetChequePronto() override;
};

}  // namespace vero::devices
