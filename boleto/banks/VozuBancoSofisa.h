#pragma once
// Banco Sofisa under its own number 637 (digit 9): nosso número of ten
// digits with its modulo-10 digit over branch, carteira and number, the
// barcode over branch, carteira and operation, the printed fields, the
// CNAB 400 remittance and return, and the occurrence and reason tables.
// CNAB 240 is refused.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSofisaComum.h"

namespace vero::boleto {

class TVozuBancoSofisa : public TVozuBancoSofisaComum {
 public:
  explicit TVozuBancoSofisa(TVozuBanco* owner);

  std::string LerNossoNumeroRetorno(const std::string& linha) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // The bank's one-digit carteira code: 101 gives 4, 102 gives 5, 201 and
  // 121 give 6, any other 1.
  static int CodigoCarteira(const std::string& carteira);
};

}  // namespace vero::boleto
