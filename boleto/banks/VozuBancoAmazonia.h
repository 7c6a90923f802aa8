#pragma once
// Banco da Amazônia (003): nosso número with its modulo-11 digit ("X" for
// a remainder of 1), the free field of carteira 001 and of the others, the
// remittance file name, the whole CNAB 240 remittance (segments P, Q, R),
// the CNAB 240 and 400 return readers and the occurrence and reason tables.
// CNAB 400 remittances are refused.

#include <string>
#include <string_view>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

// Characters 1 to 11 of the text weighed from the left by 7, 8, 9, 2 ... 9
// (a non-digit, or a position past the end, counts as 0); the remainder of
// the sum by 11 in decimal.
std::string CalculaRestoModulo11(std::string_view texto);

class TVozuBancoAmazonia : public TVozuBancoClass {
 public:
  explicit TVozuBancoAmazonia(TVozuBanco* owner);

  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  // The barcode is the base's composition over this free field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string NomeArquivoRemessa() override;

  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;

  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno400Convenio6(const std::vector<std::string>& retorno);
  void ProcessarRetorno400Convenio7(const std::vector<std::string>& retorno);


  // The title's nosso número at the length CalculaTamanhoNossoNumero gives.
  std::string AjustaTamanhoNossoNumero(TVozuTitulo* titulo);

  // Return codes of each layout: its own rows, then those both share.
  static TTabelaOcorrenciasCNAB OcorrenciasRetorno(TVozuLayoutRemessa layout);
  static TTabelaMotivosCNAB Motivos();

  static constexpr int kTamanhoNossoNumero = 16;

 private:
  void ProcessarRetorno400Convenio(const std::vector<std::string>& retorno, bool convenio7);
};

}  // namespace vero::boleto
