/*
 * Holds the settings for certificates, transport and signing, and forwards the work to three
 * exchangeable back-ends: crypto, HTTP and XML signature. The back-ends are built with a reference
 * to this object, and changing a library choice replaces the matching one. Setting a new
 * certificate source or password unloads the current certificate, so that the next use loads from
 * the new settings. Enviar loads the certificate if it is needed, then sends either directly under
 * the HTTP section or through a thread with a deadline. The hash calls reject empty input here and
 * leave the computing to the crypto back-end.
 */
#include "documents/core/ssl/VozuDFeSSL.h"

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>
#include <vector>

#include "documents/core/ssl/DFeSendThread.h"
#include "documents/core/ssl/VozuDFeHttpOpenSSL.h"
#include "documents/core/ssl/VozuDFeOpenSSL.h"
#include "documents/core/ssl/VozuDFeXsLibXml2.h"
#include "documents/core/ssl/certstore/VozuDFeStoreCrypt.h"
#include "documents/core/ssl/reqresp/VozuDFeHttpWinApi.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

constexpr std::string_view cMimeTypePadrao = "application/soap+xml; charset=utf-8";

// The setters below call this before they assign anything, so a refused choice leaves the current
// back-end and its setting in place.
[[noreturn]] void SuporteDesativado(std::string_view ANome) {
  throw EVozuDFeException("Suporte a " + std::string(ANome) + " desativado nesta compilação");
}

// The official packages name their files in lower case while the families
// ask for other spellings ("Nfe_v4.00.xsd"): an exact name wins, else the
// folder's entry that differs only in letter case.
std::string LocalizarArquivoSemCaixa(const std::string& ANome) {
  if (vero::rtl::FileExists(ANome)) return ANome;
  namespace fs = std::filesystem;
  const fs::path caminho(vero::rtl::NativePath(ANome));
  // A bare file name has no parent, so the current folder is searched.
  const fs::path pasta = caminho.has_parent_path() ? caminho.parent_path() : fs::path(".");
  const std::string nome = caminho.filename().string();
  std::error_code erro;
  // The error code forms keep a missing or unreadable folder from throwing: the loop ends and the
  // empty result tells Validar that there is no such file. If several entries differ only in case,
  // the first one listed is taken.
  for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
    if (it->is_regular_file(erro) && vero::rtl::SameText(it->path().filename().string(), nome))
      return it->path().string();
  }
  return {};
}

// Measures by seeking to the end and puts the read position back. The state is cleared first
// because a stream with a fail bit reports -1 and ignores seeks; an unknown position goes back to
// the start.
int64_t TamanhoStream(std::istream& AStream) {
  AStream.clear();
  const std::streamoff posicao = AStream.tellg();
  AStream.seekg(0, std::ios::end);
  const std::streamoff fim = AStream.tellg();
  AStream.seekg(posicao < 0 ? 0 : posicao, std::ios::beg);
  return fim > 0 ? static_cast<int64_t>(fim) : 0;
}

}  // namespace

// The mutex is shared rather than a plain member because it is handed to send threads, and an
// abandoned one can outlive this object.
TDFeSSL::TDFeSSL() : fSecaoHTTP(std::make_shared<std::mutex>()) { Inicializar(); }

TDFeSSL::~TDFeSSL() {
  // A send thread still reading the settings holds the section.
  { std::lock_guard<std::mutex> espera(*fSecaoHTTP); }
  // The back-ends refer to this object, so they are released here, while its settings still exist,
  // and the certificate is unloaded before them.
  if (fSSLCryptClass) fSSLCryptClass->DescarregarCertificado();
  fSSLCryptClass.reset();
  fSSLHttpClass.reset();
  fSSLXmlSignClass.reset();
}

void TDFeSSL::Inicializar() {
  fSSLCryptLib = TSSLCryptLib::cryNone;
  fSSLHttpLib = TSSLHttpLib::httpNone;
  fSSLXmlSignLib = TSSLXmlSignLib::xsNone;
  fSSLType = TSSLType::LT_TLSv1_2;
  fSSLDgst = TSSLDgst::dgstSHA1;
  fSSLC14NMode = TSSLC14NMode::cmC14N_1_0;
  fStoreLocation = TSSLStoreLocation::slCurrentUser;
  fStoreName = "My";
  fArquivoPFX.clear();
  fDadosPFX.clear();
  fURLPFX.clear();
  fNumeroSerie.clear();
  fSenhaCifrada.clear();
  fChaveSenha.clear();
  fProxyHost.clear();
  fProxyPort.clear();
  fProxyUser.clear();
  fProxyPass.clear();
  fProxyExcecoes.clear();
  // In milliseconds; EnviarPorThread divides it by 1000.
  fTimeOut = 5000;
  fTimeOutPorThread = false;
  fNameSpaceURI.clear();
  fUseCertificateHTTP = true;
  // The base classes stand for the "none" choices set above, so the forwarding methods can call a
  // back-end without testing for null.
  fSSLCryptClass = std::make_unique<TDFeSSLCryptClass>(*this);
  fSSLHttpClass = std::make_unique<TDFeSSLHttpClass>(*this);
  fSSLXmlSignClass = std::make_unique<TDFeSSLXmlSignClass>(*this);
}

