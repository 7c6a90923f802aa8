#pragma once
// Banco Inter (077): nosso número of ten digits and a modulo-10 digit over
// branch, carteira and number, or eleven digits without a computed digit
// for carteira 112; the barcode, printed fields, payment place, the
// remittance file name and the occurrence codes. CNAB 240 is refused.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoInter : public TVozuBancoClass {
 public:
  explicit TVozuBancoInter(TVozuBanco* owner);

  // The remittance being written; the file name takes it from the component.
  int32_t NumeroRemessa = 0;

  std::string DefineLocalPagamento() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
  std::string NomeArquivoRemessa() override;

 private:
  std::string NossoNumeroNaLargura(TVozuTitulo* titulo);
};

}  // namespace vero::boleto
