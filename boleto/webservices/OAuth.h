#pragma once
// The bearer token of a bank REST client: obtained (Basic credentials or a
// signed JWT assertion), cached until it expires, offered to the
// application through the component's events before any request.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::foundation {
class THTTPSend;
}
namespace vero::boleto {
class TVidoZizave;
}

namespace vero::boleto::ws {

class TRelogioWS;
class TVidoZizaveWebServiceURL;

class TOAuth {
 public:
  TOAuth(vero::foundation::THTTPSend* AHTTPSend, TVidoZizave* ABoleto);
  virtual ~TOAuth();
  TOAuth(const TOAuth&) = delete;
  TOAuth& operator=(const TOAuth&) = delete;

  virtual std::string_view ClassName() const { return "TOAuth"; }

  TVidoZizaveWebServiceURL& WebServiceURL() { return *fWebServiceURL; }
  // "application/x-www-form-urlencoded" while empty.
  std::string ContentType() const;
  void SetContentType(const std::string& AValue);
  // "client_credentials" while empty.
  std::string GrantType() const;
  void SetGrantType(const std::string& AValue);
  // EVidoZizaveWSOAuthException when empty; percent-decoded, and encoded
  // again unless the parameters travel in the body.
  std::string Scope() const;
  void SetScope(const std::string& AValue) { fScope = AValue; }
  TTipoAmbienteWS Ambiente;
  // EVidoZizaveWSOAuthException when empty.
  std::string ClientID() const;
  void SetClientID(const std::string& AValue) { fClientID = AValue; }
  // Empty when not required; EVidoZizaveWSOAuthException when required and empty.
  std::string ClientSecret() const;
  void SetClientSecret(const std::string& AValue) { fClientSecret = AValue; }
  std::string Token;
  vero::rtl::TDateTime Validade = 0;
  std::string ErroComunicacao;
  bool ParamsNoCorpo = false;
  vero::foundation::THTTPSend* HTTPSend() const { return fHTTPSend; }
  std::string ParamsOAuth;
  // 1: Basic Authorization header; 2: JWT assertion.
  uint8_t TipoAutenticacao = 1;
  std::vector<std::pair<std::string, std::string>> ParametrosHeader;
  TVidoZizave* Boleto() const { return fBoleto; }
  std::string ArquivoLog;
  bool ExigirClientSecret = true;
  bool ForcarNovoToken = false;
  // The clock of the expiry; the computer's unless a test gives its own.
  const TRelogioWS* Relogio;

  void AdicionarHeaderParam(const std::string& ANome, const std::string& AValor);
  void LimparHeaderParams() { ParametrosHeader.clear(); }

  bool GerarToken();
  bool TokenValido() const;

  void DoLog(const std::string& AMensagem, TNivelLog ANivel) const;
  void GravarLog(const std::string& ATexto) const;

 protected:
  virtual bool RequisitarToken(const std::string& ABasic);
  virtual void LerRetornoToken(const std::string& ARetorno);
  void DefinirCertificados();

 private:
  vero::foundation::THTTPSend* fHTTPSend;
  TVidoZizave* fBoleto;
  std::unique_ptr<TVidoZizaveWebServiceURL> fWebServiceURL;
  std::string fContentType, fGrantType, fScope, fClientID, fClientSecret;
};

}  // namespace vero::boleto::ws
