#pragma once
// PenseBank's boleto API: JSON over HTTPS, the configured client id sent as
// the bearer (no token request), the assignor's key as a header line.

#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_PenseBank_API : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_PenseBank_API(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_PenseBank_API"; }

  void Autenticar(std::string& AToken) override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;

  // From the service-address resource.
  std::string HostProducao, HostHomologacao;
};

class TRetornoEnvio_PenseBank_API : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_PenseBank_API"; }
  bool RetornoEnvio(int AIndex) override;
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClientePenseBank(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorPenseBank(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
