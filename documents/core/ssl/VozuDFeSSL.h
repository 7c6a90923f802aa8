#pragma once
// The security facade of the document families: certificate source and
// password, proxy, time-out, TLS and signature settings, and three
// exchangeable back-ends (crypto, HTTP, XML signature) chosen by the three
// library settings. Each operation goes to the back-end of its concern with
// the checks and conversions added here.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "documents/core/ssl/DFeSSLCryptClass.h"
#include "documents/core/ssl/DFeSSLHttpClass.h"
#include "documents/core/ssl/DFeSSLXmlSignClass.h"
#include "documents/core/ssl/DadosCertificado.h"
#include "documents/core/xml/DFeSSLTipos.h"

namespace vero::documents {

// Fired before signing; a handler that changes ConteudoXML makes that text
// the signed result.
using TDFeSSLAntesDeAssinar =
    std::function<void(std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                       const std::string& SignatureNode, const std::string& SelectionNamespaces,
                       const std::string& IdSignature)>;

class TDFeSSL {
 public:
  TDFeSSL();
  virtual ~TDFeSSL();
  TDFeSSL(const TDFeSSL&) = delete;
  TDFeSSL& operator=(const TDFeSSL&) = delete;

  // ---- back-end choices: setting one replaces its back-end ----
  TSSLCryptLib SSLCryptLib() const { return fSSLCryptLib; }
  void SetSSLCryptLib(TSSLCryptLib AValue);
  TSSLHttpLib SSLHttpLib() const { return fSSLHttpLib; }
  void SetSSLHttpLib(TSSLHttpLib AValue);
  TSSLXmlSignLib SSLXmlSignLib() const { return fSSLXmlSignLib; }
  void SetSSLXmlSignLib(TSSLXmlSignLib AValue);

  TSSLType SSLType() const { return fSSLType; }
  void SetSSLType(TSSLType AValue) { fSSLType = AValue; }
  TSSLDgst SSLDgst() const { return fSSLDgst; }
  void SetSSLDgst(TSSLDgst AValue) { fSSLDgst = AValue; }
  TSSLC14NMode SSLC14NMode() const { return fSSLC14NMode; }
  void SetSSLC14NMode(TSSLC14NMode AValue) { fSSLC14NMode = AValue; }
  TSSLStoreLocation StoreLocation() const { return fStoreLocation; }
  void SetStoreLocation(TSSLStoreLocation AValue) { fStoreLocation = AValue; }
  const std::string& StoreName() const { return fStoreName; }
  void SetStoreName(const std::string& AValue) { fStoreName = AValue; }

  // ---- certificate sources: a source set clears the others ----
  const std::string& ArquivoPFX() const { return fArquivoPFX; }
  void SetArquivoPFX(const std::string& AValue);
  const std::string& DadosPFX() const { return fDadosPFX; }
  void SetDadosPFX(const std::string& AValue);
  // Only https addresses are downloaded.
  const std::string& URLPFX() const { return fURLPFX; }
  void SetURLPFX(const std::string& AValue);
  // Stored without blanks, in upper case.
  const std::string& NumeroSerie() const { return fNumeroSerie; }
  void SetNumeroSerie(const std::string& AValue);
  // Certificate password (or token PIN), held scrambled.
  std::string Senha() const;
  void SetSenha(const std::string& AValue);
  // PKCS#11 module through which hardware certificates of the store are
  // reached; empty: no token.
  const std::string& BibliotecaPKCS11() const { return fBibliotecaPKCS11; }
  void SetBibliotecaPKCS11(const std::string& AValue);

  // ---- HTTP ----
  const std::string& ProxyHost() const { return fProxyHost; }
  void SetProxyHost(const std::string& AValue) { fProxyHost = AValue; }
  const std::string& ProxyPort() const { return fProxyPort; }
  void SetProxyPort(const std::string& AValue) { fProxyPort = AValue; }
  const std::string& ProxyUser() const { return fProxyUser; }
  void SetProxyUser(const std::string& AValue) { fProxyUser = AValue; }
  const std::string& ProxyPass() const { return fProxyPass; }
  void SetProxyPass(const std::string& AValue) { fProxyPass = AValue; }
  // Hosts that go around the proxy (no_proxy's form); empty: none.
  const std::string& ProxyExcecoes() const { return fProxyExcecoes; }
  void SetProxyExcecoes(const std::string& AValue) { fProxyExcecoes = AValue; }
  // Milliseconds.
  int32_t TimeOut() const { return fTimeOut; }
  void SetTimeOut(int32_t AValue) { fTimeOut = AValue; }
  bool TimeOutPorThread() const { return fTimeOutPorThread; }
  void SetTimeOutPorThread(bool AValue) { fTimeOutPorThread = AValue; }
  const std::string& NameSpaceURI() const { return fNameSpaceURI; }
  void SetNameSpaceURI(const std::string& AValue) { fNameSpaceURI = AValue; }
  // Present the certificate to the server, and load it before sending.
  bool UseCertificateHTTP() const { return fUseCertificateHTTP; }
  void SetUseCertificateHTTP(bool AValue) { fUseCertificateHTTP = AValue; }
  // PEM bundle of the authorities the server's certificate is verified
  // against; empty: the system's bundle. The server is verified either way.
  const std::string& ArquivoCA() const { return fArquivoCA; }
  void SetArquivoCA(const std::string& AValue) { fArquivoCA = AValue; }

  TDFeSSLAntesDeAssinar AntesDeAssinar;

