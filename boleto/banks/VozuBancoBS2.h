#pragma once
// Banco BS2 (218): nosso número of eleven digits printed without its first
// digit, its modulo-11 digit, the free field, the CNAB 400 remittance (a
// second record with the payer's e-mail and NF-e key for carteira 41) and
// return, numbered file names, and the occurrence and rejection tables.
// CNAB 240 is refused both ways.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoBS2 : public TVozuBancoClass {
 public:
  explicit TVozuBancoBS2(TVozuBanco* owner);

  // The remittance number the last header was written with.
  int32_t NumeroRemessa = 0;

  std::string DefineLocalPagamento() override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
  std::string NomeArquivoRemessa() override;
};

// The description of the kind's code from the rows that carry a text; the
// lookups' own description only sees rows read back.
std::string DescricaoPorCodigoCNAB(const TOcorrenciasBanco& tabelas, const std::string& codigo);

}  // namespace vero::boleto
