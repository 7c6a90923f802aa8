#pragma once
// Cora (403): titles are registered through the bank's web API, so this
// layout composes only the barcode and the printed fields and refuses every
// CNAB remittance and return.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto {

class EVidoZizaveCoraException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

class TVozuBancoCora : public TVozuBancoClass {
 public:
  explicit TVozuBancoCora(TVozuBanco* owner);

  std::string ComporCodigoBarras(TVozuTitulo* titulo) override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
};

}  // namespace vero::boleto
