#pragma once
// Banestes (021): the two-digit nosso-número check, the free field with its
// own two check digits, the CNAB 240 remittance (segments P, Q, R, S and
// the batch totals by carteira), the CNAB 400 remittance, both return
// readers, and the occurrence and reason tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoBanestes : public TVozuBancoClass {
 public:
  explicit TVozuBancoBanestes(TVozuBanco* owner);

  // Banestes takes assignors without branch or account digit.
  void ValidaAgenciaDigito() override;
  void ValidaContaDigito() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // Each kind reads one of four lists, and only some lists answer "nn - Outros Motivos".
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  // The base barcode takes its free field from here.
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

  // The 25 digits after the barcode's amount; EVidoZizave when the nosso
  // número, account or modality would shift or cut its fields.
  std::string MontarCampoLivre(TVozuTitulo* titulo);

  // Titles and amounts of the current CNAB 240 batch by carteira group;
  // the detail records are the base's QtdeDetalhesLote.
  int QtdTitulosCarteira01 = 0;
  int QtdTitulosOutrasCarteiras = 0;
  int QtdTitulosCarteira13 = 0;
  Currency ValorTitulosCarteira01;
  Currency ValorTitulosOutrasCarteiras;
  Currency ValorTitulosCarteira13;

  // The record tables and code tables, for the readers and tests.
  static TTabelaOcorrenciasCNAB OcorrenciasRetorno();
  static TTabelaMotivosCNAB Motivos();

 private:
  std::string ContaRemessa400();
  void ZerarLote();
};

}  // namespace vero::boleto
