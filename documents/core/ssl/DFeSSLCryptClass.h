#pragma once
// Base of the facade's crypto back-ends: certificate loading from the
// facade's source (URL, PKCS#12 bytes, file or store serial number), the
// certificate record, digests and signatures. The base does what every
// back-end shares and refuses the rest, naming the operation and the class.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "documents/core/ssl/DadosCertificado.h"
#include "documents/core/xml/DFeSSLTipos.h"

struct x509_st;  // X509

namespace vero::documents {

class TDFeSSL;

class TDFeSSLCryptClass {
 public:
  explicit TDFeSSLCryptClass(TDFeSSL& AOwner);
  virtual ~TDFeSSLCryptClass();
  TDFeSSLCryptClass(const TDFeSSLCryptClass&) = delete;
  TDFeSSLCryptClass& operator=(const TDFeSSLCryptClass&) = delete;

  // The class name that messages carry.
  virtual std::string_view ClassName() const { return "TDFeSSLCryptClass"; }

  // The certificate as the platform's handle (an OpenSSL X509 here); none
  // in the base.
  virtual x509_st* ObterCertContext();
  // PKCS#12 bytes of the certificate: the owner's DadosPFX in the base.
  virtual std::string ObterCertPFXData();
  virtual void CarregarCertificadoDeArquivoPFX();
  // ArquivoPFX serves as the cache of the download.
  virtual void CarregarCertificadoDeURLPFX();
  virtual void CarregarCertificadoDeDadosPFX();
  virtual void CarregarCertificadoDeNumeroSerie();
  // Fills DadosCertificado; nothing in the base.
  virtual void LerInformacoesCertificado();
  virtual void Clear();
  virtual std::string Versao();
  // Digest bytes of the whole stream, or its signature when ASign.
  virtual std::string CalcHash(std::istream& AStream, TSSLDgst ADigest, bool ASign);
  // Each text's hash or signature, in order; one at a time unless the
  // back-end can do better.
  virtual std::vector<std::string> CalcHashes(const std::vector<std::string>& ATextos, TSSLDgst ADigest, bool ASign);
  virtual bool ValidarHash(std::istream& AStream, TSSLDgst ADigest, const std::string& AHash, bool AAssinado);
  virtual void DescarregarCertificado();
  // Serial number of the certificate the user chooses.
  virtual std::string SelecionarCertificado();
  virtual void LerCertificadosStore();
  virtual bool CarregarCertificadoPublico(const std::string& ADadosBase64);

  // Loads from the first source the owner has set, then reads its data.
  void CarregarCertificado();
  void CarregarCertificadoSeNecessario();

  TDadosCertificado& DadosCertificado() { return fDadosCertificado; }
  TListaCertificados& ListaCertificados() { return fListaCertificados; }
  bool CertificadoLido() const { return fCertificadoLido; }

  // Each loads the certificate first while its serial number is unknown.
  vero::rtl::TDateTime CertDataVenc();
  std::string CertNumeroSerie();
  std::string CertRazaoSocial();
  std::string CertCNPJ();
  std::string CertSubjectName();
  std::string CertIssuerName();
  std::string CertCertificadora();

 protected:
  TDFeSSL& FpDFeSSL;
  TDadosCertificado fDadosCertificado;
  TListaCertificados fListaCertificados;
  bool fCertificadoLido = false;

 private:
  void CarregarSeSemNumeroSerie();
};

}  // namespace vero::documents
