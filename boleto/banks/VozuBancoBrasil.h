#pragma once
// Banco do Brasil (001): nosso número joined with the agreement and its
// remainder digit, the free field by agreement length, the printed fields,
// the occurrence and reason tables of both layouts, the CNAB 400 and 240
// remittances and the CNAB 400 and 240 returns.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoBrasil : public TVozuBancoClass {
 public:
  explicit TVozuBancoBrasil(TVozuBanco* owner);

  // CNAB 240 segment S records written since the last trailer.
  int32_t QtdSegmentosS = 0;

  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string FormataCarteira(TVozuTitulo* titulo) override;

  // A kind without reasons in the layout reads "Outros Motivos"; CNAB 240 also
  // consults the write-off and entry lists.
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  static TTabelaOcorrenciasCNAB OcorrenciasRetorno(TVozuLayoutRemessa layout);
  // The CNAB 400 detail tables: the two forms' heads and their shared tail.
  // The CNAB 240 records.

 protected:
  // The nosso número joined with the agreement, as the barcode carries it.
  std::string NossoNumeroComConvenio(TVozuTitulo* titulo);

 private:
  void InstrucoesRemessa400(TVozuTitulo* titulo, const std::string& comando, std::string& w,
                            std::string& diasProtesto);
  void LerRetorno400(const std::vector<std::string>& retorno, bool convenio7);
  std::string NossoNumeroRetorno240(const std::string& convenio, const std::string& linha);
  bool NossoNumeroLivre(TVozuTitulo* titulo);
};

}  // namespace vero::boleto
