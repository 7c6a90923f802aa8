#pragma once
// Bematech cheque printers: fields behind ESC A0.., CR-terminated; a back mode for the verso.

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVBematech : public TReviRIVClass {
 public:
  explicit TReviRIVBematech(vero::rtl::TComponent* AOwner);
  void Ativar() override;
  void ImprimirCheque() override;
  void TravarCheque() override;
  void DestravarCheque() override;
  void ImprimirVerso(const vero::rtl::TStringList& AStringList) override;
 private:
  bool fVerso = false;
};

}  // namespace vero::devices
