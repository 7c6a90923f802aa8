/*
 * Digests streams, signs the digests with a private key and checks signatures, all through
 * OpenSSL. LerPFX fills the key, the certificate and its record from PKCS#12 bytes, first asking a
 * process-wide cache that every instance shares under a mutex. CalcHash and CalcHashes sign with
 * that key, loading it when it is missing, while ValidarHash needs only the certificate, so a bare
 * public one will do. DigerirStream feeds all these paths and leaves the context open for the
 * caller to finish as a digest, a signature or a check. OpenSSL handles are reference counted:
 * each smart pointer owns one reference, which must be raised before a second owner takes the same
 * pointer.
 */
#include "documents/core/ssl/VozuDFeOpenSSL.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <istream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "documents/core/ssl/OpenSSLExt.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/VozuDFeException.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"

namespace vero::documents {

namespace {

constexpr size_t cTamanhoBloco = 32768;

// NomeDigest casts from one enumeration to the other by number, so a shift of the last entry in
// either list has to stop the build.
static_assert(static_cast<int>(TSSLDgst::dgstSHA512) ==
                  static_cast<int>(vero::foundation::TVozuOpenSSLAlgorithm::algSHA512),
              "the digest choices follow the foundation's algorithm list");

// "md2" ... "sha512": the foundation's table of OpenSSL digest names.
std::string NomeDigest(TSSLDgst ADigest) {
  // An out-of-range value gives an empty name, which DigerirStream then reports as a digest that
  // could not be loaded.
  if (static_cast<int>(ADigest) < 0 || ADigest > TSSLDgst::dgstSHA512) return {};
  return std::string(
      vero::foundation::OpenSSLDigestName(static_cast<vero::foundation::TVozuOpenSSLAlgorithm>(ADigest)));
}

struct TMDCtxFree {
  void operator()(EVP_MD_CTX* ACtx) const { EVP_MD_CTX_free(ACtx); }
};
using TMDCtx = std::unique_ptr<EVP_MD_CTX, TMDCtxFree>;

// The message ends with OpenSSL's last error, which is why callers clear the error queue before
// the calls that may fail.
[[noreturn]] void ErroDigest(const std::string& ANome) {
  throw EVozuDFeException(CreateTexto,
                          "Erro ao carregar Digest: " + ANome + "\r\n" + vero::foundation::LastOpenSSLErrorText());
}

// A context that has digested the whole stream, read from its start.
TMDCtx DigerirStream(std::istream& AStream, TSSLDgst ADigest) {
  const std::string nome = NomeDigest(ADigest);
  // A stream already read to its end carries fail bits, and the seeks would do nothing until they
  // are cleared. The size comes from the end position; a stream that cannot tell it (-1) counts as
  // empty.
  AStream.clear();
  AStream.seekg(0, std::ios::end);
  const std::streamoff fim = AStream.tellg();
  const int64_t tamanho = fim > 0 ? static_cast<int64_t>(fim) : 0;
  AStream.seekg(0, std::ios::beg);

  ERR_clear_error();
  const EVP_MD* md = EVP_get_digestbyname(nome.c_str());
  if (md == nullptr) ErroDigest(nome);
  TMDCtx ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestInit(ctx.get(), md) != 1) ErroDigest(nome);

  // Most texts are a few kilobytes: a block of their size, left
  // uninitialised, spares clearing the whole block on every digest.
  const size_t tamanhoBloco = static_cast<size_t>(std::clamp<int64_t>(tamanho, 1, cTamanhoBloco));
  // The lower bound of 1 keeps an empty stream from asking for a block of no bytes. A text of 3000
  // bytes gets a block of 3000 and one read; 100000 bytes go through a block of 32768 in four
  // reads, the last of 1696.
  const auto bloco = std::make_unique_for_overwrite<char[]>(tamanhoBloco);
  int64_t lidos = 0;
  while (lidos < tamanho) {
    AStream.read(bloco.get(), static_cast<std::streamsize>(tamanhoBloco));
    // A short last read sets the fail bit although bytes arrived, so the count decides and not the
    // stream's state. A count of zero ends the loop when the stream holds less than was measured.
    const std::streamsize n = AStream.gcount();
    if (n <= 0) break;
    EVP_DigestUpdate(ctx.get(), bloco.get(), static_cast<size_t>(n));
    lidos += n;
  }
  return ctx;
}

// Key and certificate of PKCS#12 bytes already opened in this process.
// Opening a PKCS#12 (its key derivations) costs more than a signature,
// and a check unloads the signer's certificate every time: the next load
// of the same bytes with the same password takes the decoded pair. Entries
// are found by a digest of bytes and password, so no password is kept.
class TPFXDecodificados {
 public:
  // An entry owns its own references, so dropping it does not disturb a pair already handed out.
  // ChavePrivada is null when the PKCS#12 had no key; Certificado is set in every entry stored.
  struct TEntrada {
    std::string Chave;
    std::unique_ptr<evp_pkey_st, vero::foundation::TEVPPKeyFree> ChavePrivada;
    std::unique_ptr<x509_st, vero::foundation::TX509Free> Certificado;
    TDadosCertificado Dados;
  };