  // ---- operations ----
  std::string Assinar(const std::string& ConteudoXML, const std::string& docElement, const std::string& infElement,
                      const std::string& SignatureNode = "", const std::string& SelectionNamespaces = "",
                      const std::string& IdSignature = "", const std::string& IdAttr = "",
                      const std::string& IdSignatureValue = "");
  std::string Enviar(std::string& ConteudoXML, const std::string& URL, const std::string& SoapAction,
                     const std::string& MimeType = "", const std::string& AuthorizationHeader = "",
                     bool ValidarStatusCode = true);
  bool Validar(const std::string& ConteudoXML, const std::string& ArqSchema, std::string& MsgErro);
  bool ValidarAssinatura(const std::string& ConteudoXML, std::string& MsgErro, const std::string& infElement,
                         const std::string& SignatureNode = "", const std::string& SelectionNamespaces = "",
                         const std::string& IdSignature = "", const std::string& IdAttr = "");
  // The stream is read from its start.
  std::string CalcularHash(std::istream* AStream, TSSLDgst Digest, TSSLHashOutput Saida = TSSLHashOutput::outHexa,
                           bool Assinar = false);
  std::string CalcularHash(const std::string& AString, TSSLDgst Digest,
                           TSSLHashOutput Saida = TSSLHashOutput::outHexa, bool Assinar = false);
  // CalcularHash of each text, in order (a key in memory signs them on
  // several threads).
  std::vector<std::string> CalcularHashes(const std::vector<std::string>& ATextos, TSSLDgst Digest,
                                          TSSLHashOutput Saida = TSSLHashOutput::outHexa, bool Assinar = false);
  bool ValidarHash(std::istream* AStream, TSSLDgst Digest, const std::string& Hash, bool Assinado = false);
  bool ValidarHash(const std::string& AString, TSSLDgst Digest, const std::string& Hash, bool Assinado = false);
  // Raises when the document's CNPJ and the certificate's differ in their
  // company root.
  void ValidarCNPJCertificado(const std::string& CNPJDocumento);

  void CarregarCertificado();
  void CarregarCertificadoSeNecessario();
  void DescarregarCertificado();
  void LerCertificadosStore();
  std::string SelecionarCertificado();
  virtual bool CarregarCertificadoPublico(const std::string& DadosX509Base64);

  // The HTTP back-end's request on URL; the prepared request fields stay.
  void HTTPMethod(const std::string& Method, const std::string& URL);
  // A GET on a cleared back-end; the answer body.
  std::string HTTPGet(const std::string& URL);

  // ---- certificate data (each loads the certificate while unknown) ----
  vero::rtl::TDateTime CertDataVenc() { return fSSLCryptClass->CertDataVenc(); }
  std::string CertNumeroSerie() { return fSSLCryptClass->CertNumeroSerie(); }
  std::string CertRazaoSocial() { return fSSLCryptClass->CertRazaoSocial(); }
  std::string CertCNPJ() { return fSSLCryptClass->CertCNPJ(); }
  std::string CertSubjectName() { return fSSLCryptClass->CertSubjectName(); }
  std::string CertIssuerName() { return fSSLCryptClass->CertIssuerName(); }
  std::string CertCertificadora() { return fSSLCryptClass->CertCertificadora(); }
  bool CertificadoLido() const { return fSSLCryptClass && fSSLCryptClass->CertificadoLido(); }
  x509_st* CertContext();
  TDadosCertificado& DadosCertificado() { return fSSLCryptClass->DadosCertificado(); }
  TListaCertificados& ListaCertificados() { return fSSLCryptClass->ListaCertificados(); }
  int32_t HTTPResultCode() const { return fSSLHttpClass->HTTPResultCode; }
  int32_t InternalErrorCode() const { return fSSLHttpClass->InternalErrorCode; }

  TDFeSSLCryptClass& SSLCryptClass() { return *fSSLCryptClass; }
  TDFeSSLHttpClass& SSLHttpClass() { return *fSSLHttpClass; }
  TDFeSSLXmlSignClass& SSLXmlSignClass() { return *fSSLXmlSignClass; }

 private:
  void Inicializar();
  std::string EnviarPorThread(const std::string& ConteudoXML, const std::string& URL, const std::string& SoapAction,
                              const std::string& MimeType);

  TSSLCryptLib fSSLCryptLib = TSSLCryptLib::cryNone;
  TSSLHttpLib fSSLHttpLib = TSSLHttpLib::httpNone;
  TSSLXmlSignLib fSSLXmlSignLib = TSSLXmlSignLib::xsNone;
  TSSLType fSSLType = TSSLType::LT_TLSv1_2;
  TSSLDgst fSSLDgst = TSSLDgst::dgstSHA1;
  TSSLC14NMode fSSLC14NMode = TSSLC14NMode::cmC14N_1_0;
  TSSLStoreLocation fStoreLocation = TSSLStoreLocation::slCurrentUser;
  std::string fStoreName = "My";
  std::string fArquivoPFX, fDadosPFX, fURLPFX, fNumeroSerie;
  std::string fSenhaCifrada, fChaveSenha;
  std::string fBibliotecaPKCS11;
  std::string fProxyHost, fProxyPort, fProxyUser, fProxyPass, fProxyExcecoes;
  int32_t fTimeOut = 5000;
  bool fTimeOutPorThread = false;
  std::string fNameSpaceURI;
  bool fUseCertificateHTTP = true;
  std::string fArquivoCA;

  std::unique_ptr<TDFeSSLCryptClass> fSSLCryptClass;
  std::unique_ptr<TDFeSSLHttpClass> fSSLHttpClass;
  std::unique_ptr<TDFeSSLXmlSignClass> fSSLXmlSignClass;
  // Serialises the HTTP exchanges; shared with the send threads, which may
  // outlive a call that gave up on them.
  std::shared_ptr<std::mutex> fSecaoHTTP;
};

}  // namespace vero::documents
