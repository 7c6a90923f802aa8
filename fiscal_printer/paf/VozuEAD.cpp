#include "fiscal_printer/paf/VozuEAD.h"

#include <fcntl.h>
#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <istream>
#include <mutex>
#include <vector>
#include <sstream>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::fiscal_printer {

using vero::rtl::Trim;

namespace {

constexpr int32_t kMinBufferSize = 1024;
// The generated keys; the PAF rules ask for 1024 bits.
constexpr int kBitsChave = 1024;
// "EAD" and the hexadecimal signature of a key of up to 32768 bits: a longer
// last line is no EAD line, and LerEAD reads no further back.
constexpr int64_t kMaxLinhaEAD = 3 + 2 * (32768 / 8);

std::mutex gChavePadraoLock;
std::string gChavePadrao;

struct TBioFree {
  void operator()(BIO* b) const { BIO_free_all(b); }
};
using TBio = std::unique_ptr<BIO, TBioFree>;
struct TBNFree {
  void operator()(BIGNUM* b) const { BN_free(b); }
};
using TBN = std::unique_ptr<BIGNUM, TBNFree>;
struct TCtxFree {
  void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using TPKeyCtx = std::unique_ptr<EVP_PKEY_CTX, TCtxFree>;

TBio NovoBioMemoria() {
  TBio bio(BIO_new(BIO_s_mem()));
  if (!bio) throw EVozuEADException("Erro ao criar BIO de memória");
  return bio;
}

// Without a password callback OpenSSL would ask for one on the terminal,
// and a server has nobody there: an enciphered key just fails to load.
extern "C" int SemSenha(char* /*buf*/, int /*size*/, int /*rwflag*/, void* /*u*/) { return 0; }

// Releases the key when the operation ends, however it ends.
class TLiberarAoFim {
 public:
  explicit TLiberarAoFim(TVozuEAD& AEAD) : fEAD(AEAD) {}
  ~TLiberarAoFim() { fEAD.LiberarChave(); }
  TLiberarAoFim(const TLiberarAoFim&) = delete;
  TLiberarAoFim& operator=(const TLiberarAoFim&) = delete;

 private:
  TVozuEAD& fEAD;
};

// BN_hex2bn takes the leading hexadecimal digits alone; a text with
// anything after them is refused instead of read as a shorter number.
TBN LerHex(const std::string& ATexto, const char* AMensagem) {
  BIGNUM* bn = nullptr;
  const int lidos = BN_hex2bn(&bn, ATexto.c_str());
  TBN r(bn);
  if (lidos < 1 || static_cast<size_t>(lidos) != ATexto.size()) throw EVozuEADException(AMensagem);
  return r;
}

std::string BNParaHex(const BIGNUM* ABN) {
  TBio bio = NovoBioMemoria();
  BN_print(bio.get(), ABN);
  return vero::foundation::ReadBioText(bio.get());
}

int64_t TamanhoStream(std::istream& AStream) {
  AStream.clear();
  AStream.seekg(0, std::ios::end);
  const std::streamoff fim = AStream.tellg();
  return fim > 0 ? static_cast<int64_t>(fim) : 0;
}

std::string LerTrecho(std::istream& AStream, int64_t APos, int64_t ATamanho) {
  std::string r(static_cast<size_t>(ATamanho), '\0');
  AStream.clear();
  AStream.seekg(APos, std::ios::beg);
  AStream.read(r.data(), static_cast<std::streamsize>(ATamanho));
  r.resize(static_cast<size_t>(std::max<std::streamsize>(AStream.gcount(), 0)));
  return r;
}

bool EhLinhaEAD(const std::string& ALinha) {
  if (ALinha.size() < 5 || (ALinha.size() - 3) % 2 != 0) return false;
  if (!vero::rtl::SameText(ALinha.substr(0, 3), "EAD")) return false;
  for (size_t i = 3; i < ALinha.size(); ++i)
    if (!vero::foundation::CaracterEhHexa(ALinha[i])) return false;
  return true;
}

class TArquivoTravado {
 public:
  explicit TArquivoTravado(const std::string& ANome) : fNome(vero::rtl::NativePath(ANome)) {
    fFd = ::open(fNome.c_str(), O_RDWR | O_CLOEXEC);
    if (fFd < 0) throw vero::rtl::EFOpenError("Unable to open file \"" + ANome + "\"");
    // Another signer of the same file waits for this one.
    ::flock(fFd, LOCK_EX);
  }
  ~TArquivoTravado() { ::close(fFd); }
  TArquivoTravado(const TArquivoTravado&) = delete;
  TArquivoTravado& operator=(const TArquivoTravado&) = delete;

