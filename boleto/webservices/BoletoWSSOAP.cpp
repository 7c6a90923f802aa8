/*
 * Builds a SOAP request with the XML generator, posts it through the component's SSL object and
 * records the answer for the reader. GerarRemessa must run first, as it leaves in DadosMsg the
 * body that the bank's DefinirEnvelopeSoap can wrap into Envelope. Enviar has two ways to post,
 * chosen by whether the bank's hooks set HeaderAuthorization. On the reading side, RetornoEnvio
 * parses the answer once and passes it to the list or single-title reader.
 */
#include "boleto/webservices/BoletoWSSOAP.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/MascarasWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "documents/core/ssl/DFeSSLHttpClass.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::boleto::ws {

namespace {
// This exception type derives directly from EVozuException, so a handler for
// EVidoZizaveWSException does not catch it.
[[noreturn]] void NaoImplementadoSOAP(std::string_view classe, std::string_view operacao) {
  NaoImplementado<EVidoZizaveWSSOAPException>(classe, operacao);
}
}  // namespace

TBoletoWSSOAP::TBoletoWSSOAP(TBoletoWS* ABoletoWS)
    : TBoletoWSClass(ABoletoWS), SoapAction(OperacaoToStr(TOperacao::tpInclui)) {}

TBoletoWSSOAP::~TBoletoWSSOAP() = default;

void TBoletoWSSOAP::DefinirEnvelopeSoap() { NaoImplementadoSOAP(ClassName(), "DefinirEnvelopeSoap"); }
void TBoletoWSSOAP::DefinirURL() { NaoImplementadoSOAP(ClassName(), "DefinirURL"); }
void TBoletoWSSOAP::DefinirServicoEAction() { NaoImplementadoSOAP(ClassName(), "DefinirServicoEAction"); }
void TBoletoWSSOAP::RootElement() { NaoImplementadoSOAP(ClassName(), "RootElement"); }
void TBoletoWSSOAP::Authorization() { NaoImplementadoSOAP(ClassName(), "Authorization"); }
void TBoletoWSSOAP::GerarHeader() { NaoImplementadoSOAP(ClassName(), "GerarHeader"); }
void TBoletoWSSOAP::GerarDados() { NaoImplementadoSOAP(ClassName(), "GerarDados"); }
void TBoletoWSSOAP::DefinirNamespaces(std::string&) { NaoImplementadoSOAP(ClassName(), "DefinirNamespaces"); }

void TBoletoWSSOAP::DefinirContentType() {
  if (ContentType.empty()) ContentType = "text/xml; charset=utf-8";
}

void TBoletoWSSOAP::DefinirAccept() {
  if (Accept.empty()) Accept = "text/xml";
}

// Uses the client's AlgoritmoHash and SaidaHash, SHA-256 in Base64 unless changed. DFeSSL must be
// assigned before this is called.
void TBoletoWSSOAP::CalcularHashEnvio(std::string& AHash, const std::string& ATexto) {
  AHash = DFeSSL->CalcularHash(ATexto, AlgoritmoHash, SaidaHash, false);
}

std::string TBoletoWSSOAP::GerarRemessa() {
  vero::documents::TGerador& gerador = Gerador();
  gerador.ListaDeAlertas().Clear();
  // The generator is kept between requests, so its text is emptied here; otherwise the new body
  // would follow the previous one.
  gerador.SetArquivoFormatoXML("");
  RootElement();
  if (!RootElementAbertura.empty()) gerador.GerarGrupo(RootElementAbertura);
  GerarHeader();
  GerarDados();
  // The closing name is a separate field, given without the slash: "a" is passed on as "/a".
  // Leaving either field empty omits that tag, so a bank must set both or neither.
  if (!RootElementFechamento.empty()) gerador.GerarGrupo("/" + RootElementFechamento);
  DadosMsg = gerador.ArquivoFormatoXML();
  return DadosMsg;
}

