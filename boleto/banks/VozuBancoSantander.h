#pragma once
// Santander (033-7): the nosso-número digit over the whole number (CNAB 240)
// or its last seven digits (CNAB 400), the free field, the printed fields,
// the code mappings of both remittances, CNAB 240 and CNAB 400 remittances
// and returns, and the occurrence and reason tables of both layouts.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoSantander : public TVozuBancoClass {
 public:
  explicit TVozuBancoSantander(TVozuBanco* owner);

  // Running total of the CNAB 400 remittance being written.
  double TotalRemessa400 = 0;

  std::string BaseDigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  std::string CodigoTipoSacado(TVozuTitulo* titulo) override;
  std::string CodigoProtestoBaixa(TVozuTitulo* titulo) override;
  std::string CodigoCaracTitulo(TVozuTitulo* titulo) override;
  std::string CodigoTipoDiasProtesto(TVozuTitulo* titulo) override;
  std::string LerNossoNumeroRetorno(const std::string& linha) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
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

 private:
  bool Layout240() const;
  // Detail records of the CNAB 240 remittance written since its header: the
  // next segment's sequence number and the trailers' counts.
  int fRegistros240 = 0;
};

}  // namespace vero::boleto
