/*
 * Gets an access token from a bank's authorization service and keeps it with its expiry.
 * GerarToken is the entry: it loads the certificates, lets the application's hooks supply a token,
 * and requests one only when none is valid and the application has not taken that task over.
 * RequisitarToken sends the request and LerRetornoToken turns the answer into Token and Validade,
 * or into ErroComunicacao, which RequisitarToken raises once the answer is logged. Authentication
 * type, parameters and extra headers must be set before the call.
 */
#include "boleto/webservices/OAuth.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/LogWS.h"
#include "boleto/webservices/MascarasWS.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/VozuJWTAuth.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::boleto::ws {

namespace {

std::string TextoDoArquivo(const std::string& arquivo) {
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(arquivo);
  return linhas.Text();
}

std::string ChaveOuDER(const std::string& texto) {
  // Text with PEM markers is reduced to its decoded body; anything else is taken as already binary
  // and passes unchanged.
  return vero::foundation::HasPEMMarkers(texto) ? vero::foundation::DecodePEMBody(texto) : texto;
}

}  // namespace

// The log file beside the dispatcher's: the folder is not created here.
std::string CaminhoLogWS(TVidoZizave* ABoleto, bool ACriarPasta);

TOAuth::TOAuth(vero::foundation::THTTPSend* AHTTPSend, TVidoZizave* ABoleto)
    : Ambiente(TTipoAmbienteWS::tawsHomologacao), Relogio(&RelogioSistema()), fHTTPSend(AHTTPSend), fBoleto(ABoleto) {
  // Without a boleto ws stays null, the environment remains homologation and the credentials stay
  // empty, so their getters throw when used.
  TVozuWebService* ws = ABoleto != nullptr ? ABoleto->Configuracoes()->WebService() : nullptr;
  fWebServiceURL = std::make_unique<TVidoZizaveWebServiceURL>(ws);
  fWebServiceURL->Limpar();
  if (ws != nullptr) Ambiente = ws->Ambiente;
  if (ABoleto != nullptr) {
    // The credentials are copied once, so a later change to the cedente does not reach this
    // object.
    const TVozuCedenteWS* cedente = ABoleto->Cedente()->CedenteWS();
    fClientID = cedente->ClientID;
    fClientSecret = cedente->ClientSecret;
    fScope = cedente->Scope;
  }
  ArquivoLog = CaminhoLogWS(ABoleto, false);
}

TOAuth::~TOAuth() = default;

std::string TOAuth::ContentType() const {
  return fContentType.empty() ? std::string("application/x-www-form-urlencoded") : fContentType;
}

void TOAuth::SetContentType(const std::string& AValue) {
  if (AValue != fContentType) fContentType = AValue;
}

std::string TOAuth::GrantType() const { return fGrantType.empty() ? std::string("client_credentials") : fGrantType; }

void TOAuth::SetGrantType(const std::string& AValue) {
  if (AValue != fGrantType) fGrantType = AValue;
}

std::string TOAuth::Scope() const {
  if (fScope.empty()) throw EVidoZizaveWSOAuthException("Scope não Informado");
  // Decoding first makes a plain and an already encoded scope equal: "a b" and "a%20b" both give
  // "a b" for the body and "a%20b" for the address, with no double encoding.
  const std::string decodificado = vero::foundation::URLDecodeRFC3986(fScope);
  return ParamsNoCorpo ? decodificado : vero::foundation::URLEncodeRFC3986(decodificado);
}

std::string TOAuth::ClientID() const {
  if (fClientID.empty()) throw EVidoZizaveWSOAuthException("Client_ID não Informado");
  return fClientID;
}

std::string TOAuth::ClientSecret() const {
  // Where no secret is required the getter returns empty without throwing, and the Basic
  // credential is then built from "id:".
  if (!ExigirClientSecret) return {};
  if (fClientSecret.empty()) throw EVidoZizaveWSOAuthException("Client_Secret não Informado");
  return fClientSecret;
}

void TOAuth::AdicionarHeaderParam(const std::string& ANome, const std::string& AValor) {
  ParametrosHeader.emplace_back(ANome, AValor);
}

// A token counts only strictly before its expiry, so one stored with Validade at zero is treated
// as expired.
bool TOAuth::TokenValido() const { return !Token.empty() && Relogio->Agora() < Validade; }

