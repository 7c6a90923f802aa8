#pragma once
// The base of the bank clients that speak SOAP: the body data written with
// the text XML generator inside an optional root element, wrapped into an
// envelope by the bank client and posted through the component's SSL
// object; and the base of their answer readers over the text XML reader.

#include <cstdint>
#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSClass.h"
#include "documents/core/xml/DFeSSLTipos.h"

namespace vero::boleto::ws {

class TBoletoWSSOAP : public TBoletoWSClass {
 public:
  explicit TBoletoWSSOAP(TBoletoWS* ABoletoWS);
  ~TBoletoWSSOAP() override;

  std::string_view ClassName() const override { return "TBoletoWSSOAP"; }

  std::string GerarRemessa() override;
  bool Enviar() override;

  virtual void DefinirEnvelopeSoap();
  virtual void DefinirURL();
  virtual void DefinirServicoEAction();
  virtual void DefinirContentType();
  virtual void DefinirAccept();
  virtual void RootElement();
  virtual void Authorization();
  virtual void GerarHeader();
  virtual void GerarDados();
  virtual void DefinirNamespaces(std::string& ANamespaces);
  virtual void CalcularHashEnvio(std::string& AHash, const std::string& ATexto);

  std::string PrefixoEnvelope = "soapenv";
  std::string Namespaces;
  std::string Envelope;
  std::string VersaoServico;
  std::string Servico;
  std::string SoapAction;
  std::string ContentType = "text/xml; charset=utf-8";
  std::string Accept = "text/xml";
  std::string RootElementAbertura;
  std::string RootElementFechamento;
  std::string HeaderAuthorization;
  vero::documents::TSSLDgst AlgoritmoHash = vero::documents::TSSLDgst::dgstSHA256;
  vero::documents::TSSLHashOutput SaidaHash = vero::documents::TSSLHashOutput::outBase64;

  // Run by CriarClienteSOAP right after construction, where the client's
  // own DefinirNamespaces is reached (a constructor cannot reach it).
  void IniciarNamespaces() { DefinirNamespaces(Namespaces); }
};

// A SOAP client is made through this: one that does not give its namespaces
// cannot be made.
template <typename T>
std::unique_ptr<TBoletoWSClass> CriarClienteSOAP(TBoletoWS* ABoletoWS) {
  auto cliente = std::make_unique<T>(ABoletoWS);
  cliente->IniciarNamespaces();
  return cliente;
}

class TRetornoEnvioSOAP : public TRetornoEnvioClass {
 public:
  using TRetornoEnvioClass::TRetornoEnvioClass;
  std::string_view ClassName() const override { return "TRetornoEnvioSOAP"; }
  bool RetornoEnvio(int AIndex) override;
};

}  // namespace vero::boleto::ws
