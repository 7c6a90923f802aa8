#pragma once
// Bradesco-Sicoob: boletos on the Bradesco layout (237) issued through
// Sicoob as correspondent (756): the nosso número with year and agreement,
// its "P" digit, the Bradesco free field, the CNAB 400 remittance and
// return and their tables. CNAB 240 stays the base's.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoBradescoSICOOB : public TVozuBancoClass {
 public:
  explicit TVozuBancoBradescoSICOOB(TVozuBanco* owner);

  // Year of the document, agreement in three digits, then the nosso número.
  std::string ComporNossoNumero(TVozuTitulo* titulo);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  // The bank has no CNAB 240 detail: a remittance of headers alone is refused.
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
};

}  // namespace vero::boleto
