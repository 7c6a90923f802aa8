#pragma once
// Bradesco (237): nosso número with the "P" digit, the free field, the
// CNAB 400 detail, message and guarantor records, the CNAB 240 segments P,
// Q and R, and the occurrence and reason tables. Other layouts derive from
// this one and keep what they do not replace.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoBradesco : public TVozuBancoClass {
 public:
  explicit TVozuBancoBradesco(TVozuBanco* owner);

  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  // The nosso-número digit from the modulo-11 rest: "P" for 1, "0" for 0;
  // layouts on this bank's numbering share it.
  static std::string DigitoDoResto(int resto);
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  void NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;

  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void LerDadosPIXRetorno(TVozuTitulo* titulo, const std::string& linha) override;

  // The detail table without a bank at hand, as the tests read it; hides
  // the base's accessor, which answers the same table.
  static TLayoutCNAB LayoutDetalhe400();
  // Return codes of the layout, looked up before the shared ones.
  static TTabelaOcorrenciasCNAB OcorrenciasRetorno(TVozuLayoutRemessa layout);
  static TTabelaOcorrenciasCNAB OcorrenciasRetornoComuns();
  // The guarantor's record 7, for the layouts that write it alike.
  static TLayoutCNAB LayoutAvalista400();

 protected:
  // Record 1 of a title, not yet upper-cased: layouts on this bank write it
  // with their own changes.
  std::string MontarRegistroDetalhe400(TVozuTitulo* titulo, int registrosGravados);

 private:
  std::string MontarRegistroAvalista400(TVozuTitulo* titulo, int registrosGravados);
};

}  // namespace vero::boleto
