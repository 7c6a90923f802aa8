#pragma once
// BRB (070): the 25-character key with its two check digits, which is the
// barcode's free field and holds the nosso número; the bank's short
// remittance header, its 400-character details and the return reading.
// It has no CNAB 240 detail: that remittance is refused.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoBRB : public TVozuBancoClass {
 public:
  explicit TVozuBancoBRB(TVozuBanco* owner);

  // The barcode is the base's composition over the key.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  // Modulo-10 then modulo-11 digits of the first 23 characters.
  static std::string CalcularDigitosChave(const std::string& texto);
  std::string MontarChave(TVozuTitulo* titulo);

  static TLayoutCNAB LayoutHeader400BRB();
  static TLayoutCNAB LayoutDetalhe400BRB();
  static TLayoutCNAB LayoutRetorno400BRB();
};

}  // namespace vero::boleto
