#pragma once
// Banco Safra (422) in its own numbering: nosso número of nine digits with
// its modulo-11 digit, the free field, the printed fields, the CNAB 240
// remittance and return, the CNAB 400 remittance and return, and the
// occurrence and reason tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoSafra : public TVozuBancoClass {
 public:
  explicit TVozuBancoSafra(TVozuBanco* owner);

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  // The barcode is the base's composition over this free field.
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  // Only a refused entry has reasons; a code without a text still names itself.
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;

  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  int NumeroRemessa = 0;
  int ContadorRegistrosLote = 0;
  int QtdeSimples = 0, QtdeVinculada = 0, QtdeCaucionada = 0, QtdeDescontada = 0;
  Currency ValorSimples, ValorVinculada, ValorCaucionada, ValorDescontada;
  // The CNAB 400 remittance being written keeps its totals for the whole
  // class: one such remittance is written at a time.
  inline static int QtdeTitulos400 = 0;
  inline static double TotalRemessa400 = 0;
};

}  // namespace vero::boleto
