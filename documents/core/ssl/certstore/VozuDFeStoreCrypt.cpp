#include "documents/core/ssl/certstore/VozuDFeStoreCrypt.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "documents/core/ssl/OpenSSLExt.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/ssl/certstore/CertificateStore.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/crypto/VozuOpenSSLUtils.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::documents {

namespace {

// Serial numbers of the token certificates whose PIN was handed over in
// this process.
std::mutex gTravaPIN;
std::set<std::string> gListaPIN;

bool PINEntregue(const std::string& ANumeroSerie) {
  std::lock_guard<std::mutex> trava(gTravaPIN);
  return gListaPIN.count(ANumeroSerie) > 0;
}

void MarcarPIN(const std::string& ANumeroSerie, bool AEntregue) {
  std::lock_guard<std::mutex> trava(gTravaPIN);
  if (AEntregue)
    gListaPIN.insert(ANumeroSerie);
  else
    gListaPIN.erase(ANumeroSerie);
}

struct TPKCS12Free {
  void operator()(PKCS12* A) const { PKCS12_free(A); }
};
using TPKCS12 = std::unique_ptr<PKCS12, TPKCS12Free>;

TPKCS12 LerPKCS12(const std::string& ADados) {
  BIO* bio = BIO_new_mem_buf(ADados.data(), static_cast<int>(ADados.size()));
  if (bio == nullptr) return nullptr;
  TPKCS12 p12(d2i_PKCS12_bio(bio, nullptr));
  BIO_free_all(bio);
  return p12;
}

// The password that opens the PKCS#12: as given, or (for an empty one) no
// password at all. False when neither does.
bool SenhaConfere(PKCS12* AP12, const std::string& ASenha, const char*& ASenhaUsada) {
  if (!PKCS12_mac_present(AP12)) {
    ASenhaUsada = ASenha.c_str();
    return true;
  }
  if (PKCS12_verify_mac(AP12, ASenha.c_str(), -1) == 1) {
    ASenhaUsada = ASenha.c_str();
    return true;
  }
  if (ASenha.empty() && PKCS12_verify_mac(AP12, nullptr, 0) == 1) {
    ASenhaUsada = nullptr;
    return true;
  }
  return false;
}

struct TConteudoPFX {
  std::unique_ptr<evp_pkey_st, vero::foundation::TEVPPKeyFree> Chave;
  std::unique_ptr<x509_st, vero::foundation::TX509Free> Certificado;
};

bool AbrirPKCS12(PKCS12* AP12, const char* ASenha, TConteudoPFX& AConteudo) {
  EVP_PKEY* chave = nullptr;
  X509* certificado = nullptr;
  STACK_OF(X509)* outros = nullptr;
  const int r = PKCS12_parse(AP12, ASenha, &chave, &certificado, &outros);
  sk_X509_pop_free(outros, X509_free);
  AConteudo.Chave.reset(chave);
  AConteudo.Certificado.reset(certificado);
  return r > 0 && AConteudo.Certificado;
}

// A store file, opened with the password or with none.
bool AbrirArquivoDaStore(const std::string& AArquivo, const std::string& ASenha, TConteudoPFX& AConteudo) {
  OpenSSLExt::InitSSLInterface();
  std::string dados;
  try {
    dados = vero::rtl::LerArquivoComum(AArquivo);
  } catch (const std::exception&) {
    return false;
  }
  TPKCS12 p12 = LerPKCS12(dados);
  if (!p12) return false;
  const char* senha = nullptr;
  bool ok = SenhaConfere(p12.get(), ASenha, senha) && AbrirPKCS12(p12.get(), senha, AConteudo);
  if (!ok && !ASenha.empty()) ok = SenhaConfere(p12.get(), "", senha) && AbrirPKCS12(p12.get(), senha, AConteudo);
  ERR_clear_error();
  return ok;
}

}  // namespace

TDFeStoreCrypt::TDFeStoreCrypt(TDFeSSL& AOwner) : TDFeOpenSSL(AOwner) {}

TDFeStoreCrypt::~TDFeStoreCrypt() { TDFeStoreCrypt::DescarregarCertificado(); }

TTokenPKCS11* TDFeStoreCrypt::Token() {
  if (!fToken && !FpDFeSSL.BibliotecaPKCS11().empty())
    fToken = std::make_unique<TTokenPKCS11>(FpDFeSSL.BibliotecaPKCS11());
  return fToken.get();
}

void TDFeStoreCrypt::AbrirStore(std::vector<std::string>& AArquivos) {
  const bool pasta = TCertificateStore::ListarArquivos(FpDFeSSL.StoreLocation(), FpDFeSSL.StoreName(), AArquivos);
  if (!pasta && Token() == nullptr)
    throw EVozuDFeException("TDFeWinCrypt. Erro ao abrir StoreName: " + FpDFeSSL.StoreName() + " Location: " +
                            std::to_string(static_cast<int>(FpDFeSSL.StoreLocation())));
}

x509_st* TDFeStoreCrypt::ObterCertContext() {
  if (!fCertificadoLido) CarregarCertificado();
  return Certificado();
}

