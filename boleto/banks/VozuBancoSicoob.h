#pragma once
// Sicoob (756) in its own numbering: the nosso número by carteira and file
// version, its weighted digit, the free field of carteiras 1, 3 and 9, both
// CNAB writers (one lot of segments P, Q, R and S per title in 240), both
// return readers and the occurrence and reason tables.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "boleto/core/VozuRegistroCNAB.h"

namespace vero::boleto {

class TVozuBancoSicoob : public TVozuBancoClass {
 public:
  explicit TVozuBancoSicoob(TVozuBanco* owner);

  // The file versions that change the nosso número: 810 has up to eight
  // digits and no check digit; -81 takes the digit over its first six.
  static constexpr int kVersaoSemDigito = 810;
  static constexpr int kVersaoSeisDigitos = -81;

  // Segments written in the CNAB 240 lot since its header, and the amount
  // of the titles of the CNAB 240 remittance.
  int64_t ContadorRegistrosLote = 0;
  Currency ValorTotalTitulos;

  std::string DigitoNossoNumero(TVozuTitulo* titulo) override;
  int CalculaTamanhoNossoNumero(const std::string& carteira, const std::string& nossoNumero,
                                const std::string& convenio) override;
  std::string DescricaoTipoOcorrencia(TVozuTipoOcorrencia tipo) override;
  std::string DescricaoMotivoRejeicao(TVozuTipoOcorrencia tipo, int motivo) override;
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

 private:
  // The nosso número of a return line assigned under the version the file
  // implies, the bank's version put back afterwards (after a refused
  // number too, when asked).
  void AtribuirNossoNumeroRetorno(TVozuTitulo* titulo, const std::string& completo, const std::string& curto,
                                  bool voltaNaFalha);
};

}  // namespace vero::boleto
