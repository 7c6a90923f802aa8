#include "documents/core/ssl/reqresp/VozuWinReqResp.h"

#include <cstdlib>
#include <sstream>
#include <string_view>

#include "foundation/http/VozuHTTPURL.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents {

using vero::rtl::Format;
using vero::rtl::Trim;
using vero::rtl::UpperCase;

namespace {

constexpr const char* sErrOpenHttp = "Falha abrindo Sessão HTTP. %s";
constexpr const char* sErrOpenConnect = "Falha abrindo Conexão HTTP. %s";
constexpr const char* sErrOpenRequest = "Falha abrindo Requisição HTTP. %s";
constexpr const char* sErrSetTimeout = "Falha ajustando Timeout da Conexão. %s";
constexpr const char* sErrSetSSL = "Falha ajustando SSL. %s";
constexpr const char* sErrSetCertificate = "Falha ajustando certificado na Conexão. %s";
constexpr const char* sErrSetSecurityFlags = "Falha ajustando parâmetros de segurança na Conexão. %s";
constexpr const char* sErrSetProxyUser = "Falha ajustando Usuário no Proxy. %s";
constexpr const char* sErrSetHeader = "Falha ajustando o Cabeçalho da Requisição. %s";
constexpr const char* sErrSentData = "Falha Enviando a Requisição. %s";
constexpr const char* sErrReceiveResponse = "Falha ao Receber Resposta. %s";
constexpr const char* sErrReadData = "Falha ao Ler Dados da Resposta. %s";
constexpr const char* sErrConnectionAborted = "Conexão foi abortada";

struct TTextoErro {
  uint32_t codigo;
  std::string_view texto;
};

constexpr TTextoErro cTextosErro[] = {
    {cErroTimeOut, "TimeOut de Requisição"},
    {cErroNomeNaoResolvido, "O nome do servidor não pode ser resolvido"},
    {cErroConexaoFalhou, "Conexão com o Servidor falhou"},
    {cErroConexaoRedefinida,
     "A conexão com o servidor foi redefinida ou encerrada, ou um protocolo SSL incompatível foi encontrado"},
    {cErroConexaoReiniciada, "A conexão com o servidor foi redefinida"},
    {cErroRaizNaoConfiavel, "Certificado raiz não é confiável pelo provedor de confiança"},
    {cErroRevogacaoOffline,
     "Revogação do Certificado não pode ser verificada porque o servidor de revogação está offline"},
    {cErroCanalSeguro, "Erro relacionado ao Canal Seguro"},
    {cErroCertificadoServidor,
     "Um ou mais erros foram encontrados no certificado Secure Sockets Layer (SSL) enviado pelo servidor"},
    {cErroSemChavePrivada,
     "O contexto para o certificado de cliente SSL não tem uma chave privada associada a ele. O certificado de "
     "cliente pode ter sido importado para o computador sem a chave privada"},
    {cErroChavePrivada, "Falha ao obter a Chave Privada do Certificado para comunicação segura"},
};

constexpr int cTamanhoBloco = 32768;
constexpr int cMaxRedirecionamentos = 10;

}  // namespace

// The texts are written in the components' own encoding (UTF-8) already, so
// they need no conversion on the way out.
EVozuWinReqResp::EVozuWinReqResp(const std::string& AMsg) : vero::rtl::Exception(AMsg) {}

TVozuWinReqResp::TVozuWinReqResp() { Clear(); }

// Abortar is virtual, and a stack's handles are gone with its own
// destructor, which closes them; here only the base's part is left.
TVozuWinReqResp::~TVozuWinReqResp() = default;

void TVozuWinReqResp::Clear() {
  Data.clear();
  HeaderReq.Clear();
  HeaderResp.Clear();
  TimeOut = 10000;
  fMethod = "GET";
  MimeType = "text/html";
  Charset = "utf-8";
  SoapAction.clear();
  CertificadoPFX.clear();
  SenhaPFX.clear();
  SSLType = TSSLType::LT_all;
  fRedirectCount = 0;
  InternalErrorCode = 0;
  HTTPResultCode = 0;
}

