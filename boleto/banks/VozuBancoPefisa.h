#pragma once
// Pefisa (174): the nosso-número digit ("P" for remainder 1), the barcode
// free field, the printed fields, the CNAB 400 remittance with its detail of
// 710 positions and its message record, the CNAB 400 return, and the
// occurrence and rejection tables. The CNAB 240 remittance is refused.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoPefisa : public TVozuBancoClass {
 public:
  explicit TVozuBancoPefisa(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  void ValidaAgenciaDigito() override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

 private:
  // Upper case (a to z), then accents removed: a small accented letter
  // comes out small and plain.
  std::string RegistroPefisa(const std::string& registro) const;
};

}  // namespace vero::boleto
