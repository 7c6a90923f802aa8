#pragma once
// Banco Industrial do Brasil (604): a modulo-10 nosso-número digit over
// branch, carteira and number, the free field with the assignor's
// operation, the printed fields, its CNAB 400 remittance (detail,
// guarantor and invoice records) and return, and its occurrence and
// rejection texts. Its CNAB 240 remittance is refused: the layout has no
// CNAB 240 detail records.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoIndustrialBrasil : public TVozuBancoClass {
 public:
  explicit TVozuBancoIndustrialBrasil(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  TVozuTipoOcorrencia TipoOcorrenciaDoCodigo(int codigo) override;
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

 private:
  void MontarRegistroSacadorAvalista(TVozuTitulo* titulo, std::vector<std::string>& remessa);
};

}  // namespace vero::boleto
