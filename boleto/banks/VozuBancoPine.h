#pragma once
// Banco Pine (643): nosso número of ten digits with its modulo-10 digit, the
// barcode and printed fields, the CNAB 400 remittance (detail, message,
// guarantor and invoice records) and return, and the code tables. It is
// also the base of the layout collected through Bradesco, which replaces
// the three steps the detail and the return leave open.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoPine : public TVozuBancoClass {
 public:
  explicit TVozuBancoPine(TVozuBanco* owner);

  // Selects the payment place and whether a guarantor record is written.
  bool CorrespondenteBradesco = false;

  // The 27 characters at 63-89 of the CNAB 400 detail.
  virtual std::string MontarCampoNossoNumero(TVozuTitulo* titulo);
  // The one character at 108 of the CNAB 400 detail.
  virtual std::string CodigoCarteiraRemessa(TVozuTitulo* titulo);
  // Stores the nosso número of a return detail in the title.
  virtual void AtribuirNossoNumeroRetorno(const std::string& linha, TVozuTitulo* titulo);

  std::string DefineLocalPagamento() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // The barcode is the base's composition over this free field, so its
  // 44-digit check covers a carteira of another length.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  // The layout has no CNAB 240 detail: a remittance without titles is refused.
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

 private:
  std::string CampoSacadorOuMensagem(TVozuTitulo* titulo, bool instrucao94);
  std::string MontarRegistroMensagem(TVozuTitulo* titulo, bool instrucao94);
  std::string MontarRegistroSacadorAvalista(TVozuTitulo* titulo);
  void MontarRegistroNotasFiscais(TVozuTitulo* titulo, std::vector<std::string>& remessa);
};

std::unique_ptr<TVozuBancoClass> CriarBancoPine(TVozuBanco* owner);

}  // namespace vero::boleto
