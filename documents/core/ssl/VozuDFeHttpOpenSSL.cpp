#include "documents/core/ssl/VozuDFeHttpOpenSSL.h"

#include "documents/core/ssl/OpenSSLExt.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

namespace {

constexpr std::string_view cUserAgent = "Synapse OpenSSL Vozu/1.0";

class EAbortado : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// The TLS layer's method of each choice speaks that one version; any other
// choice takes the generic method, which negotiates.
struct TVersaoDoTipo {
  TSSLType tipo;
  vero::foundation::TTLSVersion versao;
};
constexpr TVersaoDoTipo cVersoesDoTipo[] = {
    {TSSLType::LT_TLSv1, vero::foundation::TTLSVersion::TLSv1_0},
    {TSSLType::LT_TLSv1_1, vero::foundation::TTLSVersion::TLSv1_1},
    {TSSLType::LT_TLSv1_2, vero::foundation::TTLSVersion::TLSv1_2},
};

}  // namespace

TDFeHttpOpenSSL::TDFeHttpOpenSSL(TDFeSSL& AOwner) : TDFeSSLHttpClass(AOwner) {
  // A request that was given up on stops at the client's next step.
  auto verificar = [this] {
    if (fAbortado) throw EAbortado("Operação abortada");
  };
  fHTTPSend.Sock().OnMonitor = [verificar](bool, int) { verificar(); };
  fHTTPSend.Sock().OnAfterConnect = verificar;
  fHTTPSend.Sock().OnStatus = [verificar](vero::foundation::THookSocketReason, const std::string&) { verificar(); };
}

TDFeHttpOpenSSL::~TDFeHttpOpenSSL() = default;

std::unique_ptr<TDFeSSLHttpClass> TDFeHttpOpenSSL::NovaInstancia(TDFeSSL& AOwner) const {
  return std::make_unique<TDFeHttpOpenSSL>(AOwner);
}

void TDFeHttpOpenSSL::VerificarSSLType() {
  // OpenSSL 3 offers no SSL 2 or SSL 3 method; every other choice is
  // negotiated by the TLS layer.
  const TSSLType tipo = FpDFeSSL.SSLType();
  if (tipo == TSSLType::LT_SSLv2 || tipo == TSSLType::LT_SSLv3) {
    fUltimoErro = vero::rtl::Format("%s, não suporta %s", {OpenSSLExt::OpenSSLVersion(0), NomeDe(tipo)});
    throw EVozuDFeException(CreateTexto, fUltimoErro);
  }
}

void TDFeHttpOpenSSL::ConfigurarHTTP() {
  TDFeSSLHttpClass::ConfigurarHTTP();
  fHTTPSend.Clear();
  fUltimoErro.clear();

  fHTTPSend.SetProxyHost(FpDFeSSL.ProxyHost());
  fHTTPSend.SetProxyPort(FpDFeSSL.ProxyPort());
  fHTTPSend.SetProxyUser(FpDFeSSL.ProxyUser());
  fHTTPSend.SetProxyPass(FpDFeSSL.ProxyPass());
  fHTTPSend.SetProxyExcecoes(FpDFeSSL.ProxyExcecoes());
  fHTTPSend.SetMimeType(MimeType);
  fHTTPSend.Headers().AddHeader("User-Agent", std::string(cUserAgent));
  if (!SoapAction.empty()) fHTTPSend.Headers().Add("SOAPAction: \"" + SoapAction + "\"");
  // An empty SOAPAction line means "no action": it is not sent (other
  // headers go as set, an empty value too).
  for (int i = 0; i < HeaderReq.Count(); ++i)
    if (vero::rtl::Trim(HeaderReq[i]) != "SOAPAction:") fHTTPSend.Headers().Add(HeaderReq[i]);

  auto& ssl = fHTTPSend.Sock().SSL();
  ssl.ClearCredentials();
  if (!FpDFeSSL.ArquivoCA().empty()) ssl.SetCertCAFile(FpDFeSSL.ArquivoCA());
  if (FpDFeSSL.UseCertificateHTTP()) {
    ssl.SetPFX(FpDFeSSL.SSLCryptClass().ObterCertPFXData());
    ssl.SetKeyPassword(FpDFeSSL.Senha());
  }
  VerificarSSLType();
  auto versao = vero::foundation::TTLSVersion::Default;
  for (const auto& v : cVersoesDoTipo)
    if (v.tipo == FpDFeSSL.SSLType()) versao = v.versao;
  ssl.SetMinVersion(versao);
  ssl.SetMaxVersion(versao);
  fHTTPSend.SetTimeout(FpDFeSSL.TimeOut());
  if (!DataReq.empty()) fHTTPSend.SetDocument(DataReq);
}

std::string TDFeHttpOpenSSL::ObterUltimoErro() {
  const std::string& erro = fHTTPSend.Sock().LastErrorDesc();
  return erro.empty() ? fUltimoErro : erro;
}

void TDFeHttpOpenSSL::Executar() {
  TDFeSSLHttpClass::Executar();
  // A cause left by an earlier exchange is not this one's.
  fUltimoErro.clear();
  bool ok = false;
  std::string falha;
  try {
    if (fAbortado) throw EAbortado("Operação abortada");
    ok = fHTTPSend.HTTPMethod(Method, URL);
  } catch (const std::exception& e) {
    falha = e.what();
  }
  HTTPResultCode = fHTTPSend.ResultCode();
  InternalErrorCode = fHTTPSend.Sock().LastError();
  if (!ok) {
    // The cause alone: whoever reports the failure puts the codes and the
    // address before it, once.
    fUltimoErro = falha;
    throw EVozuDFeException(CreateTexto, ObterUltimoErro());
  }
  DataResp = fHTTPSend.OutputStream().str();
  HeaderResp.Clear();
  HeaderResp.AddStrings(fHTTPSend.ResponseHeaders());
}

void TDFeHttpOpenSSL::Abortar() { fAbortado = true; }

}  // namespace vero::documents
