#pragma once
// Sicredi's e-commerce boleto API: a transaction key asked for with the
// assignor's access code before every request, flat JSON bodies and one
// instruction resource for changes; and the reader of its answers.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::documents {
class TDFeSSL;
}

namespace vero::boleto::ws {

class TBoletoW_Sicredi_APIECOMM : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Sicredi_APIECOMM(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Sicredi_APIECOMM"; }

  // The transaction key passes out as the token; it has no expiry.
  bool ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade, bool AForcar) override;

  void Authorization() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;

 private:
  std::string NossoNumeroDigitos() const;
  // Through which the authentication request goes; not owned.
  vero::documents::TDFeSSL* fSSL = nullptr;
};

class TRetornoEnvio_Sicredi_APIECOMM : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Sicredi_APIECOMM"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

inline std::unique_ptr<TBoletoWSClass> CriarSicredi_APIECOMM(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Sicredi_APIECOMM>(ABoletoWS);
}
inline std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicredi_APIECOMM(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Sicredi_APIECOMM>(ABoleto);
}

}  // namespace vero::boleto::ws
