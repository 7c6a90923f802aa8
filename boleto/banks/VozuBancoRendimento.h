#pragma once
// Banco Rendimento (633): nosso número of eleven digits with its modulo-11
// digit over carteira and number, the whole barcode, the printed fields,
// the CNAB 400 remittance and return, and the occurrence and rejection
// tables. Its CNAB 240 remittance is refused: the layout has no CNAB 240
// detail records.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoRendimento : public TVozuBancoClass {
 public:
  explicit TVozuBancoRendimento(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
};

}  // namespace vero::boleto
