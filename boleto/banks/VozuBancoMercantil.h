#pragma once
// Banco Mercantil (389): nosso número with its modulo-11 digit over branch,
// modality, carteira and number, the free field, the CNAB 400 remittance
// and the occurrence tables the base return readers use. Its CNAB 240
// remittance is refused: the layout has no CNAB 240 detail records.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoMercantil : public TVozuBancoClass {
 public:
  explicit TVozuBancoMercantil(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  // The barcode is the base's composition over this free field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;

  // The code in two digits, a dash and the text of the first row written for the kind.
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;

  // Branch, modality, carteira, nosso número and its digit: 15 characters.
  std::string NossoNumeroComDigito(TVozuTitulo* titulo);
  // The assignor's modality in two characters, "22" when it has no two.
  std::string Modalidade() const;

  static TTabelaOcorrenciasCNAB OcorrenciasRetorno();
  static TTabelaOcorrenciasCNAB OcorrenciasRemessa();

 private:
  std::string Carteira(TVozuTitulo* titulo) const;
};

}  // namespace vero::boleto
