#pragma once
// The two HTTP stacks of the request/response client (the WinHTTP and the
// WinINet flavours) over the foundation's libcurl client, whose TLS layer
// loads the client certificate with OpenSSL. A session is one client
// object; the connection and request are the settings made for it. The
// transport's failures come out as the stack's error numbers, so callers
// see the codes and texts they know.

#include <atomic>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>

#include "documents/core/ssl/reqresp/VozuWinReqResp.h"

namespace vero::foundation {
class THTTPSend;
}

namespace vero::documents {

class TVozuCurlReqResp : public TVozuWinReqResp {
 public:
  ~TVozuCurlReqResp() override;

  int32_t GetHTTPResultCode() override;
  bool IsOpen() override;
  bool InternalOpenSession() override;
  bool InternalOpenConnection() override;
  bool InternalOpenRequest() override;
  bool SetHeaderReq() override;
  bool SendData(const std::string& AData) override;
  bool ReceiveResponse() override;
  int ReadData(char* ABuffer, int ASize) override;
  bool SetConnectionTimeOut() override;
  bool SetConnectionSSL() override;
  bool SetConnectionCertificate() override;
  bool SetConnectionSecurityFlags() override;
  bool SetProxyUser() override;
  bool CloseConnection() override;
  void Execute(std::ostream& AResp) override;
  // From another thread: the running request stops at its next transfer
  // step and fails with "Conexão foi abortada".
  void Abortar() override;

  // The secure-protocol flags asked of the session (WinHTTP numbering).
  uint32_t SecureProtocols() const { return fProtocolos; }
  // The stack's number for a failure of the libcurl client.
  static uint32_t ErroDaPlataforma(int AErroCliente);

 protected:
  // AWinHttp: the WinHTTP flavour (secure protocols applied, "localhost"
  // bypassing a named proxy); else the WinINet one.
  TVozuCurlReqResp(std::string_view AUserAgent, bool AWinHttp);

 private:
  std::string_view fUserAgent;
  bool fWinHttp;
  std::unique_ptr<vero::foundation::THTTPSend> fSessao;
  bool fConexao = false, fRequisicao = false;
  // A failure after the request went out belongs to the answer.
  bool fEnviou = false;
  uint32_t fFalhaResposta = 0;
  uint32_t fProtocolos = 0;
  bool fSemTLS = false;  // the protocols asked hold no TLS version
  std::istringstream fCorpo;
  std::mutex fTrava;
  bool fExecutando = false;
  std::atomic<bool> fAbortado{false};
};

class TVozuWinHTTPReqResp : public TVozuCurlReqResp {
 public:
  TVozuWinHTTPReqResp() : TVozuCurlReqResp("WinHTTP Vozu/1.0", true) {}
};

// Leaves SSLType alone; a named proxy serves every host.
class TVozuWinINetReqResp : public TVozuCurlReqResp {
 public:
  TVozuWinINetReqResp() : TVozuCurlReqResp("WinINet Vozu/1.0", false) {}
};

}  // namespace vero::documents
