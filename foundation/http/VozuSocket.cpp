/*
 * Carries a component's HTTP calls over one THTTPSend: HTTPMethod completes the address and
 * headers, hands over the certificates, sends, follows redirections, unpacks the body and raises
 * EVozuHTTPError for a final status outside 200 to 299. The request headers and body live in the
 * client object and the parameters in this one, so they pass from call to call until something
 * clears them. HTTPGet and the HTTPPost that takes a body clear the client first, but the path and
 * query parameters stay until LimparHTTP. Log lines go through RegistrarLog, which filters them by
 * level.
 */
#include "foundation/http/VozuSocket.h"

#include "foundation/compress/ViveZorizize.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::foundation {

using vero::rtl::Format;
using vero::rtl::IntToStr;
using vero::rtl::LowerCase;
using vero::rtl::Trim;

namespace {

constexpr THttpContentEncodingCompress kEncodingOrder[] = {
    THttpContentEncodingCompress::ecGzip,
    THttpContentEncodingCompress::ecCompress,
    THttpContentEncodingCompress::ecDeflate,
};

// With the first request this allows 12 exchanges. A redirection still standing after them is the
// final answer and ends as an error, since its status is not in the 200s.
constexpr int kMaxRedirections = 11;

// Host and port of a URL, in lower case, without any user part.
std::string URLAuthority(std::string_view AURL) {
  size_t start = AURL.find("://");
  start = start != std::string_view::npos ? start + 3 : (AURL.substr(0, 2) == "//" ? 2 : 0);
  std::string_view rest = AURL.substr(start);
  // The path and query are cut off before "@" is looked for, so one in a query is not taken for
  // the end of a user part.
  rest = rest.substr(0, rest.find_first_of("/?#"));
  const size_t at = rest.rfind('@');
  if (at != std::string_view::npos) rest = rest.substr(at + 1);
  // The port stays in, so another port on the same host counts as another authority.
  return LowerCase(rest);
}

// Other statuses in the 300s, 308 among them, are not followed and end as errors in HTTPMethod.
bool IsRedirection(int ACode) { return ACode == 301 || ACode == 302 || ACode == 303 || ACode == 307; }

// Certificate and key contents go to the TLS layer as DER. An encrypted
// PEM block stays as it is: its body alone would lose the encryption
// headers.
std::string ContentForTLS(const std::string& AContent) {
  if (!HasPEMMarkers(AContent) || AContent.find("ENCRYPTED") != std::string::npos) return AContent;
  std::string der = DecodePEMBody(AContent);
  // A block that decodes to nothing is passed on unchanged, not replaced by an empty credential.
  return der.empty() ? AContent : der;
}

// Lines that carry the caller's credentials, not sent to another host.
bool IsCredentialHeader(const std::string& ALine) {
  // 14 and 7 are the lengths of the two names with their colons; a shorter line just compares
  // unequal.
  return vero::rtl::SameText(ALine.substr(0, 14), "Authorization:") || vero::rtl::SameText(ALine.substr(0, 7), "Cookie:");
}

}  // namespace

TVozuHTTP::TVozuHTTP(vero::rtl::TComponent* AOwner)
    : TVozuComponent(AOwner),
      fHTTPSend(std::make_unique<THTTPSend>()),
      fRespStream(std::make_unique<std::stringstream>()),
      fURLPathParams(std::make_unique<vero::rtl::TStringList>()),
      fURLQueryParams(std::make_unique<TVozuHTTPQueryParams>()) {
  // The client keeps a bare pointer to this stream, which stays owned here.
  fHTTPSend->SetOutputStream(fRespStream.get());
  HookSocket();
}

TVozuHTTP::~TVozuHTTP() {
  // The client goes first because it points to fRespStream and its hooks call back into this
  // object.
  fHTTPSend.reset();
  fRespStream.reset();
  fURLQueryParams.reset();
  fURLPathParams.reset();
}

