#pragma once
// Banco Sofisa titles printed under bank 033 (digit 7): nosso número of
// twelve digits with its modulo-11 digit, the barcode over the assignor's
// code and modality, the printed fields, the CNAB 400 remittance to bank
// 637 and its return (files of 033 or 637), and the occurrence and reason
// tables. CNAB 240 is refused.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSofisaComum.h"

namespace vero::boleto {

class TVozuBancoSofisaSantander : public TVozuBancoSofisaComum {
 public:
  explicit TVozuBancoSofisaSantander(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // The bank's carteira code of a stored carteira: 101, 102 and 201 give
  // 4, 5 and 6, any other stays as it reads.
  static int64_t CodigoCarteira(const std::string& carteira);

 private:
  std::string DescricaoMotivoRetorno(TVozuTipoOcorrencia tipo, const std::string& motivo);
};

}  // namespace vero::boleto
