#pragma once
// Unicred issuing on bank 237: Unicred's nosso número (eleven digits),
// segments, tables and readers, with the bank-237 free field, species
// codes and its own CNAB 400 detail.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoUnicredRS.h"

namespace vero::boleto {

class TVozuBancoUnicredSC : public TVozuBancoUnicredRS {
 public:
  explicit TVozuBancoUnicredSC(TVozuBanco* owner);

  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
};

}  // namespace vero::boleto
