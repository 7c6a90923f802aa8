#pragma once
// BTG Pactual (208): nosso número with its modulo-11 digit over carteira and
// number ("P" for remainder 1), the free field and the printed fields. CNAB
// 400 is refused both ways.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"

namespace vero::boleto {

class TVozuBancoBTGPactual : public TVozuBancoClass {
 public:
  explicit TVozuBancoBTGPactual(TVozuBanco* owner);

  std::string FormataDigitoNossoNumero(vero::foundation::TVozuCalcDigito& calc) override;
  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  // A missing branch or account check digit is accepted.
  void ValidaAgenciaDigito() override {}
  void ValidaContaDigito() override {}
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  // Its own CNAB 240 records are not written yet: refused rather than the base's.
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;

 private:
  int CarteiraNumero(TVozuTitulo* titulo) const;
};

}  // namespace vero::boleto