bool TBoletoWSSOAP::Enviar() {
  TRetornoEnvioClass* leitor = BoletoWS()->LeitorRetorno();
  if (leitor != nullptr) {
    leitor->CodigoErro = 0;
    leitor->MsgErro.clear();
  }
  // Emptied before the hooks run, so a value left by an earlier send cannot pick the path below.
  // DefinirURL or DefinirEnvelopeSoap has to set it again for each request that needs it.
  HeaderAuthorization.clear();
  std::exception_ptr erro;
  try {
    DefinirURL();
    DefinirEnvelopeSoap();
    Envelope = vero::foundation::UTF8ToNativeString(Envelope);
    DoLog("Comando Enviar: " + std::string(ClassName()), TNivelLog::logSimples);
    DoLog("Envelope Enviar: " + MascararEnvelope(Envelope), TNivelLog::logParanoico);
    if (HeaderAuthorization.empty()) {
      // Faults come with error statuses: they go to the reader, not up.
      RetWS = static_cast<vero::documents::TDFeSSL*>(DFeSSL)->Enviar(Envelope, WebServiceURL().GetURL(), SoapAction, Accept, "", false);
    } else {
      // This path fills the HTTP object directly because the request carries an authorization line
      // of its own. The object is cleared first, so headers from an earlier request are not
      // repeated.
      vero::documents::TDFeSSLHttpClass& http = DFeSSL->SSLHttpClass();
      http.Clear();
      http.SoapAction = SoapAction;
      http.MimeType = Accept;
      http.HeaderReq.Clear();
      http.HeaderReq.Add(HeaderAuthorization);
      http.HeaderReq.Add("Content-Type: " + ContentType);
      http.DataReq = Envelope;
      DFeSSL->HTTPMethod("POST", WebServiceURL().GetURL());
      RetWS = http.DataResp;
    }
    if (leitor != nullptr) {
      leitor->CodigoErro = DFeSSL->InternalErrorCode();
      leitor->MsgErro = "HTTP_Code=" + std::to_string(DFeSSL->HTTPResultCode());
    }
  } catch (...) {
    // Kept until the end so that the reader, the log and the address cleanup are handled for a
    // failed send too.
    erro = std::current_exception();
  }
  CorpoResposta = vero::rtl::Trim(RetWS);
  const int status = DFeSSL->HTTPResultCode();
  // Narrower than the REST range: 200 to 202 succeed, while 204 or a fault sent with 500 returns
  // false without an exception.
  const bool resultado = status >= 200 && status <= 202;
  if (leitor != nullptr) {
    leitor->HTTPResultCode = status;
    leitor->MsgErro = vero::rtl::Trim("HTTP_Code=" + std::to_string(status) + " " + vero::foundation::TrechoResposta(RetWS));
  }
  DoLog("Retorno Envio: " + std::string(ClassName()), TNivelLog::logSimples);
  DoLog("Código do Envio: " + std::to_string(status), TNivelLog::logSimples);
  if (resultado) {
    DoLog("Retorno Envio: " + TrechoLogWS(MascararEnvelope(RetWS)), TNivelLog::logParanoico);
  } else {
    std::string texto = "Retorno Envio: ";
    if (leitor != nullptr && leitor->CodigoErro > 0) texto += "\r\nErrorCode=" + std::to_string(leitor->CodigoErro);
    texto += "\r\nResult=" + vero::foundation::NativeStringToAnsi(TrechoLogWS(MascararEnvelope(RetWS)));
    DoLog(texto, TNivelLog::logParanoico);
  }
  WebServiceURL().Limpar();
  if (erro) std::rethrow_exception(erro);
  return resultado;
}

bool TRetornoEnvioSOAP::RetornoEnvio(int AIndex) {
  // The XML is loaded before the choice below, so LerListaRetorno and LerRetorno both find it in
  // Leitor().
  Leitor().SetArquivo(vero::foundation::ParseText(RetWS()));
  // Only an empty title list selects the list reader here; the configured operation is not
  // consulted. With titles present, AIndex must be a valid position.
  if (Boleto->ListadeBoletos()->Count() == 0) return LerListaRetorno();
  return LerRetorno(Boleto->ListadeBoletos()->GetObject(AIndex)->RetornoWeb());
}

}  // namespace vero::boleto::ws
