/*
 * Carries one REST request from payload to diagnosed answer, calling back into the bank client for
 * the parts that differ by bank. GerarRemessa fills DadosMsg through GerarHeader and GerarDados;
 * Enviar then settles proxy, authorization, address, content type and certificates before
 * ExecutarHTTP does the exchange. The token request can leave headers behind on HTTPSend, so the
 * request headers are kept in the client's own fields and copied there only at the last moment.
 * The answer lands in RetWS and CorpoResposta, and its status and error text in the dispatcher's
 * reader when there is one. An error status makes Enviar return false, while an exception from the
 * exchange is rethrown once those fields are filled.
 */
#include "boleto/webservices/BoletoWSREST.h"

#include <sstream>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/MascarasWS.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

namespace {

// Accepts a key or certificate in either form: text with PEM markers is decoded to its body, and
// anything else passes through unchanged as data already in binary form.
std::string ChaveOuDER(const std::string& texto) {
  return vero::foundation::HasPEMMarkers(texto) ? vero::foundation::DecodePEMBody(texto) : texto;
}

}  // namespace

std::string MetodoHTTPToStr(TMetodoHTTP AMetodo) {
  switch (AMetodo) {
    case TMetodoHTTP::htPOST: return "POST";
    case TMetodoHTTP::htGET: return "GET";
    case TMetodoHTTP::htPATCH: return "PATCH";
    case TMetodoHTTP::htPUT: return "PUT";
    case TMetodoHTTP::htDELETE: return "DELETE";
  }
  // Reached only by a value outside the enumeration, since every named method returns inside the
  // switch.
  return "POST";
}

TBoletoWSREST::TBoletoWSREST(TBoletoWS* ABoletoWS) : TBoletoWSClass(ABoletoWS) { FormatoDados = "json"; }

TBoletoWSREST::~TBoletoWSREST() = default;

void TBoletoWSREST::Authorization() { NaoImplementado(ClassName(), "Authorization"); }
void TBoletoWSREST::DefinirURL() { NaoImplementado(ClassName(), "DefinirURL"); }
void TBoletoWSREST::GerarHeader() { NaoImplementado(ClassName(), "GerarHeader"); }
void TBoletoWSREST::GerarDados() { NaoImplementado(ClassName(), "GerarDados"); }

// Fills in a default only, so a content type the bank client has already set survives. The JSON
// subclass overwrites it unconditionally instead.
void TBoletoWSREST::DefinirContentType() {
  if (ContentType.empty()) ContentType = "text/xml; charset=utf-8";
}

void TBoletoWSRESTJSON::Authorization() {
  std::string token;
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoWSRESTJSON::DefinirContentType() { ContentType = "application/json"; }

void TBoletoWSREST::DefinirParamOAuth() {
  // The certificates go onto the connection before the token is asked for, because this runs ahead
  // of GerarToken. A grant type "a" with scope "b" gives "grant_type=a&scope=b".
  DefinirCertificados();
  ParamsOAuth = "grant_type=" + OAuth()->GrantType() + "&" + "scope" + "=" + OAuth()->Scope();
}

// Failure is told by an empty AToken, not by an exception: a client without a token object returns
// silently, and a failed GerarToken is only logged. Callers must test the string.
void TBoletoWSREST::Autenticar(std::string& AToken) {
  AToken.clear();
  if (OAuth() == nullptr) return;
  DoLog("Autenticando Token... ", TNivelLog::logSimples);
  DefinirParamOAuth();
  OAuth()->ParamsOAuth = ParamsOAuth;
  if (OAuth()->GerarToken()) {
    AToken = OAuth()->Token;
  } else {
    DoLog("Erro ao gerar token de Autenticação: " + OAuth()->ErroComunicacao, TNivelLog::logSimples);
  }
}

// Appends without looking for an existing name, so adding the same name twice sends two header
// lines. GerarRemessa does not empty this list; LimparHeaderParams does.
void TBoletoWSREST::AdicionarHeaderParam(const std::string& ANome, const std::string& AValor) {
  ParametrosHeader.emplace_back(ANome, AValor);
}

std::string TBoletoWSREST::GerarRemessa() {
  DadosMsg.clear();
  // Headers written straight to HTTPSend do not reach the bank, because ExecutarHTTP clears that
  // object first. GerarHeader has to leave them in Headers, HeaderChave, HeaderExtra or
  // ParametrosHeader.
  HTTPSend().Headers().Clear();
  GerarHeader();
  GerarDados();
  return DadosMsg;
}

bool TBoletoWSREST::ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade, bool) {
  OAuth()->ForcarNovoToken = true;
  std::string token;
  Autenticar(token);
  AToken = OAuth()->Token;
  AValidade = OAuth()->Validade;
  // Judged by the local string, which Autenticar empties first, and not by OAuth()->Token, which
  // is copied out whether or not this call succeeded.
  return !token.empty();
}

