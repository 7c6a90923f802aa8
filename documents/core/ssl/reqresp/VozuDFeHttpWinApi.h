#pragma once
// The facade's HTTP back-end for the WinHTTP and WinINet choices: it copies
// the facade's settings into its request/response client and runs it.

#include <memory>
#include <string>
#include <string_view>

#include "documents/core/ssl/DFeSSLHttpClass.h"
#include "documents/core/ssl/reqresp/VozuWinReqResp.h"
#include "documents/core/xml/DFeSSLTipos.h"

namespace vero::documents {

class TDFeHttpWinHttp : public TDFeSSLHttpClass {
 public:
  // ALib chooses the client: httpWinINet, else WinHTTP.
  TDFeHttpWinHttp(TDFeSSL& AOwner, TSSLHttpLib ALib);
  ~TDFeHttpWinHttp() override;

  std::string_view ClassName() const override { return "TDFeHttpWinHttp"; }
  std::unique_ptr<TDFeSSLHttpClass> NovaInstancia(TDFeSSL& AOwner) const override;

  void ConfigurarHTTP() override;
  std::string ObterUltimoErro() override;
  void Executar() override;
  void Abortar() override;

  TVozuWinReqResp& WinHttpReqResp() { return *fWinHttpReqResp; }

 private:
  TSSLHttpLib fLib;
  std::unique_ptr<TVozuWinReqResp> fWinHttpReqResp;
};

}  // namespace vero::documents
