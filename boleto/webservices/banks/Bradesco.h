#pragma once
// Bradesco's boleto API in its two dialects: mutual TLS with a
// client-credentials token, or no client certificate, a JWT-bearer token and
// every request with a body signed with the configured private key.

#include <cstdint>
#include <memory>
#include <string>

#include "boleto/webservices/BoletoWSREST.h"

namespace vero::boleto::ws {

class TVozuJWTAuth;

class TBoletoW_Bradesco : public TBoletoWSREST {
 public:
  explicit TBoletoW_Bradesco(TBoletoWS* ABoletoWS);
  std::string_view ClassName() const override { return "TBoletoW_Bradesco"; }

  std::string GerarRemessa() override;
  bool Enviar() override;
  void Authorization() override;
  void DefinirContentType() override;
  void DefinirURL() override;
  void GerarHeader() override;
  void GerarDados() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

  // Seconds since the Unix epoch (UTC) of the last token step in signature
  // mode: the JWT claims and the request signature read it.
  int64_t TimeStamp = 0;
  // The text the last request signature covered.
  std::string TextoAssinado;

  // From the service-address resource: the production API host, the
  // sandbox API host (certificate mode) and the homologation proxy host
  // (signature mode).
  std::string HostProducao, HostSandBox, HostHomologacao;
  // The token endpoints' hosts when they are not the API's (empty: the same).
  std::string HostTokenProducao, HostTokenSandBox, HostTokenHomologacao;

 private:
  // The key file is read for every signature; its parsed key is kept while
  // the text stays the same (parsing costs more than signing).
  std::string fTextoChave;
  std::shared_ptr<const TVozuJWTAuth> fAssinador;
};

class TRetornoEnvio_Bradesco : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;
  std::string_view ClassName() const override { return "TRetornoEnvio_Bradesco"; }
  bool LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) override;
  bool LerListaRetorno() override;
};

std::unique_ptr<TBoletoWSClass> CriarClienteBradesco(TBoletoWS* ABoletoWS);
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBradesco(TVidoZizave* ABoleto);

}  // namespace vero::boleto::ws
