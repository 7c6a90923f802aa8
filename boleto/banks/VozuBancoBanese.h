#pragma once
// Banese (047): nosso número of nine digits with its modulo-11 digit over
// branch and number, the free field with its two check digits, the CNAB
// 400 and CNAB 240 remittances (one batch, segments P, Q and R numbered per
// title) and both returns, read by this bank's own rules.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoBanese : public TVozuBancoClass {
 public:
  explicit TVozuBancoBanese(TVozuBanco* owner);

  void ValidaAgenciaDigito() override;
  void ValidaContaDigito() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // The 25 characters after the amount: branch, account, nosso número,
  // bank and the two check digits.
  std::string CalcularCampoLivre(TVozuTitulo* titulo);
  std::string DescricaoCanalLiquidacao(int codigo) const;

  // The CNAB 240 batch being written.
  double ValorTotalTitulos = 0;
  int32_t QtdRegistrosLote = 0;
  int32_t QtdTitulosLote = 0;
  // The free field of the barcode composed last.
  std::string CampoLivre;
};

}  // namespace vero::boleto
