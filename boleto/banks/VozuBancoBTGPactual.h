#pragma once
// BTG Pactual (208): nosso número with its modulo-11 digit over carteira and
// number ("P" for remainder 1), the free field, the printed fields, its own
// CNAB 240 remittance (file and batch headers, segments P, Q, R and S,
// trailers) and the return positions and tables the base CNAB 240 reader
// uses. CNAB 400 is refused both ways.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoBTGPactual : public TVozuBancoClass {
 public:
  explicit TVozuBancoBTGPactual(TVozuBanco* owner);

  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  int DefinePosicaoCarteiraRetorno() override;
  std::string LerDataOcorrenciaRetorno(const std::string& linha) override;
  // A missing branch or account check digit is accepted.
  void ValidaAgenciaDigito() override {}
  void ValidaContaDigito() override {}
  TVozuTipoOcorrencia TipoOcorrenciaDoCodigo(int codigo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

 private:
  int CarteiraNumero(TVozuTitulo* titulo) const;
};

}  // namespace vero::boleto