  int Fd() const { return fFd; }
  int64_t Tamanho() const { return static_cast<int64_t>(::lseek(fFd, 0, SEEK_END)); }
  bool Acrescentar(const std::string& ADados) {
    const int64_t fim = Tamanho();
    size_t feito = 0;
    while (feito < ADados.size()) {
      const ssize_t n = ::pwrite(fFd, ADados.data() + feito, ADados.size() - feito, fim + static_cast<off_t>(feito));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      feito += static_cast<size_t>(n);
    }
    return true;
  }

 private:
  std::string fNome;
  int fFd = -1;
};

}  // namespace

void SetChavePrivadaPadrao(const std::string& AChave) {
  std::lock_guard<std::mutex> lock(gChavePadraoLock);
  gChavePadrao = AChave;
}

std::string ChavePrivadaPadrao() {
  std::lock_guard<std::mutex> lock(gChavePadraoLock);
  return gChavePadrao;
}

// OpenSSL is prepared by the first method that reads or makes a key, not
// here: the monitor builds this component at start, used or not.
TVozuEAD::TVozuEAD(vero::rtl::TComponent* AOwner) : TVozuComponent(AOwner) {}

TVozuEAD::~TVozuEAD() { LiberarChave(); }

void TVozuEAD::SetBufferSize(int32_t AValor) { fBufferSize = std::max(AValor, kMinBufferSize); }

void TVozuEAD::LiberarChave() { fChave.reset(); }

void TVozuEAD::GerarChaves(std::string& ChavePUB, std::string& ChavePRI) {
  ChavePUB.clear();
  ChavePRI.clear();
  vero::foundation::PrepareOpenSSL();
  LiberarChave();

  // OpenSSL seeds its generator from the system; e is 65537 by default.
  TPKeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* par = nullptr;
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), kBitsChave) != 1 ||
      EVP_PKEY_generate(ctx.get(), &par) != 1 || par == nullptr)
    throw EVozuEADException("Erro ao gerar par de Chaves RSA");
  std::unique_ptr<EVP_PKEY, vero::foundation::TEVPPKeyFree> chave(par);

  TBio bio = NovoBioMemoria();
  // The PKCS#1 form ("BEGIN RSA PRIVATE KEY"), without cipher.
  if (PEM_write_bio_PrivateKey_traditional(bio.get(), chave.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1)
    throw EVozuEADException("Erro ao gerar par de Chaves RSA");
  ChavePRI = vero::foundation::ReadBioText(bio.get());

  LerChave(ChavePRI, true);
  BIO_reset(bio.get());
  if (PEM_write_bio_PUBKEY(bio.get(), fChave.get()) != 1) throw EVozuEADException("Erro ao gerar par de Chaves RSA");
  ChavePUB = vero::foundation::ReadBioText(bio.get());
}

void TVozuEAD::LerChaveTexto(const std::string& AChave, bool Privada) {
  if (AChave.find("<modulo>") != std::string::npos) {
    CarregarChaveModuloExpoente(vero::foundation::LerTagXML(AChave, "modulo"),
                                vero::foundation::LerTagXML(AChave, "expoente_publico"));
    return;
  }
  LerChave(AChave, Privada);
}

void TVozuEAD::LerChavePrivada() {
  std::string chave;
  if (OnGetChavePrivada) OnGetChavePrivada(chave);
  if (chave.empty()) chave = ChavePrivadaPadrao();
  LerChaveTexto(chave, true);
}

void TVozuEAD::LerChavePublica() {
  std::string chave;
  if (OnGetChavePublica) OnGetChavePublica(chave);
  if (chave.empty()) throw EVozuEADException("Chave RSA Publica não especificada no evento: \"OnGetChavePublica\"");
  LerChaveTexto(chave, false);
}

void TVozuEAD::LerChave(const std::string& Chave, bool Privada) {
  vero::foundation::PrepareOpenSSL();
  const std::string texto = vero::foundation::ChangeLineBreak(Trim(Chave), "\n");
  LiberarChave();
  ERR_clear_error();
  TBio bio(BIO_new_mem_buf(texto.data(), static_cast<int>(texto.size())));
  if (bio) {
    fChave.reset(Privada ? PEM_read_bio_PrivateKey(bio.get(), nullptr, SemSenha, nullptr)
                         : PEM_read_bio_PUBKEY(bio.get(), nullptr, SemSenha, nullptr));
  }
  // A failed read leaves its reasons behind for whoever looks next.
  ERR_clear_error();
  if (!fChave) throw EVozuEADException("Erro ao ler a Chave");
}