  static TPFXDecodificados& Instancia() {
    static TPFXDecodificados instancia;
    return instancia;
  }

  // SHA-256 of the length of the bytes, the bytes and the password.
  static std::string ChaveDe(const std::string& ADados, const std::string& ASenha) {
    // Stays empty when any step below fails; Obter and Guardar both take an empty key as "do not
    // cache", so the load still works by parsing.
    std::string chave;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    if (ctx == nullptr) return chave;
    const uint64_t tamanho = ADados.size();
    unsigned char saida[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
        EVP_DigestUpdate(ctx, &tamanho, sizeof tamanho) == 1 &&
        EVP_DigestUpdate(ctx, ADados.data(), ADados.size()) == 1 &&
        EVP_DigestUpdate(ctx, ASenha.data(), ASenha.size()) == 1 && EVP_DigestFinal_ex(ctx, saida, &n) == 1)
      chave.assign(reinterpret_cast<const char*>(saida), n);
    EVP_MD_CTX_free(ctx);
    return chave;
  }

  // The pair of that key, each with a reference of its own; false when
  // the bytes were not opened with that password before.
  bool Obter(const std::string& AChave, evp_pkey_st*& AChavePrivada, x509_st*& ACertificado,
             TDadosCertificado& ADados) {
    if (AChave.empty()) return false;
    std::lock_guard<std::mutex> trava(fTrava);
    for (const TEntrada& e : fEntradas) {
      if (e.Chave != AChave) continue;
      // The references are raised while the lock is held, before another thread's Guardar can
      // evict the entry and free the pair. The caller owns them; on a miss the output arguments
      // are left untouched.
      if (e.ChavePrivada) EVP_PKEY_up_ref(e.ChavePrivada.get());
      X509_up_ref(e.Certificado.get());
      AChavePrivada = e.ChavePrivada.get();
      ACertificado = e.Certificado.get();
      ADados = e.Dados;
      return true;
    }
    return false;
  }

  void Guardar(const std::string& AChave, evp_pkey_st* AChavePrivada, x509_st* ACertificado,
               const TDadosCertificado& ADados) {
    // Obter raises the certificate's reference without testing it, so an entry without one must
    // not get in.
    if (AChave.empty() || ACertificado == nullptr) return;
    std::lock_guard<std::mutex> trava(fTrava);
    // Two threads may both miss and parse the same bytes; the second to arrive keeps the first
    // one's entry.
    for (const TEntrada& e : fEntradas)
      if (e.Chave == AChave) return;
    // A handful of certificates per process; the oldest goes first.
    if (fEntradas.size() >= cMaximo) fEntradas.erase(fEntradas.begin());
    TEntrada e;
    e.Chave = AChave;
    // The caller keeps and later frees its own reference, so the entry needs another.
    if (AChavePrivada != nullptr) {
      EVP_PKEY_up_ref(AChavePrivada);
      e.ChavePrivada.reset(AChavePrivada);
    }
    X509_up_ref(ACertificado);
    e.Certificado.reset(ACertificado);
    e.Dados = ADados;
    fEntradas.push_back(std::move(e));
  }

