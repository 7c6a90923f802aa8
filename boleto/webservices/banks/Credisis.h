#pragma once
// The cooperative's SOAP charging service: one title per request, the
// caller known by the token and agreement in the envelope header.

#include <string>

#include "boleto/webservices/BoletoWSSOAP.h"

namespace vero::boleto::ws {

class TBoletoW_Credisis : public TBoletoWSSOAP {
 public:
  using TBoletoWSSOAP::TBoletoWSSOAP;
  std::string_view ClassName() const override { return "TBoletoW_Credisis"; }

  void DefinirEnvelopeSoap() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void RootElement() override;
  void GerarHeader() override;
  void GerarDados() override;
  void DefinirNamespaces(std::string& ANamespaces) override;

 private:
  [[noreturn]] void Recusar() const;
};

class TRetornoEnvio_Credisis : public TRetornoEnvioSOAP {
 public:
  using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
  std::string_view ClassName() const override { return "TRetornoEnvio_Credisis"; }

  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool RetornoEnvio(int AIndex) override;
};

// The composed nosso número: "097", its check digit, agency, agreement and number.
std::string NossoNumeroCredisis(const std::string& ANossoNumero, const std::string& AAgencia,
                                const std::string& AConvenio);

}  // namespace vero::boleto::ws
