#pragma once
// Asaas (461): only what printing and the barcode need; the bank takes no
// CNAB files, so every remittance and return entry point refuses.

#include <string>
#include <vector>

#include "boleto/core/VozuBancoClass.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto {

class EVidoZizaveAsaasException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

class TVozuBancoAsaas : public TVozuBancoClass {
 public:
  explicit TVozuBancoAsaas(TVozuBanco* owner);

  std::string ComporCampoLivre(TVozuTitulo* titulo) override;
  void ValidaAgenciaDigito() override;
  std::string FormataNossoNumero(TVozuTitulo* titulo) override;
  std::string FormataCodigoCedente(TVozuTitulo* titulo) override;
  void MontarHeaderRemessa400(int numeroRemessa, std::vector<std::string>& remessa) override;
  std::string MontarHeaderRemessa240(int numeroRemessa) override;
  void ProcessarRetorno400(const std::vector<std::string>& retorno) override;
  void ProcessarRetorno240(const std::vector<std::string>& retorno) override;
};

}  // namespace vero::boleto