 private:
  // The ninth distinct pair pushes out the first one stored. A hit does not move its entry, so the
  // order is that of storing, not of last use.
  static constexpr size_t cMaximo = 8;
  std::mutex fTrava;
  std::vector<TEntrada> fEntradas;
};

// The RSA signature of what the context digested.
std::string AssinarDigerido(EVP_MD_CTX* ACtx, EVP_PKEY* AChave) {
  // As large as the key's signature, whatever the key's size.
  std::vector<unsigned char> saida(static_cast<size_t>(std::max(EVP_PKEY_get_size(AChave), 1024)));
  unsigned int tamanho = 0;
  ERR_clear_error();
  // A signature that failed must not travel as an empty one.
  if (EVP_SignFinal(ACtx, saida.data(), &tamanho, AChave) != 1 || tamanho == 0)
    throw EVozuDFeException(CreateTexto,
                            "Erro ao assinar com o Certificado\r\n" + vero::foundation::LastOpenSSLErrorText());
  // The buffer is only an upper bound; EVP_SignFinal sets the real length, 256 bytes for a
  // 2048-bit RSA key.
  return std::string(reinterpret_cast<const char*>(saida.data()), tamanho);
}

// Gives the raw digest bytes, 32 for SHA-256, and an empty string if OpenSSL cannot finish the
// digest.
std::string DigestFinal(EVP_MD_CTX* ACtx) {
  unsigned char saida[EVP_MAX_MD_SIZE];
  unsigned int tamanho = 0;
  if (EVP_DigestFinal(ACtx, saida, &tamanho) != 1) tamanho = 0;
  return std::string(reinterpret_cast<const char*>(saida), tamanho);
}

}  // namespace

TDFeOpenSSL::TDFeOpenSSL(TDFeSSL& AOwner) : TDFeSSLCryptClass(AOwner) { Clear(); }

TDFeOpenSSL::~TDFeOpenSSL() { TDFeOpenSSL::DescarregarCertificado(); }

x509_st* TDFeOpenSSL::ObterCertContext() { return nullptr; }

void TDFeOpenSSL::CarregarCertificadoDeDadosPFX() {
  if (!OpenSSLExt::InitSSLInterface()) throw EVozuDFeException("Erro ao carregar bibliotecas do OpenSSL");
  // False covers bytes that are no PKCS#12, a wrong password and a missing certificate alike,
  // hence the "probably" in the message.
  if (!LerPFX(FpDFeSSL.DadosPFX(), FpDFeSSL.Senha()))
    throw EVozuDFeException(CreateTexto,
                            "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\n" +
                                vero::foundation::LastOpenSSLErrorText());
}

bool TDFeOpenSSL::LerPFX(const std::string& ADados, const std::string& ASenha) {
  OpenSSLExt::InitSSLInterface();
  // The old key goes before anything can fail, so a failed read does not leave it ready to sign.
  fChavePrivada.reset();
  ERR_clear_error();
  const std::string entrada = TPFXDecodificados::ChaveDe(ADados, ASenha);
  {
    evp_pkey_st* privada = nullptr;
    x509_st* certificado = nullptr;
    if (TPFXDecodificados::Instancia().Obter(entrada, privada, certificado, fDadosCertificado)) {
      // Obter already raised the references, so the pointers are taken over as they are; the
      // record came as a copy from the entry.
      fChavePrivada.reset(privada);
      fCertificado.reset(certificado);
      return true;
    }
  }
  BIO* bio = BIO_new(BIO_s_mem());
  if (bio == nullptr) return false;
  BIO_write(bio, ADados.data(), static_cast<int>(ADados.size()));
  PKCS12* p12 = d2i_PKCS12_bio(bio, nullptr);
  bool ok = false;
  if (p12 != nullptr) {
    fCertificado.reset();
    EVP_PKEY* chave = nullptr;
    X509* certificado = nullptr;
    STACK_OF(X509)* outros = nullptr;
    const int r = PKCS12_parse(p12, ASenha.c_str(), &chave, &certificado, &outros);
    // Both results are taken over before the return code is looked at, so they are freed whatever
    // the outcome.
    fChavePrivada.reset(chave);
    fCertificado.reset(certificado);
    // The certificate is required but the key is not: a file without one loads, and CalcHash
    // raises its missing-key exception when asked to sign.
    if (r > 0 && fCertificado) {
      LerDadosCertificado(fCertificado.get());
      TPFXDecodificados::Instancia().Guardar(entrada, fChavePrivada.get(), fCertificado.get(), fDadosCertificado);
      ok = true;
    }
    PKCS12_free(p12);
    sk_X509_pop_free(outros, X509_free);
  }
  BIO_free_all(bio);
  return ok;
}

