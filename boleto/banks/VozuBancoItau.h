#pragma once
// Itaú (341): nosso número with its modulo-10 digit, the free field, the
// pieces of the shared CNAB 240 headers, the CNAB 400 remittance records,
// the CNAB 240 segments P, Q and R, the CNAB 400 return reader, and the
// occurrence and reason tables.

#include <string>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoItau : public TVozuBancoClass {
 public:
  explicit TVozuBancoItau(TVozuBanco* owner);

  std::string BaseDigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  std::string FormataConvenio(int largura) override;
  std::string FormataAgenciaDigito() override;
  std::string FormataContaDigito() override;
  std::string FormataDigitoAgenciaConta() override;
  std::string ReservadoHeaderArquivo() override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  std::string CodigoTipoSacado(TVozuTitulo* titulo) override;
  std::string CodigoProtestoBaixa(TVozuTitulo* titulo) override;
  std::string LerNossoNumeroRetorno(const std::string& linha) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  int DefinePosicaoCarteiraRetorno() override;
  void ValidaAgenciaDigito() override;
  void ValidaIndicadorSituacao() override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;

  // The text comes from the first row written for the code (not the first read).
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  // A code without a text reads as its first two digits.
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;

  // Protest, negativation or payment-limit date and days of the title the
  // remittance writers are composing.
  void DefinirProtestoNegativacao(TVozuTitulo* titulo);
  static std::string EspecieDocDoCodigo400(int numero);
  // The inscription code of a CNAB 400 detail: the guarantor's kind when
  // there is one, else the assignor's.
  std::string CodigoInscricao400(TVozuTitulo* titulo);
  static std::string DescricaoCodigoLiquidacao(const std::string& codigo);

  std::string CodigoOcorrenciaAtual = "01";
  vero::rtl::TDateTime DataProtestoNegativacao = 0;
  std::string DiasProtestoNegativacao;

  // Return codes of the layout, looked up before the shared ones.
  static TTabelaOcorrenciasCNAB OcorrenciasRetorno(TVozuLayoutRemessa layout);
  static TTabelaOcorrenciasCNAB OcorrenciasRetornoComuns();
  static TTabelaMotivosCNAB Motivos();
  // The header and detail tables without a bank at hand, as the tests read
  // them; they hide the base's accessors, which answer the same tables.
  static TLayoutCNAB LayoutHeader400();
  static TLayoutCNAB LayoutDetalhe400();

 private:
  static constexpr int kTamanhoNossoNumero = 8;
  std::string DiasProtestoRemessa(TVozuTitulo* titulo);
};

}  // namespace vero::boleto
