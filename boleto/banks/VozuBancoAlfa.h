#pragma once
// Banco Alfa (025): nosso número of eleven digits with its modulo-11 digit
// (weights 2 to 7), the free field, the printed fields, the CNAB 400 detail
// and message records and the CNAB 400 return over the base reader with a
// four-digit branch. Its CNAB 240 remittance is refused: the layout has no
// CNAB 240 detail records.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoAlfa : public TVozuBancoClass {
 public:
  explicit TVozuBancoAlfa(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string BaseDigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  void NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) override;
  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  int DefineTamanhoAgenciaRetorno() override;
  // "9999" for a change of other data (code 31), the protest or write-off
  // days otherwise.
  std::string CodigoProtestoBaixa(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
};

}  // namespace vero::boleto
