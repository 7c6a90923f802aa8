#include "documents/core/ssl/reqresp/VozuDFeHttpWinApi.h"

#include <sstream>

#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/ssl/reqresp/VozuCurlReqResp.h"

namespace vero::documents {

TDFeHttpWinHttp::TDFeHttpWinHttp(TDFeSSL& AOwner, TSSLHttpLib ALib) : TDFeSSLHttpClass(AOwner), fLib(ALib) {
  if (ALib == TSSLHttpLib::httpWinINet)
    fWinHttpReqResp = std::make_unique<TVozuWinINetReqResp>();
  else
    fWinHttpReqResp = std::make_unique<TVozuWinHTTPReqResp>();
}

TDFeHttpWinHttp::~TDFeHttpWinHttp() = default;

std::unique_ptr<TDFeSSLHttpClass> TDFeHttpWinHttp::NovaInstancia(TDFeSSL& AOwner) const {
  auto nova = std::make_unique<TDFeHttpWinHttp>(AOwner, fLib);
  nova->WinHttpReqResp().ArquivoAutoridades = fWinHttpReqResp->ArquivoAutoridades;
  return nova;
}

void TDFeHttpWinHttp::ConfigurarHTTP() {
  TDFeSSLHttpClass::ConfigurarHTTP();
  TVozuWinReqResp& cliente = *fWinHttpReqResp;
  cliente.Clear();
  cliente.ProxyHost = FpDFeSSL.ProxyHost();
  cliente.ProxyPort = FpDFeSSL.ProxyPort();
  cliente.ProxyUser = FpDFeSSL.ProxyUser();
  cliente.ProxyPass = FpDFeSSL.ProxyPass();
  cliente.SetURL(URL);
  cliente.SetMethod(Method);
  cliente.MimeType = MimeType;
  cliente.SoapAction = SoapAction;
  if (HeaderReq.Count() > 0) cliente.HeaderReq.AddStrings(HeaderReq);
  if (FpDFeSSL.UseCertificateHTTP()) {
    // The certificate with its key, as the TLS layer loads it.
    cliente.CertificadoPFX = FpDFeSSL.SSLCryptClass().ObterCertPFXData();
    cliente.SenhaPFX = FpDFeSSL.Senha();
  }
  if (!FpDFeSSL.ArquivoCA().empty()) cliente.ArquivoAutoridades = FpDFeSSL.ArquivoCA();
  cliente.SSLType = FpDFeSSL.SSLType();
  cliente.TimeOut = FpDFeSSL.TimeOut();
  if (!DataReq.empty()) cliente.Data = DataReq;
}

void TDFeHttpWinHttp::Executar() {
  TVozuWinReqResp& cliente = *fWinHttpReqResp;
  auto copiarCodigos = [&] {
    HTTPResultCode = cliente.HTTPResultCode;
    InternalErrorCode = static_cast<int32_t>(cliente.InternalErrorCode);
  };
  try {
    TDFeSSLHttpClass::Executar();
    std::ostringstream resposta;
    cliente.Execute(resposta);
    DataResp = resposta.str();
    HeaderResp.Clear();
    HeaderResp.SetText(cliente.HeaderResp.Text());
  } catch (...) {
    copiarCodigos();
    throw;
  }
  copiarCodigos();
}

void TDFeHttpWinHttp::Abortar() { fWinHttpReqResp->Abortar(); }

std::string TDFeHttpWinHttp::ObterUltimoErro() {
  return fWinHttpReqResp->GetWinInetError(static_cast<uint32_t>(InternalErrorCode));
}

}  // namespace vero::documents
