#pragma once
// Santander's older SOAP services: a ticket service that hands out the
// ticket of a registration, and the registration service that takes it.
// The caller drives the two steps (ticket first, then the title with the
// ticket in its message lines).

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSSOAP.h"

namespace vero::boleto::ws {

class TBoletoW_Santander : public TBoletoWSSOAP {
 public:
  using TBoletoWSSOAP::TBoletoWSSOAP;
  std::string_view ClassName() const override { return "TBoletoW_Santander"; }

  void DefinirEnvelopeSoap() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void RootElement() override;
  void GerarHeader() override;
  void GerarDados() override;
  void DefinirNamespaces(std::string& ANamespaces) override;
};

class TRetornoEnvio_Santander : public TRetornoEnvioSOAP {
 public:
  using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
  std::string_view ClassName() const override { return "TRetornoEnvio_Santander"; }
  bool RetornoEnvio(int AIndex) override;
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
};

std::unique_ptr<TBoletoWSClass> CriarBoletoWSantanderSOAP(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarRetornoSantanderSOAP(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