void TVozuHTTP::HookSocket() {
  THTTPSocket& sock = fHTTPSend->Sock();
  // The hooks capture this object, so the client must not outlive it. They log at level 4, as they
  // fire for every block of bytes.
  sock.OnStatus = [this](THookSocketReason AReason, const std::string& AValue) {
    RegistrarLog("  Socket Status: " + std::string(HookSocketReasonName(AReason)) + " - " + AValue, 4);
  };
  sock.OnCreateSocket = [this] { RegistrarLog("  Socket Created", 4); };
  sock.OnAfterConnect = [this] { RegistrarLog("  Socket Connected", 4); };
  sock.OnMonitor = [this](bool AWriting, int ALen) {
    RegistrarLog("  Socket Monitor, Writing:" + std::string(AWriting ? "Yes" : "No") + ", Len:" + IntToStr(ALen), 4);
  };
}

// ---- certificate settings: content and file exclude each other ----

void TVozuHTTP::SetArquivoCertificado(const std::string& AValue) {
  fArquivoCertificado = AValue;
  // ConfigurarCertificados prefers content to a file, so content left here would hide the file
  // just set. Even an empty file name clears it.
  fCertificado.clear();
}

void TVozuHTTP::SetArquivoChavePrivada(const std::string& AValue) {
  fArquivoChavePrivada = AValue;
  fChavePrivada.clear();
}

void TVozuHTTP::SetArquivoPFX(const std::string& AValue) {
  fArquivoPFX = AValue;
  fPFX.clear();
}

void TVozuHTTP::SetCertificado(const std::string& AValue) {
  fCertificado = AValue;
  fArquivoCertificado.clear();
}

void TVozuHTTP::SetChavePrivada(const std::string& AValue) {
  fChavePrivada = AValue;
  fArquivoChavePrivada.clear();
}

void TVozuHTTP::SetPFX(const std::string& AValue) {
  fPFX = AValue;
  fArquivoPFX.clear();
}

void TVozuHTTP::SetSenhaPFX(const std::string& AValue) {
  // The same password keeps its key and ciphered form. The new value is ciphered with the old key
  // for the comparison; before the first call there is no key and this test is skipped.
  if (!fChaveSenhaPFX.empty() && StrCrypt(AValue, fChaveSenhaPFX) == fSenhaPFXCifrada) return;
  // The key is the time of day in nine digits: 14:05:09.123 gives "140509123". It must be set
  // before the next line and kept with the result, as GetSenhaPFX needs the same key.
  fChaveSenhaPFX = vero::rtl::FormatDateTime("hhnnsszzz", vero::rtl::Now());
  fSenhaPFXCifrada = StrCrypt(AValue, fChaveSenhaPFX);
}

// Relies on StrCrypt undoing itself when applied again with the same key.
std::string TVozuHTTP::GetSenhaPFX() const { return StrCrypt(fSenhaPFXCifrada, fChaveSenhaPFX); }

// ---- virtual operations ----

bool TVozuHTTP::TemPFX(const std::string&, const std::string&) { return !fPFX.empty() || !fArquivoPFX.empty(); }

// Method and address are ignored here; they let an override decide for each request.
bool TVozuHTTP::TemCertificado(const std::string&, const std::string&) {
  return !fCertificado.empty() || !fArquivoCertificado.empty();
}

bool TVozuHTTP::TemChavePrivada(const std::string&, const std::string&) {
  return !fChavePrivada.empty() || !fArquivoChavePrivada.empty();
}

// Tries the cheapest evidence first: the Content-Type header, then the XML declaration, then the
// charset named in the page's head. An empty body is never reported as UTF-8.
bool TVozuHTTP::GetRespIsUTF8() {
  if (fRespHTTP.empty()) return false;
  const std::string contentType = LowerCase(GetHeaderValue("Content-Type:"));
  bool result = contentType.find("utf-8") != std::string::npos;
  if (!result && contentType.find("xhtml+xml") != std::string::npos) result = XMLDeclaraUTF8(fRespHTTP);
  // "xhtml+xml" also contains "html", so an XHTML page without the declaration still has its head
  // searched.
  if (!result && contentType.find("html") != std::string::npos) {
    const std::string head = RetornarConteudoEntre(LowerCase(fRespHTTP), "<head>", "</head>");
    result = head.find("charset=\"utf-8\"") != std::string::npos;
  }
  return result;
}

