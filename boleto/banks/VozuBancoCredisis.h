#pragma once
// CrediSIS (097): nosso número with its modulo-11 digit, the barcode, the
// printed beneficiary code and carteira, CNAB 240 and CNAB 400 remittances
// (the 400 detail in two forms by the agreement's length) and returns, and
// the occurrence and reason tables of both layouts.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoCredisis : public TVozuBancoClass {
 public:
  explicit TVozuBancoCredisis(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // 20 characters: bank, digit, branch, agreement and the nosso número.
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  // "00000" and the 20-character nosso-número field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string FormataCarteira(TVozuTitulo* titulo) override;

  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  // The nosso-número field of the 400 detail before it is filled to its width.
  std::string FormataNossoNumeroConvenio(TVozuTitulo* titulo);

  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno400Convenio6(const std::vector<std::string>& retorno);
  void ProcessarRetorno400Convenio7(const std::vector<std::string>& retorno);

  static constexpr int kTamanhoNossoNumero = 6;

 private:
  void ProcessarRetorno400Convenio(const std::vector<std::string>& retorno, bool convenio7);
};

}  // namespace vero::boleto
