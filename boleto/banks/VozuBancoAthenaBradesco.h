#pragma once
// Athena titles on the Bradesco layout: Bradesco's constants, numbering,
// barcode, CNAB 240 and returns, with a CNAB 400 header of its own and a
// single detail record per title that leaves out the assignor's carteira,
// branch and account.

#include <string>
#include <vector>

#include "boleto/banks/VozuBancoBradesco.h"

namespace vero::boleto {

class TVozuBancoAthenaBradesco : public TVozuBancoBradesco {
 public:
  using TVozuBancoBradesco::TVozuBancoBradesco;

  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  void MontarDetalheRemessa400(TVozuTitulo* titulo, std::vector<std::string>& remessa) override;
};

}  // namespace vero::boleto
