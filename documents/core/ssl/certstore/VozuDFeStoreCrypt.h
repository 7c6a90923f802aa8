#pragma once
// The crypto back-end of the system certificate stores (the settings
// cryWinCrypt and cryCNGCrypt): certificates looked up by serial number in
// a store of PKCS#12 files (TCertificateStore) and, when a PKCS#11 module is
// set, on the tokens it reaches (TTokenPKCS11). Digests and signatures run
// through OpenSSL as in TDFeOpenSSL; a token's key signs on the token.
//
// The platform's certificate-selection dialog has no counterpart here:
// SelecionarCertificado keeps the base refusal.

#include <memory>
#include <string>
#include <string_view>

#include "documents/core/ssl/VozuDFeOpenSSL.h"
#include "documents/core/ssl/certstore/TokenPKCS11.h"

namespace vero::documents {

class TDFeStoreCrypt : public TDFeOpenSSL {
 public:
  explicit TDFeStoreCrypt(TDFeSSL& AOwner);
  ~TDFeStoreCrypt() override;

  std::string_view ClassName() const override { return "TDFeStoreCrypt"; }

  // The loaded certificate (loaded when needed).
  x509_st* ObterCertContext() override;
  // The owner's DadosPFX, else the certificate and key exported under the
  // owner's Senha; a token's key cannot leave it.
  std::string ObterCertPFXData() override;
  void CarregarCertificadoDeDadosPFX() override;
  void CarregarCertificadoDeNumeroSerie() override;
  // Tipo 2 for a token's certificate, whose PIN (the owner's Senha) is then
  // handed to the token once.
  void LerInformacoesCertificado() override;
  void DescarregarCertificado() override;
  // Every certificate of the store's files (those the owner's Senha or no
  // password opens) and of the tokens.
  void LerCertificadosStore() override;

 private:
  // Raises when neither the store's folder nor a token is there.
  void AbrirStore(std::vector<std::string>& AArquivos);
  TTokenPKCS11* Token();

  std::unique_ptr<TTokenPKCS11> fToken;
  std::string fCachePFX;
  bool fDoToken = false;
};

}  // namespace vero::documents