void TDFeOpenSSL::PreencherDadosCertificado(TDadosCertificado& ADados, x509_st* ACertificado) {
  using namespace vero::foundation;
  ADados.Clear();
  ADados.SetNumeroSerie(CertSerialHex(ACertificado));
  ADados.SetThumbPrint(CertSHA1Hex(ACertificado));
  ADados.SetSubjectName(CertSubjectText(ACertificado));
  // The test follows the subject text, so a CNPJ the record has by then is kept and this reading
  // is only the fallback.
  if (ADados.CNPJ().empty()) ADados.SetCNPJ(CertHolderTaxId(ACertificado));
  ADados.SetDataVenc(CertExpiryDate(ACertificado));
  ADados.SetDataInicioValidade(CertStartDate(ACertificado));
  ADados.SetIssuerName(CertIssuerText(ACertificado));
  ADados.SetDERBase64(CertDERAsBase64(ACertificado));
}

void TDFeOpenSSL::LerDadosCertificado(x509_st* ACertificado) {
  // This clears the whole record, so Tipo has to be set after it. CalcHashes signs on several
  // threads only when Tipo is 1.
  PreencherDadosCertificado(fDadosCertificado, ACertificado);
  // Keys read by OpenSSL are software keys.
  fDadosCertificado.SetTipo(1);
}

void TDFeOpenSSL::DefinirChaveECertificado(evp_pkey_st* AChave, x509_st* ACertificado) {
  fChavePrivada.reset(AChave);
  fCertificado.reset(ACertificado);
}

void TDFeOpenSSL::Clear() {
  TDFeSSLCryptClass::Clear();
  // Forgets the version so that VersaoAntiga reads it again; the key and certificate are not
  // released in this body.
  fVersao.clear();
  fVersaoLida = false;
  fBibliotecaAntiga = false;
}

void TDFeOpenSSL::VersaoAntiga() {
  if (fVersaoLida) return;
  fVersao = OpenSSLExt::OpenSSLFullVersion();
  fBibliotecaAntiga = vero::foundation::CompararVersoes(fVersao, "1.1.0", '.') < 0;
  fVersaoLida = true;
}

std::string TDFeOpenSSL::Versao() {
  if (!OpenSSLExt::InitSSLInterface()) return "Erro ao carregar bibliotecas do OpenSSL";
  VersaoAntiga();
  return OpenSSLExt::OpenSSLVersion(0);
}

std::string TDFeOpenSSL::CalcHash(std::istream& AStream, TSSLDgst ADigest, bool ASign) {
  OpenSSLExt::InitSSLInterface();
  VersaoAntiga();
  // A plain digest needs no certificate. When signing, a missing key is found out before the
  // stream is read.
  if (ASign && !fChavePrivada) {
    CarregarCertificado();
    if (!fChavePrivada) throw EVozuDFeExceptionNoPrivateKey("Chave Privada do Certificado não encontrada");
  }
  TMDCtx ctx = DigerirStream(AStream, ADigest);
  if (!ASign) return DigestFinal(ctx.get());
  return AssinarDigerido(ctx.get(), fChavePrivada.get());
}

