#pragma once
// The HTTP back-end over the foundation's HTTP client (libcurl with
// OpenSSL): one request at a time, presenting the crypto back-end's
// certificate as the TLS client certificate.

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "documents/core/ssl/DFeSSLHttpClass.h"
#include "foundation/http/HTTPSend.h"

namespace vero::documents {

class TDFeHttpOpenSSL : public TDFeSSLHttpClass {
 public:
  explicit TDFeHttpOpenSSL(TDFeSSL& AOwner);
  ~TDFeHttpOpenSSL() override;

  std::string_view ClassName() const override { return "TDFeHttpOpenSSL"; }
  std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& AOwner) const override;

  void ConfigurarHTTP() override;
  std::string ObterUltimoErro() override;
  void Executar() override;
  // The running request stops at its next transfer step.
  void Abortar() override;

  vero::foundation::THTTPSend& HTTPSend() { return fHTTPSend; }

 private:
  void VerificarSSLType();

  vero::foundation::THTTPSend fHTTPSend;
  std::string fUltimoErro;
  std::atomic<bool> fAbortado{false};
};

}  // namespace vero::documents