void TOAuth::DefinirCertificados() {
  if (fHTTPSend == nullptr || fBoleto == nullptr) return;
  TVozuWebService* ws = fBoleto->Configuracoes()->WebService();
  auto& ssl = fHTTPSend->Sock().SSL();
  if (!ws->ArquivoCA().empty()) ssl.SetCertCAFile(ws->ArquivoCA());
  if (ws->UseCertificateHTTP()) {
    // A key or certificate held in memory wins over the file path configured for it.
    if (!ws->ChavePrivada().empty()) {
      ssl.SetPrivateKey(ChaveOuDER(ws->ChavePrivada()));
    } else if (!ws->ArquivoKEY.empty()) {
      ssl.SetPrivateKeyFile(ws->ArquivoKEY);
    }
    if (!ws->Certificado().empty()) {
      ssl.SetCertificate(ChaveOuDER(ws->Certificado()));
    } else if (!ws->ArquivoCRT.empty()) {
      ssl.SetCertificateFile(ws->ArquivoCRT);
    }
  } else if (TipoAutenticacao == 2) {
    // Here the key is loaded to sign the JWT and not for the connection; RequisitarToken reads it
    // back from the SSL settings.
    ssl.SetPrivateKey(TextoDoArquivo(ws->ArquivoKEY));
  }
}

bool TOAuth::GerarToken() {
  DefinirCertificados();
  if (fBoleto != nullptr && fBoleto->OnAntesAutenticar) {
    std::string token;
    vero::rtl::TDateTime validade = 0;
    fBoleto->OnAntesAutenticar(token, validade);
    // What the hook returns replaces the kept pair, even when it returns nothing, so a hook that
    // wants the old token used must hand it back.
    Token = token;
    Validade = validade;
  }
  // This follows the hook so that a forced renewal also discards the token the hook has just
  // supplied.
  if (ForcarNovoToken) {
    Token.clear();
    Validade = 0;
  }
  const bool precisa = fBoleto != nullptr && static_cast<bool>(fBoleto->OnPrecisaAutenticar);
  if (precisa && !TokenValido() && !ForcarNovoToken) fBoleto->OnPrecisaAutenticar(Token, Validade);

  bool resultado = TokenValido();
  if (!resultado) {
    // With OnPrecisaAutenticar set, getting the token is the application's task: if its token is
    // not valid the result is false and no request is sent, unless a new token is forced.
    if (!precisa || ForcarNovoToken) {
      // The pair is joined by a colon before encoding: "ab" and "cd" give "Basic YWI6Y2Q=". Both
      // getters throw when a required value is missing, so nothing is sent without credentials.
      const std::string basic = "Basic " + vero::foundation::EncodeBase64(ClientID() + ":" + ClientSecret());
      resultado = RequisitarToken(basic);
    } else {
      resultado = false;
    }
  }
  // The hook also runs when the result is false, but not when RequisitarToken throws; in that case
  // ForcarNovoToken stays set for the next call.
  if (fBoleto != nullptr && fBoleto->OnDepoisAutenticar) fBoleto->OnDepoisAutenticar(Token, Validade);
  ForcarNovoToken = false;
  return resultado;
}

