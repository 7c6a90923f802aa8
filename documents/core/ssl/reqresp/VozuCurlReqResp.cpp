#include "documents/core/ssl/reqresp/VozuCurlReqResp.h"

#include <algorithm>
#include <cstring>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/pkcs12.h>

#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

using vero::foundation::THTTPSend;

namespace {

// Thrown by the client's hooks once the request was given up on.
class EAbortado : public vero::rtl::Exception {
 public:
  EAbortado() : vero::rtl::Exception("Conexão foi abortada") {}
};

struct TErroCliente {
  int cliente;  // the foundation client's number: Winsock, or libcurl's own below 100
  uint32_t plataforma;
};

constexpr TErroCliente cErrosCliente[] = {
    {10060, cErroTimeOut},            // timed out
    {11001, cErroNomeNaoResolvido},   // host not found
    {10061, cErroConexaoFalhou},      // refused
    {10051, cErroConexaoFalhou},      // network unreachable
    {10065, cErroConexaoFalhou},      // host unreachable
    {10054, cErroConexaoRedefinida},  // reset, or the server closed the TLS session
    {35, cErroCanalSeguro},           // TLS handshake failed
    {59, cErroCanalSeguro},           // no cipher in common
    {60, cErroCertificadoServidor},   // the server's certificate did not verify
    {58, cErroSemChavePrivada},       // the client certificate has no usable key
};

// WinHTTP's secure-protocol flags.
struct TProtocoloSSL {
  TSSLType tipo;
  uint32_t flags;
};
constexpr TProtocoloSSL cProtocolosSSL[] = {
    {TSSLType::LT_SSLv2, 0x8},     {TSSLType::LT_SSLv3, 0x20},    {TSSLType::LT_TLSv1, 0x80},
    {TSSLType::LT_TLSv1_1, 0x200}, {TSSLType::LT_TLSv1_2, 0x800}, {TSSLType::LT_TLSv1_3, 0x2000},
};
constexpr uint32_t cProtocolosPadrao = 0xAA8;

// The TLS versions among those flags, lowest first; SSL 2 and 3 are not
// offered by the TLS layer at all.
struct TVersaoTLS {
  uint32_t flag;
  vero::foundation::TTLSVersion versao;
};
constexpr TVersaoTLS cVersoesTLS[] = {
    {0x80, vero::foundation::TTLSVersion::TLSv1_0},
    {0x200, vero::foundation::TTLSVersion::TLSv1_1},
    {0x800, vero::foundation::TTLSVersion::TLSv1_2},
    {0x2000, vero::foundation::TTLSVersion::TLSv1_3},
};

// A PFX the TLS layer could not use: with the right password it is the key
// that is missing (no key matches a certificate), else the key cannot be
// had at all.
uint32_t ErroDoCertificado(const std::string& APFX, const std::string& ASenha) {
  BIO* bio = BIO_new_mem_buf(APFX.data(), static_cast<int>(APFX.size()));
  PKCS12* p12 = bio != nullptr ? d2i_PKCS12_bio(bio, nullptr) : nullptr;
  const bool senhaCerta = p12 != nullptr && PKCS12_verify_mac(p12, ASenha.c_str(), -1) == 1;
  PKCS12_free(p12);
  BIO_free(bio);
  ERR_clear_error();
  return senhaCerta ? cErroSemChavePrivada : cErroChavePrivada;
}

}  // namespace

TVozuCurlReqResp::TVozuCurlReqResp(std::string_view AUserAgent, bool AWinHttp)
    : fUserAgent(AUserAgent), fWinHttp(AWinHttp) {}

TVozuCurlReqResp::~TVozuCurlReqResp() { CloseConnection(); }

uint32_t TVozuCurlReqResp::ErroDaPlataforma(int AErroCliente) {
  for (const auto& e : cErrosCliente)
    if (e.cliente == AErroCliente) return e.plataforma;
  return static_cast<uint32_t>(AErroCliente);
}

bool TVozuCurlReqResp::IsOpen() { return fSessao != nullptr && !fAbortado; }

bool TVozuCurlReqResp::InternalOpenSession() {
  fSessao = std::make_unique<THTTPSend>();
  fSemTLS = false;
  fSessao->SetMimeType("");
  const bool semProxy = fWinHttp && vero::rtl::SameText(Host(), "localhost");
  if (!ProxyHost.empty() && !semProxy) {
    fSessao->SetProxyHost(ProxyHost);
    if (vero::rtl::StrToIntDef(ProxyPort, 0) != 0) fSessao->SetProxyPort(ProxyPort);
  }
  auto verificar = [this] {
    if (fAbortado) throw EAbortado();
  };
  auto& sock = fSessao->Sock();
  sock.OnAfterConnect = verificar;
  sock.OnCreateSocket = verificar;
  sock.OnMonitor = [this, verificar](bool AEscrevendo, int) {
    verificar();
    if (AEscrevendo) fEnviou = true;
  };
  return true;
}

bool TVozuCurlReqResp::SetConnectionTimeOut() {
  VerificarAberto();
  if (TimeOut > 0) fSessao->SetTimeout(TimeOut);
  return true;
}

