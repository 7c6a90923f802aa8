#pragma once
// Menno cheque printers: the whole cheque in one sending, lines ended by a form feed.

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVMenno : public TReviRIVClass {
 public:
  explicit TReviRIVMenno(vero::rtl::TComponent* AOwner);
  void Ativar() override;
  void ImprimirCheque() override;
  void ImprimirLinha(const std::string& AString) override;
  void ImprimirVerso(const vero::rtl::TStringList& AStringList) override;
  bool GetChequePronto() override;
};

}  // namespace vero::devices
