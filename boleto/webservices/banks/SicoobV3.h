#pragma once
// Sicoob's boleto collection API, version 3: the nosso número in the path,
// plain JSON objects, dates without time, alterations in named groups and
// the movement list the bank prepares in three steps.

#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Sicoob_V3 : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Sicoob_V3(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Sicoob_V3"; }

  std::string GerarRemessa() override;
  bool Enviar() override;
  void Authorization() override;
  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

  // From the service-address resource; empty hosts leave their environment
  // without an address.
  std::string HostAPI, HostSandbox, HostToken, TokenSandbox;
};

class TRetornoEnvio_Sicoob_V3 : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Sicoob_V3"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteSicoobV3(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicoobV3(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