// ---- back-end choices ----

void TDFeSSL::SetSSLCryptLib(TSSLCryptLib AValue) {
  // Setting the same choice again keeps the back-end and the certificate loaded in it; a real
  // change discards both.
  if (AValue == fSSLCryptLib) return;
  std::unique_ptr<TDFeSSLCryptClass> novo;
  switch (AValue) {
    case TSSLCryptLib::cryOpenSSL:
      novo = std::make_unique<TDFeOpenSSL>(*this);
      break;
    // The Windows store libraries become our own store of PKCS#12 files
    // with the hardware certificates of a PKCS#11 token.
    case TSSLCryptLib::cryWinCrypt:
    case TSSLCryptLib::cryCNGCrypt:
      novo = std::make_unique<TDFeStoreCrypt>(*this);
      break;
    case TSSLCryptLib::cryNone:
      novo = std::make_unique<TDFeSSLCryptClass>(*this);
      break;
    case TSSLCryptLib::cryCapicom:
      SuporteDesativado("Capicom");
  }
  // The new back-end is complete before the old one goes, so a constructor that throws changes
  // nothing.
  fSSLCryptClass = std::move(novo);
  fSSLCryptLib = AValue;
}

void TDFeSSL::SetSSLHttpLib(TSSLHttpLib AValue) {
  if (AValue == fSSLHttpLib) return;
  std::unique_ptr<TDFeSSLHttpClass> novo;
  switch (AValue) {
    case TSSLHttpLib::httpOpenSSL:
      novo = std::make_unique<TDFeHttpOpenSSL>(*this);
      break;
    case TSSLHttpLib::httpNone:
      novo = std::make_unique<TDFeSSLHttpClass>(*this);
      break;
    // Both Windows choices are served by one class, which is told which of them was asked for.
    case TSSLHttpLib::httpWinINet:
    case TSSLHttpLib::httpWinHttp:
      novo = std::make_unique<TDFeHttpWinHttp>(*this, AValue);
      break;
    case TSSLHttpLib::httpIndy:
      SuporteDesativado(NomeDe(AValue));
  }
  fSSLHttpClass = std::move(novo);
  fSSLHttpLib = AValue;
}

void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib AValue) {
  if (AValue == fSSLXmlSignLib) return;
  std::unique_ptr<TDFeSSLXmlSignClass> novo;
  switch (AValue) {
    case TSSLXmlSignLib::xsLibXml2:
      novo = std::make_unique<TDFeSSLXmlSignLibXml2>(*this);
      break;
    case TSSLXmlSignLib::xsNone:
      novo = std::make_unique<TDFeSSLXmlSignClass>(*this);
      break;
    case TSSLXmlSignLib::xsXmlSec:
    case TSSLXmlSignLib::xsMsXml:
    case TSSLXmlSignLib::xsMsXmlCapicom:
      SuporteDesativado(NomeDe(AValue));
  }
  fSSLXmlSignClass = std::move(novo);
  fSSLXmlSignLib = AValue;
}

// ---- certificate sources ----

void TDFeSSL::SetArquivoPFX(const std::string& AValue) {
  if (AValue == fArquivoPFX) return;
  fArquivoPFX = AValue;
  // Emptying a source only forgets its value: the other sources and the loaded certificate stay as
  // they are. The other source setters do the same.
  if (fArquivoPFX.empty()) return;
  // URLPFX stays: the file is the download's cache.
  fNumeroSerie.clear();
  fDadosPFX.clear();
  DescarregarCertificado();
}

void TDFeSSL::SetDadosPFX(const std::string& AValue) {
  if (AValue == fDadosPFX) return;
  fDadosPFX = AValue;
  // Bytes given directly replace every other source; the loaded certificate goes too, since it
  // came from the previous one.
  if (fDadosPFX.empty()) return;
  fArquivoPFX.clear();
  fURLPFX.clear();
  fNumeroSerie.clear();
  DescarregarCertificado();
}

