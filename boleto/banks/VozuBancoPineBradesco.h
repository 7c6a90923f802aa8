#pragma once
// Banco Pine titles collected through Bradesco (237, Pine 643 as the
// correspondent): the "P" check digit over carteira and an eleven-digit
// nosso número, the barcode of bank 237, the printed fields and the steps
// of Pine's CNAB 400 detail and return that name the title's number.

#include <string>

#include "boleto/banks/VozuBancoPine.h"

namespace vero::boleto {

class TVozuBancoPineBradesco : public TVozuBancoPine {
 public:
  explicit TVozuBancoPineBradesco(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string MontarCampoNossoNumero(TVozuTitulo* titulo) override;
  std::string CodigoCarteiraRemessa(TVozuTitulo* titulo) override;
  void AtribuirNossoNumeroRetorno(const std::string& linha, TVozuTitulo* titulo) override;
};

}  // namespace vero::boleto
