#pragma once
// Sicredi's partner boleto API: JSON over HTTPS with a password-grant
// bearer token, the assignor's API key and its cooperative and branch as
// headers; and the reader of its answers.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Sicredi_APIV2 : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Sicredi_APIV2(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Sicredi_APIV2"; }

  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

 private:
  std::string NossoNumeroDigitos() const;
  std::string SufixoAlteracao() const;
  std::string RequisicaoAltera() const;
};

class TRetornoEnvio_Sicredi_APIV2 : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Sicredi_APIV2"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

inline std::unique_ptr<TBoletoWSClass> CriarSicredi_APIV2(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Sicredi_APIV2>(ABoletoWS);
}
inline std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicredi_APIV2(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Sicredi_APIV2>(ABoleto);
}

}  // namespace vero::boleto::ws
