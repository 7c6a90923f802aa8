#pragma once
// UY3 (457) on the Bradesco layout: everything Bradesco's under its own
// number and name.

#include "boleto/banks/VozuBancoBradesco.h"

namespace vero::boleto {

class TVozuBancoUY3 : public TVozuBancoBradesco {
 public:
  explicit TVozuBancoUY3(TVozuBanco* owner);
};

}  // namespace vero::boleto