void TVozuHTTP::HTTPGet(const std::string& AURL) {
  // A body or header line left by an earlier call would otherwise go out with the GET.
  fHTTPSend->Clear();
  HTTPMethod("GET", AURL);
}

// Nothing is cleared here, so the headers and document already placed in the client are what is
// sent.
void TVozuHTTP::HTTPPost(const std::string& AURL) { HTTPMethod("POST", AURL); }

void TVozuHTTP::HTTPPost(const std::string& AURL, const std::string& ABody) {
  fHTTPSend->Clear();
  fHTTPSend->SetDocument(ABody);
  RegistrarLogCorpo("Req.Body: ", ABody, 0);
  HTTPPost(AURL);
}

void TVozuHTTP::HTTPMethod(const std::string& AMethod, const std::string& AURL) {
  THTTPSend& http = *fHTTPSend;
  THttpHeader& headers = http.Headers();
  // A line already there from an earlier call on the same request is not
  // sent twice.
  auto addRequestLine = [&headers](const std::string& ALine) {
    if (headers.IndexOf(ALine) < 0) headers.Add(ALine);
  };

  // Emptied before anything can fail, so an exception does not leave the previous answer's text
  // behind.
  fRespHTTP.clear();
  fURL = AURL;

  std::string acceptEncoding;
  for (THttpContentEncodingCompress e : kEncodingOrder) {
    if (fContentsEncodingCompress.count(e) == 0) continue;
    if (!acceptEncoding.empty()) acceptEncoding += ", ";
    acceptEncoding += ContentEncodingCompressToString(e);
  }
  if (!acceptEncoding.empty()) addRequestLine("Accept-Encoding:" + acceptEncoding);

  for (int i = 0; i < fURLPathParams->Count(); ++i)
    fURL = URLWithDelim(fURL) + URLWithoutDelim(EncodeURLElement((*fURLPathParams)[i]));
  const std::string query = fURLQueryParams->GetAsURL();
  // The "?" is added without looking for one, so an address used with query parameters must not
  // bring its own query.
  if (!query.empty()) fURL += "?" + query;

  addRequestLine("Accept-Charset: utf-8;q=*;q=0.7");

  // Runs before the headers are logged and copied to keptHeaders, so lines added by the handler
  // also go out on redirections.
  if (OnAntesAbrirHTTP) OnAntesAbrirHTTP(fURL);

  RegistrarLog("HTTPMethod( " + AMethod + ", URL: " + fURL + " )", 0);
  RegistrarLog(" - Req.Headers: " + headers.Text(), 3);
  if (!http.Document().empty()) RegistrarLogCorpo(" - Req.Body: \r\n", http.Document(), 0);

  // With 0 or less the client keeps its own limit, 90000 ms unless it was changed.
  if (fTimeOut > 0) http.SetTimeout(fTimeOut);

  ConfigurarCertificados(AMethod, fURL);

  // Credential contents are traced by size and files by name; the password is left out.
  const TSSLSettings& ssl = http.Sock().SSL();
  std::string tlsTrace;
  if (!ssl.PFXfile().empty()) tlsTrace += "Http.Sock.SSL.PFXfile: " + ssl.PFXfile() + "\r\n";
  if (!ssl.PFX().empty())
    tlsTrace += Format("Http.Sock.SSL.PFX: -- %d bytes --", {static_cast<int>(ssl.PFX().size())}) + "\r\n";
  if (!ssl.PrivateKey().empty())
    tlsTrace += Format("Http.Sock.SSL.PrivateKey: -- %d bytes --", {static_cast<int>(ssl.PrivateKey().size())}) + "\r\n";
  if (!ssl.Certificate().empty())
    tlsTrace +=
        Format("Http.Sock.SSL.Certificate: -- %d bytes --", {static_cast<int>(ssl.Certificate().size())}) + "\r\n";
  if (!ssl.PrivateKeyFile().empty()) tlsTrace += "Http.Sock.SSL.PrivateKeyFile: " + ssl.PrivateKeyFile() + "\r\n";
  if (!ssl.CertificateFile().empty())
    tlsTrace += "Http.Sock.SSL.CertificateFile: " + ssl.CertificateFile() + "\r\n";
  if (!tlsTrace.empty()) RegistrarLog("\r\n" + tlsTrace, 4);

  // Copied now because the loop below clears the client before each further request.
  const std::string keptHeaders = headers.Text();
  http.HTTPMethod(AMethod, fURL);

  // Credentials go only to the host the request was meant for; the user's
  // settings come back whatever happens on the way.
  const std::string origin = URLAuthority(fURL);
  // These copies must outlive restoreCredentials, which holds references to them; being declared
  // earlier, they are destroyed later.
  const std::string userName = http.UserName();
  const std::string password = http.Password();
  struct TRestoreCredentials {
    THTTPSend& http;
    const std::string& userName;
    const std::string& password;
    ~TRestoreCredentials() {
      http.SetUserName(userName);
      http.SetPassword(password);
    }
  } restoreCredentials{http, userName, password};

  // A broken exchange leaves status 0, which ends the loop as well.
  for (int follows = 0; IsRedirection(http.ResultCode()) && follows < kMaxRedirections; ++follows) {
    // Has to be read before Clear, which empties the answer's headers.
    std::string location = GetHeaderValue("Location:");
    const size_t semicolon = location.find(';');
    if (semicolon != std::string::npos) location.erase(semicolon);
    location = Trim(location);
    if (IsAbsoluteURL(location))
      fURL = location;
    else if (IsRootRelativeURL(location))
      fURL = GetURLRoot(fURL) + location;
    else
      fURL = GetURLBasePath(fURL) + location;

    const int status = http.ResultCode();
    // 303 turns every method into GET, while 301 and 302 do so only for POST; 307 keeps the
    // method.
    const bool asGet = status == 303 || ((status == 301 || status == 302) && AMethod == "POST");
    http.Clear();
    headers.SetText(keptHeaders);
    // Compared with the first request's host, not the previous hop's, so a chain that comes back
    // to it gets the credentials again.
    if (URLAuthority(fURL) == origin) {
      http.SetUserName(userName);
      http.SetPassword(password);
    } else {
      // Walks backwards because a deletion shifts the lines after it.
      for (int i = headers.Count() - 1; i >= 0; --i)
        if (IsCredentialHeader(headers[i])) headers.Delete(i);
      http.SetUserName("");
      http.SetPassword("");
    }
    http.HTTPMethod(asGet ? "GET" : AMethod, fURL);
  }

  fHTTPResultCode = http.ResultCode();
  RegistrarLog("  ResultCode: " + IntToStr(fHTTPResultCode) + " - " + http.ResultString(), 2);
  if (http.Sock().LastError() > 0)
    RegistrarLog("  Sock.LastError: " + IntToStr(http.Sock().LastError()) + " - " + http.Sock().LastErrorDesc(), 4);

  if (IsContentCompressed(http.ResponseHeaders())) {
    RegistrarLog("    Decompress Content", 3);
    // The bound holds for what the answer unpacks to as well.
    try {
      // The header only leads here; a body without a known signature is returned as it is. A limit
      // of 0 stands for the process-wide bound.
      fRespHTTP = DescompactarResposta(StreamToAnsiString(http.OutputStream()), http.LimiteResposta());
    } catch (const ERespostaGrandeDemais&) {
      // The packed body is dropped too, so the stream is as empty as after an answer cut off while
      // being received.
      http.OutputStream().str(std::string());
      throw;
    }
  } else {
    fRespHTTP = StreamToAnsiString(http.OutputStream());
  }
  RegistrarLogCorpo("  Resp.Body: \r\n", fRespHTTP, 3);

  // Status 0, when no answer came, also lands here. The status and body are already stored, so
  // whoever catches the exception can still read them. The message quotes AURL, the address as the
  // caller gave it, without the added parameters.
  if (fHTTPResultCode < 200 || fHTTPResultCode > 299) {
    // The failure as the transport of this system tells it, not a number of
    // another system's socket library.
    const std::string error = "Erro HTTP: " + IntToStr(fHTTPResultCode) + " " + http.ResultString() + "\r\n" +
                              "Socket Error: " + IntToStr(http.Sock().TransportError()) + " " +
                              http.Sock().TransportErrorDesc() + "\r\n" + "URL: " + AURL + "\r\n" + "\r\n" +
                              "Resposta HTTP:" + "\r\n" + AjustaLinhas(fRespHTTP, 80, 20);
    RegistrarLog(error, 0);
    throw EVozuHTTPError(error);
  }
}

