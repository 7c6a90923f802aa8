#pragma once
// C6's bank-slip API: JSON over HTTPS with a client-credentials bearer;
// a registered slip is addressed by the bank's own id, which the title
// keeps in NossoNumeroCorrespondente.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_C6 : public TBoletoWSRESTJSON {
 public:
  explicit TBoletoW_C6(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_C6"; }

  std::string GerarRemessa() override;
  bool Enviar() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

 private:
  void ValidarInclusao();
};

class TRetornoEnvio_C6 : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_C6"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteC6(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorC6(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
