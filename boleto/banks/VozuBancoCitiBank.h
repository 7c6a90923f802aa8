#pragma once
// Citibank (745): nosso número with its modulo-11 digit, the free field and
// its own CNAB 240 remittance (segments P and Q, batch totals). Returns and
// code tables are the base's. Its CNAB 400 remittance is refused: the layout
// has no CNAB 400 detail records.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoCitiBank : public TVozuBancoClass {
 public:
  explicit TVozuBancoCitiBank(TVozuBanco* owner);

  // The bank asks for no branch or account digit.
  void ValidaAgenciaDigito() override {}
  void ValidaContaDigito() override {}
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;

  // The movement code of a remittance kind ("01" for kinds not listed).
  static std::string CodigoMovimento(TVozuTipoOcorrencia tipo);

  // Sum of the documents written since the last trailer.
  double ValorTotalTitulos = 0;
};

}  // namespace vero::boleto
