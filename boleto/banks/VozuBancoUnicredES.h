#pragma once
// Unicred do Brasil (bank 136), on the Unicred layout: the nosso-número
// digit over the number alone, its own CNAB 400 detail and CNAB 240
// headers, the segments with its pledge flag, protest or negative-listing
// days and fine, its own return readers and code tables.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoUnicredRS.h"

namespace vero::boleto {

class TVozuBancoUnicredES : public TVozuBancoUnicredRS {
 public:
  explicit TVozuBancoUnicredES(TVozuBanco* owner);

  std::string BaseDigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string CodigoNegativacaoProtesto(TVozuTitulo* titulo) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::string LerSeuNumeroRetorno(const std::string& linha) override;
  std::string LerCNPJCPFRetorno(const std::string& linha) override;
  std::string LerNumeroDocumentoRetorno(const std::string& linha) override;
  void LerMotivosRejeicaoRetorno(const std::string& linha, TVozuTitulo* titulo) override;
  void LerDadosExtrasRetorno(const std::string& linha, TVozuTitulo* titulo) override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  // The code is an instruction origin, whatever the kind.
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  std::string DefineCodigoDesconto(TVozuCodigoDesconto codigo) const;
  std::string DefineCodigoMoraJuros(TVozuCodigoJuros codigo, Currency valor) const;
  std::string DefineCodigoMulta(TVozuCodigoMulta codigo) const;
  std::string IndicadorCaucao(TVozuTitulo* titulo) const;
  std::string DescricaoCanalLiquidacao(int codigo) const;
  // Raises the integer conversion error for a code that is no number.
  std::string DescricaoComplementoOcorrencia(const std::string& codigo) const;
};

}  // namespace vero::boleto
