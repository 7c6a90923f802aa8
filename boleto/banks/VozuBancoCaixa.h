#pragma once
// Caixa Economica Federal (104), registered collection with the 17-digit
// nosso número: modality, check digits, free field, the CNAB 240 and 400
// remittances and returns, and the occurrence and reason tables.

#include <cstdint>
#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

// Caixa's modulo-11 digit, weights 9 down to 2 from the right: the rest
// itself, 10 written as 0. Both of the bank's collection systems use it.
std::string DigitoRestoCaixa(vero::foundation::TVozuCalcDigito& calc, const std::string& digitos);

class TVozuCaixaEconomica : public TVozuBancoClass {
 public:
  explicit TVozuCaixaEconomica(TVozuBanco* owner);

  // Running totals of the CNAB 240 lot being written.
  double ValorTotalTitulos = 0;
  int32_t QtdeRegistrosDetalhe = 0;

  std::string DefineLocalPagamento() override;
  std::string CodigoAceiteImpressao(TVozuTitulo* titulo) override;
  void ValidaAgenciaDigito() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  // Each kind reads its own code list (rejections, channels, fees), and only some answer "Outros Motivos".
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void MontarTrailerRemessa400(std::vector<std::string>& remessa) override;
  std::string MontarTrailerRemessa240(const std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  // Seven digits when the layout versions ask for them, else six.
  bool BeneficiarioSeteDigitos() const;
  std::string CodigoBeneficiario();
  std::string DigitoCodigoBeneficiario(TVozuTitulo* titulo);
  std::string ModalidadeNossoNumero(TVozuTitulo* titulo);
  int CodigoModalidade(const std::string& carteira, TVozuTitulo* titulo);
  std::string NossoNumeroCompleto(TVozuTitulo* titulo);
  static std::string CarteiraDaModalidade(int codigo);
  // The bank's modulo-11 digit: the rest itself, 10 written as 0.
  std::string DigitoCaixa(const std::string& digitos);
  std::string MensagensSegmentoR(TVozuTitulo* titulo);
  std::string MensagensSegmentoS(TVozuTitulo* titulo);
  static std::string DescricaoCanalLiquidacao(int codigo);

  static TTabelaOcorrenciasCNAB OcorrenciasRetorno(TVozuLayoutRemessa layout);
  static TTabelaOcorrenciasCNAB OcorrenciasRemessa();

 private:
  std::string RegistroMensagem400(TVozuTitulo* titulo, int registrosGravados);
};

}  // namespace vero::boleto
