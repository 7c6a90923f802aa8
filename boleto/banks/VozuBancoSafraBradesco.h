#pragma once
// Banco Safra collecting through bank 237: the barcode carries 237, the
// CNAB 400 files name bank 422. Nosso número with the "P" digit over
// carteira, year and number, the free field, the printed fields, the CNAB
// 400 remittance and return and the occurrence and reason tables. Its CNAB
// 240 remittance is refused: the layout has no CNAB 240 detail records.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoSafraBradesco : public TVozuBancoClass {
 public:
  explicit TVozuBancoSafraBradesco(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // The barcode is the base's composition over this free field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  // The same reason texts whatever the occurrence.
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;

  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  int NumeroRemessa = 0;
  // The CNAB 400 remittance being written keeps its totals for the whole
  // class: one such remittance is written at a time.
  inline static int QtdeTitulos400 = 0;
  inline static double TotalRemessa400 = 0;
};

}  // namespace vero::boleto
