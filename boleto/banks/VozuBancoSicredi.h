#pragma once
// Sicredi (748): the nosso número with year and generation byte, the free
// field with its own digit, the CNAB 400 records (main record in two
// carteira variants, messages, information lines, guarantor, second
// discount, PIX), the CNAB 240 segments P, Q, R and Y-04, both return
// readers, the occurrence and reason tables and the remittance file name.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoSicredi : public TVozuBancoClass {
 public:
  explicit TVozuBancoSicredi(TVozuBanco* owner);

  // Segments written per title by the last CNAB 240 detail: 3, or 4 with Y-04.
  int SegmentosPorTitulo = 3;

  std::string DefineLocalPagamento() override;
  std::string DataDesconto(TVozuTitulo* titulo, const std::string& formato) override;
  std::string LerNossoNumeroRetorno(const std::string& linha) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  std::string CodigoTipoDesconto(TVozuTipoDesconto tipo) override;
  std::string DescricaoMotivoRejeicaoTexto(TVozuTipoOcorrencia tipo, const std::string& motivo) override;
  std::string DescricaoTipoAlteracao(uint8_t tipo) override;
  std::string CodigoTipoAlteracao(uint8_t tipo) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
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
  std::string NomeArquivoRemessa() override;

  // The posto (sub-branch) from the assignor's branch digit; "00" when it has letters.
  std::string PostoCedente();
  // A fixed fine amount as a percentage of the document amount.
  static double PercentualMultaRemessa(TVozuTitulo* titulo);
  // The CNAB 400 interest letter, also stored into the title's CodigoMora.
  static std::string DefineCodigoMora(TVozuTitulo* titulo);
  static double ValorJurosDia(TVozuTitulo* titulo);

 private:
  bool Layout240() const;
  std::string DigitosNossoNumero(TVozuTitulo* titulo);
};

}  // namespace vero::boleto
