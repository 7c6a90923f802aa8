#pragma once
// Cresol SC/RS: the cooperative's boletos registered through bank 237-2,
// with its own number 133 as correspondent: the "P" digit over carteira
// and nosso número, the bank-237 free field, the CNAB 400 remittance and
// return, and the cooperative's code tables. CNAB 240 is not written.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoCresolSCRS : public TVozuBancoClass {
 public:
  explicit TVozuBancoCresolSCRS(TVozuBanco* owner);

  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;

  // The records without a bank at hand, as the tests read them.
  static TLayoutCNAB LayoutHeader400();
  static TLayoutCNAB LayoutDetalhe400();
  static TLayoutCNAB LayoutMensagem400();
  static TLayoutCNAB LayoutRetorno400();

 private:
  // The branch as a number in four digits, a longer one cut to its first four.
  std::string Agencia4() const;
  void NossoNumeroDetalhe(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito);
};

}  // namespace vero::boleto
