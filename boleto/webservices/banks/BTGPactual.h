#pragma once
// The bank's boleto API: JSON with a bearer token; the token is asked with
// the client id alone (authorization-code grant text, Basic header).

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_BTGPactual : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_BTGPactual(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_BTGPactual"; }

  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

 private:
  std::string Consulta() const;
};

class TRetornoEnvio_BTGPactual : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_BTGPactual"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteBTGPactual(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBTGPactual(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
