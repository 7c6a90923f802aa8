#pragma once
// Banco Fibra (224): a modulo-10 nosso-número digit over branch, carteira
// code and number for the free field and the printed number, its own CNAB
// 400 header and title records (detail, message, invoices, guarantor) and
// its CNAB 400 return. Its CNAB 240 remittance is refused; a CNAB 240
// return goes through the base reader.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoFibra : public TVozuBancoClass {
 public:
  explicit TVozuBancoFibra(TVozuBanco* owner);

  std::string DefineLocalPagamento() override;
  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  std::string ComporRegistroMensagem400(TVozuTitulo* titulo, int registrosGravados) override;
  std::string CodigoEspecieDoc(TVozuTitulo* titulo) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  void ValidaAgenciaDigito() override;
  void ValidaContaDigito() override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;

  // The modulo-10 digit the free field, the printed number and the
  // remittance carry (the inherited DigitoNossoNumero is modulo 11).
  std::string CalcularDigitoNossoNumero(TVozuTitulo* titulo);
};

}  // namespace vero::boleto
