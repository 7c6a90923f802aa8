#pragma once
// The OpenSSL crypto back-end: one certificate with its private key taken
// from PKCS#12 data, digests and RSA signatures of streams, their checks,
// and a bare public certificate for checking signatures. It has no
// certificate store of its own.

#include <memory>
#include <string>
#include <string_view>

#include "documents/core/ssl/DFeSSLCryptClass.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"

namespace vero::documents {

class TDFeOpenSSL : public TDFeSSLCryptClass {
 public:
  explicit TDFeOpenSSL(TDFeSSL& AOwner);
  ~TDFeOpenSSL() override;

  std::string_view ClassName() const override { return "TDFeOpenSSL"; }

  // Always none: the HTTP back-end takes the PKCS#12 bytes instead.
  x509_st* ObterCertContext() override;
  // From the owner's DadosPFX and Senha.
  void CarregarCertificadoDeDadosPFX() override;
  void Clear() override;
  std::string Versao() override;
  std::string CalcHash(std::istream& AStream, TSSLDgst ADigest, bool ASign) override;
  // A key in memory signs many texts on several threads (a token's, one at
  // a time): a batch's RSA signatures are most of its building time.
  std::vector<std::string> CalcHashes(const std::vector<std::string>& ATextos, TSSLDgst ADigest,
                                      bool ASign) override;
  bool ValidarHash(std::istream& AStream, TSSLDgst ADigest, const std::string& AHash, bool AAssinado) override;
  void DescarregarCertificado() override;
  bool CarregarCertificadoPublico(const std::string& ADadosBase64) override;

 protected:
  // Key and certificate of PKCS#12 bytes; false when the bytes are no
  // PKCS#12 or the password does not open them. Fills the record.
  bool LerPFX(const std::string& ADados, const std::string& ASenha);
  // Fills the record from the certificate (Tipo 1).
  void LerDadosCertificado(x509_st* ACertificado);
  // Every field but Tipo, which Clear leaves at 0.
  static void PreencherDadosCertificado(TDadosCertificado& ADados, x509_st* ACertificado);
  // Takes both (either may be null).
  void DefinirChaveECertificado(evp_pkey_st* AChave, x509_st* ACertificado);
  void DefinirChavePrivada(evp_pkey_st* AChave) { fChavePrivada.reset(AChave); }
  evp_pkey_st* ChavePrivada() const { return fChavePrivada.get(); }
  x509_st* Certificado() const { return fCertificado.get(); }

 private:
  void VersaoAntiga();

  std::unique_ptr<evp_pkey_st, vero::foundation::TEVPPKeyFree> fChavePrivada;
  std::unique_ptr<x509_st, vero::foundation::TX509Free> fCertificado;
  std::string fVersao;
  bool fVersaoLida = false;
  bool fBibliotecaAntiga = false;
  // The last public certificate read, kept parsed: checking the notes of
  // one issuer reads the same certificate every time, and parsing it costs
  // more than the signature check itself. Unloading leaves it.
  std::string fPublicoBase64;
  std::unique_ptr<x509_st, vero::foundation::TX509Free> fPublico;
  TDadosCertificado fDadosPublico;
};

}  // namespace vero::documents
