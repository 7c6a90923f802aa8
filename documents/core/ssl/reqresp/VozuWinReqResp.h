#pragma once
// The request/response client of the document components' HTTP stacks: it
// holds one request (URL, method, headers, body, proxy, time-out, secure
// protocol, client certificate), runs it as a fixed sequence of steps that
// a stack provides, follows redirections, builds the request headers and
// turns the stack's error numbers into texts.

#include <cstdint>
#include <ostream>
#include <string>

#include "documents/core/xml/DFeSSLTipos.h"
#include "foundation/base/HttpHeader.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents {

class EVozuWinReqResp : public vero::rtl::Exception {
 public:
  explicit EVozuWinReqResp(const std::string& AMsg);
};

// The stack's error numbers the callers look at.
inline constexpr uint32_t cErroTimeOut = 12002;
inline constexpr uint32_t cErroNomeNaoResolvido = 12007;
inline constexpr uint32_t cErroConexaoFalhou = 12029;
inline constexpr uint32_t cErroConexaoRedefinida = 12030;
inline constexpr uint32_t cErroConexaoReiniciada = 12031;
inline constexpr uint32_t cErroRaizNaoConfiavel = 12045;
inline constexpr uint32_t cErroRevogacaoOffline = 12057;
inline constexpr uint32_t cErroCanalSeguro = 12157;
inline constexpr uint32_t cErroCertificadoServidor = 12175;
inline constexpr uint32_t cErroSemChavePrivada = 12185;
inline constexpr uint32_t cErroChavePrivada = 12186;

class TVozuWinReqResp {
 public:
  TVozuWinReqResp();
  virtual ~TVozuWinReqResp();
  TVozuWinReqResp(const TVozuWinReqResp&) = delete;
  TVozuWinReqResp& operator=(const TVozuWinReqResp&) = delete;

  // ---- the steps; each is true on success ----
  virtual int32_t GetHTTPResultCode() = 0;
  virtual bool IsOpen();
  virtual void ResetConnection();
  virtual bool InternalOpenSession() = 0;
  virtual bool InternalOpenConnection() = 0;
  virtual bool InternalOpenRequest() = 0;
  virtual bool SetHeaderReq() = 0;
  virtual bool SendData(const std::string& AData) = 0;
  virtual bool ReceiveResponse() = 0;
  // Bytes read into the buffer, 0 at the end, -1 on error.
  virtual int ReadData(char* ABuffer, int ASize) = 0;
  virtual bool SetConnectionTimeOut() = 0;
  virtual bool SetConnectionSSL() = 0;
  virtual bool SetConnectionCertificate() = 0;
  virtual bool SetConnectionSecurityFlags() = 0;
  virtual bool SetProxyUser() = 0;
  virtual bool CloseConnection() = 0;
  // "Erro: <code> - <text>"; empty for 0.
  virtual std::string GetWinInetError(uint32_t AErrorCode);
  // Runs the request, writing the answer bodies into AResp.
  virtual void Execute(std::ostream& AResp);
  virtual void Abortar();

  void Clear();

  // ---- the request ----
  const std::string& URL() const { return fURL; }
  void SetURL(const std::string& AValue);
  const std::string& Method() const { return fMethod; }
  void SetMethod(const std::string& AValue);
  std::string SoapAction, MimeType, Charset;
  std::string Data;
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  TSSLType SSLType = TSSLType::LT_all;
  // Milliseconds; 0 leaves the stack's own time-outs.
  int32_t TimeOut = 10000;
  // The client certificate as PKCS#12 bytes with its password; empty:
  // none. This stack's certificate context.
  std::string CertificadoPFX, SenhaPFX;
  // Trusted authorities (PEM bundle) in place of the system's; empty: the
  // system's store.
  std::string ArquivoAutoridades;

  vero::foundation::THttpHeader HeaderReq;
  vero::foundation::THttpHeader HeaderResp;
  uint32_t InternalErrorCode = 0;
  int32_t HTTPResultCode = 0;

  // ---- the URL's parts ----
  const std::string& Protocol() const { return fProtocol; }
  const std::string& Host() const { return fHost; }
  const std::string& Port() const { return fPort; }
  const std::string& Resource() const { return fResource; }
  bool Secure() const;
  uint16_t PortNumber() const;
  int RedirectCount() const { return fRedirectCount; }

  std::string GetProxyHostAndPort() const;
  // The request headers handed to the stack (lines ended by CR LF).
  std::string CalculateHeaderReq();

 protected:
  // Raises "Conexão foi abortada" when no session is held.
  void VerificarAberto();
  // ProxyHost empty: the user's proxy settings.
  void CheckProxyParams();
  // The user's proxy: the usual proxy environment variables.
  virtual void FindIEProxy();

  // The stack's last error (what the steps leave behind).
  uint32_t fUltimoErro = 0;

 private:
  void Passo(bool AOk, const char* AMsg);
  void Enviar();
  void Receber(std::ostream& AResp);
  bool Redirecionar();
  void AdjustForRedirection();

  std::string fURL, fMethod = "GET";
  std::string fProtocol, fHost, fPort, fResource;
  int fRedirectCount = 0;
};

}  // namespace vero::documents
