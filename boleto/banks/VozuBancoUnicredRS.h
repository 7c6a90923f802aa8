#pragma once
// Unicred (bank 091): nosso número with its modulo-11 digit over carteira
// and number, the free field, the interest, discount and fine codes, the
// CNAB 400 detail and the CNAB 240 segments P, Q and R. Headers, trailers
// and both return readers are the base's, over this bank's tables. The
// Unicred do Brasil and Unicred-on-237 layouts derive from this class.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoUnicredRS : public TVozuBancoClass {
 public:
  explicit TVozuBancoUnicredRS(TVozuBanco* owner);

  std::string BaseDigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string CodigoMoraJuros(TVozuTitulo* titulo) override;
  std::string CodigoDesconto(TVozuTitulo* titulo) override;
  std::string CodigoMulta(TVozuTitulo* titulo) override;
  int DefineTamanhoContaRetorno() override;
  std::string CodigoBeneficiarioHeader() override;
  // A CNAB 240 file describes reasons only for entries confirmed or refused.
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  // The base's message record, its nosso número widened so the record
  // keeps 400 positions with this bank's ten digits.
  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;

 // The differences of this layout's segment P and its record tables, for
  // the layouts built on it.
  static TDiferencasCNAB DiferencasSegmentoP();
  static const TLayoutsCNAB& LayoutsUnicred();

 protected:
  // The 2nd and 3rd characters of the carteira zero-padded to three.
  static std::string CarteiraDoisDigitos(TVozuTitulo* titulo);
  // The segments P, Q and R with the values common to the Unicred layouts;
  // a derived layout passes the values it changes.
  std::string MontarSegmentos240(TVozuTitulo* titulo, TLayoutCNAB p, const TValoresCNAB& extrasP,
                                 const std::string& multaR);
  // The sequence number the title's first segment takes.
  int PrimeiroRegistro240(TVozuTitulo* titulo) const;
};

}  // namespace vero::boleto