void TVozuWinReqResp::SetURL(const std::string& AValue) {
  if (AValue == fURL) return;
  fURL = AValue;
  fProtocol.clear();
  fHost.clear();
  fPort.clear();
  fResource.clear();

  std::string_view resto(AValue);
  if (const auto p = resto.find("://"); p != std::string_view::npos) {
    fProtocol = std::string(resto.substr(0, p));
    resto.remove_prefix(p + 3);
  } else {
    fProtocol = "http";
  }
  const auto fimAutoridade = resto.find_first_of("/?#");
  std::string_view autoridade = resto.substr(0, fimAutoridade);
  fResource = fimAutoridade == std::string_view::npos ? "/" : std::string(resto.substr(fimAutoridade));
  if (const auto h = fResource.find('#'); h != std::string::npos) fResource.erase(h);
  if (!fResource.empty() && fResource[0] == '?') fResource.insert(0, "/");
  // User and password are not ours to send.
  if (const auto a = autoridade.rfind('@'); a != std::string_view::npos) autoridade.remove_prefix(a + 1);
  std::string_view porta;
  if (!autoridade.empty() && autoridade[0] == '[') {
    const auto f = autoridade.find(']');
    fHost = std::string(autoridade.substr(1, f == std::string_view::npos ? std::string_view::npos : f - 1));
    if (f != std::string_view::npos && f + 1 < autoridade.size() && autoridade[f + 1] == ':')
      porta = autoridade.substr(f + 2);
  } else if (const auto c = autoridade.find(':'); c != std::string_view::npos) {
    fHost = std::string(autoridade.substr(0, c));
    porta = autoridade.substr(c + 1);
  } else {
    fHost = std::string(autoridade);
  }
  fPort = !porta.empty() ? std::string(porta) : (UpperCase(fProtocol) == "HTTPS" ? "443" : "80");
}

void TVozuWinReqResp::SetMethod(const std::string& AValue) {
  const std::string valor = UpperCase(AValue);
  if (valor != fMethod) fMethod = valor;
}

bool TVozuWinReqResp::Secure() const { return UpperCase(fProtocol) == "HTTPS"; }

uint16_t TVozuWinReqResp::PortNumber() const {
  const int numero = vero::rtl::StrToIntDef(fPort, 0);
  const auto porta = static_cast<uint16_t>(numero);
  if (porta != 0) return porta;
  return Secure() ? 443 : 80;
}

std::string TVozuWinReqResp::GetProxyHostAndPort() const {
  std::string resultado = ProxyHost;
  if (vero::rtl::StrToIntDef(ProxyPort, 0) != 0) resultado += ":" + ProxyPort;
  return resultado;
}

bool TVozuWinReqResp::IsOpen() { return false; }

void TVozuWinReqResp::VerificarAberto() {
  if (!IsOpen()) throw EVozuWinReqResp(sErrConnectionAborted);
}

void TVozuWinReqResp::ResetConnection() {
  CloseConnection();
  HeaderResp.Clear();
  fRedirectCount = 0;
}

void TVozuWinReqResp::Abortar() { CloseConnection(); }

void TVozuWinReqResp::CheckProxyParams() {
  if (ProxyHost.empty()) FindIEProxy();
}

