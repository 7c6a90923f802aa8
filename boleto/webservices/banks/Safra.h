#pragma once
// Safra's charging gateway: JSON over HTTPS with a bearer of the password
// grant and a fixed correlation header; registration and list queries.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Safra : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_Safra(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Safra"; }

  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

 private:
  std::string Consulta();
  void GerarInclusao();
};

class TRetornoEnvio_Safra : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Safra"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteSafra(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSafra(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
