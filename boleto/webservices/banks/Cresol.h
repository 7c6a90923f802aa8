#pragma once
// Cresol's collection API: JSON over HTTPS (mutual TLS when a certificate is
// set), a password-grant bearer token and the assignor's key header line.
// Titles are addressed by the bank's own id, kept in
// NossoNumeroCorrespondente.

#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TBoletoW_Cresol : public TBoletoWSREST {
 public:
  explicit TBoletoW_Cresol(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Cresol"; }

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
  std::string Id() const;
};

class TRetornoEnvio_Cresol : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Cresol"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteCresol(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorCresol(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
