#pragma once
// Schalter cheque printers: fields behind ESC and a letter, texts ended by "$".

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVSchalter : public TReviRIVClass {
 public:
  explicit TReviRIVSchalter(vero::rtl::TComponent* AOwner);
  void Ativar() override;
  void ImprimirCheque() override;
  void ImprimirLinha(const std::string& AString) override;
  void ImprimirVerso(const vero::rtl::TStringList& AStringList) override;
  bool GetChequePronto() override;
};

}  // namespace vero::devices
