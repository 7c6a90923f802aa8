#pragma once
// C6 Bank (336): nosso número of ten digits with a modulo-11 digit over
// carteira and number, the barcode free field, the printed fields, the CNAB
// 400 remittance (a 710-position detail and a message record) and return,
// and the occurrence and reason tables. CNAB 240 is refused both ways.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoC6 : public TVozuBancoClass {
 public:
  explicit TVozuBancoC6(TVozuBanco* owner);

  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // The text of a four-digit reason code of a return line.
  std::string DescricaoMotivoRetorno(TVozuTipoOcorrencia tipo, const std::string& codigo);

 private:
  std::string CodigoTipoPagamento(TVozuTitulo* titulo);
  // The message record of a text already joined, or empty.
  std::string RegistroMensagem(TVozuTitulo* titulo, const std::string& texto, int registrosGravados);
};

}  // namespace vero::boleto
