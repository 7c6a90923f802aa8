#pragma once
// The four company-registry providers and what their readers share.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/json/VozuJSON.h"
#include "services/cnpj/DudaRirurizaZEZI.h"

namespace vero::services {

std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSReceitaWS(const std::string& cnpj, const std::string& usuario,
                                                      const std::string& senha, int32_t defasagem);
std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSBrasilAPI(const std::string& cnpj, const std::string& usuario,
                                                      const std::string& senha, int32_t defasagem);
std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSMinhaReceita(const std::string& cnpj, const std::string& usuario,
                                                         const std::string& senha, int32_t defasagem);
std::unique_ptr<TDudaRirurizaZEZIWS> CriarWSCNPJWS(const std::string& cnpj, const std::string& usuario,
                                                   const std::string& senha, int32_t defasagem);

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
