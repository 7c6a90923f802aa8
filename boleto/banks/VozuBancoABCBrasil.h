#pragma once
// Banco ABC Brasil (246): nosso número of ten digits with a modulo-10
// digit over branch, carteira and number, the free field, the printed
// fields, the CNAB 400 and CNAB 240 remittances and returns, and the
// occurrence and reason tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoABCBrasil : public TVozuBancoClass {
 public:
  explicit TVozuBancoABCBrasil(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // The barcode is the base's composition over this free field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  // The reason group follows the occurrence's code, and codes match exactly.
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // The CNAB 240 batch being written: its segments and, per
  // characteristic, its titles and their sum in reais.
  int ContadorRegistrosLote = 0;
  int QtdTitulosSimples = 0, QtdTitulosVinculada = 0, QtdTitulosCaucionada = 0, QtdTitulosDescontada = 0;
  double ValorTitulosSimples = 0, ValorTitulosVinculada = 0, ValorTitulosCaucionada = 0, ValorTitulosDescontada = 0;
};

}  // namespace vero::boleto