void TVozuWinReqResp::FindIEProxy() {
  // https_proxy for secure addresses, http_proxy for the others, all_proxy
  // for both; the lower-case spelling first, as the usual tools do.
  const char* const seguro[] = {"https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"};
  const char* const simples[] = {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"};
  std::string proxy;
  for (const char* nome : Secure() ? seguro : simples)
    if (const char* valor = std::getenv(nome); valor != nullptr && *valor != '\0') {
      proxy = valor;
      break;
    }
  proxy = Trim(proxy);
  if (proxy.empty()) return;
  if (const auto p = proxy.find("://"); p != std::string::npos) proxy.erase(0, p + 3);
  if (const auto b = proxy.find('/'); b != std::string::npos) proxy.erase(b);
  if (const auto c = proxy.find(':'); c != std::string::npos) {
    ProxyHost = proxy.substr(0, c);
    ProxyPort = proxy.substr(c + 1);
  } else {
    ProxyHost = proxy;
  }
}

std::string TVozuWinReqResp::GetWinInetError(uint32_t AErrorCode) {
  // No stack here has message texts of its own: the table speaks for it.
  std::string texto;
  for (const auto& e : cTextosErro)
    if (e.codigo == AErrorCode) texto = std::string(e.texto);
  if (AErrorCode != 0) texto = std::to_string(AErrorCode) + " - " + texto;
  if (!texto.empty()) texto = "Erro: " + texto;
  return texto;
}

std::string TVozuWinReqResp::CalculateHeaderReq() {
  std::string host = fHost;
  if ((!Secure() && fPort != "80") || (Secure() && fPort != "443")) host += ":" + fPort;
  HeaderReq.Insert(0, "Host: " + host);
  if (!MimeType.empty())
    HeaderReq.AddHeader("Content-Type", MimeType + (Charset.empty() ? std::string() : "; charset=" + Charset));
  if (!Charset.empty()) HeaderReq.AddHeader("Accept-Charset", Charset);
  if (!SoapAction.empty()) HeaderReq.AddHeader("SOAPAction", vero::rtl::AnsiQuotedStr(SoapAction, '"'));
  vero::foundation::THttpHeader linhas;
  linhas.AddStrings(HeaderReq);
  linhas.SetLineBreak("\r\n");
  return linhas.Text();
}

void TVozuWinReqResp::Passo(bool AOk, const char* AMsg) {
  if (AOk) return;
  InternalErrorCode = fUltimoErro;
  HTTPResultCode = GetHTTPResultCode();
  throw EVozuWinReqResp(Format(AMsg, {GetWinInetError(InternalErrorCode)}));
}

void TVozuWinReqResp::Enviar() {
  Passo(SetHeaderReq(), sErrSetHeader);
  Passo(SendData(Data), sErrSentData);
  HeaderReq.Clear();
}

void TVozuWinReqResp::Receber(std::ostream& AResp) {
  Passo(ReceiveResponse(), sErrReceiveResponse);
  std::string bloco(cTamanhoBloco, '\0');
  for (;;) {
    const int lidos = ReadData(bloco.data(), cTamanhoBloco);
    if (lidos == 0) break;
    Passo(lidos > 0, sErrReadData);
    AResp.write(bloco.data(), lidos);
  }
}

bool TVozuWinReqResp::Redirecionar() {
  const int32_t codigo = HTTPResultCode;
  if ((codigo == 301 || codigo == 302 || codigo == 303 || codigo == 307) && fRedirectCount < cMaxRedirecionamentos) {
    AdjustForRedirection();
    return true;
  }
  return false;
}

void TVozuWinReqResp::AdjustForRedirection() {
  ++fRedirectCount;
  std::string local = HeaderResp.GetHeaderValue("Location:");
  if (const auto p = local.find(';'); p != std::string::npos) local.erase(p);
  local = Trim(local);
  std::string novaURL;
  if (local.rfind("//", 0) == 0 || local.rfind("www.", 0) == 0 || local.find("://") != std::string::npos)
    novaURL = local;
  else
    novaURL = vero::foundation::GetURLBasePath(fURL) + local;
  SetURL(novaURL);
  Data.clear();
  HeaderReq.Clear();
  HeaderResp.Clear();
  MimeType = "text/html";
  if ((fMethod != "GET" && HTTPResultCode == 303) ||
      (fMethod == "POST" && (HTTPResultCode == 301 || HTTPResultCode == 302)))
    fMethod = "GET";
}

void TVozuWinReqResp::Execute(std::ostream& AResp) {
  ResetConnection();
  fUltimoErro = 0;
  try {
    CheckProxyParams();
    Passo(InternalOpenSession(), sErrOpenHttp);
    Passo(SetConnectionTimeOut(), sErrSetTimeout);
    Passo(SetConnectionSSL(), sErrSetSSL);
    Passo(InternalOpenConnection(), sErrOpenConnect);
    Passo(InternalOpenRequest(), sErrOpenRequest);
    Passo(SetConnectionCertificate(), sErrSetCertificate);
    Passo(SetConnectionSecurityFlags(), sErrSetSecurityFlags);
    Passo(SetProxyUser(), sErrSetProxyUser);
    // Only the last answer's body is the response: the page that comes
    // with a redirection would otherwise sit in front of it.
    for (;;) {
      Enviar();
      std::ostringstream corpo;
      Receber(corpo);
      InternalErrorCode = fUltimoErro;
      HTTPResultCode = GetHTTPResultCode();
      if (!Redirecionar()) {
        AResp << corpo.str();
        break;
      }
    }
  } catch (...) {
    CloseConnection();
    throw;
  }
  CloseConnection();
}

}  // namespace vero::documents
