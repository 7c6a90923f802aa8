#pragma once
// Banrisul's charging API, version 1: JSON over HTTPS with a
// client-credentials bearer token; the assignor is named by its agreement
// in a header of every request. Boletos are addressed by the bank's
// formatted nosso número, digits only.

#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Banrisul : public TBoletoWSREST {
 public:
  explicit TBoletoW_Banrisul(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Banrisul"; }

  void Authorization() override;
  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

 private:
  std::string NossoNumero() const;
  std::string Consulta() const;
};

class TRetornoEnvio_Banrisul : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Banrisul"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteBanrisul(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBanrisul(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