void TVozuEAD::CarregarChaveModuloExpoente(const std::string& Modulo, const std::string& Expoente) {
  const std::string modulo = Trim(Modulo);
  const std::string expoente = Trim(Expoente);
  if (modulo.empty()) throw EVozuEADException("Erro: Modulo não informada");
  if (expoente.empty()) throw EVozuEADException("Erro: Expoente não informado");
  vero::foundation::PrepareOpenSSL();
  LiberarChave();

  const TBN e = LerHex(expoente, "Erro: Expoente inválido");
  const TBN n = LerHex(modulo, "Erro: Modulo inválido");

  std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> bld(OSSL_PARAM_BLD_new(), &OSSL_PARAM_BLD_free);
  std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(nullptr, &OSSL_PARAM_free);
  if (bld && OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) == 1 &&
      OSSL_PARAM_BLD_push_BN(bld.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) == 1)
    params.reset(OSSL_PARAM_BLD_to_param(bld.get()));
  TPKeyCtx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* chave = nullptr;
  if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
      EVP_PKEY_fromdata(ctx.get(), &chave, EVP_PKEY_PUBLIC_KEY, params.get()) != 1 || chave == nullptr) {
    ERR_clear_error();
    throw EVozuEADException("Erro ao atribuir Chave lida");
  }
  fChave.reset(chave);
}

std::string TVozuEAD::CalcularChavePublica() {
  TLiberarAoFim liberar(*this);
  LerChavePrivada();
  TBio bio = NovoBioMemoria();
  if (PEM_write_bio_PUBKEY(bio.get(), fChave.get()) != 1) return {};
  return vero::foundation::ReadBioText(bio.get());
}

void TVozuEAD::CalcularModuloExpoente(std::string& Modulo, std::string& Expoente) {
  TLiberarAoFim liberar(*this);
  LerChavePublica();
  BIGNUM* n = nullptr;
  BIGNUM* e = nullptr;
  const bool ok = EVP_PKEY_get_bn_param(fChave.get(), OSSL_PKEY_PARAM_RSA_N, &n) == 1 &&
                  EVP_PKEY_get_bn_param(fChave.get(), OSSL_PKEY_PARAM_RSA_E, &e) == 1;
  const TBN nn(n);
  const TBN ee(e);
  if (!ok) {
    ERR_clear_error();
    throw EVozuEADException("Erro ao ler chave Publica RSA");
  }
  Modulo = BNParaHex(nn.get());
  Expoente = BNParaHex(ee.get());
}

std::string TVozuEAD::MontarXMLeECFc(const std::string& NomeSH) {
  std::string modulo;
  std::string expoente;
  CalcularModuloExpoente(modulo, expoente);
  // The name is the host's text: "&" or "<" in it must not break the XML.
  const std::string nome = vero::foundation::ParseText(NomeSH, false);
  return "<?xml version=\"1.0\"?>\r\n"
         "\r\n"
         "<empresa_desenvolvedora>\r\n"
         "  <nome>" + nome + "</nome>\r\n"
         "  <chave>\r\n"
         "    <modulo>" + modulo + "</modulo>\r\n"
         "    <expoente_publico>" + expoente + "</expoente_publico>\r\n"
         "  </chave>\r\n"
         "</empresa_desenvolvedora>\r\n";
}

bool TVozuEAD::GravarXMLeECFc(const std::string& NomeSH, const std::string& Path) {
  // "Empresa S/A" would name a file in another folder.
  if (NomeSH.find_first_of("/\\") != std::string::npos)
    throw EVozuEADException("Nome de arquivo inválido: " + NomeSH + ".xml");
  const std::string xml = MontarXMLeECFc(NomeSH);
  vero::rtl::ReplaceFile(vero::foundation::PathWithDelim(Path) + NomeSH + ".xml", xml + "\r\n");
  return true;
}

std::string TVozuEAD::CalcularHash(std::istream& Stream, TSSLDgst Dgst, int Saida, bool Assinar) {
  TLiberarAoFim liberar(*this);
  vero::foundation::PrepareOpenSSL();
  const std::string nomeDigest(vero::foundation::OpenSSLDigestName(Dgst));
  if (Assinar) LerChavePrivada();

  std::vector<char> buffer(static_cast<size_t>(fBufferSize));
  const EVP_MD* md = EVP_get_digestbyname(nomeDigest.c_str());
  if (md == nullptr) throw EVozuEADException("Digest não disponível: " + nomeDigest);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // PKCS#1 v1.5 is the default padding of an RSA signature.
  const bool pronto = ctx && (Assinar ? EVP_DigestSignInit(ctx.get(), nullptr, md, nullptr, fChave.get()) == 1
                                      : EVP_DigestInit_ex(ctx.get(), md, nullptr) == 1);
  if (!pronto) {
    ERR_clear_error();
    throw EVozuEADException(Assinar ? "Erro ao assinar: a Chave não é uma Chave Privada RSA"
                                    : "Erro ao iniciar o digest " + nomeDigest);
  }

  const int64_t tamanho = TamanhoStream(Stream);
  Stream.seekg(0, std::ios::beg);
  int64_t feito = 0;
  if (OnProgress) OnProgress(0, tamanho);
  while (tamanho > feito) {
    Stream.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    const std::streamsize lidos = Stream.gcount();
    if (lidos <= 0) break;
    if (Assinar)
      EVP_DigestSignUpdate(ctx.get(), buffer.data(), static_cast<size_t>(lidos));
    else
      EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<size_t>(lidos));
    feito += lidos;
    if (OnProgress) OnProgress(feito, tamanho);
  }

  std::string resultado;
  if (Assinar) {
    size_t len = 0;
    bool ok = EVP_DigestSignFinal(ctx.get(), nullptr, &len) == 1;
    resultado.resize(len);
    ok = ok && EVP_DigestSignFinal(ctx.get(), reinterpret_cast<unsigned char*>(resultado.data()), &len) == 1;
    if (!ok) {
      ERR_clear_error();
      throw EVozuEADException("Erro ao assinar com a Chave Privada");
    }
    resultado.resize(len);
  } else {
    unsigned char md_value[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_DigestFinal_ex(ctx.get(), md_value, &len);
    resultado.assign(reinterpret_cast<const char*>(md_value), len);
  }

  switch (Saida) {
    case 0:
      return vero::foundation::AsciiToHex(resultado);
    case 1:
      return Trim(vero::foundation::EncodeBase64(resultado));
    default:
      return resultado;
  }
}

