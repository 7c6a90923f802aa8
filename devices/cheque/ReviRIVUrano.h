#pragma once
// Urano cheque printers: fixed-width fields behind ESC and a letter, ended by "$".

#include <string>

#include "devices/cheque/ReviRIVClass.h"

namespace vero::devices {

class TReviRIVUrano : public TReviRIVClass {
 public:
  explicit TReviRIVUrano(vero::rtl::TComponent* AOwner);
  void Ativar() override;
  void ImprimirCheque() override;
  void ImprimirLinha(const std::string& AString) override;
  bool GetChequePronto() override;
};

}  // namespace vero::devices