bool TOAuth::RequisitarToken(const std::string& ABasic) {
  ErroComunicacao.clear();
  if (fHTTPSend == nullptr) throw EVidoZizaveWSOAuthException(TextoNaoImplementado(ClassName(), "DFeSSL"));
  vero::foundation::THTTPSend& http = *fHTTPSend;
  bool resultado = false;
  // A failure is held here and not thrown at once, so that the response headers and body are
  // logged before the caller sees it.
  std::exception_ptr erro;
  try {
    http.Clear();
    // An earlier type 2 request may have blanked the key further down, so it is loaded again
    // before the JWT needs it.
    DefinirCertificados();
    TVozuWebService* ws = fBoleto != nullptr ? fBoleto->Configuracoes()->WebService() : nullptr;
    if (ws != nullptr) http.SetTimeout(ws->TimeOut());

    vero::rtl::TStringList linhas;
    if (TipoAutenticacao == 1) {
      linhas.Add("Authorization: " + ABasic);
    } else if (TipoAutenticacao == 2) {
      TVozuJWTAuth jwt(http.Sock().SSL().PrivateKey());
      // The key was needed only for signing, so it is cleared before the request and the
      // connection offers no client certificate. This must come after jwt has received the key.
      if (ws != nullptr && !ws->UseCertificateHTTP()) {
        http.Sock().SSL().SetPrivateKey("");
        http.Sock().SSL().SetCertificateFile("");
        http.Sock().SSL().SetCertificate("");
      }
      // ParamsOAuth enters as the text to be signed and leaves as the form text carrying the
      // assertion, which is what gets logged and sent below.
      ParamsOAuth = "grant_type=" + fGrantType + "&" + "assertion=" + jwt.GenerateJWT(ParamsOAuth);
    }
    for (const auto& [nome, valor] : ParametrosHeader) linhas.Add(nome + ": " + valor);
    for (int i = 0; i < linhas.Count(); ++i) http.Headers().Add(linhas[i]);
    http.SetMimeType(ContentType());

    DoLog("Comando Enviar: " + std::string(ClassName()), TNivelLog::logSimples);
    DoLog("Header Envio:" + MascararCabecalhos(http.Headers().Text()), TNivelLog::logParanoico);
    const std::string url = WebServiceURL().GetURL();
    if (ParamsNoCorpo) {
      DoLog("URL: [POST] " + MascararURL(url), TNivelLog::logSimples);
      DoLog("Body Envio (Payload):" + MascararParametros(ParamsOAuth), TNivelLog::logParanoico);
      http.SetDocument(ParamsOAuth);
      http.HTTPMethod("POST", url);
    } else {
      DoLog("URL: [POST] " + MascararURL(url) + "?" + MascararParametros(ParamsOAuth), TNivelLog::logSimples);
      http.SetDocument("");
      http.HTTPMethod("POST", url + "?" + ParamsOAuth);
    }
    // A reply that is not JSON throws in here, while an error status only fills ErroComunicacao
    // and returns normally.
    LerRetornoToken(http.OutputStream().str());
    DoLog("Cookies:", TNivelLog::logParanoico);
    DoLog(http.Sock().SSL().CertificateFile() + " " + http.Sock().SSL().PrivateKeyFile(), TNivelLog::logParanoico);
    DoLog("Header:" + MascararCabecalhos(http.Headers().Text()), TNivelLog::logParanoico);
    resultado = true;
  } catch (...) {
    erro = std::current_exception();
  }
  DoLog("Header Resposta:" + MascararCabecalhos(http.ResponseHeaders().Text()), TNivelLog::logParanoico);
  DoLog("Body Resposta (payload):" + TrechoLogWS(MascararTokenResposta(http.OutputStream().str())), TNivelLog::logParanoico);
  // The service's own error goes first. A held exception, such as a connection failure, is
  // rethrown with its original type.
  if (!ErroComunicacao.empty()) throw EVidoZizaveWSOAuthException("Falha na Autenticação: " + ErroComunicacao);
  if (erro) std::rethrow_exception(erro);
  return resultado;
}

void TOAuth::LerRetornoToken(const std::string& ARetorno) {
  // Clearing first means that a failed reading cannot leave the previous token in use.
  Token.clear();
  Validade = 0;
  ErroComunicacao.clear();
  const std::string texto = vero::rtl::Trim(ARetorno);
  if (!vero::foundation::TextoPareceJSON(texto))
    throw EVidoZizaveWSOAuthException("Resposta do Webservices não é um JSON Válido");
  auto json = vero::foundation::TVozuJSONObject::Parse(vero::foundation::UTF8ToNativeString(texto));
  const int status = fHTTPSend->ResultCode();
  std::string log;
  // Only 200 to 205 count as success. A 401 with error_description "invalid client" becomes
  // "HTTP_Code=401 Erro=invalid client"; error_title is read only when the description is empty.
  if (status < 200 || status > 205) {
    std::string erro = json->GetAsString("error_description");
    if (erro.empty()) erro = json->GetAsString("error_title");
    ErroComunicacao = "HTTP_Code=" + std::to_string(status) + " Erro=" + erro;
    log = "Erro: " + ErroComunicacao;
  } else {
    Token = json->GetAsString("access_token");
    if (vero::rtl::Trim(Token).empty()) {
      // A success without a token would send the requests with an empty bearer.
      Token.clear();
      ErroComunicacao = "HTTP_Code=" + std::to_string(status) + " Erro=A resposta não traz o membro access_token";
      log = "Erro: " + ErroComunicacao;
    } else {
      // TDateTime counts in days, so the seconds are divided by 86400: 3600 adds 1/24 of a day,
      // one hour.
      Validade = Relogio->Agora() + json->GetAsInteger("expires_in") * (1.0 / 86400);
      log = "Validade: " + vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", Validade);
    }
  }
  DoLog(log, TNivelLog::logSimples);
}

void TOAuth::DoLog(const std::string& AMensagem, TNivelLog ANivel) const {
  RegistrarLogWS(fBoleto, ArquivoLog, AMensagem, ANivel);
}

void TOAuth::GravarLog(const std::string& ATexto) const { GravarLinhaLogWS(ArquivoLog, ATexto); }

}  // namespace vero::boleto::ws
