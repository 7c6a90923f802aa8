#pragma once
// Banco Daycoval (707): nosso número of ten digits with its modulo-10 digit
// over carteira (and branch, for most carteiras), the barcode and printed
// fields, the CNAB 400 remittance (detail, message and invoice records)
// and return, and the code tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoDaycoval : public TVozuBancoClass {
 public:
  explicit TVozuBancoDaycoval(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string BaseDigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // The barcode is the base's composition over this free field, so its
  // 44-digit check covers an Operacao of another length.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int sequencia) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  // The layout has no CNAB 240 detail: a remittance without titles is refused.
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string NomeArquivoRemessa() override;

  int DefinePosicaoNossoNumeroRetorno() override;
  int DefineTamanhoNossoNumeroRetorno() override;
  void LerMotivosRejeicaoRetorno(const std::string& linha, TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  // Reason codes match exactly; an unknown one still names itself.
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;

 private:
  void MontarRegistroNotasFiscais(TVozuTitulo* titulo, std::vector<std::string>& remessa);
};

}  // namespace vero::boleto