void TBoletoWSREST::DefinirProxy() {
  // The proxy is a setting of the component's web service.
  if (DFeSSL == nullptr) return;
  HTTPSend().SetProxyHost(DFeSSL->ProxyHost());
  HTTPSend().SetProxyPort(DFeSSL->ProxyPort());
  HTTPSend().SetProxyUser(DFeSSL->ProxyUser());
  HTTPSend().SetProxyPass(DFeSSL->ProxyPass());
}

void TBoletoWSREST::DefinirCertificados() {
  auto& ssl = HTTPSend().Sock().SSL();
  if (DFeSSL == nullptr) return;
  // Set ahead of the client certificate test, so a configured CA file applies even when no client
  // certificate is used.
  if (!DFeSSL->ArquivoCA().empty()) ssl.SetCertCAFile(DFeSSL->ArquivoCA());
  if (!DFeSSL->UseCertificateHTTP()) {
    // Blanks the key and certificate so that values set on this same connection by an earlier call
    // are not presented again.
    ssl.SetPrivateKey("");
    ssl.SetCertificateFile("");
    ssl.SetCertificate("");
    return;
  }
  const std::string senha = DFeSSL->Senha();
  // The password goes in before the PFX or key that may need it. In each of the three choices
  // below, data held in memory wins over a file path, and the PFX is set independently of the
  // separate key and certificate.
  if (!senha.empty()) ssl.SetKeyPassword(senha);
  if (!DFeSSL->DadosPFX().empty()) {
    ssl.SetPFX(DFeSSL->DadosPFX());
  } else if (!DFeSSL->ArquivoPFX().empty()) {
    ssl.SetPFXfile(DFeSSL->ArquivoPFX());
  }
  if (!DFeSSL->ChavePrivada().empty()) {
    ssl.SetPrivateKey(ChaveOuDER(DFeSSL->ChavePrivada()));
  } else if (!DFeSSL->ArquivoKEY.empty()) {
    ssl.SetPrivateKeyFile(DFeSSL->ArquivoKEY);
  }
  if (!DFeSSL->Certificado().empty()) {
    ssl.SetCertificate(ChaveOuDER(DFeSSL->Certificado()));
  } else if (!DFeSSL->ArquivoCRT.empty()) {
    ssl.SetCertificateFile(DFeSSL->ArquivoCRT);
  }
}

bool TBoletoWSREST::Enviar() {
  TRetornoEnvioClass* leitor = BoletoWS()->LeitorRetorno();
  bool resultado = false;
  try {
    // Drops what the previous exchange left in the reader, so a failure before ExecutarHTTP cannot
    // be taken for the earlier answer.
    if (leitor != nullptr) leitor->LimparRetorno();
    DefinirProxy();
    Authorization();
    DefinirURL();
    DefinirContentType();
    DefinirCertificados();
    DoLog("Comando Enviar: " + std::string(ClassName()), TNivelLog::logSimples);
    {
      // Gathers the headers about to be sent, apart from Accept, so that the body can be logged
      // with the header values masked in it.
      std::string cabecalhos = HeaderAuthorization + "\n" + HeaderChave + "\n" + HeaderExtra + "\n" + Headers.Text();
      for (const auto& [nome, valor] : ParametrosHeader) cabecalhos += "\n" + nome + ": " + valor;
      DoLog("Comando Enviar: " + MascararValoresDeCabecalhos(DadosMsg, cabecalhos), TNivelLog::logSimples);
    }
    ExecutarHTTP();

    const int status = leitor != nullptr ? leitor->HTTPResultCode : HTTPSend().ResultCode();
    // 200 to 207 count as success, so 204 returns true and 208, 302 or 404 return false. Status 0,
    // when no HTTP answer came, is a failure too.
    resultado = status >= 200 && status <= 207;
    DoLog("Retorno Envio: " + std::string(ClassName()), TNivelLog::logSimples);
    DoLog("Código do Envio: " + std::to_string(status) + " 1.1 " + HTTPSend().ResultString(), TNivelLog::logSimples);
    if (resultado) {
      DoLog("Retorno Envio: " + TrechoLogWS(RetWS), TNivelLog::logParanoico);
    } else {
      std::string texto = "Retorno Envio: ";
      if (leitor != nullptr && leitor->CodigoErro > 0) texto += "\r\nErrorCode=" + std::to_string(leitor->CodigoErro);
      texto += "\r\nResult=" + vero::foundation::NativeStringToAnsi(TrechoLogWS(RetWS));
      DoLog(texto, TNivelLog::logParanoico);
      DoLog("Cookies:", TNivelLog::logParanoico);
      DoLog(HTTPSend().Sock().SSL().CertificateFile() + " " + HTTPSend().Sock().SSL().PrivateKeyFile(),
            TNivelLog::logParanoico);
      DoLog("Header:" + MascararCabecalhos(HTTPSend().Headers().Text()), TNivelLog::logParanoico);
    }
  } catch (...) {
    // The address is cleared on the failing path as well as the normal one, so it does not stay
    // behind for the next request.
    WebServiceURL().Limpar();
    throw;
  }
  WebServiceURL().Limpar();
  return resultado;
}

