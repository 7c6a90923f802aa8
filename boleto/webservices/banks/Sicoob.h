#pragma once
// Sicoob's boleto collection API, version 2: JSON over HTTPS, a bearer of
// the client-credentials grant in production, the configured sandbox token
// in the test environments.

#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Sicoob : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Sicoob(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Sicoob"; }

  std::string GerarRemessa() override;
  bool Enviar() override;
  void Authorization() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

  // From the service-address resource; empty hosts leave their environment
  // without an address.
  std::string HostAPI, HostSandbox, HostToken, TokenSandbox;
};

class TRetornoEnvio_Sicoob : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Sicoob"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteSicoob(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicoob(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
