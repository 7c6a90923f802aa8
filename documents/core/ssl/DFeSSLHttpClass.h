#pragma once
// Base of the facade's HTTP back-ends: the request and answer of one
// exchange and the common sending routine. A back-end performs the request
// in Executar; the base only prepares it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/base/HttpHeader.h"

namespace vero::documents {

class TDFeSSL;

class TDFeSSLHttpClass {
 public:
  explicit TDFeSSLHttpClass(TDFeSSL& AOwner);
  virtual ~TDFeSSLHttpClass();
  TDFeSSLHttpClass(const TDFeSSLHttpClass&) = delete;
  TDFeSSLHttpClass& operator=(const TDFeSSLHttpClass&) = delete;

  virtual std::string_view ClassName() const { return "TDFeSSLHttpClass"; }
  // A new back-end of the same class for AOwner (the send thread's own).
  virtual std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& AOwner) const;

  // Prepares the next request: empties DataResp and zeroes both codes.
  virtual void ConfigurarHTTP();
  // Text of the last transport error.
  virtual std::string ObterUltimoErro();
  // Performs the request held in the fields; only ConfigurarHTTP here.
  // Back-ends read the owner's settings in ConfigurarHTTP and nowhere after
  // it, so a request left to a send thread needs the owner no longer.
  virtual void Executar();
  // Stops a running request; called from another thread. Nothing here.
  virtual void Abortar();

  // Empties streams, headers, codes, URL, Method, SoapAction and MimeType.
  void Clear();
  // Stores both, then Executar.
  void HTTPMethod(const std::string& AMethod, const std::string& AURL);
  // POST of the body (GET without one); the answer body. A SOAP 1.2 media
  // type gets the action as its "action" parameter besides the header.
  std::string Enviar(const std::string& AConteudoXML, const std::string& AURL, const std::string& ASoapAction,
                     const std::string& AMimeType, const std::string& AAuthorizationHeader = "",
                     bool AValidarStatusCode = true);

  std::string DataReq;
  std::string DataResp;
  vero::foundation::THttpHeader HeaderReq;
  vero::foundation::THttpHeader HeaderResp;
  std::string URL, Method, MimeType, SoapAction;
  int32_t HTTPResultCode = 0;
  int32_t InternalErrorCode = 0;

  // Called once the request has been prepared from the owner's settings.
  std::function<void()> AoConfigurar;

 protected:
  TDFeSSL& FpDFeSSL;
};

}  // namespace vero::documents