bool TVozuCurlReqResp::SetConnectionSSL() {
  VerificarAberto();
  if (!fWinHttp || !Secure()) return true;
  fProtocolos = cProtocolosPadrao;
  for (const auto& p : cProtocolosSSL)
    if (p.tipo == SSLType) fProtocolos = p.flags;
  // The session offers the versions from the lowest to the highest flag.
  auto& ssl = fSessao->Sock().SSL();
  fSemTLS = true;
  for (const auto& v : cVersoesTLS)
    if ((fProtocolos & v.flag) != 0) {
      if (fSemTLS) ssl.SetMinVersion(v.versao);
      ssl.SetMaxVersion(v.versao);
      fSemTLS = false;
    }
  return true;
}

bool TVozuCurlReqResp::InternalOpenConnection() {
  VerificarAberto();
  fConexao = true;
  return true;
}

bool TVozuCurlReqResp::InternalOpenRequest() {
  VerificarAberto();
  fRequisicao = fConexao;
  return fRequisicao;
}

bool TVozuCurlReqResp::SetConnectionCertificate() {
  VerificarAberto();
  auto& ssl = fSessao->Sock().SSL();
  ssl.ClearCredentials();
  if (Secure() && !CertificadoPFX.empty()) {
    ssl.SetPFX(CertificadoPFX);
    ssl.SetKeyPassword(SenhaPFX);
  }
  return true;
}

bool TVozuCurlReqResp::SetConnectionSecurityFlags() {
  VerificarAberto();
  // The client always verifies the server; only whom it trusts is ours.
  fSessao->Sock().SSL().SetCertCAFile(ArquivoAutoridades);
  return true;
}

bool TVozuCurlReqResp::SetProxyUser() {
  VerificarAberto();
  if (!vero::rtl::Trim(ProxyUser).empty()) {
    fSessao->SetProxyUser(ProxyUser);
    if (!vero::rtl::Trim(ProxyPass).empty()) fSessao->SetProxyPass(ProxyPass);
  }
  return true;
}

bool TVozuCurlReqResp::SetHeaderReq() {
  VerificarAberto();
  return true;
}

bool TVozuCurlReqResp::SendData(const std::string& AData) {
  VerificarAberto();
  auto& cabecalhos = fSessao->Headers();
  cabecalhos.Clear();
  cabecalhos.SetText(CalculateHeaderReq());
  cabecalhos.AddHeader("User-Agent", std::string(fUserAgent));
  fSessao->SetDocument(AData);
  fEnviou = false;
  fFalhaResposta = 0;
  // Only SSL 2 or 3 allowed: no handshake can succeed.
  if (fSemTLS && Secure()) {
    fUltimoErro = cErroCanalSeguro;
    return false;
  }
  bool ok = false;
  try {
    ok = fSessao->HTTPMethod(Method(), URL());
  } catch (const EAbortado&) {
    throw EVozuWinReqResp("Conexão foi abortada");
  } catch (const vero::foundation::ERespostaGrandeDemais& e) {
    throw EVozuWinReqResp(e.what());
  } catch (const vero::foundation::ESSLError&) {
    fUltimoErro = ErroDoCertificado(CertificadoPFX, SenhaPFX);
    return false;
  }
  if (ok) return true;
  const uint32_t erro = ErroDaPlataforma(fSessao->Sock().LastError());
  if (fEnviou && erro != cErroSemChavePrivada && erro != cErroCanalSeguro && erro != cErroCertificadoServidor) {
    fFalhaResposta = erro;
    return true;
  }
  fUltimoErro = erro;
  return false;
}

bool TVozuCurlReqResp::ReceiveResponse() {
  VerificarAberto();
  if (fFalhaResposta != 0) {
    fUltimoErro = fFalhaResposta;
    return false;
  }
  std::string texto = "HTTP/1.1 " + std::to_string(fSessao->ResultCode());
  if (!fSessao->ResultString().empty()) texto += " " + fSessao->ResultString();
  HeaderResp.Clear();
  HeaderResp.Add(texto);
  HeaderResp.AddStrings(fSessao->ResponseHeaders());
  fCorpo.clear();
  fCorpo.str(fSessao->OutputStream().str());
  return true;
}

int TVozuCurlReqResp::ReadData(char* ABuffer, int ASize) {
  VerificarAberto();
  fCorpo.read(ABuffer, ASize);
  return static_cast<int>(fCorpo.gcount());
}

int32_t TVozuCurlReqResp::GetHTTPResultCode() {
  return fRequisicao && fSessao != nullptr ? fSessao->ResultCode() : 0;
}

bool TVozuCurlReqResp::CloseConnection() {
  fRequisicao = false;
  fConexao = false;
  fSessao.reset();
  fCorpo.str(std::string());
  fCorpo.clear();
  return true;
}

void TVozuCurlReqResp::Execute(std::ostream& AResp) {
  {
    std::lock_guard<std::mutex> trava(fTrava);
    fExecutando = true;
    fAbortado = false;
  }
  struct TFim {
    TVozuCurlReqResp& self;
    ~TFim() {
      std::lock_guard<std::mutex> trava(self.fTrava);
      self.fExecutando = false;
    }
  } fim{*this};
  TVozuWinReqResp::Execute(AResp);
}

void TVozuCurlReqResp::Abortar() {
  std::lock_guard<std::mutex> trava(fTrava);
  fAbortado = true;
  // A running request closes its own handles on the way out.
  if (!fExecutando) CloseConnection();
}

}  // namespace vero::documents
