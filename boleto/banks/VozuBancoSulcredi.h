#pragma once
// Sulcredi (322): the twenty-digit nosso número (agreement, "9", number and
// a modulo-10 digit), the barcode that carries it, the printed fields, the
// CNAB 240 remittance (segments P, Q and R) and return (segments T and U),
// and the occurrence and rejection tables. Its CNAB 400 remittance is
// refused: the layout has no CNAB 400 detail record.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoSulcredi : public TVozuBancoClass {
 public:
  explicit TVozuBancoSulcredi(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // The records as the tests read them.
  static TLayoutCNAB LayoutSegmentoP();
  static TLayoutCNAB LayoutSegmentoQ();
  static TLayoutCNAB LayoutSegmentoR();
  static TLayoutCNAB LayoutSegmentoT();

 private:
  std::string CodigoFormaCadastramento();
  // The agreement and number part of the nosso número: 19 digits.
  std::string BaseNossoNumero(TVozuTitulo* titulo);
};

}  // namespace vero::boleto