void TDFeSSL::SetURLPFX(const std::string& AValue) {
  if (AValue == fURLPFX) return;
  fURLPFX = AValue;
  if (fURLPFX.empty()) return;
  // The file path is left alone here, as it names the download's cache; only the serial number and
  // bytes of an earlier source are dropped.
  fNumeroSerie.clear();
  fDadosPFX.clear();
  DescarregarCertificado();
}

void TDFeSSL::SetNumeroSerie(const std::string& AValue) {
  if (AValue == fNumeroSerie) return;
  // Brings the number to one spelling, without spaces and in upper case: "0a 1b 2c" is kept as
  // "0A1B2C".
  fNumeroSerie = vero::rtl::Trim(vero::rtl::UpperCase(vero::rtl::StringReplace(AValue, " ", "", vero::rtl::rfReplaceAll)));
  if (fNumeroSerie.empty()) return;
  fArquivoPFX.clear();
  fDadosPFX.clear();
  fURLPFX.clear();
  DescarregarCertificado();
}

// The same StrCrypt call hides and restores the text, so it needs the very key that was in use
// when SetSenha stored it.
std::string TDFeSSL::Senha() const { return vero::foundation::StrCrypt(fSenhaCifrada, fChaveSenha); }

void TDFeSSL::SetSenha(const std::string& AValue) {
  // Compares in coded form, using the key now in force, so setting an unchanged password does not
  // unload the certificate.
  if (vero::foundation::StrCrypt(AValue, fChaveSenha) == fSenhaCifrada) return;
  // Each change takes a new key from the time of day. Key and coded text must be replaced
  // together, or Senha would give back a different text.
  fChaveSenha = vero::rtl::FormatDateTime("hhnnsszzz", vero::rtl::Now());
  fSenhaCifrada = vero::foundation::StrCrypt(AValue, fChaveSenha);
  DescarregarCertificado();
}

void TDFeSSL::SetBibliotecaPKCS11(const std::string& AValue) {
  if (AValue == fBibliotecaPKCS11) return;
  fBibliotecaPKCS11 = AValue;
  // The loaded certificate may belong to the previous library's token. Unlike the certificate
  // sources, an empty value unloads it as well.
  DescarregarCertificado();
}

// ---- operations ----

std::string TDFeSSL::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                             const std::string& infElement, const std::string& SignatureNode,
                             const std::string& SelectionNamespaces, const std::string& IdSignature,
                             const std::string& IdAttr, const std::string& IdSignatureValue) {
  std::string declaracao;
  // Only a declaration naming UTF-8 is remembered; for other documents the signer's output is
  // returned as it comes.
  if (vero::foundation::XMLDeclaraUTF8(ConteudoXML)) declaracao = vero::foundation::ObtemDeclaracaoXML(ConteudoXML);

  if (AntesDeAssinar) {
    // The handler works on a copy, and changing it means that it did the signing: the copy is
    // returned at once, without the back-end or the declaration step. An unchanged copy lets the
    // normal path go on.
    std::string copia = ConteudoXML;
    AntesDeAssinar(copia, docElement, infElement, SignatureNode, SelectionNamespaces, IdSignature);
    if (copia != ConteudoXML) return copia;
  }

  std::string assinado = fSSLXmlSignClass->Assinar(ConteudoXML, docElement, infElement, SignatureNode,
                                                   SelectionNamespaces, IdSignature, IdAttr, IdSignatureValue);
  // Gives the result the declaration the input had: put in front if the signer dropped it, swapped
  // in if the signer wrote another.
  if (!declaracao.empty()) {
    const std::string atual = vero::foundation::ObtemDeclaracaoXML(assinado);
    if (atual.empty())
      assinado = declaracao + assinado;
    else if (atual != declaracao)
      assinado = vero::rtl::StringReplace(assinado, atual, declaracao, vero::rtl::ReplaceFlag{});
  }
  return assinado;
}

std::string TDFeSSL::Enviar(std::string& ConteudoXML, const std::string& URL, const std::string& SoapAction,
                            const std::string& MimeType, const std::string& AuthorizationHeader,
                            bool ValidarStatusCode) {
  // The certificate is loaded here, on the calling thread, before either way of sending starts.
  if (fUseCertificateHTTP) CarregarCertificadoSeNecessario();
  const std::string mime = MimeType.empty() ? std::string(cMimeTypePadrao) : MimeType;
  if (fTimeOutPorThread) return EnviarPorThread(ConteudoXML, URL, SoapAction, mime);
  // One exchange at a time on the direct path. The thread path does not lock here, because it
  // hands the same section to the send thread.
  std::lock_guard<std::mutex> secao(*fSecaoHTTP);
  return fSSLHttpClass->Enviar(ConteudoXML, URL, SoapAction, mime, AuthorizationHeader, ValidarStatusCode);
}

