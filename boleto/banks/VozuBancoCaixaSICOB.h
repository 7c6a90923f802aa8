#pragma once
// Caixa Economica Federal (104) in its SICOB collection: the prefixed
// nosso número and its digits, the free field, the CNAB 240 and 400
// remittances and returns, and the occurrence and reason tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuCaixaEconomicaSICOB : public TVozuBancoClass {
 public:
  explicit TVozuCaixaEconomicaSICOB(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  void ValidaAgenciaDigito() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  // The base barcode around this field is the bank's: bank, currency,
  // factor, amount and the general digit.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  std::string NossoNumeroComPrefixo(TVozuTitulo* titulo);
  std::string DigitoCodigoCedente(TVozuTitulo* titulo, bool comAgencia);
  std::string DigitoAgenciaCodigo(bool formaCurta);
  static int CodigoCarteiraRemessa(const std::string& carteira);

 private:
  // The first three characters of the agreement as a number (0 when not one).
  int PrefixoConvenio() const;
};

}  // namespace vero::boleto
