#pragma once
// MoneyPlus, bank 274, on the Bradesco arrangement: the "P" digit over
// carteira and number, the 25-position free field, the printed fields, the
// CNAB 400 detail with its message and guarantor records per layout
// version, the CNAB 240 segments P, Q and R, and the occurrence tables its
// returns are read with.

#include <memory>
#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoBradescoMoneyPlus : public TVozuBancoClass {
 public:
  explicit TVozuBancoBradescoMoneyPlus(TVozuBanco* owner);

  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;

  int DefinePosicaoAgenciaRetorno() override;
  int DefinePosicaoContaRetorno() override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  // The bank gives no text for a reason code read as text.
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  // The record tables, for the tests.
  static TLayoutCNAB LayoutDetalhe400();
  static TLayoutCNAB LayoutMensagemVersao3();
  static TLayoutCNAB LayoutAvalista400();

 private:
  std::string MontarRegistroDetalhe400(TVozuTitulo* titulo, int registrosGravados);
  std::string MontarRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados);
  std::string MontarRegistroAvalista400(TVozuTitulo* titulo, int registrosGravados);
  // The title's place in the component's list, which numbers its segments.
  int IndiceDoTitulo(TVozuTitulo* titulo);

  int fUltimoIndice = -1;
  // While the CNAB 400 reader runs, reasons are asked of the text lookup.
  bool fLendoRetorno400 = false;
};

std::unique_ptr<TVozuBancoClass> CriarBancoMoneyPlus(TVozuBanco* owner);

}  // namespace vero::boleto