std::string TDFeSSL::EnviarPorThread(const std::string& ConteudoXML, const std::string& URL,
                                     const std::string& SoapAction, const std::string& MimeType) {
  // Whole seconds, as configured; a time-out below one second still waits
  // one second instead of giving up before the thread could start.
  const int64_t segundos = std::max<int64_t>(1, fTimeOut / 1000);
  // The steady clock keeps the deadline fixed when the system time is changed. A time-out of 7900
  // waits 7 seconds and one of 400 waits 1.
  const auto prazo = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);

  auto envio = std::make_unique<TDFeSendThread>(this, *fSSLHttpClass, fSecaoHTTP, ConteudoXML, URL, SoapAction,
                                                MimeType);
  // Polls every 50 milliseconds, so a reply may be noticed that much after it arrived.
  while (!envio->Concluido() && std::chrono::steady_clock::now() < prazo)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

  // Copied out because the thread object is let go before the outcome is judged.
  const std::string resposta = envio->Resposta();
  const std::string erro = envio->Erro();
  // An abandoned thread lives on by itself until its exchange ends.
  if (!envio->Concluido()) envio->Abortar();
  envio.reset();

  // A recorded error comes before the time-out. An empty reply is reported as a time-out even when
  // the exchange did finish.
  if (!erro.empty()) throw EVozuDFeException(CreateTexto, "Erro na thread de envio: " + erro);
  if (resposta.empty()) throw EVozuDFeException("Timeout - Não foi possível obter a resposta do servidor");
  return resposta;
}

bool TDFeSSL::Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro) {
  // A schema that is not given or not found raises an exception; the boolean result is only the
  // signature back-end's verdict on the document.
  if (ArqSchema.empty()) throw EVozuDFeException("Arquivo de Schema não especificado");
  const std::string arquivo = LocalizarArquivoSemCaixa(ArqSchema);
  if (arquivo.empty()) throw EVozuDFeException("Arquivo \r\n" + ArqSchema + "\r\nNão encontrado");
  // Cleared so that a message from an earlier call is not taken for this one's.
  MsgErro.clear();
  return fSSLXmlSignClass->Validar(ConteudoXML, arquivo, MsgErro);
}

bool TDFeSSL::ValidarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                                const std::string& SignatureNode, const std::string& SelectionNamespaces,
                                const std::string& IdSignature, const std::string& IdAttr) {
  MsgErro.clear();
  return fSSLXmlSignClass->ValidarAssinatura(ConteudoXML, MsgErro, infElement, SignatureNode, SelectionNamespaces,
                                             IdSignature, IdAttr);
}

namespace {

// Back-ends deal in raw bytes, and this gives them the form the caller asked for: the 20 bytes of
// a SHA-1 become 28 characters in Base64. Trim drops white space around the encoded text, and
// outBinary returns the bytes unchanged.
std::string FormatarHash(const std::string& ABytes, TSSLHashOutput ASaida) {
  switch (ASaida) {
    case TSSLHashOutput::outHexa:
      return vero::foundation::AsciiToHex(ABytes);
    case TSSLHashOutput::outBase64:
      return vero::rtl::Trim(vero::foundation::EncodeBase64(ABytes));
    case TSSLHashOutput::outBinary:
      break;
  }
  return ABytes;
}

}  // namespace

std::string TDFeSSL::CalcularHash(std::istream* AStream, TSSLDgst Digest, TSSLHashOutput Saida, bool Assinar) {
  if (AStream == nullptr) throw EVozuDFeException("Stream inválido");
  // Without this an empty stream would yield the digest of nothing, which looks like any other.
  // The caller's read position does not matter to the OpenSSL back-end, which digests from the
  // start.
  if (TamanhoStream(*AStream) == 0) throw EVozuDFeException("Stream vazio");
  return FormatarHash(fSSLCryptClass->CalcHash(*AStream, Digest, Assinar), Saida);
}

