#pragma once
// Base component of the library's plain HTTP and REST clients: builds the
// request URL from a base address, path segments and query parameters,
// hands client certificates to the TLS layer, follows redirections, decodes
// packed answers, writes a levelled trace and turns every answer outside
// 200..299 into EVozuHTTPError.

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "foundation/base/VozuComponent.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/http/VozuHTTPURL.h"
#include "foundation/runtime/StringList.h"

namespace vero::foundation {

// May replace the final URL just before it is sent.
using TVozuOnAntesAbrirHTTP = std::function<void(std::string& AURL)>;

class EVozuHTTPError : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// Bytes of a request or answer body a trace line quotes at most: a trace
// is read by a person, and an answer may be as large as the answers' bound.
inline constexpr size_t kTamanhoTrechoLog = 4096;

class TVozuHTTP : public TVozuComponent {
 public:
  explicit TVozuHTTP(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuHTTP() override;

  // ---- published ----
  std::string ProxyHost() const { return fHTTPSend->ProxyHost(); }
  void SetProxyHost(const std::string& AValue) { fHTTPSend->SetProxyHost(AValue); }
  std::string ProxyPort() const { return fHTTPSend->ProxyPort(); }
  void SetProxyPort(const std::string& AValue) { fHTTPSend->SetProxyPort(AValue); }
  std::string ProxyUser() const { return fHTTPSend->ProxyUser(); }
  void SetProxyUser(const std::string& AValue) { fHTTPSend->SetProxyUser(AValue); }
  std::string ProxyPass() const { return fHTTPSend->ProxyPass(); }
  void SetProxyPass(const std::string& AValue) { fHTTPSend->SetProxyPass(AValue); }
  bool RespIsUTF8() { return GetRespIsUTF8(); }
  // Milliseconds; 0 or less leaves the HTTP object's own time-out alone.
  int32_t TimeOut() const { return fTimeOut; }
  void SetTimeOut(int32_t AValue) { fTimeOut = AValue; }
  const THttpContentsEncodingCompress& ContentsEncodingCompress() const { return fContentsEncodingCompress; }
  void SetContentsEncodingCompress(const THttpContentsEncodingCompress& AValue) { fContentsEncodingCompress = AValue; }
  // Each content setting and its file setting exclude each other.
  const std::string& ArquivoCertificado() const { return fArquivoCertificado; }
  void SetArquivoCertificado(const std::string& AValue);
  const std::string& ArquivoChavePrivada() const { return fArquivoChavePrivada; }
  void SetArquivoChavePrivada(const std::string& AValue);
  const std::string& ArquivoPFX() const { return fArquivoPFX; }
  void SetArquivoPFX(const std::string& AValue);
  const std::string& Certificado() const { return fCertificado; }
  void SetCertificado(const std::string& AValue);
  const std::string& ChavePrivada() const { return fChavePrivada; }
  void SetChavePrivada(const std::string& AValue);
  const std::string& PFX() const { return fPFX; }
  void SetPFX(const std::string& AValue);
  // Kept enciphered in memory.
  std::string SenhaPFX() const { return GetSenhaPFX(); }
  void SetSenhaPFX(const std::string& AValue);
  const std::string& ArqLOG() const { return fArqLOG; }
  void SetArqLOG(const std::string& AValue) { fArqLOG = AValue; }
  // Levels 0 to 4: a message of level L is written when NivelLog >= L.
  uint8_t NivelLog() const { return fNivelLog; }
  void SetNivelLog(uint8_t AValue) { fNivelLog = AValue; }
  TVozuGravarLog OnQuandoGravarLog;
  TVozuOnAntesAbrirHTTP OnAntesAbrirHTTP;

  // ---- public to descendants ----
  THTTPSend& HTTPSend() { return *fHTTPSend; }
  const std::string& RespHTTP() const { return fRespHTTP; }
  int32_t HTTPResultCode() const { return fHTTPResultCode; }
  vero::rtl::TStringList& URLPathParams() { return *fURLPathParams; }
  TVozuHTTPQueryParams& URLQueryParams() { return *fURLQueryParams; }

  virtual bool TemPFX(const std::string& AMethod, const std::string& AURL);
  virtual bool TemCertificado(const std::string& AMethod, const std::string& AURL);
  virtual bool TemChavePrivada(const std::string& AMethod, const std::string& AURL);
  virtual bool GetRespIsUTF8();
  virtual void HTTPGet(const std::string& AURL);
  // The caller has prepared body, MIME type and headers.
  virtual void HTTPPost(const std::string& AURL);
  virtual void HTTPPost(const std::string& AURL, const std::string& ABody);
  virtual void HTTPMethod(const std::string& AMethod, const std::string& AURL);

  void LimparHTTP();
  // The rest of the first answer header line that begins with aHeader
  // (case-sensitive), trimmed.
  std::string GetHeaderValue(const std::string& aHeader) const;
  // ANSI text, percent-encoded as a URL element.
  std::string AjustaParam(const std::string& AParam) const;
  std::string GetSenhaPFX() const;

 protected:
  void ConfigurarCertificados(const std::string& AMethod, const std::string& AURL);
  void RegistrarLog(const std::string& AMessage, uint8_t ALevel);
  // A body's trace line: ATitulo and at most kTamanhoTrechoLog bytes of the
  // body, masked before it is cut so that no secret is cut in two.
  void RegistrarLogCorpo(const std::string& ATitulo, const std::string& ACorpo, uint8_t ALevel);
  // The secrets of a body hidden; a client with secrets of its own hides them.
  virtual std::string MascararCorpoLog(const std::string& ACorpo) const { return ACorpo; }

  std::string fRespHTTP;
  int32_t fHTTPResultCode = 0;
  // The URL being sent, as built and as changed by redirections.
  std::string fURL;
  // SenhaPFX enciphered, and the key it was enciphered with.
  std::string fSenhaPFXCifrada, fChaveSenhaPFX;

 private:
  void HookSocket();

  std::unique_ptr<THTTPSend> fHTTPSend;
  std::unique_ptr<std::stringstream> fRespStream;
  std::unique_ptr<vero::rtl::TStringList> fURLPathParams;
  std::unique_ptr<TVozuHTTPQueryParams> fURLQueryParams;

  int32_t fTimeOut = 90000;
  THttpContentsEncodingCompress fContentsEncodingCompress;
  std::string fArquivoCertificado, fArquivoChavePrivada, fArquivoPFX;
  std::string fCertificado, fChavePrivada, fPFX;
  std::string fArqLOG;
  uint8_t fNivelLog = 0;
};

}  // namespace vero::foundation