void TVozuHTTP::ConfigurarCertificados(const std::string& AMethod, const std::string& AURL) {
  TSSLSettings& ssl = fHTTPSend->Sock().SSL();
  // What an earlier request handed over must not outlive the settings.
  ssl.ClearCredentials();
  // A PFX brings its own certificate and key, so the separate pair is not even asked for.
  if (TemPFX(AMethod, AURL)) {
    if (!fPFX.empty())
      ssl.SetPFX(fPFX);
    else if (!fArquivoPFX.empty())
      ssl.SetPFXfile(fArquivoPFX);
  } else {
    if (TemCertificado(AMethod, AURL)) {
      if (!fCertificado.empty())
        ssl.SetCertificate(ContentForTLS(fCertificado));
      else if (!fArquivoCertificado.empty())
        ssl.SetCertificateFile(fArquivoCertificado);
    }
    // The password opens a PFX or a key, so without a key it is not handed over.
    if (!TemChavePrivada(AMethod, AURL)) return;
    if (!fChavePrivada.empty())
      ssl.SetPrivateKey(ContentForTLS(fChavePrivada));
    else if (!fArquivoChavePrivada.empty())
      ssl.SetPrivateKeyFile(fArquivoChavePrivada);
  }
  const std::string senha = GetSenhaPFX();
  if (!senha.empty()) ssl.SetKeyPassword(senha);
}

