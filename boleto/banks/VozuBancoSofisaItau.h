#pragma once
// Banco Sofisa titles collected through Itaú: boletos, barcodes and nosso
// números are Itaú's (341), the CNAB 400 remittance and return files are
// Banco Sofisa's (637), carteira 109 only. CNAB 240 remittances are refused.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoItau.h"

namespace vero::boleto {

class TVozuBancoSofisaItau : public TVozuBancoItau {
 public:
  explicit TVozuBancoSofisaItau(TVozuBanco* owner);

  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  TVozuTipoOcorrencia TipoOcorrenciaDoCodigo(int codigo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  // Itaú's reader, run as bank 637 so that Sofisa's files pass its check.
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
};

}  // namespace vero::boleto
