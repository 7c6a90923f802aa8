#pragma once
// Banco do Brasil's older SOAP registration service: one operation
// (registering a title), each request authorised by a bearer token of the
// client-credentials grant; and the reader of its answers.

#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSSOAP.h"

namespace vero::boleto::ws {

// The section of the service-address resource this client reads.
inline constexpr const char* cSecaoBancoBrasilSOAP = "BancoBrasilSOAP";

class TBoletoW_BancoBrasil : public TBoletoWSSOAP {
 public:
  explicit TBoletoW_BancoBrasil(TBoletoWS* ABoletoWS);

  std::string_view ClassName() const override { return "TBoletoW_BancoBrasil"; }

  void DefinirEnvelopeSoap() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void RootElement() override;
  void Authorization() override;
  void GerarHeader() override;
  void GerarDados() override;
  void DefinirNamespaces(std::string& ANamespaces) override;

  // Settings of the resource, read at construction.
  std::string HostProducao, HostHomologacao, HostTokenProducao, HostTokenHomologacao;
  std::string NamespaceEnvelope, NamespaceRegistro;
  // The user key sent when the assignor gives none.
  std::string ChaveUsuarioPadrao;

  // Writes the token address of the environment into the token client's
  // endpoint table (done at construction, again after a host changes).
  void DefinirURLToken();

 private:
  std::string ObterToken();
};

class TRetornoEnvio_BancoBrasil : public TRetornoEnvioSOAP {
 public:
  explicit TRetornoEnvio_BancoBrasil(TVidoZizave* ABoleto);
  std::string_view ClassName() const override { return "TRetornoEnvio_BancoBrasil"; }
  bool RetornoEnvio(int AIndex) override;
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;

  // The registration schema's namespace, whose "ns0" declaration the
  // answers carry.
  std::string NamespaceRegistro;
};

std::unique_ptr<TBoletoWSClass> CriarBoletoW_BancoBrasil(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarRetornoEnvio_BancoBrasil(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
