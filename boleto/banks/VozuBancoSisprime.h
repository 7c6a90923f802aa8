#pragma once
// Sisprime (084), also chosen as Uniprime Norte do Paraná: nosso número
// with its modulo-11 digit ("P" for a remainder of 1), the free field, the
// printed fields, the CNAB 400 remittance with its message record and the
// CNAB 400 return, and the occurrence and reason tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoSisprime : public TVozuBancoClass {
 public:
  explicit TVozuBancoSisprime(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // Branch, carteira, nosso número, account and "0".
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  // The CNAB 240 records are the base's, which write no title: the file is
  // refused rather than saved empty.
  std::string MontarHeaderRemessa240(int numeroRemessa) override;

  static constexpr int kTamanhoNossoNumero = 11;
};

}  // namespace vero::boleto
