#pragma once
// Cresol as a bank of its own (133-3): the SC/RS layout under its own
// number, the nosso número printed without carteira, and the CNAB 240
// remittance and return.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoCresolSCRS.h"

namespace vero::boleto {

class TVozuBancoCresol : public TVozuBancoCresolSCRS {
 public:
  explicit TVozuBancoCresol(TVozuBanco* owner);

  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string CodigoMulta(TVozuTitulo* titulo) override;
  int DefinePosicaoNossoNumeroRetorno() override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  std::string MontarDetalheRemessa240(TVozuTitulo* titulo) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;

  static TLayoutCNAB LayoutSegmentoP();
  static TLayoutCNAB LayoutSegmentoQ();
  static TLayoutCNAB LayoutSegmentoR();
};

}  // namespace vero::boleto
