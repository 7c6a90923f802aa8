#pragma once
// Caixa's boleto service bus (SOAP): one title a request, its maintenance
// and query services, an authentication hash in the bank's header; and the
// reader of its answers.

#include <string>

#include "boleto/webservices/BoletoWSSOAP.h"

namespace vero::boleto::ws {

class TBoletoW_Caixa : public TBoletoWSSOAP {
 public:
  using TBoletoWSSOAP::TBoletoWSSOAP;
  std::string_view ClassName() const override { return "TBoletoW_Caixa"; }

  void DefinirEnvelopeSoap() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void RootElement() override;
  void GerarHeader() override;
  void GerarDados() override;
  void DefinirNamespaces(std::string& ANamespaces) override;

  // The 61-digit text the header's hash is made of (empty for operations
  // the bank has no hash for).
  std::string TextoHashAutenticacao();
  std::string GerarHashAutenticacao();

};

class TRetornoEnvio_Caixa : public TRetornoEnvioSOAP {
 public:
  using TRetornoEnvioSOAP::TRetornoEnvioSOAP;
  std::string_view ClassName() const override { return "TRetornoEnvio_Caixa"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool RetornoEnvio(int AIndex) override;
};

// The bank's species code of a title species ("99" for any other).
std::string EspecieCaixa(const std::string& AEspecie);
// The state code of a SITUACAO text (empty when none applies).
std::string SituacaoParaCodigo(const std::string& ASituacao);

}  // namespace vero::boleto::ws
