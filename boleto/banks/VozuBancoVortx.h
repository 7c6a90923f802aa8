#pragma once
// Vortx (310): one modulo-11 digit (weights 9 to 2, the remainder itself)
// for the nosso número and the barcode, the free field, the printed fields,
// the CNAB 400 remittance with its checks on each title, the return reader,
// numbered file names and the occurrence tables. CNAB 240 is refused both
// ways.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoVortx : public TVozuBancoClass {
 public:
  explicit TVozuBancoVortx(TVozuBanco* owner);

  std::string DigitoCodigoBarras(const std::string& codigoBarras) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  void NossoNumeroEDigito(TVozuTitulo* titulo, std::string& nossoNumero, std::string& digito) override;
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

 private:
  std::string CalcularDigitoModulo11(const std::string& texto);
};

}  // namespace vero::boleto
