#pragma once
// Sicoob's boleto collection API, version 3: the nosso número in the path,
// plain JSON objects, dates without time, alterations in named groups and
// the movement list the bank prepares in three steps.

#include <string>

#include "boleto/webservices/banks/SicoobComum.h"

namespace vero::boleto::ws {

class TBoletoW_Sicoob_V3 : public TBoletoW_SicoobBase {
 public:
  explicit TBoletoW_Sicoob_V3(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Sicoob_V3"; }

  bool Enviar() override;
  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarDados() override;
};

class TRetornoEnvio_Sicoob_V3 : public TRetornoEnvio_SicoobBase {
 public:
  using TRetornoEnvio_SicoobBase::TRetornoEnvio_SicoobBase;
  std::string_view ClassName() const override { return "TRetornoEnvio_Sicoob_V3"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteSicoobV3(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicoobV3(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
