#pragma once
// Sicoob's boleto collection API, version 2: JSON over HTTPS, a bearer of
// the client-credentials grant in production, the configured sandbox token
// in the test environments.

#include <string>

#include "boleto/webservices/banks/SicoobComum.h"

namespace vero::boleto::ws {

class TBoletoW_Sicoob : public TBoletoW_SicoobBase {
 public:
  explicit TBoletoW_Sicoob(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Sicoob"; }

  void DefinirURL() override;
  void GerarDados() override;
};

class TRetornoEnvio_Sicoob : public TRetornoEnvio_SicoobBase {
 public:
  using TRetornoEnvio_SicoobBase::TRetornoEnvio_SicoobBase;
  std::string_view ClassName() const override { return "TRetornoEnvio_Sicoob"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteSicoob(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicoob(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