std::string TVozuEAD::CalcularEAD(std::istream& Stream) { return CalcularHash(Stream, TSSLDgst::algMD5, 0, true); }

std::string TVozuEAD::CalcularEADArquivo(const std::string& NomeArquivo) {
  const std::string nome = Trim(NomeArquivo);
  if (nome.empty()) throw EVozuEADException("Nome do arquivo não informado!");
  if (!vero::rtl::FileExists(nome)) throw EVozuEADException("Arquivo: " + nome + " não encontrado!");
  std::istringstream in(vero::rtl::LerArquivoComum(nome));
  return CalcularEAD(in);
}

std::string TVozuEAD::LerEAD(std::istream& Stream) {
  const int64_t tamanho = TamanhoStream(Stream);
  // The line breaks after the last line, in file order.
  int64_t fimLinha = tamanho;
  while (fimLinha > 0) {
    const std::string c = LerTrecho(Stream, fimLinha - 1, 1);
    if (c.size() != 1 || (c[0] != '\r' && c[0] != '\n')) break;
    --fimLinha;
  }
  const std::string quebras = LerTrecho(Stream, fimLinha, tamanho - fimLinha);

  // The last line, found by its own length: any key size, any file size.
  const int64_t janela = std::min(fimLinha, kMaxLinhaEAD + 1);
  const std::string trecho = LerTrecho(Stream, fimLinha - janela, janela);
  Stream.clear();
  const size_t quebra = trecho.find_last_of("\r\n");
  std::string linha;
  if (quebra != std::string::npos)
    linha = trecho.substr(quebra + 1);
  else if (janela == fimLinha)
    linha = trecho;
  if (!EhLinhaEAD(linha)) return {};
  return vero::rtl::UpperCase(linha) + quebras;
}

std::string TVozuEAD::RemoveEADArquivo(const std::string& NomeArquivo) {
  const std::string nome = vero::rtl::NativePath(NomeArquivo);
  std::string ead;
  int64_t tamanho = 0;
  {
    vero::rtl::VerificarArquivoComum(nome);
    std::ifstream in(nome, std::ios::binary);
    if (!in) throw vero::rtl::EFOpenError("Unable to open file \"" + NomeArquivo + "\"");
    ead = LerEAD(in);
    tamanho = TamanhoStream(in);
  }
  if (!ead.empty()) std::filesystem::resize_file(nome, static_cast<uintmax_t>(tamanho) - ead.size());
  return ead;
}

std::string TVozuEAD::AssinarArquivoComEAD(const std::string& NomeArquivo, bool RemoverEAD) {
  TArquivoTravado arquivo(NomeArquivo);
  if (RemoverEAD) RemoveEADArquivo(NomeArquivo);

  const int64_t tamanho = arquivo.Tamanho();
  char ultimo = 0;
  if (tamanho > 0 && ::pread(arquivo.Fd(), &ultimo, 1, tamanho - 1) != 1) ultimo = 0;
  if (ultimo != '\n' && !arquivo.Acrescentar("\r\n")) throw EVozuEADException("Erro ao gravar LineBreak");

  std::string ead;
  {
    std::istringstream in(vero::rtl::LerArquivoComum(NomeArquivo));
    ead = "EAD" + CalcularEAD(in);
  }
  if (!arquivo.Acrescentar(ead)) throw vero::rtl::EWriteError("Stream write error");
  ::fsync(arquivo.Fd());
  return ead;
}

}  // namespace vero::fiscal_printer
