#pragma once
// Ailos (085): the 17-digit nosso número (account with its digit and the
// title's sequence), its remainder digit, the free field of agreement,
// account, sequence and carteira, the printed fields, CNAB 240 and CNAB 400
// remittances and returns, and the occurrence and reason tables of both
// layouts.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoAilos : public TVozuBancoClass {
 public:
  explicit TVozuBancoAilos(TVozuBanco* owner);

  // Account with its digit (8) and the title's sequence (9).
  std::string ComporNossoNumero(TVozuTitulo* titulo);
  // Protest or negativation date and days of the title about to be written.
  void DefineDadosProtestoNegativacao(TVozuTitulo* titulo);

  std::string DefineLocalPagamento() override;
  std::string CodigoNegativacaoProtesto(TVozuTitulo* titulo) override;
  void ValidaContaDigito() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  // Each kind reads its group's list; a code the list lacks reads the group's
  // "não mapeado" text.
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // State of the CNAB 240 file being written.
  Currency ValorTotalTitulos;
  vero::rtl::TDateTime DataProtestoNegativacao = 0;
  std::string DiasProtestoNegativacao;
  int QtdeRegistrosR = 0;
  int QtdeRegistrosS = 0;
  // Sequence of the last record of the lot.
  int QtdeRegistrosLote = 0;

 private:
  static constexpr int kTamanhoNossoNumero = 17;
};

}  // namespace vero::boleto
