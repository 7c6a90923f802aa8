#pragma once
// HSBC (399): registered (CSB) and unregistered (CNR) collection, their
// nosso-número checks and free fields, the CNAB 400 remittance, the CNAB 400
// and 240 returns, and the occurrence and reason tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoHSBC : public TVozuBancoClass {
 public:
  explicit TVozuBancoHSBC(TVozuBanco* owner);

  // The CNR check: the modulo-11 digit of the number, "4", and the digit of
  // the number, code and due date added.
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  // The base barcode around this field is the bank's: bank, currency,
  // factor, amount and the general digit.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  // The bank takes no CNAB 240 remittance: refused before a file without titles.
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // Day of the year in three digits and the year's last digit; "0000" without a date.
  static std::string DataJuliana(vero::rtl::TDateTime data);
  static bool CarteiraCSB(const std::string& carteira) { return carteira == "CSB" || carteira == "1"; }
  static bool CarteiraCNR(const std::string& carteira) { return carteira == "CNR" || carteira == "2"; }

 private:
  // Whether the maximum now held is the one a CSB title put there.
  bool fTamanhoDoCSB = false;
};

}  // namespace vero::boleto
