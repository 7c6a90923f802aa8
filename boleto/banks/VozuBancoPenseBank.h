#pragma once
// Pense Bank titles, registered and printed as Banco do Brasil (001) titles:
// everything of that layout but the barcode, the printed nosso número,
// beneficiary and carteira, and interest code 0 accepted.

#include <string>

#include "boleto/banks/VozuBancoBrasil.h"

namespace vero::boleto {

class TVozuBancoPenseBank : public TVozuBancoBrasil {
 public:
  explicit TVozuBancoPenseBank(TVozuBanco* owner);

  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string FormataCarteira(TVozuTitulo* titulo) override;
};

}  // namespace vero::boleto