std::vector<std::string> TDFeSSL::CalcularHashes(const std::vector<std::string>& ATextos, TSSLDgst Digest,
                                                 TSSLHashOutput Saida, bool Assinar) {
  // All texts are checked before the first is signed, so one empty text refuses the batch with no
  // signing done.
  for (const std::string& texto : ATextos)
    if (texto.empty()) throw EVozuDFeException("Stream vazio");
  std::vector<std::string> saida = fSSLCryptClass->CalcHashes(ATextos, Digest, Assinar);
  // Formatting in place keeps each result at the index of its text.
  for (std::string& s : saida) s = FormatarHash(s, Saida);
  return saida;
}

std::string TDFeSSL::CalcularHash(const std::string& AString, TSSLDgst Digest, TSSLHashOutput Saida, bool Assinar) {
  // Wrapping the text in a stream sends it through the checks of the stream form, so an empty
  // string raises "Stream vazio" here too.
  std::stringstream stream(AString);
  stream.seekg(0, std::ios::end);
  return CalcularHash(&stream, Digest, Saida, Assinar);
}

bool TDFeSSL::ValidarHash(std::istream* AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  if (AStream == nullptr) throw EVozuDFeException("Stream inválido");
  if (TamanhoStream(*AStream) == 0) throw EVozuDFeException("Stream vazio");
  if (Hash.empty()) throw EVozuDFeException("Hash vazio");
  // Hash goes on as given, without decoding. The OpenSSL back-end compares raw bytes, so a value
  // in hexadecimal or Base64 must be decoded by the caller first.
  return fSSLCryptClass->ValidarHash(*AStream, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const std::string& AString, TSSLDgst Digest, const std::string& Hash, bool Assinado) {
  std::stringstream stream(AString);
  stream.seekg(0, std::ios::end);
  return ValidarHash(&stream, Digest, Hash, Assinado);
}

void TDFeSSL::ValidarCNPJCertificado(const std::string& CNPJDocumento) {
  const std::string documento = vero::foundation::OnlyAlphaNum(CNPJDocumento);
  const std::string certificado = vero::foundation::OnlyAlphaNum(CertCNPJ());
  // The comparison needs a 14-character CNPJ on both sides. A document issued under an 11-digit
  // CPF, or a certificate without a CNPJ, passes without a check.
  if (documento.size() != 14 || certificado.size() != 14) return;
  const std::string erro = vero::foundation::ValidarCNPJ(documento);
  // The validator's text comes in Windows-1252; the literal form converts it.
  if (!erro.empty()) throw EVozuDFeException("Erro CNPJ Documento: " + erro);
  // The first eight characters name the company, the next four the branch and the last two are
  // check digits. Two numbers that both start with 12345678 therefore match, and a head office
  // certificate serves its branches.
  if (documento.compare(0, 8, certificado, 0, 8) != 0)
    throw EVozuDFeException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
}

void TDFeSSL::CarregarCertificado() { fSSLCryptClass->CarregarCertificado(); }

void TDFeSSL::CarregarCertificadoSeNecessario() { fSSLCryptClass->CarregarCertificadoSeNecessario(); }

void TDFeSSL::DescarregarCertificado() {
  if (fSSLCryptClass) fSSLCryptClass->DescarregarCertificado();
}

void TDFeSSL::LerCertificadosStore() { fSSLCryptClass->LerCertificadosStore(); }

std::string TDFeSSL::SelecionarCertificado() {
  const std::string numeroSerie = fSSLCryptClass->SelecionarCertificado();
  // An empty serial number means nothing was selected, and no load is attempted.
  if (!numeroSerie.empty()) CarregarCertificado();
  return numeroSerie;
}

bool TDFeSSL::CarregarCertificadoPublico(const std::string& DadosX509Base64) {
  // Unloads even when the text is empty, so a failed call does not leave the earlier certificate
  // in use. The configured sources are kept, and a later load can go back to them.
  DescarregarCertificado();
  if (DadosX509Base64.empty()) return false;
  return fSSLCryptClass->CarregarCertificadoPublico(DadosX509Base64);
}

x509_st* TDFeSSL::CertContext() {
  // Loads first, as the context belongs to the loaded certificate. The result can still be null:
  // the OpenSSL back-end has no context to give.
  CarregarCertificadoSeNecessario();
  return fSSLCryptClass->ObterCertContext();
}

void TDFeSSL::HTTPMethod(const std::string& Method, const std::string& URL) { fSSLHttpClass->HTTPMethod(Method, URL); }

std::string TDFeSSL::HTTPGet(const std::string& URL) {
  // The back-end is reused between requests, so it is cleared before this one; the body is then
  // read from its DataResp and returned as a copy.
  fSSLHttpClass->Clear();
  fSSLHttpClass->HTTPMethod("GET", URL);
  return fSSLHttpClass->DataResp;
}

}  // namespace vero::documents