// Readies the object for an unrelated request: parameters and the basic-authentication user would
// otherwise pass into it. Certificates, timeout and accepted encodings are settings and stay.
void TVozuHTTP::LimparHTTP() {
  RegistrarLog("LimparHTTP", 3);
  fHTTPSend->Clear();
  fURLPathParams->Clear();
  fURLQueryParams->Clear();
  fHTTPSend->Headers().Clear();
  fHTTPSend->SetUserName("");
  fHTTPSend->SetPassword("");
  fRespHTTP.clear();
  fHTTPResultCode = 0;
}

// The first answer line that begins with aHeader gives the value, so the name is passed with its
// colon. No match gives an empty text.
std::string TVozuHTTP::GetHeaderValue(const std::string& aHeader) const {
  const THttpHeader& answer = fHTTPSend->ResponseHeaders();
  for (int i = 0; i < answer.Count(); ++i) {
    const std::string& line = answer[i];
    if (line.compare(0, aHeader.size(), aHeader) == 0) return Trim(std::string_view(line).substr(aHeader.size()));
  }
  return {};
}

std::string TVozuHTTP::AjustaParam(const std::string& AParam) const {
  if (AParam.empty()) return {};
  // Converted first, because the escape has to work on the bytes that will be sent.
  return EncodeURLElement(VozuStrToAnsi(AParam));
}

void TVozuHTTP::RegistrarLogCorpo(const std::string& ATitulo, const std::string& ACorpo, uint8_t ALevel) {
  // Tested here as well, to spare masking a body that would not be logged.
  if (fNivelLog < ALevel) return;
  // Masking comes before cutting, since a cut through the middle of a value could keep the mask
  // from recognising it.
  RegistrarLog(ATitulo + TrechoResposta(MascararCorpoLog(ACorpo), kTamanhoTrechoLog), ALevel);
}

void TVozuHTTP::RegistrarLog(const std::string& AMessage, uint8_t ALevel) {
  // With fNivelLog at 2, messages of levels 0 to 2 pass and the socket lines of level 4 are
  // dropped.
  if (fNivelLog < ALevel) return;
  bool tratado = false;
  // The handler comes first and can set tratado to keep the line out of the file. Without a
  // handler or a file name the message is lost.
  if (OnQuandoGravarLog) OnQuandoGravarLog(AMessage, tratado);
  if (!tratado && !fArqLOG.empty())
    AnexarLinhaLog(fArqLOG, vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss:zzz", vero::rtl::Now()) + " - " + AMessage);
}

}  // namespace vero::foundation
