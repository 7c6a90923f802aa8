#pragma once
// Uniprime (099): nosso número with its modulo-11 digit over carteira and
// number ("P" for remainder 1), the free field, its own CNAB 400 remittance
// and return, its CNAB 240 return and its occurrence and reason tables. Its
// CNAB 240 remittance is refused: the layout has no CNAB 240 detail records.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoUniprime : public TVozuBancoClass {
 public:
  explicit TVozuBancoUniprime(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  // Codes without a text of their own read "<two digits> - Outros Motivos".
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;

  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // The detail's occurrence code of a remittance kind ("01" for kinds not listed).
  static std::string CodigoOcorrenciaDetalhe(TVozuTipoOcorrencia tipo);
  // The detail's document kind code of a species, the species itself when unknown.
  static std::string CodigoEspecie(const std::string& especie);
};

}  // namespace vero::boleto
