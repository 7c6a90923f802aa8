#pragma once
// MoneyPlus, bank 274, on the Bradesco arrangement: the "P" digit over
// carteira and number, the 25-position free field, the printed fields and
// the document-kind and remittance instruction codes of each CNAB variant.

#include <memory>
#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoBradescoMoneyPlus : public TVozuBancoClass {
 public:
  explicit TVozuBancoBradescoMoneyPlus(TVozuBanco* owner);

  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  TVozuTipoOcorrencia TipoOcorrenciaRemessaDoCodigo(int codigo) override;
  std::string CodigoOcorrenciaRemessa(TVozuTipoOcorrencia tipo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  // Until the detail records are written, a remittance is refused rather
  // than saved without its titles.
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
};

std::unique_ptr<TVozuBancoClass> CriarBancoMoneyPlus(TVozuBanco* owner);

}  // namespace vero::boleto
