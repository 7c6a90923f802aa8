#pragma once
// Cora's invoice API: JSON over mutual TLS with a client-credentials bearer
// token asked with the client id alone. Inclusions carry a fresh
// Idempotency-Key so a repeated send cannot register the invoice twice.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Cora : public TBoletoWSREST {
 public:
  explicit TBoletoW_Cora(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Cora"; }

  std::string GerarRemessa() override;
  bool Enviar() override;
  void Authorization() override;
  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

 private:
  std::string Consulta() const;
  void GerarInvoice();
};

class TRetornoEnvio_Cora : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Cora"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

// A random (version 4) UUID in its 8-4-4-4-12 upper-case form.
std::string NovoUUID();

std::unique_ptr<TBoletoWSClass> CriarClienteCora(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorCora(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
