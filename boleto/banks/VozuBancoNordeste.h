#pragma once
// Banco do Nordeste (004): the modulo-11 nosso-número digit with weights 2
// to 8, the free field with branch, account and carteira code, the CNAB 400
// remittance and return with its error-flag positions, and the occurrence
// tables. It has no CNAB 240 detail: that remittance is refused.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoNordeste : public TVozuBancoClass {
 public:
  explicit TVozuBancoNordeste(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  // The barcode is the base's composition over this free field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string FormataCarteira(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  // The bank's code of a carteira: "01" and "04" are 21, "02" and "05" 41,
  // "06" 31, "I" 51; any other is kept.
  static std::string CodigoCarteira(const std::string& carteira);
  // The text of an error flag of a return detail (positions 280 to 356).
  static std::string DescricaoErroPosicao(int posicao);

  static TLayoutCNAB LayoutHeader400Nordeste();
  static TLayoutCNAB LayoutDetalhe400Nordeste();
  static TLayoutCNAB LayoutHeaderRetorno400Nordeste();
  static TLayoutCNAB LayoutDetalheRetorno400Nordeste();
};

}  // namespace vero::boleto
