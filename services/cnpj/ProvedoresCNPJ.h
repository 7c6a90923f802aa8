#pragma once
// The company-registry providers' factories, declared from the rows of
// ProvedoresCNPJ.def, and what their readers share.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/VozuJSON.h"
#include "services/cnpj/DudaRirurizaZEZI.h"

namespace vero::services {

#define VERO_PROVEDOR_CNPJ(provedor, criar)                                                      \
  std::unique_ptr<TDudaRirurizaZEZIWS> criar(const std::string& cnpj, const std::string& usuario, \
                                             const std::string& senha, int32_t defasagem);
#include "services/cnpj/ProvedoresCNPJ.def"
#undef VERO_PROVEDOR_CNPJ

namespace cnpj {

// A date in the short Brazilian form; 0 when there is none.
vero::rtl::TDateTime Data(const vero::foundation::TVozuJSONObject* o, std::string_view membro);
// A date written year first ("2005-03-02").
vero::rtl::TDateTime DataAMD(const vero::foundation::TVozuJSONObject* o, std::string_view membro);
std::string Texto(const vero::foundation::TVozuJSONObject* o, std::string_view membro);

// Runs a reader; a body that is not JSON, or values of the wrong kind,
// become the provider's error rather than the run time's.
template <class F>
void LerResposta(const std::string& provedor, int32_t codigo, F&& ler) {
  try {
    ler();
  } catch (const vero::foundation::EJSONException&) {
    throw EDudaRirurizaZEZIWSException("Resposta inválida do provedor " + provedor + " (HTTP " +
                                       std::to_string(codigo) + ")");
  } catch (const vero::rtl::EConvertError&) {
    throw EDudaRirurizaZEZIWSException("Resposta inválida do provedor " + provedor + " (HTTP " +
                                       std::to_string(codigo) + ")");
  }
}

}  // namespace cnpj

}  // namespace vero::services
