#pragma once
// Banco Original (212): the nosso-número digit (modulo 10 over branch,
// carteira and number), the whole barcode, the printed fields, the CNAB 400
// remittance (header, detail with its message record, trailer) and return,
// and the occurrence and rejection tables. CNAB 240 has no detail records
// of its own, so its remittance is refused; its return is the base's.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoOriginal : public TVozuBancoClass {
 public:
  explicit TVozuBancoOriginal(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  TVozuTipoOcorrencia TipoOcorrenciaDoCodigo(int codigo) override;
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

 private:
  // "090", branch, branch digit and operation: the company in the header and detail.
  std::string CodigoEmpresa();
};

}  // namespace vero::boleto