void TBoletoWSREST::ExecutarHTTP() {
  vero::foundation::THTTPSend& http = HTTPSend();
  std::stringstream saida;
  // The stream lives on this function's stack while HTTPSend outlives the call, hence the guard
  // that detaches it on return and on exception alike.
  http.SetOutputStream(&saida);
  // The stream is detached whatever happens.
  struct TSoltar {
    vero::foundation::THTTPSend& http;
    ~TSoltar() { http.SetOutputStream(nullptr); }
  } soltar{http};

  // Also drops the token request's Basic line when one went first.
  http.Clear();
  if (DFeSSL != nullptr) http.SetTimeout(DFeSSL->TimeOut());

  vero::rtl::TStringList linhas;
  if (!Accept.empty()) linhas.Add("Accept: " + Accept);
  if (!HeaderAuthorization.empty()) linhas.Add(HeaderAuthorization);
  if (!HeaderChave.empty()) linhas.Add(HeaderChave);
  if (!HeaderExtra.empty()) linhas.Add(HeaderExtra);
  for (int i = 0; i < linhas.Count(); ++i) http.Headers().Add(linhas[i]);
  for (int i = 0; i < Headers.Count(); ++i) http.Headers().Add(Headers[i]);
  for (const auto& [nome, valor] : ParametrosHeader) http.Headers().Add(nome + ": " + valor);

  http.SetMimeType(ContentType);
  http.SetDocument(DadosMsg.empty() ? std::string() : vero::foundation::NativeStringToUTF8(DadosMsg));

  const std::string metodo = MetodoHTTPToStr(MetodoHTTP);
  const std::string url = WebServiceURL().GetURL();
  DoLog("URL: [" + metodo + "] " + MascararURL(url), TNivelLog::logSimples);
  DoLog("Header:\r\n" + MascararCabecalhos(http.Headers().Text()), TNivelLog::logParanoico);

  // The exception is held back, not lost: the body received so far, the status and the socket
  // error are recorded first, and it is rethrown at the end.
  std::exception_ptr erro;
  try {
    http.HTTPMethod(metodo, url);
  } catch (...) {
    erro = std::current_exception();
  }

  RetWS.clear();
  const std::string bruto = saida.str();
  if (!bruto.empty()) {
    std::istringstream tipo(bruto);
    std::string texto = bruto;
    // A body shorter than any compression header cannot be compressed.
    if (bruto.size() >= 4 && vero::foundation::DetectarTipoCompressao(tipo) != 0) {
      // The answer's bound holds for what it unpacks to as well.
      const size_t limite =
          http.LimiteResposta() > 0 ? http.LimiteResposta() : vero::foundation::LimiteResposta();
      try {
        // Three outcomes are possible. Unpacked text replaces the raw body; text over the limit
        // empties the answer and raises the too-large error, unless the exchange had already
        // failed; any other unpacking error keeps the raw bytes, as the detection may have matched
        // plain data.
        texto = vero::foundation::DeCompressLimitado(bruto, limite);
      } catch (const vero::foundation::ELimiteDescompactacao&) {
        texto.clear();
        if (!erro)
          erro = std::make_exception_ptr(vero::foundation::ERespostaGrandeDemais(
              "Resposta do servidor excede o tamanho máximo de " + std::to_string(limite) +
              " bytes (TamanhoMaximoResposta) ao ser descompactada"));
      } catch (const std::exception&) {
        texto = bruto;
      }
    }
    RetWS = vero::foundation::UTF8ToNativeString(vero::rtl::Trim(texto));
  }
  CorpoResposta = RetWS;

  TRetornoEnvioClass* leitor = BoletoWS()->LeitorRetorno();
  if (leitor != nullptr) {
    const int status = http.ResultCode();
    // Holds the HTTP status when there is one, so it is 200 and not 0 after a normal answer. The
    // socket error is used only when no status arrived.
    leitor->CodigoErro = status != 0 ? status : http.Sock().LastError();
    leitor->MsgErro =
        vero::rtl::Trim("HTTP_Code=" + std::to_string(status) + " " + http.ResultString() + " " +
                        vero::foundation::TrechoResposta(RetWS)) +
        vero::rtl::Trim("LastError=" + std::to_string(http.Sock().LastError()) + " " + http.Sock().LastErrorDesc() +
                        " " + vero::foundation::TrechoResposta(RetWS));
    leitor->HTTPResultCode = status;
  }
  if (erro) std::rethrow_exception(erro);
}

bool TRetornoEnvioREST::RetornoEnvio(int AIndex) {
  // With no titles, or for a list query, the answer is read as a list and AIndex is ignored.
  // Otherwise AIndex must be a valid position in the title list.
  if (Boleto->ListadeBoletos()->Count() == 0 ||
      Boleto->Configuracoes()->WebService()->Operacao == TOperacao::tpConsulta)
    return LerListaRetorno();
  Titulo = Boleto->ListadeBoletos()->GetObject(AIndex);
  const bool resultado = LerRetorno(Titulo->RetornoWeb());
  // Called after LerRetorno, so it sees the title with the answer already read, and called even
  // when that reading returned false.
  Titulo->GetQrCode();
  return resultado;
}

}  // namespace vero::boleto::ws