std::string TDFeStoreCrypt::ObterCertPFXData() {
  if (!fCachePFX.empty()) return fCachePFX;
  CarregarCertificadoSeNecessario();
  if (!FpDFeSSL.DadosPFX().empty()) {
    fCachePFX = FpDFeSSL.DadosPFX();
    return fCachePFX;
  }
  if (fDoToken || ChavePrivada() == nullptr)
    throw EVozuDFeExceptionNoPrivateKey("Certificado não permite Exportar Chave Privada.");
  const std::string senha = FpDFeSSL.Senha();
  PKCS12* p12 = PKCS12_create(senha.c_str(), nullptr, ChavePrivada(), Certificado(), nullptr, 0, 0, 0, 0, 0);
  if (p12 == nullptr) throw EVozuDFeExceptionNoPrivateKey("Certificado não permite Exportar Chave Privada.");
  BIO* bio = BIO_new(BIO_s_mem());
  i2d_PKCS12_bio(bio, p12);
  PKCS12_free(p12);
  fCachePFX = vero::foundation::ReadBioText(bio);
  BIO_free_all(bio);
  return fCachePFX;
}

void TDFeStoreCrypt::CarregarCertificadoDeDadosPFX() {
  OpenSSLExt::InitSSLInterface();
  ERR_clear_error();
  TPKCS12 p12 = LerPKCS12(FpDFeSSL.DadosPFX());
  if (!p12) throw EVozuDFeException("PFXDataToCertContextWinApi: DadosPFX informado não são válidos");
  const std::string senha = FpDFeSSL.Senha();
  const char* senhaUsada = nullptr;
  if (!SenhaConfere(p12.get(), senha, senhaUsada)) {
    ERR_clear_error();
    throw EVozuDFeException("PFXDataToCertContextWinApi: Senha informada está errada");
  }
  TConteudoPFX conteudo;
  if (!AbrirPKCS12(p12.get(), senhaUsada, conteudo) || !conteudo.Chave) {
    ERR_clear_error();
    throw EVozuDFeException("PFXDataToCertContextWinApi: Falha ao localizar o Certificado com a Chave Privada.");
  }
  DefinirChaveECertificado(conteudo.Chave.release(), conteudo.Certificado.release());
  fDoToken = false;
}

void TDFeStoreCrypt::CarregarCertificadoDeNumeroSerie() {
  const std::string numeroSerie = FpDFeSSL.NumeroSerie();
  std::vector<std::string> arquivos;
  AbrirStore(arquivos);
  const std::string senha = FpDFeSSL.Senha();
  for (const std::string& arquivo : arquivos) {
    TConteudoPFX conteudo;
    if (!AbrirArquivoDaStore(arquivo, senha, conteudo)) continue;
    if (vero::foundation::CertSerialHex(conteudo.Certificado.get()) != numeroSerie) continue;
    DefinirChaveECertificado(conteudo.Chave.release(), conteudo.Certificado.release());
    fDoToken = false;
    return;
  }
  if (TTokenPKCS11* token = Token()) {
    x509_st* achado = nullptr;
    for (x509_st* cert : token->Certificados()) {
      if (achado == nullptr && vero::foundation::CertSerialHex(cert) == numeroSerie)
        achado = cert;
      else
        X509_free(cert);
    }
    if (achado != nullptr) {
      // The key is reached once the PIN has been given.
      DefinirChaveECertificado(nullptr, achado);
      fDoToken = true;
      return;
    }
  }
  throw EVozuDFeException("Certificado Série: \"" + numeroSerie + "\", não encontrado!");
}

void TDFeStoreCrypt::LerInformacoesCertificado() {
  if (Certificado() == nullptr) throw EVozuDFeException("Certificado Digital não Carregado!");
  PreencherDadosCertificado(fDadosCertificado, Certificado());
  fDadosCertificado.SetTipo(fDoToken ? 2 : 1);
  fCertificadoLido = true;
  if (!fDoToken) return;

  const std::string numeroSerie = fDadosCertificado.NumeroSerie();
  const std::string senha = FpDFeSSL.Senha();
  if (!senha.empty() && !PINEntregue(numeroSerie)) {
    try {
      Token()->Login(numeroSerie, senha, false);
    } catch (const EVozuDFeException&) {
      // The same PIN is not offered again (the card counts the tries).
      FpDFeSSL.SetSenha("");
      throw;
    }
    MarcarPIN(numeroSerie, true);
  }
  if (ChavePrivada() == nullptr) DefinirChavePrivada(Token()->ChavePrivada(numeroSerie));
}

void TDFeStoreCrypt::DescarregarCertificado() {
  const std::string numeroSerie = fDadosCertificado.NumeroSerie();
  if (fToken && !numeroSerie.empty() && PINEntregue(numeroSerie)) {
    try {
      fToken->Logout(numeroSerie);
      MarcarPIN(numeroSerie, false);
    } catch (const std::exception&) {
    }
  }
  fCachePFX.clear();
  fDoToken = false;
  // The token's key goes before the token itself.
  TDFeOpenSSL::DescarregarCertificado();
  fToken.reset();
}

void TDFeStoreCrypt::LerCertificadosStore() {
  fListaCertificados.Clear();
  std::vector<std::string> arquivos;
  AbrirStore(arquivos);
  const std::string senha = FpDFeSSL.Senha();
  for (const std::string& arquivo : arquivos) {
    TConteudoPFX conteudo;
    if (AbrirArquivoDaStore(arquivo, senha, conteudo))
      PreencherDadosCertificado(fListaCertificados.New(), conteudo.Certificado.get());
  }
  if (TTokenPKCS11* token = Token()) {
    for (x509_st* cert : token->Certificados()) {
      PreencherDadosCertificado(fListaCertificados.New(), cert);
      X509_free(cert);
    }
  }
}

}  // namespace vero::documents
