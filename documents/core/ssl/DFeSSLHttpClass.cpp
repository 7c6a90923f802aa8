#include "documents/core/ssl/DFeSSLHttpClass.h"

#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {

// SOAP 1.2 carries the action as a parameter of its media type; servers
// that read it there refuse a request without it. The SOAPAction header
// stays for those that read that one.
std::string TipoComAcao(const std::string& AMimeType, const std::string& ASoapAction) {
  if (ASoapAction.empty()) return AMimeType;
  const std::string minusculo = vero::rtl::LowerCase(AMimeType);
  if (vero::rtl::Trim(minusculo.substr(0, minusculo.find(';'))) != "application/soap+xml") return AMimeType;
  for (size_t p = minusculo.find(';'); p != std::string::npos; p = minusculo.find(';', p + 1))
    if (vero::rtl::Trim(minusculo.substr(p + 1)).rfind("action=", 0) == 0) return AMimeType;
  return AMimeType + "; action=\"" + ASoapAction + "\"";
}

}  // namespace

TDFeSSLHttpClass::TDFeSSLHttpClass(TDFeSSL& AOwner) : FpDFeSSL(AOwner) { Clear(); }

TDFeSSLHttpClass::~TDFeSSLHttpClass() = default;

std::unique_ptr<TDFeSSLHttpClass> TDFeSSLHttpClass::NovaInstancia(TDFeSSL& AOwner) const {
  return std::make_unique<TDFeSSLHttpClass>(AOwner);
}

void TDFeSSLHttpClass::ConfigurarHTTP() {
  DataResp.clear();
  HTTPResultCode = 0;
  InternalErrorCode = 0;
}

std::string TDFeSSLHttpClass::ObterUltimoErro() { return {}; }

void TDFeSSLHttpClass::Executar() {
  ConfigurarHTTP();
  if (AoConfigurar) AoConfigurar();
}

void TDFeSSLHttpClass::Abortar() {}

void TDFeSSLHttpClass::Clear() {
  DataReq.clear();
  DataResp.clear();
  HeaderReq.Clear();
  HeaderResp.Clear();
  HTTPResultCode = 0;
  InternalErrorCode = 0;
  URL.clear();
  Method.clear();
  SoapAction.clear();
  MimeType.clear();
}

void TDFeSSLHttpClass::HTTPMethod(const std::string& AMethod, const std::string& AURL) {
  Method = AMethod;
  URL = AURL;
  Executar();
}

std::string TDFeSSLHttpClass::Enviar(const std::string& AConteudoXML, const std::string& AURL,
                                     const std::string& ASoapAction, const std::string& AMimeType,
                                     const std::string& AAuthorizationHeader, bool AValidarStatusCode) {
  DataReq.clear();
  std::string metodo = "GET";
  if (!AConteudoXML.empty()) {
    metodo = "POST";
    DataReq = AConteudoXML;
  }
  HeaderReq.Clear();
  if (!AAuthorizationHeader.empty()) HeaderReq.AddHeader("Authorization", AAuthorizationHeader);
  SoapAction = ASoapAction;
  MimeType = TipoComAcao(AMimeType, ASoapAction);

  std::string resultado;
  std::string causa;
  bool falhou = false;
  try {
    HTTPMethod(metodo, AURL);
    resultado = DataResp;
    falhou = (HTTPResultCode < 200 || HTTPResultCode > 202) && AValidarStatusCode;
    if (falhou) causa = ObterUltimoErro();
  } catch (const std::exception& e) {
    falhou = true;
    // A back-end that keeps no text of its own still had a reason.
    causa = ObterUltimoErro();
    if (causa.empty()) causa = e.what();
  }
  if (falhou)
    throw EVozuDFeException(CreateTexto, vero::rtl::Format("Erro Interno: %d\r\nErro HTTP: %d\r\nURL: %s",
                                                           {InternalErrorCode, HTTPResultCode, AURL}) +
                                             "\r\n" + causa + "\r\n" + vero::foundation::TrechoResposta(resultado));
  return resultado;
}

}  // namespace vero::documents
