#pragma once
// Credisan (089): nosso número of seven digits with its modulo-11 digit (the
// remainder itself, "X" for 10), the free field, the printed fields, the
// CNAB 400 remittance and return, the numbered file name and the
// occurrence tables. CNAB 240 is refused both ways.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoCredisan : public TVozuBancoClass {
 public:
  explicit TVozuBancoCredisan(TVozuBanco* owner);

  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string FormataCarteira(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
  std::string NomeArquivoRemessa() override;
};

}  // namespace vero::boleto