std::vector<std::string> TDFeOpenSSL::CalcHashes(const std::vector<std::string>& ATextos, TSSLDgst ADigest,
                                                 bool ASign) {
  // Below this, starting threads costs more than it saves.
  constexpr size_t kMinimoEmParalelo = 8;
  if (!ASign || ATextos.size() < kMinimoEmParalelo) return TDFeSSLCryptClass::CalcHashes(ATextos, ADigest, ASign);
  OpenSSLExt::InitSSLInterface();
  VersaoAntiga();
  if (!fChavePrivada) {
    CarregarCertificado();
    if (!fChavePrivada) throw EVozuDFeExceptionNoPrivateKey("Chave Privada do Certificado não encontrada");
  }
  const size_t nucleos = std::max(1u, std::thread::hardware_concurrency());
  // With 16 cores, 20 texts give min(16, 5, 8) = 5 threads and 8 texts give 2. A single core gives
  // 1, which goes to the base class below.
  const size_t linhas = std::min({nucleos, ATextos.size() / 4, size_t{8}});
  // A token's key stays on one thread: its session is not shared.
  if (fDadosCertificado.Tipo() != 1 || linhas < 2) return TDFeSSLCryptClass::CalcHashes(ATextos, ADigest, ASign);

  // The key is only read while signing; each text has its own context.
  std::vector<std::string> saida(ATextos.size());
  // An exception leaving a thread would end the process, so each thread parks its own here. Slots
  // in saida and falhas are written by one thread each and need no lock.
  std::vector<std::exception_ptr> falhas(linhas);
  EVP_PKEY* chave = fChavePrivada.get();
  const auto trecho = [&](size_t ALinha) {
    try {
      // The threads take turns by index: with two, the first signs texts 0, 2, 4 and the second 1,
      // 3, 5. Results stay in the order of the input.
      for (size_t i = ALinha; i < ATextos.size(); i += linhas) {
        std::istringstream stream(ATextos[i]);
        TMDCtx ctx = DigerirStream(stream, ADigest);
        saida[i] = AssinarDigerido(ctx.get(), chave);
      }
    } catch (...) {
      falhas[ALinha] = std::current_exception();
    }
  };
  {
    // The jthreads join when this block closes, so falhas and saida are complete before they are
    // read. The calling thread does the first share itself.
    std::vector<std::jthread> outras;
    outras.reserve(linhas - 1);
    for (size_t l = 1; l < linhas; ++l) outras.emplace_back(trecho, l);
    trecho(0);
  }
  // One failed text fails the whole batch; with several failures, the lowest thread number wins,
  // not the earliest in time.
  for (const auto& f : falhas)
    if (f) std::rethrow_exception(f);
  return saida;
}

bool TDFeOpenSSL::ValidarHash(std::istream& AStream, TSSLDgst ADigest, const std::string& AHash, bool AAssinado) {
  OpenSSLExt::InitSSLInterface();
  VersaoAntiga();
  if (AAssinado && !fCertificado) CarregarCertificado();
  if (AAssinado && !fCertificado) return false;
  TMDCtx ctx = DigerirStream(AStream, ADigest);
  if (AAssinado) {
    std::unique_ptr<EVP_PKEY, vero::foundation::TEVPPKeyFree> publica(X509_get_pubkey(fCertificado.get()));
    if (!publica) return false;
    // AHash holds raw signature bytes. OpenSSL answers 1 for a match, 0 for a mismatch and a
    // negative value for an error, so only 1 may count as valid.
    return EVP_VerifyFinal(ctx.get(), reinterpret_cast<const unsigned char*>(AHash.data()),
                           static_cast<unsigned int>(AHash.size()), publica.get()) == 1;
  }
  // The whole expected value, not a part of it.
  return DigestFinal(ctx.get()) == AHash;
}

void TDFeOpenSSL::DescarregarCertificado() {
  // Drops only this object's references; a pair held by the process-wide cache stays there for the
  // next load.
  fChavePrivada.reset();
  fCertificado.reset();
  TDFeSSLCryptClass::DescarregarCertificado();
}

bool TDFeOpenSSL::CarregarCertificadoPublico(const std::string& ADadosBase64) {
  DescarregarCertificado();
  OpenSSLExt::InitSSLInterface();
  if (fPublico && ADadosBase64 == fPublicoBase64) {
    // fPublico and fCertificado each free the certificate, so the second owner needs its own
    // reference.
    X509_up_ref(fPublico.get());
    fCertificado.reset(fPublico.get());
    fDadosCertificado = fDadosPublico;
    return true;
  }
  const std::string der = vero::foundation::DecodeBase64(ADadosBase64);
  BIO* bio = BIO_new(BIO_s_mem());
  if (bio == nullptr) return false;
  BIO_write(bio, der.data(), static_cast<int>(der.size()));
  fCertificado.reset(d2i_X509_bio(bio, nullptr));
  BIO_free_all(bio);
  if (!fCertificado) return false;
  LerDadosCertificado(fCertificado.get());
  X509_up_ref(fCertificado.get());
  fPublico.reset(fCertificado.get());
  // Text, certificate and record are remembered together and only after a successful parse, so a
  // hit above cannot pair one certificate with another's record.
  fPublicoBase64 = ADadosBase64;
  fDadosPublico = fDadosCertificado;
  return true;
}

}  // namespace vero::documents
